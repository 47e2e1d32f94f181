import React, { useEffect, useLayoutEffect, useRef, useState, useId } from 'react';
import { kit } from './kitKoprusu.js';
import { Simge } from './Simge.jsx';

// Bridges a layer of the page's component tree to the kit's layer manager. The owner's
// `acik` is the truth: a layer the kit closed on its own (Esc, backdrop, close button) is
// opened again when the owner still wants it open, and a layer the owner closes is closed in
// the kit without a question, even when its form still differs from its baseline.
export function Katman({ acik, kapaninca, cekmece = false, ust = false, korumali = false, korumaAnahtari, sinif, children }) {
  const kokRef = useRef(null);
  const kapanincaRef = useRef(kapaninca);
  kapanincaRef.current = kapaninca;
  const korumaRef = useRef(null);
  const kitKapattiRef = useRef(false);
  const [kapanis, setKapanis] = useState(0);

  const korumaBirak = () => {
    const k = korumaRef.current;
    korumaRef.current = null;
    if (k && typeof k.birak === 'function') k.birak();
  };

  const kitteAc = () => {
    const kok = kokRef.current;
    if (!kok) return;
    const d = kit();
    if (!d || typeof d.ac !== 'function') {
      kok.hidden = false;
      return;
    }
    d.ac(kok, {
      kapaninca: (neden) => {
        if (neden === 'react') return;
        korumaBirak();
        kitKapattiRef.current = true;
        setKapanis((n) => n + 1);
        if (typeof kapanincaRef.current === 'function') kapanincaRef.current(neden);
      },
    });
  };

  const kitteKapat = () => {
    korumaBirak();
    const kok = kokRef.current;
    if (!kok) return;
    const d = kit();
    if (!d || typeof d.kapat !== 'function') {
      kok.hidden = true;
      return;
    }
    d.kapat(kok, 'react');
    // Whatever the kit decided, a layer its owner closed must not stay open; on a closed
    // layer this second call does nothing.
    d.kapat(kok, 'zorla');
  };

  // Protection is attached a moment after opening and released before the layer closes.
  useEffect(() => {
    if (!acik || !korumali) return undefined;
    const z = setTimeout(() => {
      const kok = kokRef.current;
      const d = kit();
      if (!kok || !d || typeof d.degisiklikKorumasi !== 'function') return;
      const hedef = kok.querySelector('.vt-pencere, .vt-cekmece') || kok;
      korumaRef.current = d.degisiklikKorumasi(hedef);
    }, 0);
    return () => {
      clearTimeout(z);
      korumaBirak();
    };
  }, [acik, korumali, kapanis]);

  useEffect(() => {
    if (korumaRef.current && typeof korumaRef.current.sifirla === 'function') korumaRef.current.sifirla();
  }, [korumaAnahtari]);

  useLayoutEffect(() => {
    if (!acik) return undefined;
    kitKapattiRef.current = false;
    kitteAc();
    return kitteKapat;
  }, [acik]);

  // The kit closed it while the owner keeps it open (a busy dialog): open it again.
  useEffect(() => {
    if (!kitKapattiRef.current) return undefined;
    kitKapattiRef.current = false;
    if (!acik) return undefined;
    const z = setTimeout(kitteAc, 0);
    return () => clearTimeout(z);
  }, [kapanis, acik]);

  const siniflar = ['vt-katman', cekmece ? 'vt-katman--cekmece' : '', ust ? 'vt-katman--ust' : '', sinif || ''].filter(Boolean).join(' ');
  const karartmaTiklandi = () => {
    const d = kit();
    if (!d || typeof d.kapat !== 'function') kapanincaRef.current?.('vazgec');
  };
  return (
    <div ref={kokRef} className={siniflar} hidden lang="tr">
      <div className="vt-karartma" onClick={karartmaTiklandi} />
      {children}
    </div>
  );
}

function KapatDugmesi({ kapaninca }) {
  const tikla = () => {
    const d = kit();
    // With the kit the close attribute does it (and asks first when protected).
    if (!d || typeof d.kapat !== 'function') kapaninca?.('dugme');
  };
  return (
    <button type="button" className="vt-dugme vt-dugme--simge vt-dugme--metin" aria-label="Kapat" data-vt-kapat="" onClick={tikla}>
      <Simge ad="carpi" />
    </button>
  );
}

function Govde({ gonder, children }) {
  if (!gonder) return children;
  const gonderildi = (e) => {
    e.preventDefault();
    gonder(e);
  };
  return (
    <form noValidate onSubmit={gonderildi}>
      {children}
    </form>
  );
}

// The window's or drawer's header with the title and the close button, its body and footer.
function Parcalar({ onek, baslikId, baslik, baslikSinif, kapaninca, alt, children }) {
  return (
    <>
      <header className={onek + '__baslik'}>
        <h2 id={baslikId} className={baslikSinif}>
          {baslik}
        </h2>
        <KapatDugmesi kapaninca={kapaninca} />
      </header>
      <div className={onek + '__govde'}>{children}</div>
      {alt ? <footer className={onek + '__alt'}>{alt}</footer> : null}
    </>
  );
}

export function Pencere({ acik, kapaninca, baslik, genislik, sinif, alt, gonder, korumali = false, korumaAnahtari, ust, children }) {
  const baslikId = useId();
  const siniflar = ['vt-pencere', genislik ? 'vt-pencere--' + genislik : '', sinif || ''].filter(Boolean).join(' ');
  return (
    <Katman acik={acik} kapaninca={kapaninca} korumali={korumali} korumaAnahtari={korumaAnahtari} ust={ust}>
      <div className={siniflar} role="dialog" aria-modal="true" aria-labelledby={baslikId} tabIndex={-1}>
        <Govde gonder={gonder}>
          <Parcalar onek="vt-pencere" baslikId={baslikId} baslik={baslik} baslikSinif="vt-pencere__baslik-metni" kapaninca={kapaninca} alt={alt}>
            {children}
          </Parcalar>
        </Govde>
      </div>
    </Katman>
  );
}

export function Cekmece({ acik, kapaninca, baslik, alt, gonder, korumaAnahtari, children }) {
  const baslikId = useId();
  // A drawer is always a form, with or without a submit action.
  return (
    <Katman acik={acik} kapaninca={kapaninca} cekmece korumali korumaAnahtari={korumaAnahtari}>
      <section className="vt-cekmece" role="dialog" aria-modal="true" aria-labelledby={baslikId} tabIndex={-1}>
        <Govde gonder={(e) => gonder?.(e)}>
          <Parcalar onek="vt-cekmece" baslikId={baslikId} baslik={baslik} kapaninca={kapaninca} alt={alt}>
            {children}
          </Parcalar>
        </Govde>
      </section>
    </Katman>
  );
}
