import React, { useState } from 'react';
import { gunMetni, tarihOku, tarihYazimi, TARIH_HATALARI } from '../tarihler.js';

// A day.month.year text field of our own: the engine's date input follows the system locale
// (MM/DD/YYYY under en_US) and would read 07.12.2026 as the 12th of July. It hands on a day
// text "YYYY-MM-DD", or "" while the text is not a whole valid date; what was typed stays on
// screen with its error until it reads.
export function TarihKutusu({ deger, onDeger, className = 'vt-girdi', style, onBlur, onFocus, ...geri }) {
  const [ham, setHam] = useState(null);
  const [odakta, setOdakta] = useState(false);
  const gun = deger || '';
  const hamGecerli = ham !== null && tarihOku(ham).gun === gun;
  const gorunen = hamGecerli ? ham : gun ? gunMetni(gun) : '';
  const okunan = tarihOku(gorunen);
  // A half-typed date is not an error yet; a year or a day that cannot be is one at once.
  const hata = okunan.hata && (!odakta || okunan.hata !== TARIH_HATALARI.bicim) ? okunan.hata : null;
  const hataId = geri.id ? geri.id + '-tarih-hatasi' : undefined;

  return (
    <>
      <input
        {...geri}
        type="text"
        inputMode="decimal"
        autoComplete="off"
        spellCheck={false}
        placeholder="gg.aa.yyyy"
        maxLength={12}
        className={className + (hata ? ' zr-tarih--gecersiz' : '')}
        style={hata ? { ...style, borderColor: 'var(--vt-hata)' } : style}
        value={gorunen}
        title={hata || 'Gün.ay.yıl, ör. 07.12.2026'}
        aria-invalid={hata ? 'true' : geri['aria-invalid']}
        aria-describedby={[geri['aria-describedby'], hata ? hataId : null].filter(Boolean).join(' ') || undefined}
        onChange={(e) => {
          const yeni = tarihYazimi(gorunen, e.target.value);
          setHam(yeni);
          const r = tarihOku(yeni);
          if (r.gun !== gun) onDeger(r.gun);
        }}
        onFocus={(e) => {
          setOdakta(true);
          if (onFocus) onFocus(e);
        }}
        onBlur={(e) => {
          setOdakta(false);
          if (!tarihOku(gorunen).hata) setHam(null);
          if (onBlur) onBlur(e);
        }}
      />
      {hata ? (
        <span className="vt-alan__hata zr-tarih-hatasi" id={hataId} role="alert" style={{ display: 'block' }}>
          {hata}
        </span>
      ) : null}
    </>
  );
}
