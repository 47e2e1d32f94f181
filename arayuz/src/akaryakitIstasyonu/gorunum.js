// How amounts and quantities are written on the fuel screens.
import { tutarYaz } from '../uygulamaKabugu/ortak/sayilar.js';

export const LIRA = '\u00a0₺';
export const lira = (n) => tutarYaz(n) + LIRA;
export const litre = (n) => tutarYaz(n) + ' L';
export const iki = (n) => tutarYaz(n);
export const tire = (v) => (String(v ?? '').trim() ? v : '—');
