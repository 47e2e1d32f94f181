// The audit log's export: one plain sheet of text cells through the host's save dialog.
import { depo as kabukDeposu, URUN_ADI } from '../veriKoprusu/index.js';
import { hataMetni } from '../disaAktarmaYardimcilari/hataMetni.js';
import { aktarmaBaytlari } from './aktarmaKitabi.js';

function kitDosyaAdi() {
  const d = typeof window !== 'undefined' ? window.Drovalis : null;
  return d && typeof d.dosyaAdi === 'function' ? d.dosyaAdi : null;
}

export function aktarmaDosyaAdi(simdi = new Date()) {
  const f = kitDosyaAdi();
  if (f) {
    try {
      return f({ icerik: 'İşlem geçmişi', urun: URUN_ADI, zaman: simdi, saat: true, uzanti: 'xlsx' });
    } catch {
      // falls back to the plain name
    }
  }
  return 'İşlem geçmişi.xlsx';
}

// Every matching entry, not only the page shown. Answers the saved path or null.
export async function islemGecmisiniAktar(kayitlar, { depo = kabukDeposu, bildir, simdi = new Date() } = {}) {
  const haber = (m, t) => {
    try {
      if (typeof bildir === 'function') bildir(m, t);
    } catch {
      // a broken notice changes nothing
    }
  };
  try {
    const baytlar = await aktarmaBaytlari(kayitlar);
    const yol = await depo.dosyaKaydet(aktarmaDosyaAdi(simdi), baytlar);
    if (yol === null || yol === undefined || yol === '') return null;
    haber(kayitlar.length + " satır Excel'e aktarıldı: " + yol, 'basari');
    return yol;
  } catch (h) {
    haber("Excel'e aktarılamadı: " + hataMetni(h), 'hata');
    return null;
  }
}
