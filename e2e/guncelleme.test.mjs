// Signed updates through the real program: a local HTTPS server on 127.0.0.1 with a certificate
// authority made here and trusted by the test-only program for this run only; manifests and the
// installer signed here with the keys the test program was built to trust. Check → download with
// progress → install starts a stub installer; the next start adopts the pending signature state,
// and a manifest that is not newer than what was accepted is refused afterwards.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { SINAMA_PROGRAMI, BASKA, GUNCELLEYICI, imzala, zaman, SIMDI, guncellemeSunucusu, bildirim as bildirimYap, calistirilabilirler } from './guncelleme-sunucusu.mjs';

process.env.ZR_PROGRAM = SINAMA_PROGRAMI;
const { kullaniciOlustur, oturumAc, kosulBekle } = await import('./yardimci/ortam.mjs');

const KURULUM = Buffer.from('#!/bin/sh\nprintf "%s\\n" "$0" "$@" > "$HOME/kurulum-argumanlari.txt"\n' + '#'.repeat(200000) + '\n');

let sunucu, adres;
let yollar;
const bildirim = (secenek) => bildirimYap(adres, KURULUM, secenek);
let sunulan = null;

before(async () => {
  sunucu = await guncellemeSunucusu();
  ({ adres, yollar } = sunucu);
  yollar.set('/indir/d-ezadez/latest.json', (_, yanit) => {
    yanit.writeHead(200, { 'content-type': 'application/json' });
    yanit.end(typeof sunulan === 'string' ? sunulan : JSON.stringify(sunulan));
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
  // Slower than the limit as a whole, a chunk well within it each time.
  yollar.set('/yavas', async (_, yanit) => {
    yanit.writeHead(200, { 'content-length': KURULUM.length });
    const parca = Math.ceil(KURULUM.length / 8);
    for (let i = 0; i < KURULUM.length; i += parca) {
      yanit.write(KURULUM.subarray(i, i + parca));
      await new Promise((r) => setTimeout(r, 600));
    }
    yanit.end();
  });
  // A first kilobyte, then nothing more on an open connection.
  yollar.set('/durgun', (_, yanit) => {
    yanit.writeHead(200, { 'content-length': KURULUM.length });
    yanit.write(KURULUM.subarray(0, 1000));
  });
  yollar.set('/duz-http', (_, yanit) => {
    yanit.writeHead(302, { location: 'http://127.0.0.1:9/kurulum' });
    yanit.end();
  });
});

after(async () => {
  await sunucu?.kapat();
});

test('denetim → ilerlemeli indirme → kurulum; sonraki açılış bekleyen durumu benimser, eski bildirim reddedilir', async () => {
  const k = await kullaniciOlustur();
  try {
    Object.assign(k.ortam, {
      ZR_SINAMA_ADRESI: adres + '/indir/d-ezadez/latest.json',
      ZR_SINAMA_CA: sunucu.ca,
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

// An answer of about 120 KB to 200 KB of nested arrays (the cap is 1 MiB), unsigned, where the
// revocation list stands: the store step reaches it before any signature or version decides.
test('derin iç içe uç nokta belgesi tek Türkçe hatayla biter, pencere yanıt vermeye devam eder', async () => {
  await sunucu.kullaniciyla({}, async (o) => {
    for (const derinlik of [60000, 100000]) {
      for (const surum of ['2.12.3', '2.0.0']) {
        const metin = JSON.stringify(bildirim({ surum }));
        sunulan = metin.slice(0, -1) + ',"iptal_listesi":' + '['.repeat(derinlik) + ']'.repeat(derinlik) + '}';
        assert.deepEqual(await o.cagir('guncelleme_denetle'), {
          ok: false,
          error: 'Güncelleme doğrulanamadı: BICIM_GECERSIZ (bildirim bir JSON nesnesi değil)',
        }, `${derinlik} ${surum}`);
      }
    }
    assert.deepEqual(await o.cagir('veri_oku', { ad: 'yok.json' }), { ok: true, value: null });
    assert.equal(o.programSurecleri().length, 1);
    assert.equal(o.veriDosyasi('guncelleme/imza-durumu.json'), null);
  });
});

// The limit (here 2 s in place of 15 s) bounds the check as a whole, but a download only while
// no byte arrives: an installer on a slow line still finishes.
test('indirme süresi: yavaş hat biter, duran hat süre sınırında düşer', async () => {
  await sunucu.kullaniciyla({ ZR_SINAMA_KURULUM_SINIRI: String(KURULUM.length + 10), ZR_SINAMA_SURE_MS: '2000' }, async (o) => {
    const indir = () =>
      o.asenkronBetik(`const bitti = arguments[0];
        window.kabuk.cagir('guncelleme_indir', { ilerleme: window.kabuk.kanal(() => {}) }).then(
          (v) => bitti({ ok: true, value: v }), (e) => bitti({ ok: false, error: e }));`);
    sunulan = bildirim({ yol: '/yavas' });
    assert.equal((await o.cagir('guncelleme_denetle')).ok, true);
    assert.deepEqual(await indir(), { ok: true, value: null });

    sunulan = bildirim({ yol: '/durgun' });
    assert.equal((await o.cagir('guncelleme_denetle')).ok, true);
    const r = await indir();
    assert.equal(r.ok, false);
    assert.match(r.error, /^Network error: Operation too slow/);
    assert.deepEqual(calistirilabilirler(o), []);
  });
});
