// The files of a folder tree by relative path ("veri/firmalar.json"), each as its SHA-256,
// for comparing a moved data folder with what it was. The lock a program holds on the data root
// it runs from is no data and is left out.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

export function agac(kok, { isaretsiz = false } = {}) {
  const sonuc = {};
  const gez = (k, onek) => {
    for (const g of fs.readdirSync(k, { withFileTypes: true })) {
      const goreli = onek + g.name;
      if (g.isDirectory()) gez(path.join(k, g.name), goreli + '/');
      else if (!(isaretsiz && goreli === 'konum-tasima.json') && goreli !== '.d-ezadez-calisiyor.kilit')
        sonuc[goreli] = crypto.createHash('sha256').update(fs.readFileSync(path.join(k, g.name))).digest('hex');
    }
  };
  gez(kok, '');
  return sonuc;
}
