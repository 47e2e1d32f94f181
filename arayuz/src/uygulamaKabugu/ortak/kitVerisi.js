// The application's copies of the kit's data files, taken from the same files at build.
import islemAdlari from '../../../public/drovalis-kit/islem-adlari.json';
import davranisMetinleri from '../../../public/drovalis-kit/davranis-metinleri.json';

// Audit-log catalogue: code → {ad, tur}, and category → name, in catalogue order.
export const ISLEM_ADLARI = Object.freeze(islemAdlari.islemler);
export const ISLEM_TURLERI = Object.freeze(islemAdlari.turler);

// The kit's fixed texts, for use where the kit may be missing.
export const METINLER = davranisMetinleri;
