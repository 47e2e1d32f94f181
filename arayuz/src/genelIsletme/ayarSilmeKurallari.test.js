import { describe, it, expect } from 'vitest';
import { subeSilmeDenetimi, subeyiSil, okcSilmeDenetimi, subeBasligi, oranEkle } from './ayarSilmeKurallari.js';
import { ayarlariNormallestir } from './ayarlar.js';

const ayarlar = ayarlariNormallestir({
  subeler: [
    { id: 'a', kod: 'A', ad: 'Şube A', matrahHesaplari: [{ id: '1', oran: 20, kod: '600', ad: '' }, { id: '2', oran: 1, kod: '600.1', ad: '' }] },
    { id: 'b', kod: '', ad: '', matrahHesaplari: [] },
  ],
  okcs: [{ sicilNo: '11', subeId: 'a' }, { sicilNo: '12', subeId: 'a' }, { sicilNo: '', subeId: 'b' }],
});

describe('deleting a branch', () => {
  it.each([
    [[{ subeId: 'a', sicilNo: '99' }], 2025, 'engel', '2025 yılında bu şubeye ait 1 Z raporu var; şube silinemez.'],
    [[{ subeId: 'x', sicilNo: '12' }, { subeId: 'x', sicilNo: '11' }], undefined, 'engel', 'Bu şubeye ait 2 Z raporu var; şube silinemez.'],
    [[{ subeId: 'x', sicilNo: '77' }], 2025, 'sor', '“A · Şube A” şubesi ve 2 matrah hesabı silinecek. 2 ÖKC şubesiz kalır. Ayarları kaydedince kalıcı olur.'],
  ])('records %j in %s', (kayitlar, yil, tur, metin) => {
    const d = subeSilmeDenetimi(ayarlar, 'a', kayitlar, yil);
    expect(d.tur).toBe(tur);
    expect(d.mesaj || d.metin).toBe(metin);
  });

  it('an empty register serial never matches a record; the registers stay without a branch', () => {
    expect(subeSilmeDenetimi(ayarlar, 'b', [{ subeId: 'z', sicilNo: '' }], 2025).metin).toBe(
      '“Yeni şube” şubesi ve 0 matrah hesabı silinecek. 1 ÖKC şubesiz kalır. Ayarları kaydedince kalıcı olur.',
    );
    const s = subeyiSil(ayarlar, 'a');
    expect(s.subeler.map((x) => x.id)).toEqual(['b']);
    expect(s.okcs.slice(0, 2)).toEqual([{ sicilNo: '11', ad: '11', subeId: '' }, { sicilNo: '12', ad: '12', subeId: '' }]);
    expect(subeBasligi({ kod: ' X ', ad: '' })).toBe('X');
  });
});

it.each([
  [{ sicilNo: '', ad: '' }, [], 'hemen', undefined],
  [{ sicilNo: '11', ad: 'A 11' }, [{ sicilNo: '11' }, { sicilNo: '11' }], 'engel', "2025 yılında bu ÖKC'ye ait 2 Z raporu var; silinemez."],
  [{ sicilNo: '11', ad: 'A 11' }, [{ sicilNo: '12' }], 'sor', "11 (A 11) ÖKC'si silinecek. Ayarları kaydedince kalıcı olur."],
  [{ sicilNo: ' ', ad: 'A' }, [{ sicilNo: ' ' }], 'engel', "2025 yılında bu ÖKC'ye ait 1 Z raporu var; silinemez."],
])('deleting register %j', (okc, kayitlar, tur, metin) => {
  const d = okcSilmeDenetimi(okc, kayitlar, 2025);
  expect(d.tur).toBe(tur);
  expect(d.mesaj || d.metin).toBe(metin);
});

it.each([
  ['8', [0, 1, 8, 10, 20], 'Hesaplanan KDV %8'],
  ['20', [0, 1, 10, 20], null],
  ['', [0, 1, 10, 20], null],
  ['0,5', [0, 0.5, 1, 10, 20], 'Hesaplanan KDV %0,5'],
])('adding the rate %j', (yazilan, oranlar, ad) => {
  const a = oranEkle(ayarlariNormallestir({}), yazilan);
  expect(a.kdvOranlari.map((k) => k.oran)).toEqual(oranlar);
  if (ad) expect(a.kdvOranlari.find((k) => k.kdvHesapAdi === ad)).toMatchObject({ kdvHesap: '' });
  const sifir = oranEkle(ayarlariNormallestir({ kdvOranlari: [{ oran: 20 }] }), '0');
  expect(sifir.kdvOranlari[0]).toEqual({ oran: 0, kdvHesap: '', kdvHesapAdi: '' });
});
