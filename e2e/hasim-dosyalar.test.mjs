// Hostile entries among the data files, in the real window: a FIFO, a link to /dev/zero and a
// document that is not UTF-8 in `veri`, half writes left by kills. The page comes up, the window
// keeps answering, the full backup and the closing backup leave out what is no document and name
// what they could not take; a text with half of a surrogate pair is refused in Turkish.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';

import { kosulBekle, kullaniciOlustur, oturumAc } from './yardimci/ortam.mjs';
import { bildirimler, tikla } from './yardimci/etkilesim.mjs';

const SURE = { timeout: 300000 };
// A folder for a look at the warning toast, when given.
const EKRAN = process.env.ZR_HASIM_EKRAN;
const YARIM_YEDEK = 'Yedek - D Ezadez - 2026-12-01 0930.tmp';
const UYARI =
  "Bu belge tam yedekte yok, okunamadı: bozuk.json (geçerli UTF-8 metin değil). Son sağlam hâlleri daha önceki yedeklerde olabilir; Drovalis'e bildirin.";

const yedekler = (k) => (k.klasorListesi('yedekler') || []).filter((a) => a.endsWith('.vzr'));

test('veri klasöründeki FIFO ve aygıt pencereyi kilitlemez; yedekler belge olmayanı atlar, okunamayanı söyler', SURE, async () => {
  const k = await kullaniciOlustur();
  let o;
  try {
    fs.mkdirSync(k.yol('veri'), { recursive: true });
    fs.mkdirSync(k.yol('yedekler'), { recursive: true });
    execFileSync('mkfifo', [k.yol('veri/boru.json')]);
    fs.symlinkSync('/dev/zero', k.yol('veri/sifir.json'));
    fs.writeFileSync(k.yol('veri/bozuk.json'), Buffer.from([0x7b, 0xff, 0xfe, 0x7d]));
    fs.writeFileSync(k.yol('veri/islem-gecmisi.json'), '[]');
    // What kills left: a half document write and a half backup.
    fs.writeFileSync(k.yol('veri/firmalar.tmp'), 'yarım');
    fs.writeFileSync(k.yol('yedekler/' + YARIM_YEDEK), 'x'.repeat(100000));

    o = await oturumAc({ kullanici: k });
    assert.equal(k.dosyaVarMi('veri/firmalar.tmp'), false);
    assert.equal(k.dosyaVarMi('yedekler/' + YARIM_YEDEK), false);

    assert.deepEqual(await o.cagir('veri_oku', { ad: 'boru.json' }), { ok: false, error: 'Okunamadı: adlandırılmış bir boru, dosya değil' });
    assert.deepEqual(await o.cagir('veri_oku', { ad: 'sifir.json' }), { ok: false, error: 'Okunamadı: bir aygıt, dosya değil' });

    // A full backup from the settings page, as the user takes it.
    await tikla(o, '.vt-menu__oge', 'Ayarlar');
    await tikla(o, '#zr-ayar-sekme-yedek');
    await tikla(o, '.zr-tam-yedek button', 'Şimdi tam yedek al');
    // The start's own safety backup is quiet; this one says so, then names what it lacks.
    await kosulBekle(async () => (await bildirimler(o)).some((m) => m.startsWith('Tam yedek alındı: ')), { aciklama: 'yedek bildirimi' });
    await kosulBekle(async () => (await bildirimler(o)).includes(UYARI), { aciklama: 'eksik belge bildirimi' });
    if (EKRAN) fs.writeFileSync(EKRAN + '/eksik-belge.png', await o.ekranGoruntusu());
    const ilk = yedekler(k);
    assert.ok(ilk.length >= 1, JSON.stringify(ilk));
    for (const ad of ilk) {
      const dosyalar = Object.keys(JSON.parse(k.veriDosyasi('yedekler/' + ad)).dosyalar);
      for (const yok of ['boru.json', 'sifir.json', 'bozuk.json', '/disarida']) assert.ok(!dosyalar.includes(yok), ad + ': ' + yok);
      assert.ok(dosyalar.includes('islem-gecmisi.json'), ad);
    }

    // The window keeps answering, and half a surrogate pair is refused in Turkish.
    assert.equal(await o.betik('return document.readyState;'), 'complete');
    const yarim = await o.asenkronBetik(
      `const bitti = arguments[0];
       window.kabuk.cagir('veri_yaz', { ad: 'notlar.json', icerik: 'a' + String.fromCharCode(0xd800) + 'b' }).then(
         () => bitti('kabul edildi'), (e) => bitti(String(e)));`,
    );
    assert.equal(yarim, 'notlar.json kaydedilemedi: metinde yarım kalmış bir karakter var (eşi olmayan UTF-16 vekili; örneğin ikiye bölünmüş bir emoji).');
    assert.equal(k.dosyaVarMi('veri/notlar.json'), false);

    // The closing backup is taken all the same, without the hostile entries.
    const oncekiler = new Set(ilk.map((a) => a + ':' + fs.statSync(k.yol('yedekler/' + a)).mtimeMs));
    await k.pencereKapat();
    await kosulBekle(async () => (await k.pencereSayisi()) === 0, { aciklama: 'pencerenin kapanması', sure: 60000 });
    const son = yedekler(k).filter((a) => !oncekiler.has(a + ':' + fs.statSync(k.yol('yedekler/' + a)).mtimeMs));
    assert.equal(son.length, 1, JSON.stringify(yedekler(k)));
    const kapanis = Object.keys(JSON.parse(k.veriDosyasi('yedekler/' + son[0])).dosyalar);
    assert.ok(kapanis.includes('islem-gecmisi.json') && !kapanis.includes('bozuk.json') && !kapanis.includes('/disarida'), JSON.stringify(kapanis));
    assert.deepEqual(k.klasorListesi('veri').filter((a) => a.endsWith('.tmp')), []);
  } finally {
    await o?.oturumuKapat().catch(() => {});
    await k.kapat();
  }
});
