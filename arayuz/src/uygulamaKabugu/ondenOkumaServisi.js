// The first reads of a start, begun by the first code of the bundle instead of after the
// frame's first draw: the firm list, then the active firm's settings and the records its first
// page shows (the year `yil` and the one before), with the active kind's code alongside.
// The store answered hands each of these answers once, to the first read of its key; a write of
// that key drops it first, and `bitir()` (called once the first page is up) drops what is left,
// so no read answers older than a save or than the start.
import { ANAHTAR_FIRMALAR, firmaAnahtari } from '../veriKoprusu/anahtarlar.js';
import { listeyiCoz } from './firmaListesi.js';
import { enFazlaBekle } from './enFazlaBekle.js';

export function ondenOku(depo, { yil } = {}) {
  const bekleyen = new Map();
  // The answers already in, by key: the text of each read that succeeded.
  const gelen = new Map();
  // The list as read, when it needed no repair: { liste, aktif }.
  let okunanListe = null;
  let bitti = false;
  // The kind of the active firm once the list has named it, and who waits for it.
  let tur = null;
  let turHazirla = null;
  // Settled once every read begun here (and the kind's code) has settled, whatever the answers.
  const islerSozu = [];
  // A call as a promise, posted at once: a throw becomes a rejection.
  const sozle = (fn) => new Promise((coz) => coz(fn()));
  const bekle = (is) => islerSozu.push(sozle(is).catch(() => {}));
  const basla = (anahtar) => {
    const soz = sozle(() => depo.oku(anahtar));
    soz.then((yazi) => gelen.set(anahtar, yazi), () => {});
    islerSozu.push(soz);
    bekleyen.set(anahtar, soz);
    return soz;
  };
  // Settles after the list's answer was taken in (and the reads it starts were begun).
  const liste = basla(ANAHTAR_FIRMALAR).then(
    (yazi) => {
      // Only a list that needs no repair: any other is written first, and its active firm may
      // not be this one.
      const c = listeyiCoz(yazi);
      if (bitti || c.durum !== 'tamam') return;
      okunanListe = { liste: c.liste, aktif: c.aktif };
      const f = c.liste.find((x) => x.id === c.aktif);
      tur = f ? f.tur : '';
      if (turHazirla) bekle(() => turHazirla(tur));
      basla(firmaAnahtari(c.aktif, 'ayarlar'));
      if (Number.isInteger(yil)) for (const y of [yil, yil - 1]) basla(firmaAnahtari(c.aktif, 'zraporu', y));
    },
    () => {},
  );
  // The installed version, which the frame names: with it in, the first render is not followed
  // by a second one for it. Handed once, like the reads, to the first who asks the store.
  let surum = null;
  let surumSozu = null;
  if (typeof depo.surum === 'function') {
    surumSozu = sozle(() => depo.surum());
    surumSozu.then((s) => (surum = String(s || '')), () => {});
    islerSozu.push(surumSozu);
  }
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
      ...(surumSozu && {
        surum: () => {
          const soz = surumSozu;
          surumSozu = null;
          return soz || depo.surum();
        },
      }),
    },
    // fn(kind) once the list has named the active firm's kind: at once when it already has.
    turHazirla: (fn) => {
      turHazirla = fn;
      if (tur !== null && !bitti) bekle(() => fn(tur));
    },
    // Settles once the reads above and the kind's code are in (or failed), or after `enFazlaMs`:
    // the first frame is then drawn from answers already here, in one go.
    hazir: (enFazlaMs) => enFazlaBekle(liste.then(() => Promise.allSettled(islerSozu)), enFazlaMs),
    // What is already in, for a first render that reads nothing: null before the list came (or
    // when it needs repair, or after `bitir`), else { liste, aktif, surum, yazi(anahtar) } where
    // `surum` is the installed version (null until it answered) and `yazi` answers { yazi } for
    // a read that succeeded and is not dropped, null for any other.
    ilkDurum: () => {
      if (bitti || !okunanListe) return null;
      return {
        ...okunanListe,
        surum,
        yazi: (anahtar) => (bekleyen.has(anahtar) && gelen.has(anahtar) ? { yazi: gelen.get(anahtar) } : null),
      };
    },
    bitir: () => {
      bitti = true;
      bekleyen.clear();
      surumSozu = null;
    },
  };
}
