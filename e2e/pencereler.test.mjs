// The screenshot and the desktop's file dialogs through the real window: the page calls the
// command, the GTK dialog is answered with xdotool as a user would.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { test } from 'node:test';

import { dosyaKullanicisi, oturumAc } from './yardimci/ortam.mjs';
import { acmaPenceresindeSec, kaydetmePenceresindeYaz, pencereKapandi, pencereler, pencereyiOdakla, pngBoyutu, tusBas } from './yardimci/etkilesim.mjs';

let k;
let o;
dosyaKullanicisi(async (yeni) => {
  k = yeni;
  o = await oturumAc({ kullanici: k });
}, () => o);

test('ekran görüntüsü sorun-bildirimleri klasörüne geçerli bir PNG olarak yazılır', async () => {
  const r = await o.cagir('ekran_goruntusu');
  assert.equal(r.ok, true, JSON.stringify(r));
  assert.equal(path.dirname(r.value), o.yol('sorun-bildirimleri'));
  assert.match(path.basename(r.value), /^ZRaporu-sorun-\d{8}-\d{6}\.png$/);
  const { en, boy } = pngBoyutu(fs.readFileSync(r.value));
  const [genislik, yukseklik, oran] = await o.betik('return [innerWidth, innerHeight, devicePixelRatio];');
  assert.equal(en, Math.round(genislik * oran));
  assert.equal(boy, Math.round(yukseklik * oran));
  assert.deepEqual(o.klasorListesi('sorun-bildirimleri'), [path.basename(r.value)]);
});

// The program starts in the home folder; the dialogs open first in Documents, then in the folder
// last chosen in a dialog of the same kind. A bare name is taken relative to that folder.
test('pencereler önce Belgeler klasöründe, sonra o türde son seçilen klasörde açılır', async () => {
  const kaydet = async (ad, yazilacak) => {
    const cevap = o.cagir('dosya_kaydet', { varsayilanAd: ad, icerikB64: Buffer.from(ad).toString('base64') });
    if (yazilacak) await kaydetmePenceresindeYaz(o, 'Excel dosyasını kaydet', yazilacak);
    else {
      await pencereyiOdakla(o, 'Excel dosyasını kaydet');
      await tusBas(o, 'Return');
    }
    const r = await cevap;
    await pencereKapandi(o, 'Excel dosyasını kaydet');
    return r;
  };
  assert.deepEqual(await kaydet('İlk.xlsx'), { ok: true, value: path.join(o.belgeler, 'İlk.xlsx') });
  const aylik = path.join(o.ev, 'Aylık aktarım');
  fs.mkdirSync(aylik);
  assert.deepEqual(await kaydet('Mart.xls', path.join(aylik, 'Mart.xls')), { ok: true, value: path.join(aylik, 'Mart.xls') });
  assert.deepEqual(await kaydet('Nisan.xls'), { ok: true, value: path.join(aylik, 'Nisan.xls') });
  assert.equal(fs.readFileSync(path.join(aylik, 'Nisan.xls'), 'utf8'), 'Nisan.xls');

  // the open dialog for a workbook keeps its own folder: Documents the first time
  fs.writeFileSync(path.join(o.belgeler, 'fişler.csv'), 'a;b');
  const cevap = o.cagir('excel_dosyasi_sec');
  await acmaPenceresindeSec(o, 'Aktarılacak Excel ya da CSV dosyasını seçin', 'fişler.csv');
  assert.deepEqual(await cevap, { ok: true, value: Buffer.from('a;b').toString('base64') });
  await pencereKapandi(o, 'Aktarılacak Excel ya da CSV dosyasını seçin');
});

test('kaydetme penceresine yazılan yola dosya baytlarıyla yazılır', async () => {
  const hedef = path.join(o.ev, 'Orka aktarımı.XLS');
  const baytlar = Buffer.from([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1, 0x00, 0xff, 0x80]);
  const cevap = o.cagir('dosya_kaydet', { varsayilanAd: 'Orka-2026.XLS', icerikB64: baytlar.toString('base64') });
  // The name field has the focus and holds the proposed name; a full path replaces it.
  await kaydetmePenceresindeYaz(o, 'Excel dosyasını kaydet', hedef);
  const r = await cevap;
  assert.deepEqual(r, { ok: true, value: hedef });
  assert.deepEqual(fs.readFileSync(hedef), baytlar);
  await pencereKapandi(o, 'Excel dosyasını kaydet');
});

test('önerilen ad büyük harfleriyle önerilir; Enter o adla kaydeder', async () => {
  const baytlar = Buffer.from('PK\u0003\u0004 kitap', 'latin1');
  const cevap = o.cagir('dosya_kaydet', { varsayilanAd: 'Özet-2026.XLSX', icerikB64: baytlar.toString('base64') });
  await pencereyiOdakla(o, 'Excel dosyasını kaydet');
  await tusBas(o, 'Return');
  const r = await cevap;
  assert.equal(r.ok, true, JSON.stringify(r));
  assert.equal(path.basename(r.value), 'Özet-2026.XLSX');
  assert.deepEqual(fs.readFileSync(r.value), baytlar);
  await pencereKapandi(o, 'Excel dosyasını kaydet');
});

test('vazgeçilen kaydetme penceresi null döner ve hiçbir şey yazmaz', async () => {
  const klasor = path.join(o.ev, 'vazgecme');
  fs.mkdirSync(klasor);
  const hedef = path.join(klasor, 'kitap.xlsx');
  // Not base64 at all: a cancelled dialog never looks at it.
  const cevap = o.cagir('dosya_kaydet', { varsayilanAd: 'kitap.xlsx', icerikB64: 'bu base64 değil!' });
  await kaydetmePenceresindeYaz(o, 'Excel dosyasını kaydet', hedef, 'Escape');
  const r = await cevap;
  assert.deepEqual(r, { ok: true, value: null });
  assert.deepEqual(fs.readdirSync(klasor), []);
  await pencereKapandi(o, 'Excel dosyasını kaydet');
});

// The JS engine drops the context the requests come in 10 s after its last use; an answer given
// later (a dialog left open) must still arrive whole, and the channel go on working after it
// with long texts both ways. Answers made in a context kept past the drop broke the engine's
// heap, now and then, when they were sent.
test('açma penceresi 12 s açık kalınca da uzun yanıt tam gelir; kanal sonra uzun metinlerle çalışır', async () => {
  const metin = JSON.stringify({ tur: 'tam', dolgu: 'ğüşıöç ₺'.repeat(60000) });
  fs.mkdirSync(o.veriKoku, { recursive: true });
  fs.writeFileSync(o.yol('Geç yanıt.zryedek'), metin);
  const cevap = o.cagir('yedek_dosyasi_sec');
  await pencereyiOdakla(o, 'Yedek dosyasını seçin');
  await new Promise((r) => setTimeout(r, 12000));
  await acmaPenceresindeSec(o, 'Yedek dosyasını seçin', 'Geç yanıt.zryedek');
  const r = await cevap;
  assert.ok(r.ok && r.value.metin === metin, JSON.stringify(r).slice(0, 200));
  await pencereKapandi(o, 'Yedek dosyasını seçin');
  const sonuc = await o.asenkronBetik(`const bitti = arguments[0];
    const metin = (i) => JSON.stringify({ i, dolgu: 'ğ'.repeat(70000 + i * 9973) });
    Promise.all([0, 1, 2, 3].map(async (i) => {
      const ad = 'gec_yanit_' + i + '.json';
      await window.kabuk.cagir('veri_yaz', { ad, icerik: metin(i) });
      return (await window.kabuk.cagir('veri_oku', { ad })) === metin(i);
    })).then(bitti, (e) => bitti(String(e)));`);
  assert.deepEqual(sonuc, [true, true, true, true]);
});

// An encrypted backup written by an independent writer (Node's own scrypt, AES-GCM and gzip).
function sifreliYedek(metin, parola) {
  const tuz = crypto.randomBytes(16);
  const nonce = crypto.randomBytes(12);
  const bas = Buffer.concat([Buffer.from('ZRYK'), Buffer.from([1, 1, 15, 8, 1, 0]), tuz, nonce]);
  const anahtar = crypto.scryptSync(Buffer.from(parola.normalize('NFC'), 'utf8'), tuz, 32, {
    N: 32768, r: 8, p: 1, maxmem: 64 * 1024 * 1024,
  });
  const s = crypto.createCipheriv('aes-256-gcm', anahtar, nonce);
  s.setAAD(bas);
  const sifreli = Buffer.concat([s.update(zlib.gzipSync(Buffer.from(metin, 'utf8'))), s.final()]);
  return Buffer.concat([bas, s.getAuthTag(), sifreli]);
}

test('yedek penceresi veri kökünde açılır; seçilen şifreli yedek parolayla açılır', async () => {
  const metin = JSON.stringify({ tur: 'tam', uygulama: 'D Ezadez', surum: 3, not: 'ğüşıöç ₺' });
  const dosya = sifreliYedek(metin, 'Pa\u015fa 42');
  fs.mkdirSync(o.veriKoku, { recursive: true });
  fs.writeFileSync(o.yol('Mart yedeği.zryedek'), dosya);
  const cevap = o.cagir('yedek_dosyasi_sec');
  // A bare name in the location field is taken relative to the folder the dialog opened in.
  await acmaPenceresindeSec(o, 'Yedek dosyasını seçin', 'Mart yedeği.zryedek');
  const r = await cevap;
  assert.deepEqual(r, { ok: true, value: { ad: 'Mart yedeği.zryedek', sifreli: dosya.toString('base64') } });
  await pencereKapandi(o, 'Yedek dosyasını seçin');

  // The password typed in decomposed form still opens it.
  const acilan = await o.cagir('sifreli_yedegi_ac', { veri: r.value.sifreli, sifre: 'Pas\u0327a 42' });
  assert.deepEqual(acilan, { ok: true, value: metin });
  const yanlis = await o.cagir('sifreli_yedegi_ac', { veri: r.value.sifreli, sifre: 'pa\u015fa 42' });
  assert.deepEqual(yanlis, { ok: false, error: 'Yedek şifresi hatalı ya da dosya bozuk.' });
});

test('Excel penceresinde seçilen boş dosya boş metin döner; yanlış anahtarla kaydetme pencere açmaz', async () => {
  const dosya = path.join(o.ev, 'FİŞLER.CSV');
  fs.writeFileSync(dosya, '');
  const cevap = o.cagir('excel_dosyasi_sec');
  await acmaPenceresindeSec(o, 'Aktarılacak Excel ya da CSV dosyasını seçin', dosya);
  assert.deepEqual(await cevap, { ok: true, value: '' });
  await pencereKapandi(o, 'Aktarılacak Excel ya da CSV dosyasını seçin');

  const yanlis = await o.cagir('dosya_kaydet', { varsayilanAdi: 'a.xls', icerikB64: '' });
  assert.deepEqual(yanlis, {
    ok: false,
    error: 'invalid args `varsayilanAd` for command `dosya_kaydet`: command dosya_kaydet missing required key varsayilanAd',
  });
  assert.deepEqual(await pencereler(o, 'Excel dosyasını kaydet'), []);
});
