// The shell's door to the backup and audit-log modules. Each is looked up once at build
// time, so the shell builds and runs while a module is not in the tree yet; its operation
// then fails quietly (a backup answers null, an audit entry is skipped).
const yedekleme = Object.values(import.meta.glob('../yedekleme/index.js', { eager: true }))[0] || null;
const islemGecmisi = Object.values(import.meta.glob('../islemGecmisi/index.js', { eager: true }))[0] || null;

export const YEDEKLEME = yedekleme;
export const ISLEM_GECMISI = islemGecmisi;

export const YEDEK_OTOMATIK = 'Uygulama her kapatıldığında tam yedek alınır.';

export function islemKaydetici() {
  if (islemGecmisi && typeof islemGecmisi.islemKaydet === 'function') return islemGecmisi.islemKaydet;
  return () => {};
}
