import React, { useEffect, useState } from 'react';
import { buYil, yilGecerliMi, TARIH_HATALARI } from '../tarihler.js';

// A year typed digit by digit takes effect once it is a whole year between 2000 and 2099; an
// empty field left is this year, anything else goes back to the year in use.
export function YilKutusu({ yil, sec, className = 'vt-girdi', style, ...geri }) {
  const [yazi, setYazi] = useState(String(yil));
  useEffect(() => setYazi(String(yil)), [yil]);
  const uygula = (v) => {
    const t = v.trim();
    const n = t === '' ? buYil() : /^\d{4}$/.test(t) ? Number(t) : NaN;
    if (yilGecerliMi(n) && n !== Number(yil)) sec(n);
  };
  const hata = /^\d{4}$/.test(yazi.trim()) && !yilGecerliMi(Number(yazi)) ? TARIH_HATALARI.yil : null;
  return (
    <input
      {...geri}
      className={className}
      style={hata ? { ...style, borderColor: 'var(--vt-hata)' } : style}
      type="text"
      inputMode="numeric"
      autoComplete="off"
      maxLength={4}
      value={yazi}
      title={hata || undefined}
      aria-invalid={hata ? 'true' : undefined}
      onChange={(e) => {
        const v = e.target.value.replace(/\D/g, '');
        setYazi(e.target.value);
        if (v.length === 4 && v === e.target.value.trim()) uygula(v);
      }}
      onBlur={() => {
        uygula(yazi);
        setYazi(String(yil));
      }}
    />
  );
}
