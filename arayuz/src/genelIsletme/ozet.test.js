import { describe, it, expect } from 'vitest';
import { donemAraligi, donemOzeti, dikkatListesi, degisimOrani, sonAltiAy } from './ozet.js';
import { ayarlariNormallestir } from './ayarlar.js';

const ayarlar = ayarlariNormallestir({
  subeler: [{ id: 'm', kod: 'MRK', ad: 'Merkez', matrahHesaplari: [] }],
  okcs: [{ sicilNo: 'A1', subeId: 'm' }, { sicilNo: 'B2', subeId: 'm' }],
});
// A balanced report of one 20 % line unless told otherwise.
const z = (sicil, tarih, zNo, tutar = 120, ek = {}) => ({
  sicilNo: sicil, subeId: 'm', tarih, zNo: String(zNo),
  kalemler: [{ oran: 20, tutar, kdv: Math.round(tutar / 6 * 100) / 100, matrah: Math.round((tutar - tutar / 6) * 100) / 100 }],
  nakit: tutar, pos: 0, ...ek,
});
const dikkat = (kayitlar, bugun = '2025-03-20', bas = '2025-03-01', bit = bugun) => dikkatListesi({ kayitlar, ayarlar, bas, bit, bugun });
const basliklar = (kayitlar, ...r) => dikkat(kayitlar, ...r).maddeler.map((m) => m.tur + ' ' + m.baslik);

describe('the period and its comparison', () => {
  it.each([
    ['ay', '2025-03-31', 'Mart 2025 özeti', '2025-03-01', '2025-03-31', '2025-02-01', '2025-02-28', 'Şubat 2025 ilk 28 gün'],
    ['ay', '2024-03-31', 'Mart 2024 özeti', '2024-03-01', '2024-03-31', '2024-02-01', '2024-02-29', 'Şubat 2024 ilk 29 gün'],
    ['ay', '2025-01-15', 'Ocak 2025 özeti', '2025-01-01', '2025-01-15', '2024-12-01', '2024-12-15', 'Aralık 2024 ilk 15 gün'],
    ['gecen', '2025-01-15', 'Aralık 2024 özeti', '2024-12-01', '2024-12-31', '2024-11-01', '2024-11-30', 'Kasım 2024'],
    ['30', '2025-01-10', 'Son 30 gün özeti', '2024-12-12', '2025-01-10', '2024-11-12', '2024-12-11', 'önceki 30 gün'],
  ])('%s on %s', (donem, bugun, baslik, bas, bit, kiyasBas, kiyasBit, kiyasEtiketi) => {
    expect(donemAraligi(donem, bugun)).toEqual({ baslik, bas, bit, kiyasBas, kiyasBit, kiyasEtiketi, yillar: [Number(bugun.slice(0, 4)) - 1, Number(bugun.slice(0, 4))] });
  });

  it('a period across the new year sums the records of both years', () => {
    const kayitlar = [z('A1', '2024-12-30', 1, 100), z('A1', '2025-01-02', 2, 50.1), z('A1', '2024-11-30', 9, 7)];
    const a = donemAraligi('30', '2025-01-10');
    const o = donemOzeti(kayitlar, ayarlar, a.bas, a.bit);
    expect([o.adet, o.tutar, Object.keys(o.gunler)]).toEqual([2, 150.1, ['2024-12-30', '2025-01-02']]);
    expect([o.subeler.m.tutar, [...o.subeler.m.gunler], o.oranlar[20].tutar]).toEqual([150.1, ['2024-12-30', '2025-01-02'], 150.1]);
    expect(donemOzeti(kayitlar, ayarlar, a.kiyasBas, a.kiyasBit).tutar).toBe(7);
  });

  it.each([
    [112.5, 100, 'yukari', '+%12,5'],
    [90, 100, 'asagi', '-%10,0'],
    [100.4, 100, 'duz', '+%0,4'],
    [5, 0, 'duz', '—'],
  ])('badge %s against %s', (c, e, yon, metin) => {
    expect(degisimOrani(c, e)).toEqual({ yon, metin });
  });
});

describe('the attention list', () => {
  it('a register without a report on a day another has one is missing; holidays and today are not', () => {
    const r = dikkat([z('A1', '2025-03-10', 1), z('B2', '2025-03-12', 7), z('A1', '2025-03-12', 2), z('A1', '2025-03-20', 3)]);
    expect(r.maddeler.filter((m) => m.dugme === 'Gir').map((m) => [m.baslik, m.aciklama, m.eylem])).toEqual([
      ['MRK B2 · 10.03.2025', 'Bu ÖKC için Z raporu girilmedi; o gün 1 cihazın raporu var.', { tur: 'form', sicilNo: 'B2', tarih: '2025-03-10' }],
    ]);
    expect(r.eksikSayisi).toBe(1);
  });

  it('more than four missing reports: four items, newest first, and one summary', () => {
    const kayitlar = ['01', '02', '03', '04', '05', '06'].map((g, i) => z('A1', '2025-03-' + g, i + 1));
    expect(basliklar(kayitlar).slice(0, 5)).toEqual([
      'crit MRK B2 · 06.03.2025', 'crit MRK B2 · 05.03.2025', 'crit MRK B2 · 04.03.2025', 'crit MRK B2 · 03.03.2025', 'warn 2 eksik Z raporu daha',
    ]);
    expect(dikkat(kayitlar).eksikSayisi).toBe(6);
  });

  it.each([
    [[100, 101, 104], ["Z-No sırasında atlama: 101'den 104'ye geçildi, 102–103 yok."]],
    [[100, 104, 105], ["Z-No sırasında atlama: 100'den 104'ye geçildi, 101–103 yok."]],
    [[100, 102], ["Z-No sırasında atlama: 100'den 102'ye geçildi, 101 yok."]],
    [[100, 120], ["Z-No sırasında atlama: 100'den 120'ye geçildi, 101–119 yok."]],
    [[100, 121], []],
    [[100, 101, 101], []],
    [[100, 125], []],
  ])('Z numbers %j', (nolar, beklenen) => {
    const kayitlar = nolar.flatMap((n, i) => [z('A1', '2025-03-0' + (i + 1), n), z('B2', '2025-03-0' + (i + 1), i + 1)]);
    const m = dikkat(kayitlar).maddeler.filter((x) => x.aciklama.startsWith('Z-No sırasında'));
    expect(m.map((x) => x.aciklama)).toEqual(beklenen);
    if (beklenen.length) expect([m[0].baslik, m[0].dugme]).toEqual(['MRK A1 · 0' + (nolar.findIndex((n, i) => i > 0 && n - nolar[i - 1] > 1) + 1) + '.03.2025', 'Kontrol et']);
  });

  it('a gap before the period or in the previous year is not listed', () => {
    const kayitlar = [z('A1', '2025-02-10', 5), z('A1', '2025-02-11', 8), z('A1', '2024-12-30', 40), z('A1', '2025-01-02', 1)];
    expect(dikkat(kayitlar.map((k) => ({ ...k, aktarim: { dosya: 'x' } }))).maddeler).toEqual([]);
  });

  it('months before the current one with unexported reports, newest three, zero reports left out', () => {
    const a = { aktarim: { dosya: 'x.xlsx' } };
    const kayitlar = [
      z('A1', '2025-03-05', 1), // current month: never
      z('A1', '2025-02-01', 2, 120, a), z('B2', '2025-02-01', 3), z('B2', '2025-02-02', 4),
      z('A1', '2025-01-10', 5), z('B2', '2025-01-10', 6),
      z('A1', '2024-12-10', 7, 120, a), z('B2', '2024-12-10', 8, 120, a), z('B2', '2024-12-11', 9, 0),
      z('A1', '2024-11-10', 10), z('A1', '2024-10-10', 11),
    ];
    const m = dikkat(kayitlar, '2025-03-05').maddeler.filter((x) => x.dugme === 'Aktar');
    expect(m.map((x) => [x.baslik, x.aciklama, x.eylem.ay, x.eylem.yil])).toEqual([
      ['Şubat 2025 fişleri', "3 Z raporundan 1'i aktarıldı, 2 rapor aktarılmadı.", '2025-02', 2025],
      ['Ocak 2025 fişleri', "2 Z raporunun hiçbiri Excel'e aktarılmadı.", '2025-01', 2025],
      ['Kasım 2024 fişleri', "1 Z raporunun hiçbiri Excel'e aktarılmadı.", '2024-11', 2024],
    ]);
  });

  it('negative amounts, mismatched VAT and the collection balance', () => {
    const kayitlar = [
      z('A1', '2025-03-03', 1, 120, { nakit: -20, pos: 140 }),
      { ...z('B2', '2025-03-03', 1), kalemler: [{ oran: 20, tutar: 100, kdv: 0, matrah: 100 }, { oran: 0, tutar: 20, kdv: 0, matrah: 20 }] },
      z('A1', '2025-03-04', 2, 100, { nakit: 99.98 }),
      z('B2', '2025-03-04', 2, 100, { nakit: 99.99 }),
    ];
    const r = dikkat(kayitlar, '2025-03-05');
    expect(r.maddeler.map((m) => [m.tur, m.baslik, m.aciklama])).toEqual([
      ['crit', 'Eksi tutar · MRK A1 · 03.03.2025', 'Z-No 1: toplam 120,00\u00a0₺, nakit -20,00\u00a0₺, POS 140,00\u00a0₺. Eksi tutar muhasebe fişine ters kayıt olarak gider.'],
      ['warn', 'Tutar ve KDV uyuşmuyor · MRK B2 · 03.03.2025', 'Z-No 1: bir satırda tutar varken KDV sıfır ya da tersi. Genelde elle düzeltilen KDV hücresinden kaynaklanır.'],
      ['crit', 'Nakit + POS dengesi', '1 Z raporunda nakit + POS toplamı rapor toplamından farklı; muhasebe fişi dengelenmez.'],
    ]);
    expect(r.maddeler[2].eylem).toEqual({ tur: 'form', sicilNo: 'A1', tarih: '2025-03-04' });
    expect(r.konuSayisi).toBe(3);
    expect(dikkat([z('A1', '2025-03-04', 2, 100, { nakit: 99.99 }), kayitlar[3]], '2025-03-05').maddeler).toEqual([
      { tur: 'ok', baslik: 'Nakit + POS dengesi', aciklama: 'Dönemdeki 2 Z raporunun tamamı dengeli; fişlerde fark yok.', dugme: null },
    ]);
    expect(dikkat([], '2025-03-05').maddeler).toEqual([]);
  });

  it('more than three negative or mismatched reports end in one summary each', () => {
    const kayitlar = [1, 2, 3, 4, 5].flatMap((g) => ['A1', 'B2'].map((s) => ({ ...z(s, '2025-03-0' + g, g, -12), kalemler: [{ oran: 10, tutar: -12, kdv: 0, matrah: -12 }] })));
    const t = basliklar(kayitlar, '2025-03-06');
    expect(t.filter((x) => x.includes('daha'))).toEqual(['crit 7 Z raporunda daha eksi tutar var', 'warn 7 Z raporunda daha tutar ve KDV uyuşmuyor']);
    expect(t.filter((x) => x.startsWith('crit Eksi'))).toHaveLength(3);
  });
});

it('the six completed months, oldest first, across the new year', () => {
  const aylar = sonAltiAy([z('A1', '2024-12-31', 1, 60), z('A1', '2025-02-01', 2, 120), z('A1', '2025-03-01', 3, 5)], '2025-03-10');
  expect(aylar.map((a) => [a.ay, a.tutar, a.kdv, a.adet])).toEqual([
    ['2024-09', 0, 0, 0], ['2024-10', 0, 0, 0], ['2024-11', 0, 0, 0], ['2024-12', 60, 10, 1], ['2025-01', 0, 0, 0], ['2025-02', 120, 20, 1],
  ]);
});
