// The shell's side of the import: one flow per frame, its state for the dialog and the settings
// card, and the offer once the firm list and the active firm are known.
import { useEffect, useMemo, useRef, useState } from 'react';
import { yedegiBirlestir as geriYuklemeMotoru } from '../yedekleme/index.js';
import { islemKaydet } from '../islemGecmisi/index.js';
import { onayIste } from '../uygulamaKabugu/ortak/kitKoprusu.js';
import { eskiProgramAktarimi } from './eskiAktarimServisi.js';

export function useEskiProgramAktarimi({ depo, k, turler, yedegiBirlestir = geriYuklemeMotoru }) {
  const [durum, setDurum] = useState({ kokler: [], tasimaBilgisi: null, iceAlma: null });
  const kRef = useRef(k);
  kRef.current = k;
  const akis = useMemo(
    () =>
      eskiProgramAktarimi({
        depo,
        yedegiBirlestir,
        turler,
        tamYedekAl: (sessiz) => kRef.current.tamYedekAl(sessiz),
        islemKaydet,
        bildir: (m, t) => kRef.current.flashMesaj(m, t),
        onayIste,
        firmaListesi: () => ({ aktif: kRef.current.aktif, liste: kRef.current.firmalar }),
        // The list the restore saved (null when it stopped before saving one), then the pages.
        listeyiBenimse: async (yeni) => {
          if (yeni) kRef.current.firmaListesiniUygula(yeni.liste, yeni.aktif);
          await kRef.current.yenidenYukle();
        },
        durumDegisti: setDurum,
      }),
    [depo] // eslint-disable-line react-hooks/exhaustive-deps
  );
  const teklifEdildi = useRef(false);
  useEffect(() => {
    if (teklifEdildi.current || !k.listeOkundu || !k.aktif) return;
    teklifEdildi.current = true;
    akis.baslangictaTeklifEt();
  }, [k.listeOkundu, k.aktif, akis]);

  return {
    iceAlma: durum.iceAlma,
    ayarlar: {
      eskiKokler: durum.kokler,
      tasimaBilgisi: durum.tasimaBilgisi,
      onEskidenAl: akis.eskidenAl,
      onEskiKaldir: akis.eskiKokuKaldir,
    },
    al: akis.eskidenAl,
    kapat: akis.kapat,
    kaldir: akis.eskiKokuKaldir,
  };
}
