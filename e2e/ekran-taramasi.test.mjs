// Every page of both firm kinds with a year of data, in the real window at 1280×820 and
// 980×820 in both themes: nothing makes the document wider than the window, each table's
// identifying column stays in view while the table scrolls sideways and its row actions are
// in view without scrolling, a held column never hides another column's text unseen, no
// table is wider than its card, no tab, button, select or input cuts its text (an amount
// input holds 1.234.567,89), no style of text sets its words apart by less than a fifth of its
// size, no chart's label lies outside its drawing, no text runs past the inside of its box, and
// no sliver of what scrolls beneath a held column shows beside it. ZR_KILAVUZ_EKRAN=<folder>
// keeps a screenshot of each page as <kind>-<page>-<width>-<theme>.png, the ones the manual
// shows.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { bekle, dosyaKullanicisi, kosulBekle, yenidenBaslat } from './yardimci/ortam.mjs';
import { pngCoz } from './yardimci/png-paleti.mjs';

const EKRAN = process.env.ZR_KILAVUZ_EKRAN || '';
const YIL = new Date().getFullYear();
const iki = (n) => String(n).padStart(2, '0');
const gunMetni = (t) => t.getFullYear() + '-' + iki(t.getMonth() + 1) + '-' + iki(t.getDate());
const yuvarla2 = (n) => Math.round((n + Number.EPSILON) * 100) / 100;
// the pages' stable names in the screenshots' file names
const SAYFALAR = {
  genel: ['ozet', 'zraporlari', 'muhasebe-fisleri', 'raporlar'],
  akaryakit: ['ozet', 'zraporlari', 'fatura-fisleri', 'raporlar'],
};

// days on which one register of each kind has no report: the dashboards list them with a
// button that opens the form (the first days of this month, before today)
const BUGUN = gunMetni(new Date());
const eksikGun = (tarih) => tarih.slice(0, 8) === BUGUN.slice(0, 8) && Number(tarih.slice(8)) <= 3 && tarih < BUGUN;

let k;
let o;
// How each kind draws the controls that both kinds have; the two must agree.
const gorunusler = {};

function yilinGunleri() {
  const l = [];
  const t = new Date(YIL, 0, 1, 12);
  while (t.getFullYear() === YIL) {
    l.push(gunMetni(t));
    t.setDate(t.getDate() + 1);
  }
  return l;
}

// A shop with two branches of long names and three registers, one Z report a day each.
function genelVerisi() {
  const ORANLAR = [0, 1, 10, 20];
  const ayarlar = {
    firmaAdi: 'Kurgu Gıda Pazarlama Ltd. Şti.', vergiDairesi: 'Kadıköy', vergiNo: '1234567890',
    subeler: [
      { id: 'merkez', kod: 'MRK', ad: 'Merkez Mağaza', matrahHesaplari: {} },
      { id: 'sahil', kod: 'SHL', ad: 'Sahil Yolu Şubesi (Kadıköy)', matrahHesaplari: {} },
    ],
    okcs: [
      { sicilNo: 'FT 40012345', ad: 'Merkez kasa 1', subeId: 'merkez' },
      { sicilNo: 'FT 40012346', ad: 'Merkez kasa 2', subeId: 'merkez' },
      { sicilNo: 'JH 20098765', ad: 'Sahil kasa', subeId: 'sahil' },
    ],
  };
  let tohum = 99;
  const r = () => ((tohum = (tohum * 1664525 + 1013904223) >>> 0) / 2 ** 32);
  const kayitlar = [];
  yilinGunleri().forEach((tarih, g) => {
    for (const okc of ayarlar.okcs) {
      if (okc.subeId === 'sahil' && eksikGun(tarih)) continue;
      const kalemler = ORANLAR.map((oran) => {
        const tutar = Math.round(r() * 120000000) / 100;
        const kdv = yuvarla2((tutar * oran) / (100 + oran));
        return { matrahId: '', oran, tutar, kdv, matrah: yuvarla2(tutar - kdv), kdvElle: false };
      });
      const toplam = yuvarla2(kalemler.reduce((s, x) => s + x.tutar, 0));
      const pos = yuvarla2(toplam * r());
      kayitlar.push({
        anahtar: okc.sicilNo + '__' + tarih + '__' + (1000 + g), sicilNo: okc.sicilNo, subeId: okc.subeId, tarih, zNo: String(1000 + g), yil: String(YIL),
        kalemler, nakit: yuvarla2(toplam - pos), pos, aciklama: g % 11 === 0 ? 'Gün sonu kasa farkı sayıldı, müdür onayı alındı' : '', guncelleme: '',
        ...(g < 40 && okc.subeId === 'merkez' ? { aktarim: { tarih: YIL + '-02-15T10:00:00.000Z', dosya: 'orka-ocak.xlsx' } } : {}),
      });
    }
  });
  return { ayarlar, kayitlar };
}

// A station with two registers and three fuel kinds, and a slip every other day.
function akaryakitVerisi() {
  const ayarlar = {
    firmaAdi: 'Kurgu Petrol Akaryakıt Ürünleri Ltd. Şti.', vergiDairesi: 'Konak', vergiNo: '9876543210', vatRate: 20,
    subeler: [{ id: 'merkez', kod: 'MRK', ad: 'Merkez İstasyon', cariKod: '120.01.001' }, { id: 'yol', kod: 'YOL', ad: 'Çevre Yolu İstasyonu', cariKod: '' }],
    okcs: [
      { sicilNo: '0132', ad: 'MRK 0132', subeId: 'merkez', cinsler: ['Benzin', 'Motorin'] },
      { sicilNo: '0340', ad: 'YOL 0340', subeId: 'yol', cinsler: ['Motorin', 'LPG'] },
    ],
  };
  const MUSTERILER = ['Ada Nakliyat ve Lojistik Ticaret A.Ş.', 'Deniz Petrol Ltd', 'Kuzey Lojistik', 'Yıldız İnşaat Taahhüt'];
  const z = [];
  const f = [];
  yilinGunleri().forEach((tarih, g) => {
    const dalga = 1 + 0.3 * Math.sin(g / 9);
    for (const okc of ayarlar.okcs) {
      if (okc.subeId === 'yol' && eksikGun(tarih)) continue;
      for (const cinsi of okc.cinsler) {
        const litre = Math.round(1800 * dalga * 100) / 100;
        z.push({
          anahtar: [okc.sicilNo, tarih, String(100 + g), cinsi].join('__'), sicilNo: okc.sicilNo, tarih, zNo: String(100 + g), yil: String(YIL), cinsi, vatRateUsed: 20,
          miktarArti: String(litre), tutarArti: String(Math.round(litre * 4350) / 100), ttsMiktar: '', ttsTutar: '', uttsMiktar: '', uttsTutar: '', testMiktar: '', testTutar: '',
        });
      }
    }
    if (g % 2 === 0) {
      f.push({
        id: 'f' + g, subeId: 'merkez', sicilNo: '0132', tarih, zNo: String(100 + g), cinsi: 'Motorin', miktar: 40 + (g % 7) * 5, tutar: yuvarla2((40 + (g % 7) * 5) * 43.5),
        fisNo: String(1000 + g), musteri: MUSTERILER[(g / 2) % MUSTERILER.length], plaka: '35 AB ' + (100 + (g % 50)), aciklama: '',
      });
    }
  });
  return { ayarlar, z, f };
}

function veriYaz(aktif) {
  const d = path.join(k.veriKoku, 'veri');
  fs.mkdirSync(d, { recursive: true });
  const yaz = (ad, v) => fs.writeFileSync(path.join(d, ad), JSON.stringify(v));
  const g = genelVerisi();
  const a = akaryakitVerisi();
  yaz('firmalar.json', {
    aktif,
    liste: [
      { id: 'ana', ad: g.ayarlar.firmaAdi, tur: 'genel' },
      { id: 'p1', ad: a.ayarlar.firmaAdi, tur: 'akaryakit' },
    ],
  });
  yaz('f_ana_ayarlar.json', g.ayarlar);
  yaz(`f_ana_zraporu-${YIL}.json`, g.kayitlar);
  yaz('f_p1_ayarlar.json', a.ayarlar);
  yaz(`f_p1_zraporu-${YIL}.json`, a.z);
  yaz(`f_p1_fisler-${YIL}.json`, a.f);
}

// What the user sees as wrong on the page, as lines of text; empty when all is well.
const OLCUM = `
  const sorunlar = [];
  const kok = document.documentElement;
  const en = kok.clientWidth;
  const gorunur = (e) => !!e && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
  const ad = (e) => e.tagName.toLowerCase() + (e.id ? '#' + e.id : '') + (e.className && typeof e.className === 'string' ? '.' + e.className.trim().split(/\\s+/).join('.') : '') + ' «' + (e.textContent || e.value || '').trim().slice(0, 40) + '»';
  if (kok.scrollWidth > en + 1) {
    // the outermost elements that reach past the window's right edge
    const tasan = [...document.body.querySelectorAll('*')].filter((e) => e.getBoundingClientRect().right > en + 1 && !(e.parentElement && e.parentElement.getBoundingClientRect().right > en + 1));
    sorunlar.push('belge ' + kok.scrollWidth + ' px, pencere ' + en + ' px: ' + tasan.slice(0, 3).map(ad).join(', '));
  }
  const icerik = document.getElementById('icerik');
  // the part of the window in which an element inside a scrolling box can be seen
  const gorusAlani = (e) => {
    let sol = 0;
    let sag = en;
    for (let u = e.parentElement; u && u !== document.body; u = u.parentElement) {
      const s = getComputedStyle(u);
      if (s.overflowX !== 'visible') {
        const r = u.getBoundingClientRect();
        sol = Math.max(sol, r.left + u.clientLeft);
        sag = Math.min(sag, r.left + u.clientLeft + u.clientWidth);
      }
    }
    return { sol, sag };
  };
  const gorunuyor = (e) => {
    const r = e.getBoundingClientRect();
    const a = gorusAlani(e);
    return r.left >= a.sol - 1 && r.right <= a.sag + 1;
  };
  for (const tablo of icerik.querySelectorAll('table')) {
    if (!gorunur(tablo) || tablo.closest('.vt-katman')) continue;
    const baslik = tablo.tHead;
    if (baslik && getComputedStyle(baslik).position === 'absolute') continue; // cards on a narrow window
    const satir = [...tablo.tBodies].flatMap((b) => [...b.rows]).find((r) => r.cells.length > 2);
    if (!satir) continue;
    const adi = (tablo.getAttribute('aria-label') || tablo.caption?.textContent || tablo.className || 'tablo').trim();
    const kutu = tablo.closest('.vt-tablo-kaydirma') || tablo.parentElement;
    const denetle = (durum) => {
      const ilk = satir.cells[0];
      if (!gorunuyor(ilk)) sorunlar.push(adi + ': ilk sütun görünmüyor (' + durum + ') ' + ad(ilk));
      for (const d of satir.querySelectorAll('td button, td a[href]')) if (!gorunuyor(d)) sorunlar.push(adi + ': satır düğmesi görünmüyor (' + durum + ') ' + ad(d));
      for (const h of satir.querySelectorAll('.zr-sabit-sag')) if (!gorunuyor(h)) sorunlar.push(adi + ': sonuç sütunu görünmüyor (' + durum + ') ' + ad(h));
      for (const h of satir.querySelectorAll('.zr-sabit-sol')) if (!gorunuyor(h)) sorunlar.push(adi + ': tanıtan sütun görünmüyor (' + durum + ') ' + ad(h));
    };
    kutu.scrollLeft = 0;
    denetle('başta');
    if (kutu.scrollWidth > kutu.clientWidth + 1) {
      kutu.scrollLeft = kutu.scrollWidth;
      denetle('sağa kaydırınca');
      kutu.scrollLeft = 0;
    }
  }
  // text that its control cuts
  const tuval = document.createElement('canvas').getContext('2d');
  const genislik = (e, metin) => {
    const s = getComputedStyle(e);
    tuval.font = s.fontStyle + ' ' + s.fontWeight + ' ' + s.fontSize + ' ' + s.fontFamily;
    tuval.letterSpacing = s.letterSpacing === 'normal' ? '0px' : s.letterSpacing;
    tuval.wordSpacing = s.wordSpacing === 'normal' ? '0px' : s.wordSpacing;
    return tuval.measureText(metin).width;
  };
  const icEn = (e) => {
    const s = getComputedStyle(e);
    return e.clientWidth - parseFloat(s.paddingLeft) - parseFloat(s.paddingRight);
  };
  for (const e of icerik.querySelectorAll('[role="tab"], button')) {
    if (!gorunur(e) || e.closest('.vt-katman')) continue;
    if (e.scrollWidth > e.clientWidth + 1) sorunlar.push('kesik düğme ' + ad(e));
    if (e.getAttribute('role') === 'tab' && !gorunuyor(e)) sorunlar.push('görünmeyen sekme ' + ad(e));
  }
  // the theme's colours as the engine resolves them
  const renk = (ad) => {
    const d = document.createElement('span');
    d.style.color = 'var(' + ad + ')';
    document.body.appendChild(d);
    const r = getComputedStyle(d).color;
    d.remove();
    return r;
  };
  const yuzey = renk('--vt-yuzey');
  const birincil = renk('--vt-birincil');
  for (const e of icerik.querySelectorAll('input[type=radio], input[type=checkbox]')) {
    if (gorunur(e) && getComputedStyle(e).accentColor !== birincil) sorunlar.push('seçim imi ana renkte değil ' + ad(e.closest('label') || e));
  }
  for (const e of icerik.querySelectorAll('select')) {
    if (!gorunur(e) || e.closest('.vt-katman')) continue;
    const st = getComputedStyle(e);
    // the engine's own drop-down is grey on the dark theme: the page draws the box and its arrow
    if (!e.disabled && (st.appearance !== 'none' || st.backgroundColor !== yuzey || !st.backgroundImage.includes('gradient'))) {
      sorunlar.push('seçim kutusu tema renginde değil ' + ad(e) + ' ' + st.appearance + ' ' + st.backgroundColor + ' ' + st.backgroundImage.slice(0, 20));
    }
    // every choice must fit once chosen; the engine's own arrow takes about 16 px beyond the padding
    const ok = getComputedStyle(e).appearance === 'none' ? 0 : 16;
    for (const secenek of e.options) {
      const metin = secenek.textContent;
      if (genislik(e, metin) > icEn(e) - ok) sorunlar.push('kesik seçim ' + ad(e) + ' «' + metin + '»');
    }
  }
  for (const e of icerik.querySelectorAll('input:not([type=checkbox]):not([type=radio]):not([type=file]):not([type=date])')) {
    if (!gorunur(e) || e.closest('.vt-katman')) continue;
    const yer = icEn(e);
    if (!e.value && e.placeholder && genislik(e, e.placeholder) > yer + 1) sorunlar.push('kesik ipucu ' + ad(e) + ' «' + e.placeholder + '»');
    if (e.value && !e.classList.contains('vt-arama__girdi') && e.type !== 'search' && genislik(e, e.value) > yer + 1) sorunlar.push('kesik değer ' + ad(e) + ' «' + e.value + '»');
    if (e.classList.contains('zr-tutar') && genislik(e, '1.234.567,89') > yer + 1) sorunlar.push('dar tutar kutusu ' + ad(e) + ' ' + Math.round(yer) + ' px');
  }
  // The blank between words in every text style of the window, controls included, as the
  // engine draws it ("n n" against "nn" in the element's own font and spacing): at least a
  // fifth of the type size, or the words run together ("Zraporu gir"). Underlined text keeps
  // the face's own blank: the engine breaks an underline at added word spacing.
  const olcu = document.createElement('span');
  olcu.style.cssText = 'position:absolute;left:0;top:0;visibility:hidden;white-space:pre';
  document.body.appendChild(olcu);
  const bakilanBicimler = new Set();
  const bosluk = (e, ornek) => {
    const s = getComputedStyle(e);
    const anahtar = [s.fontStyle, s.fontWeight, s.fontSize, s.fontFamily, s.wordSpacing, s.letterSpacing].join(' ');
    if (s.textDecorationLine.includes('underline') || bakilanBicimler.has(anahtar)) return;
    bakilanBicimler.add(anahtar);
    for (const o of ['fontFamily', 'fontSize', 'fontWeight', 'fontStyle', 'fontStretch', 'wordSpacing', 'letterSpacing']) olcu.style[o] = s[o];
    olcu.textContent = 'n n';
    const ikiSozcuk = olcu.getBoundingClientRect().width;
    olcu.textContent = 'nn';
    const b = ikiSozcuk - olcu.getBoundingClientRect().width;
    if (b < 0.2 * parseFloat(s.fontSize)) sorunlar.push('sözcük arası dar (' + b.toFixed(1) + ' px, ' + s.fontSize + ' ' + s.fontWeight + '): ' + ad(e) + ' «' + ornek.trim().slice(0, 30) + '»');
  };
  const metinler = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let t = metinler.nextNode(); t; t = metinler.nextNode()) {
    const e = t.parentElement;
    if (/\\S \\S/.test(t.data) && e && !e.closest('svg, .vt-katman, .vt-gizli') && gorunur(e)) bosluk(e, t.data);
  }
  for (const e of document.querySelectorAll('input, select, textarea')) {
    const yazi = e.tagName === 'SELECT' ? e.options[e.selectedIndex]?.textContent || '' : e.value || e.placeholder || '';
    if (/\\S \\S/.test(yazi) && !e.closest('.vt-katman') && gorunur(e)) bosluk(e, yazi);
  }
  olcu.remove();
  // A chart's labels lie inside its drawing, which cuts what passes its edge (a scale value
  // at the left, the last month's name at the right).
  for (const t of icerik.querySelectorAll('svg text')) {
    let svg = t.ownerSVGElement;
    while (svg.ownerSVGElement) svg = svg.ownerSVGElement;
    const r = t.getBoundingClientRect();
    if (!gorunur(svg) || !r.width) continue;
    const k = svg.getBoundingClientRect();
    if (r.left < k.left - 0.5 || r.right > k.right + 0.5 || r.top < k.top - 0.5)
      sorunlar.push('kesik grafik yazısı ' + (svg.getAttribute('aria-label') || svg.className.baseVal) + ' «' + t.textContent + '» (' + Math.round(Math.max(k.left - r.left, r.right - k.right, k.top - r.top)) + ' px)');
  }
  // Text that runs past the padding of the bordered box it stands in (an amount in a figure
  // box, its "₺" on the box's edge). Text in a box that clips is the scrolling checks' part.
  const kutular = new Map();
  const kutusu = (e) => {
    if (!e || e === icerik) return null;
    if (!kutular.has(e)) {
      const s = getComputedStyle(e);
      kutular.set(e, s.overflowX !== 'visible' ? null : parseFloat(s.borderLeftWidth) > 0 && parseFloat(s.borderRightWidth) > 0 ? e : kutusu(e.parentElement));
    }
    return kutular.get(e);
  };
  const aralik = document.createRange();
  const tasanKutular = new Set();
  const yazilar = document.createTreeWalker(icerik, NodeFilter.SHOW_TEXT);
  for (let t = yazilar.nextNode(); t; t = yazilar.nextNode()) {
    const e = t.parentElement;
    if (!t.data.trim() || !e || e.closest('svg, .vt-katman, .vt-gizli') || !gorunur(e)) continue;
    const k = kutusu(e);
    if (!k || tasanKutular.has(k)) continue;
    const kr = k.getBoundingClientRect();
    const s = getComputedStyle(k);
    const sol = kr.left + parseFloat(s.borderLeftWidth) + parseFloat(s.paddingLeft);
    const sag = kr.right - parseFloat(s.borderRightWidth) - parseFloat(s.paddingRight);
    aralik.selectNodeContents(t);
    const tasan = [...aralik.getClientRects()].find((q) => q.width > 0.5 && (q.right > sag + 1 || q.left < sol - 1));
    if (tasan) {
      tasanKutular.add(k);
      sorunlar.push('metin kutusundan taşıyor: ' + ad(k) + ' «' + t.data.trim().slice(0, 30) + '» (' + Math.round(Math.max(tasan.right - sag, sol - tasan.left)) + ' px)');
    }
  }
  return sorunlar;
`;

// Held (sticky) columns and cards, measured while each table scrolls sideways in 4 px steps:
// two held cells never lie on each other; every text and control of a scrolling cell can be
// seen whole between the held columns at some scroll; at either end (the table as it opens,
// and scrolled right to the end) a held column that covers another column's text shows that
// the table goes on beneath it (its shadow; a covered figure would otherwise read as a
// shorter one); no table, or the box it scrolls in, reaches out of its card, nor a button out
// of its card. Answers the faults as lines of text.
const TUTULAN = `
  const bitti = arguments[arguments.length - 1];
  (async () => {
    const sorunlar = [];
    const icerik = document.getElementById('icerik');
    const gorunur = (e) => !!e && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
    const ad = (e) => e.tagName.toLowerCase() + (e.className && typeof e.className === 'string' ? '.' + e.className.trim().split(/\\s+/).join('.') : '') + ' «' + (e.textContent || e.value || '').trim().slice(0, 30) + '»';
    // what a cell shows: its text runs and its controls, as horizontal extents at the box's current scroll
    const parcalar = (h) => {
      const l = [];
      const w = document.createTreeWalker(h, NodeFilter.SHOW_TEXT);
      for (let t = w.nextNode(); t; t = w.nextNode()) {
        if (!t.textContent.trim() || !gorunur(t.parentElement) || t.parentElement.closest('.vt-gizli')) continue;
        const r = document.createRange();
        r.selectNodeContents(t);
        for (const k of r.getClientRects()) if (k.width > 0.5) l.push({ sol: k.left, sag: k.right });
      }
      for (const e of h.querySelectorAll('input, select, button')) {
        if (!gorunur(e)) continue;
        const k = e.getBoundingClientRect();
        l.push({ sol: k.left, sag: k.right });
      }
      return l;
    };
    const kesisir = (a, b) => Math.min(a.sag, b.sag) - Math.max(a.sol, b.sol) > 1;
    const kare = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    // a held cell's side: stuck to the left or to the right edge
    const yan = (h) => (getComputedStyle(h).left !== 'auto' ? 'sol' : 'sag');
    // a shadow that reaches out of the cell: the held column shows that the table goes on beneath it
    const golgeli = (h) => getComputedStyle(h).boxShadow.split(/,(?![^(]*\\))/).some((g) => !/inset/.test(g) && (g.match(/-?[\\d.]+px/g) || [])[2] && parseFloat(g.match(/-?[\\d.]+px/g)[2]) > 0);
    for (const tablo of icerik.querySelectorAll('table')) {
      if (!gorunur(tablo) || tablo.closest('.vt-katman')) continue;
      if (tablo.tHead && getComputedStyle(tablo.tHead).position === 'absolute') continue; // cards on a narrow window
      const adi = (tablo.getAttribute('aria-label') || tablo.className || 'tablo').trim().slice(0, 40);
      const kutu = tablo.closest('.vt-tablo-kaydirma') || tablo.parentElement;
      const satirlar = [...tablo.rows].filter((r) => r.closest('table') === tablo);
      const ornek = [...satirlar.filter((r) => r.parentElement.tagName !== 'TBODY'), ...satirlar.filter((r) => r.parentElement.tagName === 'TBODY').slice(0, 10)];
      const yapiskanlar = ornek.map((r) => [...r.cells].filter((h) => getComputedStyle(h).position === 'sticky'));
      if (!yapiskanlar.some((y) => y.length)) continue;
      const en = Math.max(0, kutu.scrollWidth - kutu.clientWidth);
      const kr = kutu.getBoundingClientRect();
      const kirpSol = kr.left + kutu.clientLeft;
      const kirpSag = kirpSol + kutu.clientWidth;
      // the held cells at each scroll position; the other cells move with the scroll
      kutu.scrollLeft = 0;
      const ilkParcalar = ornek.map((r, i) => [...r.cells].filter((h) => !yapiskanlar[i].includes(h)).map((h) => [h, parcalar(h)]));
      const konumlar = [];
      for (let s = 0; s < en; s += 4) konumlar.push(s);
      konumlar.push(en);
      const goruldu = new Set();
      const ortulen = [];
      const bildirilen = new Set();
      const bildir = (anahtar, metin) => {
        if (bildirilen.has(anahtar)) return;
        bildirilen.add(anahtar);
        sorunlar.push(adi + ': ' + metin);
      };
      for (const s of konumlar) {
        kutu.scrollLeft = s;
        const uc = s === 0 ? 'başta' : s === en ? 'sağa kaydırınca' : null;
        ornek.forEach((r, i) => {
          const tutulan = yapiskanlar[i].map((h) => [h, h.getBoundingClientRect()]);
          for (let a = 0; a < tutulan.length; a++)
            for (let b = a + 1; b < tutulan.length; b++)
              if (kesisir({ sol: tutulan[a][1].left, sag: tutulan[a][1].right }, { sol: tutulan[b][1].left, sag: tutulan[b][1].right }))
                bildir('ust' + ad(tutulan[a][0]) + ad(tutulan[b][0]), 'yapışkan ' + ad(tutulan[a][0]) + ' ile ' + ad(tutulan[b][0]) + ' üst üste (' + (uc || s + ' px kaydırınca') + ')');
          for (const [h, l] of ilkParcalar[i]) {
            l.forEach((p, j) => {
              const q = { sol: p.sol - s, sag: p.sag - s };
              const ortu = tutulan.find(([, k]) => kesisir(q, { sol: k.left, sag: k.right }));
              if (!ortu && q.sol >= kirpSol - 1 && q.sag <= kirpSag + 1) goruldu.add(h.cellIndex + '/' + i + '/' + j);
              if (ortu && uc) ortulen.push({ s, uc, tutan: ortu[0], h, satir: i });
            });
          }
        });
      }
      // at each end the held columns over the table must show it goes on beneath them (the box
      // learns its scroll from the scroll event, a frame later)
      for (const s of [0, en]) {
        const l = ortulen.filter((x) => x.s === s);
        if (!l.length) continue;
        kutu.scrollLeft = s;
        await kare();
        for (const x of l) {
          const tutanlar = yapiskanlar[x.satir].filter((h) => yan(h) === yan(x.tutan));
          if (!tutanlar.some(golgeli)) bildir('ort' + ad(x.tutan) + x.h.cellIndex + x.uc, 'yapışkan ' + ad(x.tutan) + ' ' + ad(x.h) + ' metnini örtüyor ve bunu göstermiyor (' + x.uc + ')');
        }
      }
      kutu.scrollLeft = 0;
      ornek.forEach((r, i) => {
        for (const [h, l] of ilkParcalar[i]) l.forEach((p, j) => { if (!goruldu.has(h.cellIndex + '/' + i + '/' + j)) bildir('gor' + h.cellIndex + '/' + i, ad(h) + ' hiçbir kaydırmada yapışkan sütunların arasında tam görünmüyor'); });
      });
    }
    // a table (or the box it scrolls in) reaching out of its card
    for (const tablo of icerik.querySelectorAll('table')) {
      if (!gorunur(tablo) || tablo.closest('.vt-katman')) continue;
      const kart = tablo.closest('.vt-kart');
      if (!kart) continue;
      let e = tablo;
      for (let u = tablo.parentElement; u && u !== kart; u = u.parentElement) if (getComputedStyle(u).overflowX !== 'visible') e = u;
      const r = e.getBoundingClientRect();
      const k = kart.getBoundingClientRect();
      const s = getComputedStyle(kart);
      if (r.right > k.right - parseFloat(s.borderRightWidth) + 0.5 || r.left < k.left + parseFloat(s.borderLeftWidth) - 0.5)
        sorunlar.push((tablo.getAttribute('aria-label') || tablo.className).trim().slice(0, 40) + ': tablo kartından geniş (' + Math.round(r.width) + ' px, kart ' + Math.round(k.width) + ' px)');
    }
    // a button outside a table reaching out of its card or of the box that clips it (the
    // dashboards' "Z raporu gir" and "Gir" beside a missing day)
    for (const d of icerik.querySelectorAll('button')) {
      if (!gorunur(d) || d.closest('.vt-katman, .vt-tablo-kaydirma, .vt-gizli')) continue;
      const r = d.getBoundingClientRect();
      let kap = null;
      for (let u = d.parentElement; u && u !== icerik && !kap; u = u.parentElement) {
        const st = getComputedStyle(u);
        if (u.classList.contains('vt-kart') || st.overflowX !== 'visible' || st.overflowY !== 'visible') kap = u;
      }
      if (!kap || r.width < 1) continue;
      const k = kap.getBoundingClientRect();
      if (r.left < k.left - 0.5 || r.right > k.right + 0.5 || r.top < k.top - 0.5 || r.bottom > k.bottom + 0.5)
        sorunlar.push('düğme kabından taşıyor: ' + ad(d) + ' (' + Math.round(r.right - k.right) + ' px)');
    }
    return sorunlar;
  })().then(bitti, (e) => bitti(['ölçüm hatası: ' + e]));
`;

// A box that scrolls sideways shows nothing of what scrolls beneath its held columns: the
// column of pixels just inside its edge beside a held column must look like that column's
// padding three pixels further in (a 1 px sliver of the scrolled cells showed there, ":" and
// dots beside "KDV"). Looked at in the window's picture of a strip four pixels wide laid over
// each such edge, at the start, middle and end of each box's scroll.
const KENAR_SERITLERI = `
  const [i, konum] = arguments;
  for (const e of document.querySelectorAll('[data-zr-kenar-seridi]')) e.remove();
  const k = document.querySelectorAll('#icerik .vt-tablo-kaydirma')[i];
  const t = k && k.querySelector(':scope > table');
  if (!t || !k.getClientRects().length || k.scrollWidth <= k.clientWidth + 1 || (t.tHead && getComputedStyle(t.tHead).position === 'absolute')) return null;
  k.scrollLeft = konum * (k.scrollWidth - k.clientWidth);
  const ust = document.querySelector('.vt-ust-cubuk');
  const ustY = ust && ust.getClientRects().length ? ust.getBoundingClientRect().bottom : 0;
  window.scrollBy(0, k.getBoundingClientRect().top - ustY - 16);
  const r = k.getBoundingClientRect();
  const sol = Math.round(r.left + k.clientLeft);
  const sag = Math.round(r.left + k.clientLeft + k.clientWidth);
  // the rounded corners left out
  const bas = Math.max(Math.ceil(r.top + k.clientTop + 12), Math.ceil(ustY));
  const son = Math.min(Math.floor(r.top + k.clientTop + k.clientHeight - 12), innerHeight);
  if (son - bas < 4) return null;
  const tutulan = [...t.rows[0].cells].filter((h) => getComputedStyle(h).position === 'sticky').map((h) => h.getBoundingClientRect());
  const seritler = [];
  for (const [yan, x, kenar] of [['sol', sol, sol], ['sağ', sag - 4, sag]]) {
    if (!tutulan.some((h) => Math.abs((yan === 'sol' ? h.left : h.right) - kenar) < 1.5)) continue;
    const d = document.createElement('div');
    d.setAttribute('data-zr-kenar-seridi', yan);
    d.style.cssText = 'position:fixed;z-index:2147483647;pointer-events:none;background:transparent;left:' + x + 'px;top:' + bas + 'px;width:4px;height:' + (son - bas) + 'px';
    document.body.appendChild(d);
    seritler.push(yan);
  }
  return { ad: (t.getAttribute('aria-label') || t.className).trim().slice(0, 40), seritler };
`;

async function kenarSeritleri() {
  const sorunlar = [];
  const kutuSayisi = await o.betik(`return document.querySelectorAll('#icerik .vt-tablo-kaydirma').length;`);
  for (let i = 0; i < kutuSayisi; i++) {
    for (const konum of [0, 0.5, 1]) {
      const g = await o.betik(KENAR_SERITLERI, i, konum);
      if (!g || !g.seritler.length) continue;
      await o.asenkronBetik('var bitti = arguments[0]; requestAnimationFrame(function () { requestAnimationFrame(function () { bitti(); }); });');
      for (const yan of g.seritler) {
        const oge = await o.bul(`[data-zr-kenar-seridi="${yan}"]`);
        const p = pngCoz(Buffer.from(await o.wd('GET', `/element/${oge}/screenshot`), 'base64'));
        // the edge's column and the one three pixels in
        const [kenar, ic] = yan === 'sol' ? [0, 3] : [3, 0];
        let say = 0;
        for (let y = 0; y < p.boy; y++) {
          const a = (y * p.en + kenar) * 3;
          const b = (y * p.en + ic) * 3;
          if (Math.max(Math.abs(p.rgb[a] - p.rgb[b]), Math.abs(p.rgb[a + 1] - p.rgb[b + 1]), Math.abs(p.rgb[a + 2] - p.rgb[b + 2])) > 24) say++;
        }
        if (say) sorunlar.push(`${g.ad}: ${yan} kenarda tutulan sütunun yanında kayan hücreler görünüyor (${say} piksel, kaydırma %${konum * 100})`);
      }
    }
    await o.betik(`for (const e of document.querySelectorAll('[data-zr-kenar-seridi]')) e.remove();
      document.querySelectorAll('#icerik .vt-tablo-kaydirma')[arguments[0]].scrollLeft = 0; window.scrollTo(0, 0);`, i);
  }
  return sorunlar;
}

async function ciz() {
  await o.asenkronBetik('var bitti = arguments[0]; requestAnimationFrame(function () { requestAnimationFrame(function () { bitti(); }); });');
  await bekle(250);
}

async function sayfayaGit(sayfaAdi) {
  const bul = `const b = [...document.querySelectorAll('.vt-kenar .vt-menu__oge')].find((x) => x.textContent.trim() === arguments[0]);`;
  await o.betik(bul + ' b.click();', sayfaAdi);
  await kosulBekle(() => o.betik(bul + ` return b.getAttribute('aria-current') === 'page' && !document.querySelector('#icerik .zr-yukleniyor');`, sayfaAdi), {
    aciklama: sayfaAdi,
  });
}

// Measures the page as it stands at each width and theme; returns the faults found.
async function tara(tur, dosyaAdi) {
  const bulunan = [];
  for (const genislik of [1280, 980]) {
    await o.wd('POST', '/window/rect', { width: genislik, height: 820 });
    for (const tema of ['acik', 'koyu']) {
      await o.betik('window.Drovalis.temaAyarla(arguments[0]); window.scrollTo(0, 0);', tema);
      await ciz();
      for (const s of await o.betik(OLCUM)) bulunan.push(`${dosyaAdi} ${genislik} ${tema}: ${s}`);
      for (const s of await o.asenkronBetik(TUTULAN)) bulunan.push(`${dosyaAdi} ${genislik} ${tema}: ${s}`);
      // what the boxes draw does not depend on the theme; the dark one shows it best
      if (tema === 'koyu') for (const s of await kenarSeritleri()) bulunan.push(`${dosyaAdi} ${genislik} ${tema}: ${s}`);
      if (EKRAN) {
        fs.mkdirSync(EKRAN, { recursive: true });
        fs.writeFileSync(path.join(EKRAN, `${tur}-${dosyaAdi}-${genislik}-${tema}.png`), await o.ekranGoruntusu());
        // the page's longest table, when it starts below the window: <kind>-<page>-alt-…
        const asagida = await o.betik(`const t = [...document.querySelectorAll('#icerik .vt-tablo-kaydirma')].sort((a, b) => b.querySelectorAll('tr').length - a.querySelectorAll('tr').length)[0];
          if (!t || t.getBoundingClientRect().top < innerHeight - 120) return false;
          (t.closest('.vt-kart') || t).scrollIntoView({ block: 'start' });
          return true;`);
        if (asagida) {
          await ciz();
          fs.writeFileSync(path.join(EKRAN, `${tur}-${dosyaAdi}-alt-${genislik}-${tema}.png`), await o.ekranGoruntusu());
          await o.betik('window.scrollTo(0, 0);');
        }
      }
    }
  }
  await o.betik('window.Drovalis.temaAyarla("acik");');
  await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
  return bulunan;
}

// The look of the shared controls on the page as it stands: the figure face, where the save
// button sits and how its row and an entry form's title are drawn, an amount box in its cell,
// the order of the output buttons, the delete, add and branch buttons' classes. The classes are
// the kit's and the application's: a "zs…" class carries a style the screen set for the spot
// (a margin), not the control's look.
const GORUNUS = `
  const g = {};
  const sinifi = (e) => e.className.split(' ').filter((s) => s && !/^zs[0-9a-z]+$/.test(s)).join(' ');
  const icerik = document.getElementById('icerik');
  const dugme = (metin) => [...icerik.querySelectorAll('button')].find((b) => b.textContent.trim() === metin);
  const deger = icerik.querySelector('.zr-kutu-degeri');
  if (deger) {
    // the size a key figure takes where its box has room (a narrow box makes it smaller)
    const genis = document.createElement('div');
    genis.style.cssText = 'position:absolute;visibility:hidden;width:2000px;container-type:inline-size';
    const kopya = genis.appendChild(deger.cloneNode(true));
    document.body.appendChild(genis);
    g.rakamYuzu = getComputedStyle(kopya).fontFamily + ' ' + getComputedStyle(kopya).fontSize;
    genis.remove();
  }
  const kaydet = icerik.querySelector('form button[type="submit"]');
  if (kaydet) {
    const f = kaydet.closest('form').getBoundingClientRect();
    const d = kaydet.getBoundingClientRect();
    g.kaydetYeri = f.right - d.right < d.left - f.left ? 'sağda' : 'solda';
    g.kaydetSatiri = sinifi(kaydet.parentElement) + ' / ' + sinifi(kaydet);
    const baslik = kaydet.closest('.vt-kart').querySelector('h2');
    const not = baslik.parentElement.querySelector('h2 + *');
    g.formBasligi = sinifi(baslik.parentElement) + ' / ' + getComputedStyle(baslik).fontSize + ' / ' + (not ? not.textContent + ' ' + getComputedStyle(not).fontSize : '');
  }
  const tutar = icerik.querySelector('form td input.zr-tutar');
  if (tutar) {
    const st = getComputedStyle(tutar);
    g.tutarKutusu = [sinifi(tutar), st.fontFamily, st.fontSize, st.height, st.textAlign, st.borderRadius, getComputedStyle(tutar.closest('td')).padding].join(' / ');
  }
  const ciktilar = [...icerik.querySelectorAll('button')].map((b) => b.textContent.trim()).filter((m) => m === "Excel'e aktar" || m === 'Yazdır');
  if (ciktilar.length > 1) g.ciktiSirasi = ciktilar.join(' · ');
  for (const m of ['Sil', 'Şubeyi sil', 'Yeni şube ekle']) if (dugme(m)) g[m] = sinifi(dugme(m));
  return g;
`;

async function turuTara(tur, aktif) {
  veriYaz(aktif);
  o = await yenidenBaslat(o, k, { hazir: 'return !!document.querySelector("#icerik .vt-sayfa-basligi__baslik") && !document.querySelector("#icerik .zr-yukleniyor");', aciklama: tur });
  await o.wd('POST', '/timeouts', { script: 120000 });
  const bulunan = [];
  // the kind's pages: the menu group "İşlemler"
  const sayfalar = await o.betik(`return [...document.querySelectorAll('.vt-kenar [aria-labelledby="zr-menu-islemler"] .vt-menu__oge')].map((b) => b.textContent.trim());`);
  assert.equal(sayfalar.length, SAYFALAR[tur].length, sayfalar.join(', '));
  const gorunus = (gorunusler[tur] = {});
  for (let i = 0; i < SAYFALAR[tur].length; i++) {
    await sayfayaGit(sayfalar[i]);
    if (SAYFALAR[tur][i] === 'ozet' && Number(BUGUN.slice(8)) > 1) {
      // the missing days are on the dashboard, each with its button to the form
      const dugme = tur === 'genel' ? 'Gir' : 'Z raporu gir';
      await kosulBekle(() => o.betik(`return [...document.querySelectorAll('#icerik li button')].some((b) => b.textContent.trim() === arguments[0]);`, dugme), { aciklama: tur + ' özetinde ' + dugme });
    }
    bulunan.push(...(await tara(tur, SAYFALAR[tur][i])));
    Object.assign(gorunus, await o.betik(GORUNUS));
  }
  // at 980 px the side menu is a drawer behind the top bar's "Menüyü aç"
  await o.wd('POST', '/window/rect', { width: 980, height: 820 });
  await ciz();
  const kenarSagi = () => o.betik('return document.getElementById("kenar").getBoundingClientRect().right;');
  assert.ok((await kenarSagi()) <= 0, 'kenar menüsü 980 pikselde kapalı');
  await o.betik('document.querySelector(".vt-ust-cubuk [data-vt-menu-ac]").click();');
  await kosulBekle(async () => (await kenarSagi()) > 200, { aciklama: 'çekmece açıldı' });
  await ciz();
  if (EKRAN) fs.writeFileSync(path.join(EKRAN, `${tur}-menu-980-acik.png`), await o.ekranGoruntusu());
  await o.betik('Drovalis.menuKapat();');
  await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
  await sayfayaGit('Ayarlar');
  const bolumler = await o.betik(`return [...document.querySelectorAll('#icerik [role="tab"]')].map((t) => t.id.replace(/^zr-ayar-sekme-/, '') || t.textContent.trim());`);
  assert.ok(bolumler.length >= 6, bolumler.join(', '));
  for (const bolum of bolumler) {
    await o.betik(`document.querySelectorAll('#icerik [role="tab"]')[arguments[0]].click();`, bolumler.indexOf(bolum));
    await kosulBekle(() => o.betik(`return document.querySelectorAll('#icerik [role="tab"]')[arguments[0]].getAttribute('aria-selected') === 'true';`, bolumler.indexOf(bolum)), { aciklama: bolum });
    // a general business's branch card opens on a click
    await o.betik(`document.querySelector('#icerik .zr-sube-karti button[aria-expanded="false"]')?.click();`);
    bulunan.push(...(await tara(tur, 'ayarlar-' + bolum)));
    Object.assign(gorunus, await o.betik(GORUNUS));
  }
  return bulunan;
}

dosyaKullanicisi((yeni) => (k = yeni), () => o);

test('every page of a general business fits at 1280 and 980 px in both themes', async () => {
  const bulunan = await turuTara('genel', 'ana');
  assert.deepEqual(bulunan, []);
});

test('every page of a fuel station fits at 1280 and 980 px in both themes', async () => {
  const bulunan = await turuTara('akaryakit', 'p1');
  assert.deepEqual(bulunan, []);
});

test('both kinds draw the shared controls alike', () => {
  assert.ok(gorunusler.genel && gorunusler.akaryakit, 'both kinds were swept');
  assert.equal(Object.keys(gorunusler.genel).length, 9, JSON.stringify(gorunusler.genel));
  assert.deepEqual(gorunusler.akaryakit, gorunusler.genel);
});
