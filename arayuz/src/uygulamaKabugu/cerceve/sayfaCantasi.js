// The pages' bag and the settings page's properties, from the shell's snapshot `d`, its
// operations `kabuk` and what the frame adds. Their contract: turler/sayfaCantasiSozlesmesi.js.
import { YETKILER } from '../belgeKurallari.js';

// ek: { surumBilgisi, guncellemeBolumu, yedekDurumu, onYedektenYukle, eskiProgram, tema, onTema,
// onKilavuz, onSorunBildir, depo }
export function ayarlarSayfasiOzellikleri(d, kabuk, ek) {
  const eski = ek.eskiProgram;
  return {
    ayarlar: d.ayarlar,
    onKaydet: kabuk.ayarlariKaydet,
    kaydetmedenOnce: d.tur.ayarlariKaydetmedenOnce,
    ayarBolumleri: d.tur.ayarBolumleri,
    surumBilgisi: ek.surumBilgisi || { yuklu: d.yuklu, onceki: '' },
    guncellemeBolumu: ek.guncellemeBolumu || null,
    firmalar: d.firmalar,
    aktifFirma: d.aktif,
    turAdi: d.tur.ad,
    onFirmaSil: kabuk.firmaSilIste,
    kayitlar: d.kayitlar,
    yil: d.yil,
    yedekDurumu: ek.yedekDurumu,
    onTamYedek: kabuk.tamYedekAl,
    onYedektenYukle: ek.onYedektenYukle,
    eskiKokler: eski.eskiKokler || [],
    tasimaBilgisi: eski.tasimaBilgisi || null,
    onEskidenAl: eski.onEskidenAl || null,
    onEskiKaldir: eski.onEskiKaldir || null,
    bolum: d.ayarBolumu,
    setBolum: kabuk.setAyarBolumu,
    onKirli: kabuk.setAyarKirli,
    kullanici: null,
    yonetici: true,
    yetkiler: YETKILER,
    flashMesaj: kabuk.flashMesaj,
    tema: ek.tema,
    onTema: ek.onTema,
    onKilavuz: ek.onKilavuz,
    onSorunBildir: ek.onSorunBildir,
    onFirmaEkle: kabuk.yeniFirmaAc,
    onFirmaSecimi: kabuk.firmaSeciciAc,
    digerVknler: kabuk.digerVknler,
    depo: ek.depo,
  };
}

// ek: { sekme (the page to draw), yedekDurumu, ayarlarProps, depo, simdi, AyarlarSayfasi }
export function sayfaCantasi(d, kabuk, ek) {
  return {
    ayarlar: d.ayarlar,
    ayarlariKaydet: kabuk.ayarlariKaydet,
    kayitlar: d.kayitlar,
    kayitlariKaydet: kabuk.kayitlariKaydet,
    kayitYukleniyor: d.kayitYukleniyor,
    kayitOkumaHatasi: d.kayitOkumaHatasi,
    oncedenOkunan: kabuk.oncedenOkunan,
    ozetKayitlar: d.ozetKayitlar,
    ozetOkunamayanlar: d.ozetOkunamayanlar,
    yil: d.yil,
    setYil: kabuk.setYil,
    flashMesaj: kabuk.flashMesaj,
    aktifFirma: d.aktif,
    sekme: ek.sekme,
    setSekme: kabuk.setSekme,
    yedekDurumu: ek.yedekDurumu,
    tamYedekAl: kabuk.tamYedekAl,
    ayarlarProps: ek.ayarlarProps,
    ayarBolumu: d.ayarBolumu,
    setAyarBolumu: kabuk.setAyarBolumu,
    kullanici: null,
    yonetici: true,
    yetkiler: YETKILER,
    depo: ek.depo,
    simdi: ek.simdi,
    AyarlarSayfasi: ek.AyarlarSayfasi,
  };
}
