import React, { useCallback, useLayoutEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { formulMu, formulHesapla, tutarAlanMetni, tutarHatasi, tutarOku, tutarYaz, yuvarla2, MIKTAR_HATALARI, TUTAR_HATALARI } from './sayilar.js';

export const TUTAR_IPUCU = 'Hesap için = ile başlayın, ör. =1500+250*2';

const FORMUL_STILI = { fontFamily: 'var(--vt-yazi-sayi)', color: 'var(--vt-bilgi)', background: 'var(--vt-bilgi-zemin)' };
// the whole border, as the plain box sets it: taking a lone colour away again would clear the plain border's colour too
const GECERSIZ_STILI = { color: 'var(--vt-hata)', background: 'var(--vt-hata-zemin)', border: '1px solid var(--vt-hata)' };
const ONIZLEME_STILI = {
  position: 'fixed',
  zIndex: 60,
  padding: '3px 8px',
  borderRadius: 8,
  fontSize: 12,
  fontWeight: 600,
  whiteSpace: 'nowrap',
  pointerEvents: 'none',
  background: 'var(--vt-yuzey)',
  border: '1px solid var(--vt-cizgi-guclu)',
  boxShadow: 'var(--vt-golge-kart)',
  fontFamily: 'var(--vt-yazi-sayi)',
  fontVariantNumeric: 'tabular-nums',
};

// A note floating below the field (formula preview, reading error); fixed so that table cells do
// not clip it, and kept inside the window when the field stands at its right edge.
export function AlanNotu({ alan, stil, children }) {
  const not = useRef(null);
  const [yer, setYer] = useState(null);
  useLayoutEffect(() => {
    const olc = () => {
      if (!alan.current) return;
      const r = alan.current.getBoundingClientRect();
      const sag = document.documentElement.clientWidth - 8 - (not.current ? not.current.offsetWidth : 0);
      setYer({ left: Math.max(8, Math.min(r.left, sag)), top: r.bottom + 2 });
    };
    olc();
    window.addEventListener('scroll', olc, true);
    window.addEventListener('resize', olc);
    return () => {
      window.removeEventListener('scroll', olc, true);
      window.removeEventListener('resize', olc);
    };
  }, [alan]);
  return createPortal(
    <div ref={not} className="zr-formul-onizleme" role="status" style={{ ...ONIZLEME_STILI, ...stil, ...(yer || { visibility: 'hidden' }) }}>
      {children}
    </div>,
    document.body,
  );
}

function FormulOnizleme({ alan, deger }) {
  const v = formulHesapla(deger);
  return (
    <AlanNotu alan={alan}>
      {v === null ? (
        <span style={{ color: 'var(--vt-hata)' }}>geçersiz formül</span>
      ) : (
        <span style={{ color: 'var(--vt-metin)' }}>= {tutarYaz(v)}</span>
      )}
    </AlanNotu>
  );
}

// While the field has the focus it shows what was typed, exactly; the stored text is read from
// it on every change and the grouped two-decimal form returns when the field is left. A text
// that cannot be read is kept as typed and handed on unchanged, so the form refuses to save it.
// `miktar`: the box holds a quantity (litres), and its reading errors say so.
export function TutarKutusu({ deger, onDeger, stil, yerTutucu = '0,00', baslik, miktar, onKeyDown, onBlur, onFocus, ...geri }) {
  const alan = useRef(null);
  const [odakta, setOdakta] = useState(false);
  const [ham, setHam] = useState(null);
  const saklanan = deger === null || deger === undefined ? '' : String(deger);
  const formul = formulMu(saklanan);
  const gecersiz = formul && formulHesapla(saklanan) === null;
  const hata = formul ? null : tutarHatasi(saklanan, miktar ? MIKTAR_HATALARI : TUTAR_HATALARI);
  const hamGecerli = ham !== null && tutarOku(ham).saklanan === saklanan;
  const gorunen = hamGecerli ? ham : tutarAlanMetni(saklanan);

  const yeniMetin = useCallback(
    (yazilan) => {
      setHam(yazilan);
      onDeger(formulMu(yazilan) || formulMu(saklanan) ? yazilan : tutarOku(yazilan).saklanan);
    },
    [onDeger, saklanan],
  );

  const hesapla = () => {
    if (!formul) return false;
    const v = formulHesapla(saklanan);
    if (v === null) return false;
    setHam(null);
    onDeger(String(yuvarla2(v)));
    return true;
  };

  const tus = (e) => {
    if (e.key === 'Enter' && !e.ctrlKey && !e.metaKey) hesapla();
    if (onKeyDown) onKeyDown(e);
  };

  // The box's look comes from its classes (uygulama.css), one rule for the dozens a form draws;
  // a caller's own `stil` comes on top, with the formula or error look over it as before.
  let gorunum = stil;
  if (stil && formul) gorunum = { ...gorunum, ...FORMUL_STILI, textAlign: 'left' };
  if (stil && (gecersiz || hata)) gorunum = { ...gorunum, ...GECERSIZ_STILI };

  return (
    <>
      <input
        {...geri}
        ref={alan}
        type="text"
        inputMode="decimal"
        autoComplete="off"
        spellCheck={false}
        className={'zr-tutar' + (formul ? ' zr-tutar--formul' : '') + (gecersiz || hata ? ' zr-tutar--gecersiz' : '')}
        style={gorunum}
        value={gorunen}
        placeholder={yerTutucu}
        title={gecersiz ? 'Geçersiz formül' : hata || baslik || TUTAR_IPUCU}
        aria-invalid={gecersiz || hata ? 'true' : undefined}
        onChange={(e) => yeniMetin(e.target.value)}
        onKeyDown={tus}
        onFocus={(e) => {
          setOdakta(true);
          setHam(gorunen);
          if (onFocus) onFocus(e);
        }}
        onBlur={(e) => {
          setOdakta(false);
          if (!hesapla() && !hata) setHam(null);
          if (onBlur) onBlur(e);
        }}
      />
      {odakta && formul ? <FormulOnizleme alan={alan} deger={saklanan} /> : null}
      {odakta && hata ? (
        <AlanNotu alan={alan}>
          <span style={{ color: 'var(--vt-hata)' }}>{hata}</span>
        </AlanNotu>
      ) : null}
    </>
  );
}
