// The remembered nets of stored rows (kept in net.js), filled in ahead while the page is idle.
import { satirHesabi, yilDizini } from './net.js';
import { bostaCalistir } from '../uygulamaKabugu/bosta.js';

export { satirHesabi, yilDizini };

// Fills in the nets of the loaded year's rows a slice at a time while the page is idle, so the
// first "Yıl" or the first report reads them from memory instead of computing 7,300 at once.
// `planla(is)` runs `is` later (the page's idle callback by default); `sonra` runs, planned the
// same way, once every net is in. The answer stops both.
export function netleriOncedenHesapla(kayitlar, fisler, ayarlar, { dilim = 300, planla = bostaCalistir, sonra } = {}) {
  const satirlar = Array.isArray(kayitlar) ? kayitlar : [];
  let i = 0;
  let dur = false;
  const bitir = () => {
    if (!dur) sonra();
  };
  const adim = () => {
    if (dur) return;
    for (const son = Math.min(satirlar.length, i + dilim); i < son; i++) {
      const r = satirlar[i];
      if (r && typeof r === 'object') satirHesabi(r, fisler, ayarlar);
    }
    if (i < satirlar.length) planla(adim);
    else if (sonra) planla(bitir);
  };
  if (satirlar.length) planla(adim);
  else if (sonra) planla(bitir);
  return () => {
    dur = true;
  };
}
