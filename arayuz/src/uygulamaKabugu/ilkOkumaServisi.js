// Imported first by the entry, so that these reads are posted by the first code of the bundle,
// while the rest of it is still being evaluated: the host answers them before the page asks.
import { depo } from '../veriKoprusu/index.js';
import { ondenOku } from './ondenOkumaServisi.js';

export const ilkOkumalar = ondenOku(depo, { yil: new Date().getFullYear() });
