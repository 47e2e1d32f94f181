import { it, expect } from 'vitest';
import { egriNoktalari, degerOlcegi, gunEtiketiVarMi, gunlukCubuklar, aylikNoktalar, GUNLUK } from './grafikler.js';

it.each([
  [[5], []],
  [[1, 3, 2], [{ x: 2, y: 25 }, { x: 48, y: 3 }, { x: 94, y: 14 }]],
  [[4, 4], [{ x: 2, y: 14 }, { x: 94, y: 14 }]],
])('sparkline of %j', (degerler, noktalar) => {
  expect(egriNoktalari(degerler)).toEqual(noktalar);
});

it.each([
  [0, 1000, ['0', '250', '500', '750', '1 bin']],
  [12345, 20000, ['0', '5 bin', '10 bin', '15 bin', '20 bin']],
  [2500, 3000, ['0', '750', '1,5 bin', '2,25 bin', '3 bin']],
  [90000, 90000, ['0', '22,5 bin', '45 bin', '67,5 bin', '90 bin']],
  [987654, 1000000, ['0', '250 bin', '500 bin', '750 bin', '1 M']],
  [4321000, 5000000, ['0', '1,25 M', '2,5 M', '3,75 M', '5 M']],
])('scale for %s', (m, ust, etiketler) => {
  const o = degerOlcegi(m);
  expect([o.ust, o.cizgiler.map((c) => c.etiket)]).toEqual([ust, etiketler]);
});

it.each([
  [1, [0]],
  [12, [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]],
  [31, [0, 5, 10, 15, 20, 25, 30]],
  [30, [0, 5, 10, 15, 20, 25, 29]],
  [60, [0, 7, 14, 21, 28, 35, 42, 49, 56, 59]],
])('day labels of %s days', (n, beklenen) => {
  expect([...Array(n).keys()].filter((i) => gunEtiketiVarMi(i, n))).toEqual(beklenen);
});

it('daily bars stack card under cash with a gap only when both show', () => {
  const [a, b] = gunlukCubuklar([{ nakit: 500, pos: 500 }, { nakit: 0, pos: 1000 }], 1000);
  const taban = GUNLUK.yukseklik - GUNLUK.alt;
  expect(a.genislik).toBe(28);
  expect([a.pos.y, a.pos.yukseklik, a.nakit.y + a.nakit.yukseklik]).toEqual([taban - 96, 96, taban - 96 - 2]);
  expect([b.pos.yukseklik, b.nakit.yukseklik]).toEqual([192, 0]);
  expect(gunlukCubuklar(Array(31).fill({ nakit: 1, pos: 0 }), 1000)[0].genislik).toBe(Math.round(0.72 * (686 / 31) * 10) / 10);
});

it('one month sits in the middle; six spread over the width', () => {
  expect(aylikNoktalar([{ tutar: 0 }], 1000, 'tutar')).toEqual([{ x: 66 + 1018 / 2, y: 190 }]);
  expect(aylikNoktalar([{ tutar: 0 }, {}, {}, {}, {}, { tutar: 1000 }], 1000, 'tutar').map((p) => p.x)).toEqual([66, 269.6, 473.2, 676.8, 880.4, 1084]);
});
