// The fuel reports as workbooks and printable pages. Building them is pure; saving and
// opening go through the screen's service.
// The helpers' own files, not their index: the index brings the host bridge, and this module
// runs in Node as well.
import { yeniKitap, tabloSayfasi, sayfaEkle } from '../disaAktarmaYardimcilari/sayfa.js';
import {
  yazdirmaBelgesi, htmlKacis, sayfaStili, tanitimBandi, logoKaynagi, firmaSatirlari, yerelTarihSaat,
  GUVENLIK_META, ARAC_CUBUGU, ARAC_CUBUGU_STILI, DUGME_BETIGI_OGESI, TANITIM_STILI,
} from '../disaAktarmaYardimcilari/yazdirma.js';
import { gunMetni } from '../uygulamaKabugu/tarihler.js';
import { satirBantlari } from '../uygulamaKabugu/tabloBantlari.js';
import {
  akaryakitRaporAdi, akaryakitRaporu, akaryakitToplamSatiri, akaryakitHucreMetni, akaryakitYazdirmaOzetleri, raporBantAnahtari,
  okcDetaySayfalari, donemFisleri, fisRaporuMu, eksiNetSeridi, TUTANAK_GENISLIKLERI, KASE_SATIRLARI,
} from './akaryakitRaporlari.js';

export const ISTASYON = 'İstasyon';
export const AKARYAKIT_TANITIMI = 'Z raporlarınız, faturaya dönüşen fişleriniz ve muhasebe aktarımınız tek ekranda; hatasız, hızlı, düzenli.';

const dolu = (s) => s !== null && s !== undefined && String(s).trim() !== '';
export const firmaAdiOf = (ayarlar) => (ayarlar && dolu(ayarlar.firmaAdi) ? ayarlar.firmaAdi : ISTASYON);
const donemMetni = (bas, bit) => 'Dönem: ' + gunMetni(bas || '') + ' – ' + gunMetni(bit || '');

// `istek`: {tur, rapor, ayarlar, bas, bit, etiketler (label parts), zSatirlari (selected),
// tumFisler (the year's), cins, musteriAdi (the record's customer line)}. The sheet helpers
// are awaited, so they may load the spreadsheet library on first use.
export async function akaryakitRaporKitabi({ tur, rapor, ayarlar, bas, bit, etiketler, zSatirlari = [], tumFisler = [], cins, musteriAdi = '' }) {
  const ad = akaryakitRaporAdi(tur);
  const firma = firmaAdiOf(ayarlar);
  const etiket = (etiketler || []).join('   |   ');
  const kitap = await yeniKitap();
  const toplam = akaryakitToplamSatiri(rapor.kolonlar, rapor.satirlar);
  if (tur === 'fisler') {
    const sayfa = await tabloSayfasi({
      baslik: ad, firma, donem: donemMetni(bas, bit), bilgiler: ['Müşteri adı: ' + musteriAdi],
      kolonlar: rapor.kolonlar, satirlar: rapor.satirlar, toplam: ['', ...toplam.slice(1)],
      altSatirlar: KASE_SATIRLARI.map((s) => [...s]), genislikler: [...TUTANAK_GENISLIKLERI],
    });
    await sayfaEkle(kitap, sayfa, 'Tutanak');
    return kitap;
  }
  const eksi = eksiNetSeridi(rapor.eksiNetler);
  const bilgiler = eksi ? [eksi.baslik + ': ' + eksi.metin] : [];
  await sayfaEkle(kitap, await tabloSayfasi({ baslik: ad, firma, donem: etiket, bilgiler, kolonlar: rapor.kolonlar, satirlar: rapor.satirlar, toplam }), 'Rapor');
  if (tur === 'detay') {
    for (const s of okcDetaySayfalari(zSatirlari, tumFisler, ayarlar)) {
      const sayfa = await tabloSayfasi({
        baslik: ad + ' · ÖKC ' + s.sicilNo, firma, donem: etiket, kolonlar: s.kolonlar, satirlar: s.satirlar, toplam: s.toplam,
        genislikler: s.kolonlar.map((_, i) => (i === 0 ? 8 : 13)),
      });
      await sayfaEkle(kitap, sayfa, s.sicilNo);
    }
    const fisler = donemFisleri(tumFisler, { bas, bit, cins });
    if (fisler.length) {
      const r = akaryakitRaporu('fisler', [], fisler, tumFisler, ayarlar);
      const sayfa = await tabloSayfasi({
        baslik: 'Faturaya dönüşen fişler', firma, donem: etiket, kolonlar: r.kolonlar, satirlar: r.satirlar,
        toplam: akaryakitToplamSatiri(r.kolonlar, r.satirlar), genislikler: r.kolonlar.map(() => 15),
      });
      await sayfaEkle(kitap, sayfa, 'Faturaya Dönüşen Fişler');
    }
  }
  return kitap;
}

function tabloGovdesi(tur, rapor, sinif) {
  const e = htmlKacis;
  const anahtar = raporBantAnahtari(tur, rapor);
  const bantlar = anahtar ? satirBantlari(rapor.satirlar, anahtar) : null;
  const hucre = (k, v) => '<td' + (k.sayi ? ' class="num"' : '') + '>' + e(akaryakitHucreMetni(k, v)) + '</td>';
  const toplam = akaryakitToplamSatiri(rapor.kolonlar, rapor.satirlar);
  if (sinif === 'tut') toplam[0] = '';
  const satir = (r, i) => {
    const b = bantlar && bantlar[i];
    const s = b ? [b.bant ? 'bant' : '', b.yeni ? 'yeni' : ''].filter(Boolean).join(' ') : '';
    return '<tr' + (s ? ' class="' + s + '"' : '') + '>' + rapor.kolonlar.map((k, j) => hucre(k, r[j])).join('') + '</tr>';
  };
  return (
    '<table' + (bantlar ? ' class="zbant"' : sinif ? ' class="' + sinif + '"' : '') + '><thead><tr>' +
    rapor.kolonlar.map((k) => '<th' + (k.sayi ? ' class="num"' : '') + '>' + e(k.ad) + '</th>').join('') + '</tr></thead><tbody>' +
    rapor.satirlar.map(satir).join('') +
    '<tr class="toplam">' + rapor.kolonlar.map((k, i) => hucre(k, toplam[i])).join('') + '</tr></tbody></table>'
  );
}

function eksiNetNotu(rapor) {
  const s = eksiNetSeridi(rapor.eksiNetler);
  if (!s) return '';
  return (
    '<p class="eksi-net" style="margin:8px 0;padding:6px 10px;border-left:3px solid #B45309;background:#FFF7E6">' +
    '<b>' + htmlKacis(s.baslik) + '.</b> ' + htmlKacis(s.metin) + '</p>'
  );
}

// Every report but the record: the shared printable document with the station's lines.
export function akaryakitRaporBelgesi({ tur, rapor, ayarlar, bas, bit, etiketler, simdi = new Date() }) {
  const ad = akaryakitRaporAdi(tur);
  const oran = ayarlar && ayarlar.vatRate !== undefined ? ayarlar.vatRate : '';
  return yazdirmaBelgesi({
    ayarlar,
    baslik: ad,
    donem: gunMetni(bas || '') + ' – ' + gunMetni(bit || ''),
    etiketler,
    ozetler: akaryakitYazdirmaOzetleri(rapor),
    govde: eksiNetNotu(rapor) + tabloGovdesi(tur, rapor),
    dipnot: (fisRaporuMu(tur) ? 'KDV, KDV dahil fiş tutarlarından ayrılmıştır' : 'KDV, net tutar üzerinden dahil KDV olarak hesaplanmıştır') + ' (%' + oran + ').',
    genis: rapor.kolonlar.length > 9,
    simdi,
    sabitSatir: 'Akaryakıt satış raporu',
    varsayilanFirma: ISTASYON,
    tanitimMetni: AKARYAKIT_TANITIMI,
  });
}

const TUTANAK_STILI =
  '*{box-sizing:border-box}' +
  'body{margin:0;font-family:"Plus Jakarta Sans","Segoe UI",Arial,Helvetica,sans-serif;font-size:10px;color:#111;background:#E9EBEF}' +
  '.kagit{width:860px;margin:24px auto;padding:24px 26px;background:#fff;box-shadow:0 4px 24px rgba(0,0,0,.18)}' +
  'h1{font-size:14px;font-weight:800;text-align:center;margin:0 0 12px}' +
  '.ust{display:flex;justify-content:space-between;align-items:flex-start;gap:16px;margin-bottom:12px}' +
  '.firma{font-size:9.5px;max-width:220px}.firma img{max-height:48px;max-width:160px;display:block;margin-bottom:4px}.firma b{display:block}' +
  '.bilgi td{padding:3px 6px;vertical-align:bottom}.bilgi .e{text-align:right;font-weight:700;white-space:nowrap}' +
  '.bilgi .d{min-width:150px;border-bottom:1px solid #999}.bos{width:160px}' +
  'table.tut{width:100%;border-collapse:collapse}table.tut thead{display:table-header-group}table.tut tr{page-break-inside:avoid;break-inside:avoid}' +
  'table.tut th,table.tut td{border:1px solid #111;text-align:center;font-size:9.5px;height:18px;padding:2px 4px;white-space:nowrap}' +
  'table.tut th{font-weight:700;background:#f1f1f1}table.tut td.num,table.tut th.num{text-align:right;font-variant-numeric:tabular-nums}' +
  'table.tut tbody tr:nth-child(even){background:#E3E3E3}table.tut tr.toplam td{font-weight:700;background:#f1f1f1}' +
  '.kase{display:flex;flex-direction:column;align-items:flex-end;gap:8px;margin-top:16px}.kase div{display:flex;align-items:center;gap:8px;font-weight:700}' +
  '.kase span{display:inline-block;width:200px;height:46px;border:1px solid #111}' +
  '.alt{display:flex;justify-content:space-between;gap:16px;margin-top:14px;padding-top:4px;border-top:1px solid #ccc;color:#666;font-size:8.5px}' +
  '*{-webkit-print-color-adjust:exact;print-color-adjust:exact}' +
  '@media print{body{background:#fff}.kagit{margin:0;padding:0;width:auto;box-shadow:none}}';

// The record of the slips turned into invoices, printed for the customer's stamp and signature.
export function tutanakBelgesi({ rapor, ayarlar, bas, bit, musteriAdi = '', simdi = new Date() }) {
  const e = htmlKacis;
  const ad = akaryakitRaporAdi('fisler');
  const a = ayarlar || {};
  const firma = firmaAdiOf(a);
  const logo = logoKaynagi(a.logo);
  const adet = new Intl.NumberFormat('tr-TR').format(rapor.satirlar.length);
  return (
    '<!doctype html><html lang="tr"><head><meta charset="utf-8">' + GUVENLIK_META +
    '<meta name="viewport" content="width=device-width, initial-scale=1">' +
    '<title>' + e(ad) + ' — ' + e(firma) + '</title>' +
    '<style>' + sayfaStili({ kenarlar: '12mm 10mm 14mm', simdi }) + TUTANAK_STILI + ARAC_CUBUGU_STILI + TANITIM_STILI + '</style></head>' +
    '<body>' + ARAC_CUBUGU + '<div class="kagit">' +
    '<h1>' + e(ad) + '</h1>' +
    '<div class="ust"><div class="firma">' + (logo ? '<img alt="" src="' + e(logo) + '">' : '') + '<b>' + e(firma) + '</b>' +
    firmaSatirlari(a).map((s) => '<div>' + e(s) + '</div>').join('') + '</div>' +
    '<table class="bilgi"><tr><td class="e">Müşteri Adı :</td><td class="d" colspan="3">' + e(musteriAdi) + '</td></tr>' +
    '<tr><td class="e">Dönemi :</td><td class="d">' + e(gunMetni(bas || '')) + '</td><td class="d">' + e(gunMetni(bit || '')) + '</td><td class="e">Arası</td></tr></table>' +
    '<div class="bos"></div></div>' +
    tabloGovdesi('fisler', rapor, 'tut') +
    '<div class="kase"><div>Kaşe :<span></span></div><div>İmza :<span></span></div></div>' +
    '<div class="alt"><span>' + e(adet + ' fiş · Birim fiyat = Tutar ÷ Miktar') + '</span><span>Oluşturma: ' + e(yerelTarihSaat(simdi)) + '</span></div>' +
    tanitimBandi(AKARYAKIT_TANITIMI) +
    '</div>' + DUGME_BETIGI_OGESI + '</body></html>'
  );
}

export function raporSayfasiHtml(istek) {
  return istek.tur === 'fisler' ? tutanakBelgesi(istek) : akaryakitRaporBelgesi(istek);
}
