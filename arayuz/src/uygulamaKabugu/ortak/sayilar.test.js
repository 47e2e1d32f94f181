import { describe, it, expect } from 'vitest';
import {
  sayiyaCevir,
  genelOkuma,
  yuvarla2,
  tutarYaz,
  birOndalikYaz,
  oranEtiketi,
  formulHesapla,
  gecersizFormulVarMi,
  tutarMaskesi,
  tutarGosterimi,
  saklanacakMetin,
  imlecKonumu,
  yeniKimlik,
  tutarOku,
  tutarHatasi,
  tutarAlanMetni,
  gecersizTutarVarMi,
} from './sayilar.js';

describe('yuvarla2', () => {
  it.each([
    [1.005, 1.01],
    [0.285, 0.29],
    [1.015, 1.02],
    [10.075, 10.07],
    [-1.005, -1],
    [2.675, 2.68],
    [1453.05, 1453.05],
    [0.1 + 0.2, 0.3],
    [100 * (20 / 120), 16.67],
    [-12.345, -12.34],
  ])('%s → %s', (giris, beklenen) => {
    expect(yuvarla2(giris)).toBe(beklenen);
  });

  it.each([-0.005, -0.001, -0, -0.004999])('a negative amount that rounds to nothing is plain 0 (%s)', (giris) => {
    expect(Object.is(yuvarla2(giris), 0)).toBe(true);
    expect(tutarYaz(giris)).toBe('0,00');
  });

  it('never yields something that is not a finite number', () => {
    for (const x of [NaN, Infinity, -Infinity, undefined, null, 'abc']) expect(yuvarla2(x)).toBe(0);
  });
});

describe('sayiyaCevir', () => {
  it.each([
    ['1.453,05', 1453.05],
    ['12,5', 12.5],
    ['1453.05', 1453.05],
    ['1.453', 1.453],
    ['1.453,00', 1453],
    ['1,5,3', 1.5],
    ['-12,5', -12.5],
    [' 1 453,05 ', 1453.05],
    ['12abc', 12],
    ['1e3', 1000],
    ['.5', 0.5],
    ['=1500+250*2', 2000],
    [' =10/4', 2.5],
    [42, 42],
    ['', 0],
    [null, 0],
    [undefined, 0],
    ['abc', 0],
    ['=10/0', 0],
    ['=2+', 0],
    ['1e999', 0],
    [Infinity, 0],
  ])('%j → %s', (giris, beklenen) => {
    expect(sayiyaCevir(giris)).toBe(beklenen);
  });

  it('the shortcut for plain digits reads every text as the general reading does', () => {
    // texts of digits, points, commas, blanks, signs and exponents, most of them near the
    // shortcut's edge (leading, trailing or doubled points, long digit runs)
    let tohum = 11;
    const rnd = (n) => ((tohum = (tohum * 1103515245 + 12345) % 2147483648) % n);
    const harfler = '0123456789..,, -+e';
    for (let i = 0; i < 20000; i++) {
      let s = '';
      for (let j = 1 + rnd(i % 50 === 0 ? 400 : 12); j > 0; j--) s += harfler[rnd(harfler.length)];
      expect([s, sayiyaCevir(s)]).toEqual([s, genelOkuma(s)]);
    }
    for (const s of ['0', '00', '007', '1.', '.1', '1..2', '1.2.3', '9'.repeat(400), '9'.repeat(400) + '.5', '0.30000000000000004']) {
      expect([s, sayiyaCevir(s)]).toEqual([s, genelOkuma(s)]);
    }
  });
});

describe('formulHesapla', () => {
  it.each([
    ['=2+3*4', 14],
    ['=(2+3)*4', 20],
    ['=8/2/2', 2],
    ['=10-2-3', 5],
    ['=2*-3', -6],
    ['=--5', 5],
    ['=+5', 5],
    ['=5.', 5],
    ['=.5', 0.5],
    ['=1500+250x2', 2000],
    ['=1500+250X2', 2000],
    ['=3×4÷2', 6],
    ['=10−4–1', 5],
    ['=200*%18', 36],
    ['=18%*200', 36],
    ['=18%', 0.18],
    ['=1.000,50+2', 1002.5],
    ['=1,5+2', 3.5],
    ['=1.000+2', 3],
    ['= 1 + 1 ==', 2],
    ['  =  ( 1 + 2 ) * ( 3 + 4 )  ', 21],
  ])('%j → %s', (giris, beklenen) => {
    expect(formulHesapla(giris)).toBeCloseTo(beklenen, 10);
  });

  it.each([
    ['=50%20'],
    ['=2+'],
    ['=(2'],
    ['=2)'],
    ['=2a+1'],
    ['=alert(1)'],
    ['=Math.PI'],
    ['=2**3'],
    ['2+3'],
    ['='],
    ['=()'],
    ['=10/0'],
    ['=0/0'],
    ['=1.2.3'],
    ['=%'],
    ['=' + '('.repeat(5000) + '1' + ')'.repeat(5000)],
    ['=' + '-'.repeat(5000) + '1'],
    [12],
    [null],
  ])('%j is refused', (giris) => {
    expect(formulHesapla(giris)).toBeNull();
  });

  it('names every text that would not evaluate, and nothing else', () => {
    expect(gecersizFormulVarMi(['12,5', '', null, 3, '=1+1'])).toBe(false);
    expect(gecersizFormulVarMi(['12,5', '=1/0'])).toBe(true);
    expect(gecersizFormulVarMi(['abc'])).toBe(false);
    expect(gecersizFormulVarMi(undefined)).toBe(false);
  });
});

describe('showing amounts', () => {
  it.each([
    [1453.05, '1.453,05'],
    [-12.5, '-12,50'],
    [0, '0,00'],
    ['1.234.567,891', '1.234.567,89'],
    [1.005, '1,01'],
    ['=10/3', '3,33'],
    ['abc', '0,00'],
  ])('tutarYaz(%j) = %s', (giris, beklenen) => {
    expect(tutarYaz(giris)).toBe(beklenen);
  });

  it.each([
    [12.34, '12,3'],
    [0.25, '0,3'],
    [-0.04, '0,0'],
    [1234.5, '1.234,5'],
  ])('birOndalikYaz(%j) = %s', (giris, beklenen) => {
    expect(birOndalikYaz(giris)).toBe(beklenen);
  });

  it.each([
    [0, '%0'],
    [0.5, '%0,5'],
    [20, '%20'],
    ['18', '%18'],
  ])('oranEtiketi(%j) = %s', (giris, beklenen) => {
    expect(oranEtiketi(giris)).toBe(beklenen);
  });
});

describe('typed and stored text', () => {
  it.each([
    ['1234567', '1.234.567'],
    ['1234,5', '1.234,5'],
    ['0001', '1'],
    ['0', '0'],
    ['0,5', '0,5'],
    ['12,345', '12,34'],
    ['1453,056', '1.453,05'],
    ['-5', '-5'],
    ['  -1234', '-1.234'],
    ['-', ''],
    ['', ''],
    ['abc', ''],
    [',5', ',5'],
    ['1.2.3,4', '123,4'],
    ['1,2,3', '1,23'],
    ['12a3', '123'],
    ['=1500+250*2', '=1500+250*2'],
  ])('tutarMaskesi(%j) = %j', (giris, beklenen) => {
    expect(tutarMaskesi(giris)).toBe(beklenen);
  });

  it.each([
    ['1453.05', '1.453,05', '1453.05'],
    ['-12.5', '-12,5', '-12.5'],
    ['1453.', '1.453,', '1453.'],
    ['.5', ',5', '.5'],
    ['0.50', '0,50', '0.50'],
    ['2000', '2.000', '2000'],
    ['=1.5+2', '=1.5+2', '=1.5+2'],
    ['', '', ''],
  ])('stored %j is shown %j and stored back unchanged', (saklanan, gorunen, geri) => {
    expect(tutarGosterimi(saklanan)).toBe(gorunen);
    expect(saklanacakMetin(gorunen)).toBe(geri);
  });

  it('shows stored numbers and missing values', () => {
    expect(tutarGosterimi(1453.05)).toBe('1.453,05');
    expect(tutarGosterimi(null)).toBe('');
    expect(tutarGosterimi(undefined)).toBe('');
  });

  it.each([
    // old text, caret, new text, caret in the new text
    ['1234', 4, '1.234', 5],
    ['1234', 1, '1.234', 1],
    ['1234', 2, '1.234', 3],
    ['1.2345', 6, '12.345', 6],
    ['1.23', 3, '123', 2],
    ['1.234,5', 7, '1.234,5', 7],
    ['12', 99, '12', 2],
    ['abc', 3, '', 0],
    ['1234567', 7, '1.234.567', 9],
  ])('imlecKonumu(%j, %s, %j) = %s', (eski, konum, yeni, beklenen) => {
    expect(imlecKonumu(eski, konum, yeni)).toBe(beklenen);
  });
});

it('yeniKimlik gives distinct, plain identifiers', () => {
  const kimlikler = new Set(Array.from({ length: 500 }, () => yeniKimlik()));
  expect(kimlikler.size).toBe(500);
  for (const k of kimlikler) expect(k).toMatch(/^[0-9a-z]+$/);
});

describe('reading a typed amount (tutarOku)', () => {
  const harf = 'Tutara yalnız rakam, nokta ve virgül yazılır.';
  const virgul = 'Tutarda bir virgül olur.';
  const nokta = 'Nokta binlik ayırıcıdır: 1.453,05 ya da 1453.05 gibi yazın.';
  const ondalik = 'Tutarda en çok iki ondalık olur; kuruşu iki rakamla yazın.';
  it.each([
    // typed, stored, error
    ['1.453,05', '1453.05', null],
    ['1453.05', '1453.05', null],
    ['1453,05', '1453.05', null],
    ['1.453.000', '1453000', null],
    ['1.453.000,5', '1453000.5', null],
    ['12.345', '12345', null],
    ['1.45', '1.45', null],
    ['.5', '0.5', null],
    ['1453,', '1453.', null],
    ['-1.453,05', '-1453.05', null],
    ['  007 ', '7', null],
    ['-', '', null],
    ['', '', null],
    ['=1500+250*2', '=1500+250*2', null],
    ['12,345', '12,345', ondalik],
    ['1453.055', '1453.055', ondalik],
    ['1234.567', '1234.567', ondalik],
    ['12a5', '12a5', harf],
    ['1 453', '1 453', harf],
    ['1,2,3', '1,2,3', virgul],
    ['1,45.3', '1,45.3', nokta],
    ['1.2.3,4', '1.2.3,4', nokta],
    ['1.4530', '1.4530', ondalik],
    ['14.53.000', '14.53.000', nokta],
  ])('%j → %j (%j)', (yazilan, saklanan, hata) => {
    expect(tutarOku(yazilan)).toEqual({ saklanan, hata });
    // what the field hands on carries the same error, and a readable one reads as the typed figure
    expect(tutarHatasi(saklanan)).toBe(hata);
    if (!hata && saklanan && !saklanan.startsWith('=')) expect(sayiyaCevir(saklanan)).toBe(Number(saklanan));
  });

  it.each([
    ['1453.05', '1.453,05'],
    ['1453.', '1.453,00'],
    ['2.5', '2,50'],
    ['-0', '0,00'],
    ['12.345', '12,345'],
    ['12a5', '12a5'],
    ['', ''],
    ['=2+2', '=2+2'],
  ])('the field shows stored %j as %j', (saklanan, gorunen) => {
    expect(tutarAlanMetni(saklanan)).toBe(gorunen);
  });

  it('a stored number with a third decimal blocks the form', () => {
    expect(gecersizTutarVarMi(['1453.05', '', null, 12.5])).toBe(false);
    expect(gecersizTutarVarMi(['1453.05', '12.345'])).toBe(true);
    expect(gecersizTutarVarMi(['12a5'])).toBe(true);
  });
});
