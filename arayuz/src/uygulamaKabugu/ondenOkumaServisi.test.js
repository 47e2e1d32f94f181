import { describe, it, expect, vi } from 'vitest';
import { ondenOku } from './ondenOkumaServisi.js';

const LISTE = 'zr_firmalar';
const AYAR = (id) => 'zr_' + id + '_ayarlar';
const KAYIT = (id, y) => 'zr_' + id + '_zraporu_' + y;
const iki = JSON.stringify({ aktif: 'b', liste: [{ id: 'a', ad: 'A', tur: 'genel' }, { id: 'b', ad: 'B', tur: 'akaryakit' }] });

// A store over `dosyalar` that counts the host's reads; `hatali` keys fail.
function depoKur(dosyalar, hatali = new Set()) {
  const okunan = [];
  return {
    okunan,
    dosyalar,
    oku: async (a) => {
      okunan.push(a);
      if (hatali.has(a)) throw new Error('okunamadı: ' + a);
      return dosyalar[a] ?? null;
    },
    yaz: async (a, t) => {
      dosyalar[a] = t;
    },
    surum: async () => '3.2.1',
  };
}
const sirada = () => new Promise((r) => setTimeout(r, 0));

describe('the first reads of a start', () => {
  it('posts the list read at once, then the active settings and the first page years, each once, for its first reader', async () => {
    const d = depoKur({ [LISTE]: iki, [AYAR('b')]: '{"firmaAdi":"B"}', [KAYIT('b', 2026)]: '[1]' });
    const o = ondenOku(d, { yil: 2026 });
    // before any microtask: the first read has left with the calling code
    expect(d.okunan).toEqual([LISTE]);
    await sirada();
    const turHazirla = vi.fn();
    o.turHazirla(turHazirla);
    expect([d.okunan, turHazirla.mock.calls]).toEqual([[LISTE, AYAR('b'), KAYIT('b', 2026), KAYIT('b', 2025)], [['akaryakit']]]);
    expect([await o.depo.oku(LISTE), await o.depo.oku(AYAR('b')), await o.depo.oku(KAYIT('b', 2026)), await o.depo.oku(KAYIT('b', 2025))])
      .toEqual([iki, '{"firmaAdi":"B"}', '[1]', null]);
    expect(d.okunan).toHaveLength(4);
    // the second read of a key is the host's, and so is every other store call
    d.dosyalar[AYAR('b')] = '{"firmaAdi":"B2"}';
    expect([await o.depo.oku(AYAR('b')), await o.depo.oku(AYAR('a')), await o.depo.surum()]).toEqual(['{"firmaAdi":"B2"}', null, '3.2.1']);
    expect(d.okunan.slice(4)).toEqual([AYAR('b'), AYAR('a')]);
  });

  it('a kind asked for before the list came is told when it comes; one asked for after a done start is never told', async () => {
    const d = depoKur({ [LISTE]: iki });
    const o = ondenOku(d);
    const turHazirla = vi.fn();
    o.turHazirla(turHazirla);
    expect(turHazirla).not.toHaveBeenCalled();
    await sirada();
    expect(turHazirla.mock.calls).toEqual([['akaryakit']]);
    // without a year, no records are read ahead
    expect(d.okunan).toEqual([LISTE, AYAR('b')]);
    o.bitir();
    const sonra = vi.fn();
    o.turHazirla(sonra);
    expect(sonra).not.toHaveBeenCalled();
  });

  it('a store that throws at once fails the first reader, not the start', async () => {
    const o = ondenOku({ oku: () => { throw new Error('kabuk yok'); } });
    await expect(o.depo.oku(LISTE)).rejects.toThrow('kabuk yok');
  });

  it('never answers older than a write of the key, nor after the start is done', async () => {
    const d = depoKur({ [LISTE]: iki, [AYAR('b')]: 'eski' });
    const o = ondenOku(d);
    await sirada();
    await o.depo.yaz(AYAR('b'), 'yeni');
    expect(await o.depo.oku(AYAR('b'))).toBe('yeni');
    const p = ondenOku(depoKur({ [LISTE]: iki, [AYAR('b')]: 'eski' }));
    await sirada();
    p.bitir();
    expect(await p.depo.oku(LISTE)).toBe(iki);
  });

  it('a failed read fails its first reader once; the next read asks the host again', async () => {
    const hatali = new Set([LISTE]);
    const d = depoKur({ [LISTE]: iki }, hatali);
    const turHazirla = vi.fn();
    const o = ondenOku(d);
    o.turHazirla(turHazirla);
    await sirada();
    await expect(o.depo.oku(LISTE)).rejects.toThrow('okunamadı');
    hatali.clear();
    expect(await o.depo.oku(LISTE)).toBe(iki);
    expect([d.okunan, turHazirla.mock.calls.length]).toEqual([[LISTE, LISTE], 0]);
  });

  it.each([
    ['no list yet', undefined],
    ['a damaged list', '{"liste": 3'],
    ['a list the shell repairs', JSON.stringify({ aktif: 'a', liste: [{ id: 'a', ad: 'A', tur: 'genel' }, { ad: 'kimliksiz' }] })],
  ])('%s: nothing but the list is read ahead', async (_, yazi) => {
    const d = depoKur(yazi === undefined ? {} : { [LISTE]: yazi });
    const turHazirla = vi.fn();
    ondenOku(d, { yil: 2026 }).turHazirla(turHazirla);
    await sirada();
    expect([d.okunan, turHazirla.mock.calls.length]).toEqual([[LISTE], 0]);
  });

  it('is ready once every read ahead and the kind code settled, failed ones too, or at the cap', async () => {
    vi.useFakeTimers();
    try {
      let kodVer;
      const d = depoKur({ [LISTE]: iki, [AYAR('b')]: '{"firmaAdi":"B"}' }, new Set([KAYIT('b', 2025)]));
      const o = ondenOku(d, { yil: 2026 });
      o.turHazirla(() => new Promise((r) => (kodVer = r)));
      let hazir = false;
      o.hazir(150).then(() => (hazir = true));
      await vi.advanceTimersByTimeAsync(0);
      expect([hazir, d.okunan]).toEqual([false, [LISTE, AYAR('b'), KAYIT('b', 2026), KAYIT('b', 2025)]]);
      kodVer();
      await vi.advanceTimersByTimeAsync(0);
      expect(hazir).toBe(true);
      // what came is handed to the first render; a read that failed is not
      const ilk = o.ilkDurum();
      expect([ilk.aktif, ilk.liste.map((f) => f.id), ilk.surum, ilk.yazi(AYAR('b')), ilk.yazi(KAYIT('b', 2026)), ilk.yazi(KAYIT('b', 2025))])
        .toEqual(['b', ['a', 'b'], '3.2.1', { yazi: '{"firmaAdi":"B"}' }, { yazi: null }, null]);
      // a written key is no longer the start's, and after the start nothing is
      await o.depo.yaz(AYAR('b'), 'yeni');
      expect(o.ilkDurum().yazi(AYAR('b'))).toBe(null);
      o.bitir();
      expect(o.ilkDurum()).toBe(null);

      // a host that never answers holds the frame no longer than the cap
      const asili = ondenOku({ oku: () => new Promise(() => {}), surum: () => new Promise(() => {}) }, { yil: 2026 });
      let geldi = false;
      asili.hazir(150).then(() => (geldi = true));
      await vi.advanceTimersByTimeAsync(149);
      expect([geldi, asili.ilkDurum()]).toEqual([false, null]);
      await vi.advanceTimersByTimeAsync(1);
      expect(geldi).toBe(true);
    } finally {
      vi.useRealTimers();
    }
  });

  it('a start done before the list came reads no settings', async () => {
    let ver;
    const d = depoKur({});
    d.oku = vi.fn(() => new Promise((r) => (ver = r)));
    const o = ondenOku(d);
    await sirada();
    o.bitir();
    ver(iki);
    await sirada();
    expect(d.oku.mock.calls).toEqual([[LISTE]]);
  });
});
