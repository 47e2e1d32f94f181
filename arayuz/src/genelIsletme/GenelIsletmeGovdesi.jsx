import React, { useCallback, useMemo, useRef, useState } from 'react';
import { AyarlarSayfasi } from '../ayarlarSayfasi/index.js';
import { depo as kabukDeposu } from '../veriKoprusu/index.js';
import { ZRaporuFormu } from './ZRaporuFormu.jsx';
import { ZRaporuListesi } from './ZRaporuListesi.jsx';
import { RaporlarEkrani } from './RaporlarEkrani.jsx';
import { OzetEkrani } from './OzetEkrani.jsx';
import { MuhasebeFisleriEkrani } from './muhasebeFisleri/MuhasebeFisleriEkrani.jsx';
import { zRaporuIslemleri } from './zRaporuServisi.js';
import { KILIT_MESAJI } from './zRaporu.js';

function yukariKaydir(yumusak) {
  if (typeof window !== 'undefined' && typeof window.scrollTo === 'function') {
    try {
      window.scrollTo({ top: 0, behavior: yumusak ? 'smooth' : 'auto' });
    } catch {
      // jsdom and old engines
    }
  }
}

export function GenelIsletmeGovdesi({ b, sekme }) {
  const [duzenleme, setDuzenleme] = useState(null);
  const [formHedefi, setFormHedefi] = useState(null);
  const [fisHedefi, setFisHedefi] = useState(null);
  const bagRef = useRef(null);
  bagRef.current = { ...b, duzenlemeyiBirak: () => setDuzenleme(null) };
  const islemler = useMemo(() => zRaporuIslemleri(() => bagRef.current, b.depo || kabukDeposu), []); // eslint-disable-line react-hooks/exhaustive-deps
  const onaylama = !b.yetkiler || b.yetkiler.onaylama !== false;

  const girisineGit = useCallback(
    (sicilNo, tarih) => {
      setDuzenleme(null);
      const y = Number(String(tarih).slice(0, 4));
      if (y && y !== Number(b.yil)) b.setYil(y);
      setFormHedefi({ sicilNo, tarih, damga: Date.now() + Math.random() });
      b.setSekme('giris');
      yukariKaydir(false);
    },
    [b],
  );
  const fislereGit = useCallback(
    (ay) => {
      setFisHedefi({ ay, damga: Date.now() + Math.random() });
      b.setSekme('fis');
      yukariKaydir(false);
    },
    [b],
  );
  const duzenle = (kayit) => {
    if (kayit && kayit.aktarim) {
      b.flashMesaj(KILIT_MESAJI, 'uyari');
      return;
    }
    setDuzenleme(kayit);
    b.setSekme('giris');
    yukariKaydir(true);
  };

  if (sekme === 'ayarlar') return <AyarlarSayfasi {...b.ayarlarProps} />;
  if (sekme === 'ozet') {
    return <OzetEkrani ayarlar={b.ayarlar} kayitlar={b.ozetKayitlar || b.kayitlar} girisineGit={girisineGit} fislereGit={fislereGit} simdi={b.simdi} />;
  }
  if (sekme === 'raporlar') {
    return <RaporlarEkrani firmaId={b.aktifFirma} yil={b.yil} setYil={b.setYil} ayarlar={b.ayarlar} kayitlar={b.kayitlar} flashMesaj={b.flashMesaj} />;
  }
  if (sekme === 'giris') {
    return (
      <div className="zr-giris">
        <ZRaporuFormu
          ayarlar={b.ayarlar}
          kayitlar={b.kayitlar}
          yukleniyor={b.kayitYukleniyor}
          onKaydet={islemler.zRaporuKaydet}
          duzenleme={duzenleme}
          duzenlemeyiBirak={() => setDuzenleme(null)}
          hedef={formHedefi}
          firmaId={b.aktifFirma}
          yil={b.yil}
        />
        <div style={{ height: 18 }} />
        <ZRaporuListesi
          firmaId={b.aktifFirma}
          yil={b.yil}
          setYil={b.setYil}
          ayarlar={b.ayarlar}
          kayitlar={b.kayitlar}
          yukleniyor={b.kayitYukleniyor}
          onSil={islemler.zRaporuSil}
          onDuzenle={duzenle}
          onAktarimiGeriAl={onaylama ? islemler.aktarimiGeriAl : null}
        />
      </div>
    );
  }
  if (sekme === 'fis') {
    return (
      <MuhasebeFisleriEkrani
        firmaId={b.aktifFirma}
        yil={b.yil}
        setYil={b.setYil}
        ayarlar={b.ayarlar}
        kayitlar={b.kayitlar}
        flashMesaj={b.flashMesaj}
        ayarlariKaydet={b.ayarlariKaydet}
        hedef={fisHedefi}
        aktarildiIsaretle={islemler.aktarildiIsaretle}
      />
    );
  }
  return null;
}
