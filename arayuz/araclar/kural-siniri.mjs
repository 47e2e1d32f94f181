// The boundary of the rule modules: plain .js that runs anywhere (data in, data out). A rule
// module imports no React, no component, neither the kit nor the bridge nor any module that
// reaches them, and names no browser global. Wiring modules are the exception, by name.
import fs from 'node:fs';
import path from 'node:path';

// Wiring by convention: module barrels, hooks, services. Then the few helpers that read the kit
// or the page themselves.
const BAGLANTI_ADLARI = [/^index\.js$/, /^kancalar\.js$/, /Servisi\.js$/, /\.test\.js$/];
export const BAGLANTI_MODULLERI = new Set([
  'veriKoprusu/depo.js',
  'veriKoprusu/sahteKabuk.js',
  'uygulamaKabugu/arama.js',
  'uygulamaKabugu/listeler.js',
  'uygulamaKabugu/ortak/kitKoprusu.js',
  'uygulamaKabugu/ortak/degisiklikler.js',
  'uygulamaKabugu/ortak/urun.js',
  'uygulamaKabugu/ortak/sinamaSahnesi.js',
  'uygulamaKabugu/ortak/jsxCalismasi.js',
  'uygulamaKabugu/ortak/jsxGelistirmeCalismasi.js',
]);

const YASAK_PAKETLER = /^(react|react-dom|scheduler)(\/|$)/;
const TARAYICI = ['window', 'document', 'localStorage', 'sessionStorage', 'navigator', 'Drovalis'];

export function baglantiMi(goreli) {
  const ad = path.posix.basename(goreli);
  return BAGLANTI_MODULLERI.has(goreli) || BAGLANTI_ADLARI.some((d) => d.test(ad));
}

// The source with strings, template texts, regular expressions and comments blanked out
// (same length, so positions stay), for looking at code only.
export function ayristir(kaynak) {
  const n = kaynak.length;
  const cikti = kaynak.split('');
  const bosalt = (a, b) => {
    for (let k = a; k < b && k < n; k++) if (cikti[k] !== '\n') cikti[k] = ' ';
  };
  let i = 0;
  let onceki = '';
  let sozcuk = '';
  while (i < n) {
    const c = kaynak[i];
    const d = kaynak[i + 1];
    if (c === '/' && d === '/') {
      const son = kaynak.indexOf('\n', i);
      const j = son < 0 ? n : son;
      bosalt(i, j);
      i = j;
    } else if (c === '/' && d === '*') {
      const son = kaynak.indexOf('*/', i + 2);
      const j = son < 0 ? n : son + 2;
      bosalt(i, j);
      i = j;
    } else if (c === '"' || c === "'" || c === '`') {
      let j = i + 1;
      while (j < n && kaynak[j] !== c) j += kaynak[j] === '\\' ? 2 : 1;
      bosalt(i + 1, j);
      onceki = c;
      sozcuk = '';
      i = j + 1;
    } else if (c === '/' && (onceki === '' || /[(,=:[!&|?{};+\-*%<>~^]/.test(onceki) || /^(return|typeof|case|in|of|void)$/.test(sozcuk))) {
      let j = i + 1;
      let sinif = false;
      while (j < n && (sinif || kaynak[j] !== '/') && kaynak[j] !== '\n') {
        if (kaynak[j] === '\\') j++;
        else if (kaynak[j] === '[') sinif = true;
        else if (kaynak[j] === ']') sinif = false;
        j++;
      }
      bosalt(i + 1, j);
      onceki = '/';
      sozcuk = '';
      i = j + 1;
    } else {
      if (/[\w$]/.test(c)) sozcuk = /[\w$]/.test(kaynak[i - 1] || '') ? sozcuk + c : c;
      if (!/\s/.test(c)) {
        onceki = c;
        if (!/[\w$]/.test(c)) sozcuk = '';
      }
      i++;
    }
  }
  return cikti.join('');
}

// Import specifiers whose keyword stands in code (not inside a comment or a string).
export function iceAktarimlar(kaynak) {
  const kod = ayristir(kaynak);
  const desen = /\b(?:import|export)\s*(?:[\w*{}\s,$]+?\s*from\s*)?(['"])([^'"\n]+)\1|\bimport\s*\(\s*(['"])([^'"\n]+)\3\s*\)/g;
  const sonuc = [];
  for (const m of kaynak.matchAll(desen)) {
    if (kod.slice(m.index, m.index + 6) !== kaynak.slice(m.index, m.index + 6)) continue;
    sonuc.push(m[2] ?? m[4]);
  }
  return sonuc;
}

export function tarayiciAdlari(kaynak) {
  const kod = ayristir(kaynak);
  const bulunan = new Set();
  for (const ad of TARAYICI) {
    const d = new RegExp('(^|[^.\\w$])' + ad + '\\b(?!\\s*:)', 'g');
    if (d.test(kod)) bulunan.add(ad);
  }
  return [...bulunan];
}

// Faults of one rule module: {ad, neden} per forbidden import or browser name.
export function kuralHatalari(goreli, kaynak) {
  const hatalar = [];
  for (const ad of iceAktarimlar(kaynak)) {
    if (YASAK_PAKETLER.test(ad)) hatalar.push({ ad, neden: 'React' });
    else if (ad.startsWith('.')) {
      const temiz = ad.replace(/\?.*$/, '');
      const hedef = path.posix.normalize(path.posix.join(path.posix.dirname(goreli), temiz));
      if (/\.jsx$/.test(temiz)) hatalar.push({ ad, neden: 'bileşen' });
      else if (/\.js$/.test(temiz) && !hedef.startsWith('..') && baglantiMi(hedef)) hatalar.push({ ad, neden: 'bağlantı modülü (kit ya da köprü)' });
      else if (/\.js$/.test(temiz) && /public\/drovalis-kit\//.test(hedef)) hatalar.push({ ad, neden: 'kit' });
    }
  }
  for (const ad of tarayiciAdlari(kaynak)) hatalar.push({ ad, neden: 'tarayıcı' });
  return hatalar;
}

export function kuralModulleri(kok) {
  const sonuc = [];
  const gez = (klasor) => {
    for (const g of fs.readdirSync(path.join(kok, klasor), { withFileTypes: true })) {
      const goreli = klasor ? klasor + '/' + g.name : g.name;
      if (g.isDirectory()) gez(goreli);
      else if (g.name.endsWith('.js') && !baglantiMi(goreli)) sonuc.push(goreli);
    }
  };
  gez('');
  return sonuc.sort();
}
