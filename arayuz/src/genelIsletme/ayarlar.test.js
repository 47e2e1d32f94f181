import { describe, it, expect } from 'vitest';
import {
  ayarlariNormallestir,
  ayarlariBirlestir,
  ayarlariKaydetmedenOnce,
  matrahHesaplariOlustur,
  okcMatrahHesaplari,
  subeAdi,
  subeKodu,
  okcAdi,
  okcSubesi,
  hesapPlani,
  kalemHesabi,
  varsayilanAyarlar,
} from './ayarlar.js';

const kodlar = (sube) => sube.matrahHesaplari.map((m) => [m.oran, m.kod, m.ad]);

describe('ayarlariNormallestir', () => {
  it('an empty document becomes the full default document', () => {
    for (const bos of [undefined, null, {}, 'bozuk', []]) {
      const a = ayarlariNormallestir(bos);
      expect(Object.keys(a)).toEqual([
        'vergiDairesi', 'vergiNo', 'adres', 'telefon', 'eposta', 'firmaAdi', 'logo', 'kdvOranlari',
        'kasaHesap', 'kasaHesapAdi', 'posHesap', 'posHesapAdi', 'subeler', 'okcs', 'fis',
      ]);
      expect(a.firmaAdi).toBe('Firma');
      expect(a.kdvOranlari.map((k) => [k.oran, k.kdvHesap])).toEqual([[0, ''], [1, '391.01'], [10, '391.10'], [20, '391.20']]);
      expect(a.subeler).toHaveLength(1);
      expect(a.subeler[0]).toMatchObject({ id: 'merkez', kod: 'MRK', ad: 'Merkez' });
      expect(kodlar(a.subeler[0])).toEqual([
        [0, '600.00', 'Yurtiçi Satışlar %0'],
        [1, '600.01', 'Yurtiçi Satışlar %1'],
        [10, '600.10', 'Yurtiçi Satışlar %10'],
        [20, '600.20', 'Yurtiçi Satışlar %20'],
      ]);
      expect(a.okcs).toEqual([{ sicilNo: '0001', ad: 'MRK 0001', subeId: 'merkez' }]);
      expect(a.fis).toEqual({
        gruplama: 'z', duzen: 'orka', fisTipi: 'Mahsup', seriNo: '', fisNoBaslangic: 1,
        aciklamaZ: '{sube} {tarih} Z-{zNo} Z raporu',
        aciklamaGun: '{sube} {tarih} günlük Z raporları',
        aciklamaAy: '{sube} {donem} Z raporları',
      });
    }
  });

  it('accounts it makes up keep their ids from one load to the next', () => {
    const ilk = ayarlariNormallestir({ firmaAdi: 'Örnek' });
    const ikinci = ayarlariNormallestir({ firmaAdi: 'Örnek' });
    const idler = ilk.subeler[0].matrahHesaplari.map((m) => m.id);
    expect(new Set(idler).size).toBe(4);
    expect(ikinci.subeler[0].matrahHesaplari.map((m) => m.id)).toEqual(idler);
    // and a branch without an id, stored by an older version
    const eski = { subeler: [{ kod: 'X', ad: 'Şube X' }], okcs: [] };
    expect(ayarlariNormallestir(eski).subeler[0].id).toBe(ayarlariNormallestir(eski).subeler[0].id);
    // a saved document is stable too: normalising twice changes nothing
    expect(ayarlariNormallestir(ilk)).toEqual(ilk);
  });

  it('repairs the older shapes', () => {
    const eski = {
      subeBazliHesap: true,
      kdvOranlari: [
        { oran: '20', kdvHesap: '391.20', kdvHesapAdi: 'KDV 20', matrahHesap: '600.20.01', matrahHesapAdi: 'Satış 20' },
        { oran: '1', kdvHesap: '391.01' },
        { oran: 10, kdvHesap: '391.10', matrahHesap: '600.10.01' },
        8,
      ],
      subeler: [
        { id: 'a', kod: 'A', ad: 'Şube A', kasaHesap: '100.09', posHesap: '108.09', matrahHesaplari: { 1: '600.01.77' } },
        { id: 'b', kod: 'B', ad: 'Şube B', matrahHesaplari: { 20: { kod: '600.B', ad: 'B satış' } } },
        { id: 'c', kod: 'C', ad: 'Şube C' },
        { id: 'd', kod: 'D', ad: 'Şube D', matrahHesaplari: [{ oran: '20', kod: '600.D' }, { id: 'x1', oran: 1 }] },
      ],
      okcs: [
        { sicilNo: '11', subeId: 'a', ad: 'eski', matrahIds: ['q'] },
        { sicilNo: ' 22 ', subeId: 'yok' },
        { sicilNo: '33', subeId: '' },
      ],
      fis: { gruplama: 'gun', ekAnahtar: 1 },
      baskaAnahtar: { x: 1 },
    };
    const a = ayarlariNormallestir(eski);
    expect(a).not.toHaveProperty('subeBazliHesap');
    expect(a.kdvOranlari).toEqual([
      { oran: 1, kdvHesap: '391.01', kdvHesapAdi: '' },
      { oran: 8, kdvHesap: '', kdvHesapAdi: '' },
      { oran: 10, kdvHesap: '391.10', kdvHesapAdi: '' },
      { oran: 20, kdvHesap: '391.20', kdvHesapAdi: 'KDV 20' },
    ]);
    const [A, B, C, D] = a.subeler;
    expect(A).not.toHaveProperty('kasaHesap');
    expect(A).not.toHaveProperty('posHesap');
    // mapped rate keeps its text; unmapped rates take the old firm-wide account, else nothing
    expect(kodlar(A)).toEqual([
      [1, '600.01.77', 'Yurtiçi Satışlar %1'],
      [8, '', 'Yurtiçi Satışlar %8'],
      [10, '600.10.01', 'Yurtiçi Satışlar %10'],
      [20, '600.20.01', 'Satış 20'],
    ]);
    expect(kodlar(B).at(-1)).toEqual([20, '600.B', 'B satış']);
    // no map at all: the default codes, except where an old firm-wide account exists
    expect(kodlar(C)).toEqual([
      [1, '600.01', 'Yurtiçi Satışlar %1'],
      [8, '600.08', 'Yurtiçi Satışlar %8'],
      [10, '600.10.01', 'Yurtiçi Satışlar %10'],
      [20, '600.20.01', 'Satış 20'],
    ]);
    expect(D.matrahHesaplari).toEqual([
      { id: expect.any(String), oran: 20, kod: '600.D', ad: '' },
      { id: 'x1', oran: 1, kod: '', ad: '' },
    ]);
    expect(a.okcs).toEqual([
      { sicilNo: '11', ad: 'A 11', subeId: 'a' },
      { sicilNo: ' 22 ', ad: '22', subeId: 'yok' },
      { sicilNo: '33', ad: '33', subeId: '' },
    ]);
    expect(a.fis).toMatchObject({ gruplama: 'gun', duzen: 'orka', ekAnahtar: 1 });
    expect(Object.keys(a).at(-1)).toBe('baskaAnahtar');
  });

  it('an empty rate list stays empty, a missing one takes the defaults', () => {
    expect(ayarlariNormallestir({ kdvOranlari: [] }).kdvOranlari).toEqual([]);
    expect(ayarlariNormallestir({ kdvOranlari: null }).kdvOranlari).toHaveLength(4);
  });
});

describe('ayarlariBirlestir', () => {
  it('appends what is new and keeps what is there', () => {
    const mevcut = ayarlariNormallestir({
      firmaAdi: 'Firma',
      kasaHesap: '100.05',
      subeler: [{ id: 'merkez', kod: 'MRK', ad: 'Merkez', matrahHesaplari: [] }],
      okcs: [{ sicilNo: '0001', subeId: 'merkez' }],
    });
    const gelen = {
      firmaAdi: 'Gelen Gıda',
      logo: 'data:image/png;base64,AAAA',
      kasaHesap: '100.99',
      kdvOranlari: [{ oran: 20, kdvHesap: '999' }, { oran: 8, kdvHesap: '391.08' }],
      subeler: [
        { id: 'merkez', kod: 'ZZZ', ad: 'Başka', matrahHesaplari: [] },
        { id: 'sube2', kod: 'S2', ad: 'İkinci', matrahHesaplari: [] },
      ],
      okcs: [{ sicilNo: '0001', subeId: 'sube2' }, { sicilNo: '0002', subeId: 'sube2' }],
    };
    const b = ayarlariBirlestir(mevcut, gelen);
    expect(b.firmaAdi).toBe('Gelen Gıda');
    expect(b.logo).toBe('data:image/png;base64,AAAA');
    expect(b.kasaHesap).toBe('100.05');
    expect(b.subeler.map((s) => [s.id, s.kod])).toEqual([['merkez', 'MRK'], ['sube2', 'S2']]);
    expect(b.okcs.map((o) => [o.sicilNo, o.subeId, o.ad])).toEqual([['0001', 'merkez', 'MRK 0001'], ['0002', 'sube2', 'S2 0002']]);
    expect(b.kdvOranlari.map((k) => [k.oran, k.kdvHesap])).toEqual([[0, ''], [1, '391.01'], [8, '391.08'], [10, '391.10'], [20, '391.20']]);
  });

  it('a named firm keeps its name; without a current document the incoming name is taken', () => {
    expect(ayarlariBirlestir({ firmaAdi: 'Benim' }, { firmaAdi: 'Gelen' }).firmaAdi).toBe('Benim');
    expect(ayarlariBirlestir(null, { firmaAdi: 'Gelen' }).firmaAdi).toBe('Gelen');
    expect(ayarlariBirlestir(null, {}).firmaAdi).toBe('Firma');
  });
});

describe('ayarlariKaydetmedenOnce', () => {
  it.each([
    [['0001', ' 0001'], 'Aynı sicil numarasına sahip birden fazla ÖKC var.'],
    [['0001', '0002', '', '  '], ['0001', '0002']],
    [[' 7 ', '8'], [' 7 ', '8']],
  ])('%j → %j', (siciller, beklenen) => {
    const sonuc = ayarlariKaydetmedenOnce({ ...varsayilanAyarlar(), okcs: siciller.map((s) => ({ sicilNo: s, ad: '', subeId: 'merkez' })) });
    if (typeof beklenen === 'string') expect(sonuc).toBe(beklenen);
    else expect(sonuc.okcs.map((o) => o.sicilNo)).toEqual(beklenen);
  });
});

describe('look-ups', () => {
  const a = ayarlariNormallestir({
    kasaHesap: ' 100.01 ',
    kasaHesapAdi: '',
    posHesapAdi: '',
    kdvOranlari: [{ oran: 1, kdvHesap: '391.01', kdvHesapAdi: '' }, { oran: 20, kdvHesap: '391.20', kdvHesapAdi: 'KDV20' }],
    subeler: [
      { id: 's1', kod: ' S1 ', ad: 'Birinci', matrahHesaplari: [{ id: 'g', oran: 1, kod: '600.01.1', ad: 'Gıda %1' }, { id: 'e', oran: 1, kod: '600.01.2', ad: '' }, { id: 't', oran: 20, kod: ' 600.20 ', ad: 'Satış' }] },
      { id: 's2', kod: '', ad: '', matrahHesaplari: [] },
    ],
    okcs: [{ sicilNo: 'A1', subeId: 's1' }, { sicilNo: 'B1', subeId: 's2' }, { sicilNo: 'C1', subeId: 'yok' }],
  });

  it('names, codes and a register’s branch', () => {
    expect([subeAdi(a, 's1'), subeAdi(a, 's2'), subeAdi(a, 'yok')]).toEqual(['Birinci', 'Tanımsız', 'Tanımsız']);
    expect([subeKodu(a, 's1'), subeKodu(a, 'yok')]).toEqual([' S1 ', '']);
    expect([okcAdi(a, 'A1'), okcAdi(a, 'C1'), okcAdi(a, 'ZZ')]).toEqual(['S1 A1', 'C1', 'ZZ']);
    expect([okcSubesi(a, 'A1'), okcSubesi(a, 'ZZ')]).toEqual(['s1', '']);
    expect(okcMatrahHesaplari(a, 'A1').map((m) => m.id)).toEqual(['g', 'e', 't']);
    expect(okcMatrahHesaplari(a, 'C1')).toEqual([]);
    expect(okcMatrahHesaplari(a, 'ZZ')).toEqual([]);
  });

  it('the account plan of a branch, and which account a line books to', () => {
    const p = hesapPlani(a, 's1');
    expect(p.kasa).toEqual({ kod: '100.01', ad: 'Kasa' });
    expect(p.pos).toEqual({ kod: '108.01', ad: 'Kredi Kartı (POS)' });
    expect(p.oranlar).toEqual([{ oran: 1, kod: '391.01', ad: 'Hesaplanan KDV %1' }, { oran: 20, kod: '391.20', ad: 'KDV20' }]);
    expect(p.matrahlar.map((m) => [m.id, m.kod, m.ad])).toEqual([['g', '600.01.1', 'Gıda %1'], ['e', '600.01.2', 'Yurtiçi Satışlar %1'], ['t', '600.20', 'Satış']]);
    expect(hesapPlani(a, '').matrahlar).toEqual([]);
    expect(kalemHesabi(p, { matrahId: 'e', oran: 1 }).id).toBe('e');
    expect(kalemHesabi(p, { matrahId: 'silinmis', oran: 1 }).id).toBe('g');
    expect(kalemHesabi(p, { matrahId: null, oran: '20' }).id).toBe('t');
    expect(kalemHesabi(p, { matrahId: 'x', oran: 10 })).toEqual({ id: 'oran:10', oran: 10, kod: '', ad: 'Satışlar %10 (hesap tanımsız)' });
  });

  it('new accounts for a list of rates', () => {
    const h = matrahHesaplariOlustur([{ oran: 0.5 }, { oran: 8 }]);
    expect(h.map((m) => [m.oran, m.kod, m.ad])).toEqual([[0.5, '600.0.5', 'Yurtiçi Satışlar %0,5'], [8, '600.08', 'Yurtiçi Satışlar %8']]);
    expect(h[0].id).not.toBe(h[1].id);
  });
});
