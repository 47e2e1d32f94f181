export {
  tabloSayfasi,
  sayfaEkle,
  sayfaAdiTemizle,
  yeniKitap,
  seriGun,
  TUTAR_BICIMI,
  ADET_BICIMI,
  TARIH_BICIMI,
  DONDUR,
} from './sayfa.js';
export { calismaKitabiYaz, basliklariDondur, kitapTuru } from './kitap.js';
export { sheetJsYukle } from './sheetJs.js';
export { raporDosyaAdiKurali, raporDonemi, kisaFirmaAdi, dosyaParcasiTemizle, turkiyeGunu } from './dosyaAdlari.js';
export {
  yazdirmaBelgesi,
  htmlKacis,
  sayfaStili,
  tanitimBandi,
  logoKaynagi,
  GUVENLIK_META,
  ARAC_CUBUGU,
  DUGME_BETIGI_OGESI,
  TANITIM_STILI,
  ARAC_CUBUGU_STILI,
  firmaSatirlari,
  yerelTarihSaat,
} from './yazdirma.js';
export { DUGME_BETIGI, DUGME_BETIGI_OZETI } from './yazdirmaBetigi.js';
export { exceliKaydet, raporDosyaAdi, bekle } from './kaydetmeServisi.js';
export { hataMetni } from './hataMetni.js';
export { sayfaninYeri, sayfaYeriAciklamasi } from './sayfaYeri.js';
export { yazdirmaSayfasiniAc, acilamayanSayfayiBildir } from './sayfaAcmaServisi.js';
