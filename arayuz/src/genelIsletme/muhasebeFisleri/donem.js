// The period of a voucher or report screen: whole year, one month, or a range typed by hand.
import { sonGun } from '../../uygulamaKabugu/tarihler.js';

const iki = (n) => String(n).padStart(2, '0');

export function donemSinirlari(secim, yil, bas, bit) {
  if (secim === 'elle') return { bas: bas || '', bit: bit || '' };
  if (secim === '' || secim === 'tum' || secim === undefined || secim === null) return { bas: yil + '-01-01', bit: yil + '-12-31' };
  const ay = Number(secim);
  if (!Number.isInteger(ay) || ay < 0 || ay > 11) return { bas: yil + '-01-01', bit: yil + '-12-31' };
  const p = yil + '-' + iki(ay + 1);
  return { bas: p + '-01', bit: sonGun(p) };
}

// Until the user touches the filter it opens on the month of the latest Z report of the year.
export function sonVeriAyi(kayitlar, yil) {
  let son = '';
  for (const k of kayitlar || []) if (String(k.tarih).startsWith(yil + '-') && k.tarih > son) son = k.tarih;
  return son ? String(Number(son.slice(5, 7)) - 1) : '';
}

export function kapsamdakiKayitlar(kayitlar, { bas, bit, sube, yalnizAktarilmamis }) {
  return (kayitlar || []).filter(
    (k) =>
      (!bas || k.tarih >= bas) &&
      (!bit || k.tarih <= bit) &&
      (sube === 'hepsi' || !sube || k.subeId === sube) &&
      (!yalnizAktarilmamis || !k.aktarim),
  );
}
