// The shell's side of the import: one flow per frame, its state for the dialog and the settings
// card, and the offer once the firm list and the active firm are known.
import { useEffect, useMemo, useRef, useState } from 'react';
import { yedegiBirlestir as geriYuklemeMotoru } from '../yedekleme/index.js';
import { islemKaydet } from '../islemGecmisi/index.js';
import { onayIste } from '../uygulamaKabugu/ortak/kitKoprusu.js';
import { eskiProgramAktarimi } from './eskiAktarimServisi.js';

// kabuk: the shell's store (firmaListesi, flashMesaj, tamYedekAl, firmaListesiniUygula,
// yenidenYukle); firmaHazir: the firm list is read and a firm is active.
export function useEskiProgramAktarimi({ depo, kabuk, turler, firmaHazir, yedegiBirlestir = geriYuklemeMotoru }) {
  const [durum, setDurum] = useState({ kokler: [], tasimaBilgisi: null, iceAlma: null });
  const akis = useMemo(
    () =>
      eskiProgramAktarimi({
        depo,
        yedegiBirlestir,
        turler,
        tamYedekAl: (sessiz) => kabuk.tamYedekAl(sessiz),
        islemKaydet,
        bildir: (m, t) => kabuk.flashMesaj(m, t),
        onayIste,
        firmaListesi: kabuk.firmaListesi,
        // The list the restore saved (null when it stopped before saving one), then the pages.
        listeyiBenimse: async (yeni) => {
          if (yeni) kabuk.firmaListesiniUygula(yeni.liste, yeni.aktif);
          await kabuk.yenidenYukle();
        },
        durumDegisti: setDurum,
      }),
    [depo, yedegiBirlestir, turler, kabuk],
  );
  const teklifEdildi = useRef(false);
  useEffect(() => {
    if (teklifEdildi.current || !firmaHazir) return;
    teklifEdildi.current = true;
    akis.baslangictaTeklifEt();
  }, [firmaHazir, akis]);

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
