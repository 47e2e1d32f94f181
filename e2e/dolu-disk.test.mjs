// A data root on a full disk (a small tmpfs filled to its last byte): the page's saves and a
// full backup are refused in Turkish, the documents stay as they were, and no partial
// temporary is left to hold the space; once there is room again the same save goes through.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { kosulBekle, kullaniciOlustur, oturumAc } from './yardimci/ortam.mjs';
import { bildirimBekle, tikla, yaz } from './yardimci/etkilesim.mjs';

const SURE = { timeout: 240000 };
// Mounting a file system needs root (CI runs as root, a developer's account does not) and a
// container that lets root mount.
const NEDEN = process.getuid() !== 0 ? 'tmpfs bağlamak kök yetkisi ister (sınama kök olarak çalışmıyor)' : false;

const FIRMALAR = JSON.stringify({ aktif: 'ana', liste: [{ id: 'ana', ad: 'Ada Gıda', tur: 'genel' }] });
const AYARLAR = JSON.stringify({ firmaAdi: 'Ada Gıda', vergiDairesi: 'Kadıköy' });

// Every file under `kok`, hidden ones and subfolders included.
function dosyalar(kok) {
  return fs.readdirSync(kok, { recursive: true, withFileTypes: true }).filter((d) => !d.isDirectory()).map((d) => path.relative(kok, path.join(d.parentPath ?? d.path, d.name)));
}

// Writes into `yol` until the file system refuses even one byte.
function doldur(yol) {
  const fd = fs.openSync(yol, 'w');
  try {
    for (const boy of [65536, 4096, 512, 1]) {
      const parca = Buffer.alloc(boy, 0x61);
      for (;;) {
        try {
          if (fs.writeSync(fd, parca) < boy) break;
        } catch (h) {
          if (h.code !== 'ENOSPC') throw h;
          break;
        }
      }
    }
  } finally {
    fs.closeSync(fd);
  }
}

const ctrlS = (o) =>
  o.wd('POST', '/actions', {
    actions: [{ type: 'key', id: 'klavye', actions: [{ type: 'keyDown', value: '\uE009' }, { type: 'keyDown', value: 's' }, { type: 'keyUp', value: 's' }, { type: 'keyUp', value: '\uE009' }] }],
  });
const bildirimler = (o) => o.betik('return [...document.querySelectorAll(".vt-bildirim")].map((b) => b.textContent);');

test('dolu diskte kayıt ve tam yedek Türkçe reddedilir, belge korunur, geçici dosya kalmaz', { ...SURE, skip: NEDEN }, async (t) => {
  const k = await kullaniciOlustur();
  let bagli = false;
  let o = null;
  try {
    fs.mkdirSync(k.veriKoku, { recursive: true });
    try {
      execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=2m,mode=0755', 'tmpfs', k.veriKoku], { stdio: ['ignore', 'ignore', 'pipe'] });
    } catch (h) {
      t.skip('burada tmpfs bağlanamıyor (kapsayıcı izin vermiyor): ' + String(h.stderr || h.message).trim());
      return;
    }
    bagli = true;
    fs.mkdirSync(k.yol('veri'));
    fs.writeFileSync(k.yol('veri/firmalar.json'), FIRMALAR);
    fs.writeFileSync(k.yol('veri/f_ana_ayarlar.json'), AYARLAR);

    o = await oturumAc({ kullanici: k });
    await o.betik('localStorage.setItem("vt-bildirim-kalici", "1");');
    await tikla(o, '.vt-menu__oge', 'Ayarlar');
    await tikla(o, '[role="tab"]', 'Firma');
    await yaz(o, 'input[name="firmaAdi"]', 'Ada Gıda ve Tekstil Anonim Şirketi');

    doldur(k.yol('dolgu'));
    const bos = () => fs.statfsSync(k.veriKoku).bfree;
    const once = { bos: bos(), dosyalar: dosyalar(k.veriKoku).sort() };

    await ctrlS(o);
    await bildirimBekle(o, 'Ayarlar kaydedilemedi: ');
    const kayit = (await bildirimler(o)).find((b) => b.includes('Ayarlar kaydedilemedi: '));
    assert.match(kayit, /diskte yer kalmadı \(No space left on device, os error 28\)/, kayit);

    await tikla(o, '[role="tab"]', 'Yedekleme ve veri');
    await tikla(o, 'button', 'Şimdi tam yedek al');
    await kosulBekle(async () => (await bildirimler(o)).some((b) => /yedek/i.test(b) && /alınamadı/.test(b)), { aciklama: 'yedek hatası', sure: 30000 });
    const yedek = (await bildirimler(o)).find((b) => /yedek/i.test(b) && /alınamadı/.test(b));
    assert.match(yedek, /diskte yer kalmadı/, yedek);

    assert.equal(fs.readFileSync(k.yol('veri/f_ana_ayarlar.json'), 'utf8'), AYARLAR);
    const sonra = dosyalar(k.veriKoku).sort();
    assert.deepEqual(sonra.filter((a) => /\.tmp$|\.gecici|~$/.test(a)), []);
    assert.deepEqual(sonra, once.dosyalar);
    assert.equal(bos(), once.bos, 'başarısız yazımlar yer tutmamalı');

    // Room again: the same save goes through.
    fs.rmSync(k.yol('dolgu'));
    await tikla(o, '[role="tab"]', 'Firma');
    await ctrlS(o);
    await bildirimBekle(o, 'Ayarlar kaydedildi.');
    assert.equal(JSON.parse(fs.readFileSync(k.yol('veri/f_ana_ayarlar.json'), 'utf8')).firmaAdi, 'Ada Gıda ve Tekstil Anonim Şirketi');
  } finally {
    await o?.kapat().catch(() => {});
    // (lazily: a program that did not close lets go of it as it ends)
    if (bagli) execFileSync('umount', ['-l', k.veriKoku]);
    await k.kapat();
  }
});
