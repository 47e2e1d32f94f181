// A workbook is read in a worker where the engine has one, else on the page (Node, tests). A read
// can be stopped: the worker is ended and its lines are never taken in.
import { kitapSatirlari } from './aktarimDosyasi.js';

export const ISCI_HATALARI = Object.freeze({
  baslamadi: 'Çalışma kitabı okunamadı: okuma işi başlatılamadı.',
  durdu: 'Çalışma kitabı okunamadı: okuma işi yarıda kaldı.',
});

const yeniIsci = () => new Worker(new URL('./aktarimDosyasi.worker.js', import.meta.url), { type: 'module' });
// Texts of the reader itself, shown as they are (not a fault of the file).
const isciHatasi = (metin) => Object.assign(new Error(metin), { gosterilir: true });

// The bytes as a buffer that may be handed over whole (a view of a larger buffer is copied).
function tasinacakTampon(veri) {
  if (veri instanceof ArrayBuffer) return veri;
  const b = ArrayBuffer.isView(veri) ? new Uint8Array(veri.buffer, veri.byteOffset, veri.byteLength) : new Uint8Array(0);
  return b.byteOffset === 0 && b.byteLength === b.buffer.byteLength ? b.buffer : b.slice().buffer;
}

// {sonuc, iptal}: `sonuc` is a promise of the lines (as `kitapSatirlari` gives them), or of null
// once `iptal` was called. A worker that cannot start or dies rejects; the page never reads
// the file instead, since the bytes went to the worker and a file that killed it would only
// freeze the window.
export function kitapOkumayaBasla(veri, { enCok, isciYap = typeof Worker === 'function' ? yeniIsci : null } = {}) {
  let iptalEdildi = false;
  if (!isciYap) {
    return {
      sonuc: kitapSatirlari(veri, enCok).then((s) => (iptalEdildi ? null : s)),
      iptal: () => {
        iptalEdildi = true;
      },
    };
  }
  let bitir = () => {};
  const sonuc = new Promise((coz, reddet) => {
    let isci;
    try {
      isci = isciYap();
    } catch {
      reddet(isciHatasi(ISCI_HATALARI.baslamadi));
      return;
    }
    const satirlar = [];
    let bitti = false;
    bitir = (deger, hata) => {
      if (bitti) return;
      bitti = true;
      isci.onmessage = isci.onerror = isci.onmessageerror = null;
      isci.terminate();
      if (hata) reddet(hata);
      else coz(deger);
    };
    isci.onmessage = (e) => {
      const d = e.data || {};
      if (Array.isArray(d.parca)) for (const s of d.parca) satirlar.push(s);
      else if (typeof d.bitti === 'number') bitir(satirlar);
      else bitir(null, d.hata ? new Error(d.hata) : isciHatasi(ISCI_HATALARI.durdu));
    };
    isci.onerror = (e) => {
      if (e && typeof e.preventDefault === 'function') e.preventDefault();
      bitir(null, isciHatasi(ISCI_HATALARI.durdu));
    };
    isci.onmessageerror = () => bitir(null, isciHatasi(ISCI_HATALARI.durdu));
    try {
      const tampon = tasinacakTampon(veri);
      isci.postMessage({ baytlar: tampon, enCok }, [tampon]);
    } catch {
      bitir(null, isciHatasi(ISCI_HATALARI.baslamadi));
    }
  });
  return {
    sonuc,
    iptal: () => {
      iptalEdildi = true;
      bitir(null);
    },
  };
}
