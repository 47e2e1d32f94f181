// Import from the older programs in the real window: their folders made under a test Wine
// prefix, the offer at start-up, the import, the firms and Z reports on screen, a failed rerun
// that says what was done, and the old folder recycled into the test HOME's trash. Screenshots
// of the dialog's stages in both themes at 1280 and 980 px stay in build/e2e-cikti/eski-program.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { PROGRAM, dosyaKullanicisi, kosulBekle, oturumAc } from './yardimci/ortam.mjs';
import { tikla as tiklaO, metinBekle as metinBekleO, bildirimBekle as bildirimBekleO, ekranGoruntuleri } from './yardimci/etkilesim.mjs';

const CIKTI = path.join(path.dirname(PROGRAM), 'e2e-cikti', 'eski-program');
const SURE = { timeout: 240000 };
const yil = new Date().getFullYear();
let k;
let o;
let onek;

const tikla = (css, metin) => tiklaO(o, css, metin);
const metinBekle = (metin, css) => metinBekleO(o, metin, css);
const bildirimBekle = (parca) => bildirimBekleO(o, parca);
const ekranlar = (ad, gorunecek) => ekranGoruntuleri(o, CIKTI, ad, { gorunecek });

// The dialog's title once its layer is open and drawn, else null.
const pencereBasligi = () =>
  o.betik(`const p = document.querySelector('.zr-eski-pencere');
    const k = p && p.closest('.vt-katman');
    if (!k || !k.classList.contains('vt-katman--acik') || !p.getClientRects().length || getComputedStyle(k).opacity !== '1') return null;
    return p.querySelector('.vt-pencere__baslik-metni').textContent;`);

// ---- the older programs' folders ----
const zRaporu = (tarih, zNo, tutar) => ({
  anahtar: '0001__' + tarih + '__' + zNo, sicilNo: '0001', subeId: 'merkez', tarih, zNo: String(zNo), yil: String(yil),
  kalemler: [{ matrahId: 'h-merkez-20-3', oran: 20, tutar, kdv: Math.round((tutar / 6) * 100) / 100, matrah: Math.round(((tutar * 5) / 6) * 100) / 100, kdvElle: false }],
  nakit: tutar - 100, pos: 100, aciklama: '', guncelleme: '',
});

function yaz(yol, icerik) {
  fs.mkdirSync(path.dirname(yol), { recursive: true });
  fs.writeFileSync(yol, icerik);
}

function eskiKlasorleriKur() {
  const c = path.join(onek, 'drive_c');
  // The general-business program kept one firm under the single-firm names.
  yaz(path.join(c, 'Munelka', 'veri', 'ayarlar.json'), JSON.stringify({ firmaAdi: 'Kuru Kahveci Ltd.' }));
  yaz(path.join(c, 'Munelka', 'veri', `zraporu-${yil}.json`), JSON.stringify([zRaporu(`${yil}-01-05`, 41, 1250.5), zRaporu(`${yil}-01-06`, 42, 980.25)]));
  yaz(path.join(c, 'Munelka', 'yedekler', 'Munelka_Yedek_2025-12-31.kvl'), '{"tur":"tam","uygulama":"munelka","dosyalar":{}}');
  yaz(path.join(c, 'Munelka', 'gonderilecek', 'ocak.xls'), 'eski');
  // The fuel-station program with its own firm list.
  yaz(path.join(c, 'Selvora', 'veri', 'firmalar.json'), JSON.stringify({ aktif: 'p1', liste: [{ id: 'p1', ad: 'Öz Petrol', tur: 'akaryakit' }] }));
  yaz(path.join(c, 'Selvora', 'veri', 'f_p1_ayarlar.json'), JSON.stringify({ firmaAdi: 'Öz Petrol' }));
}

const veriYolu = (ad) => path.join(k.veriKoku, 'veri', ad);
const firmalar = () => JSON.parse(fs.readFileSync(veriYolu('firmalar.json'), 'utf8'));
const tasima = () => JSON.parse(fs.readFileSync(veriYolu('tasima.json'), 'utf8'));

dosyaKullanicisi(async (yeni) => {
  k = yeni;
  onek = path.join(k.ev, '.wine-sinama');
  k.ortam.WINEPREFIX = onek;
  eskiKlasorleriKur();
  o = await oturumAc({ kullanici: k });
  await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
}, () => o);

test('teklif, içe alma, ekranda firmalar ve Z raporları', SURE, async () => {
  await kosulBekle(async () => (await pencereBasligi()) === 'Eski programların verileri bulundu', { aciklama: 'başlangıç teklifi' });
  const satirlar = await o.betik('return [...document.querySelectorAll(".zr-eski-kokler tbody tr")].map((r) => [...r.cells].map((c) => c.textContent));');
  assert.deepEqual(satirlar, [
    ['Selvora', 'C:\\Selvora', '2', '0'],
    ['Munelka', 'C:\\Munelka', '2', '2'],
  ]);
  await ekranlar('teklif');

  await tikla('.zr-eski-pencere button', 'Verileri içe al');
  await kosulBekle(async () => (await pencereBasligi()) === 'İçe alma tamamlandı', { aciklama: 'içe alma', sure: 60000 });
  const rakamlar = await o.betik('return [...document.querySelectorAll(".zr-eski-rakam")].map((d) => d.textContent);');
  assert.deepEqual(rakamlar, ['Firma2', 'Z raporu2', 'Fiş / müşteri0', 'Kopyalanan yedek2']);
  const yedekAdi = await o.betik('return document.querySelector(".zr-eski-tam-yedek code").textContent;');
  assert.ok(fs.existsSync(path.join(k.veriKoku, 'yedekler', yedekAdi)), 'içe almadan önceki tam yedek ' + yedekAdi);
  assert.ok(fs.existsSync(path.join(k.veriKoku, 'yedekler', 'Munelka_Yedek_2025-12-31.kvl')));
  assert.equal(fs.readFileSync(path.join(k.veriKoku, 'gonderilecek', 'ocak.xls'), 'utf8'), 'eski');
  await ekranlar('bitti');

  // The placeholder is gone; the older firms are in the list under new ids.
  const liste = firmalar();
  assert.deepEqual(liste.liste.map((f) => [f.ad, f.tur]), [['Öz Petrol', 'akaryakit'], ['Kuru Kahveci Ltd.', 'genel']]);
  const kahveci = liste.liste[1].id;
  assert.notEqual(kahveci, 'ana');
  assert.equal(JSON.parse(fs.readFileSync(veriYolu(`f_${kahveci}_zraporu-${yil}.json`), 'utf8')).length, 2);
  assert.deepEqual(tasima().esleme.map((e) => [e.kaynak, e.tur, e.eskiId, e.ad]), [
    ['C:\\Selvora', 'akaryakit', 'p1', 'Öz Petrol'],
    ['C:\\Munelka', 'genel', 'ana', 'Kuru Kahveci Ltd.'],
  ]);
  // The old folders are untouched.
  assert.ok(fs.existsSync(path.join(onek, 'drive_c', 'Munelka', 'veri', 'ayarlar.json')));

  await tikla('.zr-eski-pencere button', 'Tamam');
  await kosulBekle(async () => (await pencereBasligi()) === null, { aciklama: 'pencere kapandı' });
  // The general firm's Z reports on screen.
  await tikla('.vt-firma-karti');
  await tikla('.vt-firma-secici__ad', 'Kuru Kahveci Ltd.');
  await tikla('.vt-menu__oge', 'Z raporu girişi');
  await metinBekle('1.250,50', '.zr-z-tablosu');
  const zSatirlari = await o.betik('return document.querySelectorAll(".zr-z-tablosu tbody tr").length;');
  assert.equal(zSatirlari, 2);
});

test('yarıda kalan yeniden alma ne yapıldığını söyler; sonra aynı kimliklerle tamamlanır', SURE, async () => {
  const onceki = tasima().esleme.map((e) => e.yeniId);
  const petrol = onceki[0];
  // A folder where a document must be written: the restore cannot replace it.
  fs.mkdirSync(veriYolu(`f_${petrol}_ayarlar.json.engel`), { recursive: true });
  fs.renameSync(veriYolu(`f_${petrol}_ayarlar.json`), veriYolu(`f_${petrol}_ayarlar.json.yedek`));
  fs.renameSync(veriYolu(`f_${petrol}_ayarlar.json.engel`), veriYolu(`f_${petrol}_ayarlar.json`));
  await tikla('.vt-menu__oge', 'Ayarlar');
  await tikla('[role="tab"]', 'Yedekleme ve veri');
  await tikla('.zr-eski-karti button', 'Eski programdan yeniden al');
  await kosulBekle(async () => (await pencereBasligi()) === 'İçe alma yapılamadı', { aciklama: 'hata aşaması', sure: 60000 });
  const hata = await o.betik('return document.querySelector(".zr-eski-pencere .vt-serit__metin").textContent;');
  assert.match(hata, /İçe almadan önce tam yedek alındı: .+\.vzr\./);
  assert.match(hata, /Firma eşlemesi kaydedildi; yeniden denemede aynı firmalar kullanılır\./);
  await ekranlar('hata');
  await tikla('.zr-eski-pencere button', 'Kapat');

  fs.rmSync(veriYolu(`f_${petrol}_ayarlar.json`), { recursive: true });
  fs.renameSync(veriYolu(`f_${petrol}_ayarlar.json.yedek`), veriYolu(`f_${petrol}_ayarlar.json`));
  await tikla('.zr-eski-karti button', 'Eski programdan yeniden al');
  await kosulBekle(async () => (await pencereBasligi()) === 'İçe alma tamamlandı', { aciklama: 'yeniden içe alma', sure: 60000 });
  assert.deepEqual(tasima().esleme.map((e) => e.yeniId), onceki);
  assert.equal(firmalar().liste.length, 2);
  const rakamlar = await o.betik('return [...document.querySelectorAll(".zr-eski-rakam")].map((d) => d.textContent);');
  assert.deepEqual(rakamlar, ['Firma2', 'Z raporu2', 'Fiş / müşteri0', 'Kopyalanan yedek0']);
});

test('eski klasör test evinin çöp kutusuna taşınır', SURE, async () => {
  await tikla('.zr-eski-pencere .zr-eski-satirlar button', "Çöp Kutusu'na taşı");
  await metinBekle('Eski klasör Çöp Kutusu\'na taşınsın mı?', '.vt-katman--onay');
  await tikla('.vt-katman--onay button', "Çöp Kutusu'na taşı");
  await bildirimBekle('Çöp Kutusu\'na taşındı.');
  const ilk = await o.betik('return document.querySelector(".vt-bildirim__metin").textContent;');
  const tasinan = ilk.startsWith('C:\\Selvora') ? 'Selvora' : 'Munelka';
  const cop = path.join(k.veriEvi, 'Trash');
  assert.ok(fs.existsSync(path.join(cop, 'files', tasinan, 'veri')), 'çöp kutusunda ' + tasinan);
  assert.ok(fs.existsSync(path.join(cop, 'info', tasinan + '.trashinfo')));
  assert.equal(fs.existsSync(path.join(onek, 'drive_c', tasinan)), false);
  // The dialog lists only what is left.
  await kosulBekle(async () => (await o.betik('return document.querySelectorAll(".zr-eski-pencere .zr-eski-satirlar li").length;')) === 1, { aciklama: 'kalan klasör' });
  await ekranlar('geri-donusum');

  // The settings card without the dialog: the record, the folder left and its recycle link.
  await tikla('.zr-eski-pencere button', 'Tamam');
  await kosulBekle(async () => (await pencereBasligi()) === null, { aciklama: 'pencere kapandı' });
  await metinBekle('Eski programdan yeniden al', '.zr-eski-karti');
  assert.equal(await o.betik('return document.querySelectorAll(".zr-eski-karti .zr-eski-satirlar li").length;'), 1);
  await ekranlar('ayar-karti', '.zr-eski-karti');
});
