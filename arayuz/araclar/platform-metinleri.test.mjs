// The program runs on a Linux desktop: no text the user reads names another platform's account,
// cloud folder, web engine, recycle bin or a browser the program is not. (The problem report's
// own environment line may still say Windows when that is where a page runs.)
import fs from 'node:fs';
import path from 'node:path';
import { describe, expect, it } from 'vitest';

import { KOK } from './surum.mjs';

const YASAK = [/Windows(?!-1254)/, /OneDrive/, /WebView2/, /Geri Dönüşüm/, /bu tarayıcıda/i, /web sürümünden/];
const KLASORLER = [
  ['arayuz/src', /\.(js|jsx)$/],
  ['arayuz/kit', /\.js$/],
  ['arayuz/public/drovalis-kit', /\.json$/],
  ['src', /\.(cpp|hpp)$/],
  ['kilavuz', /\.html$/],
];
// The environment line of a problem report reads the engine's own user agent.
const IZINLI = new Set(["arayuz/src/sorunBildirimi/sorunMetinleri.js:  if (/Windows/.test(ua)) sistem = 'Windows';"]);

function dosyalar(klasor, desen) {
  const sonuc = [];
  for (const g of fs.readdirSync(path.join(KOK, klasor), { withFileTypes: true })) {
    const goreli = klasor + '/' + g.name;
    if (g.isDirectory()) sonuc.push(...dosyalar(goreli, desen));
    else if (desen.test(g.name) && !/\.test\./.test(g.name)) sonuc.push(goreli);
  }
  return sonuc;
}

describe('bu platformun metinleri', () => {
  it('kullanıcının okuduğu hiçbir metin başka bir platformu anlatmaz', () => {
    const bulunan = [];
    for (const [klasor, desen] of KLASORLER) {
      for (const dosya of dosyalar(klasor, desen)) {
        for (const satir of fs.readFileSync(path.join(KOK, dosya), 'utf8').split('\n')) {
          if (YASAK.some((y) => y.test(satir)) && !IZINLI.has(dosya + ':' + satir)) bulunan.push(dosya + ': ' + satir.trim().slice(0, 120));
        }
      }
    }
    expect(bulunan).toEqual([]);
  });
});
