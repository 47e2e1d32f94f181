// The version is written once, in surum.json at the top of the tree. CMake and the front
// end read it; the copies that cannot read a file (package.json, its lock file, the manual's
// pages) are written from it by `node araclar/surum.mjs`, and a test says when they differ.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const KOK = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SURUM_DESENI = /^\d{1,5}\.\d{1,5}\.\d{1,5}$/;
const KILAVUZ_SURUMU = /(<span data-surum>)([^<]*)(<\/span>)/g;

export function surumOku(kok = KOK) {
  const s = JSON.parse(fs.readFileSync(path.join(kok, 'surum.json'), 'utf8')).surum;
  if (typeof s !== 'string' || !SURUM_DESENI.test(s)) throw new Error('surum.json üç sayıdan oluşan bir sürüm tutmuyor: ' + JSON.stringify(s));
  return s;
}

// Each copy: {yer, deger}.
export function kopyalar(kok = KOK) {
  const sonuc = [];
  const paket = JSON.parse(fs.readFileSync(path.join(kok, 'arayuz/package.json'), 'utf8'));
  sonuc.push({ yer: 'arayuz/package.json', deger: paket.version });
  const kilit = JSON.parse(fs.readFileSync(path.join(kok, 'arayuz/package-lock.json'), 'utf8'));
  sonuc.push({ yer: 'arayuz/package-lock.json', deger: kilit.version });
  sonuc.push({ yer: 'arayuz/package-lock.json packages[""]', deger: kilit.packages?.['']?.version });
  for (const ad of fs.readdirSync(path.join(kok, 'kilavuz')).filter((a) => a.endsWith('.html')).sort()) {
    const metin = fs.readFileSync(path.join(kok, 'kilavuz', ad), 'utf8');
    for (const m of metin.matchAll(KILAVUZ_SURUMU)) sonuc.push({ yer: 'kilavuz/' + ad, deger: m[2] });
  }
  return sonuc;
}

function jsonSurumunuYaz(dosya, yaz) {
  const eski = fs.readFileSync(dosya, 'utf8');
  const j = JSON.parse(eski);
  yaz(j);
  const yeni = JSON.stringify(j, null, 2) + '\n';
  if (yeni !== eski) fs.writeFileSync(dosya, yeni);
}

export function surumuYay(kok = KOK) {
  const s = surumOku(kok);
  jsonSurumunuYaz(path.join(kok, 'arayuz/package.json'), (j) => (j.version = s));
  jsonSurumunuYaz(path.join(kok, 'arayuz/package-lock.json'), (j) => {
    j.version = s;
    if (j.packages?.['']) j.packages[''].version = s;
  });
  for (const ad of fs.readdirSync(path.join(kok, 'kilavuz')).filter((a) => a.endsWith('.html'))) {
    const dosya = path.join(kok, 'kilavuz', ad);
    const eski = fs.readFileSync(dosya, 'utf8');
    const yeni = eski.replace(KILAVUZ_SURUMU, (_, a, __, b) => a + s + b);
    if (yeni !== eski) fs.writeFileSync(dosya, yeni);
  }
  return s;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  console.log('Sürüm yayıldı: ' + surumuYay());
}
