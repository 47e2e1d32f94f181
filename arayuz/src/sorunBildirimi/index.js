export {
  EN_COK_ACIKLAMA,
  EN_UZUN_BAGLANTI,
  destekSurumu,
  ortamMetni,
  bilgiSatirlari,
  gidecekAciklama,
  sorunBaglantisi,
  destekBaglantilari,
  sorunGonder,
} from './sorunMetinleri.js';
export { SorunBildirimiPenceresi, kitMetinleri } from './SorunBildirimiPenceresi.jsx';
export { DestekPenceresi } from './DestekPenceresi.jsx';
export { SorunPencereleri, sorunBildirimiPenceresi, destekPenceresi } from './SorunPencereleri.jsx';
