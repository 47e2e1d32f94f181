import React, { useEffect } from 'react';
import { URUN_ADI, DERLEME_SURUMU } from './ortak/urun.js';

// The frame of the application; the firm screens mount here as they are built. The start page
// stays plain text: an icon or the logo here costs a visible part of the first paint.
export default function Uygulama() {
  useEffect(() => {
    document.documentElement.dataset.zrHazir = '1';
  }, []);
  return (
    <main className="zr-uygulama" id="zr-ana">
      <section className="vt-bos-durum zr-karsilama" aria-labelledby="zr-karsilama-baslik">
        <h1 className="vt-bos-durum__baslik" id="zr-karsilama-baslik">
          {URUN_ADI}
        </h1>
        <p className="vt-bos-durum__metin">ÖKC Z raporu ve muhasebe fişi · sürüm {DERLEME_SURUMU}</p>
      </section>
    </main>
  );
}
