// @vitest-environment jsdom
import { describe, it, expect, afterEach } from 'vitest';
import React, { act } from 'react';
import { sahne } from './sinamaSahnesi.js';
import { stilSiniflari, stilsizOzellikler } from './stilSiniflari.js';

const ekran = sahne();
afterEach(() => {
  for (const e of document.querySelectorAll('style')) e.remove();
});

const kurallar = () => [...document.querySelectorAll('style[data-zr-stiller]')].flatMap((e) => [...e.sheet.cssRules].map((k) => k.cssText));

describe('stil sınıfları', () => {
  it('writes each declaration as React would inline it, as an important class rule', () => {
    const sinifi = stilSiniflari({ belge: document });
    const durumlar = [
      [{ width: 260, maxWidth: '100%' }, 'width: 260px !important; max-width: 100% !important;'],
      [{ margin: 0, padding: '4px 8px' }, 'margin: 0 !important; padding: 4px 8px !important;'],
      [{ fontWeight: 600, lineHeight: 1.4, opacity: 0.5, flex: 1, zIndex: 2 }, 'font-weight: 600 !important; line-height: 1.4 !important; opacity: 0.5 !important; flex: 1 !important; z-index: 2 !important;'],
      [{ WebkitLineClamp: 2 }, '-webkit-line-clamp: 2 !important;'],
      [{ '--zr-renk': 'red', color: 'var(--zr-renk)' }, '--zr-renk: red !important; color: var(--zr-renk) !important;'],
      [{ color: undefined, background: null, border: false, outline: '', fontSize: 12 }, 'font-size: 12px !important;'],
    ];
    for (const [stil, beklenen] of durumlar) {
      const sinif = sinifi(stil);
      expect(sinif).toMatch(/^zs[0-9a-z]+$/);
      const kural = kurallar().find((k) => k.startsWith(`.${sinif} `));
      // compared as the engine writes the expected declarations out
      const olcu = document.createElement('div').style;
      olcu.cssText = beklenen;
      expect(kural.replace(/^[^{]*\{\s*|\s*\}$/g, ''), JSON.stringify(stil)).toBe(olcu.cssText);
    }
  });

  it('gives one class to one set of values, and keeps inline what must stay inline', () => {
    const sinifi = stilSiniflari({ belge: document, enCok: 4 });
    const a = sinifi({ color: 'red', width: 10 });
    expect(sinifi({ color: 'red', width: 10 })).toBe(a);
    expect(sinifi({ color: 'red', width: '10px' })).toBe(a);
    expect(sinifi({ width: 10, color: 'red' })).not.toBe(a);
    expect(sinifi({ color: undefined })).toBe('');
    // a grid's columns (the narrow-window rules find them inline) and a position that follows the pointer
    expect(sinifi({ display: 'grid', gridTemplateColumns: 'repeat(2, minmax(0, 1fr))' })).toBeNull();
    expect(sinifi({ position: 'absolute', left: 10, top: 20 })).toBeNull();
    expect(sinifi({ position: 'absolute', left: '40%' })).toBeNull();
    expect(sinifi({ position: 'sticky', left: 0 })).toMatch(/^zs/);
    // the fourth distinct style fills the sheet; later ones stay inline, known ones keep their class
    expect(sinifi({ color: 'blue' })).toMatch(/^zs/);
    expect(sinifi({ color: 'green' })).toBeNull();
    expect(sinifi({ color: 'red', width: 10 })).toBe(a);
    expect(kurallar()).toHaveLength(4);
  });

  it('cannot be made to write a rule of its own by a value', () => {
    const sinifi = stilSiniflari({ belge: document });
    sinifi({ color: 'red; } body { display: none', background: 'url(x)} * {color:red' });
    expect(kurallar()).toHaveLength(1);
    expect(getComputedStyle(document.body).display).not.toBe('none');
  });

  it('leaves the page without a document, components and unstyled elements alone', () => {
    const sinifi = stilSiniflari();
    const stil = { color: 'red' };
    expect(sinifi(stil)).toBeNull();
    expect(stilsizOzellikler(sinifi, 'div', { style: stil })).toEqual({ style: stil });
    const bilesen = () => null;
    const sayfaSinifi = stilSiniflari({ belge: document });
    expect(stilsizOzellikler(sayfaSinifi, bilesen, { style: stil })).toEqual({ style: stil });
    const yalin = { id: 'a' };
    expect(stilsizOzellikler(sayfaSinifi, 'div', yalin)).toBe(yalin);
  });

  it('reaches the page as a class in place of the style attribute, through the screens\' JSX', async () => {
    await act(async () => ekran.kok.render(
      <div className="zr-kutu" style={{ display: 'flex', gap: 8 }}>
        <span style={{ display: 'flex', gap: 8 }}>a</span>
        <svg style={{ opacity: 0.5 }} />
        <div style={{ display: 'grid', gridTemplateColumns: '1fr 1fr' }} />
      </div>,
    ));
    const kutu = ekran.kap.querySelector('.zr-kutu');
    const [span, svg, izgara] = kutu.children;
    expect(kutu.hasAttribute('style')).toBe(false);
    expect(kutu.className).toMatch(/^zr-kutu zs[0-9a-z]+$/);
    expect(span.className).toBe(kutu.className.split(' ')[1]);
    expect(svg.getAttribute('class')).toMatch(/^zs/);
    expect(getComputedStyle(span).display).toBe('flex');
    expect(izgara.getAttribute('style')).toBe('display: grid; grid-template-columns: 1fr 1fr;');
  });
});
