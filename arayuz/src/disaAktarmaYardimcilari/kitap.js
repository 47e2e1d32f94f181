// Workbook bytes: BIFF8 (Excel 97-2003) or .xlsx; the .xlsx gets its header rows frozen by a
// patch of the sheet XML, which the writer cannot express itself.
import { sheetJsYukle } from './sheetJs.js';
import { DONDUR } from './sayfa.js';

function baytlar(yazilan) {
  if (yazilan instanceof Uint8Array) return yazilan;
  return new Uint8Array(yazilan);
}

// ".xls" (any case) asks for BIFF8, every other name for .xlsx.
export function kitapTuru(dosyaAdi) {
  return /\.xls$/i.test(String(dosyaAdi ?? '').trim()) ? 'xls' : 'xlsx';
}

const SAYFA_GORUNUMU = /<sheetView\b([^>]*?)\/>/;

function bolmeli(xml, satir) {
  return xml.replace(
    SAYFA_GORUNUMU,
    (_, nitelikler) =>
      '<sheetView' + nitelikler + '><pane ySplit="' + satir + '" topLeftCell="A' + (satir + 1) +
      '" activePane="bottomLeft" state="frozen"/><selection pane="bottomLeft"/></sheetView>',
  );
}

export async function basliklariDondur(icerik, kitap) {
  const adlar = kitap.SheetNames || [];
  const isteyen = adlar
    .map((ad, i) => ({ sira: i + 1, satir: Number(kitap.Sheets[ad]?.[DONDUR]) || 0 }))
    .filter((x) => x.satir > 0);
  if (!isteyen.length) return icerik;
  const cfb = (await sheetJsYukle()).CFB;
  if (!cfb || typeof cfb.read !== 'function') return icerik;
  const paket = cfb.read(icerik, { type: 'array' });
  const cozucu = new TextDecoder('utf-8');
  const kodlayici = new TextEncoder();
  let degisti = false;
  for (const { sira, satir } of isteyen) {
    const sonEk = 'xl/worksheets/sheet' + sira + '.xml';
    const i = paket.FullPaths.findIndex((p) => p.endsWith(sonEk));
    if (i < 0) continue;
    const dosya = paket.FileIndex[i];
    const xml = cozucu.decode(dosya.content);
    if (!SAYFA_GORUNUMU.test(xml)) continue;
    dosya.content = kodlayici.encode(bolmeli(xml, satir));
    dosya.size = dosya.content.length;
    degisti = true;
  }
  if (!degisti) return icerik;
  return baytlar(cfb.write(paket, { fileType: 'zip', type: 'array', compression: true }));
}

export async function calismaKitabiYaz(kitap, tur) {
  const XLSX = await sheetJsYukle();
  if (tur === 'xls') return baytlar(XLSX.write(kitap, { bookType: 'biff8', type: 'array' }));
  const icerik = baytlar(XLSX.write(kitap, { bookType: 'xlsx', type: 'array', compression: true, bookSST: true }));
  return basliklariDondur(icerik, kitap);
}
