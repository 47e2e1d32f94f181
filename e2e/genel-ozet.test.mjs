// The dashboard and the reports in the real window: the charts with a month of data, with
// one day and with none (a screenshot of each stays in build/e2e-cikti/genel-ozet for a person
// to look at), and one report saved through the real save dialog and read by LibreOffice.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { PROGRAM, bekle, dosyaKullanicisi, kosulBekle, yenidenBaslat } from './yardimci/ortam.mjs';
import { excelKaydetmePenceresindeYaz } from './genel-yardimci.mjs';
import { ekranGoruntuleri, ekranKaydet } from './yardimci/etkilesim.mjs';
import { libreOfficeSatirlari } from './yardimci/libreoffice.mjs';

const CIKTI = path.join(path.dirname(PROGRAM), 'e2e-cikti', 'genel-ozet');
const iki = (n) => String(n).padStart(2, '0');
// "Today" is fixed to the 15th of this month through the pages' clock, so the charts' day count
// does not depend on the machine's date (nor on a run that crosses midnight).
const sistem = new Date();
const yil = sistem.getFullYear();
const ay = yil + '-' + iki(sistem.getMonth() + 1);
const gun = (g) => ay + '-' + iki(g);
const BUGUN = 15;
const SAAT = gun(BUGUN) + 'T12:00:00';
const kayit = (tarih, zNo, tutar, pos) => ({
  anahtar: '0001__' + tarih + '__' + zNo, sicilNo: '0001', subeId: 'merkez', tarih, zNo: String(zNo), yil: String(yil),
  kalemler: [{ matrahId: 'h-merkez-20-3', oran: 20, tutar, kdv: Math.round((tutar / 6) * 100) / 100, matrah: Math.round(((tutar * 5) / 6) * 100) / 100, kdvElle: false }],
  nakit: tutar - pos, pos, aciklama: '', guncelleme: '',
});
let k;
let o;

function kayitlariYaz(liste) {
  const d = k.yol('veri');
  fs.mkdirSync(d, { recursive: true });
  fs.writeFileSync(path.join(d, `f_ana_zraporu-${yil}.json`), JSON.stringify(liste));
}

async function ac() {
  o = await yenidenBaslat(o, k, { hazir: 'return !!document.querySelector(".zr-ozet-baslik");', aciklama: 'özet' });
  // the fixed clock, then the dashboard drawn again by choosing its period anew
  assert.equal(await o.betik('window.zrSinamaSaati = arguments[0]; return navigator.webdriver === true;', SAAT), true);
  for (const d of ['Geçen ay', 'Bu ay']) await o.betik(`[...document.querySelectorAll('.zr-ozet button')].find((b) => b.textContent === arguments[0]).click();`, d);
  await kosulBekle(() => o.betik('return document.querySelector(".zr-ozet button[aria-pressed=true]").textContent === "Bu ay";'), { aciklama: 'bu ay' });
}

const ekran = (ad) => ekranKaydet(o, CIKTI, ad);

const grafik = () =>
  o.betik(`const g = document.querySelector('svg.zr-gunluk-grafik');
    const a = document.querySelector('svg.zr-aylik-grafik');
    return g && {
      gunler: g.querySelectorAll('.zr-gun').length, pos: g.querySelectorAll('.zr-cubuk-pos').length, nakit: g.querySelectorAll('.zr-cubuk-nakit').length,
      etiketler: [...g.querySelectorAll('.zr-gun-etiketi')].length, eksen: [...g.querySelectorAll('.zr-izgara text')].map((t) => t.textContent),
      genislik: g.getBoundingClientRect().width, aylik: !!a,
    };`);

dosyaKullanicisi((yeni) => (k = yeni), () => o);

test('the daily chart with none, one and many days of reports', async () => {
  kayitlariYaz([]);
  await ac();
  assert.equal(await grafik(), null);
  assert.ok(await o.betik('return document.body.textContent.includes("Bu dönemde Z raporu yok.");'));
  await ekran('bos');

  kayitlariYaz([kayit(gun(1), 1, 1200, 200)]);
  await ac();
  const bir = await grafik();
  assert.equal(bir.gunler, BUGUN);
  assert.deepEqual([bir.pos, bir.nakit], [1, 1]);
  assert.deepEqual(bir.eksen, ['0', '500', '1 bin', '1,5 bin', '2 bin']);
  assert.ok(bir.genislik >= 520);
  await ekran('bir-gun');

  const gunler = BUGUN;
  kayitlariYaz(Array.from({ length: gunler }, (_, i) => kayit(gun(i + 1), i + 1, 1000 + i * 100, i % 2 ? 0 : 300)));
  await ac();
  const cok = await grafik();
  assert.equal(cok.gunler, gunler);
  assert.equal(cok.nakit, gunler);
  assert.equal(cok.pos, Math.ceil(gunler / 2));
  assert.equal(cok.eksen.length, 5);
  assert.ok(cok.etiketler >= 1 && cok.etiketler <= gunler);
  await ekran('veri');
  for (const tema of ['acik', 'koyu']) {
    await o.betik('window.Drovalis.temaAyarla(arguments[0]);', tema);
    for (const genislik of [1280, 980]) {
      await o.wd('POST', '/window/rect', { width: genislik, height: 820 });
      await o.betik('document.querySelector(".zr-ozet-kutulari").scrollIntoView();');
      await ekran(`veri-${tema}-${genislik}`);
      // the daily chart fits its card at both widths instead of scrolling sideways
      const kutu = await o.betik('const k = document.querySelector(".zr-gunluk-karti .zr-grafik-kutusu"); return [k.scrollWidth, k.clientWidth];');
      assert.ok(kutu[0] <= kutu[1], `günlük grafik ${genislik} px genişlikte yana kayıyor: ${kutu}`);
    }
  }
  await o.betik('window.Drovalis.temaAyarla("acik");');
  await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
});

test('a report saved through the save dialog reads the same in LibreOffice', async () => {
  await o.betik(`[...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === 'Raporlar').click();`);
  await kosulBekle(() => o.betik('return !!document.querySelector(".zr-rapor-tablosu");'), { aciklama: 'rapor tablosu' });
  await o.betik(`const s = document.querySelector('.zr-rapor-turu'); s.value = 'kdv'; s.dispatchEvent(new Event('change', { bubbles: true }));`);
  await ekran('raporlar');
  await ekranGoruntuleri(o, CIKTI, 'raporlar', { gorunecek: '.zr-rapor-ekrani', kaydir: '.zr-rapor-tablosu' });
  const hedef = path.join(k.ev, 'kdv.xlsx');
  await o.betik(`[...document.querySelectorAll('.zr-rapor-ekrani button')].find((b) => b.textContent.includes("Excel'e aktar")).click();`);
  await excelKaydetmePenceresindeYaz(o, hedef);
  await kosulBekle(() => fs.existsSync(hedef) && fs.statSync(hedef).size > 0, { aciklama: 'rapor dosyası' });
  await bekle(300);

  const satirlar = libreOfficeSatirlari(hedef, 'Rapor');
  assert.equal(satirlar[0].split(',')[0], 'KDV Oranı Özeti (KDV beyanı için)');
  const baslik = satirlar.findIndex((s) => s.startsWith('KDV Oranı,'));
  assert.equal(satirlar[baslik], 'KDV Oranı,Matrah,Hesaplanan KDV,Toplam (KDV dahil)');
  assert.match(satirlar.find((s) => s.startsWith('%20,')), /^%20,/);
  assert.match(satirlar.at(-1), /^TOPLAM,/);
});
