import { describe, it, expect } from 'vitest';
import {
  AKTARIM_ALANLARI, ORNEK_BASLIKLAR, BASLIK_ESANLAMLARI, SIRA_SUTUNU, baslikKimligi, baslikAlani, baslikSatiriBul,
  eksikZorunluAlanlar, aktarimTarihiCoz, sayiCoz, satirlariCoz, aktarimYillari, fisEslestirici, aktarimPlani,
  aktarimPlaniParcali, satirlariCozParcali, adimAdimCalistir, hataRaporuTablosu,
} from './fisAktarimi.js';
import { dosyaSatirlari } from './aktarimDosyasi.js';
import { satirNeti } from './net.js';
import { fisNetUyarilari } from './fisler.js';
import { tabloSayfasi } from '../disaAktarmaYardimcilari/sayfa.js';

const AYARLAR = {
  subeler: [{ id: 'merkez', kod: 'MRK', ad: 'Merkez Şube' }],
  okcs: [
    { sicilNo: '0132', subeId: 'merkez', cinsler: ['Benzin', 'Motorin'] },
    { sicilNo: '0340', subeId: '', cinsler: ['LPG'] },
    { sicilNo: '0555', subeId: 'merkez', cinsler: ['Motorin 2'] },
    { sicilNo: '0999', subeId: 'merkez', cinsler: [] },
  ],
};

// A Z row that sold enough for every slip of these files.
const z = (sicilNo, tarih, zNo, cinsi = 'Motorin') => ({ sicilNo, tarih, zNo, cinsi, miktarArti: '100000', tutarArti: '4000000' });

// Windows-1254 bytes of a text (ASCII and the Turkish letters).
const CP1254 = { Ç: 0xc7, ç: 0xe7, Ğ: 0xd0, ğ: 0xf0, İ: 0xdd, ı: 0xfd, Ö: 0xd6, ö: 0xf6, Ş: 0xde, ş: 0xfe, Ü: 0xdc, ü: 0xfc };
function cp1254(metin) {
  return Uint8Array.from([...metin].map((c) => CP1254[c] ?? c.charCodeAt(0)));
}

function sayac() {
  let n = 0;
  return () => 'y' + ++n;
}

function planla(satirlar, yillar, yeniId = sayac()) {
  const { baslikIndeksi, eslesme } = baslikSatiriBul(satirlar);
  const cozulen = satirlariCoz(satirlar, baslikIndeksi, eslesme, AYARLAR);
  return aktarimPlani(cozulen, yillar, { yeniId });
}

describe('header recognition', () => {
  it('maps every synonym of the table, ignores the rest and reads the sample headers', () => {
    for (const [alan, anahtarlar] of Object.entries(BASLIK_ESANLAMLARI)) for (const a of anahtarlar) expect(baslikAlani(a)).toBe(alan);
    const cases = [
      ['Araç Plaka No', 'aracplakano', 'plaka'],
      ['Miktarı (Lt.)', 'miktarilt', 'miktar'],
      ['  FİŞ   TARİHİ ', 'fistarihi', 'tarih'],
      ['ÖKC Sicil No', 'okcsicilno', 'sicilNo'],
      ['Tutarı (TL)', 'tutaritl', 'tutar'],
      ['Müşteri Adı', 'musteriadi', 'musteri'],
      ['Fatura No', 'faturano', 'aciklama'],
      ['S.N.', 'sn', SIRA_SUTUNU],
      ['Yakıt Cinsi', 'yakitcinsi', 'cinsi'],
      ['KDV', 'kdv', null],
      ['Tutar 2', 'tutar2', null],
      [12, '12', null],
    ];
    for (const [hucre, kimlik, alan] of cases) {
      expect(baslikKimligi(hucre)).toBe(kimlik);
      expect(baslikAlani(hucre)).toBe(alan);
    }
    expect(ORNEK_BASLIKLAR.map(baslikAlani).every(Boolean)).toBe(true);
    const { eslesme } = baslikSatiriBul([ORNEK_BASLIKLAR]);
    expect(eksikZorunluAlanlar(eslesme)).toEqual([]);
    expect(AKTARIM_ALANLARI.every((a) => Number.isInteger(eslesme[a.alan]))).toBe(true);
  });

  it('finds the header line, names empty headers and keeps the first of equal headers', () => {
    const satirlar = [
      [],
      ['Fiş listesi', '', ''],
      ['Tarih', 'Sıra', 'Plaka'],
      ['Sıra No', 'Tarih', '', 'Tutar', 'tutar', 'Plaka No', 'Araç Plaka'],
      ['1', '14.03.2026', 'x', '10', '20', '34 AB 1', '06 C 2'],
    ];
    const b = baslikSatiriBul(satirlar);
    expect(b.baslikIndeksi).toBe(3);
    expect(b.basliklar).toEqual(['Sıra No', 'Tarih', 'Sütun 3', 'Tutar', 'tutar', 'Plaka No', 'Araç Plaka']);
    expect(b.eslesme).toMatchObject({ tarih: 1, tutar: 3, plaka: 5, sicilNo: null, miktar: null });
    expect(eksikZorunluAlanlar(b.eslesme)).toEqual(['Z-Seri (ÖKC sicil no)', 'Z-No', 'Cinsi', 'Miktar']);
  });

  it('without a date and amount header takes the first non-blank line, beyond the first 15 lines too', () => {
    const bos = Array.from({ length: 16 }, () => ['', '']);
    const cases = [
      [[[''], ['Gün', 'Para'], ['14.03.2026', '5']], 1, ['Gün', 'Para']],
      [[...bos, ['x', ''], ['Tarih', 'Tutar']], 16, ['x', 'Sütun 2']],
      [[['Tarih'], ['Tutar']], 0, ['Tarih']],
      [[], 0, []],
      [[[''], ['  ']], 0, ['Sütun 1']],
    ];
    for (const [satirlar, indeks, basliklar] of cases) {
      const b = baslikSatiriBul(satirlar);
      expect([b.baslikIndeksi, b.basliklar]).toEqual([indeks, basliklar]);
    }
    expect(eksikZorunluAlanlar(baslikSatiriBul([['Gün', 'Para']]).eslesme)).toEqual(AKTARIM_ALANLARI.filter((a) => a.zorunlu).map((a) => a.etiket));
  });
});

describe('dates and numbers of a file', () => {
  it('reads dates as the calendar allows', () => {
    const cases = [
      ['14.3.2026', '2026-03-14'],
      ['14/03/2026 08:30', '2026-03-14'],
      ['1-3.2026', '2026-03-01'],
      ['2026-3-14T10:00', '2026-03-14'],
      ['  2026-03-14  ', '2026-03-14'],
      [46095, '2026-03-14'],
      [46095.99, '2026-03-14'],
      [61, '1900-03-01'],
      [60, null],
      [Infinity, null],
      [NaN, null],
      ['31.02.2026', null],
      ['29.02.2024', '2024-02-29'],
      ['29.02.2025', null],
      ['2026-13-01', null],
      ['14.03.26', null],
      ['46095', null],
      ['', null],
      [null, null],
      [true, null],
      [new Date(2026, 2, 14), '2026-03-14'],
      [new Date(2026, 2, 13, 23, 0), '2026-03-14'],
      [new Date(NaN), null],
    ];
    for (const [deger, beklenen] of cases) expect([deger, aktarimTarihiCoz(deger)]).toEqual([deger, beklenen]);
  });

  it('reads numbers in Turkish and in thousands form', () => {
    const cases = [
      ['1.234', 1234],
      ['12.345.678', 12345678],
      ['-1.234', -1234],
      ['1.234,50', 1234.5],
      ['12,50', 12.5],
      ['12.5', 12.5],
      ['1 234,50 TL', 1234.5],
      ['1 234,50tl', 1234.5],
      ['99,90 ₺', 99.9],
      ['₺1.453,05', 1453.05],
      ['₺ 1.453,05', 1453.05],
      ['TL1.453,05', 1453.05],
      ['-₺12,50', -12.5],
      ['0.500', 0.5],
      ['-0.500', -0.5],
      ['1.2345', 1.2345],
      ['', 0],
      ['  ', 0],
      [null, 0],
      ['12a', null],
      ['TL', 0],
      ['-', null],
      [',', null],
      ['=2+3', null],
      ['1e5', null],
      ['1,234,567', null],
      ['1,234.50', null],
      ['1.234.5', null],
      ['0.500.000', null],
      ['1.2.3,5', 123.5],
      [12.345, 12.345],
      [Infinity, null],
      [true, null],
    ];
    for (const [deger, beklenen] of cases) expect([deger, sayiCoz(deger)]).toEqual([deger, beklenen]);
  });
});

const BASLIK = ['Tarih', 'Z-Seri', 'Z-No', 'Fiş No', 'Plaka', 'Cinsi', 'Miktar', 'Birim Fiyat', 'Tutar', 'Müşteri', 'Açıklama'];

describe('line checks', () => {
  it('collects every error and warning of a line, in order', () => {
    const cases = [
      [['14.03.2026', '0132', '7', '', '', 'Motorin', '10', '', '450'], [], []],
      [['', '', '', '', '', '', '', '', '', '', 'yalnız not'], ['Tarih boş', 'Z-Seri boş', 'Z-No boş', 'Miktar ve tutar boş'], []],
      [['31.02.2026', '1320', '7', '', '', 'Motorin', '1', '', '1'], ['Tarih okunamadı: “31.02.2026”', "Z-Seri “1320” Ayarlar'daki ÖKC'lerle eşleşmiyor"], []],
      // a serial the spreadsheet made a number of, and the lira sign before the amount
      [['14.03.2026', 132, '7', '', '', 'Motorin', '10', '', '₺450,00'], [], []],
      [['14.03.2026', '0132', '7', '', '', 'Motorin', '10', '', 'TL 450'], [], []],
      // a price per litre no fuel has: the quantity was likely misread
      [['14.03.2026', '0132', '7', '', '', 'Motorin', '45.678', '', '1827,12'], [], ['Litre fiyatı 0,04\u00a0₺ çıkıyor (tutar ÷ miktar); miktarın (45.678,00 L) doğru okunduğunu kontrol edin']],
      [['14.03.2026', '0132', '7', '', '', 'Motorin', '0,1', '', '450'], [], ['Litre fiyatı 4.500,00\u00a0₺ çıkıyor (tutar ÷ miktar); miktarın (0,10 L) doğru okunduğunu kontrol edin']],
      [['14.03.2026', '0132', '7', '', '', 'Motorin', 45.678, '', 1827.12], [], []],
      [['14.03.2026', '0132', '7', '', '', 'LPG', '12a', '', '1,5,'], ["Cinsi “LPG” bu ÖKC'ye tanımlı değil (tanımlı: Benzin, Motorin)", 'Miktar okunamadı: “12a”', 'Tutar okunamadı: “1,5,”'], []],
      [['14.03.2026', '0999', '7', '', '', 'Motorin', '1', '', 'x'], ["Cinsi “Motorin” bu ÖKC'ye tanımlı değil (tanımlı: yok)", 'Tutar okunamadı: “x”'], []],
      [['14.03.2026', '0132', '7', '', '', '', '1', '', '1'], ['Cinsi boş'], []],
      [['14.03.2026', '0132', '7', '', '', 'Motorin', '-1', '', '5'], ['Miktar ya da tutar eksi'], []],
      [['14.03.2026', '0132', '7', '', '', 'Motorin', '0,001', '', '0,004'], ['Miktar ve tutar boş'], []],
      [['14.03.2026', '0132', '7', '', '', 'Motorin', '', '', '450'], [], ['Miktar boş; yalnız tutar düşülür']],
      [['14.03.2026', '0132', '7', '', '', 'Motorin', '10', '', '0'], [], ['Tutar boş; yalnız miktar düşülür']],
      [['14.03.2026', '0132', '7', '', '', 'Motorin', '10', '45,10', '450'], [], []],
      [['14.03.2026', '0132', '7', '', '', 'Motorin', '10', '45,20', '450'], [], ['Miktar × birim fiyat = 452,00, tutar 450,00; tutar esas alınır']],
      [['14.03.2026', '0132', '7', '', '', 'Motorin', '1.000', '45', '450'], [], ['Miktar × birim fiyat = 45.000,00, tutar 450,00; tutar esas alınır']],
      [['14.03.2026', '0132', '7', '', '', 'Motorin', '10', 'kırk', '450'], [], ['Birim fiyat okunamadı: “kırk”; kontrol edilmedi']],
      [['14.03.2026', '0132', '7', '', '', 'Motorin', '0', '45', '450'], [], ['Miktar boş; yalnız tutar düşülür']],
    ];
    for (const [ham, hatalar, uyarilar] of cases) {
      const [s] = satirlariCoz([BASLIK, ham, ['x']], 0, baslikSatiriBul([BASLIK]).eslesme, AYARLAR);
      expect([ham, s.hatalar, s.uyarilar]).toEqual([ham, hatalar, uyarilar]);
      expect(s.aday === null).toBe(hatalar.length > 0);
    }
  });

  it('builds the candidate in the stored form and skips blank lines', () => {
    const satirlar = [
      ['Rapor'],
      BASLIK,
      ['', ' '],
      [46095, ' 0555 ', ' 12 ', ' 77 ', ' 34  ab\t123 ', 'motorin2', '10,555', '', '1.234,567', ' İnci Ltd ', ' not '],
      [46096, '0340', '3', '', 'istanbul', 'lpg', 5, '', 50],
    ];
    const { baslikIndeksi, eslesme } = baslikSatiriBul(satirlar);
    const cozulen = satirlariCoz(satirlar, baslikIndeksi, eslesme, AYARLAR);
    expect(cozulen.map((s) => s.excelSatir)).toEqual([4, 5]);
    expect(cozulen[0].ham).toBe(satirlar[3]);
    expect(cozulen[0].aday).toEqual({
      tarih: '2026-03-14', sicilNo: '0555', zNo: '12', cinsi: 'Motorin 2', miktar: 10.56, tutar: 1234.57, subeId: 'merkez',
      fisNo: '77', plaka: '34 AB 123', musteri: 'İnci Ltd', aciklama: 'not',
    });
    expect(cozulen[1].aday).toMatchObject({ cinsi: 'LPG', subeId: '', plaka: 'ISTANBUL', miktar: 5, tutar: 50 });
    expect(aktarimYillari([...cozulen, { aday: { tarih: '2025-12-31' } }, { aday: null }])).toEqual(['2025', '2026']);
  });
});

describe('a serial the spreadsheet made a number of', () => {
  const satir = (sicil) => [BASLIK, ['14.03.2026', sicil, '7', '', '', 'LPG', '10', '', '250']];
  const coz = (okcs, sicil) => {
    const [s] = satirlariCoz(satir(sicil), 0, baslikSatiriBul([BASLIK]).eslesme, { subeler: [], okcs });
    return s.aday ? s.aday.sicilNo : s.hatalar[0];
  };
  it.each([
    [['0340'], 340, '0340'],
    [['0340'], '340', '0340'],
    [['0340', '340'], 340, '340'],
    [['0340', '00340'], 340, "Z-Seri “340” Ayarlar'daki ÖKC'lerle eşleşmiyor"],
    [['A340'], 340, "Z-Seri “340” Ayarlar'daki ÖKC'lerle eşleşmiyor"],
    [['0'], '000', '0'],
  ])('registers %j, cell %j → %s', (siciller, sicil, beklenen) => {
    expect(coz(siciller.map((sicilNo) => ({ sicilNo, cinsler: ['LPG'] })), sicil)).toBe(beklenen);
  });
});

describe('matching stored slips', () => {
  const fis = (id, ek) => ({ id, sicilNo: '0132', tarih: '2026-03-14', zNo: '7', cinsi: 'Motorin', miktar: 10, tutar: 450, fisNo: '', plaka: '', musteri: '', ...ek });

  it('finds numbered slips by number, the last of equal keys, and unnumbered ones one by one', () => {
    const liste = [
      fis('a', { fisNo: '5' }),
      fis('b', { fisNo: '5' }),
      fis('c', { plaka: '34 AB 1', musteri: 'Çınar' }),
      fis('d', { plaka: '34 ab 1', musteri: 'ÇINAR', miktar: '10.00' }),
      fis('e', { fisNo: '6', cinsi: 'Benzin' }),
    ];
    const e = fisEslestirici(liste);
    const bul = (ek) => {
      const i = e.bul(fis('?', ek));
      return i === null ? null : liste[i].id;
    };
    expect(bul({ fisNo: ' 5 ' })).toBe('b');
    expect(bul({ fisNo: '5' })).toBe('b');
    expect(bul({ fisNo: '6' })).toBe(null);
    expect(bul({ plaka: '34 AB 1', musteri: 'cinar' })).toBe('c');
    expect(bul({ plaka: '34 AB 1', musteri: 'cinar' })).toBe('d');
    expect(bul({ plaka: '34 AB 1', musteri: 'cinar' })).toBe(null);
    expect(bul({})).toBe(null);
    e.ekle(fis('n', { fisNo: '9' }), 5);
    e.ekle(fis('m'), 6);
    expect(e.bul(fis('?', { fisNo: '9' }))).toBe(5);
    expect(e.bul(fis('?'))).toBe(null);
  });
});

const CSV =
  'Sıra No;Tarih;Z-Seri;Z-No;Fiş No;Araç Plaka No;Cinsi;Miktar;Birim Fiyat;Tutar;Müşteri;Açıklama\r\n' +
  '1;14.03.2026;0132;7;101;34 ab 12;Motorin;10;45,00;450,00;Şahin Nakliyat;ilk\r\n' +
  '2;14.03.2026;0132;7;;06 ÇĞ 1;Benzin;5;;250;Gül Işık;\r\n' +
  '3;14.03.2026;0132;7;;06 ÇĞ 1;Benzin;5;;250;Gül Işık;\r\n' +
  '4;14.03.2026;0132;8;;;Motorin;1;;45;;\r\n' +
  '5;15.03.2026;0340;2;;;LPG;0;;100;Öztürk;\r\n' +
  '6;14.03.2026;0132;7;101;34 AB 12;Motorin;11;45,00;495,00;Şahin Nakliyat;ikinci\r\n' +
  '7;31.12.2025;0132;1;55;;motorin;2;;90;;\r\n' +
  '8;14.03.2026;9999;7;;;Motorin;1;;1;;\r\n' +
  '9;14.03.2026;0132;7;;;Motorin;3;;135;Şahin Nakliyat;\r\n' +
  ';;;;;;;;;;;\r\n' +
  '10;16.03.2026;0132;9;;;Motorin;10;50;450;;';

function yillarVerisi(fisler2026 = [], fisler2025 = []) {
  return {
    2026: {
      zSatirlari: [z('0132', '2026-03-14', '7'), z('0132', '2026-03-14', '7', 'Benzin'), z('0132', '2026-03-14', '12'), z('0132', '2026-03-14', '10'), z('0340', '2026-03-15', '2', 'LPG'), z('0132', '2026-03-16', '9')],
      fisler: fisler2026,
    },
    2025: { zSatirlari: [z('0132', '2025-12-31', '1')], fisler: fisler2025 },
  };
}

describe('the import plan', () => {
  it('a slip for a stored Z number with blanks takes the row\'s spelling, so the net counts it', () => {
    const satir = { sicilNo: '0132', tarih: '2026-03-14', zNo: '1147 ', cinsi: 'Motorin', miktarArti: 100, tutarArti: 4000, vatRateUsed: 20 };
    const satirlar = [BASLIK, ['14.03.2026', '0132', '1147', '9', '', 'Motorin', '10', '', '400']];
    const plan = planla(satirlar, { 2026: { zSatirlari: [satir], fisler: [] } });
    expect(plan.satirlar.map((s) => [s.durum, s.islem])).toEqual([['tamam', 'ekle']]);
    const fisler = plan.yeniListeler[2026];
    expect(fisler.map((f) => f.zNo)).toEqual(['1147 ']);
    expect(satirNeti(satir, fisler, { vatRate: 20 })).toMatchObject({ netMiktar: 90, netTutar: 3600 });
  });

  // A slip larger than its Z row is imported, and warns that the row's net falls below zero.
  describe('a slip that takes its Z row below zero', () => {
    const EKSI = 'Z raporu satırının neti eksiye düşer: -349,50 L / -15.203,25\u00a0₺; düşümler ve fişler Z raporundaki satıştan büyük';
    const satir = (ek = {}) => ({ sicilNo: '0132', tarih: '2026-03-14', zNo: '7', cinsi: 'Motorin', miktarArti: '650.50', tutarArti: '28296.75', vatRateUsed: 20, ...ek });
    const cizgi = (fisNo, miktar, tutar) => ['14.03.2026', '0132', '7', fisNo, '', 'Motorin', miktar, '', tutar];
    const stored = (id, fisNo, miktar, tutar) => ({ id, sicilNo: '0132', tarih: '2026-03-14', zNo: '7', cinsi: 'Motorin', miktar, tutar, fisNo, plaka: '', musteri: '', aciklama: '', subeId: 'merkez' });
    it.each([
      ['one slip of 1.000 L against 650,50 L sold', [cizgi('1', '1.000', '43.500')], [], satir(), [['uyari', 'ekle', [EKSI]]]],
      ['a slip that fits', [cizgi('1', '650,50', '28.296,75')], [], satir(), [['tamam', 'ekle', []]]],
      ['a net that stays within half a kuruş', [cizgi('1', '650,50', '28.296,75')], [], satir({ tutarArti: '28296.754' }), [['tamam', 'ekle', []]]],
      ['two lines that fit alone, not together', [cizgi('1', '400', '17.400'), cizgi('2', '600', '26.100')], [], satir(), [['uyari', 'ekle', [EKSI]], ['uyari', 'ekle', [EKSI]]]],
      ['a stored slip and a new line', [cizgi('2', '600', '26.100')], [stored('s', '1', 400, 17400)], satir(), [['uyari', 'ekle', [EKSI]]]],
      ['a stored slip made smaller by the file', [cizgi('1', '100', '4.350')], [stored('s', '1', 1000, 43500)], satir(), [['tamam', 'guncelle', []]]],
      ['deductions that already took the row below zero', [cizgi('1', '0,50', '21,75')], [], satir({ ttsMiktar: '999.50', ttsTutar: '43478.25' }), [['uyari', 'ekle', [EKSI]]]],
      ['a line with a warning of its own keeps it', [['14.03.2026', '0132', '7', '1', '', 'Motorin', '', '', '43.500']], [], satir({ miktarArti: '' }), [['uyari', 'ekle', ['Miktar boş; yalnız tutar düşülür', 'Z raporu satırının neti eksiye düşer: 0,00 L / -15.203,25\u00a0₺; düşümler ve fişler Z raporundaki satıştan büyük']]]],
      ['a slip of another kind does not count', [['14.03.2026', '0132', '7', '1', '', 'Benzin', '1.000', '', '43.500']], [], satir(), [['tamam', 'ekle', []]]],
    ])('%s', (_, dosya, fisler, zSatiri, beklenen) => {
      const zSatirlari = [zSatiri, { ...zSatiri, cinsi: 'Benzin', miktarArti: '5000', tutarArti: '200000' }];
      const plan = planla([BASLIK, ...dosya], { 2026: { zSatirlari, fisler } });
      expect(plan.satirlar.map((s) => [s.durum, s.islem, s.nedenler])).toEqual(beklenen);
      const durumlar = beklenen.map((b) => b[0]);
      expect([plan.ozet.tamam, plan.ozet.uyari]).toEqual([durumlar.filter((d) => d === 'tamam').length, durumlar.filter((d) => d === 'uyari').length]);
    });

    // the slip form says the same while the amounts are typed (stored texts, as the amount field hands them on)
    it.each([
      ['1.000 L against 650,50 L sold', { Motorin: { miktar: '1000', tutar: '43500' } }, [], null, ['Motorin: ' + EKSI + '.']],
      ['a slip that fits', { Motorin: { miktar: '650.50', tutar: '28296.75' } }, [], null, []],
      ['with a stored slip of the row', { Motorin: { miktar: '600', tutar: '26100' } }, [stored('s', '1', 400, 17400)], null, ['Motorin: ' + EKSI + '.']],
      ['editing that stored slip counts it once', { Motorin: { miktar: '600', tutar: '26100' } }, [stored('s', '1', 400, 17400)], { id: 's', cinsi: 'Motorin' }, []],
      ['an edited slip of another kind still counts', { Motorin: { miktar: '600', tutar: '26100' } }, [stored('s', '1', 400, 17400)], { id: 's', cinsi: 'Benzin' }, ['Motorin: ' + EKSI + '.']],
      ['an amount that cannot be read counts nothing', { Motorin: { miktar: '1000', tutar: '12a' } }, [], null, ['Motorin: Z raporu satırının neti eksiye düşer: -349,50 L / 28.296,75\u00a0₺; düşümler ve fişler Z raporundaki satıştan büyük.']],
    ])('the slip form: %s', (_, degerler, fisler, duzenlenen, beklenen) => {
      const kayitlar = [satir(), { ...satir(), cinsi: 'Benzin', miktarArti: '5000', tutarArti: '200000' }];
      const u = fisNetUyarilari({ kayitlar, fisler, sicilNo: '0132', tarih: '2026-03-14', zNo: '7', cinsler: ['Motorin', 'Benzin'], degerler, duzenlenen });
      expect(u.map((x) => x.metin)).toEqual(beklenen);
    });
  });

  const kayitli = {
    id: 'eski', sicilNo: '0132', tarih: '2026-03-14', zNo: '7', cinsi: 'Motorin', miktar: 3, tutar: 135, fisNo: '', plaka: '', musteri: 'Şahin Nakliyat', aciklama: 'elle', faturaNo: 'F-1', subeId: 'merkez',
  };

  it('plans a Windows-1254 file line by line with every status and action', async () => {
    const satirlar = await dosyaSatirlari(cp1254(CSV));
    expect(satirlar[1][10]).toBe('Şahin Nakliyat');
    const plan = planla(satirlar, yillarVerisi([kayitli, { id: 'diger', sicilNo: '0340', tarih: '2026-01-02', zNo: '1', cinsi: 'LPG', miktar: 1, tutar: 1 }]));
    const ozet = plan.satirlar.map((s) => [s.excelSatir, s.durum, s.islem, s.nedenler]);
    expect(ozet).toEqual([
      [2, 'tamam', 'ekle', []],
      [3, 'tamam', 'ekle', []],
      [4, 'tamam', 'ekle', []],
      [5, 'hata', null, ['14.03.2026 tarihinde ÖKC 0132 için Z-No 8 raporu girilmemiş (o gün girili Z-No: 7, 10, 12)']],
      [6, 'uyari', 'ekle', ['Miktar boş; yalnız tutar düşülür']],
      [7, 'uyari', 'guncelle', ['Aynı fiş dosyada daha önce de var; bu satır öncekinin yerine geçer']],
      [8, 'tamam', 'ekle', []],
      [9, 'hata', null, ["Z-Seri “9999” Ayarlar'daki ÖKC'lerle eşleşmiyor"]],
      [10, 'tamam', 'guncelle', []],
      [12, 'uyari', 'ekle', ['Miktar × birim fiyat = 500,00, tutar 450,00; tutar esas alınır']],
    ]);
    expect(plan.ozet).toEqual({ toplam: 10, tamam: 5, uyari: 3, hata: 2, eklenecek: 6, guncellenecek: 2 });
    expect(Object.keys(plan.yeniListeler).sort()).toEqual(['2025', '2026']);
    const liste = plan.yeniListeler[2026];
    expect(liste.map((f) => f.tarih)).toEqual(['2026-01-02', '2026-03-14', '2026-03-14', '2026-03-14', '2026-03-14', '2026-03-15', '2026-03-16']);
    expect(liste.find((f) => f.id === 'eski')).toEqual({ ...kayitli, miktar: 3, tutar: 135, aciklama: '' });
    expect(liste.filter((f) => f.fisNo === '101')).toEqual([
      { id: 'y1', tarih: '2026-03-14', sicilNo: '0132', zNo: '7', cinsi: 'Motorin', miktar: 11, tutar: 495, subeId: 'merkez', fisNo: '101', plaka: '34 AB 12', musteri: 'Şahin Nakliyat', aciklama: 'ikinci' },
    ]);
    expect(plan.yeniListeler[2025]).toEqual([expect.objectContaining({ cinsi: 'Motorin', fisNo: '55', tarih: '2025-12-31' })]);
    expect(plan.hatirlanacak).toEqual([
      { musteri: 'Şahin Nakliyat', plaka: '34 AB 12' },
      { musteri: 'Gül Işık', plaka: '06 ÇĞ 1' },
      { musteri: 'Öztürk', plaka: '' },
      { musteri: 'Şahin Nakliyat', plaka: '' },
    ]);
  });

  it('a second import of the same file updates every slip of the first and adds none', async () => {
    const satirlar = await dosyaSatirlari(new TextEncoder().encode('\ufeff' + CSV));
    const ilk = planla(satirlar, yillarVerisi());
    const ikinci = planla(satirlar, yillarVerisi(ilk.yeniListeler[2026], ilk.yeniListeler[2025]), () => 'yeni');
    expect(ilk.ozet).toMatchObject({ eklenecek: 7, guncellenecek: 1 });
    expect(ikinci.ozet).toMatchObject({ eklenecek: 0, guncellenecek: 8, hata: 2 });
    expect(ikinci.satirlar.filter((s) => s.islem).every((s) => s.islem === 'guncelle')).toBe(true);
    expect(ikinci.yeniListeler).toEqual(ilk.yeniListeler);
  });

  it('equal unnumbered lines take equal stored slips one by one; a new one after the stored run out', () => {
    const satir = ['14.03.2026', '0132', '7', '', '', 'Motorin', '3', '', '135', 'Şahin Nakliyat', 'elle'];
    const plan = planla([BASLIK, satir, satir], yillarVerisi([kayitli]));
    expect(plan.satirlar.map((s) => s.islem)).toEqual(['guncelle', 'ekle']);
    expect(plan.satirlar[1].nedenler).toEqual([]);
  });

  it('an update changes only the fields the file carries', () => {
    const numarali = { ...kayitli, id: 'n', fisNo: '101', plaka: '34 XY 9', musteri: 'Eski Müşteri', aciklama: 'elle yazıldı' };
    const cases = [
      [['Tarih', 'Z-Seri', 'Z-No', 'Fiş No', 'Cinsi', 'Miktar', 'Tutar'], ['14.03.2026', '0132', '7', '101', 'Motorin', '4', '180'], numarali, { miktar: 4, tutar: 180 }],
      [['Tarih', 'Z-Seri', 'Z-No', 'Cinsi', 'Miktar', 'Tutar', 'Müşteri'], ['14.03.2026', '0132', '7', 'Motorin', '3', '135', 'şahin nakliyat'], kayitli, { musteri: 'şahin nakliyat' }],
      [BASLIK, ['14.03.2026', '0132', '7', '101', '', 'Motorin', '4', '', '180', '', ''], numarali, { miktar: 4, tutar: 180, plaka: '', musteri: '', aciklama: '' }],
    ];
    for (const [baslik, satir, stored, degisen] of cases) {
      const plan = planla([baslik, satir], yillarVerisi([stored]));
      expect(plan.satirlar[0].islem).toBe('guncelle');
      expect(plan.yeniListeler[2026]).toEqual([{ ...stored, ...degisen }]);
    }
    const yeni = planla([cases[1][0], ['14.03.2026', '0132', '7', 'Motorin', '4', '180', 'Yeni Müşteri']], yillarVerisi([]));
    expect(yeni.yeniListeler[2026][0]).toMatchObject({ fisNo: '', plaka: '', aciklama: '', musteri: 'Yeni Müşteri' });
  });

  it('a year with only error lines is not rewritten', () => {
    const plan = planla([BASLIK, ['14.03.2026', '0132', '99', '', '', 'Motorin', '1', '', '1']], yillarVerisi());
    expect(plan.satirlar[0].nedenler).toEqual(['14.03.2026 tarihinde ÖKC 0132 için Z-No 99 raporu girilmemiş (o gün girili Z-No: 7, 10, 12)']);
    expect(plan.yeniListeler).toEqual({});
    expect(planla([BASLIK, ['14.03.2027', '0132', '1', '', '', 'Motorin', '1', '', '1']], {}).satirlar[0].nedenler).toEqual([
      '14.03.2027 tarihinde ÖKC 0132 için Z-No 1 raporu girilmemiş',
    ]);
  });

  it('runs in slices that report progress and can be stopped before the end', async () => {
    const satirlar = [BASLIK, ...Array.from({ length: 25 }, (_, i) => ['14.03.2026', '0132', '7', String(i), '', 'Motorin', '1', '', '45'])];
    const adimlar = [];
    const cozulen = await adimAdimCalistir(satirlariCozParcali(satirlar, 0, baslikSatiriBul(satirlar).eslesme, AYARLAR, { dilim: 10 }), {
      ilerleme: (a) => adimlar.push(a.yapilan),
      bekle: () => Promise.resolve(),
    });
    expect(adimlar).toEqual([10, 20]);
    const tam = await adimAdimCalistir(aktarimPlaniParcali(cozulen, yillarVerisi(), { yeniId: sayac(), dilim: 7 }));
    expect(tam).toEqual(aktarimPlani(cozulen, yillarVerisi(), { yeniId: sayac() }));
    let n = 0;
    const iptal = await adimAdimCalistir(aktarimPlaniParcali(cozulen, yillarVerisi(), { dilim: 7 }), { iptalMi: () => ++n > 2 });
    expect(iptal).toBe(null);

    // with a time budget the job waits only once that much work has been done
    let an = 0;
    const bekleyis = [];
    const butceli = await adimAdimCalistir(satirlariCozParcali(satirlar, 0, baslikSatiriBul(satirlar).eslesme, AYARLAR, { dilim: 2 }), {
      sure: 25,
      saat: () => (an += 10),
      ilerleme: (a) => bekleyis.push(a.yapilan),
      bekle: () => Promise.resolve(),
    });
    expect(butceli).toEqual(cozulen);
    expect(bekleyis).toEqual([6, 12, 18, 24]);
  });
});

describe('the error report', () => {
  it('lists every line that is not in order, with its cells and the date column as days', () => {
    const satirlar = [['Tarih', 'Z-Seri', '', 'Cinsi', 'Miktar', 'Tutar', 'Z-No'], [46095, '0132', 'x', 'Motorin', 0, 450, 7], [46095, '0132', 'y', 'Motorin', 1, 45, 7], ['bozuk', '0132', 'z', 'Motorin', 1, 45, 7]];
    const { baslikIndeksi, basliklar, eslesme } = baslikSatiriBul(satirlar);
    const plan = aktarimPlani(satirlariCoz(satirlar, baslikIndeksi, eslesme, AYARLAR), yillarVerisi(), { yeniId: sayac() });
    const t = hataRaporuTablosu(plan, basliklar, eslesme);
    expect(t.kolonlar.map((k) => [k.ad, k.genislik, !!k.tarih])).toEqual([
      ['Satır', 8, false], ['Durum', 11, false], ['Neden', 60, false], ['Tarih', 14, true], ['Z-Seri', 14, false], ['Sütun 3', 14, false],
      ['Cinsi', 14, false], ['Miktar', 14, false], ['Tutar', 14, false], ['Z-No', 14, false],
    ]);
    expect(t.satirlar).toEqual([
      [2, 'Uyarılı', 'Miktar boş; yalnız tutar düşülür', '2026-03-14', '0132', 'x', 'Motorin', 0, 450, 7],
      [4, 'Hatalı', 'Tarih okunamadı: “bozuk”', 'bozuk', '0132', 'z', 'Motorin', 1, 45, 7],
    ]);
    const sayfa = tabloSayfasi({ baslik: 'Fiş aktarımı hata raporu', ...t });
    const ilk = Object.keys(sayfa).find((a) => sayfa[a].v === 'Uyarılı').replace(/\D+/, '');
    expect(sayfa['D' + ilk]).toMatchObject({ t: 'n', v: 46095, z: 'dd.mm.yyyy' });
    expect(sayfa['D' + (Number(ilk) + 1)]).toMatchObject({ t: 's', v: 'bozuk' });
    expect(sayfa['!cols'].slice(0, 4)).toEqual([{ wch: 8 }, { wch: 11 }, { wch: 60 }, { wch: 14 }]);
  });
});
