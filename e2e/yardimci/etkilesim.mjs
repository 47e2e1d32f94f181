// Interaction helpers the window suites share: clicks and keys in the page through WebDriver,
// the desktop's own dialogs through xdotool (GTK ignores sent events, so a dialog is focused
// with `windowfocus --sync` and keys go to whatever has the focus), waits and screenshots.
// `o` is a session from oturumAc(); `k` anything with the user's `ortam` (a session or a user).
import { spawn } from 'node:child_process';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import { X_YARDIMCI, bekle, kosulBekle } from './ortam.mjs';

// --- the page, through WebDriver ----------------------------------------------------------

// Marks the first visible, enabled, uncovered element matching `css` whose trimmed text is `metin` (any text when omitted) and returns its WebDriver id.
export async function hedefle(o, css, metin) {
  await kosulBekle(
    () =>
      o.betik(
        `var css = arguments[0], metin = arguments[1];
         var l = [].slice.call(document.querySelectorAll(css)).filter(function (e) {
           if ((metin !== null && e.textContent.trim() !== metin) || e.disabled || !e.getClientRects().length) return false;
           if (e.closest('.vt-katman') && !e.closest('.vt-katman--acik')) return false;
           // not covered, and no longer moving in: the point under its centre is itself
           e.scrollIntoView({ block: 'center', inline: 'nearest' });
           var r = e.getBoundingClientRect();
           var ust = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
           return !!ust && (ust === e || e.contains(ust) || (e.labels && [].some.call(e.labels, function (l) { return l.contains(ust); })));
         });
         if (!l.length) return false;
         l[0].setAttribute('data-sinama-hedef', '1');
         return true;`,
        css,
        metin ?? null,
      ),
    { aciklama: css + ' ' + (metin || '') },
  );
  const oge = await o.bul('[data-sinama-hedef]');
  await o.betik(`document.querySelector('[data-sinama-hedef]').removeAttribute('data-sinama-hedef');`);
  return oge;
}

// Once a firm is chosen, its page comes with its documents: until then the old firm's page stays
// on screen. Waits for the firm card to name the chosen firm.
export async function firmaGecildi(o, ad) {
  await kosulBekle(
    () => o.betik(`const a = document.querySelector('.vt-firma-karti__ad'); return !!a && a.textContent === arguments[0];`, ad),
    { aciklama: 'firma kartında ' + ad },
  );
}

// Clicks (a real WebDriver click) the element hedefle() finds.
export async function tikla(o, css, metin) {
  await o.tikla(await hedefle(o, css, metin));
}

// Clears the field hedefle() finds and types `metin` into it.
export async function yaz(o, css, metin) {
  const oge = await hedefle(o, css);
  await o.wd('POST', `/element/${oge}/clear`, {});
  await o.yaz(oge, metin);
}

// WebDriver key codes for tuslar().
// Page-side source of an async function that gives the address of the program's Orka worker:
// the screens come in chunks of their own, so the worker is named by one the bundle reaches.
export const ORKA_ISCISI_ADRESI = `async () => {
  const gorulen = new Set();
  const sira = [document.querySelector('script[src*="/assets/index-"]').src.replace(/^.*\\/assets\\//, '')];
  while (sira.length) {
    const parca = sira.shift();
    if (gorulen.has(parca)) continue;
    gorulen.add(parca);
    const metin = await (await fetch('/assets/' + parca)).text();
    const ad = (metin.match(/orka\\.worker-[\\w-]+\\.js/) || [])[0];
    if (ad) return '/assets/' + ad;
    for (const m of metin.matchAll(/[\\w.-]+-[\\w-]{8}\\.js/g)) if (!/\\.worker-/.test(m[0])) sira.push(m[0]);
  }
  return null;
}`;

export const TUS = { ENTER: '\uE007', CTRL: '\uE009', ESC: '\uE00C', TAB: '\uE004', SIL: '\uE017', SHIFT: '\uE008' };

// Real key presses to the focused element, in order: a string is typed key by key, an array is a chord (all down, then up in reverse).
export async function tuslar(o, ...parcalar) {
  const eylemler = [];
  for (const p of parcalar) {
    if (Array.isArray(p)) {
      for (const t of p) eylemler.push({ type: 'keyDown', value: t });
      for (const t of [...p].reverse()) eylemler.push({ type: 'keyUp', value: t });
    } else {
      for (const ch of p) eylemler.push({ type: 'keyDown', value: ch }, { type: 'keyUp', value: ch });
    }
  }
  await o.wd('POST', '/actions', { actions: [{ type: 'key', id: 'klavye', actions: eylemler }] });
  await o.wd('DELETE', '/actions');
}

// The focused element's id, else its aria-label, else its placeholder, else its tag name.
export const odaktaki = (o) =>
  o.betik('var e = document.activeElement; return e ? (e.id || e.getAttribute("aria-label") || e.placeholder || e.tagName) : null;');

// Waits until an element matching `css` (the whole page when omitted) contains `metin`; returns that element's text.
export const metinBekle = (o, metin, css = 'body') =>
  kosulBekle(
    () =>
      o.betik(
        'var m = arguments[1]; var e = [].find.call(document.querySelectorAll(arguments[0]), function (x) { return x.textContent.indexOf(m) >= 0; }); return e ? e.textContent : false;',
        css,
        metin,
      ),
    { aciklama: `"${metin}" metni` },
  );

// The texts of the notifications (toasts) on screen.
export const bildirimler = (o) => o.betik('return [].map.call(document.querySelectorAll(".vt-bildirim__metin"), function (e) { return e.textContent; });');

// Waits until a notification containing `parca` is on screen.
export const bildirimBekle = (o, parca) => metinBekle(o, parca, '.vt-bildirim');

// --- screenshots ------------------------------------------------------------------------

// Checks a PNG's signature and header and returns its size { en, boy }.
export function pngBoyutu(b) {
  assert.ok(b.length > 33, 'PNG çok kısa');
  assert.deepEqual([...b.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'PNG imzası');
  assert.equal(b.readUInt32BE(8), 13, 'IHDR uzunluğu');
  assert.equal(b.subarray(12, 16).toString('latin1'), 'IHDR');
  return { en: b.readUInt32BE(16), boy: b.readUInt32BE(20) };
}

// Writes the window as it is now to `klasor/ad.png`, once the page has settled.
export async function ekranKaydet(o, klasor, ad) {
  fs.mkdirSync(klasor, { recursive: true });
  await bekle(300);
  fs.writeFileSync(path.join(klasor, ad + '.png'), await o.ekranGoruntusu());
}

// Writes `klasor/ad-<width>-<theme>.png` at 1280 and 980 px × 820 in both themes (nothing when `klasor` is empty), scrolling `gorunecek` into view first and adding `ad-alt-…` with `kaydir` scrolled in; the window's size and theme are restored.
export async function ekranGoruntuleri(o, klasor, ad, { gorunecek, kaydir } = {}) {
  if (!klasor) return;
  fs.mkdirSync(klasor, { recursive: true });
  const eskiBoyut = await o.wd('GET', '/window/rect');
  const eskiTema = await o.betik('return window.Drovalis.tema();');
  const yaz = async (dosya) => {
    // two frames after the last change: the theme's colours and the new width are drawn
    await o.asenkronBetik('var bitti = arguments[0]; requestAnimationFrame(function () { requestAnimationFrame(function () { bitti(); }); });');
    await bekle(250);
    fs.writeFileSync(path.join(klasor, dosya), await o.ekranGoruntusu());
  };
  for (const genislik of [1280, 980]) {
    await o.wd('POST', '/window/rect', { width: genislik, height: 820 });
    for (const tema of ['acik', 'koyu']) {
      await o.betik('window.Drovalis.temaAyarla(arguments[0]);', tema);
      if (gorunecek) await o.betik('var e = document.querySelector(arguments[0]); if (e) e.scrollIntoView({ block: "start" });', gorunecek);
      await yaz(`${ad}-${genislik}-${tema}.png`);
      if (kaydir) {
        await o.betik('var e = document.querySelector(arguments[0]); if (e) e.scrollIntoView();', kaydir);
        await yaz(`${ad}-alt-${genislik}-${tema}.png`);
      }
    }
  }
  await o.wd('POST', '/window/rect', { width: eskiBoyut.width, height: eskiBoyut.height });
  await o.betik('window.Drovalis.temaAyarla(arguments[0]);', eskiTema);
}

// --- the desktop's dialogs, through xdotool ------------------------------------------------

// Runs xdotool in the user's display; resolves with its trimmed output, rejects when it fails (a search that finds nothing fails).
export function xdotool(k, ...argumanlar) {
  return new Promise((coz, reddet) => {
    const p = spawn('xdotool', argumanlar, { env: k.ortam, stdio: ['ignore', 'pipe', 'pipe'] });
    let cikti = '';
    let hata = '';
    p.stdout.on('data', (b) => (cikti += b));
    p.stderr.on('data', (b) => (hata += b));
    // 'close', not 'exit': the output may still be in the pipe when the process has ended
    p.on('close', (kod) => (kod === 0 ? coz(cikti.trim()) : reddet(new Error(`xdotool ${argumanlar.join(' ')}: ${kod} ${hata}`))));
  });
}

// The ids of the visible windows whose title is exactly `baslik` (empty when there is none).
export async function pencereler(k, baslik) {
  const kacisli = baslik.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  try {
    return (await xdotool(k, 'search', '--onlyvisible', '--name', `^${kacisli}$`)).split('\n').filter(Boolean);
  } catch {
    return [];
  }
}

// Waits for a visible window titled `baslik`, gives it the keyboard focus and returns its id.
export async function pencereyiOdakla(k, baslik) {
  const kimlik = await kosulBekle(async () => (await pencereler(k, baslik))[0], { aciklama: `"${baslik}" penceresi` });
  await xdotool(k, 'windowfocus', '--sync', kimlik);
  return kimlik;
}

// Waits until no visible window is titled `baslik`.
export const pencereKapandi = (k, baslik) =>
  kosulBekle(async () => (await pencereler(k, baslik)).length === 0, { aciklama: `"${baslik}" penceresinin kapanması` });

// Presses keys (xdotool key names, e.g. 'Return', 'ctrl+a') in the focused window.
export const tusBas = (k, ...tuslar) => xdotool(k, 'key', '--clearmodifiers', ...tuslar);

// Types `metin` into the focused window as a keyboard would; its letters missing from the keyboard map (ı, ş, ₺…) are bound first, since xdotool's own short-lived binding is gone before a busy GTK dialog reads the key.
export async function klavyeyleYaz(k, metin) {
  const kod = await new Promise((coz, reddet) => {
    const p = spawn(X_YARDIMCI, ['tus-bagla', metin], { env: k.ortam, stdio: 'ignore' });
    p.on('error', reddet);
    p.on('exit', coz);
  });
  if (kod !== 0) throw new Error(`tuşlar klavye haritasına bağlanamadı (${kod}): ${metin}`);
  await xdotool(k, 'type', '--delay', '20', metin);
}

// Opens a GTK file dialog's location field (its first keys would otherwise go to the list's search).
export async function konumAlaniniAc(k) {
  await tusBas(k, 'ctrl+l');
  await bekle(300);
}

// In the file dialog titled `baslik`: focuses it, replaces the name field with `yol` and presses `son` ('Return' saves, 'Escape' cancels).
export async function kaydetmePenceresindeYaz(k, baslik, yol, son = 'Return') {
  await pencereyiOdakla(k, baslik);
  await tusBas(k, 'ctrl+a');
  await klavyeyleYaz(k, yol);
  await tusBas(k, son);
}

// In the open dialog titled `baslik`: focuses it, types `yol` into its location field and presses Return.
export async function acmaPenceresindeSec(k, baslik, yol) {
  await pencereyiOdakla(k, baslik);
  await konumAlaniniAc(k);
  await klavyeyleYaz(k, yol);
  await tusBas(k, 'Return');
}
