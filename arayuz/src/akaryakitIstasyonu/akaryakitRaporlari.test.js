import { describe, it, expect } from 'vitest';
import * as XLSX from '@e965/xlsx';
import {
  AKARYAKIT_RAPOR_TURLERI, akaryakitRaporu, akaryakitHucreMetni, akaryakitToplamSatiri, raporZSatirlari, raporFisleri,
  raporEtiketParcalari, etiketSatiri, tutanakMusteriAdi, cariKodsuzAciklamalari, akaryakitYazdirmaOzetleri,
  raporBantAnahtari, raporDosyaIcerigi, tutanakSirasi, eksiNetSeridi,
} from './akaryakitRaporlari.js';
import { akaryakitRaporKitabi, akaryakitRaporBelgesi, tutanakBelgesi } from './raporCiktilari.js';
import { calismaKitabiYaz } from '../disaAktarmaYardimcilari/index.js';
import { eslesir } from '../uygulamaKabugu/arama.js';

const ayarlar = {
  firmaAdi: 'Kurgu Petrol', vatRate: 20, logo: '',
  subeler: [{ id: 'merkez', kod: 'MRK', ad: 'Merkez Şube', cariKod: ' 120.01 ' }, { id: 'yol', kod: 'YOL', ad: 'Yol Şubesi', cariKod: '' }],
  okcs: [
    { sicilNo: '0132', subeId: 'merkez', cinsler: ['Benzin', 'Motorin', 'Motorin 2'] },
    { sicilNo: '0340', subeId: 'yol', cinsler: ['LPG'] },
  ],
};
const z = (sicilNo, tarih, zNo, cinsi, arti, ek = {}) => ({
  anahtar: [sicilNo, tarih, zNo, cinsi].join('__'), sicilNo, tarih, zNo, cinsi, vatRateUsed: 20,
  miktarArti: arti[0], tutarArti: arti[1], ttsMiktar: '', ttsTutar: '', uttsMiktar: '', uttsTutar: '', testMiktar: '', testTutar: '', ...ek,
});
const fis = (id, sicilNo, tarih, zNo, cinsi, miktar, tutar, ek = {}) => ({ id, subeId: sicilNo === '0340' ? 'yol' : 'merkez', sicilNo, tarih, zNo, cinsi, miktar, tutar, fisNo: '', musteri: '', plaka: '', aciklama: '', ...ek });

const kayitlar = [
  z('0340', '2026-03-02', '7', 'LPG', [100, 2000], { vatRateUsed: 10 }),
  z('0132', '2026-03-01', '12', 'Benzin', [0, 0]),
  z('0132', '2026-03-01', '12', 'Motorin', [1000, 40000]),
  z('0132', '2026-03-01', '12', 'Motorin 2', ['500', '=20000+500'], { ttsMiktar: '50', ttsTutar: '2050', testMiktar: 1, testTutar: 41 }),
  z('0132', '2026-03-02', '13', 'Benzin', [200, 9000], { uttsMiktar: 10, uttsTutar: 450 }),
  z('9999', '2026-03-03', '1', 'Benzin', [10, 450]),
  z('0132', '2026-04-01', '14', 'Benzin', [10, 450]),
];
const fisler = [
  fis('a', '0132', '2026-03-01', '12', 'Motorin', 50, 2000, { fisNo: '10', musteri: 'Deniz Nakliyat', plaka: '35 B 2' }),
  fis('b', '0132', '2026-03-01', '12', 'Motorin', 0, 0, { fisNo: '9', musteri: 'Ada Ltd' }),
  fis('c', '0340', '2026-03-02', '7', 'LPG', 10, 200, { fisNo: '', musteri: 'Deniz Nakliyat' }),
  fis('d', '0132', '2026-03-02', '13', 'Benzin', 3, 135, { fisNo: '2', musteri: '' }),
  fis('e', '0132', '2026-03-05', '99', 'Benzin', 4, 180, { fisNo: '1', musteri: 'Ada Ltd' }),
];
const MART = { bas: '2026-03-01', bit: '2026-03-31' };
const secilen = raporZSatirlari(kayitlar, ayarlar, MART);
const rapor = (tur, zler = secilen, f = raporFisleri(fisler, MART)) => akaryakitRaporu(tur, zler, f, fisler, ayarlar);
const adlar = (r) => r.kolonlar.map((k) => k.ad);

describe('report selection and labels', () => {
  it('picks Z rows by date, branch of the register, serial and base kind, in date, serial, Z order', () => {
    expect(secilen.map((r) => r.anahtar)).toEqual([
      '0132__2026-03-01__12__Benzin', '0132__2026-03-01__12__Motorin', '0132__2026-03-01__12__Motorin 2',
      '0132__2026-03-02__13__Benzin', '0340__2026-03-02__7__LPG', '9999__2026-03-03__1__Benzin',
    ]);
    expect(raporZSatirlari(kayitlar, ayarlar, { ...MART, sube: 'yol' }).map((r) => r.sicilNo)).toEqual(['0340']);
    expect(raporZSatirlari(kayitlar, ayarlar, { cins: 'Motorin' }).map((r) => r.cinsi)).toEqual(['Motorin', 'Motorin 2']);
    expect(raporZSatirlari(kayitlar, ayarlar, { bas: '2026-04-01' })).toHaveLength(1);
    expect(raporFisleri(fisler, { musteri: 'deniz' }, eslesir).map((f) => f.id)).toEqual(['a', 'c']);
    expect(raporFisleri(fisler, { sube: 'yol' }).map((f) => f.id)).toEqual(['c']);
  });

  it('writes the label line and the record customer', () => {
    const p = raporEtiketParcalari(ayarlar, { tur: 'fisler', ...MART, sube: 'merkez', okc: 'hepsi', cins: 'Benzin', musteri: ' Ada ' });
    expect(etiketSatiri(p)).toBe('Dönem: 01.03.2026 – 31.03.2026   |   Şube: Merkez Şube   |   ÖKC: Tümü   |   Yakıt cinsi: Benzin   |   Müşteri: Ada');
    expect(raporEtiketParcalari(ayarlar, { tur: 'muhasebe', ...MART, musteri: 'Ada' })).toHaveLength(4);
    expect(tutanakMusteriAdi('', fisler)).toBe('Deniz Nakliyat, Ada Ltd');
    expect(tutanakMusteriAdi('  Ada Ltd ', fisler)).toBe('Ada Ltd');
  });
});

describe('akaryakitRaporu', () => {
  it('muhasebe: omits zero rows, last three of the serial, the branch code and who lacks one', () => {
    const r = rapor('muhasebe');
    expect(adlar(r)).toEqual(['Tarih', 'Cari Hesap Kodu', 'Z-Seri', 'Z-No', 'Cinsi', 'Net Miktar', 'Net Tutar', 'KDV Tutar']);
    expect(r.satirlar).toEqual([
      ['2026-03-01', '120.01', '132', '12', 'Motorin', 950, 38000, 6333.33],
      ['2026-03-01', '120.01', '132', '12', 'Motorin 2', 449, 18409, 3068.17],
      ['2026-03-02', '120.01', '132', '13', 'Benzin', 187, 8415, 1402.5],
      ['2026-03-02', '', '340', '7', 'LPG', 90, 1800, 163.64],
      ['2026-03-03', '', '999', '1', 'Benzin', 10, 450, 75],
    ]);
    expect(r.cariKodsuz).toEqual(['0340', '9999']);
    expect(cariKodsuzAciklamalari(ayarlar, r.cariKodsuz)).toEqual(['Yol Şubesi', "Ayarlar'da olmayan ÖKC 9999"]);
    expect(cariKodsuzAciklamalari({ ...ayarlar, subeler: [] }, ['0132'])).toEqual(['şubesi tanımsız ÖKC 0132']);
    expect(akaryakitToplamSatiri(r.kolonlar, r.satirlar)).toEqual(['TOPLAM', '', '', '', '', 1686, 67074, 11042.64]);
  });

  it('detay: every row, the stored values unrounded, the zero row kept', () => {
    const r = rapor('detay');
    expect(r.kolonlar).toHaveLength(18);
    expect(r.satirlar).toHaveLength(6);
    expect(r.satirlar[0].slice(0, 5)).toEqual(['2026-03-01', 'Merkez Şube', '0132', '12', 'Benzin']);
    expect(r.satirlar[1]).toEqual(['2026-03-01', 'Merkez Şube', '0132', '12', 'Motorin', 1000, 40000, 0, 0, 0, 0, 0, 0, 50, 2000, 950, 38000, 6333.33]);
    expect(r.satirlar[2].slice(5, 13)).toEqual([500, 20500, 50, 2050, 0, 0, 1, 41]);
    expect(r.satirlar[5][1]).toBe('—');
    expect(raporBantAnahtari('detay', r)(r.satirlar[0])).toBe(raporBantAnahtari('detay', r)(r.satirlar[2]));
    expect(raporBantAnahtari('gunluk', rapor('gunluk'))).toBeNull();
  });

  it('gunluk, okc and cins: groups, distinct Z counts and rounded sums', () => {
    const g = rapor('gunluk');
    expect(adlar(g)).toEqual(['Tarih', 'Z Raporu Sayısı', 'Brüt Miktar', 'Brüt Tutar', 'Toplam Düşüm (Tutar)', 'Net Miktar', 'Net Tutar', 'KDV Tutar']);
    expect(g.satirlar.map((s) => s.slice(0, 5))).toEqual([
      ['2026-03-01', 1, 1500, 60500, 4091], ['2026-03-02', 2, 300, 11000, 785], ['2026-03-03', 1, 10, 450, 0],
    ]);
    const o = rapor('okc');
    expect(adlar(o).slice(0, 4)).toEqual(['ÖKC', 'Şube', 'Cinsi', 'Z Raporu Sayısı']);
    expect(o.satirlar.map((s) => [s[0], s[2], s[3]])).toEqual([
      ['0132', 'Benzin', 2], ['0132', 'Motorin', 1], ['0132', 'Motorin 2', 1], ['0340', 'LPG', 1], ['9999', 'Benzin', 1],
    ]);
    const c = rapor('cins');
    expect(c.satirlar.map((s) => s.slice(0, 4))).toEqual([['Benzin', 3, 210, 9450], ['LPG', 1, 100, 2000], ['Motorin', 1, 1500, 60500]]);
    expect(c.satirlar[2].slice(4)).toEqual([2050, 0, 41, 2000, 1399, 56409, 9401.5]);
    expect(akaryakitToplamSatiri(c.kolonlar, c.satirlar)[1]).toBe(5);
  });

  it('fisler: the record in date, serial, Z and slip order with unit prices', () => {
    const r = rapor('fisler');
    expect(adlar(r)).toEqual(['S.N', 'Fiş Tarihi', 'Z-Seri', 'Z-No', 'Fiş No', 'Araç Plaka No', 'Yakıt Cinsi', 'Miktarı (Lt.)', 'Birim Fiyatı', 'Tutarı (TL.)']);
    expect(r.satirlar).toEqual([
      [1, '2026-03-01', '0132', '12', '9', 'Ada Ltd', 'Motorin', 0, 0, 0],
      [2, '2026-03-01', '0132', '12', '10', '35 B 2', 'Motorin', 50, 40, 2000],
      [3, '2026-03-02', '0132', '13', '2', '', 'Benzin', 3, 45, 135],
      [4, '2026-03-02', '0340', '7', '', 'Deniz Nakliyat', 'LPG', 10, 20, 200],
      [5, '2026-03-05', '0132', '99', '1', 'Ada Ltd', 'Benzin', 4, 45, 180],
    ]);
    expect(akaryakitToplamSatiri(r.kolonlar, r.satirlar)).toEqual(['TOPLAM', '', '', '', '', '', '', 67, '', 2515]);
  });

  it('fisler: any selection of the year\'s slips, or one with a slip from elsewhere, is in the order of a full stable sort', () => {
    let tohum = 5;
    const rnd = (n) => ((tohum = (tohum * 1103515245 + 12345) % 2147483648) % n);
    const sec = (l) => l[rnd(l.length)];
    // few dates, registers and numbers, so that ties abound; numbers as text, blank or messy;
    // the plate carries the slip's id into the record (upper-cased there, as every plate)
    const yil = Array.from({ length: 400 }, (_, i) =>
      fis('y' + i, sec(['0132', '0340', '132', '0015']), sec(['2026-03-01', '2026-03-02', '2026-02-28']), sec(['12', '9', '', '012', ' 7']), 'Benzin', 1, 10, { fisNo: sec(['1', '2', '10', '', '2,5', 'x']), plaka: 'y' + i }),
    );
    const beklenen = (l) => l.map((f, i) => ({ f, i })).sort((a, b) => tutanakSirasi(a.f, b.f) || a.i - b.i).map(({ f }) => f.plaka.toUpperCase());
    for (let deneme = 0; deneme < 30; deneme++) {
      const secim = yil.filter(() => rnd(3) > 0);
      if (deneme % 5 === 4) secim.splice(rnd(secim.length), 0, fis('dis', '0132', '2026-03-01', '9', 'Benzin', 1, 10, { fisNo: '1', plaka: 'dış' }));
      const satirlar = akaryakitRaporu('fisler', [], secim, yil, ayarlar).satirlar;
      expect(satirlar.map((r) => r[5])).toEqual(beklenen(secim));
      expect(satirlar.map((r) => r[0])).toEqual(secim.map((_, i) => i + 1));
    }
  });

  it('musteri: a column pair per kind, VAT from the bound row or the settings', () => {
    const r = rapor('musteri');
    expect(adlar(r)).toEqual([
      'Müşteri', 'Benzin Miktar', 'Benzin Tutar', 'LPG Miktar', 'LPG Tutar', 'Motorin Miktar', 'Motorin Tutar',
      'Toplam Miktar', 'Matrah Tutarı', 'KDV Tutarı', 'Toplam Tutar',
    ]);
    expect(r.satirlar).toEqual([
      ['(Müşteri belirtilmemiş)', 3, 135, 0, 0, 0, 0, 3, 112.5, 22.5, 135],
      // slip e has no Z row among the selected ones: the settings' 20 %
      ['Ada Ltd', 4, 180, 0, 0, 0, 0, 4, 150, 30, 180],
      // the LPG row carries 10 %
      ['Deniz Nakliyat', 0, 0, 10, 200, 50, 2000, 60, 1848.48, 351.52, 2200],
    ]);
    const iki = akaryakitRaporu('musteri', secilen, fisler.filter((f) => f.cinsi !== 'Motorin'), fisler, ayarlar);
    expect(iki.kolonlar).toHaveLength(9);
  });

  it.each([
    // [rates of the rows (the second is the bound slip's), settings' rate, KDV of the bound slip
    // (1,200 TL), of the unbound one (600 TL)]; a station with one rate and one with several
    [[20, '20', ''], 20, 200, 100],
    [['', null, undefined], 10, 109.09, 54.55],
    [[20, 20, 20], 10, 200, 54.55],
    [['', 10, 20], 20, 109.09, 100],
    [['', 20, 10], 20, 200, 100],
    // a second row with the same register, date, Z number and kind: the first one counts
    [[20, 10, 20, 0], 20, 109.09, 100],
  ])('musteri: rows %j, settings %s: the bound slip takes its row\'s rate, the other the settings\'', (oranlar, ayarOrani, bagli, bagsiz) => {
    const ay = { ...ayarlar, vatRate: ayarOrani };
    const zler = [
      z('0132', '2026-03-01', '12', 'Benzin', [10, 450], { vatRateUsed: oranlar[0] }),
      z('0132', '2026-03-02', '13', 'Benzin', [10, 450], { vatRateUsed: oranlar[1] }),
      z('0340', '2026-03-02', '7', 'LPG', [10, 450], { vatRateUsed: oranlar[2] }),
      ...(oranlar.length > 3 ? [z('0132', '2026-03-02', '13', 'Benzin', [10, 450], { anahtar: 'ikinci', vatRateUsed: oranlar[3] })] : []),
    ];
    const f = [
      fis('x', '0132', '2026-03-02', '13', 'Benzin', 10, 1200, { musteri: 'Bağlı' }),
      fis('y', '0132', '2026-03-09', '44', 'Benzin', 5, 600, { musteri: 'Bağsız' }),
    ];
    const r = akaryakitRaporu('musteri', zler, f, f, ay);
    expect(r.satirlar.map((s) => [s[0], s.at(-2)])).toEqual([['Bağlı', bagli], ['Bağsız', bagsiz]]);
  });

  it('an unknown kind gives nothing; the kinds carry the Z report name', () => {
    expect(akaryakitRaporu('yok', secilen, fisler, fisler, ayarlar)).toEqual({ kolonlar: [], satirlar: [] });
    expect(AKARYAKIT_RAPOR_TURLERI.map((t) => t.id)).toEqual(['muhasebe', 'detay', 'gunluk', 'okc', 'cins', 'fisler', 'musteri']);
    expect(raporDosyaIcerigi(AKARYAKIT_RAPOR_TURLERI[1].ad)).toBe('Z Raporu Detayı');
    expect(rapor('okc').kolonlar.find((k) => k.adet).ad).toBe('Z Raporu Sayısı');
  });
});

describe('cell text', () => {
  it.each([
    [{ tarih: true }, '2026-03-01', '01.03.2026'],
    [{ tarih: true }, '', ''],
    [{}, '0132', '0132'],
    [{}, undefined, ''],
    [{ sayi: true, adet: true }, 12345, '12.345'],
    [{ sayi: true, adet: true }, -0.2, '0'],
    [{ sayi: true }, 1234.5, '1.234,50'],
    [{ sayi: true, toplam: true }, '', ''],
  ])('%j %j → %j', (k, v, metin) => expect(akaryakitHucreMetni(k, v)).toBe(metin));
});

describe('print documents', () => {
  const etiketler = raporEtiketParcalari(ayarlar, { tur: 'muhasebe', ...MART });
  it('muhasebe prints portrait with its sum boxes; detay prints landscape with banded rows', () => {
    const m = akaryakitRaporBelgesi({ tur: 'muhasebe', rapor: rapor('muhasebe'), ayarlar, ...MART, etiketler });
    expect(m).toContain('size: A4 portrait');
    expect(m).toContain('Akaryakıt satış raporu');
    expect(m).toContain('<title>Muhasebe Aktarımı — Kurgu Petrol</title>');
    expect([...m.matchAll(/<div class="ozet"><div class="e">([^<]*)<\/div><div class="d">([^<]*)</g)].map((x) => [x[1], x[2]])).toEqual([
      ['Satır Sayısı', '5'], ['Net Miktar', '1.686,00'], ['Net Tutar', '67.074,00'], ['KDV Tutar', '11.042,64'],
    ]);
    expect(m).toContain('KDV, net tutar üzerinden dahil KDV olarak hesaplanmıştır (%20).');
    expect(m).toContain('faturaya dönüşen fişleriniz');
    const d = akaryakitRaporBelgesi({ tur: 'detay', rapor: rapor('detay'), ayarlar: { ...ayarlar, firmaAdi: '<b>' }, ...MART, etiketler });
    expect(d).toContain('size: A4 landscape');
    expect(d).toContain('<table class="zbant">');
    expect(d).toContain('<tr class="bant yeni">');
    expect(d).toContain('&lt;b&gt;');
    expect(d).not.toContain('<b>' + '</div>');
  });

  it('the record has its own page: customer, period, stamp and signature', () => {
    const t = tutanakBelgesi({ rapor: rapor('fisler'), ayarlar, ...MART, musteriAdi: 'Ada & Oğulları' });
    expect(t).toContain('margin: 12mm 10mm 14mm');
    expect(t).toContain('Ada &amp; Oğulları');
    expect(t).toContain('<td class="d">01.03.2026</td><td class="d">31.03.2026</td><td class="e">Arası</td>');
    expect(t).toContain('<table class="tut">');
    expect(t).toMatch(/<tr class="toplam"><td class="num"><\/td><td><\/td>/);
    expect(t).toContain('Kaşe :<span></span>');
    expect(t).toContain('5 fiş · Birim fiyat = Tutar ÷ Miktar');
  });
});

describe('workbooks', () => {
  it('the record sheet "Tutanak": its rows, widths and frozen header', async () => {
    const r = rapor('fisler');
    const kitap = await akaryakitRaporKitabi({ tur: 'fisler', rapor: r, ayarlar, ...MART, etiketler: [], musteriAdi: 'Ada Ltd' });
    const okunan = XLSX.read(await calismaKitabiYaz(kitap, 'xlsx'), { type: 'array' });
    expect(okunan.SheetNames).toEqual(['Tutanak']);
    const s = okunan.Sheets.Tutanak;
    const satirlar = XLSX.utils.sheet_to_json(s, { header: 1, raw: false, blankrows: true, defval: '' });
    expect(satirlar.slice(0, 3).map((x) => x[0])).toEqual(['Faturaya Dönüştürülen ÖKC Fişi Tutanağı', 'Kurgu Petrol', 'Dönem: 01.03.2026 – 31.03.2026']);
    expect(satirlar[3][0]).toBe('Müşteri adı: Ada Ltd');
    expect(satirlar[4][0]).toMatch(/^Oluşturma \d\d\.\d\d\.\d{4} \d\d:\d\d$/);
    expect(satirlar[5]).toEqual(r.kolonlar.map((k) => k.ad));
    expect(satirlar[6].slice(0, 3)).toEqual(['1', '46082', '0132']);
    expect(s.B7.t).toBe('n');
    const top = satirlar[12];
    expect(top[0]).toBe('');
    expect(top[7]).toBe('67.00');
    expect(satirlar[14][6]).toBe('Kaşe :');
    expect(satirlar[15].every((h) => h === '')).toBe(true);
    expect(satirlar[16][6]).toBe('İmza :');
    expect(kitap.Sheets.Tutanak['!cols'].map((c) => c.wch)).toEqual([5, 11, 8, 8, 8, 18, 12, 12, 10, 13]);
    const zip = XLSX.CFB.read(await calismaKitabiYaz(kitap, 'xlsx'), { type: 'array' });
    const xml = new TextDecoder().decode(zip.FileIndex[zip.FullPaths.findIndex((x) => x.endsWith('xl/worksheets/sheet1.xml'))].content);
    expect(xml).toContain('ySplit="6"');
    expect((xml.match(/<col /g) || []).length).toBe(10);
  });

  it('detay gets a sheet per register with rows and one of the period slips of the kind', async () => {
    const kitap = await akaryakitRaporKitabi({ tur: 'detay', rapor: rapor('detay'), ayarlar, ...MART, etiketler: ['E'], zSatirlari: secilen, tumFisler: fisler });
    expect(kitap.SheetNames).toEqual(['Rapor', '0132', '0340', 'Faturaya Dönüşen Fişler']);
    const s = XLSX.utils.sheet_to_json(kitap.Sheets['0132'], { header: 1, raw: true, defval: '' });
    expect(s[0][0]).toBe('Z Raporu Detayı (tüm sütunlar) · ÖKC 0132');
    expect(s[4].slice(0, 3)).toEqual(['Sıra No', 'Tarih', 'Şube']);
    expect(s[5][0]).toBe(1);
    expect(s.at(-1).slice(0, 2)).toEqual(['', 'TOPLAM']);
    const f = XLSX.utils.sheet_to_json(kitap.Sheets['Faturaya Dönüşen Fişler'], { header: 1, defval: '' });
    expect(f[0][0]).toBe('Faturaya dönüşen fişler');
    expect(f.filter((x) => typeof x[0] === 'number')).toHaveLength(5);
    const benzin = await akaryakitRaporKitabi({ tur: 'detay', rapor: rapor('detay'), ayarlar, bas: '2026-03-04', bit: '2026-03-31', cins: 'LPG', etiketler: [], zSatirlari: secilen, tumFisler: fisler });
    expect(benzin.SheetNames).toEqual(['Rapor', '0132', '0340']);
    const m = await akaryakitRaporKitabi({ tur: 'muhasebe', rapor: rapor('muhasebe'), ayarlar, ...MART, etiketler: ['E'], zSatirlari: secilen, tumFisler: fisler });
    expect(m.SheetNames).toEqual(['Rapor']);
  });

  it('the print boxes skip counts and take only the named sums', () => {
    expect(akaryakitYazdirmaOzetleri(rapor('gunluk')).map((o) => o.etiket)).toEqual(['Satır Sayısı', 'Net Miktar', 'Net Tutar', 'KDV Tutar']);
    expect(akaryakitYazdirmaOzetleri(rapor('musteri')).map((o) => o.etiket)).toEqual(['Satır Sayısı', 'Toplam Miktar', 'Matrah Tutarı', 'KDV Tutarı', 'Toplam Tutar']);
  });
});

// A period entered by hand: the total row of every Z-row report shows the same kuruş for the
// same quantity, the sum of the Z rows as "Muhasebe Aktarımı" shows them.
// A slip larger than its Z row: every Z-row report says so above its table, on screen, in
// print and in the workbook; a report without such a row says nothing.
describe('a Z row whose net fell below zero', () => {
  const satirlar = [z('0132', '2026-03-01', '12', 'Motorin', ['650.50', '28296.75']), z('0340', '2026-03-02', '7', 'LPG', [100, 2000])];
  const buyuk = [fis('x', '0132', '2026-03-01', '12', 'Motorin', 1000, 43500, { fisNo: '5' })];
  const SERIT = {
    baslik: 'Neti eksiye düşen 1 Z raporu satırı var',
    metin: '01.03.2026 ÖKC 0132 Z-No 12 Motorin: -349,50 L / -15.203,25\u00a0₺. Bu satırlar raporda eksi tutarla yer alır: düşümler ve faturaya dönüşen fişler Z raporundaki satıştan büyük. Fişleri ve Z raporunu denetleyin.',
  };
  it.each(['muhasebe', 'detay', 'gunluk', 'okc', 'cins'])('%s', async (tur) => {
    const r = akaryakitRaporu(tur, satirlar, buyuk, buyuk, ayarlar);
    expect(eksiNetSeridi(r.eksiNetler)).toEqual(SERIT);
    const html = akaryakitRaporBelgesi({ tur, rapor: r, ayarlar, ...MART, etiketler: [] });
    const not = html.indexOf('Neti eksiye düşen 1 Z raporu satırı var.');
    expect(not).toBeGreaterThan(0);
    expect(not).toBeLessThan(html.indexOf('<table'));
    const kitap = await akaryakitRaporKitabi({ tur, rapor: r, ayarlar, ...MART, etiketler: [], zSatirlari: satirlar, tumFisler: buyuk });
    const sayfa = XLSX.utils.sheet_to_json(kitap.Sheets.Rapor, { header: 1, defval: '' });
    expect(sayfa[3][0]).toBe(SERIT.baslik + ': ' + SERIT.metin);
    const temiz = akaryakitRaporu(tur, satirlar, [], [], ayarlar);
    expect(eksiNetSeridi(temiz.eksiNetler)).toBeNull();
    expect(akaryakitRaporBelgesi({ tur, rapor: temiz, ayarlar, ...MART, etiketler: [] })).not.toContain('Neti eksiye');
  });

  it('names the first three rows and says there are more', () => {
    const dort = ['12', '13', '14', '15'].map((zNo, i) => z('0132', '2026-03-0' + (i + 1), zNo, 'Benzin', ['1', '10'], { ttsMiktar: '2', ttsTutar: '20' }));
    const s = eksiNetSeridi(akaryakitRaporu('muhasebe', dort, [], [], ayarlar).eksiNetler);
    expect(s.baslik).toBe('Neti eksiye düşen 4 Z raporu satırı var');
    expect(s.metin).toMatch(/^01\.03\.2026 ÖKC 0132 Z-No 12 Benzin: -1,00 L \/ -10,00\u00a0₺; 02\.03\.2026 .*; 03\.03\.2026 ÖKC 0132 Z-No 14 Benzin: -1,00 L \/ -10,00\u00a0₺ …\. Bu satırlar/);
    expect(akaryakitRaporu('fisler', [], buyuk, buyuk, ayarlar).eksiNetler).toBeUndefined();
  });
});

describe('one period, one total', () => {
  function uretec(tohum) {
    let x = tohum >>> 0;
    return () => {
      x = (x + 0x6d2b79f5) >>> 0;
      let t = Math.imul(x ^ (x >>> 15), x | 1);
      t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
      return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
  }
  const toplam = (tur, zler, f, ad) => {
    const r = akaryakitRaporu(tur, zler, f, f, ayarlar);
    return akaryakitToplamSatiri(r.kolonlar, r.satirlar)[r.kolonlar.findIndex((k) => k.ad === ad)];
  };
  it.each(Array.from({ length: 12 }, (_, i) => i + 1))('random period %i', (tohum) => {
    const r = uretec(tohum * 104729);
    const kuruslu = (en) => Math.round(r() * en * 100) / 100;
    const cinsler = ['Benzin', 'Motorin', 'Motorin 2'];
    const zler = [];
    const f = [];
    for (let gun = 1; gun <= 28; gun++) {
      const tarih = '2026-03-' + String(gun).padStart(2, '0');
      for (const sicilNo of ['0132', '0340']) {
        for (const cinsi of sicilNo === '0340' ? ['LPG'] : cinsler) {
          zler.push(z(sicilNo, tarih, String(gun), cinsi, [kuruslu(900), kuruslu(40000)], { ttsTutar: kuruslu(300), vatRateUsed: sicilNo === '0340' ? 10 : 20 }));
          if (r() < 0.3) f.push(fis('f' + f.length, sicilNo, tarih, String(gun), cinsi, kuruslu(50), kuruslu(2000)));
        }
      }
    }
    for (const ad of ['Net Tutar', 'KDV Tutar', 'Net Miktar']) {
      const beklenen = toplam('muhasebe', zler, f, ad);
      expect([ad, ['detay', 'gunluk', 'okc', 'cins'].map((tur) => toplam(tur, zler, f, ad))]).toEqual([ad, [beklenen, beklenen, beklenen, beklenen]]);
    }
  });
});
