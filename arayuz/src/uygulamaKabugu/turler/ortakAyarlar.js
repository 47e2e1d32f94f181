// The members every kind's settings share (firm name, logo, identity); a kind's own
// normalisation adds its members on top and keeps these.
import { FIRMA_ALANLARI } from '../ortak/firmaKimligi.js';

export function ortakAyarlariNormallestir(a) {
  const kaynak = a && typeof a === 'object' && !Array.isArray(a) ? a : {};
  const sonuc = { ...kaynak };
  for (const alan of FIRMA_ALANLARI) {
    const v = kaynak[alan];
    sonuc[alan] = v === null || v === undefined ? '' : String(v);
  }
  if (!Array.isArray(sonuc.okcs)) sonuc.okcs = [];
  return sonuc;
}
