// The audit log's export: one plain sheet of text cells through the host's save dialog.
import * as XLSX from '@e965/xlsx';
import { depo as kabukDeposu } from '../veriKoprusu/index.js';
import { hataMetni } from '../disaAktarmaYardimcilari/hataMetni.js';
import { AKTARMA_BASLIKLARI, aktarmaSatirlari } from './kurallar.js';

function kitDosyaAdi() {
  const d = typeof window !== 'undefined' ? window.Drovalis : null;
  return d && typeof d.dosyaAdi === 'function' ? d.dosyaAdi : null;
}

export function aktarmaDosyaAdi(simdi = new Date()) {
  const f = kitDosyaAdi();
  if (f) {
    try {
      return f({ icerik: 'İşlem geçmişi', urun: 'D Ezadez', zaman: simdi, saat: true, uzanti: 'xlsx' });
    } catch {
      // falls back to the plain name
    }
  }
  return 'İşlem geçmişi.xlsx';
}

export function aktarmaKitabi(kayitlar) {
  const sayfa = XLSX.utils.aoa_to_sheet([[...AKTARMA_BASLIKLARI], ...aktarmaSatirlari(kayitlar)]);
  sayfa['!cols'] = [18, 22, 24, 28, 60].map((wch) => ({ wch }));
  const kitap = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(kitap, sayfa, 'İşlem geçmişi');
  return kitap;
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
    const baytlar = new Uint8Array(XLSX.write(aktarmaKitabi(kayitlar), { bookType: 'xlsx', type: 'array', compression: true, bookSST: true }));
    const yol = await depo.dosyaKaydet(aktarmaDosyaAdi(simdi), baytlar);
    if (yol === null || yol === undefined || yol === '') return null;
    haber(kayitlar.length + " satır Excel'e aktarıldı: " + yol, 'basari');
    return yol;
  } catch (h) {
    haber("Excel'e aktarılamadı: " + hataMetni(h), 'hata');
    return null;
  }
}
