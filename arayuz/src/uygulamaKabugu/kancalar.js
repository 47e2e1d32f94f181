// The shell's state for React: the store (durum/kabukDurumu.js) made once per frame with the
// program's own kit, kinds, backup and audit log, and read through useSyncExternalStore.
import { useEffect, useState, useSyncExternalStore } from 'react';
import { kabukDurumu } from './durum/kabukDurumu.js';
import { FIRMA_TURLERI, turGovdesi } from './firmaTurleri.jsx';
import { firmaListesiniOku, firmaListesiniKaydet } from './firmaListesiServisi.js';
import { ayrilmaSorusu } from './ortak/degisiklikler.js';
import { kit, bildir } from './ortak/kitKoprusu.js';
import { tamYedekAl, tamYedekBagla } from '../yedekleme/index.js';
import { islemKaydet, islemGecmisiBagla } from '../islemGecmisi/index.js';

function kitIslevi(ad) {
  const k = kit();
  return k && typeof k[ad] === 'function' ? k[ad].bind(k) : null;
}

function sayfaDegisti() {
  const menuKapat = kitIslevi('menuKapat');
  if (menuKapat) menuKapat();
  if (typeof window.scrollTo === 'function') {
    try {
      window.scrollTo(0, 0);
    } catch {
      // jsdom has no scrolling
    }
  }
}

function kabukKur({ depo, simdi, ilk }) {
  let kabuk = null;
  const flashMesaj = (metin, tur, secenekler) => kabuk.flashMesaj(metin, tur, secenekler);
  kabuk = kabukDurumu({
    depo,
    simdi,
    ilk,
    turler: FIRMA_TURLERI,
    govdeHazirla: (t) => turGovdesi(t).hazirla(),
    bildir,
    ayrilmaSorusu,
    sayfaDegisti,
    firmaSecici: async (secenekler) => {
      const sec = kitIslevi('firmaSec');
      return sec ? sec(secenekler) : null;
    },
    firmaKullanildi: (id, anahtar) => {
      const kullanildi = kitIslevi('firmaKullanildi');
      if (kullanildi) kullanildi(id, anahtar);
    },
    firmaListesiniOku,
    firmaListesiniKaydet,
    tamYedekAl: (sessiz) => tamYedekAl(sessiz, { depo, bildir: flashMesaj }),
    islemKaydet,
  });
  // The backup and the audit log work on this store and this list (bound by the frame that
  // mounts it).
  const bagla = () => {
    tamYedekBagla({ depo, firmaListesi: kabuk.firmaListesi, bildir: flashMesaj });
    islemGecmisiBagla(depo);
  };
  return { kabuk, bagla };
}

// Answers [what to draw (the store's snapshot), the store with its operations]. `ilk()`, when
// given, answers what the start has already read: the first render then draws the active
// firm's page from it, without a loading frame between.
export function useKabukDurumu({ depo, simdi, ilk }) {
  const [{ kabuk, bagla }] = useState(() => kabukKur({ depo, simdi, ilk }));
  const d = useSyncExternalStore(kabuk.subscribe, kabuk.getSnapshot);
  useEffect(() => {
    bagla();
    kabuk.ac();
    return () => kabuk.kapat();
  }, [kabuk, bagla]);
  // Once the new firm's page is committed: what was read ahead for it and the picker's hold end.
  useEffect(() => {
    kabuk.sayfaCizildi();
  }, [kabuk, d.aktif]);
  return [d, kabuk];
}
