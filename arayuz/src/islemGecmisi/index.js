export {
  ISLEMLER,
  TURLER,
  KABUL_EDILEN_KODLAR,
  GORUNEN_TURLER,
  islemAdi,
  islemTuru,
  islemKaydiOlustur,
  saklamaSiniri,
  saklananlar,
  islemleriSuz,
  kayitTanimi,
  islemZamani,
  aramaMetni,
} from './kurallar.js';
export { islemGecmisiBagla, islemKaydet, islemGecmisiBekle, islemGecmisiOku, islemGecmisiniYukle } from './islemGecmisiServisi.js';
export { islemGecmisiniAktar, aktarmaDosyaAdi } from './aktarmaServisi.js';
export { aktarmaKitabi, aktarmaBaytlari } from './aktarmaKitabi.js';
export { IslemGecmisi } from './IslemGecmisi.jsx';
