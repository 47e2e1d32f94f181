// The data-folder decision at start-up through the real program: an earlier data folder is
// moved and the user is told once in a message box; another copy's migration lock ends the
// start with a box that has no window behind it.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { agac } from './konum-agac.mjs';
import { pencereler, xdotool } from './yardimci/etkilesim.mjs';
import { bekle, kosulBekle, kullaniciOlustur, zamanAsimi } from './yardimci/ortam.mjs';

const SURE = { timeout: 120000 };
const KUTU = 'Drovalis D Ezadez';

// Focus and Return, as a user would; the main window coming up may take the focus back first,
// so the key is pressed again until the box is gone.
async function kutuyuOnayla(k) {
  await kosulBekle(
    async () => {
      const [kimlik] = await pencereler(k, KUTU);
      if (!kimlik) return true;
      await xdotool(k, 'windowfocus', '--sync', kimlik).catch(() => {});
      await xdotool(k, 'key', 'Return').catch(() => {});
      await bekle(500);
      return (await pencereler(k, KUTU)).length === 0;
    },
    { sure: 30000, aciklama: 'kutunun kapanması' },
  );
}

function eskiKokHazirla(k) {
  const eski = path.join(k.belgeler, 'Drovalis D Ezadez');
  const yaz = (goreli, icerik) => {
    fs.mkdirSync(path.dirname(path.join(eski, goreli)), { recursive: true });
    fs.writeFileSync(path.join(eski, goreli), icerik);
  };
  yaz('veri/firmalar.json', JSON.stringify({ aktif: 'k1', liste: [{ id: 'k1', ad: 'Kuzey Gıda Ltd', tur: 'genel' }] }));
  yaz('veri/f_k1_zraporu-2026.json', JSON.stringify({ kayitlar: [{ zNo: 41, toplam: 1234.5 }] }));
  yaz('veri/surum.txt', '2.11.0');
  yaz('yedekler/Yedek - D Ezadez - 2026-03-01 1410.vzr', JSON.stringify({ tur: 'tam', dosyalar: {} }));
  yaz('gonderilecek/mart.xls', Buffer.from([0xd0, 0xcf, 0x11, 0xe0, 0, 1, 2, 3]));
  return eski;
}

test('eski veri klasörü açılışta taşınır, kullanıcıya bir kez söylenir; ikinci açılış bir şey demez', SURE, async () => {
  const k = await kullaniciOlustur();
  try {
    const eski = eskiKokHazirla(k);
    const onceki = agac(eski);

    const ilk = k.programCalistir();
    // The main window is up and titled with the version; the box stands over it, once.
    await kosulBekle(async () => (await xdotool(k, 'search', '--onlyvisible', '--name', '^Drovalis D Ezadez 2\\.12\\.2$').catch(() => '')) !== '', {
      aciklama: 'ana pencere',
    });
    await kosulBekle(async () => (await pencereler(k, KUTU)).length > 0, { aciklama: 'taşındı iletisi' });
    await bekle(500);
    assert.equal((await pencereler(k, KUTU)).length, 1);
    await kutuyuOnayla(k);

    assert.match(ilk.stderr(), /\[veri konumu\] eski kök .*Drovalis D Ezadez \(dolu\), yeni kök .*DrovalisApp\/D Ezadez \(boş\/yok\)\n/);
    assert.match(ilk.stderr(), /\[veri konumu\] sonuç: tasindi → .*\/DrovalisApp\/D Ezadez\n/);
    assert.equal(fs.existsSync(eski), false);
    const yeni = agac(k.veriKoku);
    const isaret = JSON.parse(fs.readFileSync(path.join(k.veriKoku, 'konum-tasima.json'), 'utf8'));
    assert.equal(isaret.yontem, 'yeniden-adlandirma');
    assert.equal(isaret.dosyalar.length, 5);
    // The started page may already have recorded the new version; every other file moved as it was.
    for (const [ad, icerik] of Object.entries(onceki)) {
      if (ad === 'veri/surum.txt' && yeni[ad] !== icerik) assert.equal(yeni[ad], crypto.createHash('sha256').update('2.12.2').digest('hex'), ad);
      else assert.equal(yeni[ad], icerik, ad);
    }

    await k.pencereKapat();
    const bitis = await Promise.race([ilk.bitis, zamanAsimi(30000)]);
    assert.equal(bitis?.kod, 0, 'program kapanmadı');

    const ikinci = k.programCalistir();
    await kosulBekle(async () => (await k.pencereBasligi()) === 'Drovalis D Ezadez 2.12.2', { aciklama: 'ikinci açılış' });
    await kosulBekle(() => /sonuç: /.test(ikinci.stderr()), { aciklama: 'karar satırı' });
    // The box would come right after the title; give it time to appear if it were coming.
    await bekle(1500);
    assert.deepEqual(await pencereler(k, KUTU), []);
    assert.match(ikinci.stderr(), /^\[veri konumu\] sonuç: yok → .*\/DrovalisApp\/D Ezadez$/m);
    assert.doesNotMatch(ikinci.stderr(), /eski kök/);
    assert.equal(agac(k.veriKoku)['veri/firmalar.json'], onceki['veri/firmalar.json']);
    await k.pencereKapat();
    assert.equal((await Promise.race([ikinci.bitis, zamanAsimi(30000)]))?.kod, 0);
  } finally {
    await k.kapat();
  }
});

test('başka bir örneğin taşıma kilidi: pencere açılmadan ileti, Tamam ile 0 çıkış, klasörlere dokunulmaz', SURE, async () => {
  const k = await kullaniciOlustur();
  try {
    const eski = eskiKokHazirla(k);
    const onceki = agac(eski);
    const kilit = path.join(k.belgeler, 'DrovalisApp', '.d-ezadez-tasima.kilit');
    fs.mkdirSync(path.dirname(kilit), { recursive: true });
    fs.writeFileSync(kilit, 'pid=1 2026-03-05T10:20:30+03:00\n');

    const bas = Date.now();
    const p = k.programCalistir();
    await kosulBekle(async () => (await pencereler(k, KUTU)).length > 0, { sure: 30000, aciklama: 'kilitli iletisi' });
    // It waited for the other copy: 40 × 250 ms.
    assert.ok(Date.now() - bas >= 10000, `${Date.now() - bas} ms`);
    assert.match(p.stderr(), /^\[veri konumu\] başka bir örnek taşıma yapıyor; bu örnek kapanacak\n$/);
    const anaPencere = await xdotool(k, 'search', '--name', '^Drovalis D Ezadez 2').catch(() => '');
    assert.equal(anaPencere, '', 'ana pencere kurulmadı');
    await kutuyuOnayla(k);
    const bitis = await Promise.race([p.bitis, zamanAsimi(10000)]);
    assert.equal(bitis?.kod, 0);
    assert.deepEqual(agac(eski), onceki);
    assert.equal(fs.existsSync(k.veriKoku), false);
    assert.equal(fs.readFileSync(kilit, 'utf8'), 'pid=1 2026-03-05T10:20:30+03:00\n');
  } finally {
    await k.kapat();
  }
});
