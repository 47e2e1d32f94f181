import React, { useEffect, useId, useRef, useState } from 'react';
import { Simge } from './Simge.jsx';
import { useGecikmeliCagri } from './kancalar.js';
import { sayfalamaMetni, ariaSira, siraDegistir, bosListe, TEMIZLE_IPUCU } from '../listeler.js';

// A search box the kit's Ctrl+F and "/" reach; it applies the text after a short rest.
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
    <div className={['vt-arama', sinif || ''].filter(Boolean).join(' ')} style={{ width: genislik, maxWidth: '100%' }}>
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

export function SiralamaBasligi({ sutun, sira, setSira, ilkAzalan = false, stil, children }) {
  return (
    <th aria-sort={ariaSira(sira, sutun)} style={stil} scope="col">
      <button type="button" className="vt-tablo__sirala" onClick={() => setSira(siraDegistir(sira, sutun, ilkAzalan))}>
        {children}
        <Simge ad="asagi" boyut="kucuk" />
      </button>
    </th>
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
