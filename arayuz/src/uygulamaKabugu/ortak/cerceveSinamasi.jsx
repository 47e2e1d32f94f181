// Whole-frame scenarios in jsdom: the kit loaded once, each test in a fresh root and a clean
// page afterwards, and the helpers that draw the application, wait, find, click and type.
// Call at the level of a test file.
import React, { act } from 'react';
import { beforeAll, vi } from 'vitest';
import { kitliSahne, bekle, tikla, toastlar } from './sinamaSahnesi.js';
import { kabukDeposu } from '../../veriKoprusu/depo.js';
import { DESTEK } from '../../veriKoprusu/urunKatalogu.js';
import Uygulama from '../Uygulama.jsx';
import { FIRMA_TURLERI, turGovdesi } from '../firmaTurleri.jsx';
import { genelEkranlariHazirla } from '../../genelIsletme/GenelIsletmeGovdesi.jsx';
import { akaryakitEkranlariHazirla } from '../../akaryakitIstasyonu/AkaryakitGovdesi.jsx';

// bekleme: how long kadar() waits by default (a condition that holds ends the wait at once; on
// a fresh clone with two cores the first firm switch of a run took over 2 s, while modules were
// still being transformed); once/sonra: extra clean-up around the page's.
export function cerceveSinamasi({ bekleme = 8000, once, sonra } = {}) {
  const s = kitliSahne({ once, sonra });
  beforeAll(async () => {
    window.scrollTo = () => {};
    // Every kind's body and screens in ahead, as the program's idle loading leaves them, so a
    // scenario's clicks find their page drawn (the loading itself is tested on its own).
    await Promise.all([...FIRMA_TURLERI.map((t) => turGovdesi(t).hazirla()), genelEkranlariHazirla(), akaryakitEkranlariHazirla()]);
  });
  // generous limits for a loaded two-core machine
  vi.setConfig({ testTimeout: 20000 });

  async function kadar(kosul, sure = bekleme) {
    const son = Date.now() + sure;
    while (!kosul()) {
      if (Date.now() > son) throw new Error('koşul gelmedi');
      await bekle(10);
    }
  }
  const bul = (metin, secici = 'button') => [...document.querySelectorAll(secici)].find((o) => o.textContent.trim() === metin);
  function yaz(girdi, deger) {
    Object.getOwnPropertyDescriptor(window.HTMLInputElement.prototype, 'value').set.call(girdi, deger);
    girdi.dispatchEvent(new Event('input', { bubbles: true }));
  }
  // Draws the application over the fake host `kabuk` and waits for its frame; answers the store.
  async function ciz(kabuk) {
    // The support contacts as the program passes them, so that link checks run as they do there.
    const depo = kabukDeposu(kabuk.cagir, { destek: DESTEK });
    await act(async () => s.kok.render(<Uygulama depo={depo} />));
    await kadar(() => document.querySelector('.vt-firma-karti'));
    return depo;
  }
  // The settings page from the menu, at its tab `ad` (the tab's id without "zr-ayar-sekme-").
  async function ayarSekmesi(ad) {
    await tikla(bul('Ayarlar'));
    await act(async () => document.getElementById('zr-ayar-sekme-' + ad).click());
  }
  return { s, bekle, kadar, bul, tikla, yaz, toastlar, ciz, ayarSekmesi };
}
