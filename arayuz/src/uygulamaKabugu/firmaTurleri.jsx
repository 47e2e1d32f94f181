// The registry of firm kinds, in their fixed order; an unknown kind is `genel`.
// A kind's module plugs in by replacing its import line with its own descriptor.
import { GENEL_TURU } from '../genelIsletme/genelTuruServisi.js';
import { akaryakitTuru as AKARYAKIT_TURU } from '../akaryakitIstasyonu/akaryakitTuruServisi.js';
import { turBul } from './turler/turSozlesmesi.js';
import { tembel } from './ortak/tembel.jsx';

export const FIRMA_TURLERI = Object.freeze([GENEL_TURU, AKARYAKIT_TURU]);

export function firmaTuru(tur) {
  return turBul(FIRMA_TURLERI, tur);
}

// The component that draws a kind's pages, one per kind; its code comes on first use, or earlier
// through `.hazirla()` (the shell starts it as soon as it knows the active firm's kind).
const govdeler = new WeakMap();
export function turGovdesi(t) {
  let g = govdeler.get(t);
  if (!g) {
    g = tembel(t.govdeYukle, t.tur);
    govdeler.set(t, g);
  }
  return g;
}
