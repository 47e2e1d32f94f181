// @vitest-environment jsdom
import { describe, it, expect, beforeAll, afterEach, vi } from 'vitest';
import fs from 'node:fs';
import path from 'node:path';
import { kitiYukle, sayfayiTemizle, medya, medyaDegisti, tus } from './sinama-yardimcisi.mjs';

let D;
const kitKlasoru = path.resolve(__dirname, '..', 'public', 'drovalis-kit');

beforeAll(() => {
  // a theme stored earlier is applied while the script runs, before the page is drawn
  D = kitiYukle({ once: () => localStorage.setItem('vt-tema', 'koyu') });
});

afterEach(() => sayfayiTemizle(D));

describe('theme', () => {
  it('the stored theme is on the root as soon as the script has run', () => {
    expect(D.surum).toBe(27);
    expect(document.documentElement.getAttribute('data-tema')).toBe('koyu');
  });

  it.each([
    [null, 'sistem'],
    ['acik', 'acik'],
    ['koyu', 'koyu'],
    ['sistem', 'sistem'],
    ['mavi', 'sistem'],
    ['', 'sistem'],
  ])('stored %s reads as %s', (saklanan, beklenen) => {
    if (saklanan !== null) localStorage.setItem('vt-tema', saklanan);
    expect(D.tema()).toBe(beklenen);
  });

  it('refuses an unknown theme and changes nothing', () => {
    D.temaAyarla('acik');
    const olay = vi.fn();
    document.documentElement.addEventListener('vt-tema', olay);
    expect(D.temaAyarla('mavi')).toBe(false);
    expect(localStorage.getItem('vt-tema')).toBe('acik');
    expect(document.documentElement.getAttribute('data-tema')).toBe('acik');
    expect(olay).not.toHaveBeenCalled();
  });

  it('stores the theme, brings every theme control into line and raises "vt-tema"', () => {
    document.body.innerHTML = `
      <input type="radio" name="t" value="acik" data-vt-tema checked>
      <input type="radio" name="t" value="koyu" data-vt-tema>
      <select data-vt-tema><option value="acik">Açık</option><option value="koyu">Koyu</option><option value="sistem">Sistem</option></select>`;
    const olay = vi.fn();
    document.documentElement.addEventListener('vt-tema', (e) => olay(e.detail));
    expect(D.temaAyarla('koyu')).toBe(true);
    expect(localStorage.getItem('vt-tema')).toBe('koyu');
    expect(document.documentElement.getAttribute('data-tema')).toBe('koyu');
    const [acik, koyu] = document.querySelectorAll('input');
    expect([acik.checked, koyu.checked]).toEqual([false, true]);
    expect(document.querySelector('select').value).toBe('koyu');
    expect(olay).toHaveBeenCalledWith({ tema: 'koyu', etkin: 'koyu' });
  });

  it('a change on a theme control applies it (radio buttons only when checked)', () => {
    document.body.innerHTML = '<input type="radio" name="t" value="acik" data-vt-tema><input type="radio" name="t" value="sistem" data-vt-tema>';
    D.temaAyarla('koyu');
    const sistem = document.querySelectorAll('input')[1];
    sistem.checked = true;
    sistem.dispatchEvent(new Event('change', { bubbles: true }));
    expect(D.tema()).toBe('sistem');
  });

  it('"sistem" follows the system preference and reports its change; "acik" never turns dark', () => {
    D.temaAyarla('sistem');
    expect(D.etkinTema()).toBe('acik');
    medya.koyu = true;
    expect(D.etkinTema()).toBe('koyu');
    const olay = vi.fn();
    document.documentElement.addEventListener('vt-tema', (e) => olay(e.detail));
    medyaDegisti(/dark/, true);
    expect(olay).toHaveBeenCalledWith({ tema: 'sistem', etkin: 'koyu' });
    D.temaAyarla('acik');
    expect(D.etkinTema()).toBe('acik');
  });
});

describe('logo', () => {
  it('places both copies for "tema", each in its own shadow root and labelled as an image', () => {
    document.body.innerHTML = '<div id="logo" data-vt-logo><span>eski</span></div>';
    D.logoYerlestir('logo');
    const kopyalar = document.querySelectorAll('#logo > .vt-logo');
    expect([...kopyalar].map((k) => k.className)).toEqual(['vt-logo vt-logo--acik-temada', 'vt-logo vt-logo--koyu-temada']);
    kopyalar.forEach((k) => {
      expect(k.getAttribute('role')).toBe('img');
      expect(k.getAttribute('aria-label')).toBe('Drovalis');
      expect(k.shadowRoot.querySelector('svg')).not.toBeNull();
    });
    D.logoYerlestir(document.getElementById('logo'), 'acik');
    expect(document.querySelectorAll('#logo > .vt-logo').length).toBe(1);
  });
});

describe('bindings by attribute', () => {
  it('tabs: a click selects, the arrows move cyclically, Home and End jump', () => {
    document.body.innerHTML = `<div class="vt-sekmeler" role="tablist">
      <button role="tab" id="s1" aria-controls="p1">Bir</button>
      <button role="tab" id="s2" aria-controls="p2">İki</button>
      <button role="tab" id="s3" aria-controls="p3" hidden>Gizli</button>
      <button role="tab" id="s4" aria-controls="p4">Dört</button></div>
      <div id="p1"></div><div id="p2"></div><div id="p3"></div><div id="p4"></div>`;
    const secilen = vi.fn();
    document.addEventListener('vt-sekme', (e) => secilen(e.detail.kimlik));
    document.getElementById('s2').click();
    const durum = () => ['s1', 's2', 's4'].map((k) => document.getElementById(k).getAttribute('aria-selected'));
    expect(durum()).toEqual(['false', 'true', 'false']);
    expect(document.getElementById('p1').hidden).toBe(true);
    expect(document.getElementById('p2').hidden).toBe(false);
    expect(document.getElementById('s2').getAttribute('tabindex')).toBe('0');
    document.getElementById('s2').focus();
    tus('ArrowRight'); // skips the hidden tab
    expect(document.activeElement.id).toBe('s4');
    tus('ArrowRight');
    expect(document.activeElement.id).toBe('s1');
    tus('ArrowLeft');
    expect(document.activeElement.id).toBe('s4');
    tus('Home');
    expect(document.activeElement.id).toBe('s1');
    tus('End');
    expect(document.activeElement.id).toBe('s4');
    expect(secilen).toHaveBeenLastCalledWith('s4');
  });

  it('password fields toggle between hidden and shown', () => {
    document.body.innerHTML = '<div><input type="password" id="sifre"><button type="button" data-vt-sifre-goster="sifre">Göster</button></div>';
    const d = document.querySelector('button');
    d.click();
    expect(document.getElementById('sifre').type).toBe('text');
    expect([d.textContent, d.getAttribute('aria-label')]).toEqual(['Gizle', 'Şifreyi gizle']);
    d.click();
    expect(document.getElementById('sifre').type).toBe('password');
    expect([d.textContent, d.getAttribute('aria-label')]).toEqual(['Göster', 'Şifreyi göster']);
  });

  it('a drop-down opens, closes on an action inside or a click outside, and on Escape gives the focus back', () => {
    document.body.innerHTML = `<button id="d" data-vt-acilir="m" aria-expanded="false">Daha</button>
      <div id="m" class="vt-acilir-menu" hidden><button id="i1">Bir</button><span id="yazi">yazı</span></div><p id="dis">dış</p>`;
    const d = document.getElementById('d');
    const m = document.getElementById('m');
    d.click();
    expect(m.hidden).toBe(false);
    expect(d.getAttribute('aria-expanded')).toBe('true');
    expect(document.activeElement.id).toBe('i1');
    document.getElementById('yazi').click();
    expect(m.hidden).toBe(false);
    document.getElementById('i1').click();
    expect(m.hidden).toBe(true);
    d.click();
    document.getElementById('dis').click();
    expect(m.hidden).toBe(true);
    d.click();
    document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true, cancelable: true }));
    expect(m.hidden).toBe(true);
    expect(document.activeElement).toBe(d);
  });
});

describe('table care', () => {
  const bekleKare = () => new Promise((r) => setTimeout(r, 40));
  function olcu(o, kaydirma, gorunen) {
    Object.defineProperty(o, 'scrollWidth', { configurable: true, get: () => kaydirma });
    Object.defineProperty(o, 'clientWidth', { configurable: true, get: () => gorunen });
  }

  it('a scrolling box without focusable content becomes a named, focusable region, and back', async () => {
    document.body.innerHTML = `<div class="vt-tablo-kaydirma" id="k"><table class="vt-tablo"><caption>Z raporları</caption><tr><td>1</td></tr></table></div>
      <div class="vt-tablo-kaydirma" id="kendi" tabindex="-1"><table><tr><td>1</td></tr></table></div>
      <div class="vt-tablo-kaydirma" id="dugmeli"><table><tr><td><button>Sil</button></td></tr></table></div>`;
    const k = document.getElementById('k');
    olcu(k, 900, 400);
    olcu(document.getElementById('kendi'), 900, 400);
    olcu(document.getElementById('dugmeli'), 900, 400);
    window.dispatchEvent(new Event('resize'));
    await bekleKare();
    expect([k.getAttribute('tabindex'), k.getAttribute('role'), k.getAttribute('aria-label')]).toEqual(['0', 'region', 'Z raporları']);
    expect(document.getElementById('kendi').getAttribute('tabindex')).toBe('-1');
    expect(document.getElementById('dugmeli').hasAttribute('tabindex')).toBe(false);
    olcu(k, 400, 400);
    window.dispatchEvent(new Event('resize'));
    await bekleKare();
    expect(k.hasAttribute('tabindex') || k.hasAttribute('role') || k.hasAttribute('aria-label')).toBe(false);
  });

  it('a truncated name gets its full text as a tooltip; one the page set stays', async () => {
    document.body.innerHTML = '<span class="vt-menu__ad" id="a">Çok uzun bir firma adı</span><span class="vt-menu__ad" id="b" title="Kendi">Uzun</span>';
    olcu(document.getElementById('a'), 300, 120);
    olcu(document.getElementById('b'), 300, 120);
    window.dispatchEvent(new Event('resize'));
    await bekleKare();
    expect(document.getElementById('a').title).toBe('Çok uzun bir firma adı');
    expect(document.getElementById('b').title).toBe('Kendi');
    olcu(document.getElementById('a'), 100, 120);
    window.dispatchEvent(new Event('resize'));
    await bekleKare();
    expect(document.getElementById('a').hasAttribute('title')).toBe(false);
  });
});

describe('style sheets', () => {
  const css = (ad) => fs.readFileSync(path.join(kitKlasoru, ad), 'utf8');
  const blok = (metin, secici) => {
    const i = metin.indexOf(secici + ' {');
    expect(i).toBeGreaterThanOrEqual(0);
    const bas = metin.indexOf('{', i);
    return metin.slice(bas + 1, metin.indexOf('}', bas));
  };
  const degerler = (govde) => Object.fromEntries([...govde.matchAll(/(--vt-[a-z0-9-]+):\s*([^;]+);/g)].map((m) => [m[1], m[2].trim()]));

  const ACIK = {
    '--vt-lacivert': '#0B1D3A', '--vt-lacivert-2': '#13294B', '--vt-okyanus': '#0891B2', '--vt-okyanus-koyu': '#0E7490',
    '--vt-okyanus-acik': '#22D3EE', '--vt-altin': '#E8A838', '--vt-altin-koyu': '#D97706',
    '--vt-zemin': '#F5F7FA', '--vt-yuzey': '#FFFFFF', '--vt-yuzey-2': '#EEF3F8', '--vt-yuzey-3': '#F8FAFD', '--vt-cizgi': '#DCE5EF',
    '--vt-cizgi-guclu': '#C5D3E2', '--vt-kontrol-kenar': '#76889F', '--vt-metin': '#0B1D3A', '--vt-metin-2': '#1E3350',
    '--vt-soluk': '#5B6F86', '--vt-soluk-2': '#7A8CA3',
    '--vt-birincil': '#0E7490', '--vt-birincil-uzeri': '#FFFFFF', '--vt-birincil-hover': '#0B5F76', '--vt-baglanti': '#0E7490',
    '--vt-secili-zemin': '#E0F4FA', '--vt-secili-metin': '#0E7490', '--vt-odak': '#0891B2',
    '--vt-basari': '#047857', '--vt-basari-zemin': '#E3F5EE', '--vt-basari-kenar': '#A7E3CB',
    '--vt-uyari': '#8A5A0B', '--vt-uyari-zemin': '#FFF4DE', '--vt-uyari-kenar': '#F2CF87',
    '--vt-hata': '#B91C1C', '--vt-hata-zemin': '#FDECEC', '--vt-hata-kenar': '#F5B5B5',
    '--vt-bilgi': '#0E7490', '--vt-bilgi-zemin': '#E0F4FA', '--vt-bilgi-kenar': '#A5DDEC',
    '--vt-boy-kucuk': '12px', '--vt-boy-yardimci': '13px', '--vt-boy-govde': '14px', '--vt-boy-menu': '15px',
    '--vt-boy-alan-mobil': '16px', '--vt-boy-kart-baslik': '17px', '--vt-boy-bolum-baslik': '21px', '--vt-boy-sayfa-baslik': '30px',
    '--vt-bosluk-1': '4px', '--vt-bosluk-2': '8px', '--vt-bosluk-3': '12px', '--vt-bosluk-4': '16px', '--vt-bosluk-5': '20px',
    '--vt-bosluk-6': '24px', '--vt-bosluk-8': '32px', '--vt-kose-kucuk': '6px', '--vt-kose': '10px', '--vt-kose-kart': '12px',
    '--vt-kose-pencere': '14px', '--vt-kose-hap': '999px', '--vt-kose-ic': '4px', '--vt-kenar-cubugu': '264px',
    '--vt-ust-cubuk-mobil': '56px', '--vt-alt-cubuk-mobil': '64px', '--vt-dokunma': '44px', '--vt-kirilim-mobil': '900px',
    '--vt-urun': '#0E7490', '--vt-urun-acik': '#ECFEFF',
  };
  const KOYU = {
    '--vt-zemin': '#07111F', '--vt-yuzey': '#0E1C30', '--vt-yuzey-2': '#13253D', '--vt-yuzey-3': '#0B1728',
    '--vt-cizgi': '#22364F', '--vt-cizgi-guclu': '#2E4665', '--vt-kontrol-kenar': '#607896',
    '--vt-metin': '#E7EEF7', '--vt-metin-2': '#C9D6E5', '--vt-soluk': '#9DB0C6', '--vt-soluk-2': '#7F93AB',
    '--vt-birincil': '#22D3EE', '--vt-birincil-uzeri': '#04121C', '--vt-birincil-hover': '#67E8F9', '--vt-secili-zemin': '#0C3345',
    '--vt-basari': '#34D399', '--vt-basari-zemin': '#0D3326', '--vt-basari-kenar': '#1C5A44',
    '--vt-uyari': '#F4C76B', '--vt-uyari-zemin': '#33280F', '--vt-uyari-kenar': '#5C4A1C',
    '--vt-hata': '#F87171', '--vt-hata-zemin': '#3A1418', '--vt-hata-kenar': '#6B2A2F',
    '--vt-bilgi': '#67E8F9', '--vt-bilgi-zemin': '#0C3345', '--vt-bilgi-kenar': '#1B5569',
  };

  it('the light tokens are exact', () => {
    const kok = degerler(blok(css('belirtecler.css'), ':root'));
    expect(Object.fromEntries(Object.keys(ACIK).map((k) => [k, kok[k]]))).toEqual(ACIK);
    expect(kok['--vt-yazi-arayuz']).toMatch(/^"Plus Jakarta Sans", /);
    expect(kok['--vt-yazi-baslik']).toMatch(/^"DM Serif Display", .*serif$/);
    expect(kok['--vt-yazi-sayi']).toMatch(/^"JetBrains Mono", .*monospace$/);
  });

  it('the dark tokens apply under the dark preference unless "acik" is chosen, and under "koyu"', () => {
    const metin = css('belirtecler.css');
    const medyaBlogu = metin.slice(metin.indexOf('@media (prefers-color-scheme: dark)'));
    const sistemde = degerler(blok(medyaBlogu, ':root:not([data-tema="acik"])'));
    const koyuda = degerler(blok(metin, ':root[data-tema="koyu"]'));
    for (const k of Object.keys(KOYU)) {
      expect([k, sistemde[k]]).toEqual([k, KOYU[k]]);
      expect([k, koyuda[k]]).toEqual([k, KOYU[k]]);
    }
    expect(['#67E8F9', '#22D3EE']).toContain(koyuda['--vt-baglanti']);
    expect(['#67E8F9', '#22D3EE']).toContain(koyuda['--vt-odak']);
    expect(sistemde).toEqual(koyuda);
  });

  it('every font face is a WOFF2 subset with swap, covering Turkish letters and the lira sign', () => {
    const yuzler = [...css('belirtecler.css').matchAll(/@font-face\s*{([^}]*)}/g)].map((m) => m[1]);
    const aileler = new Set(yuzler.map((y) => /font-family:\s*"([^"]+)"/.exec(y)[1]));
    expect([...aileler].sort()).toEqual(['DM Serif Display', 'JetBrains Mono', 'Plus Jakarta Sans']);
    for (const y of yuzler) {
      expect(y).toMatch(/font-display:\s*swap/);
      expect(y).toMatch(/src:\s*url\("yazi-tipleri\/[a-z0-9-]+\.woff2"\) format\("woff2"\)/);
    }
    const agirliklar = (aile) => [...new Set(yuzler.filter((y) => y.includes(`"${aile}"`)).map((y) => Number(/font-weight:\s*(\d+)/.exec(y)[1])))].sort((a, b) => a - b);
    expect(agirliklar('Plus Jakarta Sans')).toEqual([200, 300, 400, 500, 600, 700, 800]);
    expect(agirliklar('JetBrains Mono')).toEqual([400, 500, 600, 700, 800]);
    expect(agirliklar('DM Serif Display')).toEqual([400]);
    // ğ İ ş live in the Latin-extended subset, ₺ (U+20BA) too
    expect(yuzler.filter((y) => /latin-ext/.test(y) && /U\+0100-02BA/.test(y)).length).toBe(13);
  });

  it('the product colour of d-ezadez in both themes', () => {
    const metin = css('urun-renkleri.css');
    expect(degerler(blok(metin, ':root[data-urun="d-ezadez"]'))).toEqual({ '--vt-urun': '#C4231B', '--vt-urun-acik': '#FEF2F2' });
    expect(degerler(blok(metin, ':root[data-urun="d-ezadez"][data-tema="koyu"]'))).toEqual({ '--vt-urun': '#F87171', '--vt-urun-acik': '#3A1614' });
    expect(degerler(blok(metin, ':root[data-urun="d-ezadez"]:not([data-tema="acik"])'))).toEqual({ '--vt-urun': '#F87171', '--vt-urun-acik': '#3A1614' });
  });

  it('the component sheet takes its colours from the tokens only', () => {
    const metin = css('bilesenler.css').replace(/\/\*[\s\S]*?\*\//g, '');
    const renkler = [...metin.matchAll(/#[0-9A-Fa-f]{3,8}\b/g)].map((m) => m[0].toUpperCase());
    expect([...new Set(renkler)]).toEqual(['#FFFFFF']); // white text on the filled product square and in print
  });
});
