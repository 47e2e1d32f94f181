// @vitest-environment jsdom
import { describe, it, expect } from 'vitest';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { bolumuYukle } from './sinama-yardimcisi.mjs';

const kok = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const kit = path.join(kok, 'public', 'drovalis-kit');
const dosya = JSON.parse(fs.readFileSync(path.join(kit, 'simgeler.json'), 'utf8'));
const logolar = {
  koyu: fs.readFileSync(path.join(kit, 'logolar', 'drovalis-koyu.svg'), 'utf8').trim(),
  acik: fs.readFileSync(path.join(kit, 'logolar', 'drovalis-acik.svg'), 'utf8').trim(),
};

// The section alone, with the data the build carries in.
const yukle = (veri = { simgeler: dosya, logolar }) => bolumuYukle('15-simgeler.js', veri);

// Every name the program's screens and the kit's own panels draw.
const KULLANILAN = [
  'menu', 'carpi', 'arti', 'sag', 'asagi', 'ara', 'liste', 'uyari', 'bilgi', 'onay-daire', 'yenile', 'ayar',
  'izgara', 'zraporu', 'defter', 'grafik', 'fatura', 'eposta', 'tel', 'wa', 'saat', 'excel', 'dosya', 'klasor',
  'yazdir', 'ok-sag-ust', 'kullanicilar', 'kilavuz', 'sihirbaz', 'kod', 'video', 'destek', 'indir', 'onay',
];

describe('icon data', () => {
  it('holds 95 drawings, among them every name in use', () => {
    const adlar = Object.keys(dosya.simgeler);
    expect(adlar.length).toBe(95);
    expect(KULLANILAN.filter((a) => !adlar.includes(a))).toEqual([]);
  });

  it('draws only path data on the 24 × 24 grid', () => {
    const hatali = [];
    for (const [ad, yollar] of Object.entries(dosya.simgeler)) {
      if (!Array.isArray(yollar) || yollar.length === 0) { hatali.push(ad); continue; }
      for (const d of yollar) {
        // Commands, numbers and separators only; the first command is an absolute move.
        if (!/^M[-\d.]/.test(d) || !/^[MmLlHhVvCcSsQqTtAaZz\d\s.,-]+$/.test(d)) hatali.push(ad + ': ' + d);
        // Absolute coordinates stay on the grid.
        for (const [, x, y] of d.matchAll(/[ML](-?[\d.]+)[ ,](-?[\d.]+)/g)) {
          if (+x < 0 || +x > 24 || +y < 0 || +y > 24) hatali.push(ad + ': ' + x + ',' + y);
        }
      }
    }
    expect(hatali).toEqual([]);
  });
});

describe('Drovalis.simge', () => {
  const D = yukle();

  it('builds a fresh, hidden, unfocusable line drawing in the current colour', () => {
    const a = D.simge('ara');
    const b = D.simge('ara');
    expect(a).not.toBe(b);
    expect(a.namespaceURI).toBe('http://www.w3.org/2000/svg');
    expect(a.getAttribute('class')).toBe('vt-simge');
    expect(a.getAttribute('viewBox')).toBe('0 0 24 24');
    expect(a.getAttribute('stroke')).toBe('currentColor');
    expect(a.getAttribute('fill')).toBe('none');
    expect(a.getAttribute('aria-hidden')).toBe('true');
    expect(a.getAttribute('focusable')).toBe('false');
    expect(a.getAttribute('role')).toBeNull();
    expect([...a.children].map((c) => c.getAttribute('d'))).toEqual(dosya.simgeler.ara);
  });

  it.each([
    [{ boyut: 'kucuk' }, 'vt-simge vt-simge--kucuk', '24'],
    [{ boyut: 44 }, 'vt-simge', '44'],
    [{ boyut: 'buyuk', sinif: 'vt-dugme__simge ek' }, 'vt-simge vt-simge--buyuk vt-dugme__simge ek', '24'],
    [{ boyut: undefined, sinif: undefined }, 'vt-simge', '24'],
  ])('sizes and classes: %j', (o, sinif, olcu) => {
    const s = D.simge('bilgi', o);
    expect(s.getAttribute('class')).toBe(sinif);
    expect(s.getAttribute('width')).toBe(olcu);
    expect(s.getAttribute('height')).toBe(olcu);
  });

  it('with a label it is an image with that name', () => {
    const s = D.simge('uyari', { etiket: 'Uyarı' });
    expect(s.getAttribute('role')).toBe('img');
    expect(s.getAttribute('aria-label')).toBe('Uyarı');
    expect(s.getAttribute('aria-hidden')).toBeNull();
  });

  it.each(['yok-boyle-simge', '', undefined, 'constructor', '__proto__'])('an unknown name %j draws an empty icon', (ad) => {
    const s = D.simge(ad);
    expect(s.getAttribute('class')).toBe('vt-simge');
    expect(s.childNodes.length).toBe(0);
    expect(D.simgeVarMi(ad)).toBe(false);
  });

  it('still answers without any drawings', () => {
    const bos = yukle({});
    expect(bos.simge('ara').childNodes.length).toBe(0);
    expect(bos.simgeAdlari()).toEqual([]);
    expect(bos.logo('koyu')).toBeNull();
  });

  it('lists the names in order', () => {
    const adlar = D.simgeAdlari();
    expect(adlar).toEqual(Object.keys(dosya.simgeler).sort());
    expect(D.simgeVarMi('zraporu')).toBe(true);
  });
});

describe('Drovalis.simgeMetni', () => {
  const D = yukle();

  it('gives the same drawing as markup, with attribute values escaped', () => {
    const metin = D.simgeMetni('yazdir', { sinif: 'a"><script>x</script>', etiket: 'Yazdır & çık' });
    expect(metin).not.toContain('<script>');
    const belge = new DOMParser().parseFromString(metin, 'image/svg+xml');
    const svg = belge.documentElement;
    expect(svg.localName).toBe('svg');
    expect(belge.getElementsByTagName('parsererror').length).toBe(0);
    expect(svg.getAttribute('class')).toBe('vt-simge a"><script>x</script>');
    expect(svg.getAttribute('aria-label')).toBe('Yazdır & çık');
    const el = D.simge('yazdir', { sinif: 'a"><script>x</script>', etiket: 'Yazdır & çık' });
    expect([...svg.children].map((c) => c.getAttribute('d'))).toEqual([...el.children].map((c) => c.getAttribute('d')));
    expect(svg.getAttributeNames().filter((n) => n !== 'xmlns')).toEqual(el.getAttributeNames());
  });
});

describe('Drovalis.logo', () => {
  const D = yukle();

  it.each([
    ['koyu', 'koyu'],
    ['acik', 'acik'],
    ['tema', 'koyu'],
    [undefined, 'koyu'],
  ])('%j gives a fresh copy of the %s drawing', (tur, beklenen) => {
    const a = D.logo(tur);
    const b = D.logo(tur);
    expect(a).not.toBe(b);
    expect(a.ownerDocument).toBe(document);
    expect(a.localName).toBe('svg');
    expect(a.getAttribute('viewBox')).toBe('0 0 800 200');
    expect(D.logoMetni(tur)).toBe(logolar[beklenen]);
    expect(a.querySelectorAll('script, foreignObject, image').length).toBe(0);
  });

  it('the two inks differ and carry their own gradient ids', () => {
    const koyu = D.logo('koyu');
    const acik = D.logo('acik');
    const idler = (s) => [...s.querySelectorAll('[id]')].map((e) => e.id);
    expect(idler(koyu).length).toBeGreaterThan(0);
    expect(idler(koyu).filter((i) => idler(acik).includes(i))).toEqual([]);
    expect(D.logoMetni('koyu')).not.toBe(D.logoMetni('acik'));
  });

  it('a broken drawing gives no logo rather than an error page', () => {
    const D2 = yukle({ simgeler: dosya, logolar: { koyu: '<svg><g></svg>' } });
    expect(D2.logo('koyu')).toBeNull();
  });
});
