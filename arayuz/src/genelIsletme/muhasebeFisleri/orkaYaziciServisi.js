// The Orka workbook's bytes: in a worker where the engine has one, else on the page.
import { sheetJsYukle } from '../../disaAktarmaYardimcilari/sheetJs.js';
import { orkaCalismaKitabi } from './orka.js';

async function sayfada(fisler, fisTipi) {
  const XLSX = await sheetJsYukle();
  return new Uint8Array(XLSX.write(orkaCalismaKitabi(fisler, fisTipi), { bookType: 'biff8', type: 'array' }));
}

function isciyle(fisler, fisTipi) {
  return new Promise((coz, reddet) => {
    let isci;
    try {
      isci = new Worker(new URL('./orka.worker.js', import.meta.url), { type: 'module' });
    } catch (h) {
      reddet(h);
      return;
    }
    const bitir = () => isci.terminate();
    isci.onmessage = (e) => {
      bitir();
      if (e.data && e.data.baytlar) coz(new Uint8Array(e.data.baytlar));
      else reddet(Object.assign(new Error(e.data ? e.data.hata : 'yazılamadı'), { yazimHatasi: true }));
    };
    isci.onerror = (e) => {
      bitir();
      if (e && typeof e.preventDefault === 'function') e.preventDefault();
      reddet(new Error('işçi başlamadı'));
    };
    isci.postMessage({ fisler, fisTipi });
  });
}

export async function orkaBaytlari(fisler, fisTipi) {
  if (typeof Worker !== 'function' || typeof window === 'undefined' || !window.kabuk) return sayfada(fisler, fisTipi);
  try {
    return await isciyle(fisler, fisTipi);
  } catch (h) {
    // A refused worker falls back to the page; a workbook that cannot be written fails here too.
    if (h && h.yazimHatasi) throw h;
    return sayfada(fisler, fisTipi);
  }
}
