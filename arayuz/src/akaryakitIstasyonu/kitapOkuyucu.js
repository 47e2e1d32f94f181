// A workbook is read in a worker where the engine has one, else on the page (Node, tests). A read
// can be stopped: the worker is ended and its lines are never taken in.
import { kitapSatirlari } from './aktarimDosyasi.js';
import { isciIsi } from '../disaAktarmaYardimcilari/isciIsi.js';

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
export function kitapOkumayaBasla(veri, { enCok } = {}) {
  if (typeof Worker !== 'function') {
    let iptalEdildi = false;
    return {
      sonuc: kitapSatirlari(veri, enCok).then((s) => (iptalEdildi ? null : s)),
      iptal: () => {
        iptalEdildi = true;
      },
    };
  }
  const satirlar = [];
  const tampon = tasinacakTampon(veri);
  return isciIsi(yeniIsci, { baytlar: tampon, enCok }, {
    aktar: [tampon],
    yanit: (veri, bitir) => {
      const d = veri || {};
      if (Array.isArray(d.parca)) for (const s of d.parca) satirlar.push(s);
      else if (typeof d.bitti === 'number') bitir(satirlar);
      else bitir(null, d.hata ? new Error(d.hata) : isciHatasi(ISCI_HATALARI.durdu));
    },
    kurulamazsa: () => isciHatasi(ISCI_HATALARI.baslamadi),
    gonderilemezse: () => isciHatasi(ISCI_HATALARI.baslamadi),
    durursa: () => isciHatasi(ISCI_HATALARI.durdu),
  });
}
