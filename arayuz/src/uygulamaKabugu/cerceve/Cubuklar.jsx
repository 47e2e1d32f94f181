// The bars of a narrow window: the top bar (the menu drawer's button, the product, the quick
// action) and the bottom bar (the first four pages and "Menü").
import React from 'react';
import { URUN_ADI } from '../ortak/urun.js';
import { Simge, UrunSimgesi } from '../ortak/Simge.jsx';

// eylem: the quick action { ad, simge, git } or null.
export function HizliEylemDugmesi({ eylem, setSekme, kucuk }) {
  return (
    <button type="button" className={'vt-dugme vt-dugme--birincil' + (kucuk ? ' vt-dugme--kucuk' : '')} onClick={() => setSekme(eylem.git)}>
      <Simge ad={eylem.simge} />
      {eylem.ad}
    </button>
  );
}

export function UstCubuk({ eylem, setSekme }) {
  return (
    <header className="vt-ust-cubuk">
      <button type="button" className="vt-dugme vt-dugme--simge vt-dugme--metin" aria-label="Menüyü aç" aria-controls="kenar" aria-expanded="false" data-vt-menu-ac="">
        <Simge ad="menu" />
      </button>
      <UrunSimgesi boyut="kucuk" dolu />
      <span className="vt-ust-cubuk__ad">{URUN_ADI}</span>
      {eylem ? <HizliEylemDugmesi eylem={eylem} setSekme={setSekme} kucuk /> : null}
    </header>
  );
}

export function AltCubuk({ gorunur, sekme, setSekme }) {
  return (
    <nav className="vt-alt-cubuk" aria-label="Sık kullanılan sayfalar">
      {gorunur.slice(0, 4).map((s) => (
        <button key={s.id} type="button" className="vt-alt-cubuk__oge" aria-current={sekme === s.id ? 'page' : undefined} onClick={() => setSekme(s.id)}>
          <Simge ad={s.simge} />
          <span className="vt-alt-cubuk__etiket">{s.altAd || s.kisaAd || s.ad}</span>
        </button>
      ))}
      <button type="button" className="vt-alt-cubuk__oge" data-vt-menu-ac="" aria-controls="kenar" aria-expanded="false">
        <Simge ad="menu" />
        <span className="vt-alt-cubuk__etiket">Menü</span>
      </button>
    </nav>
  );
}
