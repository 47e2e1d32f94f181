// The printable report page: one self-contained A4 HTML document that the host stores and
// opens in the default browser. Its own security policy lets only the button script run.
import { DUGME_BETIGI, DUGME_BETIGI_OZETI } from './yazdirmaBetigi.js';

const KACIS = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

// Quotes too: a value may end up inside an attribute.
export function htmlKacis(deger) {
  if (deger === null || deger === undefined) return '';
  return String(deger).replace(/[&<>"']/g, (c) => KACIS[c]);
}

export const GUVENLIK_META =
  '<meta http-equiv="Content-Security-Policy" content="default-src \'none\'; script-src \'' + DUGME_BETIGI_OZETI +
  '\'; style-src \'unsafe-inline\'; img-src data:; font-src data:; base-uri \'none\'; form-action \'none\'">';

const iki = (n) => String(n).padStart(2, '0');

export function yerelTarihSaat(an = new Date()) {
  const t = new Date(an);
  return iki(t.getDate()) + '.' + iki(t.getMonth() + 1) + '.' + t.getFullYear() + ' ' + iki(t.getHours()) + ':' + iki(t.getMinutes());
}

function cssMetni(s) {
  return String(s).replace(/\\/g, '\\\\').replace(/"/g, '\\"');
}

export function sayfaStili({ yatay = false, kenarlar = '14mm 12mm 16mm', simdi = new Date() } = {}) {
  const alt = 'Sayfa " counter(page) " / " counter(pages) " · Oluşturma ' + cssMetni(yerelTarihSaat(simdi)) + ' · D Ezadez';
  return (
    '@page { size: A4 ' + (yatay ? 'landscape' : 'portrait') + '; margin: ' + kenarlar + ';' +
    ' @bottom-center { content: "' + alt + '"; font-size: 8px; color: #555; } }'
  );
}

const LOGO_DESENI = /^data:image\/(png|jpeg|webp);base64,[A-Za-z0-9+/]+={0,2}$/;

export function logoKaynagi(logo) {
  return typeof logo === 'string' && LOGO_DESENI.test(logo) ? logo : '';
}

const DROVALIS_ISARETI =
  '<svg class="bant-isaret" role="img" aria-label="Drovalis" viewBox="0 0 40 40" width="34" height="34">' +
  '<rect x="2" y="2" width="36" height="36" rx="9" fill="none" stroke="#FFFFFF" stroke-width="3"/>' +
  '<path d="M13 11h8a9 9 0 0 1 0 18h-8z" fill="none" stroke="#FFFFFF" stroke-width="3.2" stroke-linejoin="round"/>' +
  '<circle cx="29" cy="11" r="3" fill="#C4231B"/></svg>';

export const TANITIM_STILI =
  '.tanitim{display:flex;align-items:center;gap:14px;margin-top:18px;padding:12px 16px;background:#0B1D3A;color:#fff;border-radius:8px}' +
  '.tanitim .ayrac{width:1px;align-self:stretch;background:rgba(255,255,255,.35)}' +
  '.tanitim b{display:block;font-size:13px}.tanitim span{font-size:10px;opacity:.9}';

export function tanitimBandi(metin) {
  return (
    '<div class="tanitim">' + DROVALIS_ISARETI + '<div class="ayrac"></div><div><b>D Ezadez</b><span>' + htmlKacis(metin) +
    '</span></div></div>'
  );
}

export const ARAC_CUBUGU =
  '<div class="arac-cubugu"><button type="button" data-yazdir-islem="yazdir">Yazdır / PDF</button>' +
  '<button type="button" class="ikinci" data-yazdir-islem="kapat">Kapat</button></div>';

export const DUGME_BETIGI_OGESI = '<script>' + DUGME_BETIGI + '</script>';

export const ARAC_CUBUGU_STILI =
  '.arac-cubugu{position:fixed;top:12px;right:12px;display:flex;gap:8px}' +
  '.arac-cubugu button{font:inherit;font-size:12px;font-weight:600;padding:7px 14px;border-radius:6px;border:1px solid #0B1D3A;background:#0B1D3A;color:#fff;cursor:pointer}' +
  '.arac-cubugu button.ikinci{background:#fff;color:#0B1D3A}' +
  '@media print{.arac-cubugu{display:none}}';

const BELGE_STILI =
  '*{box-sizing:border-box}' +
  'body{margin:0;font-family:"Plus Jakarta Sans","Segoe UI",Arial,Helvetica,sans-serif;font-size:11px;color:#111;background:#E9EBEF}' +
  'body.genis{font-size:9.5px}' +
  '.kagit{max-width:820px;margin:24px auto;padding:28px 30px;background:#fff;box-shadow:0 4px 24px rgba(0,0,0,.18)}' +
  'body.genis .kagit{max-width:1120px}' +
  ARAC_CUBUGU_STILI +
  '.ust{display:flex;justify-content:space-between;gap:24px;border-bottom:2px solid #111;padding-bottom:12px;margin-bottom:12px}' +
  '.logo{max-height:56px;max-width:180px;display:block;margin-bottom:6px}' +
  '.firma-adi{font-size:15px;font-weight:700}.firma-satiri{color:#333;margin-top:2px}.sabit{color:#555;margin-top:4px}' +
  'h1{font-size:19px;font-weight:700;text-align:right;margin:0}.donem{text-align:right;color:#333;margin-top:4px}' +
  '.etiketler{display:flex;flex-wrap:wrap;gap:6px;margin:8px 0}.etiket{background:#F2F3F5;border-radius:999px;padding:3px 10px}' +
  '.ozetler{display:flex;gap:10px;margin:10px 0}.ozet{flex:1;border-top:3px solid #C4231B;background:#F6F7F9;padding:8px 10px}' +
  '.ozet .e{color:#555;font-size:.9em}.ozet .d{font-size:1.3em;font-weight:700;font-variant-numeric:tabular-nums}' +
  'table{width:100%;border-collapse:collapse;margin:8px 0}thead{display:table-header-group}tr{page-break-inside:avoid;break-inside:avoid}' +
  'th{background:#EEEEEE;border-bottom:2px solid #222;text-align:left;padding:5px 6px}td{padding:4px 6px;border-bottom:1px solid #DDD}' +
  'tbody tr:nth-child(even){background:#E3E3E3}.num{text-align:right;font-variant-numeric:tabular-nums}' +
  'tr.toplam td{font-weight:700;border-top:2px solid #222;border-bottom:2px solid #222}' +
  'table.zbant tbody tr{background:#fff}table.zbant tr.bant{background:#E3E3E3}table.zbant tr.yeni td{border-top:1.5px solid #222}' +
  '.fis{page-break-inside:avoid;break-inside:avoid}' +
  '.imzalar{display:flex;justify-content:space-between;gap:24px;margin-top:36px}.imzalar div{flex:1;border-top:1px solid #222;padding-top:6px;text-align:center}' +
  '.alt{display:flex;justify-content:space-between;gap:16px;margin-top:18px;color:#555;font-size:.9em}' +
  '*{-webkit-print-color-adjust:exact;print-color-adjust:exact}' +
  '@media print{body{background:#fff;font-size:10.5px}body.genis{font-size:9px}.kagit{margin:0;padding:0;max-width:none;box-shadow:none}.arac-cubugu{display:none}}';

const VARSAYILAN_DIPNOT = 'KDV, KDV dahil tutar üzerinden hesaplanmıştır (Tutar × oran ⁄ (100 + oran)).';
export const TANITIM_METNI = 'Z raporlarınız ve muhasebe fişleriniz tek ekranda; hatasız, hızlı, düzenli.';

function dolu(s) {
  return s !== null && s !== undefined && String(s).trim() !== '';
}

export function firmaSatirlari(a) {
  const satirlar = [];
  const vergi = [dolu(a.vergiDairesi) ? a.vergiDairesi + ' V.D.' : '', dolu(a.vergiNo) ? a.vergiNo : ''].filter(Boolean);
  if (vergi.length) satirlar.push(vergi.join(' · '));
  if (dolu(a.adres)) satirlar.push(a.adres);
  const iletisim = [a.telefon, a.eposta].filter(dolu);
  if (iletisim.length) satirlar.push(iletisim.join(' · '));
  return satirlar;
}

export function yazdirmaBelgesi({
  ayarlar = {},
  baslik = '',
  donem = '',
  etiketler = [],
  ozetler = [],
  govde = '',
  dipnot,
  genis = false,
  simdi = new Date(),
  sabitSatir = 'Z raporu / muhasebe aktarımı',
  varsayilanFirma = 'Firma',
  tanitimMetni = TANITIM_METNI,
} = {}) {
  const a = ayarlar || {};
  const firmaAdi = dolu(a.firmaAdi) ? a.firmaAdi : varsayilanFirma;
  const logo = logoKaynagi(a.logo);
  const zaman = yerelTarihSaat(simdi);
  const e = htmlKacis;
  return (
    '<!doctype html><html lang="tr"><head><meta charset="utf-8">' + GUVENLIK_META +
    '<meta name="viewport" content="width=device-width, initial-scale=1">' +
    '<title>' + e(baslik) + ' — ' + e(firmaAdi) + '</title>' +
    '<style>' + sayfaStili({ yatay: genis, simdi }) + BELGE_STILI + TANITIM_STILI + '</style></head>' +
    '<body' + (genis ? ' class="genis"' : '') + '>' + ARAC_CUBUGU + '<div class="kagit">' +
    '<header class="ust"><div>' +
    (logo ? '<img class="logo" alt="" src="' + e(logo) + '">' : '') +
    '<div class="firma-adi">' + e(firmaAdi) + '</div>' +
    firmaSatirlari(a).map((s) => '<div class="firma-satiri">' + e(s) + '</div>').join('') +
    '<div class="sabit">' + e(sabitSatir) + '</div></div>' +
    '<div><h1>' + e(baslik) + '</h1><div class="donem">' + e(donem) + '</div></div></header>' +
    ((etiketler || []).length ? '<div class="etiketler">' + etiketler.map((t) => '<span class="etiket">' + e(t) + '</span>').join('') + '</div>' : '') +
    ((ozetler || []).length
      ? '<div class="ozetler">' +
        ozetler.map((o) => '<div class="ozet"><div class="e">' + e(o?.etiket) + '</div><div class="d">' + e(o?.deger) + '</div></div>').join('') +
        '</div>'
      : '') +
    (govde || '') +
    '<div class="imzalar"><div>Hazırlayan</div><div>Kontrol eden</div><div>Onaylayan</div></div>' +
    '<div class="alt"><span>' + e(dolu(dipnot) ? dipnot : VARSAYILAN_DIPNOT) + '</span><span>Oluşturma: ' + e(zaman) + '</span></div>' +
    tanitimBandi(tanitimMetni) +
    '</div>' + DUGME_BETIGI_OGESI + '</body></html>'
  );
}
