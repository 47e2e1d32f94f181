import React from 'react';
import { Simge } from './Simge.jsx';

// One look per control in both firm kinds: a removal is a red text button, an addition an
// outlined button with a plus, and an entry form's save row ends at the right.

export function SilDugmesi({ onClick, children = 'Sil', ...geri }) {
  return (
    <button type="button" className="vt-dugme vt-dugme--metin vt-dugme--kucuk zr-sil-dugmesi" onClick={onClick} {...geri}>
      {children}
    </button>
  );
}

export function EkleDugmesi({ onClick, kucuk = false, children, ...geri }) {
  return (
    <button type="button" className={'vt-dugme vt-dugme--cizgi' + (kucuk ? ' vt-dugme--kucuk' : '')} onClick={onClick} {...geri}>
      <Simge ad="arti" boyut="kucuk" />
      {children}
    </button>
  );
}

// `children`: what the user should know before saving, on the left of the buttons.
export function KaydetSatiri({ kaydetMetni, devreDisi, kaydediliyor, duzenleme, vazgec, children }) {
  return (
    <div className="zr-kaydet-satiri">
      <div className="zr-kaydet-satiri__not">{children}</div>
      {duzenleme && vazgec ? (
        <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={vazgec}>
          Vazgeç
        </button>
      ) : null}
      <button type="submit" className="vt-dugme vt-dugme--birincil" disabled={devreDisi} title="Kısayol: Ctrl+S ya da Ctrl+Enter">
        <Simge ad="kaydet" boyut="kucuk" />
        {kaydediliyor ? 'Kaydediliyor…' : duzenleme ? 'Değişiklikleri kaydet' : kaydetMetni}
      </button>
    </div>
  );
}

// The output buttons of a list or report, in one order everywhere: the workbook, then the print.
export function CiktiDugmeleri({ aktar, yazdir, bos, hazirlaniyor }) {
  return (
    <>
      <button type="button" className="vt-dugme vt-dugme--birincil" disabled={bos || hazirlaniyor} onClick={aktar}>
        <Simge ad="excel" boyut="kucuk" />
        {hazirlaniyor ? 'Hazırlanıyor…' : "Excel'e aktar"}
      </button>
      <button type="button" className="vt-dugme vt-dugme--cizgi" disabled={bos} onClick={yazdir}>
        <Simge ad="yazdir" boyut="kucuk" />
        Yazdır
      </button>
    </>
  );
}
