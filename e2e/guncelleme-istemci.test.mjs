// The update client in the real window against the local update server: the permission strip,
// the new-version strip, the panel's download progress, install at close after the closing
// backup; then, in one more start, what a bad server does: nothing installed, one Turkish
// message, the program goes on. Screenshots of each strip and panel state stay in
// build/e2e-cikti/guncelleme-istemci for a person to look at.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { SINAMA_PROGRAMI, YAPI, BASKA, imzala, guncellemeSunucusu, bildirim as bildirimYap, calistirilabilirler } from './guncelleme-sunucusu.mjs';

process.env.ZR_PROGRAM = SINAMA_PROGRAMI;
const { kosulBekle, bekle } = await import('./yardimci/ortam.mjs');
const { tikla, ekranGoruntuleri } = await import('./yardimci/etkilesim.mjs');

const CIKTI = path.join(YAPI, 'e2e-cikti', 'guncelleme-istemci');
// The stub installer records its arguments and the backups that exist when it starts.
const KURULUM = Buffer.from(
  '#!/bin/sh\nls "$(dirname "$(dirname "$0")")/yedekler" > "$HOME/kurulumda-yedekler.txt"\n' +
    'printf "%s\\n" "$0" "$@" > "$HOME/kurulum-argumanlari.txt"\n' + '#'.repeat(400000) + '\n',
);
const PARCA = 50000;

let sunucu;
let sunulan = null;
let yarida = null; // the installer download stops half-way until the test lets it go on
const NOTLAR = [{ surum: '2.12.3', maddeler: ['Kapanış yedeği: Büyük veri klasörlerinde daha hızlı alınır.', 'Web: Yalnız web sürümüne ait madde.', 'Z raporu listesinde tarih süzgeci açılışta hatırlanır.'] }];
const bildirim = (secenek) => bildirimYap(sunucu.adres, KURULUM, { surumler: NOTLAR, ...secenek });

before(async () => {
  sunucu = await guncellemeSunucusu();
  sunucu.yollar.set('/indir/d-ezadez/latest.json', (_, yanit) => {
    yanit.writeHead(200, { 'content-type': 'application/json' });
    yanit.end(JSON.stringify(sunulan));
  });
  sunucu.yollar.set('/kurulum', async (_, yanit) => {
    yanit.writeHead(200, { 'content-length': KURULUM.length });
    const yari = Math.floor(KURULUM.length / PARCA / 2) * PARCA;
    for (let i = 0; i < KURULUM.length; i += PARCA) {
      if (i === yari && yarida) await yarida.soz;
      yanit.write(KURULUM.subarray(i, i + PARCA));
      await bekle(30);
    }
    yanit.end();
  });
  sunucu.yollar.set('/kesik', (_, yanit) => {
    yanit.writeHead(200, { 'content-length': KURULUM.length });
    yanit.write(KURULUM.subarray(0, 120000), () => yanit.socket.destroy());
  });
  // A kilobyte a second for a few seconds, then silence on the open connection: 15 seconds
  // without a byte end the download (a slow line that keeps sending would finish).
  sunucu.yollar.set('/yavas', async (istek, yanit) => {
    yanit.writeHead(200, { 'content-length': KURULUM.length });
    let kapandi = false;
    istek.socket.on('close', () => (kapandi = true));
    for (let i = 0; i < 4 && !kapandi; i++) {
      yanit.write(KURULUM.subarray(i * 1000, (i + 1) * 1000));
      await bekle(1000);
    }
    for (let i = 0; i < 40 && !kapandi; i++) await bekle(1000);
    yanit.destroy();
  });
});

after(async () => {
  await sunucu?.kapat();
});

const SERIT = '#vt-guncelleme-seridi';
const PANEL = '.vt-guncelleme-paneli .vt-guncelleme-durumu';

const kutu = (o, css) =>
  o.betik(
    `const k = document.querySelector(arguments[0]);
     return k && { ad: k.getAttribute('data-durum'), baslik: k.querySelector('.vt-serit__baslik').textContent,
       metin: k.querySelector('.vt-serit__metin') ? k.querySelector('.vt-serit__metin').textContent : '',
       dugmeler: [...k.querySelectorAll('.vt-serit__islemler button')].map((b) => b.textContent) };`,
    css,
  );

async function durumBekle(o, css, ad, sure = 20000) {
  let son = null;
  await kosulBekle(async () => ((son = await kutu(o, css)) && son.ad) === ad, { aciklama: css + ' → ' + ad, sure, aralik: 50 });
  return son;
}

// Records every state the panel passes through, from now on: a download that fails at once
// shows "indiriliyor" for less than one poll.
const durumlariKaydet = (o) =>
  o.betik(
    `const sec = arguments[0];
     window.__durumlar = [];
     const oku = () => {
       const k = document.querySelector(sec);
       const d = k && k.getAttribute('data-durum');
       if (d && window.__durumlar[window.__durumlar.length - 1] !== d) window.__durumlar.push(d);
     };
     if (window.__durumGozlemcisi) window.__durumGozlemcisi.disconnect();
     window.__durumGozlemcisi = new MutationObserver(oku);
     window.__durumGozlemcisi.observe(document.body, { subtree: true, childList: true, attributes: true, attributeFilter: ['data-durum'] });
     oku();`,
    PANEL,
  );
const kaydedilenDurumlar = (o) => o.betik('return window.__durumlar;');

const seritYok = async (o) => assert.equal(await o.betik(`return !!document.querySelector(arguments[0]);`, SERIT), false);

const ekranlar = (o, ad) => ekranGoruntuleri(o, CIKTI, ad);

async function guncellemeSekmesi(o) {
  await tikla(o, '.vt-menu__oge', 'Ayarlar');
  await tikla(o, '[role="tab"]', 'Güncelleme');
  await kosulBekle(() => o.betik(`return !!document.querySelector('.vt-guncelleme-paneli');`), { aciklama: 'güncelleme paneli' });
}
const ozeteDon = (o) => tikla(o, '.vt-menu__oge', 'Özet');

const tanilama = (o) => (o.veriDosyasi('gunluk/tanilama.log') || '').split('\n').filter(Boolean).map((s) => s.replace(/^\S+ \S+ /, ''));

test('izin şeridi → yeni sürüm şeridi → panelde ilerlemeli indirme → kapanışta önce yedek, sonra kurulum', async () => {
  sunulan = bildirim();
  await sunucu.kullaniciyla({ ZR_SINAMA_KURULUM_SINIRI: String(KURULUM.length + 10) }, async (o, k) => {
    await o.wd('POST', '/window/rect', { width: 1280, height: 820 });

    // First start: the permission question, and no check without it.
    const izin = await durumBekle(o, SERIT, 'izin');
    assert.equal(izin.baslik, 'Güncellemeler kendiliğinden denetlensin mi?');
    assert.deepEqual(izin.dugmeler, ['Evet, denetle', 'Hayır', 'Aydınlatma metni']);
    await ekranlar(o, 'serit-izin');
    await tikla(o, SERIT + ' [data-islem="izinEvet"]');
    const yeni = await durumBekle(o, SERIT, 'yeni');
    assert.equal(yeni.baslik, 'Yeni sürüm hazır: D Ezadez 2.12.3');
    assert.deepEqual(yeni.dugmeler, ['Şimdi güncelle', 'Kapanışta kur', 'Daha sonra']);
    // The offered version's notes for the desktop, the web-only item left out.
    assert.deepEqual(await o.betik(`return [...document.querySelectorAll(arguments[0] + ' li')].map((l) => l.textContent);`, SERIT), [
      'Kapanış yedeği: Büyük veri klasörlerinde daha hızlı alınır.',
      'Z raporu listesinde tarih süzgeci açılışta hatırlanır.',
    ]);
    assert.match(await o.betik(`return localStorage.getItem('vzr-guncelleme-izni');`), /^\{"deger":"evet","surum":1,"zaman":"\d{4}-\d\d-\d\dT[\d:.]+Z"\}$/);
    // The permission also starts the timer: its first automatic check comes 4 s later.
    const sonDenetim = () => o.betik(`return localStorage.getItem('vzr-guncelleme-son-denetim');`);
    const ilkDenetim = await sonDenetim();
    assert.ok(ilkDenetim);
    await kosulBekle(async () => (await sonDenetim()) !== ilkDenetim, { aciklama: 'kendiliğinden denetim', sure: 10000 });
    await durumBekle(o, SERIT, 'yeni');
    await ekranlar(o, 'serit-yeni');

    // The panel takes the strip's place and shows the same state.
    await guncellemeSekmesi(o);
    assert.equal((await durumBekle(o, PANEL, 'yeni')).baslik, 'Yeni sürüm hazır: D Ezadez 2.12.3');
    await seritYok(o);
    assert.equal(await o.betik(`return document.querySelectorAll('.vt-guncelleme-paneli__yenilikler li').length;`), 2);
    assert.match(await o.betik(`return document.querySelector('.zr-guncelleme-kaynagi').textContent;`), /^Güncelleme kaynağı: https:\/\/[^/\s]+\/indir\/d-ezadez\/latest\.json$/);
    await ekranlar(o, 'panel-yeni');

    // Download with progress; the server holds the second half back meanwhile.
    let birak;
    yarida = { soz: new Promise((r) => (birak = r)) };
    await tikla(o, '.vt-guncelleme-paneli [data-islem="kapanistaKur"]');
    await kosulBekle(
      () => o.betik(`const k = document.querySelector(arguments[0]); return !!k && k.getAttribute('data-durum') === 'indiriliyor' && k.querySelector('progress').value > 0;`, PANEL),
      { aciklama: 'ilerleme', aralik: 50 },
    );
    const yarim = await o.betik(`const p = document.querySelector(arguments[0] + ' progress'); return { deger: p.value, en: p.max, metin: document.querySelector(arguments[0] + ' .vt-serit__metin').textContent };`, PANEL);
    assert.equal(yarim.en, KURULUM.length);
    assert.ok(yarim.deger > 0 && yarim.deger <= KURULUM.length / 2, JSON.stringify(yarim));
    assert.match(yarim.metin, /^%\d{1,2} · \d+ KB \/ 391 KB$/);
    assert.equal((await kutu(o, PANEL)).baslik, 'D Ezadez 2.12.3 indiriliyor');
    await ekranlar(o, 'panel-indiriliyor');
    birak();
    yarida = null;
    const kapanista = await durumBekle(o, PANEL, 'kapanista');
    assert.equal(kapanista.baslik, 'D Ezadez 2.12.3 program kapanınca kurulacak');
    await ekranlar(o, 'panel-kapanista');

    // "Vazgeç" keeps the download ready; choosing install at close again needs no second one.
    await tikla(o, PANEL + ' [data-islem="vazgec"]');
    assert.deepEqual((await durumBekle(o, PANEL, 'hazir')).dugmeler, ['Yeniden başlat ve kur', 'Kapanışta kur']);
    await ekranlar(o, 'panel-hazir');
    await tikla(o, PANEL + ' [data-islem="kapanistaKur"]');
    await durumBekle(o, PANEL, 'kapanista');
    await ozeteDon(o);
    assert.deepEqual((await durumBekle(o, SERIT, 'kapanista')).dugmeler, ['Şimdi kur', 'Vazgeç']);
    await ekranlar(o, 'serit-kapanista');

    const oncekiYedekler = (o.klasorListesi('yedekler') || []).filter((a) => a.endsWith('.vzr'));
    assert.equal(fs.existsSync(path.join(k.ev, 'kurulum-argumanlari.txt')), false);
    await k.pencereKapat();
    const kayit = path.join(k.ev, 'kurulum-argumanlari.txt');
    await kosulBekle(() => fs.existsSync(kayit) && fs.readFileSync(kayit, 'utf8').endsWith('\n'), { aciklama: 'kurulum başladı', sure: 60000 });
    assert.deepEqual(fs.readFileSync(kayit, 'utf8').split('\n'), [o.yol('guncelleme/d-ezadez-kurulum'), '--passive', '']);
    // The closing backup was there before the installer started.
    const kurulumdaYedekler = fs.readFileSync(path.join(k.ev, 'kurulumda-yedekler.txt'), 'utf8').split('\n').filter((a) => a.endsWith('.vzr'));
    assert.equal(kurulumdaYedekler.filter((a) => !oncekiYedekler.includes(a)).length, 1, JSON.stringify({ oncekiYedekler, kurulumdaYedekler }));
    await kosulBekle(() => k.programSurecleri().length === 0, { aciklama: 'program sona erdi' });
    assert.match(o.veriDosyasi('guncelleme/imza-durumu-bekleyen.json'), /"surum":"2\.12\.3"/);
    assert.deepEqual(tanilama(o), []);
  });
});

test('kötü sunucu: eski sürüm, başka platform, kesik ve yavaş indirme, yanlış imza → tek Türkçe ileti, kurulum yok, program çalışır', async () => {
  await sunucu.kullaniciyla({ ZR_SINAMA_KURULUM_SINIRI: String(KURULUM.length + 10) }, async (o, k) => {
    await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
    await guncellemeSekmesi(o);
    await durumBekle(o, PANEL, 'izin');

    // Without automatic checks, so that only the test's own checks run.
    await tikla(o, PANEL + ' [data-islem="izinHayir"]');
    assert.equal((await durumBekle(o, PANEL, 'kapali')).baslik, 'Güncelleme denetimi kapalı');
    // One "Kaydedildi." for one answer.
    await bekle(300);
    assert.equal(await o.betik(`return [...document.querySelectorAll('.vt-bildirim')].filter((b) => b.textContent.includes('Kaydedildi.')).length;`), 1);
    await ekranlar(o, 'panel-kapali');
    const denetle = () => tikla(o, '.vt-guncelleme-paneli .vt-kart__ust button', 'Güncellemeleri denetle');

    // An older release than the running one: nothing new.
    sunulan = bildirim({ surum: '2.12.1' });
    await denetle();
    assert.equal((await durumBekle(o, PANEL, 'guncel')).baslik, 'En güncel sürümü kullanıyorsunuz.');
    await ekranlar(o, 'panel-guncel');
    // A release for another platform only.
    sunulan = bildirim({ platform: 'windows-x86_64' });
    await denetle();
    const baska = await durumBekle(o, PANEL, 'hata');
    assert.equal(baska.baslik, 'Güncellemeler denetlenemedi');
    assert.match(baska.metin, /^[a-z0-9.-]+'ye ulaşılamadı\. İnternet bağlantınızı denetleyip tekrar deneyin\.$/);

    // Downloads that go wrong: the new version is offered, the download fails, nothing runs.
    const indirmeHatasi = async (secenek, beklenen, sure) => {
      sunulan = bildirim(secenek);
      await denetle();
      await durumBekle(o, PANEL, 'yeni');
      await tikla(o, PANEL + ' [data-islem="guncelle"]');
      await durumlariKaydet(o);
      await tikla(o, '.vt-pencere--onay .vt-dugme--birincil', 'Şimdi güncelle');
      const h = await durumBekle(o, PANEL, 'hata', sure);
      assert.deepEqual((await kaydedilenDurumlar(o)).slice(-2), ['indiriliyor', 'hata']);
      assert.equal(h.baslik, beklenen);
      assert.deepEqual(h.dugmeler, ['Tekrar dene', 'Sorun bildir']);
      assert.deepEqual(calistirilabilirler(o), []);
      return h;
    };
    await indirmeHatasi({ yol: '/kesik' }, 'Güncelleme indirilemedi');
    await ekranlar(o, 'panel-hata');
    // Outside the panel the failure stays in view as a strip.
    await ozeteDon(o);
    assert.equal((await durumBekle(o, SERIT, 'hata')).baslik, 'Güncelleme indirilemedi');
    await ekranlar(o, 'serit-hata');
    await guncellemeSekmesi(o);
    await indirmeHatasi({ kurulumImzasi: imzala(BASKA, KURULUM) }, 'Güncelleme doğrulanamadı');

    // A server that trickles: the program stays usable meanwhile, then the time limit ends it.
    sunulan = bildirim({ yol: '/yavas' });
    await denetle();
    await durumBekle(o, PANEL, 'yeni');
    await tikla(o, PANEL + ' [data-islem="guncelle"]');
    await tikla(o, '.vt-pencere--onay .vt-dugme--birincil', 'Şimdi güncelle');
    await durumBekle(o, PANEL, 'indiriliyor');
    await ozeteDon(o);
    await kosulBekle(async () => (await o.belgeBasligi()).startsWith('Özet'), { aciklama: 'özet sayfası' });
    await seritYok(o);
    await guncellemeSekmesi(o);
    assert.equal((await durumBekle(o, PANEL, 'hata', 30000)).baslik, 'Güncelleme indirilemedi');

    // One diagnostics line per failure; no installer was ever started.
    const satirlar = tanilama(o);
    assert.equal(satirlar.length, 4, satirlar.join('\n'));
    assert.match(satirlar[0], /^Güncelleme denetimi: The platform `linux-x86_64` was not found/);
    assert.match(satirlar[1], /^Güncelleme indirme: Network error: /);
    assert.equal(satirlar[2], "Güncelleme indirme: The installer's signature does not verify");
    assert.match(satirlar[3], /^Güncelleme indirme: Network error: Operation too slow/);
    assert.equal(fs.existsSync(path.join(k.ev, 'kurulum-argumanlari.txt')), false);
    assert.equal(o.veriDosyasi('guncelleme/imza-durumu-bekleyen.json'), null);
    assert.equal(k.programSurecleri().length, 1);
    await ozeteDon(o);
    await kosulBekle(async () => (await o.belgeBasligi()).startsWith('Özet'), { aciklama: 'program çalışıyor' });
  });
});
