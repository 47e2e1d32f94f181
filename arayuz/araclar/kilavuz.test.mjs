// The installed manual: every picture a page shows is in kilavuz/ekranlar and is one that the
// window suite e2e/kilavuz-resimleri writes (so a new run can make it again), every picture of
// that suite is used, and every link between the pages leads to a page that exists.
import fs from 'node:fs';
import path from 'node:path';
import { describe, expect, it } from 'vitest';

import { KOK } from './surum.mjs';
import { KILAVUZ_RESIMLERI } from '../../e2e/kilavuz-resimleri.mjs';

const KLASOR = path.join(KOK, 'kilavuz');
const sayfalar = fs.readdirSync(KLASOR).filter((a) => a.endsWith('.html')).sort();
const metin = (ad) => fs.readFileSync(path.join(KLASOR, ad), 'utf8');
const degerler = (html, nitelik) => [...html.matchAll(new RegExp(nitelik + '="([^"]*)"', 'g'))].map((m) => m[1]);

describe('kullanım kılavuzu', () => {
  it('her resim var, pencere sınamasının yazdığı resimlerden biri ve 1280 × 820', () => {
    const kullanilan = new Set();
    for (const ad of sayfalar) {
      for (const kaynak of degerler(metin(ad), 'src')) {
        const m = /^ekranlar\/([a-z0-9-]+\.png)$/.exec(kaynak);
        expect(m, ad + ': ' + kaynak).not.toBeNull();
        expect(KILAVUZ_RESIMLERI, ad + ': ' + kaynak).toContain(m[1]);
        const png = fs.readFileSync(path.join(KLASOR, kaynak));
        expect(png.subarray(1, 4).toString('latin1'), kaynak).toBe('PNG');
        expect([png.readUInt32BE(16), png.readUInt32BE(20)], kaynak).toEqual([1280, 820]);
        kullanilan.add(m[1]);
      }
    }
    expect([...kullanilan].sort()).toEqual([...KILAVUZ_RESIMLERI].sort());
    // nothing in the folder that no page shows
    expect(fs.readdirSync(path.join(KLASOR, 'ekranlar')).sort()).toEqual([...KILAVUZ_RESIMLERI].sort());
  });

  it('sayfalar arası bağlantılar var olan sayfalara gider; başlangıç sayfası hepsine ulaşır', () => {
    const ulasilan = new Set(['index.html']);
    for (const ad of sayfalar) {
      for (const hedef of degerler(metin(ad), 'href')) {
        if (/^[a-z]+:/.test(hedef)) continue;
        const [dosya, capa] = hedef.split('#');
        if (dosya && !dosya.endsWith('.html')) {
          expect(fs.existsSync(path.join(KLASOR, dosya)), ad + ' → ' + hedef).toBe(true);
          continue;
        }
        expect(sayfalar, ad + ' → ' + hedef).toContain(dosya || ad);
        if (capa) expect(metin(dosya || ad), ad + ' → ' + hedef).toContain('id="' + capa + '"');
        if (ad === 'index.html') ulasilan.add(dosya);
      }
    }
    expect([...ulasilan].filter((a) => a.endsWith('.html')).sort()).toEqual(sayfalar);
  });
});
