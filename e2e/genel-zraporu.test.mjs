// The general business's main road in the real window: a Z report typed with the keyboard
// only, the list, the vouchers, the Orka workbook through the real save dialog, and the lock
// that the export puts on the record. ZR_GENEL_EKRAN=<folder> leaves screenshots of the three
// screens in both themes at 1280 and at 980 px.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import * as XLSX from '../arayuz/node_modules/@e965/xlsx/xlsx.mjs';

import { bekle, dosyaKullanicisi, kosulBekle, oturumAc } from './yardimci/ortam.mjs';
import { excelKaydetmePenceresindeYaz } from './genel-yardimci.mjs';
import { ORKA_ISCISI_ADRESI, bildirimler as sayfaBildirimleri, odaktaki as odaktakiOge, tuslar as sayfayaTuslar } from './yardimci/etkilesim.mjs';

// Keys to whatever has the focus, as a user types them; \uE007 is Enter, \uE009 Control.
const tuslar = (metin) => sayfayaTuslar(o, metin);
const kisayol = (degistirici, tus) => sayfayaTuslar(o, [degistirici, tus]);
const odaktaki = () => odaktakiOge(o);
const bildirimler = () => sayfaBildirimleri(o);

const EKRAN = process.env.ZR_GENEL_EKRAN || '';
let k;
let o;
const yil = new Date().getFullYear();
const iki = (n) => String(n).padStart(2, '0');
const bugun = (() => {
  const t = new Date();
  return t.getFullYear() + '-' + iki(t.getMonth() + 1) + '-' + iki(t.getDate());
})();

dosyaKullanicisi(async (yeni) => {
  k = yeni;
  o = await oturumAc({ kullanici: k });
  await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
}, () => o);

async function sayfayaGit(ad, bekleSecici) {
  await o.betik(
    `const b = [...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === arguments[0]); b.click();`,
    ad,
  );
  await kosulBekle(() => o.betik('return !!document.querySelector(arguments[0]);', bekleSecici), { aciklama: ad + ' sayfası' });
}


async function ekranlar(ad, kaydir) {
  if (!EKRAN) return;
  fs.mkdirSync(EKRAN, { recursive: true });
  for (const tema of ['acik', 'koyu']) {
    await o.betik('window.Drovalis.temaAyarla(arguments[0]);', tema);
    for (const genislik of [1280, 980]) {
      await o.wd('POST', '/window/rect', { width: genislik, height: 820 });
      await o.betik('window.scrollTo(0, 0); document.getElementById("icerik")?.scrollTo?.(0, 0);');
      await bekle(400);
      fs.writeFileSync(path.join(EKRAN, `${ad}-${tema}-${genislik}.png`), await o.ekranGoruntusu());
      if (kaydir) {
        await o.betik('document.querySelector(arguments[0]).scrollIntoView();', kaydir);
        await bekle(300);
        fs.writeFileSync(path.join(EKRAN, `${ad}-alt-${tema}-${genislik}.png`), await o.ekranGoruntusu());
      }
    }
  }
  await o.betik('window.Drovalis.temaAyarla("acik");');
  await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
}

test('a Z report typed with the keyboard only is saved and listed', async () => {
  await sayfayaGit('Z raporu girişi', '.zr-z-formu');
  await o.betik('document.getElementById("zr-form-okc").focus();');
  // register → date → Z number → note → the %0, %1, %10 and %20 amounts → card → cash; Enter on the last field saves
  await tuslar('\uE007');
  assert.equal(await odaktaki(), 'zr-form-tarih');
  await tuslar('\uE007');
  assert.equal(await odaktaki(), 'zr-form-zno');
  await tuslar('1147\uE007\uE007');
  assert.match(await odaktaki(), /KDV dahil tutar .* %0$/);
  // the computed VAT cells are skipped: they are typed into only to override them
  await tuslar('\uE007=100+1\uE007\uE007');
  assert.match(await odaktaki(), /KDV dahil tutar .* %20$/);
  await tuslar('1453,05\uE007');
  assert.equal(await odaktaki(), 'zr-form-pos');
  await tuslar('500\uE007');
  assert.equal(await odaktaki(), 'zr-form-nakit');
  const gorunen = await o.betik(
    'return [...document.querySelectorAll(".zr-kalemler input.zr-tutar")].map((e) => e.value).concat(document.getElementById("zr-form-nakit").value, document.querySelector(".zr-fark").textContent);',
  );
  assert.deepEqual(gorunen, ['', '101,00', '1,00', '', '', '1.453,05', '242,18', '1.054,05', '0,00\u00a0₺']);
  await tuslar('\uE007');
  await kosulBekle(() => k.veriDosyasi(`veri/f_ana_zraporu-${yil}.json`), { aciklama: 'Z raporu dosyası' });
  const [kayit] = JSON.parse(k.veriDosyasi(`veri/f_ana_zraporu-${yil}.json`));
  assert.equal(kayit.anahtar, `0001__${bugun}__1147`);
  assert.deepEqual(
    kayit.kalemler.map((x) => [x.oran, x.tutar, x.kdv, x.matrah]),
    [[1, 101, 1, 100], [20, 1453.05, 242.18, 1210.87]],
  );
  assert.deepEqual([kayit.nakit, kayit.pos], [1054.05, 500]);
  assert.ok((await bildirimler()).includes('Z raporu kaydedildi.'));
  // the form is empty again, the focus back on the register, the next Z number suggested
  assert.equal(await odaktaki(), 'zr-form-okc');
  assert.equal(await o.betik('return document.getElementById("zr-form-zno").value;'), '1148');
  const satir = await o.betik('const r = document.querySelector(".zr-z-tablosu tbody tr"); return r && r.textContent;');
  assert.match(satir, /1147/);
  assert.match(satir, /1\.554,05/);
  assert.match(satir, /Aktarılmadı/);
  await ekranlar('giris', '.zr-z-listesi');
});

test('the vouchers are exported through the save dialog and the record is then locked', async () => {
  await sayfayaGit('Muhasebe fişleri', '.zr-fis-tablosu');
  const ozet = await o.betik('return document.querySelector(".zr-fis-ozeti").textContent;');
  assert.equal(ozet, '1 fiş · 1 Z raporu · Borç 1.554,05\u00a0₺ · Alacak 1.554,05\u00a0₺');
  await o.betik('document.querySelector(".zr-fis-tablosu tbody button").click();');
  await ekranlar('fis');
  const hedef = path.join(k.ev, 'Orka aktarımı.xls');
  await o.betik(`[...document.querySelectorAll('.zr-fis-islemleri button')].find((b) => b.textContent.includes("Excel'e aktar")).click();`);
  await excelKaydetmePenceresindeYaz(o, hedef);
  await kosulBekle(() => fs.existsSync(hedef), { aciklama: 'Orka dosyası' });
  await kosulBekle(() => JSON.parse(k.veriDosyasi(`veri/f_ana_zraporu-${yil}.json`))[0].aktarim, { aciklama: 'aktarım işareti' });
  const [kayit] = JSON.parse(k.veriDosyasi(`veri/f_ana_zraporu-${yil}.json`));
  assert.equal(kayit.aktarim.dosya, hedef);
  assert.equal(kayit.aktarim.fisNo, 1147);
  const kitap = XLSX.read(fs.readFileSync(hedef), { type: 'buffer' });
  assert.deepEqual(kitap.SheetNames, ['Muhasebe Fişleri']);
  const satirlar = XLSX.utils.sheet_to_json(kitap.Sheets['Muhasebe Fişleri'], { header: 1, raw: true });
  assert.deepEqual(satirlar.map((r) => [r[0], r[7], r[8]]), [
    ['Hesap Kodu', 'Borç Tutar', 'Alacak Tutar'],
    ['100.01', 1054.05, 0],
    ['108.01', 500, 0],
    ['600.01', 0, 100],
    ['600.20', 0, 1210.87],
    ['391.01', 0, 1],
    ['391.20', 0, 242.18],
  ]);
  // the mark is on disk before the toast is drawn: under load the toast comes a moment later
  await kosulBekle(async () => (await bildirimler()).some((m) => m === 'Excel kaydedildi: ' + hedef + ' — 1 Z raporu "aktarıldı" olarak işaretlendi.'), { aciklama: 'kaydedildi bildirimi' });
  await kosulBekle(() => o.betik('return document.querySelector(".zr-fis-tablosu tbody").textContent.includes("Aktarıldı");'), { aciklama: 'aktarıldı rozeti' });

  // back on the entry page the record is locked against every route
  await sayfayaGit('Z raporu girişi', '.zr-z-tablosu');
  const oncesi = k.veriDosyasi(`veri/f_ana_zraporu-${yil}.json`);
  const dugmeler = await o.betik('return [...document.querySelectorAll(".zr-z-tablosu tbody tr button")].map((b) => [b.textContent, b.disabled]);');
  assert.deepEqual(dugmeler, [['Düzenle', true], ['Aktarımı geri al', false]]);
  await o.betik('document.querySelector(".zr-z-tablosu tbody tr").click(); document.querySelector(".zr-z-tablosu").focus();');
  await tuslar('\uE017');
  const kilit = 'Muhasebeye aktarılmış Z raporu kilitlidir: değiştirilemez ve silinemez. Önce “Aktarımı geri al” ile aktarımı geri alın.';
  await kosulBekle(async () => (await bildirimler()).includes(kilit), { aciklama: 'kilit uyarısı (Delete)' });
  // the form says at once that the key is locked, and saving gives the lock message without any question
  await o.betik('const z = document.getElementById("zr-form-zno"); z.focus(); z.select();');
  await tuslar('1147');
  await kosulBekle(() => o.betik('const s = document.querySelector(".zr-kilit-seridi"); return !!s && s.textContent.includes("muhasebeye aktarılmış; kayıt kilitli");'), { aciklama: 'kilit şeridi' });
  assert.equal(await o.betik('return document.body.textContent.includes("zaten kayıtlı");'), false);
  await o.betik('document.querySelector("input[aria-label$=\'%20\']").focus();');
  await tuslar('10\uE007');
  await kisayol('\uE009', 's');
  await kosulBekle(async () => (await bildirimler()).filter((m) => m === kilit).length >= 2, { aciklama: 'kilit uyarısı (form)' });
  assert.equal(await o.betik('return !!document.querySelector(".vt-katman--onay:not([hidden])");'), false);
  assert.equal(k.veriDosyasi(`veri/f_ana_zraporu-${yil}.json`), oncesi);
  await ekranlar('kilitli', '.zr-z-listesi');
  // typed at 20 keys a second, every key lands in its place; the third decimal is kept and marked
  await o.betik('const e = document.querySelector("input[aria-label$=\'%10\']"); e.focus();');
  const eylemler = [];
  for (const ch of '1.234.567,891') eylemler.push({ type: 'keyDown', value: ch }, { type: 'keyUp', value: ch }, { type: 'pause', duration: 50 });
  await o.wd('POST', '/actions', { actions: [{ type: 'key', id: 'klavye', actions: eylemler }] });
  await o.wd('DELETE', '/actions');
  assert.deepEqual(await o.betik('const e = document.activeElement; return [e.value, e.getAttribute("aria-invalid")];'), ['1.234.567,891', 'true']);
});

// Large workbooks are written in a worker; the build must bundle it with SheetJS, or every large
// export would quietly fall back to the page and hold the window.
test('the Orka worker of the built program loads and writes a workbook', async () => {
  const sonuc = await o.asenkronBetik(
    `const bitti = arguments[0];
     (async () => {
       const adres = await (${ORKA_ISCISI_ADRESI})();
       if (!adres) return bitti({ hata: 'paket işçiyi anmıyor' });
       const isci = new Worker(adres, { type: 'module' });
       isci.onerror = (e) => bitti({ hata: 'işçi başlamadı: ' + (e.message || e.type) });
       isci.onmessage = (e) => {
         isci.terminate();
         if (!e.data.baytlar) return bitti({ hata: e.data.hata });
         const b = new Uint8Array(e.data.baytlar);
         let s = ''; for (let i = 0; i < b.length; i += 0x8000) s += String.fromCharCode(...b.subarray(i, i + 0x8000));
         bitti({ base64: btoa(s) });
       };
       isci.postMessage({ fisTipi: '', fisler: [{ tarih: '2025-03-05', seriNo: '001', belgeNo: 1147, satirlar: [
         { hesapKod: '100.01', hesapAd: 'Kasa', aciklama: '=1+1', borc: 120, alacak: 0 },
         { hesapKod: '600.20', hesapAd: 'Satış', aciklama: '=1+1', borc: 0, alacak: 120 }] }] });
     })().catch((h) => bitti({ hata: String(h) }));`,
  );
  assert.equal(sonuc.hata, undefined);
  const kitap = XLSX.read(Buffer.from(sonuc.base64, 'base64'), { type: 'buffer' });
  assert.deepEqual(XLSX.utils.sheet_to_json(kitap.Sheets['Muhasebe Fişleri'], { header: 1, raw: true }), [
    ['Hesap Kodu', 'Fiş Tipi', 'Hesap Adı', 'Belge Tarihi', 'Seri No', 'Belge No', 'Açıklama', 'Borç Tutar', 'Alacak Tutar'],
    ['100.01', 'Mahsup', 'Kasa', 45721, '001', 1147, '=1+1', 120, 0],
    ['600.20', 'Mahsup', 'Satış', 45721, '001', 1147, '=1+1', 0, 120],
  ]);
});
