// "Yazdır" and F1 on a desktop with no program for web pages: the user is told in Turkish where
// the report or the manual lies and may open its folder (the test user's file manager is a
// recorder); with a web browser but nothing for the page's own kind, the page opens there.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { PROGRAM, kosulBekle, kullaniciOlustur, oturumAc } from './yardimci/ortam.mjs';
import { kaydediciKur } from './yardimci/kaydedici.mjs';
import { TUS, ekranGoruntuleri, ekranKaydet, tikla, tuslar } from './yardimci/etkilesim.mjs';

// The windows stay in build/e2e-cikti/sayfa-acilamaz for a person to look at.
const CIKTI = path.join(path.dirname(PROGRAM), 'e2e-cikti', 'sayfa-acilamaz');
const yil = new Date().getFullYear();
const bugun = new Date().toISOString().slice(0, 10);

// A user whose desktop knows only the given kinds: the system's shared data without its
// programs (GTK still finds its schemas, icons and the MIME database).
async function kullanici(turler) {
  const k = await kullaniciOlustur();
  const paylasim = path.join(k.kok, 'sistem-paylasimi');
  fs.mkdirSync(paylasim);
  for (const ad of fs.readdirSync('/usr/share')) if (ad !== 'applications') fs.symlinkSync(path.join('/usr/share', ad), path.join(paylasim, ad));
  k.ortam.XDG_DATA_DIRS = paylasim;
  const acilanlar = kaydediciKur(k, turler);
  const veri = path.join(k.veriKoku, 'veri');
  fs.mkdirSync(veri, { recursive: true });
  fs.writeFileSync(
    path.join(veri, `f_ana_zraporu-${yil}.json`),
    JSON.stringify([
      {
        anahtar: `0001__${bugun}__1`, sicilNo: '0001', subeId: 'merkez', tarih: bugun, zNo: '1', yil: String(yil),
        kalemler: [{ matrahId: 'h-merkez-20-3', oran: 20, tutar: 1200, kdv: 200, matrah: 1000, kdvElle: false }],
        nakit: 1000, pos: 200, aciklama: '', guncelleme: '',
      },
    ]),
  );
  return { k, acilanlar };
}

const acikPencere = (o) =>
  o.betik(`var p = document.querySelector('.vt-katman--onay:not([hidden]) .vt-pencere--onay');
    return p ? { baslik: p.querySelector('h2').textContent, metin: (p.querySelector('.vt-pencere__metin') || {}).textContent } : null;`);

const ekran = (o, ad) => ekranKaydet(o, CIKTI, ad);

async function raporuYazdir(o) {
  await tikla(o, '.vt-menu__oge', 'Raporlar');
  await tikla(o, '.zr-rapor-ekrani button', 'Yazdır');
}

test('yazdırma ve F1 varsayılan uygulama yokken dosyanın yerini Türkçe söyler, klasörünü açar', async () => {
  const { k, acilanlar } = await kullanici(['inode/directory']);
  let o;
  try {
    o = await oturumAc({ kullanici: k });
    await raporuYazdir(o);
    const pencere = await kosulBekle(() => acikPencere(o), { aciklama: 'yazdırma penceresi' });
    const raporlar = path.join(k.veriKoku, 'raporlar');
    const [rapor] = fs.readdirSync(raporlar).filter((a) => a.endsWith('.html'));
    assert.ok(rapor, 'rapor yazıldı');
    assert.deepEqual(pencere, {
      baslik: 'Yazdırma sayfası açılamadı',
      metin:
        'Bu bilgisayarda bunu açacak bir uygulama tanımlı değil. Sayfayı bir web tarayıcısıyla açıp oradan yazdırabilir ya da PDF olarak kaydedebilirsiniz. Rapor şuraya kaydedildi: ' +
        path.join(raporlar, rapor),
    });
    assert.match(fs.readFileSync(path.join(raporlar, rapor), 'utf8'), /Z Raporu Listesi/);
    await ekran(o, 'yazdirma');
    await tikla(o, '.vt-pencere--onay button', 'Klasörü aç');
    await kosulBekle(() => acilanlar().length === 1, { aciklama: 'rapor klasörü' });
    assert.deepEqual(acilanlar(), [raporlar]);
    await kosulBekle(async () => (await acikPencere(o)) === null, { aciklama: 'yazdırma penceresi kapandı' });

    // F1: the manual, the same way
    await tuslar(o, '\uE031');
    const kilavuz = await kosulBekle(() => acikPencere(o), { aciklama: 'kılavuz penceresi' });
    assert.equal(kilavuz.baslik, 'Kullanım kılavuzu açılamadı');
    const m = /^Bu bilgisayarda bunu açacak bir uygulama tanımlı değil\. Kılavuzu bir web tarayıcısıyla açabilirsiniz\. Kılavuz şurada: (\/.+\/kilavuz\/index\.html)$/.exec(kilavuz.metin);
    assert.ok(m, kilavuz.metin);
    assert.ok(fs.statSync(m[1]).isFile());
    await ekran(o, 'kilavuz');
    assert.doesNotMatch(JSON.stringify(await o.betik('return document.body.innerText;')), /No application|registered/);
    await tikla(o, '.vt-pencere--onay button', 'Klasörü aç');
    await kosulBekle(() => acilanlar().length === 2, { aciklama: 'kılavuz klasörü' });
    assert.equal(acilanlar()[1], path.dirname(m[1]));
    await kosulBekle(async () => (await acikPencere(o)) === null, { aciklama: 'kılavuz penceresi kapandı' });

    // "Vazgeç" only closes the window
    await tuslar(o, '\uE031');
    await kosulBekle(() => acikPencere(o), { aciklama: 'kılavuz penceresi yine' });
    await tuslar(o, TUS.ESC);
    await kosulBekle(async () => (await acikPencere(o)) === null, { aciklama: 'pencere kapandı' });
    assert.equal(acilanlar().length, 2);
  } finally {
    await o?.kapat();
    await k.kapat();
  }
});

// Nothing opens folders either: the path stays on screen as text to select, and "Yolu kopyala"
// puts it on the desktop's clipboard (pasted back here with real keys).
test('klasör de açılamazsa yol seçilebilir yazı olarak kalır; Yolu kopyala onu panoya koyar', async () => {
  const { k, acilanlar } = await kullanici([]);
  let o;
  try {
    o = await oturumAc({ kullanici: k });
    await raporuYazdir(o);
    await kosulBekle(() => acikPencere(o), { aciklama: 'yazdırma penceresi' });
    await tikla(o, '.vt-pencere--onay button', 'Klasörü aç');
    const yolPenceresi = () =>
      o.betik(`var p = document.querySelector('.vt-katman--onay:not([hidden]) .zr-yol-penceresi');
        return p ? { baslik: p.querySelector('h2').textContent, satirlar: [].map.call(p.querySelectorAll('.vt-pencere__govde p'), function (e) { return e.textContent; }) } : null;`);
    const pencere = await kosulBekle(yolPenceresi, { aciklama: 'yol penceresi' });
    const [rapor] = fs.readdirSync(path.join(k.veriKoku, 'raporlar')).filter((a) => a.endsWith('.html'));
    const yol = path.join(k.veriKoku, 'raporlar', rapor);
    assert.deepEqual(pencere, {
      baslik: 'Yazdırma sayfası açılamadı',
      satirlar: [
        'Klasör de açılamadı: Bu bilgisayarda bunu açacak bir uygulama tanımlı değil. Yolu kopyalayıp bir web tarayıcısının adres çubuğuna yapıştırarak sayfayı açabilir, oradan yazdırabilir ya da PDF olarak kaydedebilirsiniz.',
        'Rapor şuraya kaydedildi:',
        yol,
      ],
    });
    assert.deepEqual(acilanlar(), []);
    assert.equal(await o.betik(`return getComputedStyle(document.querySelector('.zr-sayfa-yolu')).webkitUserSelect;`), 'all');
    await kosulBekle(() => o.betik(`return getComputedStyle(document.querySelector('.zr-yol-penceresi').closest('.vt-katman')).opacity === '1';`), { aciklama: 'yol penceresi açıldı' });
    await ekranGoruntuleri(o, CIKTI, 'yol');
    await tikla(o, '.zr-yol-penceresi button', 'Yolu kopyala');
    await kosulBekle(() => o.betik(`return [].some.call(document.querySelectorAll('.vt-bildirim__metin'), function (e) { return e.textContent === 'Yol panoya kopyalandı.'; });`), { aciklama: 'kopyalandı bildirimi' });
    await tikla(o, '.zr-yol-penceresi button', 'Kapat');
    await kosulBekle(async () => (await yolPenceresi()) === null, { aciklama: 'yol penceresi kapandı' });
    await o.betik(`var t = document.createElement('textarea'); t.id = 'zr-yapistir'; t.style.cssText = 'position:fixed;top:0;left:0;z-index:9999'; document.body.appendChild(t); t.focus();`);
    await tuslar(o, [TUS.CTRL, 'v']);
    await kosulBekle(() => o.betik(`return document.getElementById('zr-yapistir').value;`).then((v) => v === yol), { aciklama: 'panodaki yol' });
  } finally {
    await o?.kapat();
    await k.kapat();
  }
});

test('sayfa türü için uygulama yoksa da yazdırma sayfası web tarayıcısında açılır', async () => {
  const { k, acilanlar } = await kullanici(['x-scheme-handler/https']);
  let o;
  try {
    o = await oturumAc({ kullanici: k });
    await raporuYazdir(o);
    await kosulBekle(() => acilanlar().length === 1, { aciklama: 'tarayıcıda açılış' });
    const [rapor] = fs.readdirSync(path.join(k.veriKoku, 'raporlar'));
    const acilan = acilanlar()[0];
    const yol = acilan.startsWith('file://') ? decodeURIComponent(new URL(acilan).pathname) : acilan;
    assert.equal(yol, path.join(k.veriKoku, 'raporlar', rapor));
    assert.equal(await acikPencere(o), null);
  } finally {
    await o?.kapat();
    await k.kapat();
  }
});
