// The development form of the same runtime (the tests compile against it).
import { jsxDEV as reactJsxDEV, Fragment } from 'react/jsx-dev-runtime';
import { stilsizOzellikler } from './stilSiniflari.js';
import { sayfaSinifi } from './jsxCalismasi.js';

export { Fragment };

export function jsxDEV(tur, ozellikler, anahtar, tekCocuk, kaynak, bu) {
  return reactJsxDEV(tur, stilsizOzellikler(sayfaSinifi, tur, ozellikler), anahtar, tekCocuk, kaynak, bu);
}
