// The content area: the update strip's place, the page header, the first-steps card's place,
// then the firm's page, "Yükleniyor…", or the settings that could not be read.
import React, { Suspense, useLayoutEffect } from 'react';
import { YedekSekmesi } from '../../ayarlarSayfasi/index.js';
import { HizliEylemDugmesi } from './Cubuklar.jsx';
import { hazirIsaretle } from './kancalar.js';

function Yukleniyor() {
  return (
    <p className="zr-yukleniyor" role="status">
      Yükleniyor…
    </p>
  );
}

// Commits with the body only, once its code is in; set as the page is committed, before the frame
// that shows it is painted (whoever waits for it waits for that frame after it).
function HazirIsareti() {
  useLayoutEffect(hazirIsaretle, []);
  return null;
}

// The firm's settings could not be read: its pages cannot be drawn, but backup and restore
// (Settings › Yedekleme ve veri) need no settings and stay at hand while the read is retried.
function AyarlarOkunamadi({ hata, p }) {
  return (
    <div className="zr-ayar-okunamadi">
      <div className="vt-serit vt-serit--hata" role="alert">
        <div className="vt-serit__govde">
          <strong className="vt-serit__baslik">Firma ayarları okunamadı</strong>
          <p className="vt-serit__metin">
            “{hata.dosya}” okunamadı: {hata.hata}. Dosyaya dokunulmadı; birkaç saniyede bir yeniden denenir. Firmanın sayfaları ayarlar okununca açılır; bu arada yedek alabilir ya da yedekten kayıt alabilirsiniz.
          </p>
        </div>
      </div>
      <h2 className="zr-ayar-okunamadi__baslik">Yedekleme ve veri</h2>
      <YedekSekmesi p={p} />
    </div>
  );
}

// The page itself: the kind's body with the bag once the active firm's settings are in.
function Sayfa({ d, Govde, b }) {
  if (d.ayarlarHazir)
    return (
      // Until the kind's code (or a screen's) is in, the page keeps the loading look.
      <Suspense fallback={<Yukleniyor />}>
        <Govde key={d.aktif + '#' + d.govdeSurumu} b={b} sekme={b.sekme} />
        <HazirIsareti />
      </Suspense>
    );
  if (d.ayarOkumaHatasi) return <AyarlarOkunamadi hata={d.ayarOkumaHatasi} p={b.ayarlarProps} />;
  return <Yukleniyor />;
}

// baslik, altBaslik: the page header's texts; eylem: the quick action or null; refs: the
// content area, the heading and the first-steps card's place.
export function SayfaAlani({ d, Govde, b, baslik, altBaslik, eylem, setSekme, icerikRef, baslikRef, ilkAdimYeri }) {
  return (
    <main className="vt-icerik" id="icerik" tabIndex={-1} ref={icerikRef}>
      <div className="zr-serit-yeri" data-vt-serit-yeri="" />
      <div className="vt-sayfa-basligi">
        <div>
          <h1 className="vt-sayfa-basligi__baslik" tabIndex={-1} ref={baslikRef}>
            {baslik}
          </h1>
          <p className="vt-sayfa-basligi__alt">{altBaslik}</p>
        </div>
        {eylem ? (
          <div className="vt-sayfa-basligi__islemler vt-yalniz-masaustu">
            <HizliEylemDugmesi eylem={eylem} setSekme={setSekme} />
          </div>
        ) : null}
      </div>
      <div ref={ilkAdimYeri} data-vt-ilk-adimlar-yeri="" />
      <Sayfa d={d} Govde={Govde} b={b} />
    </main>
  );
}
