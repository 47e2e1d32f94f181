// Reads a workbook off the page's thread: SheetJS parses it in one step, which on the page would
// hold the window for as long as a large file takes.
import * as XLSX from '@e965/xlsx';
import { kitapSatirlariOku } from './aktarimDosyasi.js';

// Lines go back in parts, so taking them in never holds the page for long either.
const PARCA = 2000;

self.onmessage = (e) => {
  let satirlar;
  try {
    satirlar = kitapSatirlariOku(XLSX, new Uint8Array(e.data.baytlar), e.data.enCok);
  } catch (h) {
    self.postMessage({ hata: String((h && h.message) || h) });
    return;
  }
  for (let i = 0; i < satirlar.length; i += PARCA) self.postMessage({ parca: satirlar.slice(i, i + PARCA) });
  self.postMessage({ bitti: satirlar.length });
};
