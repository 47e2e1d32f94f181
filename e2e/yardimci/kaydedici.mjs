// Makes a small recorder the test user's default handler for the given kinds, so a test can
// see exactly what the program handed to the desktop (each argument appended to a file).
import fs from 'node:fs';
import path from 'node:path';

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
