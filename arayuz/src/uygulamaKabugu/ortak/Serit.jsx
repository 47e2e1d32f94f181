import React from 'react';
import { Simge } from './Simge.jsx';

export const SERIT_SIMGELERI = Object.freeze({ basari: 'onay-daire', bilgi: 'bilgi', uyari: 'uyari', hata: 'uyari' });

export function Serit({ tur = 'bilgi', baslik, metin, maddeler, islemler, sinif }) {
  const t = SERIT_SIMGELERI[tur] ? tur : 'bilgi';
  const liste = Array.isArray(maddeler) ? maddeler.slice(0, 3) : [];
  return (
    <section className={['vt-serit', 'vt-serit--' + t, sinif || ''].filter(Boolean).join(' ')} role={t === 'hata' ? 'alert' : 'status'}>
      <span className="vt-serit__simge">
        <Simge ad={SERIT_SIMGELERI[t]} />
      </span>
      <div className="vt-serit__govde">
        {baslik ? <p className="vt-serit__baslik">{baslik}</p> : null}
        {metin ? <p className="vt-serit__metin">{metin}</p> : null}
        {liste.length ? (
          <ul className="vt-serit__maddeler">
            {liste.map((m, i) => (
              <li key={i}>{m}</li>
            ))}
          </ul>
        ) : null}
      </div>
      {islemler ? <div className="vt-serit__islemler">{islemler}</div> : null}
    </section>
  );
}
