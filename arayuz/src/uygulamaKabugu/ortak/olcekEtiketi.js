// The value labels of the dashboards' chart scales, one rule for both firm kinds: the value
// in thousands ("bin") or millions ("M") from there on, with up to two decimals and no
// trailing zeros, so that a grid line is labelled with its own value ("22,5 bin", "3,75 bin").
import { tutarYaz } from './sayilar.js';

const kisa = (n) => tutarYaz(n).replace(/,?0+$/, '');

export function olcekEtiketi(v) {
  const a = Math.abs(Number(v) || 0);
  if (a >= 1e6) return kisa(v / 1e6) + ' M';
  if (a >= 1000) return kisa(v / 1000) + ' bin';
  return kisa(v);
}
