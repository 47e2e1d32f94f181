// Assembles public/drovalis-kit/bilesenler.js from the section files in kit/ (taken in name
// order) and carries the kit's data files into it, so the script and the JSON never drift.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const kok = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const kitKlasoru = path.join(kok, 'public', 'drovalis-kit');
const bolumKlasoru = path.join(kok, 'kit');

// Data files whose content the kit script carries, as VERI.<key>.
export const VERI_DOSYALARI = {
  simgeler: 'simgeler.json',
  urunler: 'urunler.json',
  davranisMetinleri: 'davranis-metinleri.json',
  islemAdlari: 'islem-adlari.json',
  epostaSaglayicilar: 'eposta-saglayicilar.json',
  kitBildirim: 'kit-bildirim.json',
};

export function kitMetni() {
  const veri = {};
  for (const [anahtar, dosya] of Object.entries(VERI_DOSYALARI)) {
    const yol = path.join(kitKlasoru, dosya);
    veri[anahtar] = fs.existsSync(yol) ? JSON.parse(fs.readFileSync(yol, 'utf8')) : null;
  }
  const bolumler = fs.existsSync(bolumKlasoru)
    ? fs.readdirSync(bolumKlasoru).filter((a) => /^\d\d-.*\.js$/.test(a)).sort()
    : [];
  let metin =
    '/* Drovalis arayüz takımı, sürüm 27. Bu dosya kit/ bölümlerinden derlenir; elle düzenlemeyin. */\n' +
    '(function () {\n  "use strict";\n' +
    '  var VERI = ' + JSON.stringify(veri) + ';\n' +
    '  var Drovalis = { surum: 27 };\n';
  for (const b of bolumler) {
    metin += '\n  /* ==== ' + b.replace(/\.js$/, '') + ' ==== */\n';
    metin += fs.readFileSync(path.join(bolumKlasoru, b), 'utf8');
  }
  metin += '\n  window.Drovalis = Drovalis;\n})();\n';
  return metin;
}

export function kitiOlustur() {
  fs.mkdirSync(kitKlasoru, { recursive: true });
  const hedef = path.join(kitKlasoru, 'bilesenler.js');
  const metin = kitMetni();
  if (!fs.existsSync(hedef) || fs.readFileSync(hedef, 'utf8') !== metin) fs.writeFileSync(hedef, metin);
  return hedef;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  console.log(kitiOlustur());
}
