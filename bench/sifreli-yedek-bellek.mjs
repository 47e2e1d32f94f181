// The program's peak memory while it opens an encrypted backup whose text inflates to 500 MiB
// (a full backup of Z reports, Turkish text, as the web edition writes it), against the same
// program idle in the same run. The page asks `sifreli_yedegi_ac` as the password dialog does and
// keeps only the answer's length, so only the host's road is measured: decoding, decrypting,
// inflating and the answer to the page. Prints "[ölçüm] şifreli yedek 500 MiB: en yüksek <MB>
// (boşta <MB>, fark <MB>) <s> s" from the program's VmHWM, then the answer to a backup past the
// 512 MiB bound.
// Usage: ZR_PROGRAM=$PWD/build/drovalis-zraporu node bench/sifreli-yedek-bellek.mjs [MiB]
import crypto from 'node:crypto';
import fs from 'node:fs';
import zlib from 'node:zlib';
import { oturumAc } from '../e2e/yardimci/ortam.mjs';

const MIB = Number(process.argv[2] || 500);
const SIFRE = 'Ölçüm şifresi';

function sifrele(duz, parola) {
  const tuz = crypto.randomBytes(16);
  const nonce = crypto.randomBytes(12);
  const bas = Buffer.concat([Buffer.from('ZRYK'), Buffer.from([1, 1, 15, 8, 1, 0]), tuz, nonce]);
  const anahtar = crypto.scryptSync(Buffer.from(parola.normalize('NFC'), 'utf8'), tuz, 32, { N: 32768, r: 8, p: 1, maxmem: 64 << 20 });
  const s = crypto.createCipheriv('aes-256-gcm', anahtar, nonce);
  s.setAAD(bas);
  const sifreli = Buffer.concat([s.update(duz), s.final()]);
  return Buffer.concat([bas, s.getAuthTag(), sifreli]).toString('base64');
}

// A full backup whose text is `bayt` bytes long, gzipped a piece at a time.
function yedek(bayt) {
  const kayit = JSON.stringify({ anahtar: 'AB100001__2026-03-01__1', sicilNo: 'AB100001', tarih: '2026-03-01', zNo: '1', aciklama: 'Şube Çarşı Ödemesi ğüşıöç', nakit: '1.453,05', pos: '250,00' });
  const bas = '{"tur":"tam","uygulama":"drovalis-zraporu","surum":3,"firmalar":[],"firma":"","olusturma":"2026-11-19T09:05:07.120Z","dosyalar":{"f_ana_zraporu-2026.json":"[';
  const son = ']"}}';
  const parca = JSON.stringify(kayit + ',').slice(1, -1);
  const adet = Math.floor((bayt - bas.length - son.length) / Buffer.byteLength(parca));
  const gz = zlib.createGzip({ level: 6 });
  const parcalar = [];
  gz.on('data', (b) => parcalar.push(b));
  const blok = Buffer.from(parca.repeat(10000));
  gz.write(bas);
  for (let i = 0; i < Math.floor(adet / 10000); i++) gz.write(blok);
  gz.write(parca.repeat(adet % 10000));
  gz.write(' '.repeat(bayt - bas.length - son.length - adet * Buffer.byteLength(parca)));
  gz.end(son);
  return new Promise((coz) => gz.on('end', () => coz(Buffer.concat(parcalar))));
}

const hwm = (pid) => Number(/^VmHWM:\s+(\d+)/m.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]) / 1024;

const o = await oturumAc();
try {
  const [pid] = o.programSurecleri();
  const bosta = hwm(pid);
  const acik = async (veri) => {
    const bas = Date.now();
    const sonuc = await o.asenkronBetik(
      `const [veri, sifre, bitti] = arguments;
       window.kabuk.cagir('sifreli_yedegi_ac', { veri, sifre }).then((t) => bitti({ uzunluk: t.length }), (h) => bitti({ hata: String(h) }));`,
      veri,
      SIFRE,
    );
    return { ...sonuc, sure: (Date.now() - bas) / 1000 };
  };
  const buyuk = sifrele(await yedek(MIB << 20), SIFRE);
  const s = await acik(buyuk);
  if (s.hata) throw new Error(s.hata);
  const tepe = hwm(pid);
  console.log(`[ölçüm] şifreli yedek ${MIB} MiB (dosya ${(buyuk.length / 1048576).toFixed(1)} MB base64): en yüksek ${tepe.toFixed(0)} MB (boşta ${bosta.toFixed(0)} MB, fark ${(tepe - bosta).toFixed(0)} MB) ${s.sure.toFixed(1)} s, metin ${s.uzunluk} karakter`);
  const asan = await acik(sifrele(await yedek((512 << 20) + 1), SIFRE));
  console.log(`[ölçüm] 512 MiB'yi aşan yedek: ${asan.hata ?? 'açıldı, ' + asan.uzunluk + ' karakter'} (${asan.sure.toFixed(1)} s), en yüksek ${hwm(pid).toFixed(0)} MB`);
} finally {
  await o.kapat();
}
