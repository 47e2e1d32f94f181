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

// Days from 1 January 1900 to 1 January 1904 in the spreadsheet count (its 29 February 1900
// included). A workbook in the 1904 date system counts its dates from 1904: read as they are,
// they would fall four years early; shifted here, every date cell reads in the 1900 count.
const GUN_1904 = 1462;

// The formats go once read: with them the line reader would hand out date objects, not numbers.
function tarihleri1900eCevir(XLSX, sayfa, tarih1904) {
  for (const satir of sayfa['!data'] || []) {
    if (!satir) continue;
    for (const h of satir) {
      if (!h || h.z === undefined) continue;
      if (tarih1904 && h.t === 'n' && XLSX.SSF.is_date(h.z)) h.v += GUN_1904;
      delete h.z;
    }
  }
}

// A compound file shorter than its own header is no workbook (the reader would take it for text).
const BILESIK_BASLIK = 512;

// More lines than a single import takes; the reader stops there instead of filling the memory.
export const EN_COK_SATIR = 200000;

// The first sheet's lines from a workbook's bytes, with the SheetJS module given: the page and the
// reading worker both call this one function, so a workbook reads the same wherever it is read.
export function kitapSatirlariOku(XLSX, veri, enCok) {
  const b = baytlar(veri);
  let kitap;
  try {
    if (bilesikDosyaMi(b) && b.length < BILESIK_BASLIK) throw new Error('dosya eksik');
    // Only the first sheet is parsed. Cell text stays on: an error SheetJS has no code for
    // (#SPILL!) keeps its text only there.
    // The number formats are kept to tell the date cells of a 1904 workbook.
    const secenek = { type: 'array', cellDates: false, cellNF: true, cellFormula: false, cellHTML: false, dense: true, sheets: 0 };
    if (enCok) secenek.sheetRows = enCok + 2;
    kitap = XLSX.read(b, secenek);
  } catch (e) {
    const neden = e && e.message ? e.message : String(e ?? '');
    if (/password/i.test(neden)) throw new Error('Çalışma kitabı parolayla korunuyor; parolasız bir kopyası seçilmeli.');
    throw new Error('Çalışma kitabı okunamadı: ' + neden);
  }
  const ad = kitap.SheetNames && kitap.SheetNames[0];
  const sayfa = ad ? kitap.Sheets[ad] : null;
  if (!sayfa || !sayfa['!ref']) return [];
  hataHucreleriniYaz(sayfa);
  tarihleri1900eCevir(XLSX, sayfa, Boolean(kitap.Workbook && kitap.Workbook.WBProps && kitap.Workbook.WBProps.date1904));
  const aralik = XLSX.utils.decode_range(sayfa['!ref']);
  const satirlar = XLSX.utils.sheet_to_json(sayfa, { header: 1, raw: true, defval: '', blankrows: true });
  if (!satirlar.length) return [];
  // Rows above the used range come back as empty lines, so a line's index + 1 is its sheet row.
  const ust = [];
  for (let i = 0; i < aralik.s.r; i++) ust.push([]);
  return ust.concat(satirlar.map((s) => (Array.isArray(s) ? s : [])));
}

// On the page: SheetJS is fetched on first use.
export async function kitapSatirlari(veri, enCok) {
  return kitapSatirlariOku(await sheetJsYukle(), veri, enCok);
}

function metneCevir(b) {
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(b);
  } catch {
    return new TextDecoder('windows-1254').decode(b);
  }
}

export function kitapMi(veri) {
  const b = baytlar(veri);
  return zipMi(b) || bilesikDosyaMi(b);
}

// Text holding NUL bytes or mostly control characters is some other kind of file (a PDF, an
// image), not a CSV: its "lines" would only be noise.
export function metinDegilMi(veri) {
  const b = baytlar(veri);
  const n = Math.min(b.length, 4096);
  let denetim = 0;
  for (let i = 0; i < n; i++) {
    const c = b[i];
    if (c === 0) return true;
    if (c < 32 && c !== 9 && c !== 10 && c !== 13 && c !== 12) denetim++;
  }
  return n > 0 && denetim / n > 0.1;
}

// Lines of cells from the file's bytes. A damaged workbook throws with a Turkish text.
export async function dosyaSatirlari(veri) {
  const b = baytlar(veri);
  if (zipMi(b) || bilesikDosyaMi(b)) return kitapSatirlari(b);
  return csvSatirlari(metneCevir(b));
}

// The same in slices for a large file: yields {yapilan, toplam} (characters of the text) and
// returns the lines (a workbook: a promise of them, read in one go, at most `enCok` + 2 lines, one past the
// header and `enCok` data lines, enough to tell the file is too long).
export function* dosyaSatirlariParcali(veri, { enCok = EN_COK_SATIR, dilim } = {}) {
  const b = baytlar(veri);
  if (zipMi(b) || bilesikDosyaMi(b)) return kitapSatirlari(b, enCok);
  const metin = metneCevir(b);
  yield { yapilan: 0, toplam: metin.length };
  return yield* csvSatirlariParcali(metin, { dilim, enCok });
}

function ilkDoluSatir(metin) {
  const n = metin.length;
  for (let p = 0; p < n; ) {
    let e = Math.min(metin.indexOf('\r', p) >>> 0, metin.indexOf('\n', p) >>> 0, n);
    const satir = metin.slice(p, e);
    if (satir.trim() !== '') return satir;
    p = e + 1;
  }
  return '';
}

export function ayiriciSec(metin) {
  const ilk = ilkDoluSatir(metin);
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
  const u = csvSatirlariParcali(girdi, { dilim: Infinity });
  for (;;) {
    const a = u.next();
    if (a.done) return a.value;
  }
}

// Yields {yapilan, toplam} every `dilim` characters, returns the lines; past `enCok` + 1 lines
// it stops reading (the caller refuses such a file anyway). Fields are found with indexOf and
// cut with slice: the web engine's regular expressions and character-by-character string
// building are far too slow for a file of tens of thousands of lines.
export function* csvSatirlariParcali(girdi, { dilim = 1 << 16, enCok = Infinity } = {}) {
  let metin = String(girdi ?? '');
  if (metin.charCodeAt(0) === 0xfeff) metin = metin.slice(1);
  const ayirici = ayiriciSec(metin);
  const n = metin.length;
  const satirlar = [];
  let satir = [];
  // The next delimiter, CR and LF at or after a position, each searched again only once passed.
  let ay = -1;
  let cr = -1;
  let lf = -1;
  const sinir = (p) => {
    if (ay < p) ay = metin.indexOf(ayirici, p) >>> 0;
    if (cr < p) cr = metin.indexOf('\r', p) >>> 0;
    if (lf < p) lf = metin.indexOf('\n', p) >>> 0;
    return Math.min(ay, cr, lf, n);
  };
  let p = 0;
  let sonraki = dilim;
  while (p < n) {
    if (p >= sonraki) {
      if (satirlar.length > enCok + 1) return satirlar;
      sonraki = p + dilim;
      yield { yapilan: p, toplam: n };
    }
    let ham;
    let son;
    if (metin.charCodeAt(p) === 34) {
      // Quoted: "" is one quote, a single one closes; what follows up to the delimiter belongs
      // to the field too. Unclosed, it runs to the end of the text.
      let parca = '';
      let q = p + 1;
      for (;;) {
        const k = metin.indexOf('"', q);
        if (k < 0) {
          parca += metin.slice(q);
          q = n;
          break;
        }
        parca += metin.slice(q, k);
        if (metin.charCodeAt(k + 1) === 34) {
          parca += '"';
          q = k + 2;
        } else {
          q = k + 1;
          break;
        }
      }
      son = sinir(q);
      ham = parca + metin.slice(q, son);
    } else {
      son = sinir(p);
      ham = metin.slice(p, son);
    }
    if (son >= n) {
      if (ham !== '' || satir.length) {
        satir.push(ham.trim());
        satirlar.push(satir);
      }
      return satirlar;
    }
    satir.push(ham.trim());
    if (metin[son] === ayirici) {
      p = son + 1;
      if (p >= n) {
        satir.push('');
        satirlar.push(satir);
        return satirlar;
      }
    } else {
      satirlar.push(satir);
      satir = [];
      p = son + (metin.charCodeAt(son) === 13 && metin.charCodeAt(son + 1) === 10 ? 2 : 1);
    }
  }
  return satirlar;
}
