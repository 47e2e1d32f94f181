import { describe, it, expect } from 'vitest';
import {
  benzerAdlar, adKoku, plakaNormallestir, musteriHatirla, musteriYenidenAdlandir, fislerdeMusteriDegistir,
  musterileriBirlestir, plakaSil, plakaOnerileri, plakaSahibi, yenidenAdlandirmaMesaji, musterileriNormallestir,
} from './musteriler.js';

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
    ['06 cik 1', '06 CİK 1'],
    ['35 ığş 9', '35 IĞŞ 9'],
    ['07 İi ıI', '07 İİ II'],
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
