export {
  UYGULAMA_KIMLIGI,
  YEDEK_KLASORU,
  SAKLANAN_YEDEK,
  OTOMATIK_METNI,
  tamYedekBelgesiOlustur,
  tamYedekMetni,
  yedekAdi,
  yedekAdiYedegi,
  ayirtEdiciAd,
  yedekMetniniCoz,
  yedekDurumuBaslangici,
  yedekDosyaAdi,
} from './kurallar.js';
export { tamYedekBagla, tamYedekBelgesi, tamYedekAl, yedekDurumu, yedekDurumunuIzle } from './yedeklemeServisi.js';
export { TamYedekKarti, useYedekDurumu } from './TamYedekKarti.jsx';
export {
  YEDEK_DEGIL,
  yedegiBirlestir,
  firmaBul,
  kayitlariBirlestir,
  ayarlariYaz,
  belgeleriBirlestir,
  birlestirmeOrtami,
  anahtarliKayit,
  yedekTuru,
  eskiProgramYedegiMi,
  kimlikHaritasiOlustur,
  firmaKimligiGecerliMi,
} from './geriYukleme.js';
export { yedektenYukle, yuklemeHatasi } from './geriYuklemeServisi.js';
export { SifreliYedekPenceresi, useYedektenYukle } from './SifreliYedekPenceresi.jsx';
