import React, { useEffect, useMemo, useState } from 'react';
import { Simge, Serit, AramaKutusu, Sayfalama, BosListe, S, TarihKutusu } from '../uygulamaKabugu/ortak/index.js';
import { useSayfalama } from '../uygulamaKabugu/ortak/kancalar.js';
import { bildir as kitBildir } from '../uygulamaKabugu/ortak/kitKoprusu.js';
import { GORUNEN_TURLER, TURLER, islemAdi, islemleriSuz, islemZamani } from './kurallar.js';
import { islemGecmisiniYukle } from './islemGecmisiServisi.js';
import { islemGecmisiniAktar } from './aktarmaServisi.js';
import './islemGecmisi.css';

const BOS_SUZGEC = { tur: '', baslangic: '', bitis: '' };

// Settings › İşlem geçmişi: read-only, newest first, with search, filters, paging and export.
export function IslemGecmisi({ depo, bildir = kitBildir }) {
  const [yuklu, setYuklu] = useState(null);
  const [ara, setAra] = useState('');
  const [suzgec, setSuzgec] = useState(BOS_SUZGEC);
  const [aktariliyor, setAktariliyor] = useState(false);

  useEffect(() => {
    let gecerli = true;
    islemGecmisiniYukle(depo).then((y) => {
      if (!gecerli) return;
      setYuklu(y);
      if (y.hata) bildir(y.hata, 'hata');
    });
    return () => {
      gecerli = false;
    };
  }, [depo]); // eslint-disable-line react-hooks/exhaustive-deps

  const kayitlar = yuklu ? yuklu.kayitlar : [];
  const uyan = useMemo(() => islemleriSuz(kayitlar, { ...suzgec, ara }), [kayitlar, suzgec, ara]);
  const sayfa = useSayfalama(uyan, [ara, suzgec]);
  const suzgecVar = Boolean(suzgec.tur || suzgec.baslangic || suzgec.bitis);

  const aktar = async () => {
    setAktariliyor(true);
    try {
      await new Promise((r) => setTimeout(r, 30));
      await islemGecmisiniAktar(uyan, { depo, bildir });
    } finally {
      setAktariliyor(false);
    }
  };

  const alan = (ad) => (e) => setSuzgec((s) => ({ ...s, [ad]: e.target.value }));

  return (
    <section className="vt-kart zr-islem-gecmisi" aria-labelledby="zr-islem-gecmisi-baslik">
      <h2 className="vt-kart__baslik" id="zr-islem-gecmisi-baslik">
        İşlem geçmişi
      </h2>
      <p style={S.kartAlt}>
        Bu bilgisayarda yapılan önemli işlemler: silme, yedekten kayıt alma, içe aktarma, ayar değişikliği ve güncelleme. Kayıtlar
        değiştirilemez ve silinemez; 1 yıl sonra kendiliğinden silinir.
      </p>
      {yuklu && yuklu.hata ? <Serit tur="hata" metin={yuklu.hata} /> : null}
      <div className="vt-tablo-arac">
        <div className="vt-tablo-arac__ara">
          <AramaKutusu deger={ara} uygula={(v) => setAra(String(v).trim())} etiket="İşlem geçmişinde ara" yerTutucu="Firma, kayıt ya da ayrıntı" genislik="100%" />
        </div>
        <div>
          <label className="vt-gizli" htmlFor="zr-islem-turu">
            İşlem türü
          </label>
          <select id="zr-islem-turu" className="vt-girdi zr-islem-gecmisi__tur" value={suzgec.tur} onChange={alan('tur')}>
            <option value="">Bütün işlemler</option>
            {GORUNEN_TURLER.map((t) => (
              <option key={t} value={t}>
                {TURLER[t]}
              </option>
            ))}
          </select>
        </div>
        <label className="zr-tarih-alani">
          <span>Başlangıç</span>
          <TarihKutusu deger={suzgec.baslangic} onDeger={(v) => alan('baslangic')({ target: { value: v } })} />
        </label>
        <label className="zr-tarih-alani">
          <span>Bitiş</span>
          <TarihKutusu deger={suzgec.bitis} onDeger={(v) => alan('bitis')({ target: { value: v } })} />
        </label>
        <div className="vt-tablo-arac__islemler">
          <button type="button" className="vt-dugme vt-dugme--cizgi" disabled={aktariliyor || uyan.length === 0} onClick={aktar}>
            <Simge ad="excel" boyut="kucuk" />
            {aktariliyor ? 'Aktarılıyor…' : "Excel'e aktar"}
          </button>
        </div>
      </div>
      {yuklu === null ? (
        <p role="status" style={S.soluk}>
          Yükleniyor…
        </p>
      ) : uyan.length === 0 ? (
        <BosListe
          kayitVar={Boolean(ara) || suzgecVar}
          aramaVar={Boolean(ara)}
          kayit="kayıt"
          bosMetni="Henüz kayıt yok."
          aramayiTemizle={() => setAra('')}
          suzgecleriTemizle={() => setSuzgec(BOS_SUZGEC)}
        />
      ) : (
        <>
          <div className="vt-tablo-kaydirma">
            <table className="vt-tablo" style={S.tablo}>
              <thead>
                <tr>
                  {['Zaman', 'İşlem', 'Firma', 'Kayıt', 'Ayrıntı'].map((b) => (
                    <th key={b} scope="col" style={S.th}>
                      {b}
                    </th>
                  ))}
                </tr>
              </thead>
              <tbody>
                {sayfa.dilim.map((k, i) => (
                  <tr key={sayfa.ilk + i}>
                    <td style={{ ...S.td, ...S.sayi, whiteSpace: 'nowrap' }} data-etiket="Zaman">
                      {islemZamani(k.zaman)}
                    </td>
                    <td style={S.td} title={k.kod} data-etiket="İşlem">
                      {islemAdi(k.kod)}
                    </td>
                    <td style={S.td} data-etiket="Firma">
                      {k.firmaAdi || '—'}
                    </td>
                    <td style={S.td} data-etiket="Kayıt">
                      {k.kayit}
                    </td>
                    <td style={{ ...S.td, overflowWrap: 'anywhere' }} data-etiket="Ayrıntı">
                      {k.ayrinti}
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
          <Sayfalama {...sayfa} />
        </>
      )}
    </section>
  );
}
