// The application frame in the real window: first start, firms of both kinds, settings that
// survive a restart, a damaged or unreadable firm list. With ZR_KABUK_EKRAN=<folder> the run
// also leaves screenshots of the frame and its dialogs in both themes and at both widths.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { kosulBekle, oturumAc, kullaniciOlustur, bekle } from './yardimci/ortam.mjs';
import { TUS, bildirimBekle, ekranGoruntuleri, firmaGecildi, hedefle, tikla, tuslar, yaz } from './yardimci/etkilesim.mjs';

const EKRAN = process.env.ZR_KABUK_EKRAN;
const SURE = { timeout: EKRAN ? 900000 : 420000 };
const VARSAYILAN = '{"aktif":"ana","liste":[{"id":"ana","ad":"Firma","tur":"genel"}]}';

const veri = (k, ad) => path.join(k.veriKoku, 'veri', ad);
const oku = (k, ad) => fs.readFileSync(veri(k, ad), 'utf8');

// Whether the open window's or drawer's body scrolls while its footer stays on screen.
const govdeKayiyorAltGorunuyor = (o, css) =>
  o.betik(
    `var p = document.querySelector(arguments[0]);
     var g = p && p.querySelector('.vt-pencere__govde, .vt-cekmece__govde');
     var a = p && p.querySelector('.vt-pencere__alt, .vt-cekmece__alt');
     if (!g || !a) return false;
     var r = a.getBoundingClientRect();
     return g.scrollHeight > g.clientHeight + 1 && r.height > 0 && r.bottom <= innerHeight + 1;`,
    css,
  );

// In the smallest window (980×640), a long dialog body scrolls between its header and footer.
async function kisaPenceredeKayar(o, css) {
  await o.wd('POST', '/window/rect', { width: 980, height: 640 });
  await kosulBekle(() => govdeKayiyorAltGorunuyor(o, css), { sure: 5000, aciklama: css + ' gövdesi kayar, alt satırı görünür' });
  await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
}

const cerceveHazir = (o) => kosulBekle(() => o.betik(`return !!document.querySelector('.vt-firma-karti') && !document.querySelector('.zr-yukleniyor');`), { aciklama: 'çerçeve' });

// A fresh user whose `veri` folder `hazirla(k)` fills before the program starts; `fn(o, k)`
// runs with the program open, and everything is taken down afterwards.
async function veriyle(hazirla, fn) {
  const k = await kullaniciOlustur();
  try {
    fs.mkdirSync(path.join(k.veriKoku, 'veri'), { recursive: true });
    const durum = hazirla(k);
    const o = await oturumAc({ kullanici: k });
    try {
      await fn(o, k, durum);
    } finally {
      await o.oturumuKapat();
    }
  } finally {
    await k.kapat();
  }
}

test('ilk açılış, iki türden firma, ayarlar yeniden açılışta duruyor', SURE, async () => {
  const k = await kullaniciOlustur();
  try {
    let o = await oturumAc({ kullanici: k });
    try {
      await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
      await cerceveHazir(o);
      assert.match(await o.belgeBasligi(), / · D Ezadez$/);
      assert.equal(await o.belgeBasligi(), 'Özet · D Ezadez');
      assert.equal(oku(k, 'firmalar.json'), VARSAYILAN);
      assert.equal(await o.betik(`return document.querySelector('.vt-firma-karti__ad').textContent;`), 'Firma');
      await ekranGoruntuleri(o, EKRAN, 'cerceve');

      // a fuel station through the firm picker's "Yeni firma"
      await tikla(o, '.vt-firma-karti');
      await tikla(o, '.vt-firma-secici__alt button', 'Yeni firma');
      await yaz(o, 'input[name="firmaAdi"]', 'Kurgu Petrol');
      await tikla(o, 'input[value="akaryakit"]');
      await ekranGoruntuleri(o, EKRAN, 'yeni-firma');
      await tikla(o, '.vt-cekmece button[type="submit"]', 'Firmayı ekle');
      await bildirimBekle(o, '"Kurgu Petrol" firması (Akaryakıt istasyonu) eklendi.');
      const liste = JSON.parse(oku(k, 'firmalar.json'));
      assert.deepEqual(liste.liste.map((f) => [f.ad, f.tur]), [['Firma', 'genel'], ['Kurgu Petrol', 'akaryakit']]);
      assert.equal(liste.aktif, liste.liste[1].id);
      assert.match(liste.liste[1].id, /^[a-z0-9]{12,24}$/);
      await kosulBekle(async () => (await o.belgeBasligi()) === 'Ayarlar · D Ezadez', { aciklama: 'ayarlar sayfası' });

      // switch back through the picker
      await tikla(o, '.vt-firma-karti');
      await tikla(o, '.vt-firma-secici__ad', 'Firma');
      await kosulBekle(() => JSON.parse(oku(k, 'firmalar.json')).aktif === 'ana', { aciklama: 'etkin firma dosyada' });

      // settings of the general firm, saved with Ctrl+S
      await tikla(o, '.vt-menu__oge', 'Ayarlar');
      await tikla(o, '[role="tab"]', 'Firma');
      await yaz(o, 'input[name="firmaAdi"]', 'Örnek Gıda Ltd.');
      await yaz(o, 'input[name="vergiDairesi"]', 'Kadıköy');
      await kosulBekle(() => o.betik(`return !!document.querySelector('.vt-menu__oge .vt-menu__nokta');`), { aciklama: 'menüdeki nokta' });
      for (const sekme of ['Genel', 'Firma', 'Gizlilik', 'Yedekleme ve veri', 'Güncelleme', 'Hakkında', 'İşlem geçmişi']) {
        if (!EKRAN) break;
        await tikla(o, '[role="tab"]', sekme);
        await ekranGoruntuleri(o, EKRAN, 'ayarlar-' + sekme.toLowerCase().replace(/[^a-zçğıöşü]+/g, '-'));
      }
      // the problem report's long form: the body scrolls, the send button stays in reach
      await tikla(o, '[data-yardim="sorun"]');
      await hedefle(o, '.zr-sorun-bildirimi #zr-sorun-aciklama');
      await ekranGoruntuleri(o, EKRAN, 'sorun-bildir');
      await kisaPenceredeKayar(o, '.zr-sorun-bildirimi');
      await tikla(o, '.zr-sorun-bildirimi .vt-pencere__alt button', 'Vazgeç');
      // The page ignores Ctrl+S while any layer is still on screen, closing animation included.
      await kosulBekle(() => o.betik(`return !document.querySelector('.vt-katman:not([hidden])');`), { aciklama: 'sorun penceresi kapandı' });
      await tikla(o, '[role="tab"]', 'Firma');
      await o.wd('POST', '/actions', {
        actions: [{ type: 'key', id: 'klavye', actions: [{ type: 'keyDown', value: '\uE009' }, { type: 'keyDown', value: 's' }, { type: 'keyUp', value: 's' }, { type: 'keyUp', value: '\uE009' }] }],
      });
      await bildirimBekle(o, 'Ayarlar kaydedildi.');
      const ayar = JSON.parse(oku(k, 'f_ana_ayarlar.json'));
      assert.equal(ayar.firmaAdi, 'Örnek Gıda Ltd.');
      assert.equal(ayar.vergiDairesi, 'Kadıköy');
      await kosulBekle(() => JSON.parse(oku(k, 'firmalar.json')).liste[0].ad === 'Örnek Gıda Ltd.', { aciklama: 'yeniden adlandırma' });

      // remove the fuel station: switch to it, then confirm with its name typed
      await tikla(o, '.vt-firma-karti');
      await tikla(o, '.vt-firma-secici__ad', 'Kurgu Petrol');
      await firmaGecildi(o, 'Kurgu Petrol');
      await tikla(o, '[role="tab"]', 'Firma');
      await tikla(o, 'button', 'Bu firmayı listeden kaldır');
      await yaz(o, '#zr-firma-kaldir-ad', 'kurgu  PETROL');
      await ekranGoruntuleri(o, EKRAN, 'firma-kaldir');
      await tikla(o, '.vt-pencere button[type="submit"]', 'Listeden kaldır');
      await bildirimBekle(o, '"Kurgu Petrol" firması listeden kaldırıldı. Güvenlik yedeği alındı.');
      const son = JSON.parse(oku(k, 'firmalar.json'));
      assert.deepEqual(son, { aktif: 'ana', liste: [{ id: 'ana', ad: 'Örnek Gıda Ltd.', tur: 'genel' }] });
      const yedekler = fs.readdirSync(path.join(k.veriKoku, 'yedekler')).filter((a) => a.endsWith('.vzr'));
      assert.equal(yedekler.length, 1);
      const yedek = JSON.parse(fs.readFileSync(path.join(k.veriKoku, 'yedekler', yedekler[0]), 'utf8'));
      assert.equal(JSON.parse(yedek.dosyalar['firmalar.json']).liste.length, 2);
      // the audit entry is written best-effort after the toast
      await kosulBekle(
        () => {
          try {
            const islemler = JSON.parse(oku(k, 'islem-gecmisi.json'));
            return islemler.some((i) => i.kod === 'firma.silindi' && i.kayit === 'Kurgu Petrol' && i.ayrinti.endsWith(yedekler[0]));
          } catch {
            return false;
          }
        },
        { aciklama: 'kaldırmanın işlem geçmişi kaydı' }
      );

      // closed as the user does, right after the removal: nothing holds the close back
      await o.pencereKapat();
      await kosulBekle(() => k.programSurecleri().length === 0, { aciklama: 'kaldırmadan hemen sonra kapanış' });
      assert.equal(fs.readdirSync(path.join(k.veriKoku, 'yedekler')).filter((a) => a.endsWith('.vzr')).length, 2, 'kapanış yedeği');
    } finally {
      await o.oturumuKapat();
    }

    o = await oturumAc({ kullanici: k });
    try {
      await cerceveHazir(o);
      assert.equal(await o.betik(`return document.querySelector('.vt-firma-karti__ad').textContent;`), 'Örnek Gıda Ltd.');
      await tikla(o, '.vt-menu__oge', 'Ayarlar');
      await tikla(o, '[role="tab"]', 'Firma');
      assert.equal(await o.betik(`return document.querySelector('input[name="vergiDairesi"]').value;`), 'Kadıköy');
    } finally {
      await o.oturumuKapat();
    }
  } finally {
    await k.kapat();
  }
});

test('sayfa başlığı odağı alır; halkası yalnızca sayfa klavyeyle değiştiğinde görünür', SURE, () =>
  veriyle(
    (k) => fs.writeFileSync(veri(k, 'firmalar.json'), VARSAYILAN),
    async (o) => {
      await cerceveHazir(o);
      const baslik = () =>
        o.betik(
          `var h = document.activeElement;
           return h && h.classList.contains('vt-sayfa-basligi__baslik') ? [h.textContent, getComputedStyle(h).outlineStyle] : null;`,
        );
      // a click on the menu: the heading has the focus, without a ring
      await tikla(o, '.vt-kenar .vt-menu__oge', 'Raporlar');
      assert.deepEqual(await kosulBekle(() => baslik().then((b) => b && b[0] === 'Raporlar' && b), { aciklama: 'Raporlar başlığında odak' }), ['Raporlar', 'none']);
      // Enter on a menu item: the same focus, with its ring
      await o.betik(`[].find.call(document.querySelectorAll('.vt-kenar .vt-menu__oge'), function (e) { return e.textContent.trim() === 'Özet'; }).focus();`);
      await tuslar(o, TUS.ENTER);
      const b = await kosulBekle(() => baslik().then((x) => x && x[0] === 'Özet' && x), { aciklama: 'Özet başlığında odak' });
      assert.notEqual(b[1], 'none');
      // keys pressed on the page, then a click on the menu: no ring again
      await tuslar(o, TUS.TAB, TUS.TAB);
      await tikla(o, '.vt-kenar .vt-menu__oge', 'Ayarlar');
      assert.deepEqual(await kosulBekle(() => baslik().then((x) => x && x[0] === 'Ayarlar' && x), { aciklama: 'Ayarlar başlığında odak' }), ['Ayarlar', 'none']);
    },
  ));

test('bozuk firma listesi kenara konur; okunamayan liste olduğu gibi kalır', SURE, async () => {
  // a damaged file: its text is kept in a full backup before the default list replaces it
  const bozuk = '{"aktif":"a1","liste":[{"id":"a1","ad":"Eski Fir';
  await veriyle(
    (k) => fs.writeFileSync(veri(k, 'firmalar.json'), bozuk),
    async (o, k) => {
      await cerceveHazir(o);
      await bildirimBekle(o, 'Firma listesi bozuktu');
      assert.equal(oku(k, 'firmalar.json'), VARSAYILAN);
      // the text also stays in the data folder (backups are pruned) and the warning stays
      const kopyalar = fs.readdirSync(path.join(k.veriKoku, 'veri')).filter((a) => /^firmalar-bozuk-\d{8}-\d{6}\.json$/.test(a));
      assert.equal(kopyalar.length, 1);
      assert.equal(oku(k, kopyalar[0]), bozuk);
      assert.equal(await o.betik(`var b = [...document.querySelectorAll('.vt-bildirim')].find((x) => x.textContent.includes('Firma listesi bozuktu')); return b ? b.getAttribute('data-kalici') : null;`), '1');
      const yedekler = fs.readdirSync(path.join(k.veriKoku, 'yedekler'));
      assert.equal(yedekler.length, 1);
      const belge = JSON.parse(fs.readFileSync(path.join(k.veriKoku, 'yedekler', yedekler[0]), 'utf8'));
      assert.equal(belge.dosyalar['firmalar.json'], bozuk);
    },
  );

  // unreadable: a folder in place of the file, and a link that points at itself
  for (const kur of [
    (yol) => {
      fs.mkdirSync(yol);
      fs.writeFileSync(path.join(yol, 'icindeki'), 'dokunulmaz');
    },
    (yol) => {
      fs.symlinkSync('firmalar.json', yol);
      fs.symlinkSync('dongu.json', path.join(path.dirname(yol), 'dongu.json'));
    },
  ]) {
    await veriyle(
      (k) => {
        kur(veri(k, 'firmalar.json'));
        return fs.lstatSync(veri(k, 'firmalar.json'));
      },
      async (o, k, once) => {
        const yol = veri(k, 'firmalar.json');
        // A host that answers "no file" for a link loop cannot be told apart from a first
        // start; the front end can protect the list only from a host that reports the error.
        if (once.isSymbolicLink() && (await o.cagir('veri_oku', { ad: 'dongu.json' })).ok) return;
        await bildirimBekle(o, 'Firma listesi okunamadı: ');
        await bekle(3500); // one retry
        assert.ok(await o.betik(`return !!document.querySelector('.zr-yukleniyor') && !document.querySelector('.vt-firma-karti');`));
        const sonra = fs.lstatSync(yol);
        assert.equal(sonra.ino, once.ino);
        assert.equal(sonra.mtimeMs, once.mtimeMs);
        if (once.isDirectory()) assert.equal(fs.readFileSync(path.join(yol, 'icindeki'), 'utf8'), 'dokunulmaz');
        else assert.equal(fs.readlinkSync(yol), 'firmalar.json');
        // The version record is the start's own; nothing else is written.
        assert.deepEqual(fs.readdirSync(path.join(k.veriKoku, 'veri')).filter((a) => a !== 'dongu.json' && a !== 'surum.txt'), ['firmalar.json']);
      },
    );
  }
});

test('yazılamayan veri klasörü ve bozuk belgeler: tek açık ileti, hiçbir şey kaybolmaz', SURE, () => {
  const yil = new Date().getFullYear();
  const kayitlar = 'f_ana_zraporu-' + yil + '.json';
  return veriyle(
    (k) => {
      // the atomic write's temporary name is taken by a folder: every list write fails
      fs.mkdirSync(veri(k, 'firmalar.tmp'));
      fs.writeFileSync(veri(k, kayitlar), '{"bu":"dizi değil"}');
      fs.writeFileSync(veri(k, 'f_ana_ayarlar.json'), '[1,2');
    },
    async (o, k) => {
      await bildirimBekle(o, 'Firma listesi kaydedilemedi: ');
      await bildirimBekle(o, 'Ayar dosyası bozuk: JSON olarak okunamadı (f_ana_ayarlar.json). Dosyaya dokunulmadı');
      await bildirimBekle(o, 'Kayıt dosyası bozuk: kayıt listesi değil (' + kayitlar + ')');
      await bekle(500);
      assert.equal(fs.existsSync(veri(k, 'firmalar.json')), false);
      assert.equal(oku(k, kayitlar), '{"bu":"dizi değil"}');
      assert.equal(oku(k, 'f_ana_ayarlar.json'), '[1,2');
      // the pages wait for readable settings; backup and restore stay at hand meanwhile
      assert.ok(await o.betik(`return !!document.querySelector('.zr-ayar-okunamadi') && [...document.querySelectorAll('.zr-ayar-okunamadi button')].some((b) => b.textContent.trim() === 'Yedek dosyası seç ve kayıtları al');`));
    },
  );
});

test('okunamayan ayar belgesi: hangi dosya ve neden hemen söylenir, yedekleme açık kalır, dosyaya dokunulmaz', SURE, async () => {
  const durumlar = [
    ['UTF-8 olmayan metin', (yol) => fs.writeFileSync(yol, Buffer.from([0x7b, 0x22, 0x66, 0xff, 0xfe, 0x22, 0x7d]))],
    ['dosya yerine klasör', (yol) => {
      fs.mkdirSync(yol);
      fs.writeFileSync(path.join(yol, 'icindeki'), 'dokunulmaz');
    }],
  ];
  // Reading rights are no obstacle to the superuser.
  if (typeof process.getuid === 'function' && process.getuid() !== 0) {
    durumlar.push(['okuma izni yok', (yol) => {
      fs.writeFileSync(yol, '{"firmaAdi":"Gizli"}');
      fs.chmodSync(yol, 0o200);
    }]);
  }
  for (const [ad, kur] of durumlar) {
    await veriyle(
      (k) => {
        fs.writeFileSync(veri(k, 'firmalar.json'), VARSAYILAN);
        kur(veri(k, 'f_ana_ayarlar.json'));
        return fs.lstatSync(veri(k, 'f_ana_ayarlar.json'));
      },
      async (o, k, once) => {
        await bildirimBekle(o, '“f_ana_ayarlar.json” okunamadı: ');
        await kosulBekle(() => o.betik(`return !!document.querySelector('.zr-ayar-okunamadi');`), { aciklama: ad + ': yedekleme bölümü' });
        const metin = await o.betik(`return document.querySelector('.zr-ayar-okunamadi [role="alert"]').textContent;`);
        assert.match(metin, /Firma ayarları okunamadı/, ad);
        if (ad === 'dosya yerine klasör') await ekranGoruntuleri(o, EKRAN, 'ayarlar-okunamadi');
        assert.ok(await o.betik(`return [...document.querySelectorAll('.zr-ayar-okunamadi button')].some((b) => b.textContent.trim() === 'Yedek dosyası seç ve kayıtları al');`), ad);
        await bekle(3500); // one retry: still said once, still nothing written
        const sonra = fs.lstatSync(veri(k, 'f_ana_ayarlar.json'));
        assert.equal(sonra.ino, once.ino, ad);
        assert.equal(sonra.mtimeMs, once.mtimeMs, ad);
        if (sonra.isFile()) fs.chmodSync(veri(k, 'f_ana_ayarlar.json'), 0o600);
      },
    );
  }
});
