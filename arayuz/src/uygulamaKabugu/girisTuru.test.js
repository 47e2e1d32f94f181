// @vitest-environment jsdom
import { describe, it, expect } from 'vitest';
import { girisTurunuIzle, klavyeyleMi } from './girisTuru.js';

describe('the last move: key or pointer', () => {
  it('a key counts as the keyboard, a pointer press as the pointer, a modifier alone as neither', () => {
    const birak = girisTurunuIzle(document);
    const tus = (key) => document.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
    const bas = (tur) => document.dispatchEvent(new Event(tur, { bubbles: true }));
    const sira = [];
    bas('mousedown');
    sira.push(klavyeyleMi());
    tus('Enter');
    sira.push(klavyeyleMi());
    bas('pointerdown');
    sira.push(klavyeyleMi());
    tus('Control');
    tus('Shift');
    sira.push(klavyeyleMi());
    tus('Tab');
    sira.push(klavyeyleMi());
    bas('mousedown');
    sira.push(klavyeyleMi());
    birak();
    tus('a');
    sira.push(klavyeyleMi());
    expect(sira).toEqual([false, true, false, false, true, false, false]);
  });
});
