export * from './ayarlar.js';
export {
  EN_BUYUK_TUTAR,
  KILIT_MESAJI,
  kdvHesapla,
  kayitToplamlari,
  sifirTutarliMi,
  bosKalemler,
  kayitAnahtari,
  aktarildiMi,
} from './zRaporu.js';
export { fisleriOlustur, aciklamaDoldur, fisAktarimDurumu, GRUPLAMALAR } from './muhasebeFisleri/fisler.js';
export { orkaCalismaKitabi, orkaSatirlari, aktarimIsaretle } from './muhasebeFisleri/orka.js';
export { excelAktar } from './muhasebeFisleri/aktarimServisi.js';
export { DonemSuzgeci } from './muhasebeFisleri/DonemSuzgeci.jsx';
export { MuhasebeFisleriEkrani } from './muhasebeFisleri/MuhasebeFisleriEkrani.jsx';
export { ZRaporuFormu } from './ZRaporuFormu.jsx';
export { ZRaporuListesi } from './ZRaporuListesi.jsx';
export { KdvVeHesaplarBolumu, SubelerVeOkclerBolumu } from './AyarBolumleri.jsx';
export { GenelIsletmeGovdesi } from './GenelIsletmeGovdesi.jsx';
export { GENEL_TURU } from './genelTuruServisi.js';
export { DONEMLER, donemAraligi, donemOzeti, dikkatListesi, degisimOrani, sonAltiAy, bugununTarihi } from './ozet.js';
export { RAPOR_TURLERI, raporAdi, raporOlustur, raporToplami, hucreYaz, cumleDuzeni } from './raporlar.js';
