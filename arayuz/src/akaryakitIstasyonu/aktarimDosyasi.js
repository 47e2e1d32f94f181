// Reading a slip file into lines of cells: workbooks through SheetJS, anything else as CSV text.
import { sheetJsYukle } from '../disaAktarmaYardimcilari/sheetJs.js';

const AYIRICILAR = [';', '\t', ','];

function zipMi(b) {
  return b.length >= 2 && b[0] === 0x50 && b[1] === 0x4b;
}

function bilesikDosyaMi(b) {
  return b.length >= 4 && b[0] === 0xd0 && b[1] === 0xcf && b[2] === 0x11 && b[3] === 0xe0;
}

function baytlar(veri) {
  if (veri instanceof Uint8Array) return veri;
  if (veri instanceof ArrayBuffer) return new Uint8Array(veri);
  if (ArrayBuffer.isView(veri)) return new Uint8Array(veri.buffer, veri.byteOffset, veri.byteLength);
  return new Uint8Array(0);
}

// Error cells keep their text ("#DIV/0!"), so the line says what is wrong instead of reading empty.
const HATA_KODLARI = { 0: '#NULL!', 7: '#DIV/0!', 15: '#VALUE!', 23: '#REF!', 29: '#NAME?', 36: '#NUM!', 42: '#N/A' };

function hataHucreleriniYaz(sayfa) {
  for (const satir of sayfa['!data'] || []) {
    if (!satir) continue;
    for (const h of satir) {
      if (h && h.t === 'e') {
        h.t = 's';
        h.v = h.w || HATA_KODLARI[h.v] || '#HATA';
      }
    }
  }
}

// A compound file shorter than its own header is no workbook (the reader would take it for text).
const BILESIK_BASLIK = 512;

async function kitapSatirlari(b) {
  const XLSX = await sheetJsYukle();
  let kitap;
  try {
    if (bilesikDosyaMi(b) && b.length < BILESIK_BASLIK) throw new Error('dosya eksik');
    kitap = XLSX.read(b, { type: 'array', cellDates: false, cellFormula: false, cellHTML: false, dense: true });
  } catch (e) {
    const neden = e && e.message ? e.message : String(e ?? '');
    if (/password/i.test(neden)) throw new Error('Çalışma kitabı parolayla korunuyor; parolasız bir kopyası seçilmeli.');
    throw new Error('Çalışma kitabı okunamadı: ' + neden);
  }
  const ad = kitap.SheetNames && kitap.SheetNames[0];
  const sayfa = ad ? kitap.Sheets[ad] : null;
  if (!sayfa || !sayfa['!ref']) return [];
  hataHucreleriniYaz(sayfa);
  const aralik = XLSX.utils.decode_range(sayfa['!ref']);
  const satirlar = XLSX.utils.sheet_to_json(sayfa, { header: 1, raw: true, defval: '', blankrows: true });
  if (!satirlar.length) return [];
  // Rows above the used range come back as empty lines, so a line's index + 1 is its sheet row.
  const ust = [];
  for (let i = 0; i < aralik.s.r; i++) ust.push([]);
  return ust.concat(satirlar.map((s) => (Array.isArray(s) ? s : [])));
}

function metneCevir(b) {
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(b);
  } catch {
    return new TextDecoder('windows-1254').decode(b);
  }
}

// Lines of cells from the file's bytes. A damaged workbook throws with a Turkish text.
export async function dosyaSatirlari(veri) {
  const b = baytlar(veri);
  if (zipMi(b) || bilesikDosyaMi(b)) return kitapSatirlari(b);
  return csvSatirlari(metneCevir(b));
}

function ayiriciSec(metin) {
  const ilk = metin.split(/\r\n|\r|\n/).find((s) => s.trim() !== '') ?? '';
  const acik = ilk.replace(/"[^"]*"/g, '');
  let enIyi = AYIRICILAR[0];
  let enCok = -1;
  for (const a of AYIRICILAR) {
    const n = acik.split(a).length - 1;
    if (n > enCok) {
      enCok = n;
      enIyi = a;
    }
  }
  return enIyi;
}

export function csvSatirlari(girdi) {
  let metin = String(girdi ?? '');
  if (metin.charCodeAt(0) === 0xfeff) metin = metin.slice(1);
  const ayirici = ayiriciSec(metin);
  const satirlar = [];
  let satir = [];
  let alan = '';
  let tirnakta = false;
  const alanBitir = () => {
    satir.push(alan.trim());
    alan = '';
  };
  const satirBitir = () => {
    alanBitir();
    satirlar.push(satir);
    satir = [];
  };
  const n = metin.length;
  for (let i = 0; i < n; i++) {
    const c = metin[i];
    if (tirnakta) {
      if (c === '"') {
        if (metin[i + 1] === '"') {
          alan += '"';
          i++;
        } else tirnakta = false;
      } else alan += c;
    } else if (c === '"' && alan === '') {
      tirnakta = true;
    } else if (c === ayirici) {
      alanBitir();
    } else if (c === '\r' || c === '\n') {
      if (c === '\r' && metin[i + 1] === '\n') i++;
      satirBitir();
    } else alan += c;
  }
  if (alan !== '' || satir.length) satirBitir();
  return satirlar;
}
