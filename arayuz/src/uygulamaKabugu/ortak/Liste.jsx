import React, { useEffect, useId, useRef, useState } from 'react';
import { Simge } from './Simge.jsx';
import { useGecikmeliCagri } from './kancalar.js';
import { sayfalamaMetni, ariaSira, siraDegistir, bosListe, TEMIZLE_IPUCU } from '../listeler.js';
import './liste.css';

// A search box the kit's Ctrl+F and "/" reach; it applies the text after a short rest. The
// field is the kit's; the wrapper only places the magnifier inside it.
export function AramaKutusu({ deger = '', uygula, etiket, yerTutucu, genislik = 260, sinif }) {
  const id = useId();
  const [yazi, setYazi] = useState(deger);
  const cagri = useGecikmeliCagri((v) => uygula?.(v));
  const sonDisRef = useRef(deger);

  // A value set from outside wins over a pending one.
  useEffect(() => {
    if (deger !== sonDisRef.current) {
      sonDisRef.current = deger;
      cagri.iptal();
      setYazi(deger);
    }
  }, [deger, cagri]);

  const degisti = (e) => {
    const v = e.target.value;
    setYazi(v);
    if (v === '') cagri.hemen('');
    else cagri.yaz(v);
  };
  const tus = (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      cagri.hemen(yazi);
    }
  };
  return (
    <div className={['zr-arama', sinif || ''].filter(Boolean).join(' ')} style={{ width: genislik, maxWidth: '100%' }}>
      <label htmlFor={id} className="vt-gizli">
        {etiket}
      </label>
      <Simge ad="ara" boyut="kucuk" />
      <input
        id={id}
        className="vt-girdi"
        type="search"
        value={yazi}
        placeholder={yerTutucu}
        autoComplete="off"
        spellCheck={false}
        data-vt-ara=""
        onChange={degisti}
        onKeyDown={tus}
      />
    </div>
  );
}

export function Sayfalama({ ilk, dilim, toplam, sayfa, sayfaSayisi, setSayfa }) {
  const boy = Array.isArray(dilim) ? dilim.length : Number(dilim) || 0;
  const metin = sayfalamaMetni(ilk, boy, toplam);
  if (metin === null) return null;
  return (
    <nav className="vt-sayfalama" aria-label="Sayfalar">
      <span aria-live="polite">{metin}</span>
      <div className="vt-sayfalama__dugmeler">
        <button type="button" className="vt-dugme vt-dugme--cizgi vt-dugme--kucuk" disabled={sayfa <= 0} onClick={() => setSayfa(sayfa - 1)}>
          Önceki
        </button>
        <button
          type="button"
          className="vt-dugme vt-dugme--cizgi vt-dugme--kucuk"
          disabled={sayfa >= sayfaSayisi - 1}
          onClick={() => setSayfa(sayfa + 1)}
        >
          Sonraki
        </button>
      </div>
    </nav>
  );
}

export function SiralamaBasligi({ sutun, sira, setSira, ilkAzalan = false, stil, sinif, children }) {
  return (
    <th aria-sort={ariaSira(sira, sutun)} style={stil} className={sinif} scope="col">
      <button type="button" className="zr-sirala" onClick={() => setSira(siraDegistir(sira, sutun, ilkAzalan))}>
        {children}
        <Simge ad="asagi" boyut="kucuk" />
      </button>
    </th>
  );
}

// A record table with its head and pager. `sutunlar`: {ad, sutun (sortable when given),
// ilkAzalan, sag, etiket (a heading's name when it shows none), sinif, stil}; `thStil` is laid
// under every heading's own style.
export function ListeTablosu({ sutunlar, sira, setSira, thStil, tabloSinifi = 'vt-tablo', tabloStil, etiket, onKeyDown, tabloRef, ayak, sayfa, children }) {
  return (
    <>
      <div className="vt-tablo-kaydirma">
        <table ref={tabloRef} className={tabloSinifi} style={tabloStil} tabIndex={onKeyDown ? 0 : undefined} aria-label={etiket} onKeyDown={onKeyDown}>
          <thead>
            <tr>
              {sutunlar.map((s, i) => {
                // inline headings carry their alignment; class-drawn ones take the class
                const stil = thStil ? { ...thStil, textAlign: s.sag ? 'right' : 'left', ...s.stil } : s.stil;
                const sinif = [s.sinif, s.sag && !thStil ? 'zr-sag' : ''].filter(Boolean).join(' ') || undefined;
                return s.sutun ? (
                  <SiralamaBasligi key={s.sutun} sutun={s.sutun} sira={sira} setSira={setSira} ilkAzalan={!!s.ilkAzalan} stil={stil} sinif={sinif}>
                    {s.ad}
                  </SiralamaBasligi>
                ) : (
                  <th key={'s' + i} style={stil} className={sinif} aria-label={s.etiket}>
                    {s.ad}
                  </th>
                );
              })}
            </tr>
          </thead>
          <tbody>{children}</tbody>
          {ayak ? <tfoot>{ayak}</tfoot> : null}
        </table>
      </div>
      {sayfa ? <Sayfalama {...sayfa} /> : null}
    </>
  );
}

export function TemizleDugmesi({ gorunur, temizle }) {
  if (!gorunur) return null;
  return (
    <button type="button" className="vt-dugme vt-dugme--metin vt-dugme--kucuk" title={TEMIZLE_IPUCU} onClick={temizle}>
      <Simge ad="yenile" boyut="kucuk" />
      Temizle
    </button>
  );
}

export function BosListe({ kayitVar, aramaVar, kayit, bosMetni, aramayiTemizle, suzgecleriTemizle, simge = 'liste' }) {
  const b = bosListe({ kayitVar, aramaVar, kayit, bosMetni, suzgecTemizlenebilir: typeof suzgecleriTemizle === 'function' });
  const tikla = b.dugme === 'arama' ? aramayiTemizle : b.dugme === 'suzgec' ? suzgecleriTemizle : null;
  return (
    <div className="vt-bos-durum" role="status">
      <span className="vt-bos-durum__simge">
        <Simge ad={kayitVar ? 'ara' : simge} boyut="buyuk" />
      </span>
      <p className="vt-bos-durum__metin">{b.metin}</p>
      {b.dugme && typeof tikla === 'function' ? (
        <div className="vt-bos-durum__islemler">
          <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={tikla}>
            {b.dugmeMetni}
          </button>
        </div>
      ) : null}
    </div>
  );
}
