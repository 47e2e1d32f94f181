// A register's Z number is a counter that never repeats, and a register prints one Z report a
// day. A save that breaks either is most likely a slip of the date or of the number, so it is
// asked about once.
import { gunMetni } from './tarihler.js';

// `kayitlar`: the loaded records or rows (sicilNo, tarih, zNo); `haric`: the records being
// replaced by this save (the one edited), which are not compared against.
export function zNoSorusu(kayitlar, { sicilNo, tarih, zNo }, haric = () => false) {
  const z = String(zNo ?? '').trim();
  if (!sicilNo || !tarih || z === '') return null;
  const baskaGunler = new Set();
  const ayniGun = new Set();
  for (const r of kayitlar || []) {
    if (!r || r.sicilNo !== sicilNo || haric(r)) continue;
    const rz = String(r.zNo ?? '').trim();
    if (r.tarih === tarih) {
      if (rz !== z) ayniGun.add(rz);
    } else if (rz === z) baskaGunler.add(r.tarih);
  }
  const parcalar = [];
  if (baskaGunler.size) {
    const gunler = [...baskaGunler].sort().map(gunMetni).join(', ');
    parcalar.push(sicilNo + " nolu ÖKC'nin Z-No " + z + ' raporu ' + gunler + ' tarihinde zaten kayıtlı; Z numarası tekrar etmez.');
  }
  if (ayniGun.size) {
    const nolar = [...ayniGun].sort((a, b) => a.localeCompare(b, 'tr', { numeric: true })).join(', ');
    parcalar.push(
      sicilNo + " nolu ÖKC'nin " + gunMetni(tarih) + ' tarihli ' + ayniGun.size + ' Z raporu daha var (Z-No ' + nolar + '); bir ÖKC günde bir Z raporu basar.',
    );
  }
  if (!parcalar.length) return null;
  return {
    baslik: baskaGunler.size ? 'Bu Z-No başka bir günde kayıtlı: yine de kaydedilsin mi?' : 'Bu ÖKC’nin o güne ait Z raporu var: yine de kaydedilsin mi?',
    aciklama: parcalar.join(' ') + ' Tarih ya da Z-No yanlış yazılmış olabilir.',
    onayMetni: 'Yine de kaydet',
  };
}
