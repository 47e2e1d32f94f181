import React, { useMemo, useState } from 'react';
import { S, CiktiDugmeleri, RaporTablosu, useListeDurumu, useSayfalama } from '../uygulamaKabugu/ortak/index.js';
import { okcAciklamasi } from './ayarlar.js';
import { RAPOR_TURLERI, raporOlustur, raporToplami, hucreYaz, cumleDuzeni, raporKayitlari, raporEtiketleri } from './raporlar.js';
import { DonemSuzgeci, useDonemSecimi } from './muhasebeFisleri/DonemSuzgeci.jsx';
import { raporuAktar, raporuYazdir } from './raporlarServisi.js';
import { satirTusu } from '../uygulamaKabugu/ortak/alanGezintisi.js';

const LISTE_VARSAYILAN = Object.freeze({ donem: '', bas: '', bit: '' });
const NOT =
  'Rapor türünü ve dönemi seçin; rapor ekranda oluşur. "Yazdır" logolu, yazdırmaya hazır bir sayfa açar (oradan PDF olarak da kaydedebilirsiniz); "Excel\'e aktar" ekrandaki raporu indirir ("Z raporu listesi"nde her şube için ayrı sayfa da eklenir).';

export function RaporlarEkrani({ firmaId, yil, setYil, ayarlar, kayitlar, flashMesaj }) {
  const { durum, ayarla } = useListeDurumu(firmaId, 'rapor', LISTE_VARSAYILAN);
  const [sube, setSube] = useState('hepsi');
  const [okc, setOkc] = useState('hepsi');
  const [tur, setTur] = useState('liste');
  const [hazirlaniyor, setHazirlaniyor] = useState(false);
  const [secili, setSecili] = useState(-1);
  const bildir = (m, t) => (flashMesaj ? flashMesaj(m, t) : undefined);

  const { secim, bas, bit, secimDegistir, elleSinir } = useDonemSecimi(durum, ayarla, kayitlar, yil);
  const suzgec = { bas, bit, sube, okc };
  const secilen = useMemo(() => raporKayitlari(kayitlar, { bas, bit, sube, okc }), [kayitlar, bas, bit, sube, okc]);
  const rapor = useMemo(() => raporOlustur(tur, secilen, ayarlar), [tur, secilen, ayarlar]);
  const toplam = useMemo(() => raporToplami(rapor.kolonlar, rapor.satirlar), [rapor]);
  const etiketler = raporEtiketleri(ayarlar, suzgec);
  const sayfa = useSayfalama(rapor.satirlar, [tur, bas, bit, sube, okc, yil]);

  const aktar = async () => {
    if (hazirlaniyor || !rapor.satirlar.length) return;
    setHazirlaniyor(true);
    try {
      await raporuAktar({ id: tur, rapor, kayitlar: secilen, ayarlar, bas, bit, etiketler, bildir });
    } finally {
      setHazirlaniyor(false);
    }
  };
  const yazdir = () => raporuYazdir({ id: tur, rapor, ayarlar, bas, bit, etiketler }, bildir);

  const tus = (e) => {
    const i = satirTusu(e.key, secili, sayfa.dilim.length);
    if (i === null) return;
    e.preventDefault();
    setSecili(i);
  };

  return (
    <section className="vt-kart zr-rapor-ekrani" style={S.kart} aria-labelledby="zr-rapor-baslik">
      <h2 id="zr-rapor-baslik" className="vt-kart__baslik" style={S.kartBaslik}>Raporlar</h2>
      <p style={{ ...S.soluk, fontSize: 13, margin: '0 0 14px' }}>{NOT}</p>
      <DonemSuzgeci
        yil={yil}
        setYil={setYil}
        secim={secim}
        bas={bas}
        bit={bit}
        onSecim={secimDegistir}
        onBas={(v) => elleSinir('bas', v)}
        onBit={(v) => elleSinir('bit', v)}
        ayarlar={ayarlar}
        sube={sube}
        setSube={setSube}
      >
        <label className="vt-alan" style={{ width: 190 }}>
          <span className="vt-alan__etiket">ÖKC</span>
          <select className="vt-girdi vt-secim" style={S.girdi} value={okc} onChange={(e) => setOkc(e.target.value)}>
            <option value="hepsi">Tüm ÖKC'ler</option>
            {(ayarlar.okcs || []).map((o) => (
              <option key={o.sicilNo} value={o.sicilNo}>{okcAciklamasi(ayarlar.subeler, o) || o.sicilNo}</option>
            ))}
          </select>
        </label>
        <label className="vt-alan" style={{ width: 290 }}>
          <span className="vt-alan__etiket">Rapor türü</span>
          <select className="vt-girdi vt-secim zr-rapor-turu" style={S.girdi} value={tur} onChange={(e) => { setTur(e.target.value); setSecili(-1); }}>
            {RAPOR_TURLERI.map((r) => (
              <option key={r.id} value={r.id}>{cumleDuzeni(r.ad)}</option>
            ))}
          </select>
        </label>
      </DonemSuzgeci>
      <div style={{ display: 'flex', flexWrap: 'wrap', gap: 10, alignItems: 'center', margin: '14px 0' }}>
        <CiktiDugmeleri aktar={aktar} yazdir={yazdir} bos={!rapor.satirlar.length} hazirlaniyor={hazirlaniyor} />
        <span className="zr-rapor-ipucu" style={{ ...S.soluk, fontSize: 13 }}>
          {rapor.satirlar.length + ' satır · ' + etiketler.join('  |  ')}
        </span>
      </div>
      <RaporTablosu kolonlar={rapor.kolonlar} sayfa={sayfa} toplam={toplam} hucre={hucreYaz} baslik={(k) => cumleDuzeni(k.ad)} secili={secili} setSecili={setSecili} tus={tus} />
    </section>
  );
}

