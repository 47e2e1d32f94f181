// The application's copy of the kit's icon drawings and of the maker's logo. Both are taken
// from the kit's own files at build time, so the two copies never drift apart.
import simgeDosyasi from '../../public/drovalis-kit/simgeler.json';
import logoKoyu from '../../public/drovalis-kit/logolar/drovalis-koyu.svg?raw';
import logoAcik from '../../public/drovalis-kit/logolar/drovalis-acik.svg?raw';

export const SIMGE_IZGARA = simgeDosyasi.izgara;
export const SIMGE_CIZGI = simgeDosyasi.cizgi;
export const SIMGELER = Object.freeze(simgeDosyasi.simgeler);

// Path data of an icon; an unknown name has none (an empty icon).
export function simgeYollari(ad) {
  return Object.prototype.hasOwnProperty.call(SIMGELER, ad) ? SIMGELER[ad] : [];
}

// The logo as vector-image text (800 × 200): dark ink for light pages and print, light ink for dark ones.
export const LOGO_KOYU_METNI = logoKoyu.trim();
export const LOGO_ACIK_METNI = logoAcik.trim();
