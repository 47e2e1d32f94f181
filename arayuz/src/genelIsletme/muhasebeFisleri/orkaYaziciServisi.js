// The Orka workbook's bytes. A small workbook is written on the page with the SheetJS the
// voucher screen has already fetched: a month takes a few tens of milliseconds there, less
// than starting a worker and loading SheetJS into it. A large one goes to a worker, so the
// window keeps answering while a year is written.
import { sheetJsYukle } from '../../disaAktarmaYardimcilari/sheetJs.js';
import { isciIsi } from '../../disaAktarmaYardimcilari/isciIsi.js';
import { orkaCalismaKitabi } from './orka.js';

// About two months of five registers; above this the page would stall for a noticeable time.
export const SAYFADA_EN_COK_SATIR = 2500;

export function satirSayisi(fisler) {
  let n = 0;
  for (const f of fisler || []) n += f.satirlar.length;
  return n;
}

async function sayfada(fisler, fisTipi) {
  const XLSX = await sheetJsYukle();
  return new Uint8Array(XLSX.write(orkaCalismaKitabi(fisler, fisTipi), { bookType: 'biff8', type: 'array' }));
}

const isciVarMi = () => typeof Worker === 'function' && typeof window !== 'undefined' && !!window.kabuk;

// The build finds the worker only when `new Worker(new URL(...))` is written as one expression.
const programinIscisi = () => new Worker(new URL('./orka.worker.js', import.meta.url), { type: 'module' });

// A worker that cannot be made or dies is refused: back to the page. A workbook it cannot
// write fails as it would on the page.
const isciyle = (fisler, fisTipi) =>
  isciIsi(programinIscisi, { fisler, fisTipi }, {
    yanit: (d, bitir) => {
      if (d && d.baytlar) bitir(new Uint8Array(d.baytlar));
      else bitir(null, Object.assign(new Error(d ? d.hata : 'yazılamadı'), { yazimHatasi: true }));
    },
    kurulamazsa: (h) => h,
    gonderilemezse: (h) => h,
    durursa: () => new Error('işçi başlamadı'),
  }).sonuc;

export async function orkaBaytlari(fisler, fisTipi, { sayfadaEnCok = SAYFADA_EN_COK_SATIR } = {}) {
  if (!isciVarMi() || satirSayisi(fisler) <= sayfadaEnCok) return sayfada(fisler, fisTipi);
  try {
    return await isciyle(fisler, fisTipi);
  } catch (h) {
    // A refused worker falls back to the page; a workbook that cannot be written fails here too.
    if (h && h.yazimHatasi) throw h;
    return sayfada(fisler, fisTipi);
  }
}

// The voucher screen calls this once it has drawn: SheetJS is then fetched and parsed before
// the user presses "Excel'e aktar".
export function orkaYazicisiniHazirla() {
  return sheetJsYukle().then(
    () => true,
    () => false,
  );
}
