import React from 'react';
import { HenuzYok } from './HenuzYok.jsx';

// Body for a kind whose own screens are still to come: the settings page works, every other
// page says that it is not built yet.
export function geciciGovde(sekmeler, turAdi) {
  return function Govde({ b, sekme }) {
    const AyarlarSayfasi = b.AyarlarSayfasi;
    if (sekme === 'ayarlar') return <AyarlarSayfasi {...b.ayarlarProps} />;
    const s = sekmeler.find((x) => x.id === sekme) || sekmeler[0];
    return <HenuzYok sayfa={s ? s.ad : 'Bu sayfa'} tur={turAdi} />;
  };
}
