// Assembles public/drovalis-kit/bilesenler.js from the section files in kit/ (taken in name
// order) and carries the kit's data files into it, so the script and the JSON never drift.
// The same step copies the web fonts out of the @fontsource packages and builds karekod.js
// from the QR-code package, so neither is kept twice in the repository.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const kok = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const kitKlasoru = path.join(kok, 'public', 'drovalis-kit');
const bolumKlasoru = path.join(kok, 'kit');
const paketKlasoru = path.join(kok, 'node_modules');

// Data files whose content the kit script carries, as VERI.<key>.
export const VERI_DOSYALARI = {
  simgeler: 'simgeler.json',
  urunler: 'urunler.json',
  davranisMetinleri: 'davranis-metinleri.json',
  islemAdlari: 'islem-adlari.json',
  epostaSaglayicilar: 'eposta-saglayicilar.json',
  kitBildirim: 'kit-bildirim.json',
};

// The maker's logo as SVG text, carried as VERI.logolar.<kind>: "koyu" is the dark ink for
// light surfaces and print, "acik" the light ink for dark surfaces.
export const LOGO_DOSYALARI = {
  koyu: 'logolar/drovalis-koyu.svg',
  acik: 'logolar/drovalis-acik.svg',
};

// Only the upright faces the style sheets declare. Both subsets are needed for Turkish:
// ç ö ü ı sit in "latin", ğ İ ş and ₺ in "latin-ext".
export const YAZI_TIPLERI = [
  { aile: 'Plus Jakarta Sans', paket: 'plus-jakarta-sans', agirliklar: [200, 300, 400, 500, 600, 700, 800] },
  { aile: 'DM Serif Display', paket: 'dm-serif-display', agirliklar: [400] },
  { aile: 'JetBrains Mono', paket: 'jetbrains-mono', agirliklar: [400, 500, 600, 700, 800] },
];
export const YAZI_ALTKUMELERI = ['latin', 'latin-ext'];
export const yaziTipiKlasoru = path.join(kitKlasoru, 'yazi-tipleri');

export const KAREKOD_PAKETI = 'qrcode-generator';

// Each subset's unicode range, as the package itself declares it.
function altkumeAraligi(paket, altkume) {
  const yol = path.join(paketKlasoru, '@fontsource', paket, 'unicode.json');
  const aralik = JSON.parse(fs.readFileSync(yol, 'utf8'))[altkume];
  if (!aralik) throw new Error('Altküme bulunamadı: ' + paket + ' ' + altkume);
  return aralik.split(',').join(', ');
}
// JetBrains Mono and DM Serif Display have no lira sign; they borrow it from Plus Jakarta Sans
// through one more face declared after theirs (the last declared face is tried first).
const LIRA_ODUNC = { 'jetbrains-mono': null, 'dm-serif-display': 600 };

function yuzKurali(aile, agirlik, url, aralik) {
  return '@font-face {\n  font-family: "' + aile + '";\n  font-style: normal;\n  font-weight: ' + agirlik +
    ';\n  font-display: swap;\n  src: url("' + url + '") format("woff2");\n  unicode-range: ' + aralik + ';\n}\n';
}

// The @font-face rules for the copied files; onek is the path from the style sheet to them.
export function yaziTipiKurallari(onek = '') {
  let css = '';
  for (const { aile, paket, agirliklar } of YAZI_TIPLERI) {
    for (const agirlik of agirliklar) {
      for (const altkume of YAZI_ALTKUMELERI) {
        css += yuzKurali(aile, agirlik, onek + paket + '-' + altkume + '-' + agirlik + '-normal.woff2', altkumeAraligi(paket, altkume));
      }
      if (paket in LIRA_ODUNC) {
        const w = LIRA_ODUNC[paket] || agirlik;
        css += yuzKurali(aile, agirlik, onek + 'plus-jakarta-sans-latin-ext-' + w + '-normal.woff2', 'U+20BA');
      }
    }
  }
  return css;
}

export function yaziTipiDosyalari() {
  const liste = [];
  for (const { paket, agirliklar } of YAZI_TIPLERI) {
    for (const agirlik of agirliklar) {
      for (const altkume of YAZI_ALTKUMELERI) {
        const ad = `${paket}-${altkume}-${agirlik}-normal.woff2`;
        liste.push({ ad, kaynak: path.join(paketKlasoru, '@fontsource', paket, 'files', ad) });
      }
    }
  }
  return liste;
}

function paketSurumu(paket) {
  const yol = path.join(paketKlasoru, ...paket.split('/'), 'package.json');
  return JSON.parse(fs.readFileSync(yol, 'utf8')).version;
}

export function lisansMetni() {
  let metin =
    'Bu klasördeki yazı tipleri SIL Open Font License 1.1 ile yayımlanmıştır.\n' +
    'The fonts in this folder are licensed under the SIL Open Font License, Version 1.1.\n' +
    'Dosyalar @fontsource paketlerinden değiştirilmeden alınmıştır (WOFF2, latin ve latin-ext altkümeleri).\n';
  for (const { aile, paket } of YAZI_TIPLERI) {
    const lisans = fs.readFileSync(path.join(paketKlasoru, '@fontsource', paket, 'LICENSE'), 'utf8');
    metin += '\n' + '='.repeat(72) + '\n' + aile + ' (@fontsource/' + paket + ' ' + paketSurumu('@fontsource/' + paket) + ')\n' +
      '='.repeat(72) + '\n\n' + lisans.trim() + '\n';
  }
  return metin;
}

// Writes only what changed, so a running dev server is not woken for nothing.
function degisirseYaz(hedef, icerik) {
  if (fs.existsSync(hedef)) {
    const eski = fs.readFileSync(hedef);
    if (Buffer.isBuffer(icerik) ? eski.equals(icerik) : eski.toString('utf8') === icerik) return;
  }
  fs.writeFileSync(hedef, icerik);
}

export function yaziTipleriniKopyala() {
  fs.mkdirSync(yaziTipiKlasoru, { recursive: true });
  const yazilan = [];
  for (const { ad, kaynak } of yaziTipiDosyalari()) {
    if (!fs.existsSync(kaynak)) throw new Error('Yazı tipi bulunamadı: ' + kaynak);
    degisirseYaz(path.join(yaziTipiKlasoru, ad), fs.readFileSync(kaynak));
    yazilan.push(ad);
  }
  degisirseYaz(path.join(yaziTipiKlasoru, 'LISANS.txt'), lisansMetni());
  yazilan.push('LISANS.txt');
  degisirseYaz(path.join(yaziTipiKlasoru, 'yazi-tipleri.css'),
    '/* Derlemede üretilir; elle düzenlemeyin. */\n' + yaziTipiKurallari());
  yazilan.push('yazi-tipleri.css');
  return yazilan;
}

export function karekodMetni() {
  const kaynak = path.join(paketKlasoru, KAREKOD_PAKETI, 'dist', 'qrcode.js');
  const kutuphane = fs.readFileSync(kaynak, 'utf8');
  const surum = paketSurumu(KAREKOD_PAKETI);
  return (
    '/* Drovalis karekod betiği. Derlemede ' + KAREKOD_PAKETI + ' ' + surum + ' paketinden üretilir; elle düzenlemeyin.\n' +
    ' * Kodlayıcı: QR Code Generator for JavaScript, Copyright (c) 2009 Kazuhiko Arase, MIT lisansı.\n' +
    ' * Yayımladığı tek ad: window.DrovalisKarekod. */\n' +
    '(function () {\n' +
    // The package ends with a module-loader tail; these locals keep it from touching any global.
    '  var define, exports, module;\n' +
    kutuphane +
    '\n  qrcode.stringToBytes = qrcode.stringToBytesFuncs["UTF-8"];\n' +
    '  var DUZEYLER = { L: 1, M: 1, Q: 1, H: 1 };\n' +
    '  function kodla(metin, secenek) {\n' +
    '    secenek = secenek || {};\n' +
    '    var duzey = DUZEYLER[secenek.duzey] ? secenek.duzey : "M";\n' +
    '    var q = qrcode(0, duzey);\n' +
    '    q.addData(String(metin), "Byte");\n' +
    '    q.make();\n' +
    '    return q;\n' +
    '  }\n' +
    '  // Module matrix: rows of booleans, true for a dark module.\n' +
    '  function moduller(metin, secenek) {\n' +
    '    var q = kodla(metin, secenek), n = q.getModuleCount(), satirlar = [];\n' +
    '    for (var y = 0; y < n; y++) {\n' +
    '      var satir = [];\n' +
    '      for (var x = 0; x < n; x++) satir.push(q.isDark(y, x));\n' +
    '      satirlar.push(satir);\n' +
    '    }\n' +
    '    return satirlar;\n' +
    '  }\n' +
    '  // One path over the dark modules; the quiet zone is 4 modules unless asked otherwise.\n' +
    '  function svgMetni(metin, secenek) {\n' +
    '    secenek = secenek || {};\n' +
    '    var m = moduller(metin, secenek), n = m.length;\n' +
    '    var kenar = secenek.kenar >= 0 ? Math.floor(secenek.kenar) : 4;\n' +
    '    var boy = n + 2 * kenar, d = "";\n' +
    '    for (var y = 0; y < n; y++) for (var x = 0; x < n; x++) if (m[y][x]) d += "M" + (x + kenar) + " " + (y + kenar) + "h1v1h-1z";\n' +
    '    var renk = /^#[0-9a-fA-F]{3,8}$/.test(secenek.renk || "") ? secenek.renk : "#000000";\n' +
    '    var zemin = /^#[0-9a-fA-F]{3,8}$/.test(secenek.zemin || "") ? secenek.zemin : "#FFFFFF";\n' +
    '    return \'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 \' + boy + " " + boy + \'" shape-rendering="crispEdges">\' +\n' +
    '      \'<rect width="100%" height="100%" fill="\' + zemin + \'"/><path fill="\' + renk + \'" d="\' + d + \'"/></svg>\';\n' +
    '  }\n' +
    '  window.DrovalisKarekod = Object.freeze({ surum: "' + surum + '", moduller: moduller, svgMetni: svgMetni });\n' +
    '})();\n'
  );
}

export function karekoduOlustur() {
  fs.mkdirSync(kitKlasoru, { recursive: true });
  const hedef = path.join(kitKlasoru, 'karekod.js');
  degisirseYaz(hedef, karekodMetni());
  return hedef;
}

// The update endpoint is a build setting of the host (CMake cache ZR_GUNCELLEME_ADRESI); the
// build hands it over in the environment, and without it the setting's default is read from
// the same CMake file, so the kit's texts always name the server the program asks.
const yapiAyarlari = path.join(kok, '..', 'cmake', 'arayuz.cmake');

export function guncellemeAdresi(ortam = process.env) {
  if (ortam.ZR_GUNCELLEME_ADRESI) return ortam.ZR_GUNCELLEME_ADRESI;
  const m = /set\(ZR_GUNCELLEME_ADRESI\s+"([^"]+)"/.exec(fs.readFileSync(yapiAyarlari, 'utf8'));
  if (!m) throw new Error('Güncelleme adresi yapı ayarlarında bulunamadı: ' + yapiAyarlari);
  return m[1];
}

export function kitMetni() {
  const veri = {};
  veri.guncellemeAdresi = guncellemeAdresi();
  for (const [anahtar, dosya] of Object.entries(VERI_DOSYALARI)) {
    const yol = path.join(kitKlasoru, dosya);
    veri[anahtar] = fs.existsSync(yol) ? JSON.parse(fs.readFileSync(yol, 'utf8')) : null;
  }
  veri.logolar = {};
  for (const [tur, dosya] of Object.entries(LOGO_DOSYALARI)) {
    const yol = path.join(kitKlasoru, dosya);
    veri.logolar[tur] = fs.existsSync(yol) ? fs.readFileSync(yol, 'utf8').trim() : null;
  }
  const bolumler = fs.existsSync(bolumKlasoru)
    ? fs.readdirSync(bolumKlasoru).filter((a) => /^\d\d-.*\.js$/.test(a) && !/\.test\.js$/.test(a)).sort()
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
  degisirseYaz(hedef, kitMetni());
  yaziTipleriniKopyala();
  karekoduOlustur();
  return hedef;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  console.log(kitiOlustur());
}
