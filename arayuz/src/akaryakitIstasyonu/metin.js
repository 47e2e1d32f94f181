// Turkish-aware text rules for the fuel rules: the same search text and order as the kit's.
export { aramaMetni } from '../islemGecmisi/kurallar.js';

const harmanlayici = new Intl.Collator('tr', { sensitivity: 'base', numeric: true });

export function karsilastir(a, b) {
  return harmanlayici.compare(a === null || a === undefined ? '' : String(a), b === null || b === undefined ? '' : String(b));
}
