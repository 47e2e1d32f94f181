// @vitest-environment jsdom
import { describe, it, expect } from 'vitest';
import { kutuyuIsaretle } from './tutulanSutunlar.js';

const kutu = (scrollWidth, clientWidth, scrollLeft) => {
  const k = document.createElement('div');
  k.className = 'vt-tablo-kaydirma';
  Object.defineProperty(k, 'scrollWidth', { value: scrollWidth });
  Object.defineProperty(k, 'clientWidth', { value: clientWidth });
  Object.defineProperty(k, 'scrollLeft', { value: scrollLeft, writable: true });
  return k;
};

describe('which side of a scrolling table goes on beneath its held columns', () => {
  it.each([
    // scrollWidth, clientWidth, scrollLeft → left, right
    [900, 900, 0, false, false], // fits: nothing beneath
    [901, 900, 0, false, false], // a pixel of rounding is no overflow
    [1500, 900, 0, false, true], // as it opens: the rest lies beneath the right-hand columns
    [1500, 900, 300, true, true],
    [1500, 900, 600, true, false], // at the far end
    [1500, 900, 599.8, true, false],
  ])('%i in %i scrolled %f', (sw, cw, sl, sol, sag) => {
    const k = kutu(sw, cw, sl);
    k.setAttribute('data-zr-sol-altinda', ''); // a stale mark goes
    kutuyuIsaretle(k);
    expect([k.hasAttribute('data-zr-sol-altinda'), k.hasAttribute('data-zr-sag-altinda')]).toEqual([sol, sag]);
  });
});
