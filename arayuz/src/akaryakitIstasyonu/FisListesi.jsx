import React, { useMemo } from 'react';
import {
  FormAlani, S, AramaKutusu, TemizleDugmesi, useListeDurumu, onayIste, Serit,
} from '../uygulamaKabugu/ortak/index.js';
import { gunMetni } from '../uygulamaKabugu/tarihler.js';
import { sirala } from '../uygulamaKabugu/listeler.js';
import { karsilastir, eslesir, herhangiEslesir } from '../uygulamaKabugu/arama.js';
import { sayiyaCevir } from '../uygulamaKabugu/ortak/sayilar.js';
import { subeAdi } from './ayarlar.js';
import { FIS_LISTESI_VARSAYILAN, fisSec, fisVarsayilanSira } from './fisler.js';
import { useKayitSayfasi } from './kancalar.js';
import { DonemSuzgeci, SubeSuzgeci, KayitTablosu, KIMLIK_SUTUNLARI, ISLEMLER_SUTUNU, OneriliGirdi, donemSinirlari, suzgecIzgarasi } from './ListeParcalari.jsx';
import { iki, lira, tire } from './gorunum.js';

const TABLO = {
  sutunlar: [
    ...KIMLIK_SUTUNLARI,
    { sutun: 'fisNo', ad: 'Fiş no' },
    { sutun: 'musteri', ad: 'Müşteri' },
    { sutun: 'plaka', ad: 'Plaka' },
    { sutun: 'cinsi', ad: 'Cinsi' },
    { sutun: 'miktar', ad: 'Miktar', ilkAzalan: true, sag: true },
    { sutun: 'tutar', ad: 'Tutar', ilkAzalan: true, sag: true },
    { ad: 'Açıklama', sinif: 'zr-fis-aciklamasi' },
    ISLEMLER_SUTUNU,
  ],
  // fits the window from 980 px, the note taking the room left (liste.css)
  sinif: 'zr-fis-kayitlari',
  etiket: 'Girilen fişler; ok tuşlarıyla satır seçin, Enter düzenler, Delete siler',
  yukleniyorMetni: 'Yükleniyor…',
  toplamGenisligi: 8,
  anahtar: (f) => f.id,
};

export function FisListesi({ firmaId, yil, setYil, ayarlar, fisler, yukleniyor, okumaHatasi, sil, duzenle }) {
  const listeDurumu = useListeDurumu(firmaId, 'fis', FIS_LISTESI_VARSAYILAN);
  const { durum, ayarla, temizle, dolu } = listeDurumu;
  const { bas, bit } = donemSinirlari(durum, yil, fisler);
  const sutunlar = useMemo(
    () => ({
      tarih: { tur: 'tarih' },
      sube: { deger: (f) => subeAdi(ayarlar, f.subeId) },
      okc: { deger: (f) => f.sicilNo },
      zNo: { tur: 'sayi' },
      fisNo: {},
      musteri: {},
      plaka: {},
      cinsi: {},
      miktar: { tur: 'sayi' },
      tutar: { tur: 'sayi' },
    }),
    [ayarlar],
  );
  const secilen = useMemo(() => fisVarsayilanSira(fisSec(fisler, { ...durum, bas, bit }, { eslesir, herhangiEslesir })), [fisler, durum, bas, bit]);
  const sirali = useMemo(() => sirala(secilen, durum.sira, sutunlar), [secilen, durum.sira, sutunlar]);
  const toplam = useMemo(
    () => secilen.reduce((t, f) => ({ miktar: t.miktar + sayiyaCevir(f.miktar), tutar: t.tutar + sayiyaCevir(f.tutar) }), { miktar: 0, tutar: 0 }),
    [secilen],
  );
  const musteriAdlari = useMemo(
    () => [...new Set((fisler || []).map((f) => String(f.musteri ?? '').trim()).filter(Boolean))].sort(karsilastir),
    [fisler],
  );
  const silSor = async (f) => {
    const evet = await onayIste({
      baslik: 'Fatura fişi silinsin mi?',
      aciklama: gunMetni(f.tarih) + ' tarihli ' + (String(f.fisNo ?? '').trim() || 'numarasız') + ' nolu fiş silinecek; ilgili Z raporundaki düşüm geri alınır. Bu işlem geri alınamaz.',
      onayMetni: 'Sil',
      tehlikeli: true,
    });
    if (evet) await sil(f.id);
  };
  const liste = useKayitSayfasi(sirali, listeDurumu, { duzenle, sil: silSor });
  const suzgecTemizle = () => ayarla({ bas: 'yok', bit: 'yok', sube: 'hepsi', musteri: '' });

  return (
    <section className="vt-kart zr-fis-listesi" style={S.kart} aria-labelledby="zr-fis-listesi-baslik">
      <h2 id="zr-fis-listesi-baslik" style={S.kartBaslik}>
        Girilen fişler
      </h2>
      {okumaHatasi ? (
        <Serit tur="hata" baslik="Fatura fişleri okunamadı" metin={okumaHatasi + '. Kendiliğinden yeniden denenir; okununcaya kadar fiş kaydedilmez.'} />
      ) : null}
      <div style={suzgecIzgarasi}>
        <DonemSuzgeci onek="zr-fl" yil={yil} setYil={setYil} bas={bas} bit={bit} ayarla={ayarla} />
        <SubeSuzgeci onek="zr-fl" ayarlar={ayarlar} deger={durum.sube} ayarla={ayarla} />
        <FormAlani etiket="Müşteri" kontrolId="zr-fl-musteri">
          <OneriliGirdi kontrolId="zr-fl-musteri" listeId="zr-fl-musteriler" deger={durum.musteri} yerTutucu="Tümü" degistir={(v) => ayarla({ musteri: v })} oneriler={musteriAdlari} />
        </FormAlani>
      </div>
      <div className="vt-tablo-arac" style={{ display: 'flex', gap: 12, alignItems: 'center', marginBottom: 12, flexWrap: 'wrap' }}>
        <AramaKutusu deger={durum.ara} uygula={(v) => ayarla({ ara: v })} etiket="Fişlerde ara" yerTutucu="Fiş no, plaka, müşteri ya da cins ara" genislik={320} />
        <TemizleDugmesi gorunur={dolu} temizle={temizle} />
      </div>
      <KayitTablosu
        tablo={TABLO}
        liste={liste}
        yukleniyor={yukleniyor && !okumaHatasi}
        bos={{ kayitVar: (fisler || []).length > 0, kayit: 'fatura fişi', bosMetni: yil + ' yılında henüz fatura fişi yok.', suzgecleriTemizle: suzgecTemizle }}
        toplamlar={
          <>
            <td className="zr-kt-sayi" data-etiket="Miktar">{iki(toplam.miktar)}</td>
            <td className="zr-kt-sayi zr-kalin" data-etiket="Tutar">{lira(toplam.tutar)}</td>
            <td colSpan={2} />
          </>
        }
        hucreler={(f) => (
          <>
            <td className="zr-tek-satir">{gunMetni(f.tarih)}</td>
            <td data-etiket="Şube">{subeAdi(ayarlar, f.subeId)}</td>
            <td data-etiket="ÖKC">{tire(f.sicilNo)}</td>
            <td data-etiket="Z-No">{tire(f.zNo)}</td>
            <td data-etiket="Fiş no">{tire(f.fisNo)}</td>
            <td className="zr-fis-musterisi" data-etiket="Müşteri" title={f.musteri || undefined}>{tire(f.musteri)}</td>
            <td className="zr-tek-satir" data-etiket="Plaka">{tire(f.plaka)}</td>
            <td data-etiket="Cinsi">{f.cinsi}</td>
            <td className="zr-kt-sayi" data-etiket="Miktar">{iki(f.miktar)}</td>
            <td className="zr-kt-sayi" data-etiket="Tutar">{lira(f.tutar)}</td>
            <td className="zr-fis-aciklamasi" data-etiket="Açıklama" title={f.aciklama || undefined}>{tire(f.aciklama)}</td>
          </>
        )}
      />
    </section>
  );
}
