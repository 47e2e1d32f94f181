// @vitest-environment jsdom
import { describe, it, expect, beforeAll, afterEach, vi } from 'vitest';
import { kitiYukle, sayfayiTemizle, medya, medyaDegisti, bekle, tus } from './sinama-yardimcisi.mjs';

let D;

beforeAll(() => {
  D = kitiYukle();
});

afterEach(() => {
  vi.useRealTimers();
  sayfayiTemizle(D);
});


function sayfa(html) {
  document.body.insertAdjacentHTML('beforeend', html);
}

function katman(id, icerik = '<button id="' + 'i' + '">İç</button>') {
  sayfa(`<div class="vt-katman" id="${id}" hidden><div class="vt-karartma"></div><div class="vt-pencere">${icerik}</div></div>`);
  return document.getElementById(id);
}

describe('layers', () => {
  it('opening marks the window modal, makes the rest inert and focuses by preference', () => {
    sayfa('<main id="ana"><button id="acan">Aç</button></main><script></script>');
    const k = katman('k1', '<a href="#x" id="bag">bağ</a><input id="girdi"><button id="tamam">Tamam</button>');
    document.getElementById('acan').focus();
    const acildi = vi.fn();
    k.addEventListener('vt-acildi', acildi);
    const kayit = D.ac('k1');
    const pencere = k.querySelector('.vt-pencere');
    expect(pencere.getAttribute('role')).toBe('dialog');
    expect(pencere.getAttribute('aria-modal')).toBe('true');
    expect(pencere.getAttribute('tabindex')).toBe('-1');
    expect(k.hidden).toBe(false);
    expect(k.style.zIndex).toBe('60');
    expect(document.getElementById('ana').hasAttribute('inert')).toBe(true);
    expect(document.querySelector('script').hasAttribute('inert')).toBe(false);
    expect(document.querySelector('.vt-bildirimler')?.hasAttribute('inert') ?? false).toBe(false);
    // the first input wins over an earlier link
    expect(document.activeElement.id).toBe('girdi');
    expect(acildi).toHaveBeenCalledOnce();
    expect(D.ac(k)).toBe(kayit); // opening an open layer returns its record
  });

  it.each([
    ['ilkOdak option', { ilkOdak: 'tamam' }, '<input id="girdi"><button id="tamam">Tamam</button>', 'tamam'],
    ['data-vt-ilk-odak', {}, '<input id="girdi"><button id="tamam" data-vt-ilk-odak>Tamam</button>', 'tamam'],
    ['first focusable', {}, '<a href="#" id="bag">bağ</a><button id="tamam">Tamam</button>', 'bag'],
    ['the window itself', {}, '<p>yalnız yazı</p>', null],
  ])('initial focus: %s', (_, secenek, icerik, beklenen) => {
    const k = katman('k2', icerik);
    D.ac(k, secenek);
    if (beklenen) expect(document.activeElement.id).toBe(beklenen);
    else expect(document.activeElement).toBe(k.querySelector('.vt-pencere'));
  });

  it('closing returns the focus, reports the reason once and hides after 200 ms', async () => {
    vi.useFakeTimers();
    sayfa('<button id="acan">Aç</button>');
    const k = katman('k3');
    document.getElementById('acan').focus();
    const kapaninca = vi.fn();
    const kapandi = vi.fn();
    k.addEventListener('vt-kapandi', (e) => kapandi(e.detail.neden));
    D.ac(k, { kapaninca, kaldir: true });
    expect(D.kapat(k)).toBe(true);
    expect(kapaninca).toHaveBeenCalledWith('kapat');
    expect(kapandi).toHaveBeenCalledWith('kapat');
    expect(document.activeElement.id).toBe('acan');
    expect(k.classList.contains('vt-katman--acik')).toBe(false);
    expect(k.isConnected).toBe(true);
    expect(D.kapat(k, 'esc')).toBe(false); // closing a closed layer does nothing
    expect(kapaninca).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(200);
    expect(k.isConnected).toBe(false);
  });

  it('a layer opened again within 200 ms stays shown', () => {
    vi.useFakeTimers();
    const k = katman('k4');
    D.ac(k);
    D.kapat(k);
    D.ac(k);
    vi.advanceTimersByTime(500);
    expect(k.hidden).toBe(false);
  });

  it('a dialog from a dialog makes the first inert; closing the second gives the focus back to its opener', () => {
    const a = katman('a', '<button id="ikinciyiAc">İkinci</button>');
    D.ac(a);
    const b = katman('b', '<button id="b1">B</button>');
    document.getElementById('ikinciyiAc').focus();
    D.ac(b);
    expect(a.hasAttribute('inert')).toBe(true);
    expect(b.style.zIndex).toBe('61');
    tus('Escape');
    expect(b.classList.contains('vt-katman--acik')).toBe(false);
    expect(a.hasAttribute('inert')).toBe(false);
    expect(document.activeElement.id).toBe('ikinciyiAc');
  });

  it('Tab and Shift+Tab cycle inside the top window, also from outside', () => {
    sayfa('<button id="disari">Dış</button>');
    const k = katman('k5', '<button id="bir">1</button><button id="iki">2</button><button id="uc" disabled>3</button>');
    D.ac(k);
    document.getElementById('iki').focus();
    expect(tus('Tab').defaultPrevented).toBe(true);
    expect(document.activeElement.id).toBe('bir');
    tus('Tab', { shiftKey: true });
    expect(document.activeElement.id).toBe('iki');
    tus('Tab', { shiftKey: true });
    expect(document.activeElement.id).toBe('bir');
    // focus that lands outside comes back in
    document.getElementById('disari').removeAttribute('inert');
    document.getElementById('disari').focus();
    expect(k.contains(document.activeElement)).toBe(true);
  });

  it('Escape closes only the top layer, with the reason "esc"', () => {
    const kapaninca = vi.fn();
    const k = katman('k6');
    D.ac(k, { kapaninca });
    tus('Escape');
    expect(kapaninca).toHaveBeenCalledWith('esc');
  });

  it('a layer removed from the page while open frees the rest of the page', () => {
    sayfa('<main id="ana"><button id="b">b</button></main>');
    const k = katman('k8');
    D.ac(k);
    expect(document.getElementById('ana').hasAttribute('inert')).toBe(true);
    k.remove();
    tus('Tab', {}, document.body);
    expect(document.getElementById('ana').hasAttribute('inert')).toBe(false);
    expect(D._ic.acikKatmanlar()).toEqual([]);
  });

  it('the kit binds data-vt-ac and data-vt-kapat', () => {
    sayfa('<button id="ac" data-vt-ac="k7">Aç</button>');
    const k = katman('k7', '<button id="kapa" data-vt-kapat>Kapat</button>');
    const kapaninca = vi.fn();
    k.addEventListener('vt-kapandi', (e) => kapaninca(e.detail.neden));
    document.getElementById('ac').click();
    expect(D._ic.acikKatmanlar().length).toBe(1);
    document.getElementById('kapa').click();
    expect(kapaninca).toHaveBeenCalledWith('dugme');
  });
});

describe('a layer whose owner redraws its class', () => {
  it('keeps the open class while open and loses it only on closing', async () => {
    const k = katman('k-sinif');
    D.ac(k);
    // the open class comes two frames later; a fixed wait loses that race on a busy machine
    await vi.waitFor(() => expect(k.classList.contains('vt-katman--acik')).toBe(true));
    // the owner writes its own class list, as a re-render with another class does
    k.className = 'vt-katman vt-katman--cekmece';
    await bekle(0);
    expect(k.classList.contains('vt-katman--acik')).toBe(true);
    expect(k.classList.contains('vt-katman--cekmece')).toBe(true);
    D.kapat(k, 'react');
    k.className = 'vt-katman';
    await bekle(0);
    expect(k.classList.contains('vt-katman--acik')).toBe(false);
  });
});

describe('layers with change protection', () => {
  function korunan() {
    sayfa('<button id="acan">Aç</button>');
    const k = katman('kk', '<form><input id="ad" value="Eski"><button type="submit">Kaydet</button></form>');
    document.getElementById('acan').focus();
    const kapaninca = vi.fn();
    D.ac(k, { kapaninca });
    const h = D.degisiklikKorumasi(k.querySelector('form'));
    document.getElementById('ad').value = 'Yeni';
    return { k, kapaninca, h };
  }
  // the newest question (an answered one stays on the page for 200 ms)
  const soru = () => [...document.querySelectorAll('.vt-katman--onay:not([hidden]) .vt-pencere--onay')].pop() || null;

  it('Escape on a changed form asks first; "yes" closes with "zorla"', async () => {
    const { k, kapaninca } = korunan();
    tus('Escape');
    expect(kapaninca).not.toHaveBeenCalled();
    expect(soru()).not.toBeNull();
    tus('Escape'); // a second Escape answers the question, it does not ask again
    await bekle();
    expect(kapaninca).not.toHaveBeenCalled();
    expect(k.classList.contains('vt-katman--acik') || D._ic.acikKatmanlar().some((x) => x.kok === k)).toBe(true);
    tus('Escape');
    const onayla = [...soru().querySelectorAll('button')].find((b) => b.textContent === 'Kaydetmeden çık');
    onayla.click();
    await bekle();
    expect(kapaninca).toHaveBeenCalledWith('zorla');
  });

  it.each(['react', 'kaydedildi', 'zorla'])('closing with "%s" never asks', (neden) => {
    const { k, kapaninca } = korunan();
    expect(D.kapat(k, neden)).toBe(true);
    expect(soru()).toBeNull();
    expect(kapaninca).toHaveBeenCalledWith(neden);
    expect(D._ic.acikKatmanlar()).toEqual([]);
  });

  it('the owner closing during the question closes the question too, and its answer is ignored', async () => {
    const { k, kapaninca } = korunan();
    D.kapat(k, 'dugme');
    const soruKatmani = soru().closest('.vt-katman');
    D.kapat(k, 'react');
    expect(kapaninca).toHaveBeenCalledTimes(1);
    expect(kapaninca).toHaveBeenCalledWith('react');
    expect(soruKatmani.classList.contains('vt-katman--acik')).toBe(false);
    expect(D._ic.acikKatmanlar()).toEqual([]);
    expect(document.activeElement.id).toBe('acan');
    await bekle();
    expect(kapaninca).toHaveBeenCalledTimes(1);
  });
});

describe('confirmation', () => {
  const dugme = (metin) => [...document.querySelectorAll('.vt-pencere--onay button')].find((b) => b.textContent === metin || b.getAttribute('aria-label') === metin);

  it('opens as an alert dialog with the focus on "Vazgeç"; Escape answers false and the focus returns', async () => {
    sayfa('<button id="sil">Sil</button>');
    document.getElementById('sil').focus();
    const soz = D.onay({ baslik: 'Silinsin mi?', aciklama: 'Geri alınamaz.', onayMetni: 'Sil', tehlikeli: true });
    const p = document.querySelector('.vt-pencere--onay');
    expect(p.getAttribute('role')).toBe('alertdialog');
    expect(document.getElementById(p.getAttribute('aria-labelledby')).textContent).toBe('Silinsin mi?');
    expect(document.getElementById(p.getAttribute('aria-describedby')).textContent).toBe('Geri alınamaz.');
    expect(document.activeElement.textContent).toBe('Vazgeç');
    expect(dugme('Sil').className).toContain('vt-dugme--tehlike');
    tus('Escape');
    await expect(soz).resolves.toBe(false);
    expect(document.activeElement.id).toBe('sil');
  });

  it.each([
    ['the confirm button', 'Onayla', true],
    ['"Vazgeç" (Enter right after opening)', 'Vazgeç', false],
    ['"Kapat"', 'Kapat', false],
    ['the backdrop', null, false],
  ])('%s answers %s', async (_, metin, beklenen) => {
    const soz = D.onay({ baslik: 'Emin misiniz?' });
    expect(dugme('Onayla').className).toContain('vt-dugme--birincil');
    if (metin) dugme(metin).click();
    else document.querySelector('.vt-katman--onay .vt-karartma').click();
    await expect(soz).resolves.toBe(beklenen);
  });

  it.each([
    ['Kaydet', 'ikinci'],
    ['Kaydetmeden çık', true],
    ['Vazgeç', false],
  ])('with a second choice, %s answers %s', async (metin, beklenen) => {
    const soz = D.onay({ baslik: 'Kaydetmeden çıkılsın mı?', onayMetni: 'Kaydetmeden çık', tehlikeli: true, ikinciMetin: 'Kaydet' });
    expect([...document.querySelectorAll('.vt-katman--onay .vt-pencere__alt button')].map((b) => b.textContent)).toEqual(['Vazgeç', 'Kaydet', 'Kaydetmeden çık']);
    dugme(metin).click();
    await expect(soz).resolves.toBe(beklenen);
  });

  it('is taken off the page after closing', async () => {
    vi.useFakeTimers();
    const soz = D.onay({ baslik: 'X' });
    dugme('Vazgeç').click();
    await soz;
    vi.advanceTimersByTime(250);
    expect(document.querySelector('.vt-katman--onay')).toBeNull();
  });
});

describe('toasts', () => {
  it.each([
    ['a', 'basari', 8000],
    ['x'.repeat(20), 'basari', 8000],
    ['x'.repeat(70), 'bilgi', 8500],
    ['x'.repeat(100), 'uyari', 10000],
    ['x'.repeat(400), 'bilgi', 10000],
    ['hata', 'hata', null],
  ])('duration of %s (%s) is %s', (metin, tur, ms) => {
    expect(D.bildirimSuresi(metin, tur)).toBe(ms);
  });

  it('the persistence preference keeps every toast and is stored', () => {
    sayfa('<input type="checkbox" data-vt-bildirim-kalici>');
    expect(D.bildirimKalici()).toBe(false);
    expect(D.bildirimKalici(true)).toBe(true);
    expect(localStorage.getItem('vt-bildirim-kalici')).toBe('1');
    expect(document.querySelector('[data-vt-bildirim-kalici]').checked).toBe(true);
    expect(D.bildirimSuresi('kısa', 'bilgi')).toBeNull();
    expect(D.bildir('kalsın').oge.getAttribute('data-kalici')).toBe('1');
    D.bildirimKalici(false);
    expect(localStorage.getItem('vt-bildirim-kalici')).toBeNull();
  });

  it('a fourth toast drops the oldest non-persistent one; an earlier error stays', () => {
    const hata = D.bildir({ tur: 'hata', metin: 'Kaydedilemedi' });
    const ilk = D.bildir({ tur: 'bilgi', metin: 'bir' });
    D.bildir({ tur: 'bilgi', metin: 'iki' });
    D.bildir({ tur: 'basari', metin: 'üç' });
    D.bildir({ tur: 'mor', metin: 'dört' });
    const metinler = [...document.querySelectorAll('.vt-bildirim')].map((b) => b.textContent);
    expect(metinler).toEqual(['Kaydedilemedi', 'iki', 'üç', 'dört']);
    expect(ilk.oge.isConnected).toBe(false);
    expect(hata.oge.getAttribute('data-kalici')).toBe('1');
    expect(document.querySelectorAll('.vt-bildirim--bilgi').length).toBe(2); // unknown kind → bilgi
  });

  it('closes by itself after its duration; `sure` only lengthens it; errors stay', () => {
    vi.useFakeTimers();
    const kisa = D.bildir({ tur: 'basari', metin: 'x'.repeat(20), sure: 1000 });
    const uzun = D.bildir({ tur: 'basari', metin: 'x'.repeat(20), sure: 12000 });
    const hata = D.bildir({ tur: 'hata', metin: 'x' });
    vi.advanceTimersByTime(7999);
    expect(kisa.oge.isConnected).toBe(true);
    vi.advanceTimersByTime(1);
    expect(kisa.oge.isConnected).toBe(false);
    expect(uzun.oge.isConnected).toBe(true);
    vi.advanceTimersByTime(4000);
    expect(uzun.oge.isConnected).toBe(false);
    vi.advanceTimersByTime(60000);
    expect(hata.oge.isConnected).toBe(true);
    hata.oge.querySelector('[aria-label="Bildirimi kapat"]').click();
    expect(hata.oge.isConnected).toBe(false);
  });

  it('hovering for 30 s and leaving gives another full duration', () => {
    vi.useFakeTimers();
    const b = D.bildir({ tur: 'bilgi', metin: 'x'.repeat(20) });
    vi.advanceTimersByTime(3000);
    b.oge.dispatchEvent(new MouseEvent('mouseenter'));
    vi.advanceTimersByTime(30000);
    expect(b.oge.isConnected).toBe(true);
    b.oge.dispatchEvent(new MouseEvent('mouseleave'));
    vi.advanceTimersByTime(7999);
    expect(b.oge.isConnected).toBe(true);
    vi.advanceTimersByTime(1);
    expect(b.oge.isConnected).toBe(false);
  });

  it('announces through the live regions 60 ms later, errors assertively', () => {
    vi.useFakeTimers();
    D.bildir({ tur: 'bilgi', metin: 'Kaydedildi.' });
    D.bildir({ tur: 'hata', metin: 'Olmadı.' });
    const nazik = document.querySelector('.vt-bildirimler [role="status"]');
    const acil = document.querySelector('.vt-bildirimler [role="alert"]');
    expect(nazik.textContent).toBe('');
    vi.advanceTimersByTime(60);
    expect(nazik.textContent).toBe('Kaydedildi.');
    expect(acil.textContent).toBe('Olmadı.');
    expect(document.querySelector('.vt-bildirimler').getAttribute('lang')).toBe('tr');
  });
});

describe('banners', () => {
  it('replace one with the same id, go first in the marked place and pass themselves to actions', () => {
    sayfa('<div class="vt-icerik"><p>içerik</p><div data-vt-serit-yeri><p>x</p></div></div>');
    D.seritGoster({ metin: 'eski' });
    const islem = vi.fn();
    const s = D.seritGoster({
      tur: 'uyari', baslik: 'Dikkat', metin: 'Metin', maddeler: ['a', 'b', 'c', 'd'],
      islemler: [{ metin: 'Düzelt', birincil: true, tikla: islem }, { metin: 'Sonra', tikla: () => {} }],
    });
    expect(document.querySelectorAll('#vt-serit').length).toBe(1);
    expect(s.parentElement.hasAttribute('data-vt-serit-yeri')).toBe(true);
    expect(s.parentElement.firstChild).toBe(s);
    expect(s.className).toContain('vt-serit--uyari');
    expect(s.querySelectorAll('li').length).toBe(3);
    const [birincil, ikincil] = s.querySelectorAll('.vt-serit__islemler button');
    expect(birincil.className).toContain('vt-dugme--birincil');
    expect(ikincil.className).toContain('vt-dugme--cizgi');
    birincil.click();
    expect(islem).toHaveBeenCalledWith(s);
    D.seritGizle('vt-serit');
    expect(document.getElementById('vt-serit')).toBeNull();
  });

  it('without a marked place go first in the content area, else the body', () => {
    sayfa('<div class="vt-icerik"><p>içerik</p></div>');
    expect(D.seritGoster({ kimlik: 's1', metin: 'a' }).parentElement.className).toBe('vt-icerik');
    document.body.innerHTML = '<p>x</p>';
    expect(D.seritGoster({ kimlik: 's2', metin: 'a' }).parentElement).toBe(document.body);
  });
});

describe('phone menu', () => {
  const kabuk = () => sayfa(`<div class="vt-kabuk"><nav class="vt-kenar"><a href="#a" id="m1">Özet</a><a href="#b">Ayarlar</a></nav>
    <div class="vt-ana"><button id="menuAc" data-vt-menu-ac>Menüyü aç</button></div></div>`);

  it('opens only on narrow screens', () => {
    kabuk();
    expect(D.menuAc()).toBe(false);
    expect(document.querySelector('.vt-kabuk--menu-acik')).toBeNull();
  });

  it('is a drawer up to a 1100 px window, where the side menu would take too much room', () => {
    kabuk();
    medya.genislik = 1280;
    expect(D.menuAc()).toBe(false);
    medya.genislik = 1100;
    expect(D.menuAc()).toBe(false);
    medya.genislik = 980;
    expect(D.menuAc()).toBe(true);
    expect(document.querySelector('.vt-kabuk').classList.contains('vt-kabuk--menu-acik')).toBe(true);
    // growing past 1100 px closes it; growing past the phone width alone does not
    medyaDegisti(/899\.98/, false);
    expect(document.querySelector('.vt-kabuk--menu-acik')).not.toBeNull();
    medya.genislik = 1280;
    medyaDegisti(/1099\.98/, false);
    expect(document.querySelector('.vt-kabuk--menu-acik')).toBeNull();
  });

  it('opens as a modal drawer, closes on Escape and gives the focus back', () => {
    medya.dar = true;
    kabuk();
    document.getElementById('menuAc').focus();
    document.getElementById('menuAc').click();
    const kenar = document.querySelector('.vt-kenar');
    expect(document.querySelector('.vt-kabuk').classList.contains('vt-kabuk--menu-acik')).toBe(true);
    expect(kenar.getAttribute('role')).toBe('dialog');
    expect(kenar.getAttribute('aria-label')).toBe('Menü');
    expect(document.querySelector('.vt-ana').hasAttribute('inert')).toBe(true);
    expect(document.querySelector('.vt-kenar-karartma').hasAttribute('inert')).toBe(false);
    expect(document.getElementById('menuAc').getAttribute('aria-expanded')).toBe('true');
    expect(document.activeElement.id).toBe('m1');
    tus('Escape');
    expect(document.querySelector('.vt-kabuk--menu-acik')).toBeNull();
    expect(kenar.hasAttribute('role')).toBe(false);
    expect(document.querySelector('.vt-ana').hasAttribute('inert')).toBe(false);
    expect(document.activeElement.id).toBe('menuAc');
  });

  it('closes when the screen becomes wide and when a menu link is followed', () => {
    medya.dar = true;
    kabuk();
    D.menuAc();
    medya.dar = false;
    medyaDegisti(/max-width/, false);
    expect(document.querySelector('.vt-kabuk--menu-acik')).toBeNull();
    medya.dar = true;
    D.menuAc();
    document.getElementById('m1').click();
    expect(document.querySelector('.vt-kabuk--menu-acik')).toBeNull();
  });
});

describe('shortcut keys', () => {
  it('Ctrl+S submits the focused form, and is swallowed while its submit button is disabled', () => {
    sayfa('<form id="f"><input id="g"><button type="submit" id="kaydet">Kaydet</button></form>');
    const gonderildi = vi.fn((e) => e.preventDefault());
    document.getElementById('f').addEventListener('submit', gonderildi);
    document.getElementById('g').focus();
    expect(tus('s', { ctrlKey: true }).defaultPrevented).toBe(true);
    expect(gonderildi).toHaveBeenCalledTimes(1);
    tus('Enter', { ctrlKey: true });
    expect(gonderildi).toHaveBeenCalledTimes(2);
    document.getElementById('kaydet').disabled = true;
    expect(tus('s', { ctrlKey: true }).defaultPrevented).toBe(true);
    expect(gonderildi).toHaveBeenCalledTimes(2);
  });

  it('Ctrl+S without a focused form submits the form of the top layer', () => {
    const k = katman('kf', '<form id="lf"><button type="button" id="b">b</button><button type="submit">Kaydet</button></form>');
    const gonderildi = vi.fn((e) => e.preventDefault());
    D.ac(k);
    document.getElementById('lf').addEventListener('submit', gonderildi);
    tus('s', { ctrlKey: true }, document.body);
    expect(gonderildi).toHaveBeenCalledTimes(1);
  });

  it('"/" and Ctrl+F go to the search box; "/" not in text fields nor when switched off', () => {
    sayfa('<input id="yazi"><input id="ara" data-vt-ara value="abc"><button id="b">b</button>');
    document.getElementById('b').focus();
    expect(tus('/').defaultPrevented).toBe(true);
    expect(document.activeElement.id).toBe('ara');
    // Ctrl+F again while there: the browser's own find
    expect(tus('f', { ctrlKey: true }).defaultPrevented).toBe(false);
    document.getElementById('yazi').focus();
    expect(tus('/').defaultPrevented).toBe(false);
    expect(tus('f', { ctrlKey: true }).defaultPrevented).toBe(true);
    expect(document.activeElement.id).toBe('ara');
    localStorage.setItem('vt-tek-tus', 'kapali');
    document.getElementById('b').focus();
    expect(tus('/').defaultPrevented).toBe(false);
    expect(document.activeElement.id).toBe('b');
  });

  it('F1 follows the element marked data-vt-kilavuz', () => {
    sayfa('<button data-vt-kilavuz id="k">Kılavuz</button>');
    const tiklandi = vi.fn();
    document.getElementById('k').addEventListener('click', tiklandi);
    expect(tus('F1').defaultPrevented).toBe(true);
    expect(tiklandi).toHaveBeenCalledOnce();
  });
});
