import { describe, it, expect } from 'vitest';
import {
  ozetDonemi, gosterilenBilesenler, yiginOlcegi, yiginGrafigi, dilimler, degisim, dikkatMaddeleri, akaryakitOzetGorunumu,
  egriNoktalari, cinsDagilimi, payMetni,
} from './akaryakitOzeti.js';
import { akaryakitDonemOzeti } from './net.js';

const ayarlar = {
  vatRate: 20,
  subeler: [{ id: 'm', kod: 'MRK', ad: 'Merkez', cariKod: '' }],
  okcs: ['0132', '0315', '0359', '0340', '0400'].map((sicilNo) => ({ sicilNo, subeId: 'm', cinsler: ['Benzin', 'Motorin'] })),
};
const z = (sicilNo, tarih, zNo, cinsi, arti, ek = {}) => ({
  anahtar: [sicilNo, tarih, zNo, cinsi].join('__'), sicilNo, tarih, zNo, cinsi, vatRateUsed: 20,
  miktarArti: arti[0], tutarArti: arti[1], ttsMiktar: 0, ttsTutar: 0, uttsMiktar: 0, uttsTutar: 0, testMiktar: 0, testTutar: 0, ...ek,
});

describe('ozetDonemi', () => {
  it.each([
    ['hafta', '2026-03-15', '2026-03-09', '2026-03-15', '09.03.2026 – 15.03.2026 haftası', ['2026-03-02', '2026-03-08']],
    ['hafta', '2026-12-30', '2026-12-28', '2027-01-03', '28.12.2026 – 03.01.2027 haftası', ['2026-12-21', '2026-12-27']],
    ['ay', '2026-01-20', '2026-01-01', '2026-01-31', 'Ocak 2026', ['2025-12-01', '2025-12-31']],
    ['gecenay', '2026-01-20', '2025-12-01', '2025-12-31', 'Aralık 2025', ['2025-11-01', '2025-11-30']],
    ['gecenay', '2026-03-31', '2026-02-01', '2026-02-28', 'Şubat 2026', ['2026-01-01', '2026-01-31']],
    ['yil', '2026-07-04', '2026-01-01', '2026-12-31', '2026 yılı', null],
  ])('%s on %s', (id, bugun, bas, bit, etiket, onceki) => {
    const d = ozetDonemi(id, bugun);
    expect([d.bas, d.bit, d.etiket, d.onceki && [d.onceki.bas, d.onceki.bit]]).toEqual([bas, bit, etiket, onceki]);
  });

  it('compares only within the year: January against nothing, a January "Geçen ay" against November', () => {
    const satir = [z('0132', '2025-12-10', '1', 'Benzin', [10, 400]), z('0132', '2025-11-10', '1', 'Benzin', [10, 200])];
    const ocak = akaryakitOzetGorunumu({ kayitlar: satir, fisler: [], ayarlar, donemId: 'ay', bugun: '2026-01-20' });
    expect(ocak.oncekiOzet).toBeNull();
    expect(ocak.kutular[0].degisim.metin).toBe('karşılaştırma yok');
    const aralik = akaryakitOzetGorunumu({ kayitlar: satir, fisler: [], ayarlar, donemId: 'gecenay', bugun: '2026-01-20' });
    expect(aralik.kutular[0].degisim).toEqual({ yon: 'artis', metin: '%100,0 önceki döneme göre' });
    expect(aralik.kutular[0].dip).toBe('Önceki dönem: 200\u00a0₺');
  });
});

describe('figures and chart', () => {
  it('change text, share text and sparkline points', () => {
    expect(degisim(90, 100)).toEqual({ yon: 'azalis', metin: '%10,0 önceki döneme göre' });
    expect(degisim(5, 0).metin).toBe('karşılaştırma yok');
    expect(payMetni(1, 3, 1)).toBe('33,3');
    expect(egriNoktalari([0, 10, 5])).toEqual([{ x: 0, y: 31 }, { x: 100, y: 5 }, { x: 200, y: 18 }]);
  });

  it('shows UTTS, TTS and test only when they carry something', () => {
    const d = { net: {}, fatura: {}, utts: { miktar: 0, tutar: 0.004 }, tts: { miktar: 0.005, tutar: 0 }, test: { miktar: 0, tutar: 0 } };
    expect(gosterilenBilesenler(d).map((b) => b.ad)).toEqual(['Z raporu ile', 'Faturalı', 'TTS']);
  });

  it('scales 12,345 to 15,000 in steps of 5,000', () => {
    const o = yiginOlcegi(12345);
    expect([o.adim, o.ust]).toEqual([5000, 15000]);
    expect(o.cizgiler.map((c) => c.deger)).toEqual([0, 3750, 7500, 11250, 15000]);
    expect(o.cizgiler.map((c) => c.etiket)).toEqual(['0', '3,75 bin', '7,5 bin', '11,25 bin', '15 bin']);
    // the general dashboard's scale labels a value the same way
    expect(yiginOlcegi(90000).cizgiler.map((c) => c.etiket)).toEqual(['0', '22,5 bin', '45 bin', '67,5 bin', '90 bin']);
    expect(yiginOlcegi(2345678).cizgiler.at(-1).etiket).toBe('2,5 M');
  });

  it('labels 31 days at 1, 5, 10 … 30, marks Sundays and stacks the kinds', () => {
    const kayitlar = [z('0132', '2026-03-01', '1', 'Benzin', [100, 6000]), z('0132', '2026-03-01', '1', 'Motorin 2', [100, 4000]), z('0132', '2026-03-02', '2', 'LPG', [10, 100])];
    const donem = ozetDonemi('ay', '2026-03-20');
    const ozet = akaryakitDonemOzeti(kayitlar, [], ayarlar, donem.bas, donem.bit, '2026-03-20');
    const dilim = dilimler(ozet, donem, '2026-03-20');
    expect(dilim).toHaveLength(31);
    expect(dilim[0]).toMatchObject({ baslik: '01.03.2026 · Pazar', pazar: true, netTutar: 10000, cins: { Benzin: 6000, Motorin: 4000 } });
    expect(dilim[25].gelecek).toBe(true);
    const g = yiginGrafigi(dilim, false);
    expect(g.cinsler).toEqual(['Benzin', 'Motorin', 'LPG']);
    expect(g.sutunlar.filter((s) => s.etiket).map((s) => s.etiket)).toEqual(['1', '5', '10', '15', '20', '25', '30']);
    expect(g.sutunlar.filter((s) => s.pazar)).toHaveLength(5);
    const [b, m] = g.sutunlar[0].parcalar;
    expect(g.olcek.ust).toBe(10000);
    expect(b).toEqual({ cins: 'Benzin', y: 220 - 208 * 0.6 + 1, yukseklik: 208 * 0.6 - 2 });
    expect(m.y).toBeCloseTo(220 - 208 + 1);
    expect(g.sutunlar[0].cubukG).toBeCloseTo((760 - 74) / 31 - 6);
    expect(yiginGrafigi(dilimler(akaryakitDonemOzeti([], [], ayarlar, donem.bas, donem.bit, '2026-03-20'), donem, '2026-03-20'), false).bos).toBe(true);
  });

  it('the year has twelve month slices', () => {
    const donem = ozetDonemi('yil', '2026-03-20');
    const ozet = akaryakitDonemOzeti([z('0132', '2026-03-01', '1', 'Benzin', [100, 6000])], [], ayarlar, donem.bas, donem.bit, '2026-03-20');
    const d = dilimler(ozet, donem, '2026-03-20');
    expect(d.map((x) => x.etiket)).toEqual(['Oca', 'Şub', 'Mar', 'Nis', 'May', 'Haz', 'Tem', 'Ağu', 'Eyl', 'Eki', 'Kas', 'Ara']);
    expect(d[2]).toMatchObject({ baslik: 'Mart 2026', netTutar: 6000 });
  });
});

describe('dikkatMaddeleri', () => {
  const basliklar = (m) => m.map((x) => x.baslik);

  it('with nothing to report: "Her şey yolunda" and the backup', () => {
    const ozet = akaryakitDonemOzeti([], [], ayarlar, '2026-03-01', '2026-03-31', '2026-03-15');
    expect(dikkatMaddeleri(ozet, { son: null, otomatik: '' }).map((m) => [m.ton, m.baslik, m.metin])).toEqual([
      ['iyi', 'Her şey yolunda', 'Eksik Z raporu, eksiye düşen net, boş fiş numarası veya tutar uyuşmazlığı yok.'],
      ['iyi', 'Otomatik yedek', 'Uygulama her kapatıldığında tam yedek alınır.'],
    ]);
    const y = dikkatMaddeleri(ozet, { son: new Date(2026, 2, 15, 9, 5), yol: '/ev/D Ezadez/yedekler/TamYedek_1.vzr' }).at(-1);
    expect([y.baslik, y.metin]).toEqual(['Tam yedek alındı', 'Bugün 09:05 · /ev/D Ezadez/yedekler']);
  });

  it('documents that did not read come first and "Her şey yolunda" is not said', () => {
    const ozet = akaryakitDonemOzeti([], [], ayarlar, '2026-03-01', '2026-03-31', '2026-03-15');
    expect(dikkatMaddeleri(ozet, { son: null, otomatik: '' }, ['f_x_zraporu-2026.json', 'f_x_fisler-2026.json']).map((m) => [m.ton, m.baslik, m.dugme])).toEqual([
      ['kritik', '2 belge okunamadı', null],
      ['iyi', 'Otomatik yedek', null],
    ]);
  });

  it('across a month end: missing days of four registers first, then slips, excess, negatives and mismatches', () => {
    // 28 Feb to 3 Mar; today is 2 March, so 2 and 3 March are never missing
    const kayitlar = [];
    for (const s of ['0132', '0315', '0359', '0340']) kayitlar.push(z(s, '2026-02-20', '1', 'Benzin', [100, 4000]));
    kayitlar.push(z('0132', '2026-03-01', '2', 'Benzin', [100, 4000]));
    for (let i = 0; i < 6; i++) kayitlar.push(z('0315', '2026-02-2' + (i + 1), String(10 + i), 'Motorin', [10, 400], { ttsMiktar: 20, ttsTutar: 800 }));
    kayitlar.push(z('0359', '2026-03-01', '3', 'Motorin', [0, 100]));
    kayitlar.push(z('0359', '2026-03-01', '3', 'Benzin', [10, 0]));
    const fisler = [
      { id: 'a', sicilNo: '0132', tarih: '2026-03-01', zNo: '2', cinsi: 'Benzin', miktar: 150, tutar: 5000, fisNo: '' },
      { id: 'b', sicilNo: '0340', tarih: '2026-02-28', zNo: '9', cinsi: 'LPG', miktar: 1, tutar: 10, fisNo: ' ' },
    ];
    const ozet = akaryakitDonemOzeti(kayitlar, fisler, ayarlar, '2026-02-20', '2026-03-31', '2026-03-02');
    const m = dikkatMaddeleri(ozet, {});
    expect(basliklar(m)).toEqual([
      'ÖKC 0132 · 8 gün Z raporu girilmemiş',
      'ÖKC 0315 · 3 gün Z raporu girilmemiş',
      'ÖKC 0359 · 8 gün Z raporu girilmemiş',
      'ÖKC 0340 · 9 gün Z raporu girilmemiş',
      '2 fişte fiş numarası boş',
      'Fiş tutarı Z raporunu aşıyor · 01.03.2026 ÖKC 0132 Benzin',
      'Net eksiye düştü · 01.03.2026 ÖKC 0132 Benzin',
      'Net eksiye düştü · 21.02.2026 ÖKC 0315 Motorin',
      'Net eksiye düştü · 22.02.2026 ÖKC 0315 Motorin',
      '4 Z raporu satırı daha eksiye düşmüş',
      'Miktar sıfır, tutar bakiyeli · 01.03.2026 ÖKC 0359 Motorin',
      'Tutar sıfır, miktar bakiyeli · 01.03.2026 ÖKC 0359 Benzin',
      'Otomatik yedek',
    ]);
    expect(m[0].metin).toBe('21.02.2026, 22.02.2026, 23.02.2026, 24.02.2026, 25.02.2026 …');
    expect(m[1].metin).toBe('27.02.2026, 28.02.2026, 01.03.2026');
    expect(m.slice(0, 4).every((x) => x.ton === 'kritik' && x.sekme === 'giris')).toBe(true);
    expect(m[4].metin).toBe('Tutanakta boş görünür: 01.03.2026 ÖKC 0132, 28.02.2026 ÖKC 0340');
    expect(m[5].metin).toBe('Fişler 150,00 L / 5.000,00\u00a0₺, Z raporu 100,00 L / 4.000,00\u00a0₺');
    expect([m[5].dugme, m[5].sekme]).toEqual(['Kontrol et', 'fatura']);
    expect(m[6].metin).toBe('Net -50,00 L / -1.000,00\u00a0₺ — düşümler (TTS, UTTS, test, faturaya dönüşen fişler) Z raporundaki satıştan büyük.');
    expect([m[9].dugme, m[9].metin]).toEqual(['Kayıtları aç', 'Tamamı girilen Z raporları listesinde görünür.']);
  });
});

describe('cards', () => {
  it('a register without rows shows 0 Z reports and no missing days; the kinds by amount sold', () => {
    const kayitlar = [
      z('0132', '2026-03-01', '1', 'Benzin', [100, 4000]),
      z('0132', '2026-03-01', '1', 'Motorin', [300, 12000], { uttsMiktar: 10, uttsTutar: 400 }),
    ];
    const fisler = [{ id: 'a', sicilNo: '0132', tarih: '2026-03-01', zNo: '1', cinsi: 'Motorin', miktar: 50, tutar: 2000, fisNo: '1', musteri: 'Ada' }];
    const g = akaryakitOzetGorunumu({ kayitlar, fisler, ayarlar, donemId: 'ay', bugun: '2026-03-02' });
    expect(g.okc.sutunlar.map((s) => s.ad)).toEqual(['Toplam satış', 'Z raporu ile', 'Faturalı', 'UTTS']);
    expect(g.okc.satirlar.map((s) => [s.sicilNo, s.z, s.eksik])).toEqual([['0132', 1, 0], ['0315', 0, 0], ['0359', 0, 0], ['0340', 0, 0], ['0400', 0, 0]]);
    expect(g.okc.toplam.degerler[0]).toEqual({ tutar: 16000, miktar: 400 });
    const c = cinsDagilimi(g.ozet, g.bilesenler);
    expect(c.map((x) => [x.cins, x.tutar, x.pay])).toEqual([['Motorin', '12.000\u00a0₺', '%75,0 · 300 L'], ['Benzin', '4.000\u00a0₺', '%25,0 · 100 L']]);
    expect(c[0].bolumler.map((b) => b.genislik)).toEqual([60, 12.5, 2.5]);
    expect(g.musteri.satirlar).toEqual([{ sira: 1, ad: 'Ada', alt: '1 fiş · Motorin 50 L', tutar: '2.000\u00a0₺', pay: '%100 payı · 50 L' }]);
    expect(g.kutular.map((k) => k.baslik)).toEqual(['Toplam satış (KDV dahil)', 'Toplam litre', 'Hesaplanan KDV (%20)']);
    expect(g.kutular[2].dip).toBe('Tutar × 20 ÷ 120 · muhasebeye "Z raporu ile" satırı aktarılır');
    expect(g.kutular[1].dip).toBe('Dilim başına ortalama 400 L');
  });
});
