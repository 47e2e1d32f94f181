// First of all: its reads are posted while the rest of the bundle is evaluated.
import { ilkOkumalar as onden } from './uygulamaKabugu/ilkOkumaServisi.js';
import React, { StrictMode, useCallback, useEffect, useRef, useState } from 'react';
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import { depo } from './veriKoprusu/index.js';
import Uygulama from './uygulamaKabugu/Uygulama.jsx';
import { HataSiniri } from './uygulamaKabugu/HataEkrani.jsx';
import { firmaTuru, turGovdesi } from './uygulamaKabugu/firmaTurleri.jsx';
import { temaGecisiniUygula, genelHataIsleyicileriniKur, baslangicHizmeti, kabukHazirBekle, kareCizilince } from './uygulamaKabugu/baslangicServisi.js';
import { SorunPencereleri, sorunBildirimiPenceresi, destekPenceresi } from './sorunBildirimi/index.js';
import * as yedekleme from './yedekleme/index.js';
import * as islemGecmisi from './islemGecmisi/index.js';
import { guncellemeBaslat, useGuncellemeBolumu } from './guncellemeIstemcisi/index.js';
import { DERLEME_SURUMU } from './veriKoprusu/index.js';
import './uygulama.css';

// 1. The bridge's store goes to the audit-log writer.
islemGecmisi.islemGecmisiBagla(depo);
// 2. A theme chosen in an earlier front end.
temaGecisiniUygula();
// 3. Errors no code caught.
genelHataIsleyicileriniKur();
// The first reads (firm list, active settings, the first page's records) were posted by the
// first module; the active kind's code is fetched as soon as the list names it, and the shell's
// own first reads take these answers.
onden.turHazirla((tur) => turGovdesi(firmaTuru(tur)).hazirla().catch(() => {}));

// A slow disk delays the first frame by no more than this; the shell then reads as it goes.
const ILK_CIZIM_EN_COK_BEKLEME_MS = 150;

const baslangic = baslangicHizmeti({ depo, yedekleme, islemGecmisi });
baslangic.kapanisiDinle();
// 5. The version check starts now and runs once the shell has its firm list and its first page
// is on screen, so a close request at any moment waits for it.
const surumIsi = baslangic.surumDenetimi(kabukHazirBekle().then(() => kareCizilince()));

// The update client: created once; the installed version is the host's once it answered (the
// answer to the start's own question for it).
let kuruluSurum = '';
Promise.resolve()
  .then(() => onden.depo.surum())
  .then((v) => {
    kuruluSurum = typeof v === 'string' ? v.trim() : '';
  }, () => {});
let ayarlaraGit = null;
const guncelleme = guncellemeBaslat({
  kurulu: () => kuruluSurum || DERLEME_SURUMU,
  tamYedekAl: () => yedekleme.tamYedekAl(true),
  gizlilikAc: () => ayarlaraGit && ayarlaraGit('gizlilik'),
  sorunBildir: () => sorunBildirimiPenceresi({ sayfa: 'Ayarlar › Güncelleme', surum: kuruluSurum }),
  tanilamaYaz: (satir) => depo.tanilamaYaz(satir),
});
if (guncelleme) {
  baslangic.kapanisGuncellemesiBagla({
    bekliyorMu: () => guncelleme.istemci.kapanistaBekliyor(),
    kur: () => guncelleme.istemci.kapanistaCalistir(),
  });
}
const ayarlaraGitBagla = (f) => {
  ayarlaraGit = f;
};

function Baslangic() {
  const [surumBilgisi, setSurumBilgisi] = useState(null);
  const yukluRef = useRef('');
  yukluRef.current = surumBilgisi ? surumBilgisi.yuklu : '';
  // Stable, so the frame does not rebuild its help area when the version arrives.
  const sorunBildir = useCallback((sayfa, surum) => sorunBildirimiPenceresi({ sayfa, surum }), []);
  const destekGoster = useCallback(() => destekPenceresi({ surum: yukluRef.current }), []);
  const guncellemeBolumu = useGuncellemeBolumu(guncelleme);
  useEffect(() => () => guncelleme && guncelleme.seritiGizle(), []);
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
        depo={onden.depo}
        ondenBitir={onden.bitir}
        ilkDurum={onden.ilkDurum}
        surumBilgisi={surumBilgisi || undefined}
        sorunBildir={sorunBildir}
        destekGoster={destekGoster}
        guncellemeBolumu={guncellemeBolumu || undefined}
        ayarlaraGitBagla={ayarlaraGitBagla}
      />
      <SorunPencereleri />
    </>
  );
}

// 4. Strict mode, the error boundary, the shell: drawn once the first reads are in, so that its
// first renders follow one another without waiting between them for answers.
onden.hazir(ILK_CIZIM_EN_COK_BEKLEME_MS).then(() => {
  const kok = createRoot(document.getElementById('root'));
  // At once, in this task: the answers are here, and the frame waits for nothing else.
  flushSync(() =>
    kok.render(
      <StrictMode>
        <HataSiniri>
          <Baslangic />
        </HataSiniri>
      </StrictMode>,
    ),
  );
});
// The update client's timers start with the page.
if (guncelleme) guncelleme.istemci.baslat();
