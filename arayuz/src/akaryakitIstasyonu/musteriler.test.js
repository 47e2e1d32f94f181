import { describe, it, expect } from 'vitest';
import {
  benzerAdlar, adKoku, plakaNormallestir, musteriHatirla, musteriYenidenAdlandir, fislerdeMusteriDegistir,
  musterileriBirlestir, plakaSil, plakaOnerileri, plakaSahibi, yenidenAdlandirmaMesaji, musterileriNormallestir,
} from './musteriler.js';
import { fisleriOlustur } from './fisler.js';
import { baslikSatiriBul, satirlariCoz, aktarimPlani } from './fisAktarimi.js';
import { akaryakitRaporu, tutanakMusteriAdi, musteriOnerileri } from './akaryakitRaporlari.js';
import { akaryakitDonemOzeti } from './net.js';

describe('benzer adlar', () => {
  it.each([
    ['Deniz Petrol Limited Şirketi', 'Deniz Petrol Ltd Şti', true],
    ['DENİZ PETROL A.Ş.', 'deniz petrol', true],
    ['Karadeniz Nakliyat', 'Karadenız Nakliyatt', true],
    ['Karadeniz Nakliyat', 'Akdeniz Nakliyat', false],
    ['Ali Veli', 'Ali Deli', false], // kısa kökler birebir olmalı
    ['Ada', 'Ada Ltd', true],
    ['Ltd Şti', 'A.Ş.', false], // boş kök eşleşmez
  ])('%s ~ %s: %s', (a, b, benzer) => {
    expect(benzerAdlar([{ ad: a, plakalar: [] }, { ad: b, plakalar: [] }, { ad: '', plakalar: ['X'] }]).length).toBe(benzer ? 1 : 0);
  });

  it('ekler en fazla üç kez, en uzunu önce atılır', () => {
    expect(adKoku('Deniz Petrol Limited Şirketi')).toBe('denizpetrol');
    expect(adKoku('Kurgu ve Ortakları Ltd Şti')).toBe('kurguveortaklari');
    expect(adKoku('X ve Ltd Şti A.Ş.')).toBe('x');
    expect(adKoku('X ve ve Ltd Şti A.Ş.')).toBe('xve');
  });
});

describe('plakalar', () => {
  it.each([
    ['  34 abc 12 ', '34 ABC 12'],
    ['34\tabc   12', '34 ABC 12'],
    ['06 cik 1', '06 CIK 1'],
    ['35 ığş 9', '35 IĞŞ 9'],
    ['07 İi ıI', '07 II II'],
    ['35 BİT 1', '35 BIT 1'],
    ['35 bi\u0307t 1', '35 BIT 1'],
    ['', ''],
    [null, ''],
  ])('%j → %j', (g, c) => expect(plakaNormallestir(g)).toBe(c));

  it('müşterisiz plaka boş adlı girişe; hafıza ada göre sıralı', () => {
    let m = musteriHatirla([], 'Zeki', '34 zz 1');
    m = musteriHatirla(m, '', '  06  aa 2');
    m = musteriHatirla(m, 'zekİ', '34 ZZ 1');
    m = musteriHatirla(m, 'Ayşe', '');
    expect(m).toEqual([{ ad: '', plakalar: ['06 AA 2'] }, { ad: 'Ayşe', plakalar: [] }, { ad: 'Zeki', plakalar: ['34 ZZ 1'] }]);
    expect(musteriHatirla(m, ' ', ' ')).toBeNull();
  });

  it('öneriler ve plakanın sahibi', () => {
    const m = [{ ad: '', plakalar: ['06 AA 2'] }, { ad: 'Ayşe', plakalar: [] }, { ad: 'Zeki', plakalar: ['34 ZZ 1', '34 AB 9'] }];
    expect(plakaOnerileri(m, 'zeki')).toEqual(['34 ZZ 1', '34 AB 9']);
    expect(plakaOnerileri(m, '')).toEqual(['06 AA 2']);
    expect(plakaOnerileri(m, 'Ayşe')).toEqual(['06 AA 2', '34 AB 9', '34 ZZ 1']);
    expect([plakaSahibi(m, ' 34  zz 1'), plakaSahibi(m, '06 AA 2'), plakaSahibi(m, '')]).toEqual(['Zeki', '', '']);
    expect(plakaSil(m, '', '06 AA 2').map((x) => x.ad)).toEqual(['Ayşe', 'Zeki']);
  });
});

describe('yeniden adlandırma ve birleştirme', () => {
  const hafiza = [{ ad: 'DENİZ PETROL', plakalar: ['34 A 1'] }, { ad: 'deniz petrol', plakalar: ['34 A 1', '35 B 2'] }];

  it.each([
    ['DENİZ PETROL', true, 'DENİZ PETROL', [{ ad: 'DENİZ PETROL', plakalar: ['34 A 1', '35 B 2'] }]],
    ['DENİZ PETROL LTD', false, 'DENİZ PETROL LTD', [{ ad: 'DENİZ PETROL', plakalar: ['34 A 1'] }, { ad: 'DENİZ PETROL LTD', plakalar: ['34 A 1', '35 B 2'] }]],
  ])('deniz petrol → %s', (yeni, birlesti, hedef, liste) => {
    const s = musteriYenidenAdlandir(hafiza, 'deniz petrol', yeni);
    expect(s).toEqual({ liste, hedefAd: hedef, birlesti });
  });

  it.each([['', 'boş ad'], ['deniz petrol', 'aynı ad']])('%j (%s) bir şey yapmaz', (yeni) => {
    expect(musteriYenidenAdlandir(hafiza, 'deniz petrol', yeni)).toBeNull();
    expect(musteriYenidenAdlandir(hafiza, 'yok', 'x')).toBeNull();
  });

  it('fişlerde yalnız kırpılmış adı birebir eşit olanlar değişir', () => {
    const f = [{ id: 1, musteri: ' deniz petrol ' }, { id: 2, musteri: 'Deniz Petrol' }, { id: 3, musteri: 'deniz petrol' }];
    const s = fislerdeMusteriDegistir(f, 'deniz petrol', 'DENİZ PETROL');
    expect(s.sayi).toBe(2);
    expect(s.fisler.map((x) => x.musteri)).toEqual(['DENİZ PETROL', 'Deniz Petrol', 'DENİZ PETROL']);
    expect(fislerdeMusteriDegistir(f, 'kimse', 'x')).toBeNull();
    expect(yenidenAdlandirmaMesaji({ eskiAd: 'a', hedefAd: 'B', birlesti: true, sayi: 2 })).toBe('"a" → "B" ile birleştirildi; 2 fiş güncellendi.');
  });

  it('yedekten birleştirme aramaMetni anahtarıyla; gelen plakalar kopyalanır', () => {
    const gelenPlakalar = ['07 C 3'];
    const s = musterileriBirlestir(hafiza.slice(0, 1), [{ ad: 'deniz petrol', plakalar: ['35  b 2', '34 A 1 '] }, { ad: 'Ada', plakalar: gelenPlakalar }]);
    expect(s).toEqual([{ ad: 'Ada', plakalar: ['07 C 3'] }, { ad: 'DENİZ PETROL', plakalar: ['34 A 1', '35 B 2'] }]);
    s[0].plakalar.push('X');
    expect(gelenPlakalar).toEqual(['07 C 3']);
  });
});

// One vehicle, one spelling: the slip form, the import and the memory upper-case a plate the
// same way ("i" becomes "I"), and a plate stored with "İ" by an earlier version still finds its owner.
describe('plaka kuralı form, içe aktarma ve hafızada aynı', () => {
  const AYARLAR = { subeler: [{ id: 'm', kod: 'MRK', ad: 'Merkez' }], okcs: [{ sicilNo: '0132', subeId: 'm', cinsler: ['Motorin'] }] };
  const formdan = (plaka) => fisleriOlustur({ form: { sicilNo: '0132', tarih: '2026-03-05', zNo: '7', plaka }, cinsler: ['Motorin'], degerler: { Motorin: { tutar: '10' } }, yeniId: () => 'y' })[0].plaka;
  const dosyadan = (plaka) => {
    const satirlar = [['Tarih', 'Z-Seri', 'Z-No', 'Plaka', 'Cinsi', 'Tutar'], ['14.03.2026', '0132', '7', plaka, 'Motorin', '10']];
    return satirlariCoz(satirlar, 0, baslikSatiriBul(satirlar).eslesme, AYARLAR)[0].aday.plaka;
  };
  const hafizadan = (plaka) => musteriHatirla([], 'Ada', plaka)[0].plakalar[0];
  it.each([
    ['35 bit 1', '35 BIT 1'],
    ['  35  BİT 1 ', '35 BIT 1'],
    ['06 çığ 9', '06 ÇIĞ 9'],
    ['34 ABC 12', '34 ABC 12'],
  ])('%j → %j her yolda', (yazilan, beklenen) => {
    expect([formdan(yazilan), dosyadan(yazilan), hafizadan(yazilan)]).toEqual([beklenen, beklenen, beklenen]);
  });

  it('"İ" ile saklanmış plaka "I" okunur: sahibi bulunur, aynı plaka ikinci kez eklenmez', () => {
    const eski = [{ ad: 'Ada', plakalar: ['35 BİT 1'] }];
    expect(plakaSahibi(eski, '35 bit 1')).toBe('Ada');
    expect(musteriHatirla(eski, 'Ada', '35 bit 1')).toEqual([{ ad: 'Ada', plakalar: ['35 BIT 1'] }]);
    expect(plakaOnerileri(eski, 'Ada')).toEqual(['35 BIT 1']);
    expect(plakaSil(eski, 'Ada', '35 BİT 1')).toEqual([{ ad: 'Ada', plakalar: [] }]);
    expect(musterileriBirlestir(eski, [{ ad: 'ada', plakalar: ['35 BIT 1'] }])).toEqual([{ ad: 'Ada', plakalar: ['35 BIT 1'] }]);
  });
});

describe('müşteri hafızasının okunuşu', () => {
  it.each([
    [[{}, null, 7, [], ''], [], 5],
    [['Ada Nakliyat', ' '], [{ ad: 'Ada Nakliyat', plakalar: [] }], 1],
    [[{ plakalar: ['34 a 1', '34 A 1', 5] }], [{ ad: '', plakalar: ['34 A 1', '5'] }], 0],
    [[{ ad: ' Kuzey ', plakalar: '34 B 2', fazla: 1 }], [{ ad: 'Kuzey', plakalar: [] }], 0],
  ])('%j → %j (%i bozuk)', (girdi, liste, bozuk) => {
    expect(musterileriNormallestir(girdi)).toEqual({ liste, bozuk });
  });
  it('a stored memory of odd shape merges with a backup without failing', () => {
    expect(musterileriBirlestir(['Ada', null], [{ ad: 'ada', plakalar: ['06 a 1'] }])).toEqual([{ ad: 'Ada', plakalar: ['06 A 1'] }]);
  });
});

// One customer, one name: a slip from the form or a file whose customer the memory knows
// Turkish-insensitively is saved as the memory spells it; slips saved before that still meet
// in the customer report, the record's customer line and the dashboard.
describe('bir müşteri, bir ad', () => {
  const AYARLAR = { vatRate: 20, subeler: [{ id: 'm', kod: 'MRK', ad: 'Merkez' }], okcs: [{ sicilNo: '0132', subeId: 'm', cinsler: ['Motorin'] }] };
  const HAFIZA = [{ ad: '', plakalar: ['06 X 1'] }, { ad: 'Deniz Nakliyat Ltd. Şti.', plakalar: [] }, { ad: 'Işık Taksi', plakalar: [] }];
  const formdan = (musteri) => fisleriOlustur({ form: { sicilNo: '0132', tarih: '2026-03-05', zNo: '7', musteri }, cinsler: ['Motorin'], degerler: { Motorin: { tutar: '10' } }, yeniId: () => 'y', musteriler: HAFIZA })[0].musteri;
  const dosyadan = (...adlar) => {
    const satirlar = [['Tarih', 'Z-Seri', 'Z-No', 'Fiş No', 'Müşteri', 'Cinsi', 'Miktar', 'Tutar'], ...adlar.map((ad, i) => ['05.03.2026', '0132', '7', String(i + 1), ad, 'Motorin', '1', '10'])];
    const cozulen = satirlariCoz(satirlar, 0, baslikSatiriBul(satirlar).eslesme, AYARLAR);
    const yillar = { 2026: { zSatirlari: [{ sicilNo: '0132', tarih: '2026-03-05', zNo: '7', cinsi: 'Motorin', miktarArti: '100', tutarArti: '4000' }], fisler: [] } };
    const plan = aktarimPlani(cozulen, yillar, { yeniId: () => 'y', musteriler: HAFIZA });
    return [plan.yeniListeler[2026].map((f) => f.musteri), plan.hatirlanacak.map((c) => c.musteri)];
  };
  it.each([
    ['deniz nakliyat ltd. şti.', 'Deniz Nakliyat Ltd. Şti.'],
    ['  DENİZ NAKLİYAT LTD. ŞTİ. ', 'Deniz Nakliyat Ltd. Şti.'],
    ['ışık taksi', 'Işık Taksi'],
    ['ISIK TAKSI', 'Işık Taksi'],
    ['Deniz Nakliyat', 'Deniz Nakliyat'],
    ['  Yeni Müşteri ', 'Yeni Müşteri'],
    ['', ''],
  ])('%j → %j in the form and in a file', (yazilan, saklanan) => {
    expect(formdan(yazilan)).toBe(saklanan);
    expect(dosyadan(yazilan)[0]).toEqual([saklanan]);
  });

  it('a memory that holds two spellings of one name keeps the one typed', () => {
    const iki = [{ ad: 'DENİZ PETROL', plakalar: [] }, { ad: 'deniz petrol', plakalar: [] }];
    const f = (musteri) => fisleriOlustur({ form: { sicilNo: '0132', tarih: '2026-03-05', zNo: '7', musteri }, cinsler: ['Motorin'], degerler: { Motorin: { tutar: '10' } }, yeniId: () => 'y', musteriler: iki })[0].musteri;
    expect([f('deniz petrol'), f('DENİZ PETROL'), f('Deniz Petrol')]).toEqual(['deniz petrol', 'DENİZ PETROL', 'DENİZ PETROL']);
  });

  it('a name the memory does not know keeps the spelling of its first line in the file', () => {
    expect(dosyadan('Kuzey Lojistik', 'KUZEY LOJİSTİK', 'kuzey lojistik')).toEqual([
      ['Kuzey Lojistik', 'Kuzey Lojistik', 'Kuzey Lojistik'],
      ['Kuzey Lojistik'],
    ]);
  });

  it('slips stored with two spellings are one customer in the report, the record and the dashboard', () => {
    const fis = (id, musteri, tutar) => ({ id, subeId: 'm', sicilNo: '0132', tarih: '2026-03-05', zNo: '7', cinsi: 'Motorin', miktar: 1, tutar, fisNo: id, musteri, plaka: '', aciklama: '' });
    const fisler = [fis('1', 'deniz nakliyat ltd. şti.', 120), fis('2', 'Deniz Nakliyat Ltd. Şti.', 240), fis('3', 'DENİZ NAKLİYAT LTD. ŞTİ.', 60), fis('4', 'Deniz Nakliyat Ltd. Şti.', 12), fis('5', '', 6)];
    const r = akaryakitRaporu('musteri', [], fisler, fisler, AYARLAR);
    expect(r.satirlar.map((x) => [x[0], x.at(-1)])).toEqual([['(Müşteri belirtilmemiş)', 6], ['Deniz Nakliyat Ltd. Şti.', 432]]);
    expect(tutanakMusteriAdi('', fisler)).toBe('Deniz Nakliyat Ltd. Şti.');
    expect(musteriOnerileri(fisler)).toEqual(['Deniz Nakliyat Ltd. Şti.']);
    const o = akaryakitDonemOzeti([], fisler, AYARLAR, '2026-03-01', '2026-03-31', '2026-04-01');
    expect([o.musteriSayisi, o.musteriler.map((m) => [m.ad, m.adet])]).toEqual([2, [['Deniz Nakliyat Ltd. Şti.', 4], ['(müşteri yazılmamış)', 1]]]);
    // on a tie the spelling of the earlier slip
    expect(tutanakMusteriAdi('', [fis('1', 'ada taksi', 1), fis('2', 'Ada Taksi', 1)])).toBe('ada taksi');
  });
});
