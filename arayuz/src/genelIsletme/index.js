export {
  formulMu,
  sayiyaCevir,
  yuvarla2,
  tutarYaz,
  birOndalikYaz,
  oranEtiketi,
  formulHesapla,
  gecersizFormulVarMi,
  tutarMaskesi,
  tutarGosterimi,
  saklanacakMetin,
  imlecKonumu,
  yeniKimlik,
} from './sayilar.js';
export { TutarKutusu, TUTAR_IPUCU } from './TutarKutusu.jsx';
