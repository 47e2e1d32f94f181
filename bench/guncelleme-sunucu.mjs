// Serves the files of one folder over HTTPS on 127.0.0.1 for the update benchmark; prints the port.
import fs from 'node:fs';
import https from 'node:https';
import path from 'node:path';

const [klasor, anahtar, sertifika] = process.argv.slice(2);
const sunucu = https.createServer({ key: fs.readFileSync(anahtar), cert: fs.readFileSync(sertifika) }, (istek, yanit) => {
  const yol = path.join(klasor, path.basename(new URL(istek.url, 'https://x').pathname));
  fs.readFile(yol, (hata, veri) => {
    if (hata) {
      yanit.writeHead(404);
      return yanit.end();
    }
    yanit.writeHead(200, { 'content-type': 'application/json', 'content-length': veri.length });
    yanit.end(veri);
  });
});
sunucu.listen(0, '127.0.0.1', () => console.log(sunucu.address().port));
