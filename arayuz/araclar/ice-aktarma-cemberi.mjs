// Import circles of the front end: every static import, re-export and `import()` between its own
// files. A circle makes the load order decide what a module sees (a binding still undefined
// while the other module runs) and ties modules that should split into separate chunks.
import fs from 'node:fs';
import path from 'node:path';
import { iceAktarimlar } from './kural-siniri.mjs';

const UZANTILAR = ['.js', '.jsx', '.mjs'];

// The front end's sources below `kok`, as { 'folder/file.js': text } (tests left out: they import
// across modules on purpose).
export function kaynaklariOku(kok) {
  const sonuc = {};
  const gez = (klasor) => {
    for (const g of fs.readdirSync(path.join(kok, klasor), { withFileTypes: true })) {
      const goreli = klasor ? klasor + '/' + g.name : g.name;
      if (g.isDirectory()) gez(goreli);
      else if (UZANTILAR.some((u) => g.name.endsWith(u)) && !/\.test\.[mc]?jsx?$/.test(g.name)) sonuc[goreli] = fs.readFileSync(path.join(kok, goreli), 'utf8');
    }
  };
  gez('');
  return sonuc;
}

// The file a relative specifier of `kimden` names, as bundlers find it: as written, then with an
// extension, then a folder's index; null outside `dosyalar`.
export function coz(kimden, belirtec, dosyalar) {
  const temiz = belirtec.replace(/[?#].*$/, '');
  const hedef = path.posix.normalize(path.posix.join(path.posix.dirname(kimden), temiz));
  const adaylar = [hedef, ...UZANTILAR.map((u) => hedef + u), ...UZANTILAR.map((u) => hedef + '/index' + u)];
  return adaylar.find((a) => Object.hasOwn(dosyalar, a)) || null;
}

export function grafik(dosyalar) {
  const g = new Map();
  for (const [ad, metin] of Object.entries(dosyalar)) {
    const hedefler = iceAktarimlar(metin)
      .filter((b) => b.startsWith('.'))
      .map((b) => coz(ad, b, dosyalar))
      .filter(Boolean);
    g.set(ad, [...new Set(hedefler)]);
  }
  return g;
}

// Each circle once, as the path through it that starts at its first file by name and ends where
// it began: ['a.js', 'b.js', 'a.js'].
export function cemberler(dosyalar) {
  const g = grafik(dosyalar);
  const adlar = [...g.keys()].sort();
  // Strongly connected parts (Tarjan), then one shortest way round each.
  let sayac = 0;
  const sira = new Map();
  const dip = new Map();
  const yigin = [];
  const yiginda = new Set();
  const parcalar = [];
  const ziyaret = (v) => {
    sira.set(v, sayac);
    dip.set(v, sayac);
    sayac++;
    yigin.push(v);
    yiginda.add(v);
    for (const w of g.get(v)) {
      if (!sira.has(w)) {
        ziyaret(w);
        dip.set(v, Math.min(dip.get(v), dip.get(w)));
      } else if (yiginda.has(w)) dip.set(v, Math.min(dip.get(v), sira.get(w)));
    }
    if (dip.get(v) !== sira.get(v)) return;
    const parca = [];
    let w;
    do {
      w = yigin.pop();
      yiginda.delete(w);
      parca.push(w);
    } while (w !== v);
    if (parca.length > 1 || g.get(v).includes(v)) parcalar.push(parca);
  };
  for (const v of adlar) if (!sira.has(v)) ziyaret(v);

  return parcalar
    .map((parca) => {
      const icinde = new Set(parca);
      const bas = [...parca].sort()[0];
      // breadth-first inside the part, back to the start
      const onceki = new Map([[bas, null]]);
      const kuyruk = [bas];
      let son = null;
      while (kuyruk.length && !son) {
        const v = kuyruk.shift();
        for (const w of g.get(v).filter((x) => icinde.has(x)).sort()) {
          if (w === bas) {
            son = v;
            break;
          }
          if (!onceki.has(w)) {
            onceki.set(w, v);
            kuyruk.push(w);
          }
        }
      }
      const yol = [bas];
      for (let v = son; v !== bas; v = onceki.get(v)) yol.splice(1, 0, v);
      return [...yol, bas];
    })
    .sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
}
