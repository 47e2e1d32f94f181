// @vitest-environment jsdom
import { describe, it, expect } from 'vitest';
import React, { act, useState } from 'react';
import { sahne } from '../uygulamaKabugu/ortak/sinamaSahnesi.js';
import { TutarKutusu } from './TutarKutusu.jsx';

const s = sahne();
let verilenler;

function Alan({ ilk = '' }) {
  const [d, setD] = useState(ilk);
  return (
    <TutarKutusu
      deger={d}
      onDeger={(v) => {
        verilenler.push(v);
        setD(v);
      }}
    />
  );
}

async function ciz(ilk) {
  verilenler = [];
  await act(async () => s.kok.render(<Alan ilk={ilk} />));
  const el = s.kap.querySelector('input');
  await act(async () => el.focus());
  return el;
}

const degerAyarla = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;

// Types one character at the caret the way the browser does: the value changes, the caret
// moves past the character, then the input event fires.
async function yaz(el, metin) {
  for (const ch of metin) {
    const olay = new KeyboardEvent('keydown', { key: ch, bubbles: true, cancelable: true });
    await act(async () => el.dispatchEvent(olay));
    if (olay.defaultPrevented) continue;
    const bas = el.selectionStart;
    const son = el.selectionEnd;
    const yeni = el.value.slice(0, bas) + ch + el.value.slice(son);
    await act(async () => {
      degerAyarla.call(el, yeni);
      el.setSelectionRange(bas + 1, bas + 1);
      el.dispatchEvent(new Event('input', { bubbles: true }));
    });
  }
}

async function tus(el, key) {
  await act(async () => el.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true })));
}

describe('TutarKutusu', () => {
  it.each([
    // start value (stored), caret, typed keys, shown text, caret, last stored text
    ['', 0, '1234567', '1.234.567', 9, '1234567'],
    ['', 0, '1453,05', '1.453,05', 8, '1453.05'],
    ['', 0, '1453.05', '1.453,05', 8, '1453.05'],
    ['123456', 3, '7', '1.237.456', 5, '1237456'],
    ['1234', 0, '9', '91.234', 1, '91234'],
    ['1453', 5, '.', '1.453,', 6, '1453.'],
    ['', 0, '0007', '7', 1, '7'],
    ['', 0, '12,345', '12,34', 5, '12.34'],
    ['', 0, '-5', '5', 1, '5'],
    ['5', 0, '-', '-5', 0, '-5'],
  ])('from %j at %s typing %j shows %j with the caret at %s', async (ilk, imlec, tuslar, gorunen, yeniImlec, saklanan) => {
    const el = await ciz(ilk);
    el.setSelectionRange(imlec, imlec);
    await yaz(el, tuslar);
    expect(el.value).toBe(gorunen);
    expect(el.selectionStart).toBe(yeniImlec);
    expect(verilenler.at(-1)).toBe(saklanan);
  });

  it('a formula is kept as typed, previewed, and evaluated on Enter', async () => {
    const el = await ciz('');
    await yaz(el, '=1500+250x2');
    expect(el.value).toBe('=1500+250x2');
    expect(el.className).toContain('zr-tutar--formul');
    expect(document.body.querySelector('.zr-formul-onizleme').textContent).toBe('= 2.000,00');
    await tus(el, 'Enter');
    expect(verilenler.at(-1)).toBe('2000');
    expect(el.value).toBe('2.000');
    expect(document.body.querySelector('.zr-formul-onizleme')).toBeNull();
  });

  it('a dot inside a formula is a comma, and leaving the field evaluates', async () => {
    const el = await ciz('');
    await yaz(el, '=10/3+1.5');
    expect(el.value).toBe('=10/3+1,5');
    await act(async () => el.blur());
    expect(verilenler.at(-1)).toBe('4.83');
  });

  it('an invalid formula stays as typed and says so', async () => {
    const el = await ciz('=10/0');
    expect(el.getAttribute('aria-invalid')).toBe('true');
    expect(el.title).toBe('Geçersiz formül');
    expect(document.body.querySelector('.zr-formul-onizleme').textContent).toBe('geçersiz formül');
    await tus(el, 'Enter');
    await act(async () => el.blur());
    expect(verilenler).toEqual([]);
    expect(el.value).toBe('=10/0');
  });

  it('a plain amount has the hint as its title and no invalid mark', async () => {
    const el = await ciz('12.5');
    expect(el.value).toBe('12,5');
    expect(el.getAttribute('aria-invalid')).toBeNull();
    expect(el.title).toBe('Hesap için = ile başlayın, ör. =1500+250*2');
    expect(el.placeholder).toBe('0,00');
    expect(el.inputMode).toBe('decimal');
  });
});
