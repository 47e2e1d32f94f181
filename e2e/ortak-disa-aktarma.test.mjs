// The audit viewer and the backup card in the real window: the export goes through the real
// GTK save dialog and the saved workbook is opened again with SheetJS; "Şimdi tam yedek al"
// writes a backup that carries the stored documents unchanged.
// With ZR_ORTAK_EKRAN=<folder> the run also leaves screenshots of both cards in both themes.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { KAYNAK_KOKU, dosyaKullanicisi, kosulBekle, oturumAc } from './yardimci/ortam.mjs';
import { bildirimler, ekranGoruntuleri, kaydetmePenceresindeYaz, tikla } from './yardimci/etkilesim.mjs';

const XLSX = createRequire(path.join(KAYNAK_KOKU, 'arayuz/package.json'))('@e965/xlsx');
const EKRAN = process.env.ZR_ORTAK_EKRAN;
const SURE = { timeout: 240000 };

const GECMIS = [
  { zaman: '2026-03-04T09:07:00.000Z', kod: 'ayar.degisti', firmaId: 'ana', kayit: 'Firma ayarları', ayrinti: 'değişen: Firma', firmaAdi: 'Firma' },
  { zaman: '2026-03-05T10:15:00.000Z', kod: 'kayit.silindi', firmaId: 'ana', kayit: 'Z raporu', ayrinti: '=HYPERLINK("x") · ÖKC AB123 · 05.03.2026', firmaAdi: 'Firma' },
  { zaman: '2026-03-06T11:30:00.000Z', kod: 'guncelleme.kuruldu', firmaId: '', kayit: 'D Ezadez', ayrinti: '2.12.1 → 2.12.2' },
];
const GECMIS_METNI = JSON.stringify(GECMIS);

let k;
let o;
dosyaKullanicisi(async (yeni) => {
  k = yeni;
  fs.mkdirSync(k.yol('veri'), { recursive: true });
  fs.writeFileSync(k.yol('veri/islem-gecmisi.json'), GECMIS_METNI);
  o = await oturumAc({ kullanici: k });
}, () => o);

// Opens a settings tab and waits until the card is really on screen.
async function sekmeyeGit(id, kart) {
  await tikla(o, '.vt-menu__oge', 'Ayarlar');
  await tikla(o, '#zr-ayar-sekme-' + id);
  await kosulBekle(
    () => o.betik(`const e = document.querySelector(arguments[0]); if (!e) return false; const r = e.getBoundingClientRect(); return r.width > 0 && r.height > 0;`, kart),
    { aciklama: kart + ' görünür' },
  );
}

test("işlem geçmişi gerçek kaydetme penceresiyle Excel'e aktarılır, kitap SheetJS ile yeniden açılır", SURE, async () => {
  await sekmeyeGit('islem-gecmisi', '.zr-islem-gecmisi');
  await kosulBekle(() => o.betik(`return document.querySelectorAll('.zr-islem-gecmisi tbody tr').length === 3;`), { aciklama: 'üç satır' });
  const ilkSatir = await o.betik(`return [...document.querySelector('.zr-islem-gecmisi tbody tr').children].map((td) => td.textContent);`);
  assert.deepEqual(ilkSatir.slice(1), ['Güncelleme kuruldu', '—', 'D Ezadez', '2.12.1 → 2.12.2']);
  await ekranGoruntuleri(o, EKRAN, 'islem-gecmisi', { gorunecek: '.zr-islem-gecmisi' });

  const klasor = path.join(o.ev, 'disa-aktarma');
  fs.mkdirSync(klasor);
  const hedef = path.join(klasor, 'geçmiş.xlsx');
  await tikla(o, '.zr-islem-gecmisi button', "Excel'e aktar");
  await kaydetmePenceresindeYaz(o, 'Excel dosyasını kaydet', hedef);
  await kosulBekle(async () => (await bildirimler(o)).some((m) => m.includes("Excel'e aktarıldı")), { aciklama: 'aktarma bildirimi' });
  assert.ok((await bildirimler(o)).includes("3 satır Excel'e aktarıldı: " + hedef), JSON.stringify(await bildirimler(o)));

  const kitap = XLSX.read(fs.readFileSync(hedef), { type: 'buffer', cellFormula: true });
  assert.deepEqual(kitap.SheetNames, ['İşlem geçmişi']);
  const sayfa = kitap.Sheets['İşlem geçmişi'];
  const satirlar = XLSX.utils.sheet_to_json(sayfa, { header: 1, defval: '' });
  assert.deepEqual(satirlar[0], ['Zaman', 'İşlem', 'Firma', 'Kayıt', 'Ayrıntı']);
  assert.deepEqual(
    satirlar.slice(1).map((s) => s.slice(1)),
    [
      ['Güncelleme kuruldu', '', 'D Ezadez', '2.12.1 → 2.12.2'],
      ['Kayıt silindi', 'Firma', 'Z raporu', '=HYPERLINK("x") · ÖKC AB123 · 05.03.2026'],
      ['Ayar değiştirildi', 'Firma', 'Firma ayarları', 'değişen: Firma'],
    ],
  );
  assert.equal(sayfa.E3.t, 's');
  assert.equal(sayfa.E3.f, undefined);
  assert.match(satirlar[1][0], /^06\.03\.2026 \d\d:30$/);
});

test('yedek kartı gerçek programda tam yedek alır; belge veri klasörünün metinlerini değiştirmeden taşır', SURE, async () => {
  await sekmeyeGit('yedek', '.zr-tam-yedek');
  await kosulBekle(() => o.betik(`return !!document.querySelector('.zr-tam-yedek') && document.querySelector('.zr-tam-yedek').textContent.includes(arguments[0]);`, o.veriKoku), {
    aciklama: 'veri klasörünün yolu',
  });
  await ekranGoruntuleri(o, EKRAN, 'tam-yedek', { gorunecek: '.zr-tam-yedek' });
  await tikla(o, '.zr-tam-yedek button', 'Şimdi tam yedek al');
  await kosulBekle(async () => (await bildirimler(o)).some((m) => m.startsWith('Tam yedek alındı: ')), { aciklama: 'yedek bildirimi' });
  const yedekler = k.klasorListesi('yedekler').filter((a) => a.endsWith('.vzr'));
  assert.equal(yedekler.length, 1, JSON.stringify(yedekler));
  assert.match(yedekler[0], /^Yedek - D Ezadez - \d{4}-\d\d-\d\d \d{4}\.vzr$/);
  const yol = path.join(o.veriKoku, 'yedekler', yedekler[0]);
  assert.ok((await bildirimler(o)).includes('Tam yedek alındı: ' + yol));
  const belge = JSON.parse(fs.readFileSync(yol, 'utf8'));
  assert.deepEqual(Object.keys(belge), ['tur', 'uygulama', 'surum', 'firmalar', 'firma', 'olusturma', 'dosyalar']);
  assert.equal(belge.dosyalar['islem-gecmisi.json'], GECMIS_METNI);
  const veri = Object.fromEntries(k.klasorListesi('veri').filter((a) => a.endsWith('.json')).map((a) => [a, k.veriDosyasi('veri/' + a)]));
  assert.deepEqual(belge.dosyalar, veri);
  const son = await o.betik(`return document.querySelector('.zr-tam-yedek__rakamlar').textContent;`);
  assert.doesNotMatch(son, /Henüz alınmadı/);
});
