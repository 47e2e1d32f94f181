// Reading and writing the fuel station's own documents through the document store. A read
// that fails is reported as such, never as an empty document, so nothing overwrites a file
// that could not be read.
import { firmaAnahtari, anahtarDosyaAdi, dosyaTuru } from '../veriKoprusu/anahtarlar.js';
import { fisleriBirlestir } from './fisler.js';
import { zSatirlariniBirlestir } from './zRaporlari.js';
import { fislerdeMusteriDegistir, musterileriSirala } from './musteriler.js';

export const OKUNAMADI = 'okunamadi';

function hataMetni(e) {
  return e && e.message ? e.message : String(e ?? '');
}

// → {liste} on a good read (a missing document is an empty list), {hata} otherwise.
export async function diziOku(depo, anahtar) {
  let metin;
  try {
    metin = await depo.oku(anahtar);
  } catch (e) {
    return { hata: hataMetni(e) };
  }
  return diziCoz(metin);
}

// The same for a text already read.
export function diziCoz(metin) {
  try {
    if (metin === null || metin === undefined || metin === '') return { liste: [] };
    const v = JSON.parse(metin);
    if (!Array.isArray(v)) return { hata: 'Belge bir liste değil' };
    return { liste: v };
  } catch (e) {
    return { hata: hataMetni(e) };
  }
}

export const fisAnahtari = (firmaId, yil) => firmaAnahtari(firmaId, 'fisler', yil);
export const zAnahtari = (firmaId, yil) => firmaAnahtari(firmaId, 'zraporu', yil);
export const musteriAnahtari = (firmaId) => firmaAnahtari(firmaId, 'musteriler');

export async function diziYaz(depo, anahtar, liste) {
  await depo.yaz(anahtar, JSON.stringify(liste));
}

// Rows whose date lies in another year than the one on screen go into their own year's document.
// `onayla` sees the stored rows first and may stop the write (answering false → null).
export async function baskaYilaZSatirlariYaz(depo, firmaId, yil, satirlar, cikarilacak = [], onayla = null) {
  const o = await diziOku(depo, zAnahtari(firmaId, yil));
  if (o.hata !== undefined) throw new Error(yil + ' yılının Z raporları okunamadı: ' + o.hata);
  if (onayla && !(await onayla(o.liste))) return null;
  const yeni = zSatirlariniBirlestir(o.liste, satirlar, cikarilacak);
  await diziYaz(depo, zAnahtari(firmaId, yil), yeni);
  return yeni;
}

export async function baskaYilaFisYaz(depo, firmaId, yil, fisler) {
  const o = await diziOku(depo, fisAnahtari(firmaId, yil));
  if (o.hata !== undefined) throw new Error(yil + ' yılının fatura fişleri okunamadı: ' + o.hata);
  const yeni = fisleriBirlestir(o.liste, fisler);
  await diziYaz(depo, fisAnahtari(firmaId, yil), yeni);
  return yeni;
}

// Every year's slips of the firm with the customer renamed. Stops at the first failed write and
// says which years were already rewritten.
export async function fislerdeMusteriyiYenidenAdlandir(depo, firmaId, eskiAd, hedefAd) {
  const hepsi = await depo.hepsiniOku();
  const yillar = [];
  for (const ad of Object.keys(hepsi || {}).sort()) {
    const t = dosyaTuru(ad);
    if (!t || t.tur !== 'fisler' || t.firmaId !== firmaId || !t.yil) continue;
    if (anahtarDosyaAdi(fisAnahtari(firmaId, t.yil)) !== ad) continue;
    yillar.push({ yil: Number(t.yil), metin: hepsi[ad] });
  }
  const yazilan = [];
  const listeler = {};
  let sayi = 0;
  for (const { yil, metin } of yillar) {
    let liste;
    try {
      liste = JSON.parse(metin);
    } catch (e) {
      return { yazilan, listeler, sayi, hata: yil + ' yılının fişleri okunamadı: ' + hataMetni(e), kalan: yil };
    }
    if (!Array.isArray(liste)) continue;
    const d = fislerdeMusteriDegistir(liste, eskiAd, hedefAd);
    if (!d) continue;
    try {
      await diziYaz(depo, fisAnahtari(firmaId, yil), d.fisler);
    } catch (e) {
      return { yazilan, listeler, sayi, hata: hataMetni(e), kalan: yil };
    }
    yazilan.push(yil);
    listeler[yil] = d.fisler;
    sayi += d.sayi;
  }
  return { yazilan, listeler, sayi, hata: null };
}

export async function musterileriYaz(depo, firmaId, liste) {
  await diziYaz(depo, musteriAnahtari(firmaId), musterileriSirala(liste));
}
