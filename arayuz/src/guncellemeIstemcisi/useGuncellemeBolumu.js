// The update client's live state for the shell's pages: one snapshot per change.
import { useEffect, useMemo, useState } from 'react';

export function useGuncellemeBolumu(baglanti) {
  const istemci = baglanti ? baglanti.istemci : null;
  const [durum, setDurum] = useState(() => (istemci ? istemci.durum() : null));
  useEffect(() => {
    if (!baglanti) return undefined;
    setDurum(istemci.durum());
    const birak = istemci.dinle(setDurum);
    baglanti.seritCiz();
    return birak;
  }, [baglanti, istemci]);
  const otomatik = istemci ? istemci.tercihler.otomatik : false;
  // A fresh object only when the choice changes, so the panel is mounted again then.
  const tercihler = useMemo(() => (istemci ? { otomatik, yaz: istemci.tercihler.yaz } : null), [istemci, otomatik]);
  return useMemo(() => {
    if (!istemci || !durum) return null;
    return {
      durum,
      islemler: istemci.islemler,
      tercihler,
      ayrintilar: istemci.ayrintilar,
      panelAcik: baglanti.panelAcik,
    };
  }, [istemci, durum, tercihler, baglanti]);
}
