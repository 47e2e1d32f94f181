import React, { useMemo } from 'react';
import {
  FormAlani, S, AramaKutusu, TemizleDugmesi, useListeDurumu, onayIste, bildir,
} from '../uygulamaKabugu/ortak/index.js';
import { gunMetni } from '../uygulamaKabugu/tarihler.js';
import { sirala } from '../uygulamaKabugu/listeler.js';
import { herhangiEslesir } from '../uygulamaKabugu/arama.js';
import { okcSubeAdi } from './ayarlar.js';
import { fisDizini, dizindenToplam, netHesapla, satirOrani } from './net.js';
import { Z_LISTESI_VARSAYILAN, zSatirSec, zVarsayilanSira, zGrupAnahtari, cinsSecenekleri, zListesiToplami } from './zRaporlari.js';
import { bagliFisSayisi } from './fisler.js';
import { useKayitSayfasi } from './kancalar.js';
import { DonemSuzgeci, SubeSuzgeci, OzetKarti, KayitTablosu, KIMLIK_SUTUNLARI, ISLEMLER_SUTUNU, donemSinirlari, suzgecIzgarasi } from './ListeParcalari.jsx';
import { iki, lira, litre } from './gorunum.js';

const SUTUNLAR = {
  tarih: { tur: 'tarih', deger: (s) => s.r.tarih },
  sube: { deger: (s) => s.sube },
  okc: { deger: (s) => s.r.sicilNo },
  zNo: { tur: 'sayi', deger: (s) => s.r.zNo },
  cinsi: { deger: (s) => s.r.cinsi },
  miktar: { tur: 'sayi', deger: (s) => s.n.dagilim.toplam.miktar },
  tutar: { tur: 'sayi', deger: (s) => s.n.dagilim.toplam.tutar },
  fatura: { tur: 'sayi', deger: (s) => s.n.faturaTutar },
  netMiktar: { tur: 'sayi', deger: (s) => s.n.netMiktar },
  netTutar: { tur: 'sayi', deger: (s) => s.n.netTutar },
  kdv: { tur: 'sayi', deger: (s) => s.n.kdv },
};

const sayiSutunu = (sutun, ad) => ({ sutun, ad, ilkAzalan: true, sag: true });
const TABLO = {
  sutunlar: [
    ...KIMLIK_SUTUNLARI,
    { sutun: 'cinsi', ad: 'Cinsi' },
    sayiSutunu('miktar', 'Miktar'),
    sayiSutunu('tutar', 'Tutar'),
    sayiSutunu('fatura', 'Faturaya dönüşen'),
    sayiSutunu('netMiktar', 'Net miktar'),
    sayiSutunu('netTutar', 'Net tutar'),
    sayiSutunu('kdv', 'KDV'),
    ISLEMLER_SUTUNU,
  ],
  etiket: 'Girilen Z raporları; ok tuşlarıyla satır seçin, Enter düzenler, Delete siler',
  yukleniyorMetni: 'Kayıtlar yükleniyor…',
  toplamGenisligi: 5,
  anahtar: (s) => s.r.anahtar,
};
const grupAnahtari = (s) => zGrupAnahtari(s.r);

export function ZRaporuListesi({ firmaId, yil, setYil, ayarlar, kayitlar, fisler, yukleniyor, sil, duzenle }) {
  const listeDurumu = useListeDurumu(firmaId, 'z', Z_LISTESI_VARSAYILAN);
  const { durum, ayarla, temizle, dolu } = listeDurumu;
  const { bas, bit } = donemSinirlari(durum, yil, kayitlar);
  const dizin = useMemo(() => fisDizini(fisler), [fisler]);

  const secilen = useMemo(() => {
    const liste = zSatirSec(kayitlar, ayarlar, { ...durum, bas, bit }, herhangiEslesir).sort(zVarsayilanSira);
    return liste.map((r) => ({
      r,
      sube: okcSubeAdi(ayarlar, r.sicilNo),
      n: netHesapla(r, satirOrani(r, ayarlar), dizindenToplam(dizin, r.sicilNo, r.tarih, r.zNo, r.cinsi)),
    }));
  }, [kayitlar, ayarlar, durum, bas, bit, dizin]);
  const sirali = useMemo(() => sirala(secilen, durum.sira, SUTUNLAR), [secilen, durum.sira]);

  const toplam = useMemo(() => zListesiToplami(secilen.map((s) => s.n)), [secilen]);

  const silSor = async ({ r }) => {
    const bagli = bagliFisSayisi(fisler, r);
    if (bagli) {
      bildir(
        'Bu Z raporu satırına bağlı ' + bagli + " fatura fişi var; satır silinemez. Önce Fatura fişleri'nden bu fişleri silin ya da başka Z raporuna taşıyın.",
        'uyari',
      );
      return;
    }
    const evet = await onayIste({
      baslik: 'Z raporu satırı silinsin mi?',
      aciklama: r.sicilNo + ' · ' + gunMetni(r.tarih) + ' · Z-No ' + r.zNo + ' · ' + r.cinsi + ' satırı silinecek. Bu işlem geri alınamaz.',
      onayMetni: 'Sil',
      tehlikeli: true,
    });
    if (evet) await sil(r.anahtar);
  };
  const liste = useKayitSayfasi(sirali, listeDurumu, { grup: grupAnahtari, duzenle: (s) => duzenle(s.r), sil: silSor });

  const suzgecTemizle = () => ayarla({ bas: 'yok', bit: 'yok', okc: 'hepsi', sube: 'hepsi', cins: 'hepsi' });
  const siciller = [...new Set(((ayarlar && ayarlar.okcs) || []).map((o) => o.sicilNo).filter(Boolean))];

  return (
    <section className="vt-kart zr-z-listesi" style={S.kart} aria-labelledby="zr-z-listesi-baslik">
      <h2 id="zr-z-listesi-baslik" style={S.kartBaslik}>
        Girilen Z raporları
      </h2>
      <div style={suzgecIzgarasi}>
        <DonemSuzgeci onek="zr-zl" yil={yil} setYil={setYil} bas={bas} bit={bit} ayarla={ayarla} />
        <SubeSuzgeci onek="zr-zl" ayarlar={ayarlar} deger={durum.sube} ayarla={ayarla} />
        <FormAlani etiket="ÖKC" kontrolId="zr-zl-okc">
          <select id="zr-zl-okc" className="vt-girdi vt-secim" value={durum.okc} onChange={(e) => ayarla({ okc: e.target.value })}>
            <option value="hepsi">Tüm ÖKC'ler</option>
            {siciller.map((s) => (
              <option key={s} value={s}>
                {s}
              </option>
            ))}
          </select>
        </FormAlani>
        <FormAlani etiket="Yakıt cinsi" kontrolId="zr-zl-cins">
          <select id="zr-zl-cins" className="vt-girdi vt-secim" value={durum.cins} onChange={(e) => ayarla({ cins: e.target.value })}>
            <option value="hepsi">Tüm cinsler</option>
            {cinsSecenekleri(ayarlar, kayitlar).map((c) => (
              <option key={c} value={c}>
                {c}
              </option>
            ))}
          </select>
        </FormAlani>
      </div>
      <div className="vt-tablo-arac" style={{ display: 'flex', gap: 12, alignItems: 'center', marginBottom: 12, flexWrap: 'wrap' }}>
        <AramaKutusu deger={durum.ara} uygula={(v) => ayarla({ ara: v })} etiket="Z raporlarında ara" yerTutucu="ÖKC, şube, Z-No ya da cins ara" />
        <TemizleDugmesi gorunur={dolu} temizle={temizle} />
      </div>
      <div style={{ ...S.izgara(4), marginBottom: 16 }}>
        <OzetKarti etiket="Toplam satış" deger={lira(toplam.tutar)} alt={litre(toplam.miktar)} />
        <OzetKarti etiket="Toplam net miktar" deger={litre(toplam.netMiktar)} />
        <OzetKarti etiket="Toplam net tutar" deger={lira(toplam.netTutar)} />
        <OzetKarti etiket="Toplam KDV" deger={lira(toplam.kdv)} />
      </div>
      <KayitTablosu
        tablo={TABLO}
        liste={liste}
        yukleniyor={yukleniyor}
        bos={{ kayitVar: (kayitlar || []).length > 0, kayit: 'Z raporu', bosMetni: yil + ' yılında henüz Z raporu yok.', suzgecleriTemizle: suzgecTemizle }}
        toplamlar={
          <>
            <td className="zr-kt-sayi" data-etiket="Miktar">{iki(toplam.miktar)}</td>
            <td className="zr-kt-sayi zr-kalin" data-etiket="Tutar">{iki(toplam.tutar)}</td>
            <td className="zr-kt-sayi" data-etiket="Faturaya dönüşen">{iki(toplam.fatura)}</td>
            <td className="zr-kt-sayi" data-etiket="Net miktar">{iki(toplam.netMiktar)}</td>
            <td className="zr-kt-sayi" data-etiket="Net tutar">{iki(toplam.netTutar)}</td>
            <td className="zr-kt-sayi" data-etiket="KDV">{iki(toplam.kdv)}</td>
            <td />
          </>
        }
        hucreler={(s) => (
          <>
            <td className="zr-tek-satir">{gunMetni(s.r.tarih)}</td>
            <td className="zr-tek-satir" data-etiket="Şube">{s.sube}</td>
            <td data-etiket="ÖKC">{s.r.sicilNo}</td>
            <td data-etiket="Z-No">{s.r.zNo}</td>
            <td data-etiket="Cinsi">{s.r.cinsi}</td>
            <td className="zr-kt-sayi" data-etiket="Miktar">{iki(s.n.dagilim.toplam.miktar)}</td>
            <td className="zr-kt-sayi zr-kalin" data-etiket="Tutar">{iki(s.n.dagilim.toplam.tutar)}</td>
            <td className="zr-kt-sayi" data-etiket="Faturaya dönüşen">{iki(s.n.faturaTutar)}</td>
            <td className="zr-kt-sayi" data-etiket="Net miktar">{iki(s.n.netMiktar)}</td>
            <td className="zr-kt-sayi" data-etiket="Net tutar">{iki(s.n.netTutar)}</td>
            <td className="zr-kt-sayi" data-etiket="KDV">{iki(s.n.kdv)}</td>
          </>
        )}
      />
    </section>
  );
}

