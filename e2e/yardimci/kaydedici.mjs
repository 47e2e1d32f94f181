// Makes a small recorder the test user's default handler for the given kinds, so a test can
// see exactly what the program handed to the desktop (each argument appended to a file).
import fs from 'node:fs';
import path from 'node:path';
import { after, before } from 'node:test';

import { kullaniciOlustur, oturumAc } from './ortam.mjs';

export function kaydediciKur(kullanici, turler) {
  const kayitDosyasi = path.join(kullanici.kok, 'acilanlar.txt');
  const betik = path.join(kullanici.kok, 'kaydedici.sh');
  fs.writeFileSync(betik, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${kayitDosyasi}'\n`, { mode: 0o755 });
  const uygulamalar = path.join(kullanici.veriEvi, 'applications');
  fs.mkdirSync(uygulamalar, { recursive: true });
  fs.writeFileSync(
    path.join(uygulamalar, 'zr-kaydedici.desktop'),
    `[Desktop Entry]\nType=Application\nName=Kaydedici\nExec=${betik} %u\nMimeType=${turler.join(';')};\nNoDisplay=true\n`,
  );
  fs.writeFileSync(
    path.join(kullanici.ortam.XDG_CONFIG_HOME, 'mimeapps.list'),
    '[Default Applications]\n' + turler.map((t) => `${t}=zr-kaydedici.desktop`).join('\n') + '\n',
  );
  // What was opened so far, in order.
  return () => {
    try {
      return fs.readFileSync(kayitDosyasi, 'utf8').split('\n').filter(Boolean);
    } catch {
      return [];
    }
  };
}

// One session for a whole file whose user has the recorder as default handler for `turler`.
// Call it at the top level of a test file; `oturum.o` and `oturum.acilanlar` are set in `before`.
export function kaydediciliOturum(turler) {
  const oturum = { o: null, acilanlar: () => [] };
  before(async () => {
    const k = await kullaniciOlustur();
    oturum.acilanlar = kaydediciKur(k, turler);
    oturum.o = await oturumAc({ kullanici: k });
  });
  after(async () => {
    await oturum.o?.kapat();
    await oturum.o?.kullanici.kapat();
  });
  return oturum;
}
