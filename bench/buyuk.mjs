// The program's side of the large-document measurement: a fresh user whose `veri` folder holds
// the files of the given folder, the real program under WebDriver, bench/buyuk-olcum.js in the
// page through window.kabuk.cagir. Prints "[ölçüm] buyuk ..." on stdout.
// Usage: ZR_PROGRAM=... node bench/buyuk.mjs <folder of yil-*.json>
import fs from 'node:fs';
import path from 'node:path';
import { kullaniciOlustur, oturumAc } from '../e2e/yardimci/ortam.mjs';

const kaynak = process.argv[2];
const betik = fs.readFileSync(new URL('./buyuk-olcum.js', import.meta.url), 'utf8');
const k = await kullaniciOlustur();
let cikti;
try {
  const veri = path.join(k.veriKoku, 'veri');
  fs.mkdirSync(veri, { recursive: true });
  for (const ad of fs.readdirSync(kaynak)) fs.copyFileSync(path.join(kaynak, ad), path.join(veri, ad));
  const o = await oturumAc({ kullanici: k });
  try {
    await o.wd('POST', '/timeouts', { script: 600000 });
    cikti = await o.asenkronBetik(`${betik}\nwindow.zrBuyukOlc(window.kabuk.cagir, arguments[arguments.length - 1]);`);
  } finally {
    await o.kapat();
  }
} finally {
  await k.kapat();
}
console.log(`[ölçüm] buyuk ${cikti}`);
