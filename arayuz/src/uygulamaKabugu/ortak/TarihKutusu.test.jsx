// @vitest-environment jsdom
import { describe, it, expect } from 'vitest';
import React, { act, useState } from 'react';
import { sahne } from './sinamaSahnesi.js';
import { TarihKutusu } from './TarihKutusu.jsx';
import { sinirSakla, tarihSiniri, yilDisiSinirHatasi } from '../listeler.js';

const s = sahne();
const degerAyarla = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;

// A list's start filter, as the lists keep it: a bound outside the year falls back to the
// default month; every value handed on is noted.
function Suzgec({ verilenler }) {
  const [kayitli, setKayitli] = useState('');
  const deger = tarihSiniri(kayitli, 2026, '2026-12-01');
  return (
    <>
      <TarihKutusu deger={deger} onDeger={(v) => (verilenler.push(v), setKayitli(sinirSakla(v)))} denetle={(g) => yilDisiSinirHatasi(g, 2026)} />
      <button type="button" onClick={() => setKayitli('2026-10-01')}>Ekim</button>
    </>
  );
}

function Form({ verilenler }) {
  const [tarih, setTarih] = useState('2026-12-01');
  return (
    <>
      <TarihKutusu formda deger={tarih} onDeger={(v) => (verilenler.push(v), setTarih(v))} />
      <output>{tarih}</output>
    </>
  );
}

// Ctrl+A, then the keys one by one (the first replaces the selected text; none empties it);
// answers what the field showed after each key.
async function tusTus(el, tuslar) {
  const gorulen = [];
  await act(async () => el.focus());
  for (const [i, t] of (tuslar === '' ? [''] : [...tuslar]).entries()) {
    const metin = i === 0 ? t : el.value + t;
    await act(async () => {
      degerAyarla.call(el, metin);
      el.dispatchEvent(new Event('input', { bubbles: true }));
    });
    gorulen.push(el.value);
  }
  return gorulen;
}
const birak = (el) => act(async () => el.blur());
// The filter drawn: its field and the values it handed on.
async function suzgecCiz() {
  const verilenler = [];
  await act(async () => s.kok.render(<Suzgec verilenler={verilenler} />));
  return { el: s.kap.querySelector('input'), verilenler };
}

describe('TarihKutusu', () => {
  it.each([
    ['01.11.2026', '01.11.2026'],
    ['01112026', '01.11.2026'],
    ['1.11.26', '1.11.26'],
  ])('a list filter typed %j key by key is never rewritten, and reads once complete or left', async (tuslar, sonGorunen) => {
    const { el, verilenler } = await suzgecCiz();
    expect(el.value).toBe('01.12.2026');
    const gorulen = await tusTus(el, tuslar);
    // each key only adds to the text (a dot may come by itself)
    for (let i = 1; i < gorulen.length; i++) expect(gorulen[i].startsWith(gorulen[i - 1])).toBe(true);
    expect(gorulen.at(-1)).toBe(sonGorunen);
    expect(el.getAttribute('aria-invalid')).toBe(null);
    await birak(el);
    expect(verilenler).toEqual(['2026-11-01']);
    expect(el.value).toBe('01.11.2026');
  });

  it('a list filter refuses a day of another year and an impossible day, keeping its bound; a new bound from outside clears the text', async () => {
    const { el, verilenler } = await suzgecCiz();
    await tusTus(el, '01.11.2025');
    // complete: said at once, while still typed
    expect(el.title).toBe('Tarih 2026 yılında olmalı; başka yıl için önce “Yıl”ı değiştirin.');
    await birak(el);
    expect(el.value).toBe('01.11.2025');
    expect(el.getAttribute('aria-invalid')).toBe('true');
    await tusTus(el, '31.02.2026');
    await birak(el);
    expect(el.title).toBe('Takvimde böyle bir gün yok.');
    expect(verilenler).toEqual([]);
    await act(async () => s.kap.querySelector('button').click());
    expect([el.value, el.getAttribute('aria-invalid')]).toEqual(['01.10.2026', null]);
    // emptied and left: no bound
    await tusTus(el, '');
    await birak(el);
    expect(verilenler).toEqual(['']);
    expect(el.value).toBe('');
  });

  it('Enter reads a short year at once, in the field', async () => {
    const { el, verilenler } = await suzgecCiz();
    await tusTus(el, '1.11.26');
    expect(verilenler).toEqual([]);
    await act(async () => el.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true })));
    expect(verilenler).toEqual(['2026-11-01']);
    expect(el.value).toBe('01.11.2026');
    expect(document.activeElement).toBe(el);
  });

  it('in a form the value is empty while the date is half typed, so nothing is saved under the date that stood before', async () => {
    const verilenler = [];
    await act(async () => s.kok.render(<Form verilenler={verilenler} />));
    const el = s.kap.querySelector('input');
    const deger = () => s.kap.querySelector('output').textContent;
    await tusTus(el, '01.11.20');
    expect(deger()).toBe('');
    await tusTus(el, '01.11.2026');
    expect(deger()).toBe('2026-11-01');
    await tusTus(el, '1.11.26');
    expect(deger()).toBe('');
    // Ctrl+S reads it before the form saves
    await act(async () => el.dispatchEvent(new KeyboardEvent('keydown', { key: 's', ctrlKey: true, bubbles: true, cancelable: true })));
    expect(deger()).toBe('2026-11-01');
    await tusTus(el, '32.11.2026');
    await birak(el);
    expect([deger(), el.value, el.getAttribute('aria-invalid')]).toEqual(['', '32.11.2026', 'true']);
    expect(verilenler.filter((v) => v !== '')).toEqual(['2026-11-01', '2026-11-01']);
  });
});
