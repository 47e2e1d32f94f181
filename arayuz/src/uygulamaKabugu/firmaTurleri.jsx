// The registry of firm kinds, in their fixed order; an unknown kind is `genel`.
// A kind's module plugs in by replacing its import line with its own descriptor.
import { GENEL_TURU } from '../genelIsletme/genelTuruServisi.js';
import { akaryakitTuru as AKARYAKIT_TURU } from '../akaryakitIstasyonu/index.js';
import { turBul } from './turler/turSozlesmesi.js';

export const FIRMA_TURLERI = Object.freeze([GENEL_TURU, AKARYAKIT_TURU]);

export function firmaTuru(tur) {
  return turBul(FIRMA_TURLERI, tur);
}
