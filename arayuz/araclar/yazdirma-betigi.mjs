// Writes the SHA-256 digest of the print page's button script into its module, so the page's
// own security policy always names exactly the script it carries. Run before every build.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const BURASI = path.dirname(fileURLToPath(import.meta.url));
export const BETIK_DOSYASI = path.resolve(BURASI, '../src/disaAktarmaYardimcilari/yazdirmaBetigi.js');

export function betikOzeti(metin) {
  return 'sha256-' + crypto.createHash('sha256').update(metin, 'utf8').digest('base64');
}

const OZET_SATIRI = /^export const DUGME_BETIGI_OZETI = '[^']*';$/m;

export async function ozetiYaz(dosya = BETIK_DOSYASI) {
  const { DUGME_BETIGI } = await import(pathToFileURL(dosya).href + '?t=' + Date.now());
  const eski = fs.readFileSync(dosya, 'utf8');
  if (!OZET_SATIRI.test(eski)) throw new Error(dosya + ': özet satırı bulunamadı');
  const yeni = eski.replace(OZET_SATIRI, `export const DUGME_BETIGI_OZETI = '${betikOzeti(DUGME_BETIGI)}';`);
  if (yeni !== eski) fs.writeFileSync(dosya, yeni);
  return yeni !== eski;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  await ozetiYaz();
}
