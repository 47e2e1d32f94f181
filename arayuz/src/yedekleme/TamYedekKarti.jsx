import React, { useEffect, useState } from 'react';
import { Simge, Serit, S } from '../uygulamaKabugu/ortak/index.js';
import { islemZamani } from '../islemGecmisi/kurallar.js';
import { tamYedekAl as varsayilanYedekAl, yedekDurumu, yedekDurumunuIzle } from './yedeklemeServisi.js';
import { YEDEK_KLASORU } from './kurallar.js';
import { depo as kabukDeposu } from '../veriKoprusu/index.js';
import { bildir as kitBildir } from '../uygulamaKabugu/ortak/kitKoprusu.js';
import { hataMetni } from '../disaAktarmaYardimcilari/hataMetni.js';

export function useYedekDurumu() {
  const [d, setD] = useState(yedekDurumu);
  useEffect(() => {
    setD(yedekDurumu());
    return yedekDurumunuIzle(setD);
  }, []);
  return d;
}

function yedeklerYolu(kok) {
  if (!kok) return YEDEK_KLASORU;
  const ayrac = kok.includes('\\') && !kok.includes('/') ? '\\' : '/';
  return kok.replace(/[\\/]+$/, '') + ayrac + YEDEK_KLASORU;
}

function Rakam({ etiket, deger, tek }) {
  return (
    <div style={S.istatistik}>
      <span style={S.istatistikEtiket}>{etiket}</span>
      <span style={{ fontSize: 14, fontWeight: 600, overflowWrap: 'anywhere', ...(tek ? S.sayi : {}) }}>{deger}</span>
    </div>
  );
}

// Settings › Yedekleme ve veri › "Tam yedek". `mesgul`/`setMesgul` come from the tab when
// another card's action must disable this one's buttons too.
export function TamYedekKarti({ depo = kabukDeposu, tamYedekAl = varsayilanYedekAl, mesgul: disMesgul, setMesgul: disSetMesgul, bildir }) {
  const durum = useYedekDurumu();
  const [kok, setKok] = useState('');
  const [surum, setSurum] = useState('');
  const [icMesgul, setIcMesgul] = useState('');
  const mesgul = disMesgul ?? icMesgul;
  const setMesgul = disSetMesgul ?? setIcMesgul;

  useEffect(() => {
    let gecerli = true;
    Promise.resolve()
      .then(() => depo.veriKoku())
      .then((k) => gecerli && setKok(String(k ?? '')), () => {});
    Promise.resolve()
      .then(() => depo.surum())
      .then((s) => gecerli && setSurum(String(s ?? '')), () => {});
    return () => {
      gecerli = false;
    };
  }, [depo]);

  const yedekAl = async () => {
    if (mesgul) return;
    setMesgul('yedek');
    try {
      await tamYedekAl(false, bildir ? { bildir } : undefined);
    } finally {
      setMesgul('');
    }
  };
  const klasorAc = async (klasor) => {
    try {
      await depo.klasorAc(klasor);
    } catch (h) {
      (bildir || kitBildir)('Klasör açılamadı: ' + hataMetni(h), 'hata');
    }
  };

  return (
    <section className="vt-kart zr-tam-yedek" aria-labelledby="zr-tam-yedek-baslik">
      <h2 className="vt-kart__baslik" id="zr-tam-yedek-baslik">
        Tam yedek
      </h2>
      <p style={S.kartAlt}>
        Uygulama her kapatıldığında tüm veriler otomatik olarak <b>{yedeklerYolu(kok)}</b> klasörüne yedeklenir (son 30 yedek
        saklanır). İstediğiniz an elle de alabilirsiniz.
      </p>
      <div className="zr-tam-yedek__rakamlar" style={{ ...S.izgara(3), marginBottom: 16 }}>
        <Rakam etiket="Son tam yedek (bu oturum)" deger={durum.son ? islemZamani(durum.son) : 'Henüz alınmadı'} tek={Boolean(durum.son)} />
        <Rakam etiket="Veri klasörü" deger={kok || '—'} />
        <Rakam etiket="Sürüm" deger={surum || '—'} tek />
      </div>
      {durum.mesaj ? <Serit tur="hata" baslik="Son yedek alınamadı" metin={durum.mesaj} /> : null}
      <p style={{ ...S.kartAlt, marginTop: 12 }}>
        Verileriniz bu kullanıcı hesabıyla korunur ve ev klasörünüzde durur; bilgisayarı başkasıyla paylaşıyorsanız ayrı bir kullanıcı
        hesabı açın. Belgeler klasörünüz bir bulut hizmetiyle eşitleniyorsa verileriniz oraya da gider.
      </p>
      <div style={{ display: 'flex', flexWrap: 'wrap', gap: 8 }}>
        <button type="button" className="vt-dugme vt-dugme--birincil" disabled={Boolean(mesgul)} onClick={yedekAl}>
          <Simge ad="yedek" boyut="kucuk" />
          {mesgul === 'yedek' ? 'Alınıyor…' : 'Şimdi tam yedek al'}
        </button>
        <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={() => klasorAc('veri')}>
          <Simge ad="klasor" boyut="kucuk" />
          Veri klasörünü aç
        </button>
        <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={() => klasorAc(YEDEK_KLASORU)}>
          <Simge ad="klasor" boyut="kucuk" />
          Yedek klasörünü aç
        </button>
      </div>
    </section>
  );
}
