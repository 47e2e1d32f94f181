import React, { useCallback, useLayoutEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { S } from '../uygulamaKabugu/ortak/index.js';
import { formulMu, formulHesapla, imlecKonumu, saklanacakMetin, tutarGosterimi, tutarMaskesi, tutarYaz, yuvarla2 } from './sayilar.js';

export const TUTAR_IPUCU = 'Hesap için = ile başlayın, ör. =1500+250*2';

const FORMUL_STILI = { fontFamily: 'var(--vt-yazi-sayi)', color: 'var(--vt-bilgi)', background: 'var(--vt-bilgi-zemin)' };
const GECERSIZ_STILI = { color: 'var(--vt-hata)', background: 'var(--vt-hata-zemin)', borderColor: 'var(--vt-hata)' };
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

// The value below the field while a formula is typed; fixed so that table cells do not clip it.
function FormulOnizleme({ alan, deger }) {
  const [yer, setYer] = useState(null);
  useLayoutEffect(() => {
    const olc = () => {
      if (!alan.current) return;
      const r = alan.current.getBoundingClientRect();
      setYer({ left: r.left, top: r.bottom + 2 });
    };
    olc();
    window.addEventListener('scroll', olc, true);
    window.addEventListener('resize', olc);
    return () => {
      window.removeEventListener('scroll', olc, true);
      window.removeEventListener('resize', olc);
    };
  }, [alan]);
  const v = formulHesapla(deger);
  const icerik =
    v === null ? (
      <span style={{ color: 'var(--vt-hata)' }}>geçersiz formül</span>
    ) : (
      <span style={{ color: 'var(--vt-metin)' }}>= {tutarYaz(v)}</span>
    );
  return createPortal(
    <div className="zr-formul-onizleme" role="status" style={{ ...ONIZLEME_STILI, ...(yer || { visibility: 'hidden' }) }}>
      {icerik}
    </div>,
    document.body,
  );
}

export function TutarKutusu({ deger, onDeger, stil, yerTutucu = '0,00', baslik, onKeyDown, onBlur, onFocus, ...geri }) {
  const alan = useRef(null);
  const bekleyenImlec = useRef(null);
  const [odakta, setOdakta] = useState(false);
  const saklanan = deger === null || deger === undefined ? '' : String(deger);
  const formul = formulMu(saklanan);
  const gecersiz = formul && formulHesapla(saklanan) === null;
  const gorunen = formul ? saklanan : tutarGosterimi(saklanan);

  useLayoutEffect(() => {
    const k = bekleyenImlec.current;
    bekleyenImlec.current = null;
    const el = alan.current;
    if (k !== null && el && document.activeElement === el) el.setSelectionRange(k, k);
  });

  const yeniMetin = useCallback(
    (ham, imlec) => {
      if (formulMu(ham) || formulMu(saklanan)) {
        bekleyenImlec.current = imlec;
        onDeger(ham);
        return;
      }
      const maskeli = tutarMaskesi(ham);
      bekleyenImlec.current = imlecKonumu(ham, imlec, maskeli);
      onDeger(saklanacakMetin(maskeli));
    },
    [onDeger, saklanan],
  );

  const hesapla = () => {
    if (!formul) return;
    const v = formulHesapla(saklanan);
    if (v !== null) onDeger(String(yuvarla2(v)));
  };

  const tus = (e) => {
    if (e.key === '.' && !e.ctrlKey && !e.metaKey && !e.altKey) {
      e.preventDefault();
      const el = e.currentTarget;
      const bas = el.selectionStart ?? el.value.length;
      const son = el.selectionEnd ?? bas;
      yeniMetin(el.value.slice(0, bas) + ',' + el.value.slice(son), bas + 1);
    } else if (e.key === 'Enter' && !e.ctrlKey && !e.metaKey) {
      hesapla();
    }
    if (onKeyDown) onKeyDown(e);
  };

  let gorunum = { ...S.girdi, ...S.sayi, textAlign: 'right', ...stil };
  if (formul) gorunum = { ...gorunum, ...FORMUL_STILI, textAlign: 'left' };
  if (gecersiz) gorunum = { ...gorunum, ...GECERSIZ_STILI };

  return (
    <>
      <input
        {...geri}
        ref={alan}
        type="text"
        inputMode="decimal"
        autoComplete="off"
        spellCheck={false}
        className={'zr-tutar' + (formul ? ' zr-tutar--formul' : '') + (gecersiz ? ' zr-tutar--gecersiz' : '')}
        style={gorunum}
        value={gorunen}
        placeholder={yerTutucu}
        title={gecersiz ? 'Geçersiz formül' : baslik || TUTAR_IPUCU}
        aria-invalid={gecersiz ? 'true' : undefined}
        onChange={(e) => yeniMetin(e.target.value, e.target.selectionStart ?? e.target.value.length)}
        onKeyDown={tus}
        onFocus={(e) => {
          setOdakta(true);
          if (onFocus) onFocus(e);
        }}
        onBlur={(e) => {
          setOdakta(false);
          hesapla();
          if (onBlur) onBlur(e);
        }}
      />
      {odakta && formul ? <FormulOnizleme alan={alan} deger={saklanan} /> : null}
    </>
  );
}
