// @vitest-environment jsdom
import { describe, it, expect, vi } from 'vitest';
import { yapiskanCubukAltindaKalmasin } from './kancalar.js';

const kutu = (el, top, bottom) => {
  el.getBoundingClientRect = () => ({ top, bottom, height: bottom - top, left: 0, right: 100, width: 100 });
};

describe('a field focused under the sticky bar', () => {
  it('is scrolled to the middle; a field above the bar or inside it is left alone', () => {
    document.body.innerHTML = '<input id="ust"><input id="alt"><div class="zr-kaydet-cubugu"><button id="d">Kaydet</button></div>';
    const [ust, alt, d] = ['ust', 'alt', 'd'].map((id) => document.getElementById(id));
    kutu(document.querySelector('.zr-kaydet-cubugu'), 700, 760);
    kutu(ust, 100, 130);
    kutu(alt, 710, 740);
    kutu(d, 715, 745);
    for (const el of [ust, alt, d]) el.scrollIntoView = vi.fn();
    const coz = yapiskanCubukAltindaKalmasin('.zr-kaydet-cubugu');
    for (const el of [ust, alt, d]) el.focus();
    expect([ust, alt, d].map((el) => el.scrollIntoView.mock.calls.length)).toEqual([0, 1, 0]);
    coz();
    ust.focus();
    alt.focus();
    expect(alt.scrollIntoView.mock.calls.length).toBe(1);
  });
});
