export { SURUM_NOTLARI_METNI } from './notlarMetni.js';
export {
  MASAUSTU,
  WEB,
  surumKarsilastir,
  tarihNormalle,
  notlariAyristir,
  platformMaddeleri,
  maddeBicimle,
  gosterilecekNotlar,
  aradakiNotlar,
  guncellemeNotlari,
  YERLESIK_NOTLAR,
  surumTarihi,
  hakkindaNotlari,
} from './surumNotlari.js';
