// Document keys and the file names they have in the data folder's `veri`; the reverse rule
// tells restore what a file in a backup holds.

export const ANAHTAR_FIRMALAR = 'zr_firmalar';
export const ANAHTAR_SURUM = 'zr_surum';
export const ANAHTAR_TASIMA = 'zr_tasima';
export const ANAHTAR_ISLEM_GECMISI = 'zr_islem_gecmisi';

const YILLIK_TURLER = new Set(['zraporu', 'fisler']);

// Per-firm key: the year belongs to the yearly kinds only.
export function firmaAnahtari(firmaId, tur, yil) {
  const temel = 'zr_' + firmaId + '_' + tur;
  return YILLIK_TURLER.has(tur) ? temel + '_' + yil : temel;
}

const SABIT_ADLAR = {
  [ANAHTAR_FIRMALAR]: 'firmalar.json',
  [ANAHTAR_SURUM]: 'surum.txt',
  [ANAHTAR_TASIMA]: 'tasima.json',
  [ANAHTAR_ISLEM_GECMISI]: 'islem-gecmisi.json',
};

const FIRMA_BELGESI = /^zr_([A-Za-z0-9]+)_(ayarlar|musteriler)$/;
const FIRMA_YILLIK = /^zr_([A-Za-z0-9]+)_(zraporu|fisler)_(\d{4})$/;

export function anahtarDosyaAdi(anahtar) {
  const a = String(anahtar);
  if (Object.prototype.hasOwnProperty.call(SABIT_ADLAR, a)) return SABIT_ADLAR[a];
  let m = FIRMA_BELGESI.exec(a);
  if (m) return 'f_' + m[1] + '_' + m[2] + '.json';
  m = FIRMA_YILLIK.exec(a);
  if (m) return 'f_' + m[1] + '_' + m[2] + '-' + m[3] + '.json';
  return a + '.json';
}

const DOSYA_FIRMA = /^f_([A-Za-z0-9]+)_(ayarlar|musteriler)\.json$/;
const DOSYA_FIRMA_YILLIK = /^f_([A-Za-z0-9]+)_(zraporu|fisler)-(\d{4})\.json$/;
const DOSYA_ESKI_YILLIK = /^(zraporu|fisler)-(\d{4})\.json$/;

// The bare names are the single-firm layout of earlier versions; they belong to "ana".
export function dosyaTuru(ad) {
  const a = String(ad ?? '');
  if (a === 'firmalar.json') return { tur: 'firmalar' };
  let m = DOSYA_FIRMA.exec(a);
  if (m) return { tur: m[2], firmaId: m[1] };
  m = DOSYA_FIRMA_YILLIK.exec(a);
  if (m) return { tur: m[2], firmaId: m[1], yil: m[3] };
  if (a === 'ayarlar.json') return { tur: 'ayarlar', firmaId: 'ana' };
  if (a === 'musteriler.json') return { tur: 'musteriler', firmaId: 'ana' };
  m = DOSYA_ESKI_YILLIK.exec(a);
  if (m) return { tur: m[1], firmaId: 'ana', yil: m[2] };
  return null;
}
