// The update server of the end-to-end suites: HTTPS on 127.0.0.1 with a certificate authority
// made here and trusted by the test-only program for one run; manifests and installers signed
// with the keys the test program was built to trust.
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import https from 'node:https';
import os from 'node:os';
import path from 'node:path';

// The test-only program sits next to the program and trusts the keys in the build folder.
export const YAPI = path.dirname(process.env.ZR_PROGRAM || path.resolve('../build/drovalis-zraporu'));
export const SINAMA_PROGRAMI = path.join(YAPI, 'drovalis-zraporu-sinama');

const ANAHTARLAR = path.join(YAPI, 'sinama-anahtarlari');
const gizli = (ad) => crypto.createPrivateKey(fs.readFileSync(path.join(ANAHTARLAR, ad + '.pem')));
export const ANA = gizli('ana');
export const GUNCELLEYICI = gizli('guncelleyici');
export const BASKA = crypto.generateKeyPairSync('ed25519').privateKey;

// Canonical JSON: the engine's own number and string forms, members in UTF-16 order.
export function kanonik(d) {
  if (Array.isArray(d)) return '[' + d.map(kanonik).join(',') + ']';
  if (d && typeof d === 'object')
    return '{' + Object.keys(d).sort().map((k) => JSON.stringify(k) + ':' + kanonik(d[k])).join(',') + '}';
  return JSON.stringify(d);
}
export const imzala = (anahtar, veri) => crypto.sign(null, Buffer.from(veri), anahtar).toString('base64');

export const SIMDI = Date.now();
export const zaman = (ms) => new Date(ms).toISOString().replace(/\.\d{3}Z$/, 'Z');
export const GUN = 86400000;

// yollar: path → handler(istek, yanit); `adres` is set once the server listens.
export async function guncellemeSunucusu() {
  const kok = fs.mkdtempSync(path.join(os.tmpdir(), 'zr-guncelleme-'));
  const o = (...a) => execFileSync('openssl', a, { cwd: kok, stdio: ['ignore', 'ignore', 'pipe'] });
  o('req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256', '-nodes', '-keyout', 'ca.key', '-out', 'ca.pem',
    '-days', '2', '-subj', '/CN=D Ezadez sinama CA', '-addext', 'basicConstraints=critical,CA:TRUE', '-addext', 'keyUsage=critical,keyCertSign');
  o('req', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256', '-nodes', '-keyout', 'sunucu.key', '-out', 'sunucu.csr', '-subj', '/CN=127.0.0.1');
  fs.writeFileSync(path.join(kok, 'ek.cnf'), 'subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n');
  o('x509', '-req', '-in', 'sunucu.csr', '-CA', 'ca.pem', '-CAkey', 'ca.key', '-CAcreateserial', '-out', 'sunucu.pem', '-days', '2', '-extfile', 'ek.cnf');

  const yollar = new Map();
  const sunucu = https.createServer(
    { key: fs.readFileSync(path.join(kok, 'sunucu.key')), cert: fs.readFileSync(path.join(kok, 'sunucu.pem')) },
    (istek, yanit) => {
      const f = yollar.get(new URL(istek.url, 'https://x').pathname);
      if (f) return f(istek, yanit);
      yanit.writeHead(404);
      yanit.end();
    },
  );
  await new Promise((r) => sunucu.listen(0, '127.0.0.1', r));
  const adres = `https://127.0.0.1:${sunucu.address().port}`;
  return {
    adres,
    yollar,
    ca: path.join(kok, 'ca.pem'),
    // The test program's environment for this server.
    ortam: (ek = {}) => ({ ZR_SINAMA_ADRESI: adres + '/indir/d-ezadez/latest.json', ZR_SINAMA_CA: path.join(kok, 'ca.pem'), ...ek }),
    // A fresh user whose test program asks this server (its environment plus `ek`): `fn(o, k)`
    // runs with the first session, which is closed afterwards (its program has to close); the
    // user always goes.
    async kullaniciyla(ek, fn) {
      // the suite chose its program before it loaded the harness
      const { kullaniciOlustur, oturumAc } = await import('./yardimci/ortam.mjs');
      const k = await kullaniciOlustur();
      try {
        Object.assign(k.ortam, this.ortam(ek));
        const o = await oturumAc({ kullanici: k });
        await fn(o, k);
        await o.oturumuKapat();
      } finally {
        await k.kapat();
      }
    },
    async kapat() {
      sunucu.closeAllConnections?.();
      await new Promise((r) => sunucu.close(r));
      fs.rmSync(kok, { recursive: true, force: true });
    },
  };
}

// A signed manifest offering `surum` from `adres + yol`.
export function bildirim(adres, kurulum, { sira = 14, surum = '2.12.3', yol = '/kurulum', platform = 'linux-x86_64', kurulumImzasi, surumler } = {}) {
  const b = {
    version: surum,
    notes: 'Yeni sürüm notları',
    pub_date: zaman(SIMDI),
    platforms: { [platform]: { url: adres + yol, signature: kurulumImzasi ?? imzala(GUNCELLEYICI, kurulum) } },
    urun: 'd-ezadez',
    son_gecerlilik: zaman(SIMDI + 30 * GUN),
    sira,
    anahtar_kimligi: 'vt-2026-10',
    surumler: surumler ?? [{ surum, notlar: ['İmzalı güncelleme'] }],
  };
  b.imza = { alg: 'ed25519', deger: imzala(ANA, 'drovalis-bildirim-v1\n' + kanonik(b)), anahtar: 'vt-2026-10' };
  return b;
}

// Nothing in the update folder may be executable.
export function calistirilabilirler(o) {
  const k = o.yol('guncelleme');
  if (!fs.existsSync(k)) return [];
  return fs.readdirSync(k).filter((a) => (fs.statSync(path.join(k, a)).mode & 0o111) !== 0);
}
