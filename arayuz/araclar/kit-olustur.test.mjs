import { describe, it, expect, beforeAll } from 'vitest';
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import {
  VERI_DOSYALARI,
  LOGO_DOSYALARI,
  YAZI_TIPLERI,
  kitMetni,
  kitiOlustur,
  yaziTipiDosyalari,
  yaziTipiKlasoru,
  yaziTipiKurallari,
  karekodMetni,
} from './kit-olustur.mjs';

const kok = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const kitKlasoru = path.join(kok, 'public', 'drovalis-kit');

// ---- A small WOFF2 reader: just enough to list the characters a font file maps. ----

function base128(b, i) {
  let deger = 0;
  for (let n = 0; n < 5; n++) {
    const bayt = b[i.k++];
    deger = deger * 128 + (bayt & 0x7f);
    if (!(bayt & 0x80)) return deger;
  }
  throw new Error('bozuk UIntBase128');
}

function cmapTablosu(dosya) {
  const b = fs.readFileSync(dosya);
  if (b.toString('latin1', 0, 4) !== 'wOF2') throw new Error('WOFF2 değil: ' + dosya);
  const tabloSayisi = b.readUInt16BE(12);
  const sikistirilmis = b.readUInt32BE(20);
  const i = { k: 48 };
  const tablolar = [];
  for (let t = 0; t < tabloSayisi; t++) {
    const bayrak = b[i.k++];
    const etiketNo = bayrak & 0x3f;
    if (etiketNo === 63) i.k += 4;
    const donusum = bayrak >> 6;
    const uzunluk = base128(b, i);
    // glyf and loca are transformed at version 0; every other table only at a non-zero version.
    const donusturulmus = etiketNo === 10 || etiketNo === 11 ? donusum === 0 : donusum !== 0;
    const saklanan = donusturulmus ? base128(b, i) : uzunluk;
    tablolar.push({ etiketNo, saklanan });
  }
  const veri = zlib.brotliDecompressSync(b.subarray(i.k, i.k + sikistirilmis));
  let konum = 0;
  for (const t of tablolar) {
    if (t.etiketNo === 0) return veri.subarray(konum, konum + t.saklanan);
    konum += t.saklanan;
  }
  throw new Error('cmap yok: ' + dosya);
}

// The set of code points the font maps to a real glyph.
function kapsam(dosya) {
  const c = cmapTablosu(dosya);
  const kayitSayisi = c.readUInt16BE(2);
  const kodlar = new Set();
  for (let r = 0; r < kayitSayisi; r++) {
    const altTablo = c.readUInt32BE(4 + r * 8 + 4);
    const bicim = c.readUInt16BE(altTablo);
    if (bicim === 4) {
      const seg = c.readUInt16BE(altTablo + 6) / 2;
      const son = altTablo + 14, bas = son + seg * 2 + 2, fark = bas + seg * 2, aralikKonumu = fark + seg * 2;
      for (let s = 0; s < seg; s++) {
        const a = c.readUInt16BE(bas + s * 2), z = c.readUInt16BE(son + s * 2);
        const d = c.readInt16BE(fark + s * 2), ro = c.readUInt16BE(aralikKonumu + s * 2);
        for (let k = a; k <= z && k !== 0xffff; k++) {
          let glif;
          if (ro === 0) glif = (k + d) & 0xffff;
          else {
            const g = c.readUInt16BE(aralikKonumu + s * 2 + ro + (k - a) * 2);
            glif = g === 0 ? 0 : (g + d) & 0xffff;
          }
          if (glif !== 0) kodlar.add(k);
        }
      }
    } else if (bicim === 12) {
      const grup = c.readUInt32BE(altTablo + 12);
      for (let g = 0; g < grup; g++) {
        const o = altTablo + 16 + g * 12;
        for (let k = c.readUInt32BE(o); k <= c.readUInt32BE(o + 4); k++) kodlar.add(k);
      }
    }
  }
  return kodlar;
}

function aralikta(aralik, kod) {
  return aralik.split(',').some((parca) => {
    const [a, z] = parca.trim().replace(/^U\+/i, '').split('-').map((h) => parseInt(h, 16));
    return kod >= a && kod <= (z === undefined ? a : z);
  });
}

// The faces a style sheet declares, in declaration order.
function yuzler(css) {
  return [...css.matchAll(/@font-face\s*{([^}]*)}/g)].map(([, govde]) => {
    const al = (ad) => (govde.match(new RegExp(ad + '\\s*:\\s*([^;]+);')) || [])[1];
    return {
      aile: (al('font-family') || '').replace(/["']/g, '').trim(),
      agirlik: (al('font-weight') || '400').trim(),
      url: ((al('src') || '').match(/url\(\s*["']?([^"')]+)["']?\s*\)/) || [])[1],
      aralik: al('unicode-range') || 'U+0-10FFFF',
    };
  });
}

// Which file draws the character, as the browser picks it: among the family's faces of that
// weight whose range holds it, the last declared first, skipping files without the glyph.
function cizenDosya(yuzListesi, aile, agirlik, kod, dosyaYolu) {
  const adaylar = yuzListesi.filter((y) => y.aile === aile && y.agirlik === String(agirlik) && aralikta(y.aralik, kod));
  for (const y of adaylar.reverse()) {
    if (kapsam(dosyaYolu(y.url)).has(kod)) return y.url;
  }
  return null;
}

const TURKCE = 'ÇçĞğİıÖöŞşÜü₺';

describe('kit script data', () => {
  const metin = kitMetni();
  const VERI = JSON.parse(metin.match(/\n  var VERI = (.*);\n/)[1]);

  it('carries every data file exactly as it stands, and null for one not written yet', () => {
    expect(Object.keys(VERI).sort()).toEqual([...Object.keys(VERI_DOSYALARI), 'logolar', 'guncellemeAdresi'].sort());
    for (const [anahtar, dosya] of Object.entries(VERI_DOSYALARI)) {
      const yol = path.join(kitKlasoru, dosya);
      const beklenen = fs.existsSync(yol) ? JSON.parse(fs.readFileSync(yol, 'utf8')) : null;
      expect(VERI[anahtar], dosya).toEqual(beklenen);
    }
  });

  it('carries both logo drawings as their file text', () => {
    for (const [tur, dosya] of Object.entries(LOGO_DOSYALARI)) {
      const dosyaMetni = fs.readFileSync(path.join(kitKlasoru, dosya), 'utf8').trim();
      expect(VERI.logolar[tur]).toBe(dosyaMetni);
      expect(dosyaMetni).toMatch(/^<svg [^>]*viewBox="0 0 800 200"/);
      // Nothing in a logo may load or run anything.
      expect(dosyaMetni).not.toMatch(/<script|<image|<foreignObject|href=|url\((?!#)/i);
    }
  });

  it('takes the section files in name order and leaves their test files out', () => {
    const bolumler = fs.readdirSync(path.join(kok, 'kit')).filter((a) => /^\d\d-.*\.js$/.test(a));
    const beklenen = bolumler.filter((a) => !a.endsWith('.test.js')).sort().map((a) => a.replace(/\.js$/, ''));
    const alinan = [...metin.matchAll(/\/\* ==== (.+?) ==== \*\//g)].map((m) => m[1]);
    expect(alinan).toEqual(beklenen);
    expect(metin).not.toMatch(/^\s*import\s/m);
  });

  it('writes the same script that kitMetni gives', () => {
    const hedef = kitiOlustur();
    expect(fs.readFileSync(hedef, 'utf8')).toBe(kitMetni());
  });
});

describe('fonts', () => {
  beforeAll(() => { kitiOlustur(); });

  it('copies every face byte for byte, with the licence text', () => {
    const dosyalar = yaziTipiDosyalari();
    // Two subsets of every weight of the three families.
    expect(dosyalar.length).toBe(2 * YAZI_TIPLERI.reduce((t, a) => t + a.agirliklar.length, 0));
    for (const { ad, kaynak } of dosyalar) {
      const kopya = fs.readFileSync(path.join(yaziTipiKlasoru, ad));
      expect(kopya.equals(fs.readFileSync(kaynak)), ad).toBe(true);
      expect(kopya.toString('latin1', 0, 4)).toBe('wOF2');
    }
    const lisans = fs.readFileSync(path.join(yaziTipiKlasoru, 'LISANS.txt'), 'utf8');
    expect(lisans.match(/SIL OPEN FONT LICENSE Version 1\.1/g).length).toBe(3);
    for (const { aile } of YAZI_TIPLERI) expect(lisans).toContain(aile);
    expect(lisans).toContain('Copyright 2020 The Plus Jakarta Sans Project Authors');
  });

  it('draws the Turkish letters and the lira sign in every family and weight', () => {
    const css = fs.readFileSync(path.join(yaziTipiKlasoru, 'yazi-tipleri.css'), 'utf8');
    expect(css).toContain(yaziTipiKurallari());
    const liste = yuzler(css);
    const eksik = [];
    for (const { aile, agirliklar } of YAZI_TIPLERI) {
      for (const w of agirliklar) {
        for (const harf of TURKCE) {
          const kod = harf.codePointAt(0);
          if (!cizenDosya(liste, aile, w, kod, (u) => path.join(yaziTipiKlasoru, u))) eksik.push(aile + ' ' + w + ' ' + harf);
        }
      }
    }
    expect(eksik).toEqual([]);
  });

  it('the kit style sheet, once it declares fonts, names only copied files and keeps the coverage', () => {
    const css = fs.readFileSync(path.join(kitKlasoru, 'belirtecler.css'), 'utf8');
    const liste = yuzler(css);
    if (liste.length === 0) return;
    const dosyaYolu = (u) => path.join(kitKlasoru, u.replace(/^\.\//, '').replace(/[?#].*$/, ''));
    for (const y of liste) expect(fs.existsSync(dosyaYolu(y.url)), y.url).toBe(true);
    const eksik = [];
    for (const { aile, agirliklar } of YAZI_TIPLERI) {
      for (const w of agirliklar) {
        if (!liste.some((y) => y.aile === aile && y.agirlik === String(w))) continue;
        for (const harf of TURKCE) {
          if (!cizenDosya(liste, aile, w, harf.codePointAt(0), dosyaYolu)) eksik.push(aile + ' ' + w + ' ' + harf);
        }
      }
    }
    expect(eksik).toEqual([]);
  });
});

describe('karekod.js', () => {
  function calistir(metin) {
    const pencere = {};
    const baglam = vm.createContext({ window: pencere });
    vm.runInContext(metin, baglam);
    return { pencere, baglam };
  }

  it('is generated at build and publishes only window.DrovalisKarekod', () => {
    kitiOlustur();
    const metin = fs.readFileSync(path.join(kitKlasoru, 'karekod.js'), 'utf8');
    expect(metin).toBe(karekodMetni());
    expect(metin).toContain('MIT');
    const { pencere, baglam } = calistir(metin);
    expect(Object.keys(pencere)).toEqual(['DrovalisKarekod']);
    expect(Object.keys(baglam).sort()).toEqual(['window']);
    expect(metin).not.toMatch(/\beval\s*\(|new Function|XMLHttpRequest|fetch\(/);
  });

  it('encodes a symbol with finder patterns, timing lines and a size that grows with the text', () => {
    const { pencere } = calistir(karekodMetni());
    const k = pencere.DrovalisKarekod;
    const m = k.moduller('D Ezadez', { duzey: 'M' });
    expect(m.length).toBe(21); // version 1
    const bulucu = (x, y) => {
      for (let dy = 0; dy < 7; dy++) for (let dx = 0; dx < 7; dx++) {
        const kenar = dx === 0 || dy === 0 || dx === 6 || dy === 6;
        const ic = dx >= 2 && dx <= 4 && dy >= 2 && dy <= 4;
        if (m[y + dy][x + dx] !== (kenar || ic)) return false;
      }
      return true;
    };
    expect([bulucu(0, 0), bulucu(14, 0), bulucu(0, 14)]).toEqual([true, true, true]);
    for (let i = 8; i < 13; i++) {
      expect(m[6][i]).toBe(i % 2 === 0);
      expect(m[i][6]).toBe(i % 2 === 0);
    }
    // Turkish text goes in as UTF-8 bytes: 17 characters, 25 bytes, more than version 1-M holds.
    expect(k.moduller('Çağrı Şimşek Öğün', { duzey: 'M' }).length).toBe(25);
    expect(k.moduller('x'.repeat(200), { duzey: 'H' }).length).toBeGreaterThan(50);
  });

  it('draws an SVG with a quiet zone and refuses colours that are not plain hex', () => {
    const { pencere } = calistir(karekodMetni());
    const svg = pencere.DrovalisKarekod.svgMetni('abc', { renk: 'red" onload="x', kenar: 2 });
    expect(svg).toMatch(/viewBox="0 0 25 25"/);
    expect(svg).not.toContain('onload');
    expect(svg).toContain('fill="#000000"');
  });
});
