// Product identity shared by every screen, from the registry copy.
export { URUN, URUN_ADI, DESTEK, DERLEME_SURUMU } from '../../veriKoprusu/index.js';

export const ZORUNLU_NOT = '* işaretli alanlar zorunludur.';

// The maker's logo (dark ink) for the header of printed reports.
export { LOGO_KOYU_METNI as LOGO_METNI } from '../simgeVerisi.js';
