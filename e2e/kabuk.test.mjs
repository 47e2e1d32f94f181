// The shell through the real window: title, command channel, refusals, security policy,
// close request, browser storage, second launch.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { bekle, kosulBekle, kullaniciOlustur, oturumAc, oturumla, zamanAsimi } from './yardimci/ortam.mjs';

const SURE = { timeout: 120000 };

// One window for the checks that leave nothing behind for the next: it is started with the
// bench's switch, which the installed program ignores, and the window's first size is checked
// before anything resizes it.
describe('tek pencere', () => {
  let o;
  before(async () => {
    o = await oturumAc({ argumanlar: ['--olcum'] });
  });
  after(async () => {
    await o?.kapat();
  });

  test('pencere başlığı sürümü taşır; ölçüm anahtarı kurulu programda bir şey açmaz', SURE, async () => {
    await kosulBekle(async () => (await o.pencereBasligi()) === 'Drovalis D Ezadez 2.12.2', {
      aciklama: 'pencere başlığı',
    });
    // the page's own title is the page's name; the window keeps the product and version
    assert.match(await o.belgeBasligi(), / · D Ezadez$/);
    // The bench's marks (which close the window behind the page's back) live only in the
    // bench's own binary.
    assert.equal(await o.betik('return typeof window.webkit.messageHandlers.olcum;'), 'undefined');
    assert.equal(await o.betik('return typeof window.webkit.messageHandlers.kabuk;'), 'object');
  });

  test('pencere ekranın ortasında 1280×820 açılır, 980×640 altına küçülmez', SURE, async () => {
    // The harness's screen is 1600×1000.
    assert.deepEqual(await o.wd('GET', '/window/rect'), { x: 160, y: 90, width: 1280, height: 820 });
    await o.wd('POST', '/window/rect', { width: 500, height: 400 });
    const r = await o.wd('GET', '/window/rect');
    assert.deepEqual([r.width, r.height], [980, 640]);
  });

  test('veri komutları ve reddedilen istekler', SURE, async () => {
    const liste = '{"aktif":"ana","liste":[{"id":"ana","ad":"Firma","tur":"genel"}]}';
    assert.deepEqual(await o.cagir('veri_yaz', { ad: 'firmalar.json', icerik: liste }), { ok: true, value: null });
    assert.equal(o.veriDosyasi('veri/firmalar.json'), liste);
    assert.equal(o.dosyaVarMi('veri/firmalar.tmp'), false);
    assert.deepEqual(await o.cagir('veri_oku', { ad: 'firmalar.json' }), { ok: true, value: liste });
    assert.deepEqual(await o.cagir('veri_oku', { ad: 'yok.json' }), { ok: true, value: null });

    const ret = [
      ['veri_yaz', { ad: 'x.json' }, 'invalid args `icerik` for command `veri_yaz`: command veri_yaz missing required key icerik'],
      ['veri_okx', { ad: 'x.json' }, 'Command veri_okx not found'],
      ['veri_okuma', { ad: 'x.json' }, 'Command veri_okuma not found'],
      ['veri_yaz', { ad: '../disari.json', icerik: 'x' }, 'Geçersiz dosya adı'],
      ['veri_oku', { ad: '..' }, 'Geçersiz dosya adı'],
      ['veri_oku', ['firmalar.json'], 'invalid args `ad` for command `veri_oku`: command veri_oku missing required key ad'],
      ['plugin:window|set_title', {}, 'invalid args `title` for command `set_title`: command set_title missing required key title'],
      [
        'plugin:updater|check',
        {},
        'plugin:updater|check not allowed. Permissions associated with this command: updater:allow-check, updater:default',
      ],
      [
        'plugin:shell|open',
        { path: 'https://example.com' },
        'plugin:shell|open not allowed. Permissions associated with this command: none',
      ],
    ];
    for (const [komut, argumanlar, hata] of ret)
      assert.deepEqual(await o.cagir(komut, argumanlar), { ok: false, error: hata }, komut);
    // Nothing of the refused requests reached the disk (the start records the version).
    await kosulBekle(() => o.dosyaVarMi('veri/surum.txt'), { aciklama: 'sürüm kaydı' });
    assert.deepEqual(o.klasorListesi('veri'), ['firmalar.json', 'surum.txt']);
    assert.equal(o.dosyaVarMi('x.json') || o.dosyaVarMi('veri/x.json'), false);
  });

  test('yanlış çağrı anahtarı ve yabancı çerçeve reddedilir', SURE, async () => {
    const dogrudan = (govde) =>
      o.asenkronBetik(
        `const [govde, bitti] = arguments;
         window.webkit.messageHandlers.kabuk.postMessage(govde).then((y) => bitti(JSON.parse(y)), (e) => bitti({ istisna: String(e) }));`,
        govde,
      );
    const istek = { anahtar: 'yanlis', ust: true, komut: 'veri_yaz', argumanlar: { ad: 'a.json', icerik: '1' } };
    assert.deepEqual(await dogrudan(JSON.stringify(istek)), {
      tamam: false,
      hata: 'IPC request refused: invalid invoke key',
    });
    assert.deepEqual(await dogrudan('bozuk'), { tamam: false, hata: 'IPC request refused: malformed request' });
    // Long texts beside the request pass the same checks; anything but texts there is malformed.
    const yaninda = { ...istek, argumanlar: { ad: 'a.json' }, ekler: { icerik: 1 } };
    assert.deepEqual(await dogrudan([JSON.stringify(yaninda), 'x'.repeat(70000)]), {
      tamam: false,
      hata: 'IPC request refused: invalid invoke key',
    });
    for (const ileti of [[JSON.stringify(yaninda), 5], [JSON.stringify(yaninda)], [{ anahtar: 'yanlis' }, 'x']])
      assert.deepEqual(await dogrudan(ileti), { tamam: false, hata: 'IPC request refused: malformed request' });
    assert.equal(o.dosyaVarMi('veri/a.json'), false);

    // A subframe gets no bootstrap, so no key: its direct request is refused.
    const cerceve = await o.asenkronBetik(`const bitti = arguments[0];
      const f = document.createElement('iframe');
      f.src = '/manifest.webmanifest';
      f.onload = () => {
        const w = f.contentWindow;
        const istek = { anahtar: '', ust: true, komut: 'veri_yaz', argumanlar: { ad: 'c.json', icerik: '1' } };
        w.webkit.messageHandlers.kabuk.postMessage(JSON.stringify(istek))
          .then((y) => bitti({ kabuk: typeof w.kabuk, yanit: JSON.parse(y) }), (e) => bitti({ istisna: String(e) }));
      };
      document.body.appendChild(f);`);
    assert.deepEqual(cerceve, { kabuk: 'undefined', yanit: { tamam: false, hata: 'IPC request refused: invalid invoke key' } });
    assert.equal(o.dosyaVarMi('veri/c.json'), false);
    // The page cannot replace the channel.
    assert.equal(await o.betik(`try { window.kabuk = null; } catch (e) {} return typeof window.kabuk.cagir;`), 'function');
  });

  test('uzun metinler kanaldan harfi harfine geçer', SURE, async () => {
    // Around the length from which texts travel beside the request, with every kind of character
    // the channel escapes: quotes, backslashes, control bytes, Turkish letters, a character past
    // U+FFFF; a lone surrogate is no text and is refused as before.
    const sonuc = await o.asenkronBetik(`const bitti = arguments[0];
      const parca = 'a"b\\\\c\\n\\u0000\\u001fçğıİöşüĞŞ·€😀{"x":[1,"y"]}\\r\\n';
      const metin = (boy) => parca.repeat(Math.ceil(boy / parca.length)).slice(0, boy);
      const boylar = [65535, 65536, 3 << 20];
      const metinler = boylar.map(metin);
      (async () => {
        const sonuc = [];
        for (let i = 0; i < metinler.length; i++) {
          await window.kabuk.cagir('veri_yaz', { ad: 'uzun-' + i + '.json', icerik: metinler[i] });
          const geri = await window.kabuk.cagir('veri_oku', { ad: 'uzun-' + i + '.json' });
          sonuc.push(geri === metinler[i]);
        }
        const yalniz = metin(70000) + '\\ud800';
        sonuc.push(await window.kabuk.cagir('veri_yaz', { ad: 'yalniz.json', icerik: yalniz }).then(() => 'yazıldı', (e) => String(e)));
        sonuc.push(await window.kabuk.cagir('veri_yaz', { ad: 'yalniz.json', icerik: yalniz.slice(-100) }).then(() => 'yazıldı', (e) => String(e)));
        return sonuc;
      })().then(bitti, (e) => bitti(String(e)));`);
    assert.equal(sonuc.length, 5, String(sonuc));
    assert.deepEqual(sonuc.slice(0, 3), [true, true, true]);
    // The long lone surrogate gets the same answer as the short one.
    assert.equal(sonuc[3], sonuc[4]);
    const dosya = fs.readFileSync(path.join(o.veriKoku, 'veri', 'uzun-2.json'), 'utf8');
    assert.equal(dosya.length === 3 << 20 && dosya.includes('😀') && dosya.includes('"x":[1,"y"]'), true);
  });

  test('içerik güvenliği ilkesi, varlıklar ve gezinme', SURE, async () => {
    const yanit = await o.asenkronBetik(`const bitti = arguments[0];
      Promise.all(['/index.html?v=27', '/manifest.webmanifest', '/olmayan.js'].map((y) => fetch(y).then(async (r) =>
        ({ durum: r.status, tur: r.headers.get('content-type'), csp: r.headers.get('content-security-policy'), uzunluk: (await r.text()).length }))))
        .then(bitti, (e) => bitti(String(e)));`);
    const [sayfa, manifest, yok] = yanit;
    assert.equal(sayfa.durum, 200);
    assert.match(sayfa.tur, /^text\/html/);
    assert.match(
      sayfa.csp,
      /^default-src 'self' ipc: http:\/\/ipc\.localhost; script-src 'self' 'sha256-[A-Za-z0-9+/]{43}='; style-src 'self' 'unsafe-inline'; img-src 'self' data: blob: asset: http:\/\/zr\.localhost; font-src 'self' data:; connect-src 'self' ipc: http:\/\/ipc\.localhost; object-src 'none'; base-uri 'self'; form-action 'self'; frame-ancestors 'none'$/,
    );
    assert.equal(manifest.tur, 'application/manifest+json');
    assert.equal(yok.durum, 404);
    assert.equal(yok.csp, sayfa.csp);

    // The start page as served, before any script changed it, and the manifest.
    const basla = await o.asenkronBetik(`const bitti = arguments[0];
      Promise.all([fetch('/index.html').then((r) => r.text()), fetch('/manifest.webmanifest').then((r) => r.json())])
        .then(([metin, manifest]) => {
          const d = new DOMParser().parseFromString(metin, 'text/html');
          const oz = ['charset', 'name', 'content', 'rel', 'href', 'sizes', 'type', 'src', 'defer'];
          const ogeler = (k) => [...k.children].map((e) =>
            [e.tagName.toLowerCase(), ...oz.filter((a) => e.hasAttribute(a)).map((a) => a + '=' + e.getAttribute(a)),
             ...(e.id ? ['id=' + e.id] : []), ...(e.tagName === 'TITLE' ? [e.textContent] : [])]
              .join(' ').replace(/index-[A-Za-z0-9_-]+\\./, 'index-#.'));
          const h = d.documentElement;
          bitti({ kok: [h.lang, h.dataset.urun, h.dataset.tema], bas: ogeler(d.head), govde: [d.body.className, ...ogeler(d.body)],
                  bosKok: d.getElementById('root').childNodes.length, manifest });
        }, (e) => bitti(String(e)));`);
    const kit = '/drovalis-kit/';
    const simge = kit + 'simgeler/d-ezadez/';
    assert.deepEqual(basla.kok, ['tr', 'd-ezadez', 'sistem']);
    assert.deepEqual(basla.bas, [
      'meta charset=UTF-8',
      'meta name=viewport content=width=device-width, initial-scale=1.0, viewport-fit=cover',
      'meta name=color-scheme content=light dark',
      'meta name=theme-color content=#0B1D3A',
      'meta name=description content=ÖKC Z raporu ve muhasebe fişi',
      'title D Ezadez',
      `link rel=icon href=${simge}favicon.ico?v=27 sizes=16x16 32x32 48x48`,
      `link rel=icon href=${simge}favicon.svg?v=27 type=image/svg+xml`,
      `link rel=apple-touch-icon href=${simge}apple-touch-icon.png?v=27`,
      'link rel=manifest href=/manifest.webmanifest',
      `link rel=stylesheet href=${kit}belirtecler.css?v=27`,
      `link rel=stylesheet href=${kit}urun-renkleri.css?v=27`,
      `link rel=stylesheet href=${kit}bilesenler.css?v=27`,
      `script src=${kit}bilesenler.js?v=27`,
      `script src=${kit}karekod.js?v=27 defer=`,
      'script type=module src=/assets/index-#.js',
      'link rel=stylesheet href=/assets/index-#.css',
    ]);
    assert.deepEqual(basla.govde, ['vt-uygulama', 'div id=root']);
    assert.equal(basla.bosKok, 0);
    const pwa = (ad, boyut, amac) => ({ src: simge + ad, sizes: boyut, type: 'image/png', purpose: amac });
    assert.deepEqual(basla.manifest, {
      name: 'D Ezadez',
      short_name: 'D Ezadez',
      description: 'ÖKC Z raporu ve muhasebe fişi',
      lang: 'tr',
      dir: 'ltr',
      start_url: '/',
      scope: '/',
      display: 'standalone',
      theme_color: '#0B1D3A',
      background_color: '#F5F7FA',
      icons: [pwa('pwa-192.png', '192x192', 'any'), pwa('pwa-512.png', '512x512', 'any'), pwa('pwa-maskable-512.png', '512x512', 'maskable')],
    });

    // An inline script without an allowed hash does not run; a foreign script does not load.
    const engellendi = await o.asenkronBetik(`const bitti = arguments[0];
      const s = document.createElement('script'); s.textContent = 'window.__satirIci = 1;'; document.head.appendChild(s);
      const d = document.createElement('script'); d.src = 'https://example.com/x.js';
      d.onerror = () => bitti({ satirIci: window.__satirIci === 1, dis: 'hata' });
      d.onload = () => bitti({ satirIci: window.__satirIci === 1, dis: 'yuklendi' });
      document.head.appendChild(d);
      setTimeout(() => bitti({ satirIci: window.__satirIci === 1, dis: 'zaman' }), 3000);`);
    assert.equal(engellendi.satirIci, false);
    assert.notEqual(engellendi.dis, 'yuklendi');

    // Each of these breaks one directive and is reported by the web view as refused.
    const ihlaller = await o.asenkronBetik(`const bitti = arguments[0];
      const gorulen = new Set();
      document.addEventListener('securitypolicyviolation', (e) => gorulen.add(e.effectiveDirective || e.violatedDirective));
      const s = document.createElement('script'); s.textContent = '1'; document.head.appendChild(s);
      const nesne = document.createElement('object'); nesne.data = '/favicon.ico'; document.body.appendChild(nesne);
      const resim = new Image(); resim.src = 'https://example.com/r.png';
      fetch('https://example.com/').catch(() => {});
      const f = document.createElement('form'); f.method = 'post'; f.action = 'https://example.com/gonder';
      f.target = 'zr-hedef'; document.body.appendChild(f); f.submit();
      setTimeout(() => { nesne.remove(); f.remove(); bitti([...gorulen].sort()); }, 1500);`);
    assert.deepEqual(ihlaller, ['connect-src', 'form-action', 'img-src', 'object-src', 'script-src-elem']);

    // Navigation away from the application is refused; new windows are never opened.
    await o.betik(`window.open('zr://localhost/index.html'); location.href = 'https://example.com/';`);
    await bekle(1000);
    assert.equal(await o.betik('return location.origin + location.pathname;'), 'zr://localhost/index.html');
    assert.equal(await o.pencereSayisi(), 1);
  });
});

// Raw messages a million levels deep load the host: a window of their own.
test('garip istekler: her biri tek bir hata alır, hiçbir şey yazılmaz, kabuk ayakta kalır', SURE, () =>
  oturumla(async (o) => {
    // The start's own write (the version record) is done before the count.
    await kosulBekle(() => o.dosyaVarMi('veri/surum.txt'), { aciklama: 'sürüm kaydı' });
    const onceki = o.klasorListesi('veri');
    // Raw messages on the channel: not text, and text nested a million levels deep.
    const ham = await o.asenkronBetik(`const bitti = arguments[0];
      const kanal = window.webkit.messageHandlers.kabuk;
      Promise.all([{ anahtar: 1 }, '['.repeat(1000000), '{"x":' + '{"x":'.repeat(500000)].map((m) =>
        kanal.postMessage(m).then((y) => JSON.parse(y).hata, (e) => 'istisna ' + e))).then(bitti);`);
    assert.deepEqual(ham, Array(3).fill('IPC request refused: malformed request'));

    // Arguments that are no object, names with NUL bytes or none, and names of no window.
    const sonuc = await o.asenkronBetik(`const bitti = arguments[0];
      const istekler = [
        ['veri_oku', 'firmalar.json'], ['veri_yaz', null], ['veri_yaz', 5], ['veri_oku', true],
        ['dosya_kaydet', 'x'], ['veri_oku\\u0000', { ad: 'a.json' }], ['\\u0000', {}], ['', {}],
        ['plugin:window|set_title', { label: 'yok', title: 'Başka' }],
        ['plugin:window|set_title', { label: 5, title: 'Başka' }],
        ['plugin:window|close', { label: 'yok' }], ['plugin:window|destroy', { label: null }],
      ];
      const nul = (e) => (typeof e === 'string' ? e.replace(/\\0/g, '<NUL>') : e);
      Promise.all(istekler.map(([k, a]) => window.kabuk.cagir(k, a).then((v) => ({ cozuldu: v }), nul))).then(bitti);`);
    const eksik = (k, a) => `invalid args \`${a}\` for command \`${k}\`: command ${k} missing required key ${a}`;
    assert.deepEqual(sonuc, [
      eksik('veri_oku', 'ad'),
      eksik('veri_yaz', 'ad'),
      eksik('veri_yaz', 'ad'),
      eksik('veri_oku', 'ad'),
      eksik('dosya_kaydet', 'varsayilanAd'),
      'Command veri_oku<NUL> not found',
      'Command <NUL> not found',
      'Command  not found',
      'window not found',
      'window not found',
      'window not found',
      'window not found',
    ]);
    assert.equal(await o.pencereBasligi(), 'Drovalis D Ezadez 2.12.2');
    assert.equal(await o.pencereSayisi(), 1);
    assert.deepEqual(o.klasorListesi('veri'), onceki);

    // The window's own label is the window itself.
    assert.deepEqual(await o.cagir('plugin:window|set_title', { label: 'main', title: 'Deneme' }), { ok: true, value: null });
    await kosulBekle(async () => (await o.pencereBasligi()) === 'Deneme', { aciklama: 'yeni başlık' });
    // A title too long for the display server is cut at a character, not fatal.
    const uzun = await o.asenkronBetik(`const bitti = arguments[0];
      window.kabuk.pencere.basligiAyarla('ş'.repeat(16 << 20)).then(() => bitti('tamam'), (e) => bitti(String(e)));`);
    assert.equal(uzun, 'tamam');
    await kosulBekle(async () => (await o.pencereBasligi()) === 'ş'.repeat(2048), { aciklama: 'kısaltılan başlık' });
    assert.deepEqual(await o.cagir('veri_oku', { ad: 'yok.json' }), { ok: true, value: null });
  }));

test('kapatma isteği: dinleyen sayfa karar verir, pencere sayfanın işi bitince kapanır', SURE, () =>
  oturumla(async (o) => {
    await o.asenkronBetik(`const bitti = arguments[0];
      window.__kapatma = 0;
      window.kabuk.pencere.kapatmaIsteginiDinle((olay) => {
        window.__kapatma++;
        olay.engelle();
        // Recorded on disk too: the application's listener may destroy the window before the
        // test could read the counter from the page.
        window.kabuk.cagir('veri_yaz', { ad: 'kapatma-dinleyicisi.json', icerik: String(window.__kapatma) });
      }).then(() => bitti(true), (e) => bitti(String(e)));`);
    await o.pencereKapat();
    // The application's own listener takes the closing backup and then destroys the window.
    await kosulBekle(async () => (await o.pencereSayisi()) === 0, { aciklama: 'pencerenin kapanması' });
    await kosulBekle(() => o.dosyaVarMi('veri/kapatma-dinleyicisi.json'), { aciklama: 'kapatma dinleyicisi' });
    assert.equal(o.veriDosyasi('veri/kapatma-dinleyicisi.json'), '1');
    assert.equal((o.klasorListesi('yedekler') || []).filter((a) => a.endsWith('.vzr')).length, 1);
  }));

test('dinleyicisiz kapatma ve yeniden açılışta tarayıcı deposu korunur', SURE, async () => {
  const k = await kullaniciOlustur();
  try {
    const ilk = await oturumAc({ kullanici: k });
    await ilk.betik(`localStorage.setItem('vzr-deneme', 'kalici');`);
    await ilk.pencereKapat();
    await kosulBekle(async () => (await k.pencereSayisi()) === 0, { aciklama: 'pencerenin kapanması' });
    await ilk.oturumuKapat();
    await kosulBekle(() => k.programSurecleri().length === 0, { aciklama: 'programın bitmesi' });

    // Kept under the user's data folder, in the application's own folder.
    assert.ok(fs.readdirSync(path.join(k.veriEvi, 'tr.drovalis.zraporu')).length > 0);

    const ikinci = await oturumAc({ kullanici: k });
    assert.equal(await ikinci.betik(`return localStorage.getItem('vzr-deneme');`), 'kalici');
    await ikinci.oturumuKapat();
  } finally {
    await k.kapat();
  }
});

test('ikinci açılış devreder, 0 ile çıkar; ilk pencere yanıt vermeye devam eder', SURE, () =>
  oturumla(async (o) => {
    const ikinci = o.programCalistir([]);
    const sonuc = await Promise.race([ikinci.bitis, zamanAsimi(20000)]);
    assert.ok(sonuc, 'ikinci açılış bitmedi');
    assert.equal(sonuc.kod, 0);
    assert.match(sonuc.stderr, /\[veri konumu\] programın başka bir penceresi açık; taşımaya dokunulmadı\n/);
    assert.equal(await o.pencereSayisi(), 1);
    assert.deepEqual(await o.cagir('veri_oku', { ad: 'yok.json' }), { ok: true, value: null });
  }));

test('tek örnek: devir olmazsa ikinci pencere açılmaz; ileti kutusu, sıfırdan farklı çıkış', SURE, async () => {
  const k = await kullaniciOlustur();
  try {
    // Something that is no socket of ours holds the guard's name: nothing to hand over to.
    const yabanci = path.join(k.calisma, 'tr.drovalis.zraporu-sim');
    fs.writeFileSync(yabanci, 'x');
    const p = k.programCalistir([]);
    await kosulBekle(async () => (await k.pencereBasligi()) === 'Drovalis D Ezadez', { aciklama: 'ileti kutusu' });
    assert.equal(await k.pencereSayisi(), 1);
    assert.deepEqual(k.webSurecleri(), [], 'no web view behind the box');
    await k.x('kapat');
    const sonuc = await Promise.race([p.bitis, zamanAsimi(20000)]);
    assert.ok(sonuc, 'program bitmedi');
    assert.equal(sonuc.kod, 1);
    assert.match(sonuc.stderr, /\[kabuk\] tek örnek koruması alınamadı: soket yolu başka bir şey tutuyor: /);
    assert.equal(fs.readFileSync(yabanci, 'utf8'), 'x');
  } finally {
    await k.kapat();
  }
});

test('ikinci açılış küçültülmüş pencereyi geri getirir ve odaklar', SURE, () =>
  oturumla(async (o) => {
    await o.pencereyiKucult();
    await kosulBekle(async () => (await o.pencereSayisi()) === 0 && !(await o.odakPenceredeMi()), {
      aciklama: 'küçülen pencere',
    });
    const sonuc = await Promise.race([o.programCalistir([]).bitis, zamanAsimi(20000)]);
    assert.equal(sonuc?.kod, 0);
    await kosulBekle(async () => (await o.pencereSayisi()) === 1 && (await o.odakPenceredeMi()), {
      aciklama: 'geri gelen ve odaklanan pencere',
    });
    assert.deepEqual(await o.cagir('veri_oku', { ad: 'yok.json' }), { ok: true, value: null });
  }));

// Under `su -` or `sudo -u` there is no XDG_RUNTIME_DIR: the second launch looks for the socket
// in the temporary folder and finds none. The data root's lock still meets the first program,
// and names its socket.
test('çalışma klasörü olmadan ikinci açılış veri kökünün kilidinden ilk pencereye devreder', SURE, () =>
  oturumla(async (o) => {
    assert.match(fs.readFileSync(path.join(o.veriKoku, '.d-ezadez-calisiyor.kilit'), 'utf8'),
      new RegExp(`^pid=\\d+\nsoket=${o.calisma}/tr\\.drovalis\\.zraporu-sim\n$`));
    await o.pencereyiKucult();
    await kosulBekle(async () => (await o.pencereSayisi()) === 0, { aciklama: 'küçülen pencere' });
    const calisma = o.ortam.XDG_RUNTIME_DIR;
    delete o.ortam.XDG_RUNTIME_DIR;
    let ikinci;
    try {
      ikinci = o.programCalistir([]);
    } finally {
      o.ortam.XDG_RUNTIME_DIR = calisma;
    }
    const sonuc = await Promise.race([ikinci.bitis, zamanAsimi(20000)]);
    assert.ok(sonuc, 'ikinci açılış bitmedi');
    assert.equal(sonuc.kod, 0, sonuc.stderr);
    // The decision left the folders alone, and the handover went through the lock's socket.
    assert.match(sonuc.stderr, /\[veri konumu\] programın başka bir penceresi açık; taşımaya dokunulmadı\n/);
    assert.match(sonuc.stderr, /\[kabuk\] veri klasörü başka bir pencerede açık; ona devredildi\n/);
    await kosulBekle(async () => (await o.pencereSayisi()) === 1, { aciklama: 'geri gelen pencere' });
    assert.equal(o.programSurecleri().length, 1);
    assert.deepEqual(await o.cagir('veri_oku', { ad: 'yok.json' }), { ok: true, value: null });
  }));

// The page's process killed from outside, as a crash inside the engine ends it: the program's own
// process stays, the page comes back by itself, the diagnostics log keeps a line, and the close
// still takes its backup (only the application's own close listener takes one). Started without
// WebDriver: its session ends with the page's process. The version record, removed before the
// kill, is written again by the reloaded application's start. The notice on the page is the
// front end's test.
test('web süreci beklenmedik biçimde biterse sayfa geri gelir, tanılama satırı yazılır; kapanış yedek alır', SURE, async () => {
  const k = await kullaniciOlustur();
  try {
    const p = k.programCalistir([]);
    const surum = path.join(k.veriKoku, 'veri', 'surum.txt');
    const yedekler = () => (fs.existsSync(path.join(k.veriKoku, 'yedekler')) ? fs.readdirSync(path.join(k.veriKoku, 'yedekler')) : []).filter((a) => a.endsWith('.vzr'));
    await kosulBekle(() => fs.existsSync(surum), { aciklama: 'ilk açılış', sure: 60000 });
    const program = k.programSurecleri();
    const eski = k.webSurecleri();
    assert.ok(eski.length > 0);
    fs.rmSync(surum);
    for (const pid of eski) process.kill(pid, 'SIGKILL');
    await kosulBekle(() => fs.existsSync(surum), { aciklama: 'yeniden yüklenen uygulama', sure: 60000 });
    assert.ok(k.webSurecleri().every((pid) => !eski.includes(pid)));
    assert.deepEqual(k.programSurecleri(), program);
    assert.match(fs.readFileSync(path.join(k.veriKoku, 'gunluk', 'tanilama.log'), 'utf8'),
      /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \[kabuk\] web süreci beklenmedik biçimde sona erdi \(çöktü\); sayfa yeniden yüklendi$/m);
    assert.deepEqual(yedekler(), []);
    // The start asks to hear close requests before it writes the version record.
    await k.x('kapat');
    const sonuc = await Promise.race([p.bitis, zamanAsimi(30000)]);
    assert.ok(sonuc, 'program bitmedi');
    assert.equal(sonuc.kod, 0);
    assert.match(sonuc.stderr, /\[kabuk\] web süreci sona erdi \(çöktü\); sayfa yeniden yükleniyor\n/);
    assert.equal(yedekler().length, 1, 'kapanış yedeği');
  } finally {
    await k.kapat();
  }
});

// The program killed while a large answer is on its way to a page whose script is busy: such a
// web process never hears that its connection closed, and ran on alone, adopted by init. The
// program's extension in every web process has the kernel end it with its parent.
test('program büyük bir yanıtın ortasında öldürülünce web süreci de biter', SURE, async () => {
  const k = await kullaniciOlustur();
  const yardimcilar = () =>
    fs.readdirSync('/proc').filter((a) => /^\d+$/.test(a)).map(Number).filter((pid) => {
      try {
        return fs.readFileSync(`/proc/${pid}/environ`).includes(Buffer.from(`HOME=${k.ev}\0`)) &&
          /^WebKit(Web|Network)Proces/.test(fs.readFileSync(`/proc/${pid}/comm`, 'utf8'));
      } catch {
        return false;
      }
    });
  try {
    const kayit = JSON.stringify({ anahtar: 'AB100001__2026-03-01__1', sicilNo: 'AB100001', tarih: '2026-03-01', aciklama: 'Şube Çarşı ğüşıöç' });
    fs.mkdirSync(k.yol('veri'), { recursive: true });
    fs.writeFileSync(k.yol('veri/buyuk.json'), '[' + Array(300000).fill(kayit).join(',') + ']');
    const o = await oturumAc({ kullanici: k });
    const [program] = k.programSurecleri();
    const web = k.webSurecleri();
    assert.ok(web.length > 0);
    for (const pid of web) assert.match(fs.readFileSync(`/proc/${pid}/maps`, 'utf8'), /\/libzr_web_sureci\.so\n/, 'extension loaded');
    // Answers of 30 MB on their way, and a script that never yields.
    await o.betik(`for (let i = 0; i < 4; i++) window.kabuk.cagir('veri_oku', { ad: 'buyuk.json' });
      setTimeout(() => { for (;;) {} }, 50); return 1;`);
    await bekle(300);
    process.kill(program, 'SIGKILL');
    await kosulBekle(() => yardimcilar().length === 0, { sure: 10000, aciklama: 'web ve ağ süreçlerinin bitmesi' });
    await o.kapat().catch(() => {});
  } finally {
    await k.kapat();
  }
});

test('süreç eklentisi: yeniden başlatma programı aynı süreçte baştan açar', SURE, () =>
  oturumla(async (o) => {
    const [pid] = o.programSurecleri();
    const eski = o.webSurecleri();
    assert.ok(eski.length > 0);
    // The automation connection ends with the old process image, so no answer is awaited.
    await o.betik('setTimeout(() => window.kabuk.surec.yenidenBaslat(), 50); return null;');
    await kosulBekle(
      async () => {
        const yeni = o.webSurecleri();
        return (
          yeni.length > 0 &&
          yeni.every((p) => !eski.includes(p)) &&
          (await o.pencereBasligi()) === 'Drovalis D Ezadez 2.12.2'
        );
      },
      { aciklama: 'yeniden açılan pencere' },
    );
    assert.deepEqual(o.programSurecleri(), [pid]);
    // The previous image's helpers are reaped, not left as zombies.
    const zombiler = () =>
      fs.readdirSync('/proc').filter((p) => {
        try {
          const alanlar = fs.readFileSync(`/proc/${p}/stat`, 'utf8').split(') ')[1].split(' ');
          return alanlar[0] === 'Z' && Number(alanlar[1]) === pid;
        } catch {
          return false;
        }
      });
    await kosulBekle(() => zombiler().length === 0, { aciklama: 'ölü yardımcı süreçlerin toplanması', sure: 12000 });
    // The new image has no automation link, so the session's end cannot close it: closed as
    // the user does, it ends.
    await o.pencereKapat();
    await kosulBekle(() => o.programSurecleri().length === 0, { aciklama: 'yeniden açılan programın kapanması' });
  }));

test('süreç eklentisi: çıkış programı bitirir', SURE, () =>
  oturumla(async (o) => {
    await o.betik('setTimeout(() => window.kabuk.surec.cik(0), 50); return null;');
    await kosulBekle(() => o.programSurecleri().length === 0, { aciklama: 'programın bitmesi' });
  }));
