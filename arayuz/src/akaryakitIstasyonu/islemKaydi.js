// Audit entries of the fuel screens go through the one audit-log writer (best effort).
export { islemKaydet } from '../islemGecmisi/islemGecmisiServisi.js';
