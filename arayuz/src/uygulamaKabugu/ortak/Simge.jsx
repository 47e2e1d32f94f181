import React, { useEffect, useRef } from 'react';
import { simgeYollari, SIMGE_CIZGI, SIMGE_IZGARA } from '../simgeVerisi.js';
import { URUN } from './urun.js';
import { kit } from './kitKoprusu.js';

// A line icon in the current text colour; decorative, so hidden from assistive technology.
export function Simge({ ad, boyut, sinif }) {
  const siniflar = ['vt-simge', boyut ? 'vt-simge--' + boyut : '', sinif || ''].filter(Boolean).join(' ');
  const g = SIMGE_IZGARA || 24;
  return (
    <svg
      className={siniflar}
      viewBox={`0 0 ${g} ${g}`}
      width={g}
      height={g}
      fill="none"
      stroke="currentColor"
      strokeWidth={SIMGE_CIZGI || 1.75}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
      data-simge={ad}
    >
      {simgeYollari(ad).map((d, i) => (
        <path key={i} d={d} />
      ))}
    </svg>
  );
}

export function UrunSimgesi({ boyut, dolu = false }) {
  const siniflar = ['vt-urun-simge', boyut ? 'vt-urun-simge--' + boyut : '', dolu ? 'vt-urun-simge--dolu' : ''].filter(Boolean).join(' ');
  return (
    <span className={siniflar} aria-hidden="true">
      <Simge ad={URUN.simge} />
    </span>
  );
}

// The kit places the maker's logo in it; redone when the kind changes.
export function LogoYeri({ tur = 'tema', sinif }) {
  const ref = useRef(null);
  useEffect(() => {
    const d = kit();
    if (ref.current && d && typeof d.logoYerlestir === 'function') d.logoYerlestir(ref.current, tur);
  }, [tur]);
  return <div ref={ref} className={sinif} data-vt-logo={tur} />;
}
