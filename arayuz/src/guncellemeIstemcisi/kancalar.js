// The update client for the shell's pages. Stable across state changes (a download's progress
// must not redraw the whole frame): the page that shows the state listens itself. Only the
// automatic-check choice makes a new object, so the panel is mounted again then.
import { useEffect, useMemo, useState } from 'react';

export function useGuncellemeBolumu(baglanti) {
  const istemci = baglanti ? baglanti.istemci : null;
  const [otomatik, setOtomatik] = useState(() => (istemci ? istemci.tercihler.otomatik : false));
  useEffect(() => {
    if (!baglanti) return undefined;
    const izle = () => setOtomatik(istemci.tercihler.otomatik);
    izle();
    const birak = istemci.dinle(izle);
    baglanti.seritCiz();
    return birak;
  }, [baglanti, istemci]);
  return useMemo(() => {
    if (!istemci) return null;
    return {
      durum: istemci.durum,
      dinle: istemci.dinle,
      islemler: istemci.islemler,
      tercihler: { otomatik, yaz: istemci.tercihler.yaz },
      ayrintilar: istemci.ayrintilar,
      panelAcik: baglanti.panelAcik,
    };
  }, [istemci, otomatik, baglanti]);
}
