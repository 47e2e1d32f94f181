import React, { StrictMode, useCallback, useEffect, useRef, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { depo } from './veriKoprusu/index.js';
import Uygulama from './uygulamaKabugu/Uygulama.jsx';
import { HataSiniri } from './uygulamaKabugu/HataEkrani.jsx';
import { temaGecisiniUygula, genelHataIsleyicileriniKur, baslangicHizmeti, kabukHazirBekle } from './uygulamaKabugu/baslangicServisi.js';
import { SorunPencereleri, sorunBildirimiPenceresi, destekPenceresi } from './sorunBildirimi/index.js';
import * as yedekleme from './yedekleme/index.js';
import * as islemGecmisi from './islemGecmisi/index.js';
import './uygulama.css';

// 1. The bridge's store goes to the audit-log writer.
islemGecmisi.islemGecmisiBagla(depo);
// 2. A theme chosen in an earlier front end.
temaGecisiniUygula();
// 3. Errors no code caught.
genelHataIsleyicileriniKur();

const baslangic = baslangicHizmeti({ depo, yedekleme, islemGecmisi });
baslangic.kapanisiDinle();
// 5. The version check starts now and runs once the shell has its firm list, so a close
// request at any moment waits for it.
const surumIsi = baslangic.surumDenetimi(kabukHazirBekle());
// The update client hands its install-at-close step here when it is wired:
// baslangic.kapanisGuncellemesiBagla({ bekliyorMu, kur }).

function Baslangic() {
  const [surumBilgisi, setSurumBilgisi] = useState(null);
  const yukluRef = useRef('');
  yukluRef.current = surumBilgisi ? surumBilgisi.yuklu : '';
  // Stable, so the frame does not rebuild its help area when the version arrives.
  const sorunBildir = useCallback((sayfa, surum) => sorunBildirimiPenceresi({ sayfa, surum }), []);
  const destekGoster = useCallback(() => destekPenceresi({ surum: yukluRef.current }), []);
  useEffect(() => {
    let iptal = false;
    surumIsi.then((b) => !iptal && setSurumBilgisi(b));
    return () => {
      iptal = true;
    };
  }, []);
  return (
    <>
      <Uygulama
        surumBilgisi={surumBilgisi || undefined}
        sorunBildir={sorunBildir}
        destekGoster={destekGoster}
      />
      <SorunPencereleri />
    </>
  );
}

// 4. Strict mode, the error boundary, the shell.
createRoot(document.getElementById('root')).render(
  <StrictMode>
    <HataSiniri>
      <Baslangic />
    </HataSiniri>
  </StrictMode>,
);
