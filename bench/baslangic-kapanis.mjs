// The close sequence in the real window, from the window manager's close request to the end
// of the process, with 10 firms × 5 years of Z reports (about 1.5 MB of JSON per year), and the
// part of it that is the full backup (until the backup file appears). Baseline in the same
// run: the same close with an empty data folder. Prints medians and ratios, asserts nothing.
// Usage: ZR_PROGRAM=... ZR_X_YARDIMCI=... node bench/baslangic-kapanis.mjs [repeats]
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { kullaniciOlustur, oturumAc, kosulBekle } from '../e2e/yardimci/ortam.mjs';

const TEKRAR = Number(process.argv[2] || 5);
const BURASI = path.dirname(new URL(import.meta.url).pathname);
const SURUM = JSON.parse(fs.readFileSync(path.join(BURASI, '../arayuz/package.json'))).version;

function veriKur(k, firmaSayisi, yilSayisi) {
  const veri = path.join(k.veriKoku, 'veri');
  fs.mkdirSync(veri, { recursive: true });
  fs.writeFileSync(path.join(veri, 'surum.txt'), SURUM);
  const liste = Array.from({ length: firmaSayisi }, (_, i) => ({ id: 'olcum' + i, ad: 'Ölçüm Firması ' + (i + 1), tur: 'genel' }));
  fs.writeFileSync(path.join(veri, 'firmalar.json'), JSON.stringify({ aktif: liste[0]?.id ?? 'ana', liste }));
  let bayt = 0;
  for (let f = 0; f < firmaSayisi; f++) {
    for (let y = 0; y < yilSayisi; y++) {
      const yil = JSON.parse(execFileSync(process.execPath, [path.join(BURASI, 'yil-uret.mjs'), String(f * 10 + y + 1)], { maxBuffer: 64 << 20 }));
      yil.yil = 2022 + y;
      const metin = JSON.stringify(yil);
      bayt += Buffer.byteLength(metin);
      fs.writeFileSync(path.join(veri, `f_olcum${f}_zraporu-${2022 + y}.json`), metin);
    }
  }
  return bayt;
}

// One close: request → backup file present → process gone, in milliseconds.
async function kapanis(k) {
  const o = await oturumAc({ kullanici: k });
  const once = new Set(k.klasorListesi('yedekler') || []);
  const bas = performance.now();
  await k.pencereKapat();
  let yedek = null;
  await kosulBekle(
    () => {
      if (yedek === null && (k.klasorListesi('yedekler') || []).some((a) => a.endsWith('.vzr') && !once.has(a))) yedek = performance.now() - bas;
      return k.programSurecleri().length === 0;
    },
    { aralik: 2, sure: 120000, aciklama: 'programın bitmesi' },
  );
  const toplam = performance.now() - bas;
  await o.oturumuKapat();
  for (const a of k.klasorListesi('yedekler') || []) fs.rmSync(k.yol('yedekler/' + a));
  return { toplam, yedek: yedek ?? toplam };
}

const medyan = (l) => l.slice().sort((a, b) => a - b)[l.length >> 1];

async function olc(firma, yil) {
  const k = await kullaniciOlustur();
  try {
    const bayt = veriKur(k, firma, yil);
    const sonuclar = [];
    for (let i = 0; i < TEKRAR; i++) sonuclar.push(await kapanis(k));
    return { bayt, toplam: medyan(sonuclar.map((s) => s.toplam)), yedek: medyan(sonuclar.map((s) => s.yedek)) };
  } finally {
    await k.kapat();
  }
}

const taban = await olc(0, 0);
const dolu = await olc(10, 5);
const mb = (b) => (b / 1048576).toFixed(1);
console.log(`[ölçüm] kapanış boş veri: ${taban.toplam.toFixed(0)} ms (yedek dosyası ${taban.yedek.toFixed(0)} ms'de)`);
console.log(
  `[ölçüm] kapanış 10 firma × 5 yıl (${mb(dolu.bayt)} MB): ${dolu.toplam.toFixed(0)} ms = ${(dolu.toplam / taban.toplam).toFixed(2)}× boş; ` +
    `yedek ${dolu.yedek.toFixed(0)} ms (%${((100 * dolu.yedek) / dolu.toplam).toFixed(0)}), sonrası ${(dolu.toplam - dolu.yedek).toFixed(0)} ms`,
);
