// Restore in the real window: Settings › Yedekleme ve veri takes a safety backup, the GTK
// dialog picks an encrypted backup written here (scrypt + AES-GCM + gzip), the password window
// refuses a wrong password without touching anything and then restores with the right one.
// Screenshots of the dialog and the summary stay in build/e2e-cikti/geri-yukleme.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { test } from 'node:test';

import { PROGRAM, dosyaKullanicisi, kosulBekle, oturumAc } from './yardimci/ortam.mjs';
import { acmaPenceresindeSec, bildirimBekle, ekranGoruntuleri, pencereKapandi, tikla } from './yardimci/etkilesim.mjs';

const CIKTI = path.join(path.dirname(PROGRAM), 'e2e-cikti', 'geri-yukleme');
const SIFRE = 'Kuzey şubesi 2026';
const AKTARIM = { tarih: '2026-03-05T10:00:00.000Z', dosya: 'Orka 2026-03.xls' };
const z = (tarih, zNo, nakit, ek = {}) => ({
  anahtar: '0001__' + tarih + '__' + zNo, sicilNo: '0001', subeId: 'merkez', tarih, zNo, yil: tarih.slice(0, 4),
  kalemler: [{ matrahId: 'h-merkez-20-3', oran: 20, tutar: nakit, kdv: 0, matrah: nakit, kdvElle: false }], nakit, pos: 0, aciklama: '', guncelleme: '', ...ek,
});
const KILITLI = z('2026-03-01', '11', 1200, { aktarim: AKTARIM });
const FIRMALAR = JSON.stringify({ aktif: 'ana', liste: [{ id: 'ana', ad: 'Ada Gıda', tur: 'genel' }] });
const YEDEK = {
  tur: 'tam', uygulama: 'drovalis-zraporu', surum: 3,
  firmalar: [{ id: 'ana', ad: 'Ada Gıda', tur: 'genel' }, { id: 'ist7', ad: 'Yol Petrol', tur: 'akaryakit' }],
  firma: 'Ada Gıda, Yol Petrol', olusturma: '2026-11-19T09:05:07.120Z',
  dosyalar: {
    'firmalar.json': JSON.stringify({ aktif: 'ana', liste: [{ id: 'ana', ad: 'Ada Gıda', tur: 'genel' }, { id: 'ist7', ad: 'Yol Petrol', tur: 'akaryakit' }] }),
    'f_ana_zraporu-2026.json': JSON.stringify([{ ...KILITLI, nakit: 9999 }, z('2026-03-02', '12', 800)]),
    'f_ist7_ayarlar.json': JSON.stringify({ firmaAdi: 'Yol Petrol', vatRate: 20, subeler: [{ id: 'ana', kod: 'IST', ad: 'İstasyon', cariKod: '' }], okcs: [{ sicilNo: '0132', subeId: 'ana', cinsler: ['Benzin', 'Motorin'] }] }),
    'f_ist7_fisler-2026.json': JSON.stringify([{ id: 'f1', subeId: 'ana', sicilNo: '0132', tarih: '2026-03-02', zNo: '4', cinsi: 'Motorin', miktar: 100, tutar: 4200, fisNo: '7', musteri: 'Kuzey Nakliyat', plaka: '34 AB 12', aciklama: '' }]),
    'islem-gecmisi.json': '[]',
  },
};
const OZET = 'Tam yedek yüklendi: 2 Z raporu, 1 ek kayıt (fiş/müşteri), 2 firma (19.11.2026). Muhasebeye aktarılmış 1 Z raporu kilitli olduğu için değiştirilmedi.';

// An encrypted backup by an independent writer: Node's scrypt, AES-256-GCM and gzip.
function sifreliYedek(metin, parola) {
  const tuz = crypto.randomBytes(16);
  const nonce = crypto.randomBytes(12);
  const bas = Buffer.concat([Buffer.from('ZRYK'), Buffer.from([1, 1, 15, 8, 1, 0]), tuz, nonce]);
  const anahtar = crypto.scryptSync(Buffer.from(parola.normalize('NFC'), 'utf8'), tuz, 32, { N: 32768, r: 8, p: 1, maxmem: 64 * 1024 * 1024 });
  const s = crypto.createCipheriv('aes-256-gcm', anahtar, nonce);
  s.setAAD(bas);
  const sifreli = Buffer.concat([s.update(zlib.gzipSync(Buffer.from(metin, 'utf8'))), s.final()]);
  return Buffer.concat([bas, s.getAuthTag(), sifreli]);
}

let k;
let o;

const veriDosyalari = () => {
  const d = k.yol('veri');
  return Object.fromEntries(fs.readdirSync(d).sort().map((a) => [a, fs.readFileSync(path.join(d, a), 'utf8')]));
};
const metinVarMi = (secici, metin) => o.betik('return [...document.querySelectorAll(arguments[0])].some((x) => x.textContent.includes(arguments[1]));', secici, metin);

dosyaKullanicisi(async (yeni) => {
  k = yeni;
  fs.mkdirSync(k.yol('veri'), { recursive: true });
  fs.writeFileSync(path.join(k.yol('veri'), 'firmalar.json'), FIRMALAR);
  fs.writeFileSync(path.join(k.yol('veri'), 'f_ana_zraporu-2026.json'), JSON.stringify([KILITLI]));
  fs.writeFileSync(k.yol('Gönderilen yedek.zryedek'), sifreliYedek(JSON.stringify(YEDEK), SIFRE));
  o = await oturumAc({ kullanici: k });
  await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
}, () => o);

test('an encrypted backup through the real dialog: a wrong password changes nothing, the right one restores record by record', async () => {
  // Toasts stay until closed, so the summary can be looked at.
  await o.betik('localStorage.setItem("vt-bildirim-kalici", "1");');
  await tikla(o, '.vt-menu__oge', 'Ayarlar');
  await tikla(o, '#zr-ayar-sekme-yedek');
  assert.equal(await metinVarMi('.vt-alan__yardim', 'henüz yok'), false);
  await tikla(o, 'button', 'Yedek dosyası seç ve kayıtları al');

  await acmaPenceresindeSec(o, 'Yedek dosyasını seçin', 'Gönderilen yedek.zryedek');
  await pencereKapandi(o, 'Yedek dosyasını seçin');
  try {
    await kosulBekle(() => o.betik('const p = document.querySelector(".zr-sifreli-yedek"); return !!p && p.getBoundingClientRect().width > 0;'), { aciklama: 'şifre penceresi' });
  } catch (h) {
    throw new Error(h.message + ' ' + JSON.stringify(await o.betik('return [[...document.querySelectorAll(".vt-bildirim")].map((b) => b.textContent), document.querySelector(".zr-sifreli-yedek")?.outerHTML.slice(0, 200)];')));
  }
  // The safety backup came first.
  assert.equal(fs.readdirSync(k.yol('yedekler')).filter((a) => a.endsWith('.vzr')).length, 1);
  assert.ok(await metinVarMi('.zr-sifreli-yedek', 'Gönderilen yedek.zryedek yedek şifresiyle şifrelenmiş. Gönderenin verdiği yedek şifresini yazın.'));
  assert.equal(await o.betik('return document.activeElement && document.activeElement.id;'), 'zr-yedek-sifresi');
  const once = veriDosyalari();

  const alan = await o.bul('#zr-yedek-sifresi');
  await o.yaz(alan, 'kuzey şubesi 2026');
  await ekranGoruntuleri(o, CIKTI, 'sifre-penceresi');
  await tikla(o, 'button', 'Kayıtları al');
  await kosulBekle(() => metinVarMi('.zr-sifreli-yedek .vt-alan__hata', 'Yedek şifresi hatalı ya da dosya bozuk.'), { aciklama: 'şifre hatası', sure: 30000 });
  await ekranGoruntuleri(o, CIKTI, 'yanlis-sifre');
  assert.deepEqual(veriDosyalari(), once);

  await o.wd('POST', `/element/${alan}/clear`, {});
  await o.yaz(alan, SIFRE);
  assert.equal(await metinVarMi('.zr-sifreli-yedek .vt-alan__hata', 'hatalı'), false);
  await tikla(o, 'button', 'Kayıtları al');
  await bildirimBekle(o, 'Tam yedek yüklendi');
  assert.ok(await metinVarMi('.vt-bildirim', OZET), await o.betik('return [...document.querySelectorAll(".vt-bildirim")].map((b) => b.textContent);'));
  await ekranGoruntuleri(o, CIKTI, 'ozet');

  const sonra = veriDosyalari();
  assert.deepEqual(JSON.parse(sonra['firmalar.json']).liste, YEDEK.firmalar);
  assert.deepEqual(JSON.parse(sonra['f_ana_zraporu-2026.json']), [KILITLI, z('2026-03-02', '12', 800)]);
  assert.equal(sonra['f_ist7_fisler-2026.json'], YEDEK.dosyalar['f_ist7_fisler-2026.json']);
  assert.equal(JSON.parse(sonra['f_ist7_ayarlar.json']).firmaAdi, 'Yol Petrol');
  const gunluk = JSON.parse(sonra['islem-gecmisi.json']);
  assert.deepEqual([gunluk.at(-1).kod, gunluk.at(-1).kayit, gunluk.at(-1).ayrinti], ['yedek.geri_yuklendi', 'Yedekten kayıt al', OZET]);
  // The restored firm is in the picker's list at once.
  assert.ok(await o.betik('return document.body.textContent.includes("Ada Gıda");'));
});

// Restored, this monthly backup (no firm, Z reports that are text) added an empty firm "Firma"
// under a green "0 Z raporu" toast.
test('an encrypted monthly backup with no firm and Z reports that are no list is refused as no backup, and nothing changes', async () => {
  fs.writeFileSync(k.yol('Bozuk aylık.zryedek'), sifreliYedek('{"tur":"aylik","donem":"2026-12","zRaporlari":"x"}', SIFRE));
  await tikla(o, '.vt-menu__oge', 'Ayarlar');
  await tikla(o, '#zr-ayar-sekme-yedek');
  const once = veriDosyalari();
  await tikla(o, 'button', 'Yedek dosyası seç ve kayıtları al');
  await acmaPenceresindeSec(o, 'Yedek dosyasını seçin', 'Bozuk aylık.zryedek');
  await pencereKapandi(o, 'Yedek dosyasını seçin');
  await kosulBekle(() => o.betik('const p = document.querySelector(".zr-sifreli-yedek"); return !!p && p.getBoundingClientRect().width > 0;'), { aciklama: 'şifre penceresi' });
  await o.yaz(await o.bul('#zr-yedek-sifresi'), SIFRE);
  await tikla(o, 'button', 'Kayıtları al');
  await bildirimBekle(o, 'Yedek yüklenemedi');
  const bildirimler = await o.betik('return [...document.querySelectorAll(".vt-bildirim")].map((b) => b.textContent);');
  assert.ok(bildirimler.some((b) => b.includes('Yedek yüklenemedi: Bu dosya bir D Ezadez yedeği değil')), JSON.stringify(bildirimler));
  assert.ok(!bildirimler.some((b) => b.includes('dönemi yüklendi')), JSON.stringify(bildirimler));
  await ekranGoruntuleri(o, CIKTI, 'bozuk-aylik');
  assert.deepEqual(veriDosyalari(), once);
  assert.ok(!JSON.parse(once['firmalar.json']).liste.some((f) => f.ad === 'Firma'));
});
