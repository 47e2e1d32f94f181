// Writes the Orka workbook off the page's thread, so a year of lines never holds the window.
import * as XLSX from '@e965/xlsx';
import { orkaCalismaKitabi } from './orka.js';

self.onmessage = (e) => {
  try {
    const baytlar = XLSX.write(orkaCalismaKitabi(e.data.fisler, e.data.fisTipi), { bookType: 'biff8', type: 'array' });
    self.postMessage({ baytlar }, [baytlar]);
  } catch (h) {
    self.postMessage({ hata: String((h && h.message) || h) });
  }
};
