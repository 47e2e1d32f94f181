import { describe, it, expect } from 'vitest';
import { kayitKarari, KAYIT_ISTEGI, KAYIT_KARARI } from './kayitKarari.js';

const { dugme, tus } = KAYIT_ISTEGI;
const { yoksay, sifirSor, kaydet } = KAYIT_KARARI;

describe('kayitKarari', () => {
  it.each([
    // how asked, something typed, an amount, editing → decision
    ['a key on a form that holds only its proposals', tus, false, false, false, yoksay],
    ['the save button on that form: a day without sales, asked first', dugme, false, false, false, sifirSor],
    ['a key once a Z-No was typed, still without an amount', tus, true, false, false, sifirSor],
    ['a key with amounts typed', tus, true, true, false, kaydet],
    ['the button with amounts typed', dugme, true, true, false, kaydet],
    ['a key on a stored record opened and left as it was', tus, false, true, true, kaydet],
    ['a stored record whose amounts were all emptied', tus, true, false, true, sifirSor],
    ['a call that does not say how it was asked counts as a key', undefined, false, false, false, yoksay],
  ])('%s', (_, istek, yazilanVar, tutarVar, duzenleme, beklenen) => {
    expect(kayitKarari({ istek, yazilanVar, tutarVar, duzenleme })).toBe(beklenen);
  });
});
