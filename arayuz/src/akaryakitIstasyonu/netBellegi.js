// Nets of stored rows, remembered between renders: reports and dashboard periods that are
// switched back and forth reuse them. A row's entry holds only while the slip list and the
// rate it was computed with are the same (lists and rows are replaced, never changed in place).
import { fisDizini, dizindenToplam, netHesapla, satirOrani } from './net.js';
import { bostaCalistir } from '../uygulamaKabugu/bosta.js';

const dizinler = new WeakMap();
const netler = new WeakMap();

export function yilDizini(fisler) {
  if (!fisler || typeof fisler !== 'object') return fisDizini(fisler);
  let d = dizinler.get(fisler);
  if (!d) {
    d = fisDizini(fisler);
    dizinler.set(fisler, d);
  }
  return d;
}

// {toplam: the row's slip sums, net: its NetSonucu}
export function satirHesabi(r, fisler, ayarlar) {
  const oran = satirOrani(r, ayarlar);
  const c = netler.get(r);
  if (c && c.fisler === fisler && c.oran === oran) return c;
  const toplam = dizindenToplam(yilDizini(fisler), r.sicilNo, r.tarih, r.zNo, r.cinsi);
  const yeni = { fisler, oran, toplam, net: netHesapla(r, oran, toplam) };
  if (r && typeof r === 'object') netler.set(r, yeni);
  return yeni;
}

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
