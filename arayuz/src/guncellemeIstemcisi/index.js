export {
  guncellemeIstemcisi,
  guncellemeTutamagi,
  gorunenDurum,
  izinCoz,
  denetimHataTuru,
  indirmeHataTuru,
  seritAnahtari,
  seritGosterilsinMi,
  IZIN_ANAHTARI,
  SON_DENETIM_ANAHTARI,
} from './istemci.js';
export { guncellemeBaslat, INDIRILIYOR_BILGISI } from './guncellemeServisi.js';
export { useGuncellemeBolumu } from './kancalar.js';
