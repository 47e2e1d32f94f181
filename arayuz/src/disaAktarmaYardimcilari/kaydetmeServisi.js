// Saving workbooks through the host's save dialog, and the kit-aware file names.
import { depo as kabukDeposu } from '../veriKoprusu/index.js';
import { calismaKitabiYaz, kitapTuru } from './kitap.js';
import { raporDosyaAdiKurali } from './dosyaAdlari.js';
import { hataMetni } from './hataMetni.js';

function kitDosyaAdi() {
  const d = typeof window !== 'undefined' ? window.Drovalis : null;
  return d && typeof d.dosyaAdi === 'function' ? d.dosyaAdi : null;
}


// A short pause so the busy state of the pressed button is painted before the work starts.
export function bekle(ms = 30) {
  return new Promise((r) => setTimeout(r, ms));
}

export function raporDosyaAdi(icerik, firma, baslangic, bitis, uzanti, { simdi } = {}) {
  return raporDosyaAdiKurali(icerik, firma, baslangic, bitis, uzanti, { dosyaAdi: kitDosyaAdi(), simdi });
}

// Never throws: every failure is told through `bildir` (with its kind) and gives null.
export async function exceliKaydet(kitap, dosyaAdi, bildir, sessiz = false, depo = kabukDeposu) {
  const haber = (metin, tur) => {
    try {
      if (typeof bildir === 'function') bildir(metin, tur);
    } catch {
      // A broken notice must not turn a saved file into a failure.
    }
  };
  let baytlar;
  try {
    baytlar = await calismaKitabiYaz(kitap, kitapTuru(dosyaAdi));
  } catch (h) {
    haber('Excel hazırlanamadı: ' + hataMetni(h), 'hata');
    return null;
  }
  let yol;
  try {
    yol = await depo.dosyaKaydet(dosyaAdi, baytlar);
  } catch (h) {
    haber('Excel kaydedilemedi: ' + hataMetni(h), 'hata');
    return null;
  }
  if (yol === null || yol === undefined || yol === '') return null;
  if (!sessiz) haber('Excel kaydedildi: ' + yol, 'basari');
  return yol;
}
