import { it, expect } from 'vitest';
import { olcekEtiketi } from './olcekEtiketi.js';

it.each([
  [0, '0'],
  [0.125, '0,13'],
  [2.5, '2,5'],
  [750, '750'],
  [999.99, '999,99'],
  [1000, '1 bin'],
  [3750, '3,75 bin'],
  [11250, '11,25 bin'],
  [22500, '22,5 bin'],
  [250000, '250 bin'],
  [999990, '999,99 bin'],
  [1000000, '1 M'],
  [1250000, '1,25 M'],
  [2500000, '2,5 M'],
  [1500000000, '1.500 M'],
])('%s is labelled %j', (v, etiket) => {
  expect(olcekEtiketi(v)).toBe(etiket);
});
