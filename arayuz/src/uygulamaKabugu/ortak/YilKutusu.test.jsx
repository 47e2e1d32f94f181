// @vitest-environment jsdom
import { describe, it, expect } from 'vitest';
import React, { act, useState } from 'react';
import { sahne } from './sinamaSahnesi.js';
import { YilKutusu } from './YilKutusu.jsx';

const s = sahne();
const degerAyarla = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;

function Alan({ secimler }) {
  const [yil, setYil] = useState(2026);
  return <YilKutusu yil={yil} sec={(y) => (secimler.push(y), setYil(y))} />;
}

describe('YilKutusu', () => {
  it.each([
    // typed, years chosen, error shown while typed
    ['2027', [2027], null],
    ['0026', [], 'Yıl 2000 ile 2099 arasında olmalı.'],
    ['2100', [], 'Yıl 2000 ile 2099 arasında olmalı.'],
    ['2026026', [], null],
    ['20a6', [], null],
  ])('typing %j chooses %j', async (yazilan, secilen, hata) => {
    const secimler = [];
    await act(async () => s.kok.render(<Alan key={yazilan} secimler={secimler} />));
    const el = s.kap.querySelector('input');
    expect(el.maxLength).toBe(4);
    await act(async () => {
      el.focus();
      degerAyarla.call(el, yazilan);
      el.dispatchEvent(new Event('input', { bubbles: true }));
    });
    expect(el.getAttribute('aria-invalid')).toBe(hata ? 'true' : null);
    if (hata) expect(el.title).toBe(hata);
    await act(async () => el.blur());
    expect(secimler).toEqual(secilen);
    expect(el.value).toBe(String(secilen[0] || 2026));
  });
});
