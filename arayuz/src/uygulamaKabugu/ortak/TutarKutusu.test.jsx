// @vitest-environment jsdom
import { describe, it, expect } from 'vitest';
import React, { act, useState } from 'react';
import { sahne } from './sinamaSahnesi.js';
import { TutarKutusu } from './TutarKutusu.jsx';

const s = sahne();
let verilenler;

function Alan({ ilk = '', miktar }) {
  const [d, setD] = useState(ilk);
  return (
    <TutarKutusu
      deger={d}
      miktar={miktar}
      onDeger={(v) => {
        verilenler.push(v);
        setD(v);
      }}
    />
  );
}

async function ciz(ilk, miktar) {
  verilenler = [];
  await act(async () => s.kok.render(<Alan ilk={ilk} miktar={miktar} />));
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

async function geriSil(el) {
  const bas = el.selectionStart;
  await act(async () => {
    degerAyarla.call(el, el.value.slice(0, bas - 1) + el.value.slice(bas));
    el.setSelectionRange(bas - 1, bas - 1);
    el.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

async function tus(el, key) {
  await act(async () => el.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true })));
}

describe('TutarKutusu', () => {
  it.each([
    // typed keys, stored text, shown after leaving the field, field error
    ['1.453,05', '1453.05', '1.453,05', null],
    ['1453.05', '1453.05', '1.453,05', null],
    ['1453,05', '1453.05', '1.453,05', null],
    ['1.453.000', '1453000', '1.453.000,00', null],
    ['1.453', '1453', '1.453,00', null],
    ['12,5', '12.5', '12,50', null],
    ['0007', '7', '7,00', null],
    ['-5', '-5', '-5,00', null],
    [',5', '0.5', '0,50', null],
    ['12,345', '12,345', '12,345', 'Tutarda en çok iki ondalık olur; kuruşu iki rakamla yazın.'],
    ['1453.055', '1453.055', '1453.055', 'Tutarda en çok iki ondalık olur; kuruşu iki rakamla yazın.'],
    ['12a5', '12a5', '12a5', 'Tutara yalnız rakam, nokta ve virgül yazılır.'],
    ['1,2,3', '1,2,3', '1,2,3', 'Tutarda bir virgül olur.'],
    ['1.2.3,4', '1.2.3,4', '1.2.3,4', 'Nokta binlik ayırıcıdır: 1.453,05 ya da 1453.05 gibi yazın.'],
  ])('typing %j key by key stores %j, shows %j when left, error %j', async (tuslar, saklanan, sonra, hata) => {
    const el = await ciz('');
    await yaz(el, tuslar);
    expect(el.value).toBe(tuslar);
    expect(verilenler.at(-1)).toBe(saklanan);
    await act(async () => el.blur());
    expect(el.value).toBe(sonra);
    expect(el.getAttribute('aria-invalid')).toBe(hata ? 'true' : null);
    if (hata) expect(el.title).toBe(hata);
  });

  it('an error is shown below the field while it has the focus, and goes once the text reads', async () => {
    const el = await ciz('');
    await yaz(el, '12,345');
    expect(document.body.querySelector('.zr-formul-onizleme').textContent).toBe('Tutarda en çok iki ondalık olur; kuruşu iki rakamla yazın.');
    await geriSil(el);
    expect(el.value).toBe('12,34');
    expect(verilenler.at(-1)).toBe('12.34');
    expect(document.body.querySelector('.zr-formul-onizleme')).toBeNull();
  });

  it.each([
    ['12,345', 'Miktarda en çok iki ondalık olur; litreyi 650,50 gibi yazın.'],
    ['12a5', 'Miktara yalnız rakam, nokta ve virgül yazılır.'],
    ['1,2,3', 'Miktarda bir virgül olur.'],
  ])('a quantity box (litres) typed %j speaks of the quantity: %j', async (tuslar, hata) => {
    const el = await ciz('', true);
    await yaz(el, tuslar);
    expect(document.body.querySelector('.zr-formul-onizleme').textContent).toBe(hata);
    await act(async () => el.blur());
    expect(el.title).toBe(hata);
  });

  it('a stored amount is edited from its shown form', async () => {
    const el = await ciz('1453.05');
    expect(el.value).toBe('1.453,05');
    el.setSelectionRange(0, el.value.length);
    await yaz(el, '2.000,5');
    expect(verilenler.at(-1)).toBe('2000.5');
  });

  it('a formula is kept as typed, previewed, and evaluated on Enter', async () => {
    const el = await ciz('');
    await yaz(el, '=1500+250x2');
    expect(el.value).toBe('=1500+250x2');
    expect(el.className).toContain('zr-tutar--formul');
    expect(document.body.querySelector('.zr-formul-onizleme').textContent).toBe('= 2.000,00');
    await tus(el, 'Enter');
    expect(verilenler.at(-1)).toBe('2000');
    expect(el.value).toBe('2.000,00');
    expect(document.body.querySelector('.zr-formul-onizleme')).toBeNull();
  });

  it('leaving the field evaluates a formula and shows its result with two decimals', async () => {
    const el = await ciz('');
    await yaz(el, '=10/3+1.5');
    expect(el.value).toBe('=10/3+1.5');
    await act(async () => el.blur());
    expect(verilenler.at(-1)).toBe('4.83');
    expect(el.value).toBe('4,83');
    await act(async () => el.focus());
    el.setSelectionRange(0, el.value.length);
    await yaz(el, '=10/4');
    await act(async () => el.blur());
    expect(el.value).toBe('2,50');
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
    expect(el.value).toBe('12,50');
    expect(el.getAttribute('aria-invalid')).toBeNull();
    expect(el.title).toBe('Hesap için = ile başlayın, ör. =1500+250*2');
    expect(el.placeholder).toBe('0,00');
    expect(el.inputMode).toBe('decimal');
  });
});
