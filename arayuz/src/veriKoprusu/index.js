import { depoSec } from './depo.js';
import { DESTEK } from './urunKatalogu.js';
import { islemGecmisiBagla } from '../islemGecmisi/islemGecmisiServisi.js';

export { WEB_SURUMU, DERLEME_SURUMU, kabukDeposu, onizlemeDeposu, depoSec } from './depo.js';
export {
  anahtarDosyaAdi,
  dosyaTuru,
  firmaAnahtari,
  ANAHTAR_FIRMALAR,
  ANAHTAR_SURUM,
  ANAHTAR_TASIMA,
  ANAHTAR_ISLEM_GECMISI,
} from './anahtarlar.js';
export { baglantiIzinliMi, BAGLANTI_ACILAMAZ } from './baglantiDenetimi.js';
export { baytlariBase64, base64Baytlar, DILIM } from './base64.js';
export { URUN_KATALOGU, DESTEK, URUN, URUN_ADI } from './urunKatalogu.js';

export const depo = depoSec(typeof window !== 'undefined' ? window : undefined, { destek: DESTEK });

// The audit-log writer gets the store once, when the application loads.
islemGecmisiBagla(depo);
