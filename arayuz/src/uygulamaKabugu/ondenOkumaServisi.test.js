import { describe, it, expect, vi } from 'vitest';
import { ondenOku } from './ondenOkumaServisi.js';

const LISTE = 'zr_firmalar';
const AYAR = (id) => 'zr_' + id + '_ayarlar';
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
    surum: async () => '1',
  };
}
const sirada = () => new Promise((r) => setTimeout(r, 0));

describe('the first reads of a start', () => {
  it('reads the list and then the active firm settings before anyone asks, each once, for its first reader', async () => {
    const d = depoKur({ [LISTE]: iki, [AYAR('b')]: '{"firmaAdi":"B"}' });
    const turHazirla = vi.fn();
    const o = ondenOku(d, { turHazirla });
    await sirada();
    expect([d.okunan, turHazirla.mock.calls]).toEqual([[LISTE, AYAR('b')], [['akaryakit']]]);
    expect([await o.depo.oku(LISTE), await o.depo.oku(AYAR('b'))]).toEqual([iki, '{"firmaAdi":"B"}']);
    expect(d.okunan).toEqual([LISTE, AYAR('b')]);
    // the second read of a key is the host's, and so is every other store call
    d.dosyalar[AYAR('b')] = '{"firmaAdi":"B2"}';
    expect([await o.depo.oku(AYAR('b')), await o.depo.oku(AYAR('a')), await o.depo.surum()]).toEqual(['{"firmaAdi":"B2"}', null, '1']);
    expect(d.okunan).toEqual([LISTE, AYAR('b'), AYAR('b'), AYAR('a')]);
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
    const o = ondenOku(d, { turHazirla });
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
    ondenOku(d, { turHazirla });
    await sirada();
    expect([d.okunan, turHazirla.mock.calls.length]).toEqual([[LISTE], 0]);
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
