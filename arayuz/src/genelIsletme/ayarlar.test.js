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
  subeKimlikEslemesi,
} from './ayarlar.js';
import { fisleriOlustur } from './muhasebeFisleri/fisler.js';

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

// Small deterministic generator, so a failing case can be replayed from its seed.
function uretec(tohum) {
  let x = tohum >>> 0;
  return () => {
    x = (x + 0x6d2b79f5) >>> 0;
    let t = Math.imul(x ^ (x >>> 15), x | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const zRaporuOf = (ayarlar, sicilNo, tutar) => {
  const kdv = Math.round((tutar * 20) / 120 * 100) / 100;
  return {
    anahtar: sicilNo + '__2026-03-05__1', sicilNo, subeId: okcSubesi(ayarlar, sicilNo), tarih: '2026-03-05', zNo: '1', yil: '2026',
    kalemler: [{ oran: 20, tutar, kdv, matrah: Math.round((tutar - kdv) * 100) / 100 }], nakit: tutar, pos: 0,
  };
};

describe('ids made up for branches and accounts', () => {
  it.each([
    {
      ad: 'a branch without an id steps aside for a stored "sube-1" further down',
      belge: { subeler: [{ kod: 'A' }, { id: 'sube-1', kod: 'B' }], okcs: [{ sicilNo: '1', subeId: 'sube-1' }] },
      idler: ['sube-1-0', 'sube-1'],
    },
    {
      ad: 'a stored id repeated further down: its first holder keeps it',
      belge: { subeler: [{ id: 'x', kod: 'A' }, { id: 'x', kod: 'B' }, { kod: 'C' }], okcs: [] },
      idler: ['x', 'x-1', 'sube-3'],
    },
    {
      ad: 'without collisions the ids stay as an older version made them',
      belge: { subeler: [{ kod: 'A' }, { id: 'sube-2', kod: 'B' }, { kod: 'C' }], okcs: [] },
      idler: ['sube-1', 'sube-2', 'sube-3'],
    },
  ])('$ad', ({ belge, idler }) => {
    const a = ayarlariNormallestir(belge);
    expect(a.subeler.map((s) => s.id)).toEqual(idler);
    expect(ayarlariNormallestir(a)).toEqual(a);
    expect(ayarlariNormallestir(belge)).toEqual(a);
  });

  it('a Z report of the second branch\'s register posts to that branch\'s sales account', () => {
    const a = ayarlariNormallestir({
      kdvOranlari: [{ oran: 20, kdvHesap: '391.20' }],
      subeler: [
        { kod: 'A', matrahHesaplari: [{ oran: 20, kod: '600.A' }] },
        { id: 'sube-1', kod: 'B', matrahHesaplari: [{ oran: 20, kod: '600.B' }] },
      ],
      okcs: [{ sicilNo: '0002', subeId: 'sube-1' }],
    });
    const [f] = fisleriOlustur([zRaporuOf(a, '0002', 120)], a, { gruplama: 'z' });
    expect(f.satirlar.map((s) => [s.hesapKod, s.borc, s.alacak])).toEqual([['100.01', 120, 0], ['600.B', 0, 100], ['391.20', 0, 20]]);
  });

  it('a made-up account id avoids an id stored on another account', () => {
    const a = ayarlariNormallestir({
      kdvOranlari: [{ oran: 20 }],
      subeler: [{ id: 'm', matrahHesaplari: [{ oran: 20, kod: '600.1' }, { id: 'h-m-20-0', oran: 20, kod: '600.2' }] }],
    });
    const ids = a.subeler[0].matrahHesaplari.map((m) => m.id);
    expect(ids[1]).toBe('h-m-20-0');
    expect(new Set(ids).size).toBe(2);
  });

  it('merging: a made-up id never matches, so the incoming branch and its registers stay its own', () => {
    const kayitli = { subeler: [{ kod: 'A', ad: 'Ana' }], okcs: [{ sicilNo: '0001', subeId: 'sube-1' }] };
    const gelen = { subeler: [{ kod: 'B', ad: 'Gelen' }], okcs: [{ sicilNo: '0009', subeId: 'sube-1' }] };
    const b = ayarlariBirlestir(kayitli, gelen);
    expect(b.subeler.map((s) => [s.id, s.kod])).toEqual([['sube-1', 'A'], ['sube-1-1', 'B']]);
    expect(b.okcs.map((o) => [o.sicilNo, o.subeId])).toEqual([['0001', 'sube-1'], ['0009', 'sube-1-1']]);
    expect([...subeKimlikEslemesi(kayitli, gelen)]).toEqual([['sube-1', 'sube-1-1']]);
    // a stored id that only the incoming document carries really does not match a made-up one either
    const b2 = ayarlariBirlestir(kayitli, { subeler: [{ id: 'sube-1', kod: 'C' }] });
    expect(b2.subeler.map((s) => [s.id, s.kod])).toEqual([['sube-1', 'A'], ['sube-1-1', 'C']]);
    // ids both documents carry are one branch, as before
    expect(ayarlariBirlestir({ subeler: [{ id: 's', kod: 'A' }] }, { subeler: [{ id: 's', kod: 'Z' }] }).subeler.map((s) => s.kod)).toEqual(['A']);
  });

  it('merging: the accounts of a branch that had to take another id take their own ids too', () => {
    // both documents' third branch has no id: each is "sube-3" with the made-up account "h-sube-3-20-0"
    const belge = (k, ek = {}) => ({ kdvOranlari: [{ oran: 20 }], subeler: [{ id: 'a', kod: k + 1 }, { id: 'b' + k, kod: k + 2 }, { kod: k + 3, ...ek }] });
    const b = ayarlariBirlestir(belge('A'), belge('B'));
    expect(b.subeler.map((s) => [s.id, s.matrahHesaplari.map((m) => m.id)])).toEqual([
      ['a', ['h-a-20-0']], ['bA', ['h-bA-20-0']], ['sube-3', ['h-sube-3-20-0']], ['bB', ['h-bB-20-0']], ['sube-3-4', ['h-sube-3-4-20-0']],
    ]);
    // a stored id the result already holds takes a free one; one it does not hold stays
    const c = ayarlariBirlestir(belge('A', { matrahHesaplari: [{ id: 'g1', oran: 20 }] }), belge('B', { matrahHesaplari: [{ id: 'g1', oran: 20 }, { id: 'g2', oran: 20 }] }));
    expect(c.subeler.at(-1).matrahHesaplari.map((m) => m.id)).toEqual(['g1-0', 'g2']);
    expect(ayarlariNormallestir(c)).toEqual(c);
  });

  it.each(Array.from({ length: 40 }, (_, i) => i + 1))('random settings %i: ids unique, stable, and every incoming branch kept', (tohum) => {
    const r = uretec(tohum * 7919);
    // Stored ids that collide with made-up ones; the two documents share no stored id, so no
    // incoming branch is the same as a stored one (that match is tested above).
    const havuzlar = {
      A: ['sube-2', 'sube-1-0', 'merkez', 'x', 'h-sube-1-20-0', 'h-x-10-0'],
      B: ['sube-1', 'sube-3', 'sube-2-1', 'sube-1-1', 'y', 'h-sube-2-20-1'],
    };
    let kodNo = 0;
    const rastgeleBelge = (onEk) => {
      const havuz = havuzlar[onEk];
      const subeler = Array.from({ length: Math.floor(r() * 5) }, () => {
        const s = { kod: onEk + ++kodNo };
        if (r() < 0.6) s.id = havuz[Math.floor(r() * havuz.length)];
        if (r() < 0.5) {
          s.matrahHesaplari = Array.from({ length: Math.floor(r() * 3) }, () => {
            const m = { oran: [10, 20][Math.floor(r() * 2)], kod: '600' };
            if (r() < 0.4) m.id = havuz[Math.floor(r() * havuz.length)];
            return m;
          });
        }
        return s;
      });
      const okcs = subeler.map((s, i) => ({ sicilNo: onEk + i, subeId: s.id || 'sube-' + (i + 1) }));
      return { kdvOranlari: [{ oran: 10 }, { oran: 20 }], subeler, okcs };
    };
    const kayitli = rastgeleBelge('A');
    const gelen = rastgeleBelge('B');
    for (const belge of [kayitli, gelen]) {
      const a = ayarlariNormallestir(belge);
      expect(new Set(a.subeler.map((s) => s.id)).size).toBe(a.subeler.length);
      for (const s of a.subeler) expect(new Set(s.matrahHesaplari.map((m) => m.id)).size).toBe(s.matrahHesaplari.length);
      expect(ayarlariNormallestir(a)).toEqual(a);
    }
    const b = ayarlariBirlestir(kayitli, gelen);
    expect(new Set(b.subeler.map((s) => s.id)).size).toBe(b.subeler.length);
    // the stored branches stay as they were; every account the merge added has an id of its
    // own in the whole document (both documents make up "sube-3" and "h-sube-3-20-0" alike)
    const tabanSubeleri = ayarlariNormallestir(kayitli).subeler;
    expect(b.subeler.slice(0, tabanSubeleri.length)).toEqual(tabanSubeleri);
    const hesaplar = b.subeler.flatMap((s) => s.matrahHesaplari.map((m) => m.id));
    for (const s of b.subeler.slice(tabanSubeleri.length)) {
      for (const m of s.matrahHesaplari) expect([s.kod, m.id, hesaplar.filter((x) => x === m.id).length]).toEqual([s.kod, m.id, 1]);
    }
    expect(ayarlariNormallestir(b)).toEqual(b);
    // every incoming branch is in the result (the codes tell them apart), its registers on it
    const gelenNorm = ayarlariNormallestir(gelen);
    for (const s of gelenNorm.subeler) expect(b.subeler.some((t) => t.kod === s.kod)).toBe(true);
    for (const o of gelenNorm.okcs) {
      const kendi = gelenNorm.subeler.find((s) => s.id === o.subeId);
      const sonra = b.subeler.find((s) => s.id === b.okcs.find((x) => x.sicilNo === o.sicilNo).subeId);
      expect(sonra && sonra.kod).toBe(kendi && kendi.kod);
    }
  });
});

describe('VAT rates', () => {
  it.each([
    [[{ oran: 20, kdvHesap: '391.20' }, { oran: '20', kdvHesap: '391.99' }], [[20, '391.20']]],
    [[20, '20', '20,0', { oran: 1 }], [[1, ''], [20, '']]],
    [[{ oran: '10' }, { oran: 0 }, { oran: 10.0 }], [[0, ''], [10, '']]],
  ])('%j is one rate per value, the first entry winning', (kdvOranlari, beklenen) => {
    expect(ayarlariNormallestir({ kdvOranlari }).kdvOranlari.map((k) => [k.oran, k.kdvHesap])).toEqual(beklenen);
  });

  it('a rate stored twice books its VAT once and the voucher balances', () => {
    const a = ayarlariNormallestir({
      kdvOranlari: [{ oran: 20, kdvHesap: '391.20' }, { oran: '20', kdvHesap: '391.20' }],
      subeler: [{ id: 'm', matrahHesaplari: [{ id: 'm20', oran: 20, kod: '600.20' }] }],
      okcs: [{ sicilNo: '0001', subeId: 'm' }],
    });
    const [f] = fisleriOlustur([zRaporuOf(a, '0001', 120)], a, { gruplama: 'z' });
    expect([f.borcToplam, f.alacakToplam, f.fark]).toEqual([120, 120, 0]);
  });
});
