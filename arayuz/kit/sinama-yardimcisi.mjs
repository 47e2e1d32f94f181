// What every kit test needs: the generated kit running in the test's page (the jsdom
// environment), media queries the test can steer, and a clean page after each test.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll } from 'vitest';
import { kitMetni } from '../araclar/kit-olustur.mjs';

const bolumKlasoru = path.dirname(fileURLToPath(import.meta.url));

// `koyu` answers the dark colour preference, `dar` every width condition; with `genislik`
// (a window width in px) the width conditions are answered by that width instead. The kit's
// listeners are kept so a test can report a change.
export const medya = { koyu: false, dar: false, genislik: null, dinleyiciler: [] };

export function medyaDegisti(desen, matches) {
  medya.dinleyiciler.filter((d) => desen.test(d.q)).forEach((d) => d.f({ matches }));
}

// Runs the kit script as the page's own script would, then the document's ready step.
// `once` runs before the script (for example to store a theme chosen earlier). The window and
// document are bound to the script, so the kit's observers that fire while the test page is
// taken down still find them.
export function kitiYukle({ once } = {}) {
  window.matchMedia = (q) => ({
    media: q,
    get matches() {
      if (/dark/.test(q)) return medya.koyu;
      const sinir = /max-width:\s*([\d.]+)px/.exec(q);
      if (sinir) return medya.genislik === null ? medya.dar : medya.genislik <= Number(sinir[1]);
      return false;
    },
    addEventListener: (t, f) => medya.dinleyiciler.push({ q, f }),
    removeEventListener() {},
  });
  if (typeof once === 'function') once();
  new Function('window', 'document', kitMetni())(window, document);
  document.dispatchEvent(new Event('DOMContentLoaded'));
  return window.Drovalis;
}

// After each test: no layer or phone menu left open, an empty page and storage, wide light media.
export function sayfayiTemizle(D) {
  D._ic.acikKatmanlar().forEach((k) => D.kapat(k.kok, 'zorla'));
  D.menuKapat();
  document.body.innerHTML = '';
  localStorage.clear();
  medya.koyu = false;
  medya.dar = false;
  medya.genislik = null;
}

export const bekle = (ms = 0) => new Promise((r) => setTimeout(r, ms));

// A key pressed where the focus is (or on `hedef`); answers the event, to see whether the kit took it.
export function tus(key, o = {}, hedef = document.activeElement || document.body) {
  const e = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...o });
  hedef.dispatchEvent(e);
  return e;
}

// Runs the calling file in a zone with daylight saving (Europe/Berlin: 2026-03-29 has 23 hours,
// 2026-10-25 has 25) and gives the process its own zone back afterwards. Call at the top level.
export function yazSaatliBolgede() {
  const eski = process.env.TZ;
  process.env.TZ = 'Europe/Berlin';
  afterAll(() => {
    if (eski === undefined) delete process.env.TZ;
    else process.env.TZ = eski;
  });
}

// One section alone with the data given to it, as the build would carry it in.
export function bolumuYukle(dosya, veri) {
  const Drovalis = {};
  new Function('VERI', 'Drovalis', fs.readFileSync(path.join(bolumKlasoru, dosya), 'utf8'))(veri, Drovalis);
  return Drovalis;
}
