// The audit log's export workbook: one plain sheet, every cell a text cell.
import { sheetJsYukle } from '../disaAktarmaYardimcilari/sheetJs.js';
import { AKTARMA_BASLIKLARI, aktarmaSatirlari } from './kurallar.js';

export async function aktarmaKitabi(kayitlar) {
  const XLSX = await sheetJsYukle();
  const sayfa = XLSX.utils.aoa_to_sheet([[...AKTARMA_BASLIKLARI], ...aktarmaSatirlari(kayitlar)]);
  sayfa['!cols'] = [18, 22, 24, 28, 60].map((wch) => ({ wch }));
  const kitap = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(kitap, sayfa, 'İşlem geçmişi');
  return kitap;
}

export async function aktarmaBaytlari(kayitlar) {
  const XLSX = await sheetJsYukle();
  return new Uint8Array(XLSX.write(await aktarmaKitabi(kayitlar), { bookType: 'xlsx', type: 'array', compression: true, bookSST: true }));
}
