// The JSX runtime the screens are compiled against: React's own, with every page element's
// inline style turned into a shared class (see stilSiniflari.js for why).
import { jsx as reactJsx, jsxs as reactJsxs, Fragment } from 'react/jsx-runtime';
import { stilSiniflari, stilsizOzellikler } from './stilSiniflari.js';

// The page's one set of rules, made on first use.
let siniflar = null;
export function sayfaSinifi(stil) {
  if (!siniflar) siniflar = stilSiniflari({ belge: typeof document === 'undefined' ? null : document });
  return siniflar(stil);
}

export { Fragment };

export function jsx(tur, ozellikler, anahtar) {
  return reactJsx(tur, stilsizOzellikler(sayfaSinifi, tur, ozellikler), anahtar);
}

export function jsxs(tur, ozellikler, anahtar) {
  return reactJsxs(tur, stilsizOzellikler(sayfaSinifi, tur, ozellikler), anahtar);
}
