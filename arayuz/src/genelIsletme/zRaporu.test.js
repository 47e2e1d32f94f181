import { describe, it, expect } from 'vitest';
import {
  kdvHesapla,
  kayitToplamlari,
  sifirTutarliMi,
  bosKalemler,
  formHesabi,
  kaydiOlustur,
  oneriler,
  oneriIpucu,
  duzenlemeKalemleri,
  kayitPlani,
  kayitAnahtari,
} from './zRaporu.js';
import { ayarlariNormallestir } from './ayarlar.js';

const ayarlar = ayarlariNormallestir({
  subeler: [{ id: 'm', kod: 'MRK', ad: 'Merkez', matrahHesaplari: [{ id: 'h1', oran: 1, kod: '600.01', ad: 'Gıda' }, { id: 'h20', oran: 20, kod: '600.20', ad: '' }] }],
  okcs: [{ sicilNo: '0001', subeId: 'm' }, { sicilNo: '0002', subeId: '' }],
});

describe('kdvHesapla', () => {
  it.each([
    [12.09, 20, 2.01],
    [1453.05, 20, 242.18],
    [100, 20, 16.67],
    [120, 20, 20],
    [101, 1, 1],
    [110, 10, 10],
    [100, 0, 0],
    ['1.453,05', '20', 242.18],
    [-120, 20, -20],
    [100, 0.5, 0.5],
  ])('%s at %s%% → %s', (t, r, beklenen) => {
    expect(kdvHesapla(t, r)).toBe(beklenen);
  });
});

describe('totals and zero reports', () => {
  it('sums unrounded and tells a zero report', () => {
    const k = { kalemler: [{ tutar: 0.005, kdv: 0, matrah: 0.005 }, { tutar: '0.001', kdv: 0, matrah: 0 }], nakit: 0, pos: 0 };
    expect(kayitToplamlari(k).tutar).toBeCloseTo(0.006, 12);
    expect(sifirTutarliMi(k)).toBe(false);
    expect(sifirTutarliMi({ kalemler: [], nakit: 0, pos: 0 })).toBe(true);
    expect(sifirTutarliMi({ kalemler: [], nakit: 0.004, pos: -0.001 })).toBe(true);
    expect(sifirTutarliMi({ kalemler: [], nakit: 5, pos: -5 })).toBe(false);
    // takings on one side only are not a zero report, whichever side
    expect(sifirTutarliMi({ kalemler: [], nakit: 0, pos: 250 })).toBe(false);
    expect(sifirTutarliMi({ kalemler: [], nakit: 250, pos: 0 })).toBe(false);
    expect(sifirTutarliMi({ kalemler: [{ tutar: 0, kdv: 0.5, matrah: -0.5 }], nakit: 0, pos: 0 })).toBe(false);
  });

  it('a register opens one empty line per account of its branch', () => {
    expect(bosKalemler(ayarlar, '0001')).toEqual([
      { matrahId: 'h1', oran: 1, ad: 'Gıda', kod: '600.01', tutar: '', kdv: '', kdvElle: false },
      { matrahId: 'h20', oran: 20, ad: '', kod: '600.20', tutar: '', kdv: '', kdvElle: false },
    ]);
    expect(bosKalemler(ayarlar, '0002')).toEqual([]);
  });
});

describe('form figures and the save rule', () => {
  const temel = { sicilNo: '0001', tarih: '2025-03-05', zNo: '1147' };
  const satir = (tutar, oran = 20, ek = {}) => ({ matrahId: 'h' + oran, oran, tutar, kdv: '', kdvElle: false, ...ek });
  it.each([
    // lines, card, typed cash, expected {cash, difference, blocking hint, zero}
    [[satir('100')], '30', null, { nakit: 70, fark: 0, engel: '', sifir: false }],
    [[satir('100')], '30', '60', { nakit: 60, fark: -10, engel: 'Nakit + POS toplamı Z raporu toplamına eşit olmalı.' }],
    [[satir('100')], '150', null, { nakit: -50, fark: 0, engel: 'Nakit ve POS eksi olamaz.', uyari: 'POS, Z raporu toplamından büyük olamaz; nakit eksiye düşüyor.' }],
    [[satir('100'), satir('-30', 1)], '', null, { nakit: 70, fark: 0, engel: '' }],
    [[satir('-30')], '', null, { engel: 'Z raporu toplamı eksi olamaz.' }],
    [[satir('')], '', null, { nakit: 0, engel: '', sifir: true }],
    [[satir('=1500+250*2')], '=500', null, { nakit: 1500, fark: 0, engel: '' }],
    [[satir('2000000000000')], '', null, { engel: 'Tutar çok büyük: 1 trilyon ₺ ve üzeri bir tutar girilemez.' }],
    // an amount that cannot be stored counts as nothing in the live totals
    [[satir('100'), satir('12,345', 1)], '', null, { toplam: { tutar: 100 }, nakit: 100, fark: 0, gecersizTutar: true }],
    [[satir('12a5')], '', null, { toplam: { tutar: 0, kdv: 0, matrah: 0 }, nakit: 0, gecersizTutar: true }],
    [[satir('100')], '1.2.3', null, { pos: 0, nakit: 100, gecersizTutar: true }],
    [[satir('100')], '', '12,345', { nakit: 0, fark: -100, gecersizTutar: true }],
    // 0,10 + 0,20 is 0.30000000000000004 in floating point: the automatic cash still balances it
    [[satir('0.10'), satir('0.20', 1)], '', null, { nakit: 0.3, fark: 0, engel: '', uyari: '' }],
    [[satir('120', 20, { kdvElle: true, kdv: '20,005' })], '', null, { toplam: { tutar: 120, kdv: 0, matrah: 120 }, gecersizTutar: true }],
  ])('%j card %j cash %j', (kalemler, pos, nakitElle, beklenen) => {
    expect(formHesabi({ ...temel, kalemler, pos, nakitElle })).toMatchObject(beklenen);
  });

  it('a missing field blocks before anything else; an invalid formula is named', () => {
    expect(formHesabi({ ...temel, zNo: '  ', kalemler: [satir('-5')], pos: '', nakitElle: null }).engel).toBe('ÖKC, tarih ve Z-No zorunludur.');
    expect(formHesabi({ ...temel, kalemler: [satir('=1/0')], pos: '', nakitElle: null }).gecersizFormul).toBe(true);
    expect(formHesabi({ ...temel, kalemler: [satir('5', 20, { kdvElle: true, kdv: '=2+' })], pos: '', nakitElle: null }).gecersizFormul).toBe(true);
  });

  it('builds the record in its key order, dropping empty lines', () => {
    const r = kaydiOlustur({
      ayarlar,
      ...temel,
      zNo: ' 1147 ',
      kalemler: [satir('1453,05'), satir('', 1), satir('10', 1, { kdvElle: true, kdv: '0,5' })],
      nakit: '1000.004',
      pos: '463.05',
      aciklama: '  not ',
      simdi: new Date('2025-03-06T10:00:00Z'),
    });
    expect(Object.keys(r)).toEqual(['anahtar', 'sicilNo', 'subeId', 'tarih', 'zNo', 'yil', 'kalemler', 'nakit', 'pos', 'aciklama', 'guncelleme']);
    expect(r).toEqual({
      anahtar: '0001__2025-03-05__1147',
      sicilNo: '0001',
      subeId: 'm',
      tarih: '2025-03-05',
      zNo: '1147',
      yil: '2025',
      kalemler: [
        { matrahId: 'h20', oran: 20, tutar: 1453.05, kdv: 242.18, matrah: 1210.87, kdvElle: false },
        { matrahId: 'h1', oran: 1, tutar: 10, kdv: 0.5, matrah: 9.5, kdvElle: true },
      ],
      nakit: 1000,
      pos: 463.05,
      aciklama: 'not',
      guncelleme: '2025-03-06T10:00:00.000Z',
    });
    expect(Object.keys(r.kalemler[0])).toEqual(['matrahId', 'oran', 'tutar', 'kdv', 'matrah', 'kdvElle']);
  });
});

describe('suggestions', () => {
  const kayitlar = [
    { sicilNo: '0001', tarih: '2025-03-04', zNo: '1146' },
    { sicilNo: '0001', tarih: '2025-03-05', zNo: '1147' },
    { sicilNo: '0001', tarih: '2025-03-01', zNo: 'A99999' },
    { sicilNo: '0002', tarih: '2025-03-09', zNo: '5' },
  ];
  it.each([
    ['0001', '2025-03-10', { zNo: '1148', tarih: '2025-03-06', bugunSiniri: false }],
    ['0001', '2025-03-05', { zNo: '1148', tarih: '2025-03-05', bugunSiniri: true }],
    ['0002', '2025-12-31', { zNo: '6', tarih: '2025-03-10' }],
    ['0003', '2025-03-10', { zNo: '', tarih: '2025-03-10', kayitVar: false }],
  ])('register %s on %s', (sicil, bugun, beklenen) => {
    expect(oneriler(kayitlar, sicil, bugun)).toMatchObject(beklenen);
  });

  it('the hint says what was suggested', () => {
    const o = oneriler(kayitlar, '0001', '2025-03-10');
    expect(oneriIpucu(o, '2025-03-06', '1148')).toBe(
      'Tarih, bu ÖKC için son girilen günün ertesi olarak önerildi. Z-No son numaradan bir fazlası olarak önerildi (1148). Farklıysa üzerine yazın.',
    );
    expect(oneriIpucu(o, '2025-03-07', '1')).toBe('');
    expect(oneriIpucu(oneriler(kayitlar, '0001', '2025-03-05'), '2025-03-05', '')).toBe(
      "Bu ÖKC'nin son Z raporu bugüne ait; tarih bugün olarak önerildi. Farklıysa üzerine yazın.",
    );
  });
});

it('editing lays stored lines over the branch lines and keeps the unknown ones', () => {
  const kayit = {
    sicilNo: '0001',
    kalemler: [
      { matrahId: null, oran: 20, tutar: 120, kdv: 20, matrah: 100, kdvElle: false },
      { matrahId: 'silinmis', oran: 10, tutar: 11, kdv: 1, matrah: 10, kdvElle: true },
      { matrahId: 'h1', oran: 1, tutar: 101, kdv: 1, matrah: 100, kdvElle: false },
    ],
  };
  const s = duzenlemeKalemleri(ayarlar, kayit);
  expect(s.map((k) => [k.matrahId, k.tutar, k.kdv, k.kdvElle, k.ad])).toEqual([
    ['h1', '101', '', false, 'Gıda'],
    ['h20', '120', '', false, ''],
    ['silinmis', '11', '1', true, "(ÖKC'de tanımsız hesap)"],
  ]);
});

it('a Z number typed with blanks has the key of the stored record, so the form sees the duplicate', () => {
  const kayitli = kaydiOlustur({ ayarlar, sicilNo: '0001', tarih: '2025-03-05', zNo: '1013', kalemler: [], nakit: '', pos: '' });
  for (const yazilan of ['1013 ', ' 1013', '\t1013  ']) expect(kayitAnahtari('0001', '2025-03-05', yazilan)).toBe(kayitli.anahtar);
  expect(kayitAnahtari('0001', '2025-03-05', '10 13')).not.toBe(kayitli.anahtar);
});

describe('kayitPlani', () => {
  const k = (sicil, tarih, z, ek = {}) => ({ anahtar: sicil + '__' + tarih + '__' + z, sicilNo: sicil, tarih, zNo: z, yil: tarih.slice(0, 4), ...ek });
  const yuklu = [k('0001', '2025-03-05', '10'), k('0001', '2025-03-04', '9', { aktarim: { tarih: 'x' } }), k('0002', '2025-03-05', '3')];

  it('refuses a locked record under either key, in either year', () => {
    expect(kayitPlani({ kayit: k('0001', '2025-03-04', '9'), kayitlar: yuklu, yil: 2025 }).tur).toBe('kilitli');
    expect(kayitPlani({ kayit: k('0001', '2025-03-06', '11'), eskiAnahtar: yuklu[1].anahtar, kayitlar: yuklu, yil: 2025 }).tur).toBe('kilitli');
    const diger = [k('0001', '2024-12-31', '8', { aktarim: { tarih: 'x' } })];
    expect(kayitPlani({ kayit: k('0001', '2024-12-31', '8'), kayitlar: yuklu, yil: 2025, baskaYilKayitlari: diger }).tur).toBe('kilitli');
    expect(kayitPlani({ kayit: k('0001', '2025-03-04', '9'), kayitlar: yuklu.map((x) => ({ ...x, aktarim: null })), yil: 2025 }).tur).toBe('ayniYil');
  });

  it('orders by date, serial and Z number within the loaded year, replacing the edited record', () => {
    const p = kayitPlani({ kayit: k('0001', '2025-03-05', '2'), eskiAnahtar: yuklu[0].anahtar, kayitlar: yuklu.slice(0, 1).concat(yuklu[2], k('0001', '2025-03-05', '11')), yil: 2025 });
    expect(p.kayitlar.map((x) => x.anahtar)).toEqual(['0001__2025-03-05__2', '0001__2025-03-05__11', '0002__2025-03-05__3']);
  });

  it('moves an edited record to another year and drops it from the loaded one', () => {
    const p = kayitPlani({
      kayit: k('0001', '2024-12-30', '10'),
      eskiAnahtar: yuklu[0].anahtar,
      kayitlar: yuklu,
      yil: 2025,
      baskaYilKayitlari: [k('0002', '2024-12-31', '1'), k('0001', '2024-12-30', '10')],
    });
    expect(p.tur).toBe('baskaYil');
    expect(p.yil).toBe('2024');
    expect(p.digerKayitlar.map((x) => x.anahtar)).toEqual(['0001__2024-12-30__10', '0002__2024-12-31__1']);
    expect(p.yukluKayitlar.map((x) => x.anahtar)).toEqual([yuklu[1].anahtar, yuklu[2].anahtar]);
    const yeni = kayitPlani({ kayit: k('0001', '2024-12-30', '10'), kayitlar: yuklu, yil: 2025, baskaYilKayitlari: [] });
    expect(yeni.yukluKayitlar).toBeNull();
  });
});
