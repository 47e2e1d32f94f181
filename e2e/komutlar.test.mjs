// Host commands that reach the desktop: reports kept to the newest 20, support links handed to
// the desktop's default handler unchanged (and refused ones never), folders and the manual.
// The test user's default handler for mailto:, https:, tel:, folders and HTML pages is a small
// recorder that appends its argument to a file.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { KAYNAK_KOKU, bekle, kosulBekle } from './yardimci/ortam.mjs';
import { kaydediciliOturum } from './yardimci/kaydedici.mjs';

const TURLER = ['x-scheme-handler/mailto', 'x-scheme-handler/https', 'x-scheme-handler/tel', 'inode/directory', 'text/html'];

const oturum = kaydediciliOturum(TURLER);

const katalog = JSON.parse(fs.readFileSync(path.join(KAYNAK_KOKU, 'arayuz/public/drovalis-kit/urunler.json'), 'utf8'));
const { destek } = katalog;
const ad = katalog.urunler.find((u) => u.id === 'd-ezadez').ad;

test('21 kez yazdırılan rapordan en yeni 20 tanesi kalır, her biri açılır', async () => {
  const { o, acilanlar } = oturum;
  fs.mkdirSync(o.yol('raporlar'), { recursive: true });
  fs.writeFileSync(o.yol('raporlar/0-not.txt'), 'dokunulmaz');
  const oncekiAcilan = acilanlar().length;
  const yollar = [];
  for (let i = 0; i < 21; i++) {
    // Report names carry the second: each print in a second of its own.
    const saniye = Math.floor(Date.now() / 1000);
    while (Math.floor(Date.now() / 1000) === saniye) await bekle(20);
    const r = await o.cagir('yazdirma_ac', { html: `<!doctype html><p>Rapor ${i}</p>` });
    assert.equal(r.ok, true, JSON.stringify(r));
    assert.match(path.basename(r.value), /^rapor-\d{8}-\d{6}\.html$/);
    yollar.push(r.value);
  }
  assert.equal(new Set(yollar).size, 21);
  const kalan = o.klasorListesi('raporlar');
  assert.deepEqual(kalan.filter((a) => a.endsWith('.html')), yollar.slice(1).map((y) => path.basename(y)).sort());
  assert.ok(kalan.includes('0-not.txt'));
  assert.equal(fs.readFileSync(yollar[20], 'utf8'), '<!doctype html><p>Rapor 20</p>');
  await kosulBekle(() => acilanlar().length >= oncekiAcilan + 21, { aciklama: '21 açılış' });
  assert.deepEqual(acilanlar().slice(oncekiAcilan), yollar);
});

test('destek bağlantısı varsayılan uygulamaya olduğu gibi ulaşır, reddedilen hiç ulaşmaz', async () => {
  const { o, acilanlar } = oturum;
  const surum = (await o.cagir('uygulama_surumu')).value;
  assert.match(surum, /^\d+\.\d+\.\d+$/);
  const kod = 'VT-20260930-0712-0A1F';
  const asciiAd = ad; // "D Ezadez" has no Turkish letters
  const kabul = [
    `mailto:${destek.eposta}?subject=${encodeURIComponent(`${asciiAd} ${surum} sorun bildirimi ${kod}`)}&body=${encodeURIComponent(
      'Merhaba,\n\nKaydet "çalışmıyor" & %100 takılıyor.\n\nSayfa: -\nOrtam: Masaüstü uygulaması, Linux',
    )}`,
    `mailto:${destek.eposta}?subject=${encodeURIComponent(`${asciiAd} ${surum} destek talebi`)}`,
    `${destek.whatsapp}?text=${encodeURIComponent(`Merhaba, ${ad} ${surum} sorun bildirimi ${kod}.\nAçıklama`)}`,
    destek.telefon_uri,
    `${destek.site}/yardim?konu=yedek`,
  ];
  const ret = [
    `mailto:${destek.eposta}?subject=${`${asciiAd} ${surum} destek talebi`.replaceAll(' ', '+')}`,
    `mailto:${destek.eposta}`,
    `${destek.whatsapp}?text=${encodeURIComponent(`Merhaba, ${ad} ${surum} sorun bildirimi ${kod}.\r\nAçıklama`)}`,
    destek.site,
    `${destek.site}/a b`,
    `${destek.site}/${'a'.repeat(2000 - destek.site.length)}`,
    'https://example.invalid/',
    'javascript:alert(1)',
  ];
  const onceki = acilanlar().length;
  for (const adres of ret) {
    assert.deepEqual(await o.cagir('baglanti_ac', { adres }), { ok: false, error: 'Bu bağlantı açılamaz' }, adres);
  }
  for (const adres of kabul) {
    assert.deepEqual(await o.cagir('baglanti_ac', { adres }), { ok: true, value: null }, adres);
  }
  await kosulBekle(() => acilanlar().length >= onceki + kabul.length, { aciklama: 'bağlantıların açılması' });
  await bekle(300); // a late refused one would show up here
  // Each opening is a process of its own, so their lines may land in any order.
  assert.deepEqual(acilanlar().slice(onceki).sort(), [...kabul].sort());
});

test('klasör ve kılavuz açılır, tanılama satırı yazılır', async () => {
  const { o, acilanlar } = oturum;
  const onceki = acilanlar().length;
  assert.deepEqual(await o.cagir('klasor_ac', { klasor: 'sorun-bildirimleri' }), { ok: true, value: null });
  assert.ok(fs.statSync(o.yol('sorun-bildirimleri')).isDirectory());
  const kilavuz = await o.cagir('kilavuz_ac');
  assert.equal(kilavuz.ok, true, JSON.stringify(kilavuz));
  assert.ok(kilavuz.value.endsWith(path.join('kilavuz', 'index.html')));
  assert.ok(fs.statSync(kilavuz.value).isFile());
  assert.deepEqual(await o.cagir('klasor_ac', { klasor: '..' }), { ok: false, error: 'Geçersiz dosya adı' });
  await kosulBekle(() => acilanlar().length >= onceki + 2, { aciklama: 'klasör ve kılavuz açılışı' });
  assert.deepEqual(acilanlar().slice(onceki).sort(), [o.yol('sorun-bildirimleri'), kilavuz.value].sort());

  assert.deepEqual(await o.cagir('tanilama_yaz', { satir: 'güncelleme\tdenetlenemedi\n' }), { ok: true, value: null });
  assert.match(o.veriDosyasi('gunluk/tanilama.log'), /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d güncellemedenetlenemedi\n$/);
});

test('NUL baytı taşıyan ad başka bir belgenin üzerine yazmaz', async () => {
  const { o } = oturum;
  assert.deepEqual(await o.cagir('veri_yaz', { ad: 'nul-sinama.json', icerik: 'eski' }), { ok: true, value: null });
  assert.deepEqual(await o.cagir('veri_yaz', { ad: 'nul-sinama.json\u0000x', icerik: 'yeni' }), {
    ok: false,
    error: 'Dosya değiştirilemedi: Invalid argument (os error 22)',
  });
  assert.deepEqual(await o.cagir('veri_oku', { ad: 'nul-sinama.json\u0000x' }), {
    ok: false,
    error: 'Okunamadı: Invalid argument (os error 22)',
  });
  assert.equal(o.veriDosyasi('veri/nul-sinama.json'), 'eski');
});

test('yedek komutları yalnız yedekler klasörünü kabul eder', async () => {
  const { o } = oturum;
  for (const klasor of ['guncelleme', 'gunluk', '.'])
    assert.deepEqual(await o.cagir('yedek_yaz', { klasor, ad: 'imza-durumu.json', icerik: '{}' }), {
      ok: false,
      error: 'Geçersiz dosya adı',
    });
  assert.deepEqual(await o.cagir('eski_yedekleri_temizle', { klasor: 'guncelleme', tut: 0 }), {
    ok: false,
    error: 'Geçersiz dosya adı',
  });
  assert.equal(o.dosyaVarMi('guncelleme/imza-durumu.json'), false);
  const yol = await o.cagir('yedek_yaz', { klasor: 'yedekler', ad: 'sinama.vzr', icerik: '{}' });
  assert.equal(yol.ok, true);
  assert.equal(o.veriDosyasi('yedekler/sinama.vzr'), '{}');
});
