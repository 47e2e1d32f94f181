import { describe, it, expect, vi, afterEach } from 'vitest';
import { aramaMetni, eslesir, herhangiEslesir, ayni, karsilastir } from './arama.js';
import * as L from './listeler.js';

afterEach(() => {
  vi.useRealTimers();
  L.listeBelleginiBosalt();
});

describe('arama (takım yokken de aynı kural)', () => {
  it.each([
    ['ÇINAR', 'cinar'],
    ['  IŞIK   Ödemiş ', 'isik odemis'],
    ['İstanbul', 'istanbul'],
    [null, ''],
  ])('aramaMetni(%j) = %j', (a, b) => expect(aramaMetni(a)).toBe(b));

  it.each([
    ['ÇINAR PETROL', 'cinar', true],
    ['ÇINAR PETROL', 'petrol çınar', true],
    ['ÇINAR PETROL', 'cinar market', false],
    ['1.453,05', '1453', true],
    ['1.453,05', '145305', true],
    ['1.453,05', '1453a', false],
    ['Kadıköy Şube', '', true],
    ['Kadıköy Şube', '   ', true],
    [null, 'a', false],
  ])('eslesir(%j, %j) = %s', (deger, sorgu, beklenen) => {
    expect(eslesir(deger, sorgu)).toBe(beklenen);
  });

  it('match any: every word in at least one value', () => {
    expect(herhangiEslesir(['ÖKC AB123', '05.11.2026', '1.453,05'], 'ab123 1453')).toBe(true);
    expect(herhangiEslesir(['ÖKC AB123', '1.453,05'], 'ab123 999')).toBe(false);
    expect(herhangiEslesir([], '')).toBe(true);
    expect(ayni('Işık  A.Ş.', 'ışık a.ş.')).toBe(true);
    expect(karsilastir('Şube 2', 'Şube 10')).toBeLessThan(0);
    expect(karsilastir(null, undefined)).toBe(0);
  });
});

describe('liste durumu', () => {
  const V = L.ZRAPORU_LISTESI_VARSAYILAN;

  it('is kept per firm and list; any new filter returns to the first page', () => {
    expect(L.listeDurumuOku('ana', 'zr', V)).toEqual(V);
    let d = L.durumAyarla(L.listeDurumuOku('ana', 'zr', V), { sayfa: 3 }, V);
    expect(d.sayfa).toBe(3);
    d = L.durumAyarla(d, { okc: 'AB1' }, V);
    expect(d).toMatchObject({ okc: 'AB1', sayfa: 1 });
    d = L.durumAyarla({ ...d, sayfa: 4 }, { okc: 'AB1' }, V);
    expect(d.sayfa).toBe(4);
    d = L.durumAyarla(d, { ara: 'x', sayfa: 2 }, V);
    expect(d.sayfa).toBe(2);
    L.listeDurumuYaz('ana', 'zr', d);
    expect(L.listeDurumuOku('ana', 'zr', V).ara).toBe('x');
    expect(L.listeDurumuOku('baska', 'zr', V).ara).toBe('');
    expect(L.listeDurumuOku('ana', 'fis', V).ara).toBe('');
    expect(L.doluMu(d, V)).toBe(true);
    expect(L.doluMu({ ...V }, V)).toBe(false);
    expect(L.durumAnahtari('ana', 'zr')).toBe('ana::zr');
  });

  it('without a page member nothing is reset', () => {
    expect(L.durumAyarla({ a: 1 }, { a: 2 }, { a: 0 })).toEqual({ a: 2 });
  });

  it.each([
    ['2026-02-01', 2026, '2026-01-01', '2026-02-01'],
    ['2025-02-01', 2026, '2026-01-01', '2026-01-01'],
    ['yok', 2026, '2026-01-01', ''],
    ['', 2026, '2026-01-01', '2026-01-01'],
    [undefined, 2026, '', ''],
  ])('date bound %j in %i → %j', (kayitli, yil, varsayilan, beklenen) => {
    expect(L.tarihSiniri(kayitli, yil, varsayilan)).toBe(beklenen);
  });

  it('a cleared bound is stored as "yok"', () => {
    expect(L.sinirSakla('')).toBe('yok');
    expect(L.sinirSakla('2026-01-05')).toBe('2026-01-05');
  });
});

describe('sayfalama', () => {
  const satir = (n) => Array.from({ length: n }, (_, i) => i);

  it.each([
    [0, 0, { sayfa: 0, sayfaSayisi: 1, ilk: 0, toplam: 0, boy: 0 }, null],
    [50, 0, { sayfa: 0, sayfaSayisi: 1, ilk: 0, toplam: 50, boy: 50 }, null],
    [51, 0, { sayfa: 0, sayfaSayisi: 2, ilk: 0, toplam: 51, boy: 50 }, '1–50 / 51'],
    [51, 1, { sayfa: 1, sayfaSayisi: 2, ilk: 50, toplam: 51, boy: 1 }, '51–51 / 51'],
    [120, 9, { sayfa: 2, sayfaSayisi: 3, ilk: 100, toplam: 120, boy: 20 }, '101–120 / 120'],
    [120, -3, { sayfa: 0, sayfaSayisi: 3, ilk: 0, toplam: 120, boy: 50 }, '1–50 / 120'],
  ])('%i rows, page %i', (n, sayfa, beklenen, metin) => {
    const s = L.sayfala(satir(n), sayfa);
    expect({ sayfa: s.sayfa, sayfaSayisi: s.sayfaSayisi, ilk: s.ilk, toplam: s.toplam, boy: s.dilim.length }).toEqual(beklenen);
    expect(s.dilim[0]).toBe(n ? s.ilk : undefined);
    expect(L.sayfalamaMetni(s.ilk, s.dilim.length, s.toplam)).toBe(metin);
  });
});

describe('gecikmeli çağrı', () => {
  it('applies the latest value after 300 ms of rest; hemen and iptal', () => {
    vi.useFakeTimers();
    const f = vi.fn();
    const g = L.gecikmeliCagri(f);
    g.yaz('a');
    vi.advanceTimersByTime(200);
    g.yaz('ab');
    vi.advanceTimersByTime(299);
    expect(f).not.toHaveBeenCalled();
    expect(g.bekliyor()).toBe(true);
    vi.advanceTimersByTime(1);
    expect(f).toHaveBeenCalledExactlyOnceWith('ab');
    expect(g.bekliyor()).toBe(false);
    g.yaz('abc');
    g.hemen();
    expect(f).toHaveBeenLastCalledWith('abc');
    vi.advanceTimersByTime(1000);
    expect(f).toHaveBeenCalledTimes(2);
    g.yaz('x');
    g.iptal();
    vi.advanceTimersByTime(1000);
    expect(f).toHaveBeenCalledTimes(2);
    g.hemen('');
    expect(f).toHaveBeenLastCalledWith('');
  });
});

describe('sıralama', () => {
  const satirlar = [
    { ad: 'Şube 10', tutar: '1.453,05', tarih: '2026-03-02' },
    { ad: 'şube 2', tutar: 'x', tarih: '2026-03-01' },
    { ad: 'Çarşı', tutar: '12 000', tarih: '2026-03-02' },
    { ad: 'Cadde', tutar: 99.5, tarih: '2026-02-28' },
  ];
  const sutunlar = { ad: { tur: 'metin' }, tutar: { tur: 'sayi' }, tarih: { tur: 'tarih', deger: (s) => s.tarih } };
  const adlar = (l) => l.map((s) => s.ad);

  it('by type, descending reverses, equal rows keep their order', () => {
    expect(adlar(L.sirala(satirlar, 'ad', sutunlar))).toEqual(['Cadde', 'Çarşı', 'şube 2', 'Şube 10']);
    expect(adlar(L.sirala(satirlar, '-ad', sutunlar))).toEqual(['Şube 10', 'şube 2', 'Çarşı', 'Cadde']);
    expect(adlar(L.sirala(satirlar, 'tutar', sutunlar))).toEqual(['şube 2', 'Cadde', 'Şube 10', 'Çarşı']);
    expect(adlar(L.sirala(satirlar, 'tarih', sutunlar))).toEqual(['Cadde', 'şube 2', 'Şube 10', 'Çarşı']);
    expect(adlar(L.sirala(satirlar, '-tarih', sutunlar))).toEqual(['Şube 10', 'Çarşı', 'şube 2', 'Cadde']);
    expect(adlar(L.sirala(satirlar, '', sutunlar))).toEqual(adlar(satirlar));
    expect(adlar(L.sirala(satirlar, 'yok', sutunlar))).toEqual(adlar(satirlar));
  });

  it('Turkish amount texts sort as their amounts, whatever their decimals', () => {
    const tutarlar = ['1.453', '1.453,00', '999,99', '1.5', '12', '-2,50', '1.000.000', '250 ₺', '1.453,01', ''];
    const sirali = L.sirala(tutarlar.map((tutar) => ({ tutar })), 'tutar', { tutar: { tur: 'sayi' } }).map((s) => s.tutar);
    expect(sirali).toEqual(['-2,50', '', '1.5', '12', '250 ₺', '999,99', '1.453', '1.453,00', '1.453,01', '1.000.000']);
  });

  it('heading presses cycle the direction and report aria-sort', () => {
    expect(L.siraDegistir('', 'ad')).toBe('ad');
    expect(L.siraDegistir('ad', 'ad')).toBe('-ad');
    expect(L.siraDegistir('-ad', 'ad')).toBe('ad');
    expect(L.siraDegistir('ad', 'tarih', true)).toBe('-tarih');
    expect(L.ariaSira('-ad', 'ad')).toBe('descending');
    expect(L.ariaSira('ad', 'ad')).toBe('ascending');
    expect(L.ariaSira('ad', 'tarih')).toBe('none');
  });
});

describe('boş liste ve satır bantları', () => {
  it('says why the list is empty', () => {
    expect(L.bosListe({ kayitVar: false, kayit: 'Z raporu', bosMetni: 'Henüz Z raporu yok.' })).toEqual({ metin: 'Henüz Z raporu yok.', dugme: null, dugmeMetni: '' });
    expect(L.bosListe({ kayitVar: true, aramaVar: true, kayit: 'Z raporu' })).toEqual({ metin: 'Bu aramayla Z raporu bulunamadı.', dugme: 'arama', dugmeMetni: 'Aramayı temizle' });
    expect(L.bosListe({ kayitVar: true, aramaVar: false, kayit: 'kayıt', suzgecTemizlenebilir: true })).toEqual({ metin: 'Bu süzgeçlerle kayıt bulunamadı.', dugme: 'suzgec', dugmeMetni: 'Süzgeçleri temizle' });
    expect(L.bosListe({ kayitVar: true, kayit: 'kayıt' }).dugme).toBeNull();
  });

  it('bands flip at each new group', () => {
    const anahtar = L.raporGrupAnahtari(['Tarih', 'ÖKC', 'Z-No', 'Tutar']);
    const satirlar = [
      ['01.03.2026', 'A', '1', '5'],
      ['01.03.2026', 'A', '1', '6'],
      ['01.03.2026', 'B', '7', '1'],
      ['02.03.2026', 'B', '8', '1'],
      ['02.03.2026', 'B', '8', '2'],
    ];
    expect(L.satirBantlari(satirlar, anahtar)).toEqual([
      { bant: 0, yeni: false },
      { bant: 0, yeni: false },
      { bant: 1, yeni: true },
      { bant: 0, yeni: true },
      { bant: 0, yeni: false },
    ]);
    expect(L.satirBantlari([1, 2, 3])).toEqual([
      { bant: 0, yeni: false },
      { bant: 1, yeni: false },
      { bant: 0, yeni: false },
    ]);
    expect(L.raporGrupAnahtari(['Fiş Tarih', 'Z-Seri', 'Z-No'])(['a', 'b', 'c'])).toBe('a|b|c');
    expect(L.raporGrupAnahtari(['Tarih', 'ÖKC'])).toBeNull();
  });
});
