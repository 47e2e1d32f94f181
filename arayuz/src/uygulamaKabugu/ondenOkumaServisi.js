// The first reads of a start, begun while the page's code runs instead of after the frame's first
// draw: the firm list, then the active firm's settings, with the active kind's code alongside.
// The store answered hands each of these answers once, to the first read of its key; a write of
// that key drops it first, and `bitir()` (called once the first page is up) drops what is left,
// so no read answers older than a save or than the start.
import { ANAHTAR_FIRMALAR, firmaAnahtari } from '../veriKoprusu/anahtarlar.js';
import { listeyiCoz } from './firmaListesi.js';

export function ondenOku(depo, { turHazirla = () => {} } = {}) {
  const bekleyen = new Map();
  let bitti = false;
  const basla = (anahtar) => {
    const soz = Promise.resolve().then(() => depo.oku(anahtar));
    soz.catch(() => {});
    bekleyen.set(anahtar, soz);
    return soz;
  };
  basla(ANAHTAR_FIRMALAR).then(
    (yazi) => {
      // Only a list that needs no repair: any other is written first, and its active firm may
      // not be this one.
      const c = listeyiCoz(yazi);
      if (bitti || c.durum !== 'tamam') return;
      const f = c.liste.find((x) => x.id === c.aktif);
      turHazirla(f ? f.tur : '');
      basla(firmaAnahtari(c.aktif, 'ayarlar'));
    },
    () => {},
  );
  return {
    depo: {
      ...depo,
      oku: (anahtar) => {
        const soz = bekleyen.get(anahtar);
        if (!soz) return depo.oku(anahtar);
        bekleyen.delete(anahtar);
        return soz;
      },
      yaz: (anahtar, yazi) => {
        bekleyen.delete(anahtar);
        return depo.yaz(anahtar, yazi);
      },
    },
    bitir: () => {
      bitti = true;
      bekleyen.clear();
    },
  };
}
