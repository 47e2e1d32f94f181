import React from 'react';
import { bostaCalistir, boyamadanSonraBosta } from '../bosta.js';

// A component whose code is loaded on first use (`yukle()` answers the component). Unlike
// React.lazy it draws at once when its code is already in, so a screen fetched ahead with
// `hazirla()` never shows the loading look; before that it suspends to the nearest Suspense.
// A load that failed fails every draw: the error boundary says so.
export function tembel(yukle, ad = 'Ekran') {
  let bilesen = null;
  let hata = null;
  let soz = null;
  const hazirla = () => {
    if (!soz) {
      soz = Promise.resolve()
        .then(yukle)
        .then(
          (b) => {
            bilesen = b;
            return b;
          },
          (h) => {
            hata = h instanceof Error ? h : new Error(String(h));
            throw hata;
          },
        );
    }
    return soz;
  };
  function Tembel(props) {
    if (bilesen) {
      const B = bilesen;
      return <B {...props} />;
    }
    if (hata) throw hata;
    // suspends until the code is in; a failure is thrown at the draw that follows
    throw hazirla().catch(() => {});
  }
  Tembel.displayName = 'Tembel(' + ad + ')';
  Tembel.hazirla = hazirla;
  Tembel.hazirMi = () => !!bilesen;
  return Tembel;
}

// Starts loading the given lazy screens, one after the other while the page is idle (`planla`
// runs a step later and answers its cancel; by default the first step waits for the frame being
// drawn to be painted). The answer stops what is not started yet.
export function bostaHazirla(ekranlar, planla = bostaCalistir, ilkPlanla = planla === bostaCalistir ? boyamadanSonraBosta : planla) {
  let i = 0;
  let dur = false;
  let iptal = null;
  const adim = () => {
    iptal = null;
    if (dur || i >= ekranlar.length) return;
    const e = ekranlar[i++];
    Promise.resolve()
      .then(() => e.hazirla())
      .catch(() => {})
      .then(() => {
        if (!dur) iptal = planla(adim);
      });
  };
  iptal = ilkPlanla(adim);
  return () => {
    dur = true;
    if (typeof iptal === 'function') iptal();
  };
}
