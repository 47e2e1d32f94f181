// One program per data root, whatever stands at the root's lock name: a leftover that is no
// regular file (a folder, a FIFO, a link, dangling or to a file outside) is replaced and the
// lock taken, so a second start from another runtime folder meets the first and hands over; a
// lock that cannot be taken at all ends the start with a message rather than open unlocked.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { kosulBekle, kullaniciOlustur, zamanAsimi } from './yardimci/ortam.mjs';

const SURE = { timeout: 180000 };
const KILIT = '.d-ezadez-calisiyor.kilit';

// A second start from a runtime folder of its own (as under `su -`): it cannot meet the first
// one's socket, only the data root's lock.
function baskaCalismaKlasorundenCalistir(k) {
  const calisma = k.ortam.XDG_RUNTIME_DIR;
  const ikinci = path.join(k.kok, 'calisma-2');
  fs.mkdirSync(ikinci, { mode: 0o700 });
  k.ortam.XDG_RUNTIME_DIR = ikinci;
  try {
    return k.programCalistir([]);
  } finally {
    k.ortam.XDG_RUNTIME_DIR = calisma;
  }
}

const KALINTILAR = [
  ['klasör', (yol) => fs.mkdirSync(path.join(yol, 'ic'), { recursive: true }), 'bir klasör'],
  ['FIFO', (yol) => execFileSync('mkfifo', [yol]), 'adlandırılmış bir boru'],
  ['boşa bağlantı', (yol, k) => fs.symlinkSync(path.join(k.kok, 'yok'), yol), 'bir bağlantı'],
  ['dışarıdaki dosyaya bağlantı', (yol, k) => fs.symlinkSync(path.join(k.kok, 'disarisi.txt'), yol), 'bir bağlantı'],
];

async function kalintiylaIkiAcilis([ad, kur, tur]) {
  const k = await kullaniciOlustur();
  try {
    const disarisi = path.join(k.kok, 'disarisi.txt');
    fs.writeFileSync(disarisi, 'dokunulmaz');
    fs.mkdirSync(k.veriKoku, { recursive: true });
    const kilit = path.join(k.veriKoku, KILIT);
    kur(kilit, k);

    const ilk = k.programCalistir([]);
    await kosulBekle(async () => (await k.pencereSayisi()) === 1 && fs.lstatSync(kilit).isFile(), {
      sure: 60000,
      aciklama: `${ad}: ilk pencere ve kilidi`,
    });
    assert.match(ilk.stderr(), new RegExp(`\\[kabuk\\] kilit dosyasının yerindeki ${tur} kaldırıldı\\n`), ad);

    const ikinci = baskaCalismaKlasorundenCalistir(k);
    const sonuc = await Promise.race([ikinci.bitis, zamanAsimi(30000)]);
    assert.ok(sonuc, `${ad}: ikinci açılış bitmedi`);
    assert.equal(sonuc.kod, 0, sonuc.stderr);
    assert.match(sonuc.stderr, /\[kabuk\] veri klasörü başka bir pencerede açık; ona devredildi\n/, ad);
    assert.equal(await k.pencereSayisi(), 1, ad);
    assert.equal(k.programSurecleri().length, 1, ad);
    assert.equal(fs.readFileSync(disarisi, 'utf8'), 'dokunulmaz', ad);

    await k.pencereKapat();
    const bitis = await Promise.race([ilk.bitis, zamanAsimi(30000)]);
    assert.equal(bitis?.kod, 0, `${ad}: ilk pencere kapanmadı`);
  } finally {
    await k.kapat();
  }
}

test('kilidin adındaki klasör, FIFO ya da bağlantı kaldırılır; ikinci açılış ilk pencereye devreder, tek pencere kalır', SURE, async () => {
  await Promise.all(KALINTILAR.map(kalintiylaIkiAcilis));
});

// A root the user cannot write, whose `veri` the user can: the lock cannot be made, so the start
// says so in a box and ends with 1, writing nothing. As root this runs as `nobody` (root can
// write anywhere); as any other user the folders' modes keep it out.
test('kilit alınamayan veri kökünde program açılmaz: Türkçe ileti kutusu, 1 ile çıkış, hiçbir şey yazılmaz', SURE, async () => {
  const k = await kullaniciOlustur();
  try {
    const uygulama = path.dirname(k.veriKoku);
    fs.mkdirSync(path.join(k.veriKoku, 'veri'), { recursive: true });
    let kimlik = {};
    if (process.getuid() === 0) {
      const KIMSE = 65534;
      for (const yol of [k.kok, ...fs.readdirSync(k.kok, { recursive: true }).map((g) => path.join(k.kok, g))])
        fs.lchownSync(yol, KIMSE, KIMSE);
      fs.chownSync(k.veriKoku, 0, 0);
      fs.chmodSync(k.veriKoku, 0o755);
      kimlik = { uid: KIMSE, gid: KIMSE };
    } else {
      fs.chmodSync(k.veriKoku, 0o555);
    }
    assert.ok(fs.statSync(uygulama).isDirectory());
    const p = k.programCalistir([], kimlik);
    await kosulBekle(async () => (await k.pencereBasligi()) === 'Drovalis D Ezadez', { sure: 60000, aciklama: 'ileti kutusu' });
    assert.deepEqual(k.webSurecleri(), [], 'no web view behind the box');
    await k.x('kapat');
    const sonuc = await Promise.race([p.bitis, zamanAsimi(20000)]);
    assert.ok(sonuc, 'program bitmedi');
    assert.equal(sonuc.kod, 1, sonuc.stderr);
    assert.match(sonuc.stderr, new RegExp(
      `\\[kabuk\\] veri klasörü kilitlenemedi; bu açılış kapanıyor: kilit dosyası açılamadı \\(${k.veriKoku}/${KILIT.replaceAll('.', '\\.')}\\): izin yok \\(Permission denied, os error 13\\)\\n`));
    assert.deepEqual(fs.readdirSync(k.veriKoku), ['veri']);
    assert.deepEqual(fs.readdirSync(path.join(k.veriKoku, 'veri')), []);
  } finally {
    fs.chmodSync(k.veriKoku, 0o755);
    await k.kapat();
  }
});
