// The front end's copy of the product registry; the host compiles in the same file.
import katalog from '../../public/drovalis-kit/urunler.json';

export const URUN_KATALOGU = katalog;

function destekOku(k) {
  const d = k && typeof k.destek === 'object' && k.destek ? k.destek : {};
  const sonuc = {};
  for (const ad of ['eposta', 'telefon', 'telefon_uri', 'whatsapp', 'saatler', 'site']) {
    sonuc[ad] = typeof d[ad] === 'string' ? d[ad] : '';
  }
  return Object.freeze(sonuc);
}

function urunOku(k) {
  const satir = Array.isArray(k && k.urunler) ? k.urunler.find((u) => u && u.id === 'd-ezadez') : null;
  return Object.freeze({ ad: 'D Ezadez', simge: 'zraporu', ...(satir || {}) });
}

export const DESTEK = destekOku(katalog);
export const URUN = urunOku(katalog);
export const URUN_ADI = URUN.ad;
