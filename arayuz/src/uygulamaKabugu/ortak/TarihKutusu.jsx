import React, { useRef, useState } from 'react';
import { flushSync } from 'react-dom';
import { gunMetni, tarihGirdisi, tarihYazimi, TARIH_HATALARI } from '../tarihler.js';
import { AlanNotu } from './TutarKutusu.jsx';

// A day.month.year text field of our own: the engine's date input follows the system locale
// (MM/DD/YYYY under en_US) and would read 07.12.2026 as the 12th of July.
//
// What is typed is never replaced while it is typed: the field reads the date once the text is
// complete (tarihTamamMi), or when it is left or Enter is pressed, and only then hands on the day
// "YYYY-MM-DD" or refuses it. A refused text stays on screen, red, and the value stays as it
// was; `denetle(gun)` may refuse a readable day too (a list's own year). The reason floats
// below the field while it has the focus, as an amount's does, so that a row of filters keeps
// its line. In a form (`formda`) the value is "" for as long as the screen holds no whole date,
// so that a form never saves a date other than the one on screen, and the reason stands under
// the field.
// The reason is a sentence: it wraps, in the interface's type.
const NOT_STILI = { whiteSpace: 'normal', maxWidth: 300, fontFamily: 'var(--vt-yazi-arayuz)' };

export function TarihKutusu({ deger, onDeger, formda = false, denetle, className = 'vt-girdi', style, onBlur, onFocus, onKeyDown, ...geri }) {
  const alan = useRef(null);
  const [ham, setHam] = useState(null);
  const [odakta, setOdakta] = useState(false);
  const gun = deger || '';
  // A value that changes from outside (a month chosen, "Temizle", another record) replaces a
  // refused text left in the field; one the field handed on itself does not.
  const verilen = useRef(null);
  const [izlenen, setIzlenen] = useState(gun);
  if (izlenen !== gun) {
    setIzlenen(gun);
    if (!odakta && ham !== null && gun !== verilen.current) setHam(null);
  }
  const gorunen = ham !== null ? ham : gun ? gunMetni(gun) : '';

  const oku = (metin, bitti) => {
    const g = tarihGirdisi(metin, bitti);
    const red = g.tamam && !g.hata && g.gun && denetle ? denetle(g.gun) : null;
    return red ? { tamam: true, gun: '', hata: red } : g;
  };
  // Once per value: a list that put another bound in its place is not told again.
  const ver = (v) => {
    if (v === gun || v === verilen.current) return;
    verilen.current = v;
    onDeger(v);
  };
  // Reads the text: a day is handed on, a refusal keeps the value (a form's becomes "").
  const uygula = (metin, bitti) => {
    const g = oku(metin, bitti);
    if (!g.tamam || g.hata) {
      if (formda) ver('');
    } else ver(g.gun);
    return g;
  };
  const bitir = () => {
    if (ham === null) return;
    if (!uygula(ham, true).hata) setHam(null);
  };

  const okunan = oku(gorunen, !odakta);
  // While typed, a text is no error until it is complete, and then not for its form alone.
  const hata = okunan.hata && (!odakta || okunan.hata !== TARIH_HATALARI.bicim) ? okunan.hata : null;
  const hataId = formda && geri.id ? geri.id + '-tarih-hatasi' : undefined;

  return (
    <>
      <input
        {...geri}
        ref={alan}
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
        aria-describedby={[geri['aria-describedby'], hata && hataId ? hataId : null].filter(Boolean).join(' ') || undefined}
        onChange={(e) => {
          const yeni = tarihYazimi(gorunen, e.target.value);
          setHam(yeni);
          uygula(yeni, false);
        }}
        onKeyDown={(e) => {
          // Enter reads the date; so do Ctrl+S and Ctrl+Enter, at once, before the form they
          // submit reads its values.
          const kaydet = (e.ctrlKey || e.metaKey) && !e.altKey && (e.key === 's' || e.key === 'S' || e.key === 'Enter');
          if (kaydet || (e.key === 'Enter' && !e.ctrlKey && !e.metaKey && !e.altKey)) flushSync(bitir);
          if (onKeyDown) onKeyDown(e);
        }}
        onFocus={(e) => {
          verilen.current = null;
          setOdakta(true);
          if (onFocus) onFocus(e);
        }}
        onBlur={(e) => {
          setOdakta(false);
          bitir();
          if (onBlur) onBlur(e);
        }}
      />
      {hata && formda ? (
        <span className="vt-alan__hata zr-tarih-hatasi" id={hataId} role="alert" style={{ display: 'block' }}>
          {hata}
        </span>
      ) : null}
      {hata && !formda && odakta ? (
        <AlanNotu alan={alan} stil={NOT_STILI}>
          <span className="zr-tarih-hatasi" style={{ color: 'var(--vt-hata)' }}>{hata}</span>
        </AlanNotu>
      ) : null}
    </>
  );
}
