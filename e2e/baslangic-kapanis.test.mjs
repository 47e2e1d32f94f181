// Start and close in the real window: a changed version file, closing as a window manager
// does, the error screen, and problem-report links through the host's own check.
// With ZR_BASLANGIC_EKRAN=<folder> the run also leaves screenshots of these screens.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { JSDOM } from '../arayuz/node_modules/jsdom/lib/api.js';

import { kullaniciOlustur, oturumAc, kosulBekle, zamanAsimi, bekle } from './yardimci/ortam.mjs';
import { kaydediciKur } from './yardimci/kaydedici.mjs';
import { tikla, yaz } from './yardimci/etkilesim.mjs';
import { kitMetni } from '../arayuz/araclar/kit-olustur.mjs';
import { sorunBaglantisi, destekBaglantilari, ortamMetni } from '../arayuz/src/sorunBildirimi/sorunMetinleri.js';

const SURE = { timeout: 180000 };
const SURUM = JSON.parse(fs.readFileSync(new URL('../arayuz/package.json', import.meta.url))).version;
const katalog = JSON.parse(fs.readFileSync(new URL('../arayuz/public/drovalis-kit/urunler.json', import.meta.url)));
const DESTEK = katalog.destek;
const EKRAN = process.env.ZR_BASLANGIC_EKRAN;

// The kit's own support texts and masking, run here as the page runs them.
const kitPenceresi = new JSDOM('<!doctype html><html><body></body></html>', { runScripts: 'outside-only' }).window;
kitPenceresi.matchMedia = () => ({ matches: false, addEventListener() {}, removeEventListener() {} });
kitPenceresi.eval(kitMetni());
const D = kitPenceresi.Drovalis;
const metinler = { gizle: D.gizle, ...D.destek };

const FIRMALAR = '{"aktif":"ana","liste":[{"id":"ana","ad":"Örnek Gıda","tur":"genel"}]}';
const AYAR = '{"firmaAdi":"Örnek Gıda","kdvOranlari":[1,10,20]}';

function veriHazirla(k, { surum } = {}) {
  const veri = path.join(k.veriKoku, 'veri');
  fs.mkdirSync(veri, { recursive: true });
  fs.writeFileSync(path.join(veri, 'firmalar.json'), FIRMALAR);
  fs.writeFileSync(path.join(veri, 'ana_ayarlar.json'), AYAR);
  if (surum !== undefined) fs.writeFileSync(path.join(veri, 'surum.txt'), surum);
}

const yedekler = (k) => (k.klasorListesi('yedekler') || []).filter((a) => a.endsWith('.vzr'));

async function ekranAl(o, ad) {
  if (!EKRAN) return;
  fs.mkdirSync(EKRAN, { recursive: true });
  for (const [tema, d] of [['acik', 'acik'], ['koyu', 'koyu']]) {
    await o.betik(`window.Drovalis.temaAyarla(arguments[0]);`, d);
    for (const genislik of [1280, 980]) {
      await o.wd('POST', '/window/rect', { width: genislik, height: 820 });
      await bekle(600);
      fs.writeFileSync(path.join(EKRAN, `${ad}-${tema}-${genislik}.png`), await o.ekranGoruntusu());
    }
  }
  await o.betik(`window.Drovalis.temaAyarla('sistem');`);
  await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
}

test('kapatma: pencere yöneticisinin isteğiyle tam yedek alınır, süreç 0 ile biter', SURE, async () => {
  const k = await kullaniciOlustur();
  try {
    // The page is up once it has recorded the new version; its safety backup is the first.
    veriHazirla(k, { surum: '2.12.1' });
    const p = k.programCalistir();
    await kosulBekle(() => k.veriDosyasi('veri/surum.txt') === SURUM, { aciklama: 'sürüm denetimi', sure: 30000 });
    const onceki = yedekler(k);
    assert.equal(onceki.length, 1);
    const istek = Date.now();
    await k.pencereKapat();
    const sonuc = await Promise.race([p.bitis, zamanAsimi(30000)]);
    assert.ok(sonuc, 'program kapanmadı');
    assert.equal(sonuc.kod, 0, sonuc.stderr);
    const adlar = yedekler(k).filter((a) => !onceki.includes(a));
    assert.equal(adlar.length, 1);
    assert.match(adlar[0], /^Yedek - D Ezadez - \d{4}-\d{2}-\d{2} \d{4}(_\d\d)?\.vzr$/);
    const metin = k.veriDosyasi('yedekler/' + adlar[0]);
    const belge = JSON.parse(metin);
    assert.deepEqual(Object.keys(belge), ['tur', 'uygulama', 'surum', 'firmalar', 'firma', 'olusturma', 'dosyalar']);
    assert.equal(metin, JSON.stringify(belge), 'sıkışık JSON');
    assert.deepEqual(
      { ...belge, olusturma: null },
      {
        tur: 'tam',
        uygulama: 'drovalis-zraporu',
        surum: 3,
        firmalar: [{ id: 'ana', ad: 'Örnek Gıda', tur: 'genel' }],
        firma: 'Örnek Gıda',
        olusturma: null,
        dosyalar: { 'ana_ayarlar.json': AYAR, 'firmalar.json': FIRMALAR, 'islem-gecmisi.json': k.veriDosyasi('veri/islem-gecmisi.json') },
      },
    );
    assert.match(belge.olusturma, /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/);
    assert.ok(Math.abs(Date.parse(belge.olusturma) - istek) < 30000);
  } finally {
    await k.kapat();
  }
});

// A session ending (logout, shutdown) sends SIGTERM; a terminal SIGHUP or SIGINT. Each takes the
// road of a close without questions: the closing backup, then the end with 0.
test('SIGTERM, SIGHUP ve SIGINT kapanış yedeğini alır, süreç 0 ile biter', SURE, async () => {
  await Promise.all(['SIGTERM', 'SIGHUP', 'SIGINT'].map(async (sinyal) => {
    const k = await kullaniciOlustur();
    try {
      veriHazirla(k, { surum: '2.12.1' });
      const p = k.programCalistir();
      // The page hears close requests before it records the version; its safety backup is the first.
      await kosulBekle(() => k.veriDosyasi('veri/surum.txt') === SURUM, { aciklama: sinyal + ': sürüm denetimi', sure: 60000 });
      const onceki = yedekler(k);
      p.surec.kill(sinyal);
      const sonuc = await Promise.race([p.bitis, zamanAsimi(30000)]);
      assert.ok(sonuc, sinyal + ': program kapanmadı');
      assert.equal(sonuc.kod, 0, sonuc.stderr);
      assert.match(sonuc.stderr, new RegExp(`\\[kabuk\\] ${sinyal} alındı; kapanış yedeği alınıp program kapanacak\\n`));
      const yeni = yedekler(k).filter((a) => !onceki.includes(a));
      assert.equal(yeni.length, 1, sinyal + ': kapanış yedeği');
      assert.equal(JSON.parse(k.veriDosyasi('yedekler/' + yeni[0])).dosyalar['firmalar.json'], FIRMALAR);
    } finally {
      await k.kapat();
    }
  }));
});

// Nobody answers the unsaved-change question at logout: the backup is taken all the same and the
// program ends; what was not saved stays unsaved.
test('kaydedilmemiş değişiklik varken SIGTERM soru sormadan yedek alıp kapatır', SURE, async () => {
  const k = await kullaniciOlustur();
  try {
    veriHazirla(k);
    const o = await oturumAc({ kullanici: k });
    try {
      await tikla(o, '.vt-menu__oge', 'Ayarlar');
      await tikla(o, '[role="tab"]', 'Firma');
      await yaz(o, 'input[name="firmaAdi"]', 'Kaydedilmemiş Ad');
      await kosulBekle(() => o.betik(`return !!document.querySelector('.vt-menu__nokta');`), { aciklama: 'kaydedilmemiş değişiklik' });
      const onceki = yedekler(k);
      const [pid] = k.programSurecleri();
      process.kill(pid, 'SIGTERM');
      await kosulBekle(() => k.programSurecleri().length === 0, { sure: 30000, aciklama: 'programın bitmesi' });
      const yeni = yedekler(k).filter((a) => !onceki.includes(a));
      assert.equal(yeni.length, 1, 'kapanış yedeği');
      const belge = JSON.parse(k.veriDosyasi('yedekler/' + yeni[0]));
      assert.equal(belge.dosyalar['ana_ayarlar.json'], AYAR);
      assert.equal(k.veriDosyasi('veri/ana_ayarlar.json'), AYAR);
    } finally {
      await o.kapat();
    }
  } finally {
    await k.kapat();
  }
});

test('sürüm değişimi: bir yedek, bir işlem kaydı, yenilikler penceresi, surum.txt yeni sürüm; kapanış bir yedek daha', SURE, async () => {
  const k = await kullaniciOlustur();
  try {
    veriHazirla(k, { surum: '2.11.0 ' });
    const o = await oturumAc({ kullanici: k });
    try {
      await kosulBekle(() => k.veriDosyasi('veri/surum.txt') === SURUM, { aciklama: 'surum.txt yazılması' });
      const pencere = await kosulBekle(() => o.betik(`const p = [...document.querySelectorAll('.vt-pencere')].find((p) => !p.closest('[hidden]') && /Bu sürümde neler var/.test(p.textContent)); return p ? p.innerText : null;`), { aciklama: 'yenilikler penceresi' });
      assert.match(pencere, new RegExp('Sürüm ' + SURUM.replace(/\./g, '\\.')));
      assert.doesNotMatch(pencere, /Web/);
      assert.equal(yedekler(k).length, 1);
      const gunluk = JSON.parse(k.veriDosyasi('veri/islem-gecmisi.json'));
      assert.deepEqual(
        gunluk.map((g) => [g.kod, g.kayit, g.ayrinti]),
        [['guncelleme.kuruldu', 'D Ezadez', '2.11.0 → ' + SURUM]],
      );
      const bildirim = await o.betik(`return document.querySelector('.vt-bildirimler')?.innerText || '';`);
      assert.match(bildirim, /2\.11\.0 sürümünden 2\.12\.2 sürümüne güncellendi\. Verileriniz korundu; güvenlik yedeği alındı\./);
      // The safety backup holds the data as they were before this version wrote anything.
      const ilk = JSON.parse(k.veriDosyasi('yedekler/' + yedekler(k)[0]));
      assert.deepEqual(Object.keys(ilk.dosyalar), ['ana_ayarlar.json', 'firmalar.json']);
      assert.deepEqual(ilk.firmalar, [{ id: 'ana', ad: 'Örnek Gıda', tur: 'genel' }]);
      await ekranAl(o, 'yenilikler');

      // A reload is a new start with the same version: nothing more.
      await o.betik('location.reload();');
      await bekle(500);
      await o.hazirBekle();
      await bekle(1500);
      assert.equal(yedekler(k).length, 1);
      assert.equal(JSON.parse(k.veriDosyasi('veri/islem-gecmisi.json')).length, 1);
      assert.equal(await o.betik(`return [...document.querySelectorAll('.vt-pencere')].some((p) => !p.closest('[hidden]') && /Bu sürümde neler var/.test(p.textContent));`), false);

      await k.pencereKapat();
      await kosulBekle(async () => (await k.pencereSayisi()) === 0, { aciklama: 'pencerenin kapanması' });
      // The closing backup (within the same minute it takes the same name) holds the entry.
      const son = yedekler(k).map((a) => JSON.parse(k.veriDosyasi('yedekler/' + a))).sort((a, b) => a.olusturma.localeCompare(b.olusturma)).pop();
      assert.ok(Date.parse(son.olusturma) > Date.parse(ilk.olusturma));
      assert.deepEqual(Object.keys(son.dosyalar), ['ana_ayarlar.json', 'firmalar.json', 'islem-gecmisi.json']);
    } finally {
      await o.oturumuKapat();
    }
  } finally {
    await k.kapat();
  }
});

test('sürüm değişimi yedek bitmeden kapatılsa da yenilikler ve işlem kaydı bir kez', SURE, async () => {
  const k = await kullaniciOlustur();
  try {
    veriHazirla(k, { surum: '2.11.0' });
    // A large document makes the version backup take a while.
    fs.writeFileSync(path.join(k.veriKoku, 'veri', 'ana_2026.json'), JSON.stringify({ d: 'ş'.repeat(8 * 1024 * 1024) }));
    const ilk = await oturumAc({ kullanici: k, hazir: false });
    try {
      await kosulBekle(() => ilk.betik(`return !!window.kabuk && document.readyState === 'complete';`), { aralik: 50, aciklama: 'sayfa' });
      assert.equal(k.veriDosyasi('veri/surum.txt'), '2.11.0', 'kapatma isteği sürüm denetimi bitmeden gelmeli');
      await k.pencereKapat();
      await kosulBekle(async () => (await k.pencereSayisi()) === 0, { aciklama: 'pencerenin kapanması', sure: 60000 });
    } finally {
      await ilk.oturumuKapat();
    }
    assert.equal(k.veriDosyasi('veri/surum.txt'), SURUM);
    assert.equal(JSON.parse(k.veriDosyasi('veri/islem-gecmisi.json')).length, 1);
    // The version's safety backup and the closing one.
    assert.ok(yedekler(k).length >= 1);

    // The next start finds the version already recorded.
    const o = await oturumAc({ kullanici: k });
    try {
      await bekle(2000);
      assert.equal(JSON.parse(k.veriDosyasi('veri/islem-gecmisi.json')).length, 1);
      assert.equal(await o.betik(`return [...document.querySelectorAll('.vt-pencere')].some((p) => !p.closest('[hidden]') && /Bu sürümde neler var/.test(p.textContent));`), false);
    } finally {
      await o.oturumuKapat();
    }
  } finally {
    await k.kapat();
  }
});

// Makes a component of the running page throw while drawing: its state gets a value whose
// reading fails. Only the test reaches into the page this way.
const SAYFADA_HATA = `
  const kok = document.getElementById('root');
  const anahtar = Object.keys(kok).find((a) => a.startsWith('__reactContainer$'));
  const yigin = [kok[anahtar]];
  while (yigin.length) {
    const f = yigin.pop();
    if (!f) continue;
    const s = f.memoizedState;
    if (typeof f.type === 'function' && s && s.queue && s.memoizedState && typeof s.memoizedState === 'object' && 'tur' in s.memoizedState && 'sayfa' in s.memoizedState) {
      s.queue.dispatch({ get tur() { throw new Error('Sınama: sayfa çizilemedi'); } });
      return true;
    }
    yigin.push(f.child, f.sibling);
  }
  return false;`;

test('hata ekranı ve sorun bildirimi: e-posta bağlantısı masaüstüne değişmeden, kesilmiş açıklamayla ulaşır', SURE, async () => {
  const k = await kullaniciOlustur();
  const acilanlar = kaydediciKur(k, ['x-scheme-handler/mailto', 'x-scheme-handler/https', 'x-scheme-handler/tel']);
  try {
    veriHazirla(k, { surum: SURUM });
    const o = await oturumAc({ kullanici: k });
    try {
      // The support contacts from the help area of the frame; a link goes to the host.
      await kosulBekle(async () => (await o.tikla(await o.bul('[data-yardim="destek"]')), true), { aciklama: 'Drovalis destek' });
      const destekMetni = await kosulBekle(() => o.betik(`const p = document.querySelector('.zr-destek'); return p && p.closest('.vt-katman--acik') ? p.innerText : null;`), { aciklama: 'destek penceresi' });
      for (const parca of ['Drovalis destek', 'E-posta', DESTEK.eposta, 'Telefon', DESTEK.telefon, 'WhatsApp', 'Çalışma saatleri', DESTEK.saatler, "Dervina Yardımcısı'ndaki “Uzak destek”i"]) {
        assert.ok(destekMetni.includes(parca), parca);
      }
      await ekranAl(o, 'destek');
      await o.tikla(await o.bul('[data-destek="eposta"]'));
      await kosulBekle(() => acilanlar().length === 1, { aciklama: 'destek e-postası' });
      assert.deepEqual(acilanlar(), ['mailto:' + DESTEK.eposta + '?subject=D%20Ezadez%20' + SURUM + '%20destek%20talebi']);
      await o.betik(`document.querySelector('.zr-destek [data-vt-kapat]').click();`);
      await kosulBekle(() => o.betik(`return !document.querySelector('.zr-destek').closest('.vt-katman--acik');`), { aciklama: 'destek penceresinin kapanması' });

      assert.equal(await o.betik(SAYFADA_HATA), true);
      const kart = await kosulBekle(() => o.betik(`const k = document.querySelector('.vt-hata-ekrani__kart[role=alert]'); return k ? k.textContent : null;`), { aciklama: 'hata ekranı' });
      assert.match(kart, /Beklenmeyen bir hata oluştu/);
      assert.match(kart, /D Ezadez bu ekranı gösteremedi\./);
      const kod = await o.betik(`return document.querySelector('[data-hata-kodu]').dataset.hataKodu;`);
      assert.match(kod, /^VT-\d{8}-\d{4}-[0-9A-F]{4}$/);
      assert.match(kart, new RegExp('Hata kodu: ' + kod + ' · '));
      assert.match(kart, /Sınama: sayfa çizilemedi/);
      await o.betik(`document.querySelector('.vt-ayrintilar').open = true;`);
      await ekranAl(o, 'hata-ekrani');

      // The report from the error screen, with a long description holding personal data.
      // The first paint after the swap may still be on its way.
      await kosulBekle(async () => (await o.tikla(await o.bul('.vt-hata-ekrani__islemler .vt-dugme--cizgi')), true), { aciklama: 'Sorun bildir düğmesi' });
      const alan = await kosulBekle(() => o.bul('#zr-sorun-aciklama'), { aciklama: 'sorun bildirimi penceresi' });
      const aciklama = 'Kayıt sırasında ekran dondu; bana ali.veli@ornek.com.tr adresinden ya da MOBIL05551234567 ile ulaşın. ' + 'Çığ gibi büyüyen ölçüm şişti. '.repeat(80);
      await o.betik(`const a = document.querySelector('#zr-sorun-aciklama');
        Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(a, arguments[0]);
        a.dispatchEvent(new Event('input', { bubbles: true }));`, aciklama);
      await o.yaz(alan, ' ');
      const gidecek = await kosulBekle(() => o.betik(`return document.querySelector('.zr-sorun-gidecek')?.textContent || null;`), { aciklama: 'gidecek metin' });
      assert.match(gidecek, /^Gidecek metin: Kayıt sırasında ekran dondu; bana •••• adresinden ya da MOBIL•••• ile ulaşın\./);
      const pencereKodu = await o.betik(`return document.querySelector('[data-sorun-kod]').textContent;`);
      assert.match(pencereKodu, /^VT-\d{8}-\d{4}-[0-9A-F]{4}$/);
      await ekranAl(o, 'sorun-bildirimi');
      const ua = await o.betik('return navigator.userAgent;');
      await kosulBekle(async () => (await o.tikla(await o.bul('[data-sorun-gonder]')), true), { aciklama: 'Gönder düğmesi' });
      const acilan = await kosulBekle(() => acilanlar()[1], { aciklama: 'varsayılan işleyici' });
      const beklenen = sorunBaglantisi(
        { yol: 'eposta', urun: 'D Ezadez', surum: SURUM, kod: pencereKodu, iletisim: DESTEK, sayfa: 'Hata ekranı (' + kod + ')', ortam: ortamMetni(ua), aciklama: aciklama + ' ', ekDosya: '' },
        metinler,
      ).adres;
      assert.equal(acilan, beklenen);
      assert.ok(acilan.length <= 2000);
      const govde = decodeURIComponent(acilan.split('&body=')[1]);
      assert.match(govde, / …\n\nSayfa: Hata ekranı \(VT-[^)]+\)\nOrtam: Masaüstü uygulaması, Linux$/);
      assert.doesNotMatch(govde, /ali\.veli|05551234567/);
      // Other notices (the first start's update question) may share the region: wait for this one.
      const bildirim = await kosulBekle(
        () => o.betik(`const t = document.querySelector('.vt-bildirimler')?.innerText || ''; return t.includes('Bildiriminiz hazırlandı') ? t : null;`),
        { aciklama: 'bildirim' },
      );
      assert.match(bildirim, new RegExp('Bildiriminiz hazırlandı, bildirim kodu ' + pencereKodu + '; e-posta uygulamanız açılıyor\\.'));
      assert.equal(await o.betik(`return !!document.querySelector('#zr-sorun-aciklama') && !document.querySelector('#zr-sorun-aciklama').closest('[hidden]') && document.querySelector('#zr-sorun-aciklama').closest('.vt-katman--acik') !== null;`), false);

      // Every link these screens build passes the host's check and reaches the handler as it is.
      const sorunlar = [
        ['eposta', 'kısa', ''],
        ['whatsapp', 'İki satır\nikinci satır "tırnak" & 100% ₺ ✓ 😀', '/ev/Belgeler/DrovalisApp/D Ezadez/sorun-bildirimleri/ZRaporu-sorun-20261216-120501.png'],
        ['whatsapp', 'Şşş öğü '.repeat(400), ''],
        ['eposta', "parantez (a) yıldız * ünlem ! tilde ~ kesme ' alt_çizgi", '/ev/x/ZRaporu-sorun-20261216-120502.png'],
        ['eposta', '\r\nCR LF ile\r\nyazılmış', ''],
      ];
      const adresler = sorunlar.map(([yol, a, ekDosya]) =>
        sorunBaglantisi({ yol, urun: 'D Ezadez', surum: SURUM, kod: pencereKodu, iletisim: DESTEK, sayfa: 'Özet', ortam: ortamMetni(ua), aciklama: a, ekDosya }, metinler).adres,
      );
      const destek = destekBaglantilari({ urun: 'D Ezadez', surum: SURUM, iletisim: DESTEK }, metinler);
      adresler.push(destek.eposta, destek.whatsapp, DESTEK.telefon_uri);
      for (const adres of adresler) {
        const r = await o.cagir('baglanti_ac', { adres });
        assert.deepEqual(r, { ok: true, value: null }, adres);
      }
      await kosulBekle(() => acilanlar().length === 2 + adresler.length, { aciklama: 'bütün bağlantılar' });
      assert.deepEqual(acilanlar().slice(2), adresler);
    } finally {
      await o.oturumuKapat();
    }
  } finally {
    await k.kapat();
  }
});
