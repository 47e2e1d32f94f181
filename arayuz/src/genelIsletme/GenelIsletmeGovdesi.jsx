import React, { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { depo as kabukDeposu } from '../veriKoprusu/index.js';
import { tembel, bostaHazirla } from '../uygulamaKabugu/ortak/tembel.jsx';
import { ZRaporuFormu } from './ZRaporuFormu.jsx';
import { ZRaporuListesi } from './ZRaporuListesi.jsx';
import { OzetEkrani } from './OzetEkrani.jsx';
import { zRaporuIslemleri } from './zRaporuServisi.js';
import { KILIT_MESAJI } from './zRaporu.js';

// The summary is the first page and comes with the body; the reports and the vouchers on first
// use, fetched ahead once the body is drawn.
const RaporlarEkrani = tembel(() => import('./RaporlarEkrani.jsx').then((m) => m.RaporlarEkrani), 'RaporlarEkrani');
const MuhasebeFisleriEkrani = tembel(() => import('./muhasebeFisleri/MuhasebeFisleriEkrani.jsx').then((m) => m.MuhasebeFisleriEkrani), 'MuhasebeFisleriEkrani');
const EKRANLAR = [MuhasebeFisleriEkrani, RaporlarEkrani];
export const genelEkranlariHazirla = () => Promise.all(EKRANLAR.map((e) => e.hazirla()));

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
  useEffect(() => bostaHazirla(EKRANLAR), []);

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

  if (sekme === 'ayarlar') {
    const AyarlarSayfasi = b.AyarlarSayfasi;
    return <AyarlarSayfasi {...b.ayarlarProps} />;
  }
  if (sekme === 'ozet') {
    return <OzetEkrani ayarlar={b.ayarlar} kayitlar={b.ozetKayitlar || b.kayitlar} okunamayanlar={b.ozetOkunamayanlar} girisineGit={girisineGit} fislereGit={fislereGit} simdi={b.simdi} />;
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
