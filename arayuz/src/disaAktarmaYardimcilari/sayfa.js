// Sheet layout shared by every report and voucher workbook: title, firm, period and creation
// lines above a frozen header row, Turkish number and date formats, column widths.
import { gunCoz } from '../uygulamaKabugu/tarihler.js';

export const TUTAR_BICIMI = '#,##0.00';
export const ADET_BICIMI = '#,##0';
export const TARIH_BICIMI = 'dd.mm.yyyy';
export const DONDUR = '!dondur';

const TURKIYE_FARKI = 3 * 3600 * 1000;
const GUN_MS = 86400000;
const SERI_BASI = Date.UTC(1899, 11, 30);

const iki = (n) => String(n).padStart(2, '0');

// A1-style addresses, as the spreadsheet writer reads them (column letters, row from 1).
function sutunHarfi(c) {
  let s = '';
  for (let n = c + 1; n > 0; n = Math.floor((n - 1) / 26)) s = String.fromCharCode(65 + ((n - 1) % 26)) + s;
  return s;
}

export function hucreAdresi(r, c) {
  return sutunHarfi(c) + (r + 1);
}

// Whole days from 1899-12-30 to the day, in UTC; null for a text that is no real calendar day
// (a rolled-over "2026-02-31" would be a wrong date in the workbook).
export function seriGun(gun) {
  const c = gunCoz(gun);
  if (!c) return null;
  const t = new Date(Date.UTC(2000, c.ay - 1, c.gun));
  t.setUTCFullYear(c.yil);
  return Math.round((t.getTime() - SERI_BASI) / GUN_MS);
}

// dd.mm.yyyy hh:mm in Turkish time (UTC+3, whatever the computer's zone).
export function turkiyeTarihSaat(an) {
  const t = new Date(new Date(an).getTime() + TURKIYE_FARKI);
  return (
    iki(t.getUTCDate()) + '.' + iki(t.getUTCMonth() + 1) + '.' + String(t.getUTCFullYear()).padStart(4, '0') + ' ' +
    iki(t.getUTCHours()) + ':' + iki(t.getUTCMinutes())
  );
}

function kolonBilgisi(k) {
  if (typeof k === 'string') return { ad: k };
  return k && typeof k === 'object' ? k : { ad: k === null || k === undefined ? '' : String(k) };
}

// A value as a cell. Texts are always text cells: a description that begins with "=" must
// never become a formula. Cell objects keep their value and format, never a formula.
function hucre(deger) {
  if (deger === null || deger === undefined) return null;
  if (typeof deger === 'number') return Number.isFinite(deger) ? { t: 'n', v: deger } : { t: 's', v: String(deger) };
  if (typeof deger === 'boolean') return { t: 'b', v: deger };
  if (typeof deger === 'string') return { t: 's', v: deger };
  if (deger instanceof Date) return { t: 's', v: deger.toISOString() };
  if (typeof deger === 'object' && 'v' in deger) {
    const h = hucre(deger.v);
    if (h && deger.z && h.t === 'n') h.z = deger.z;
    return h;
  }
  return { t: 's', v: String(deger) };
}

function bicimle(h, kolon) {
  if (!h || !kolon) return h;
  if (kolon.tarih && h.t === 's') {
    const s = seriGun(h.v);
    if (s !== null) return { t: 'n', v: s, z: TARIH_BICIMI };
  }
  if (kolon.sayi && h.t === 'n' && !h.z) return { ...h, z: kolon.adet ? ADET_BICIMI : TUTAR_BICIMI };
  return h;
}

function satir(x) {
  if (Array.isArray(x)) return x;
  return [x === null || x === undefined ? '' : x];
}

export function tabloSayfasi({
  baslik,
  firma,
  donem,
  bilgiler = [],
  kolonlar = [],
  satirlar = [],
  toplam,
  altSatirlar = [],
  olusturma = new Date(),
  genislikler,
} = {}) {
  const kolon = kolonlar.map(kolonBilgisi);
  const ek = Array.isArray(bilgiler) ? bilgiler : [];
  const alt = Array.isArray(altSatirlar) ? altSatirlar : [];
  const ust = [[baslik ?? ''], [firma ?? ''], [donem ?? ''], ...ek.map(satir), ['Oluşturma ' + turkiyeTarihSaat(olusturma)]];
  const H = ust.length;
  const sayfa = {};
  let enSag = Math.max(0, kolon.length - 1);
  let r = 0;
  const koy = (degerler, bicimli) => {
    degerler.forEach((d, c) => {
      let h = hucre(d);
      if (bicimli) h = bicimle(h, kolon[c]);
      if (h) {
        sayfa[hucreAdresi(r, c)] = h;
        if (c > enSag) enSag = c;
      }
    });
    r++;
  };
  for (const s of ust) koy(s, false);
  koy(
    kolon.map((k) => k.ad ?? ''),
    false,
  );
  for (const s of satirlar) koy(satir(s), true);
  if (Array.isArray(toplam)) {
    r++;
    koy(toplam, true);
  }
  if (alt.length) {
    r++;
    for (const s of alt) koy(satir(s), false);
  }
  sayfa['!ref'] = 'A1:' + hucreAdresi(Math.max(r - 1, 0), enSag);
  const genislik = kolon.map((k, i) => {
    if (Array.isArray(genislikler) && Number.isFinite(genislikler[i])) return genislikler[i];
    if (Number.isFinite(k.genislik)) return k.genislik;
    return Math.min(28, Math.max(12, String(k.ad ?? '').length + 2));
  });
  sayfa['!cols'] = genislik.map((wch) => ({ wch }));
  sayfa[DONDUR] = H + 1;
  return sayfa;
}

const YASAK_SAYFA_KARAKTERI = /[[\]:*?/\\]/g;
const EN_UZUN_SAYFA_ADI = 31;

function kes(s, n) {
  let k = s.slice(0, Math.max(0, n));
  // Never leave half of a surrogate pair at the end.
  if (/[\uD800-\uDBFF]$/.test(k)) k = k.slice(0, -1);
  return k;
}

export function sayfaAdiTemizle(ad) {
  const temiz = kes(
    String(ad === null || ad === undefined || ad === '' ? 'Sayfa' : ad)
      .replace(YASAK_SAYFA_KARAKTERI, ' ')
      .replace(/\s+/g, ' ')
      .trim(),
    EN_UZUN_SAYFA_ADI,
  ).trim();
  return temiz || 'Sayfa';
}

// Spreadsheet programs treat sheet names without regard to case.
function adKullanimda(kitap, ad) {
  const b = ad.toUpperCase();
  return (kitap.SheetNames || []).some((n) => String(n).toUpperCase() === b);
}

export function sayfaEkle(kitap, sayfa, ad) {
  const temel = sayfaAdiTemizle(ad);
  let secilen = temel;
  for (let n = 2; adKullanimda(kitap, secilen); n++) {
    secilen = kes(temel, EN_UZUN_SAYFA_ADI - String(n).length - 3).trimEnd() + ' (' + n + ')';
  }
  // The name is already valid and free; the writer checks it once more when it writes.
  kitap.SheetNames.push(secilen);
  kitap.Sheets[secilen] = sayfa;
  return secilen;
}

// The workbook object as the spreadsheet writer expects it.
export function yeniKitap() {
  return { SheetNames: [], Sheets: {} };
}
