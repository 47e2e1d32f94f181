// Signed updates through the real program: a local HTTPS server on 127.0.0.1 with a certificate
// authority made here and trusted by the test-only program for this run only; manifests and the
// installer signed here with the keys the test program was built to trust. Check → download with
// progress → install starts a stub installer; the next start adopts the pending signature state,
// and a manifest that is not newer than what was accepted is refused afterwards.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import https from 'node:https';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

// The test-only program sits next to the program and trusts the keys in the build folder.
const YAPI = path.dirname(process.env.ZR_PROGRAM || path.resolve('../build/drovalis-zraporu'));
process.env.ZR_PROGRAM = path.join(YAPI, 'drovalis-zraporu-sinama');
const { kullaniciOlustur, oturumAc, kosulBekle } = await import('./yardimci/ortam.mjs');

const ANAHTARLAR = path.join(YAPI, 'sinama-anahtarlari');
const gizli = (ad) => crypto.createPrivateKey(fs.readFileSync(path.join(ANAHTARLAR, ad + '.pem')));
const ANA = gizli('ana');
const GUNCELLEYICI = gizli('guncelleyici');
const BASKA = crypto.generateKeyPairSync('ed25519').privateKey;

// Canonical JSON: the engine's own number and string forms, members in UTF-16 order.
function kanonik(d) {
  if (Array.isArray(d)) return '[' + d.map(kanonik).join(',') + ']';
  if (d && typeof d === 'object')
    return '{' + Object.keys(d).sort().map((k) => JSON.stringify(k) + ':' + kanonik(d[k])).join(',') + '}';
  return JSON.stringify(d);
}
const imzala = (anahtar, veri) => crypto.sign(null, Buffer.from(veri), anahtar).toString('base64');

const SIMDI = Date.now();
const zaman = (ms) => new Date(ms).toISOString().replace(/\.\d{3}Z$/, 'Z');
const GUN = 86400000;

const KURULUM = Buffer.from('#!/bin/sh\nprintf "%s\\n" "$0" "$@" > "$HOME/kurulum-argumanlari.txt"\n' + '#'.repeat(200000) + '\n');

let sunucu, kok, adres;
const yollar = new Map();  // path → handler

function bildirim({ sira = 14, surum = '2.12.3', yol = '/kurulum', kurulumImzasi = imzala(GUNCELLEYICI, KURULUM) } = {}) {
  const b = {
    version: surum,
    notes: 'Yeni sürüm notları',
    pub_date: zaman(SIMDI),
    platforms: { 'linux-x86_64': { url: adres + yol, signature: kurulumImzasi } },
    urun: 'd-ezadez',
    son_gecerlilik: zaman(SIMDI + 30 * GUN),
    sira,
    anahtar_kimligi: 'vt-2026-10',
    surumler: [{ surum, notlar: ['İmzalı güncelleme'] }],
  };
  b.imza = { alg: 'ed25519', deger: imzala(ANA, 'drovalis-bildirim-v1\n' + kanonik(b)), anahtar: 'vt-2026-10' };
  return b;
}
let sunulan = null;

before(async () => {
  kok = fs.mkdtempSync(path.join(os.tmpdir(), 'zr-guncelleme-'));
  const o = (...a) => execFileSync('openssl', a, { cwd: kok, stdio: ['ignore', 'ignore', 'pipe'] });
  o('req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256', '-nodes', '-keyout', 'ca.key', '-out', 'ca.pem',
    '-days', '2', '-subj', '/CN=D Ezadez sinama CA', '-addext', 'basicConstraints=critical,CA:TRUE', '-addext', 'keyUsage=critical,keyCertSign');
  o('req', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256', '-nodes', '-keyout', 'sunucu.key', '-out', 'sunucu.csr', '-subj', '/CN=127.0.0.1');
  fs.writeFileSync(path.join(kok, 'ek.cnf'), 'subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n');
  o('x509', '-req', '-in', 'sunucu.csr', '-CA', 'ca.pem', '-CAkey', 'ca.key', '-CAcreateserial', '-out', 'sunucu.pem', '-days', '2', '-extfile', 'ek.cnf');

  yollar.set('/indir/d-ezadez/latest.json', (_, yanit) => {
    yanit.writeHead(200, { 'content-type': 'application/json' });
    yanit.end(JSON.stringify(sunulan));
  });
  yollar.set('/kurulum', async (_, yanit) => {
    yanit.writeHead(200, { 'content-length': KURULUM.length });
    for (let i = 0; i < KURULUM.length; i += 50000) {
      yanit.write(KURULUM.subarray(i, i + 50000));
      await new Promise((r) => setTimeout(r, 20));
    }
    yanit.end();
  });
  yollar.set('/kesik', (_, yanit) => {
    yanit.writeHead(200, { 'content-length': KURULUM.length });
    yanit.write(KURULUM.subarray(0, 1000), () => yanit.socket.destroy());
  });
  yollar.set('/duz-http', (_, yanit) => {
    yanit.writeHead(302, { location: 'http://127.0.0.1:9/kurulum' });
    yanit.end();
  });
  sunucu = https.createServer(
    { key: fs.readFileSync(path.join(kok, 'sunucu.key')), cert: fs.readFileSync(path.join(kok, 'sunucu.pem')) },
    (istek, yanit) => {
      const f = yollar.get(new URL(istek.url, 'https://x').pathname);
      if (f) return f(istek, yanit);
      yanit.writeHead(404);
      yanit.end();
    },
  );
  await new Promise((r) => sunucu.listen(0, '127.0.0.1', r));
  adres = `https://127.0.0.1:${sunucu.address().port}`;
});

after(async () => {
  sunucu?.closeAllConnections?.();
  await new Promise((r) => (sunucu ? sunucu.close(r) : r()));
  fs.rmSync(kok, { recursive: true, force: true });
});

// Nothing in the update folder may be executable.
function calistirilabilirler(o) {
  const k = o.yol('guncelleme');
  if (!fs.existsSync(k)) return [];
  return fs.readdirSync(k).filter((a) => (fs.statSync(path.join(k, a)).mode & 0o111) !== 0);
}

test('denetim → ilerlemeli indirme → kurulum; sonraki açılış bekleyen durumu benimser, eski bildirim reddedilir', async () => {
  const k = await kullaniciOlustur();
  try {
    Object.assign(k.ortam, {
      ZR_SINAMA_ADRESI: adres + '/indir/d-ezadez/latest.json',
      ZR_SINAMA_CA: path.join(kok, 'ca.pem'),
      ZR_SINAMA_KURULUM_SINIRI: String(KURULUM.length + 10),
    });
    const eskiBildirim = bildirim({ sira: 14, surum: '2.12.4' });  // signed now, replayed later
    let o = await oturumAc({ kullanici: k });

    assert.deepEqual(await o.cagir('guncelleme_indir', { ilerleme: null }), {
      ok: false,
      error: 'invalid args `ilerleme` for command `guncelleme_indir`: invalid type: expected a channel',
    });
    const indir = () =>
      o.asenkronBetik(`const bitti = arguments[0]; const iletiler = [];
        const kanal = window.kabuk.kanal((m) => iletiler.push(m));
        window.kabuk.cagir('guncelleme_indir', { ilerleme: kanal }).then(
          (v) => bitti({ ok: true, value: v, iletiler }), (e) => bitti({ ok: false, error: e, iletiler }));`);
    assert.deepEqual((await indir()).error, 'Önce güncellemeleri denetleyin');

    // Downloads that fail leave nothing executable behind.
    const bozuklar = [
      [{ yol: '/kesik' }, /^Network error: /],
      [{ yol: '/duz-http' }, /^Network error: /],
      [{ kurulumImzasi: imzala(BASKA, KURULUM) }, /^The installer's signature does not verify$/],
      [{ yol: '/yok' }, /^Download request failed with status: 404$/],
    ];
    for (const [secenek, beklenen] of bozuklar) {
      sunulan = bildirim(secenek);
      const d = await o.cagir('guncelleme_denetle');
      assert.equal(d.ok, true, JSON.stringify(d));
      const r = await indir();
      assert.equal(r.ok, false, JSON.stringify(secenek));
      assert.match(r.error, beklenen);
      assert.deepEqual(calistirilabilirler(o), []);
      assert.deepEqual(await o.cagir('guncelleme_kur'), { ok: false, error: 'Önce güncellemeyi indirin' });
    }
    // Too large for the cap: refused at the first byte past it.
    const buyuk = Buffer.concat([KURULUM, Buffer.alloc(20, 35)]);
    yollar.set('/buyuk', (_, yanit) => {
      yanit.writeHead(200);
      yanit.end(buyuk);
    });
    sunulan = bildirim({ yol: '/buyuk', kurulumImzasi: imzala(GUNCELLEYICI, buyuk) });
    assert.equal((await o.cagir('guncelleme_denetle')).ok, true);
    assert.match((await indir()).error, /^Response exceeds the size limit of \d+ bytes$/);
    assert.deepEqual(calistirilabilirler(o), []);

    // The real one.
    sunulan = bildirim();
    const bilgi = await o.cagir('guncelleme_denetle');
    assert.deepEqual(bilgi, {
      ok: true,
      value: { surum: '2.12.3', tarih: zaman(SIMDI), notlar: 'Yeni sürüm notları', surumler: [{ surum: '2.12.3', notlar: ['İmzalı güncelleme'] }] },
    });
    const r = await indir();
    assert.equal(r.ok, true, JSON.stringify(r.error));
    assert.ok(r.iletiler.length > 1, JSON.stringify(r.iletiler));
    for (let i = 1; i < r.iletiler.length; i++) assert.ok(r.iletiler[i].inen > r.iletiler[i - 1].inen);
    assert.deepEqual(r.iletiler.at(-1), { inen: KURULUM.length, toplam: KURULUM.length });
    assert.ok(r.iletiler.every((m) => m.toplam === KURULUM.length && Object.keys(m).length === 2));

    // Install: the stub installer starts with the passive-mode argument and the program ends.
    await o.asenkronBetik(`window.kabuk.cagir('guncelleme_kur'); arguments[0](true);`);
    const kayit = path.join(k.ev, 'kurulum-argumanlari.txt');
    await kosulBekle(() => fs.existsSync(kayit) && fs.readFileSync(kayit, 'utf8').endsWith('\n'), { aciklama: 'kurulum başlatıldı' });
    assert.deepEqual(fs.readFileSync(kayit, 'utf8').split('\n'), [o.yol('guncelleme/d-ezadez-kurulum'), '--passive', '']);
    await kosulBekle(() => k.programSurecleri().length === 0, { aciklama: 'program sona erdi' });
    assert.equal(
      o.veriDosyasi('guncelleme/imza-durumu-bekleyen.json'),
      '{"durum":{"iptal":["vt-yedek-2026-10"],"siralar":{"vt-2026-10":14}},"surum":"2.12.3"}',
    );
    assert.equal(o.veriDosyasi('guncelleme/imza-durumu.json'), null);
    await o.oturumuKapat();

    // The next start is the new version: it adopts the pending state.
    k.ortam.ZR_SINAMA_SURUMU = '2.12.3';
    o = await oturumAc({ kullanici: k });
    assert.equal(o.veriDosyasi('guncelleme/imza-durumu-bekleyen.json'), null);
    assert.equal(
      o.veriDosyasi('guncelleme/imza-durumu.json'),
      '{\n  "siralar": {\n    "vt-2026-10": 14\n  },\n  "iptal": [\n    "vt-yedek-2026-10"\n  ]\n}',
    );
    // Replayed: an older manifest, not above the number already accepted.
    sunulan = eskiBildirim;
    assert.deepEqual(await o.cagir('guncelleme_denetle'), {
      ok: false,
      error: 'Güncelleme doğrulanamadı: SIRA_ESKI (sira 14 ≤ son kabul edilen 14)',
    });
    // The running version itself is not offered.
    sunulan = bildirim({ sira: 15, surum: '2.12.3' });
    assert.deepEqual(await o.cagir('guncelleme_denetle'), { ok: true, value: null });

    // A second launch hands over and leaves a pending state alone.
    const bekleyen = '{"durum":{"iptal":[],"siralar":{"vt-2026-10":15}},"surum":"2.12.3"}';
    fs.writeFileSync(o.yol('guncelleme/imza-durumu-bekleyen.json'), bekleyen);
    const ikinci = k.programCalistir();
    const sonuc = await ikinci.bitis;
    assert.equal(sonuc.kod, 0, sonuc.stderr);
    assert.match(sonuc.stderr, /başka bir penceresi açık/);
    assert.equal(o.veriDosyasi('guncelleme/imza-durumu-bekleyen.json'), bekleyen);
    await o.oturumuKapat();
  } finally {
    await k.kapat();
  }
});
