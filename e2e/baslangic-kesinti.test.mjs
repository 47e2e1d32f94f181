// The real program killed (SIGKILL) at random moments while the page saves documents and
// takes backups: every file left in `veri` and `yedekler` is one whole text that was written,
// and a leftover temporary file is never taken for a document.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import { kullaniciOlustur, oturumAc, kosulBekle, bekle } from './yardimci/ortam.mjs';

// Each kill is aimed at one step of the page's save loop in turn, at a random moment inside it:
// 20 kills hit every step four times; kills at random times land in a step only as often as its
// share of the loop's time, so the short steps went unhit in many runs.
const ADIMLAR = ['veri_yaz a', 'veri_yaz bb', 'veri_hepsini_oku', 'yedek_yaz', 'eski_yedekleri_temizle'];
const OLDURME = Number(process.env.ZR_KESINTI_SAYISI || 4 * ADIMLAR.length);

// Every text written here says what it must look like, so a cut or mixed file shows. The
// application's own documents (it repairs and saves the firm list at start) must parse.
const BELGE = `function belge(ad, n) {
  const boy = (ad.length * 997 + n * 7919) % 200000 + 30000;
  return JSON.stringify({ ad, n, boy, dolgu: 'ğ'.repeat(boy) });
}`;

function belgeGecerli(ad, metin) {
  const b = JSON.parse(metin);
  if (!ad.startsWith('sinama_')) return 0;
  assert.equal(b.ad, ad);
  assert.equal(b.boy, ((ad.length * 997 + b.n * 7919) % 200000) + 30000);
  assert.equal(b.dolgu, 'ğ'.repeat(b.boy));
  return b.n;
}

// Started in the page and left running; only the test sends these commands. The loop stops
// just before the aimed step (in its first or second round) until the test lets it go and kills.
const DONGU = `${BELGE}
  const [bas, hedef, hedefTur] = arguments;
  window.__sayac = 0;
  window.__sureler = {};
  const adim = async (n, ad, komut, arg) => {
    if (ad === hedef && n === hedefTur) await new Promise((devam) => ((window.__devam = devam), (window.__bekleyen = ad)));
    const t = performance.now();
    const sonuc = await window.kabuk.cagir(komut, arg);
    window.__sureler[ad] = performance.now() - t;
    return sonuc;
  };
  (async () => {
    for (let n = bas; ; n++) {
      await adim(n, 'veri_yaz a', 'veri_yaz', { ad: 'sinama_a.json', icerik: belge('sinama_a.json', n) });
      await adim(n, 'veri_yaz bb', 'veri_yaz', { ad: 'sinama_bb.json', icerik: belge('sinama_bb.json', n) });
      {
        const dosyalar = await adim(n, 'veri_hepsini_oku', 'veri_hepsini_oku', {});
        const ad = 'Yedek - D Ezadez - 2026-12-16 12' + String(n % 8).padStart(2, '0') + '.vzr';
        await adim(n, 'yedek_yaz', 'yedek_yaz', { klasor: 'yedekler', ad, icerik: JSON.stringify({ tur: 'tam', n, dosyalar }) });
        await adim(n, 'eski_yedekleri_temizle', 'eski_yedekleri_temizle', { klasor: 'yedekler', tut: 30 });
      }
      window.__sayac = n;
    }
  })();
  return true;`;

function klasorDenetle(k) {
  const sonuc = { belgeler: 0, yedekler: 0, gecici: 0 };
  for (const ad of k.klasorListesi('veri') || []) {
    const metin = fs.readFileSync(path.join(k.veriKoku, 'veri', ad), 'utf8');
    if (ad.endsWith('.tmp')) {
      sonuc.gecici++;
      continue;
    }
    if (!ad.endsWith('.json')) continue;
    belgeGecerli(ad, metin);
    sonuc.belgeler++;
  }
  for (const ad of k.klasorListesi('yedekler') || []) {
    if (ad.endsWith('.tmp')) {
      sonuc.gecici++;
      continue;
    }
    const yedek = JSON.parse(fs.readFileSync(path.join(k.veriKoku, 'yedekler', ad), 'utf8'));
    assert.equal(yedek.tur, 'tam', ad);
    assert.equal(typeof yedek.dosyalar, 'object', ad);
    for (const [belgeAdi, metin] of Object.entries(yedek.dosyalar)) belgeGecerli(belgeAdi, metin);
    sonuc.yedekler++;
  }
  return sonuc;
}

test(`kesinti: ${OLDURME} kez SIGKILL, her dosya bütün bir metin`, { timeout: 500000 }, async () => {
  const k = await kullaniciOlustur();
  const ozet = { gecici: 0, ilerleme: 0 };
  try {
    let bas = 1;
    const sureler = { acilis: 0, kapanis: 0 };
    const adimSureleri = {};
    for (let i = 0; i < OLDURME; i++) {
      let t = Date.now();
      const o = await oturumAc({ kullanici: k, hazir: false });
      try {
        await kosulBekle(() => o.betik('return !!window.kabuk;'), { aralik: 20, aciklama: 'köprü' });
        sureler.acilis += Date.now() - t;
        // What the host answers after an earlier kill: documents only, each whole.
        const okunan = await o.cagir('veri_hepsini_oku');
        assert.equal(okunan.ok, true);
        for (const [ad, metin] of Object.entries(okunan.value || {})) {
          assert.ok(ad.endsWith('.json'), ad);
          bas = Math.max(bas, belgeGecerli(ad, metin) + 1);
        }
        // the aimed step, in the loop's second round half the time; let go, then a random moment
        const hedef = ADIMLAR[i % ADIMLAR.length];
        await o.betik(DONGU, bas, hedef, bas + (Math.random() < 0.5 ? 0 : 1));
        await kosulBekle(() => o.betik('return window.__bekleyen === arguments[0];', hedef), { sure: 60000, aciklama: hedef + ' adımı' });
        // how long the step took when it last ran here: the kill falls anywhere in it
        const sure = Math.max(adimSureleri[hedef] || 0, (await o.betik('return window.__sureler[arguments[0]] || 0;', hedef)) || 0);
        adimSureleri[hedef] = sure;
        await o.betik('window.__devam();');
        await bekle(Math.floor(Math.random() * (sure + 20)));
        ozet.ilerleme += (await o.betik('return window.__sayac;')) > 0 ? 1 : 0;
        const pidler = k.programSurecleri();
        assert.ok(pidler.length > 0, 'çalışan program yok');
        for (const pid of pidler) process.kill(pid, 'SIGKILL');
        await kosulBekle(() => k.programSurecleri().length === 0, { aralik: 20, aciklama: 'programın ölmesi' });
      } finally {
        t = Date.now();
        await o.oturumuKapat();
        sureler.kapanis += Date.now() - t;
      }
      const s = klasorDenetle(k);
      ozet.gecici = Math.max(ozet.gecici, s.gecici);
      assert.ok(s.belgeler >= 1 || i === 0);
    }
    const son = klasorDenetle(k);
    console.log(`${OLDURME} kesinti (${ozet.ilerleme} tur bittikten sonra); en çok ${ozet.gecici} geçici dosya kaldı, ${son.yedekler} yedek; açılış ${sureler.acilis} ms, kapanış ${sureler.kapanis} ms; adımların süresi ${JSON.stringify(adimSureleri)}`);
    // The saves went on across the kills.
    assert.ok(bas > 1 && son.yedekler > 0, 'hiç kayıt ya da yedek tamamlanmadı');
  } finally {
    await k.kapat();
  }
});
