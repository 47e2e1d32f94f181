// @vitest-environment jsdom
import { describe, it, expect, afterEach, vi } from 'vitest';
import React, { act, useState } from 'react';
import { sahne } from './sinamaSahnesi.js';
import { AramaKutusu, Sayfalama, SiralamaBasligi, TemizleDugmesi, BosListe } from './Liste.jsx';
import { useListeDurumu, useSayfalama } from './kancalar.js';
import { ZRAPORU_LISTESI_VARSAYILAN, listeBelleginiBosalt } from '../listeler.js';

const ekran = sahne();
afterEach(() => {
  vi.useRealTimers();
  listeBelleginiBosalt();
});

// React tracks the value property; set it the way typing does.
function yaz(girdi, deger) {
  const ayarla = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
  ayarla.call(girdi, deger);
  girdi.dispatchEvent(new Event('input', { bubbles: true }));
}

describe('arama kutusu', () => {
  it('applies after 300 ms of rest, at once on Enter or when emptied; an outside value cancels', async () => {
    vi.useFakeTimers();
    const uygula = vi.fn();
    let disaridan;
    function A() {
      const [d, setD] = useState('');
      disaridan = setD;
      return <AramaKutusu deger={d} uygula={uygula} etiket="Z raporlarında ara" yerTutucu="ÖKC, tarih, tutar" />;
    }
    await act(async () => ekran.kok.render(<A />));
    const g = ekran.kap.querySelector('input');
    expect(g.type).toBe('search');
    expect(g.hasAttribute('data-vt-ara')).toBe(true);
    expect(ekran.kap.querySelector('label').textContent).toBe('Z raporlarında ara');
    expect(getComputedStyle(ekran.kap.querySelector('.zr-arama')).width).toBe('260px');
    await act(async () => yaz(g, 'çı'));
    await act(async () => vi.advanceTimersByTime(299));
    expect(uygula).not.toHaveBeenCalled();
    await act(async () => vi.advanceTimersByTime(1));
    expect(uygula).toHaveBeenLastCalledWith('çı');
    await act(async () => yaz(g, 'çın'));
    await act(async () => g.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true })));
    expect(uygula).toHaveBeenLastCalledWith('çın');
    await act(async () => vi.advanceTimersByTime(1000));
    expect(uygula).toHaveBeenCalledTimes(2);
    await act(async () => yaz(g, ''));
    expect(uygula).toHaveBeenLastCalledWith('');
    await act(async () => yaz(g, 'abc'));
    await act(async () => disaridan('dış'));
    await act(async () => vi.advanceTimersByTime(1000));
    expect(uygula).toHaveBeenCalledTimes(3);
    expect(g.value).toBe('dış');
  });

  it('leaving the page cancels a pending search', async () => {
    vi.useFakeTimers();
    const uygula = vi.fn();
    await act(async () => ekran.kok.render(<AramaKutusu uygula={uygula} etiket="Ara" />));
    await act(async () => yaz(ekran.kap.querySelector('input'), 'x'));
    await act(async () => ekran.kok.render(<div />));
    await act(async () => vi.advanceTimersByTime(1000));
    expect(uygula).not.toHaveBeenCalled();
  });
});

describe('sayfalama ve liste durumu', () => {
  function Liste({ n }) {
    const l = useListeDurumu('ana', 'zr', ZRAPORU_LISTESI_VARSAYILAN);
    const satirlar = Array.from({ length: n }, (_, i) => i);
    const s = useSayfalama(satirlar, [], l.sayfaDis);
    return (
      <div>
        <TemizleDugmesi gorunur={l.dolu} temizle={l.temizle} />
        <button id="suz" onClick={() => l.ayarla({ okc: 'AB' })}>süz</button>
        <table>
          <thead>
            <tr>
              <SiralamaBasligi sutun="tarih" sira={l.durum.sira} setSira={(sira) => l.ayarla({ sira })}>
                Tarih
              </SiralamaBasligi>
            </tr>
          </thead>
        </table>
        <Sayfalama {...s} />
      </div>
    );
  }

  it('no pager up to 50 rows; with 51 it reads 1–50 / 51 and pages', async () => {
    await act(async () => ekran.kok.render(<Liste n={50} />));
    expect(ekran.kap.querySelector('.vt-sayfalama')).toBeNull();
    await act(async () => ekran.kok.render(<Liste n={51} />));
    const nav = ekran.kap.querySelector('.vt-sayfalama');
    expect(nav.querySelector('[aria-live="polite"]').textContent).toBe('1–50 / 51');
    const [onceki, sonraki] = nav.querySelectorAll('button');
    expect(onceki.disabled).toBe(true);
    await act(async () => sonraki.click());
    expect(nav.querySelector('[aria-live]').textContent).toBe('51–51 / 51');
    expect(sonraki.disabled).toBe(true);
    // a new filter returns to the first page; "Temizle" shows while anything differs
    expect(ekran.kap.textContent).toContain('Temizle');
    await act(async () => ekran.kap.querySelector('#suz').click());
    expect(nav.querySelector('[aria-live]').textContent).toBe('1–50 / 51');
    const temizle = Array.from(ekran.kap.querySelectorAll('button')).find((b) => b.textContent === 'Temizle');
    expect(temizle.title).toBe('Arama, süzgeç, sıralama ve sayfa varsayılana döner');
    await act(async () => temizle.click());
    expect(Array.from(ekran.kap.querySelectorAll('button')).some((b) => b.textContent === 'Temizle')).toBe(false);
  });

  it('sortable heading: a button with aria-sort that flips direction', async () => {
    await act(async () => ekran.kok.render(<Liste n={1} />));
    const th = ekran.kap.querySelector('th');
    expect(th.getAttribute('aria-sort')).toBe('none');
    await act(async () => th.querySelector('button.zr-sirala').click());
    expect(th.getAttribute('aria-sort')).toBe('ascending');
    await act(async () => th.querySelector('button').click());
    expect(th.getAttribute('aria-sort')).toBe('descending');
  });

  it('the list state survives remounting (another page and back)', async () => {
    await act(async () => ekran.kok.render(<Liste n={51} />));
    await act(async () => ekran.kap.querySelectorAll('.vt-sayfalama button')[1].click());
    await act(async () => ekran.kok.render(<div />));
    await act(async () => ekran.kok.render(<Liste n={51} />));
    expect(ekran.kap.querySelector('.vt-sayfalama [aria-live]').textContent).toBe('51–51 / 51');
  });
});

describe('boş liste', () => {
  it('offers to clear the search or the filters', async () => {
    const temizle = vi.fn();
    await act(async () => ekran.kok.render(<BosListe kayitVar aramaVar kayit="Z raporu" aramayiTemizle={temizle} />));
    expect(ekran.kap.querySelector('.vt-bos-durum__metin').textContent).toBe('Bu aramayla Z raporu bulunamadı.');
    await act(async () => ekran.kap.querySelector('button').click());
    expect(temizle).toHaveBeenCalled();
    await act(async () => ekran.kok.render(<BosListe kayitVar={false} kayit="Z raporu" bosMetni="Henüz Z raporu girilmedi." />));
    expect(ekran.kap.textContent).toBe('Henüz Z raporu girilmedi.');
    expect(ekran.kap.querySelector('button')).toBeNull();
  });
});
