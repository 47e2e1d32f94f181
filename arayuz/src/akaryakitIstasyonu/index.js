// The fuel-station firm kind: what the shell needs to know, and the body that draws its pages.
import { AYAR_BOLUMLERI } from './bolumler.jsx';
import { AkaryakitGovdesi } from './AkaryakitGovdesi.jsx';

export * from './ayarlar.js';
export * from './net.js';
export * from './zRaporlari.js';
export * from './fisler.js';
export * from './musteriler.js';
export * from './akaryakitRaporlari.js';
export * from './akaryakitOzeti.js';
export { akaryakitRaporKitabi, akaryakitRaporBelgesi, tutanakBelgesi } from './raporCiktilari.js';
export { AkaryakitGovdesi, AYAR_BOLUMLERI };
export { akaryakitTuru, dosyaBirlestir, SEKMELER } from './akaryakitTuruServisi.js';
