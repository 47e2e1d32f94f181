// The fuel station's seven reports: pure functions of the Z rows, the slips and the settings.
// Nothing here is stored; the screen, the workbook and the print all start from these tables.
import { sayiyaCevir, yuvarla2, tutarYaz } from '../uygulamaKabugu/ortak/sayilar.js';
import { gunMetni } from '../uygulamaKabugu/tarihler.js';
import { raporGrupAnahtari } from '../uygulamaKabugu/tabloBantlari.js';
import { anaCins, okcBul, subeBul, okcSubeAdi } from './ayarlar.js';
import { satirHesabi } from './netBellegi.js';
import { eksiMi } from './net.js';
import { karsilastir } from './metin.js';
import { plakaNormallestir, musteriGruplayici } from './musteriler.js';
import { bellekli } from '../uygulamaKabugu/bellek.js';

// "Z Raporu Detayı (tüm sütunlar)" names its file "Z Raporu Detayı", as the general reports do.
export { raporDosyaIcerigi } from '../genelIsletme/raporlar.js';

export const AKARYAKIT_RAPOR_TURLERI = Object.freeze([
  { id: 'muhasebe', ad: 'Muhasebe Aktarımı', kaynak: 'z' },
  { id: 'detay', ad: 'Z Raporu Detayı (tüm sütunlar)', kaynak: 'z' },
  { id: 'gunluk', ad: 'Günlük Satış Özeti', kaynak: 'z' },
  { id: 'okc', ad: 'ÖKC Bazlı Özet', kaynak: 'z' },
  { id: 'cins', ad: 'Yakıt Cinsi Bazlı Özet', kaynak: 'z' },
  { id: 'fisler', ad: 'Faturaya Dönüştürülen ÖKC Fişi Tutanağı', kaynak: 'fis' },
  { id: 'musteri', ad: 'Müşteri Bazlı Fatura Özeti', kaynak: 'fis' },
]);

export function akaryakitRaporAdi(id) {
  const t = AKARYAKIT_RAPOR_TURLERI.find((r) => r.id === id);
  return t ? t.ad : '';
}

export function fisRaporuMu(id) {
  return id === 'fisler' || id === 'musteri';
}

const yazi = (v) => (v === null || v === undefined ? '' : String(v));
const metinK = (ad) => ({ ad });
const tutarK = (ad) => ({ ad, sayi: true, toplam: true });
const adetK = (ad) => ({ ad, sayi: true, toplam: true, adet: true });
const sayiK = (ad) => ({ ad, sayi: true });
const sayacK = (ad) => ({ ad, sayi: true, adet: true });
const tarihK = (ad) => ({ ad, tarih: true });

const ADET = new Intl.NumberFormat('tr-TR', { maximumFractionDigits: 0, useGrouping: true });

export function akaryakitHucreMetni(kolon, deger) {
  if (kolon && kolon.tarih) return deger ? gunMetni(deger) : '';
  if (typeof deger !== 'number' || !Number.isFinite(deger)) return yazi(deger);
  if (kolon && kolon.adet) return ADET.format(Math.round(deger) || 0);
  return tutarYaz(deger);
}

// Each cell is added as it is shown (rounded to the kuruş): a detail row carries the stored
// values as they are, and a total must equal the sum of the figures printed above it.
export function akaryakitToplamSatiri(kolonlar, satirlar) {
  const k = kolonlar || [];
  const sutunlar = k.flatMap((kolon, i) => (i > 0 && kolon.toplam ? [i] : []));
  // one pass over the rows, each row read once
  const t = new Array(k.length).fill(0);
  for (const r of satirlar || []) {
    for (const i of sutunlar) {
      const v = r[i];
      if (typeof v === 'number' && Number.isFinite(v)) t[i] += yuvarla2(v);
    }
  }
  return k.map((kolon, i) => (i === 0 ? 'TOPLAM' : kolon.toplam ? yuvarla2(t[i]) : ''));
}

// The eight stored values as the net's breakdown already read them, in the order the row
// builder writes them.
const DETAY_DEGERLERI = [
  'Miktar (+)', 'Tutar (+)', 'TTS Miktar (-)', 'TTS Tutar (-)', 'UTTS Miktar (-)', 'UTTS Tutar (-)', 'Test Miktar (-)', 'Test Tutar (-)',
];

const OZET_KOLONLARI = [
  adetK('Z Raporu Sayısı'), tutarK('Brüt Miktar'), tutarK('Brüt Tutar'), tutarK('TTS Tutar'), tutarK('UTTS Tutar'),
  tutarK('Test Tutar'), tutarK('Fatura Tutar'), tutarK('Net Miktar'), tutarK('Net Tutar'), tutarK('KDV Tutar'),
];

export const TUTANAK_KOLONLARI = Object.freeze([
  sayacK('S.N'), tarihK('Fiş Tarihi'), metinK('Z-Seri'), metinK('Z-No'), metinK('Fiş No'), metinK('Araç Plaka No'),
  metinK('Yakıt Cinsi'), tutarK('Miktarı (Lt.)'), sayiK('Birim Fiyatı'), tutarK('Tutarı (TL.)'),
]);

function grupOzeti() {
  return { z: new Set(), miktar: 0, tutar: 0, tts: 0, utts: 0, test: 0, fatura: 0, netMiktar: 0, netTutar: 0, kdv: 0 };
}

// A group adds up its Z rows as "Muhasebe Aktarımı" and "Z Raporu Detayı" show them, each
// rounded: summing unrounded values would let two reports of one period differ by a kuruş.
function grubaEkle(g, r, n) {
  g.z.add(yazi(r.sicilNo) + '\u0000' + yazi(r.zNo));
  const d = n.dagilim;
  g.miktar += yuvarla2(d.toplam.miktar);
  g.tutar += yuvarla2(d.toplam.tutar);
  g.tts += yuvarla2(d.tts.tutar);
  g.utts += yuvarla2(d.utts.tutar);
  g.test += yuvarla2(d.test.tutar);
  g.fatura += yuvarla2(n.faturaTutar);
  g.netMiktar += yuvarla2(n.netMiktar);
  g.netTutar += yuvarla2(n.netTutar);
  g.kdv += yuvarla2(n.kdv);
}

const grupDegerleri = (g) => [g.z.size, ...[g.miktar, g.tutar, g.tts, g.utts, g.test, g.fatura, g.netMiktar, g.netTutar, g.kdv].map(yuvarla2)];

function gruplaZ(satirlar, netler, anahtar) {
  const m = new Map();
  satirlar.forEach((r, i) => {
    const a = anahtar(r);
    if (!m.has(a)) m.set(a, { r, g: grupOzeti() });
    grubaEkle(m.get(a).g, r, netler[i]);
  });
  return [...m.values()];
}

const numara = (v) => {
  const n = sayiyaCevir(v);
  return Number.isFinite(n) ? n : 0;
};

// The record's order: date, register, Z number and slip number, the last two by value.
export function tutanakSirasi(a, b) {
  const ta = yazi(a.tarih);
  const tb = yazi(b.tarih);
  if (ta !== tb) return ta < tb ? -1 : 1;
  return karsilastir(a.sicilNo, b.sicilNo) || numara(a.zNo) - numara(b.zNo) || numara(a.fisNo) - numara(b.fisNo);
}

function tutanakSiralamasi(fisler) {
  // The same order as tutanakSirasi: dates and registers are ranked once, the slips put in one
  // bucket per (date, register) in their given order, and only a bucket is sorted by Z and slip
  // number (stable, so ties keep the given order as a full sort would).
  // Values the comparison finds equal ("0132" and "132" with numeric collation) share a rank,
  // so their slips meet in one bucket and are ordered by Z and slip number, as a full sort does.
  const sira = (degerler, siralayici) => {
    const m = new Map();
    let onceki;
    let r = -1;
    for (const d of [...new Set(degerler)].sort(siralayici)) {
      if (r < 0 || siralayici(onceki, d) !== 0) r++;
      m.set(d, r);
      onceki = d;
    }
    return { m, boy: r + 1 };
  };
  const sicilMetni = fisler.map((f) => yazi(f && f.sicilNo));
  const tarihMetni = fisler.map((f) => yazi(f && f.tarih));
  const siciller = sira(sicilMetni, karsilastir);
  const tarihler = sira(tarihMetni, (a, b) => (a < b ? -1 : a > b ? 1 : 0));
  const zNo = new Float64Array(fisler.length);
  const fisNo = new Float64Array(fisler.length);
  const kovalar = new Array(tarihler.boy * siciller.boy);
  for (let i = 0; i < fisler.length; i++) {
    zNo[i] = numara(fisler[i] && fisler[i].zNo);
    fisNo[i] = numara(fisler[i] && fisler[i].fisNo);
    const k = tarihler.m.get(tarihMetni[i]) * siciller.boy + siciller.m.get(sicilMetni[i]);
    (kovalar[k] || (kovalar[k] = [])).push(i);
  }
  const sirali = [];
  for (const kova of kovalar) {
    if (!kova) continue;
    if (kova.length > 1) kova.sort((a, b) => zNo[a] - zNo[b] || fisNo[a] - fisNo[b]);
    for (const i of kova) sirali.push(fisler[i]);
  }
  return sirali;
}

// The year's slips in the record's order, kept while the list is the same (lists are replaced,
// never changed in place). A stable order with its ties in the given order commutes with
// filtering, so a selection of the year's slips is read off it instead of sorted again.
const yilSiralari = new WeakMap();

export function tutanakYilSirasi(tumFisler) {
  if (!Array.isArray(tumFisler)) return [];
  let s = yilSiralari.get(tumFisler);
  if (!s) {
    s = tutanakSiralamasi(tumFisler);
    yilSiralari.set(tumFisler, s);
  }
  return s;
}

function seciliSira(fisler, tumFisler) {
  if (!Array.isArray(tumFisler) || !fisler.length) return tutanakSiralamasi(fisler);
  const secili = new Set(fisler);
  if (secili.size !== fisler.length) return tutanakSiralamasi(fisler);
  const sirali = [];
  for (const f of tutanakYilSirasi(tumFisler)) if (secili.has(f)) sirali.push(f);
  // a slip that is not one of the year's: the selection is sorted on its own
  return sirali.length === fisler.length ? sirali : tutanakSiralamasi(fisler);
}

function tutanakSatirlari(fisler, tumFisler) {
  return seciliSira(fisler, tumFisler).map((f, i) => {
    const miktar = sayiyaCevir(f.miktar);
    const tutar = sayiyaCevir(f.tutar);
    const plaka = plakaNormallestir(f.plaka) || yazi(f.musteri).trim();
    return [i + 1, yazi(f.tarih), yazi(f.sicilNo), yazi(f.zNo), yazi(f.fisNo), plaka, yazi(f.cinsi), miktar, miktar > 0 ? yuvarla2(tutar / miktar) : 0, tutar];
  });
}

export const MUSTERI_BELIRTILMEMIS = '(Müşteri belirtilmemiş)';

// The rate a slip's VAT is taken out with: the first selected Z row with the slip's register,
// date, Z number and kind, else the settings' rate. Keys are looked up level by level, without
// joining four texts per row and per slip.
function oranBulucu(zSatirlari, ayarOrani) {
  const oranOku = (o) => (o !== undefined && o !== null && o !== '' ? sayiyaCevir(o) : ayarOrani);
  // A station with one rate, written on its rows or not: every slip takes that rate.
  if (zSatirlari.every((r) => oranOku(r.vatRateUsed) === ayarOrani)) return () => ayarOrani;
  const kok = new Map();
  for (const r of zSatirlari) {
    let d = kok;
    for (const parca of [yazi(r.sicilNo), yazi(r.tarih), yazi(r.zNo)]) {
      let alt = d.get(parca);
      if (!alt) d.set(parca, (alt = new Map()));
      d = alt;
    }
    const cins = yazi(r.cinsi);
    if (!d.has(cins)) d.set(cins, oranOku(r.vatRateUsed));
  }
  return (f) => {
    const o = kok.get(yazi(f.sicilNo))?.get(yazi(f.tarih))?.get(yazi(f.zNo))?.get(yazi(f.cinsi));
    return o === undefined ? ayarOrani : o;
  };
}

function musteriOzeti(zSatirlari, fisler, ayarlar) {
  const cinsler = [...new Set(fisler.map((f) => yazi(f.cinsi)))].sort(karsilastir);
  const cinsSirasi = new Map(cinsler.map((c, i) => [c, i]));
  const oran = oranBulucu(zSatirlari, sayiyaCevir(ayarlar && ayarlar.vatRate));
  const gruplar = new Map();
  const adlar = musteriGruplayici();
  for (const f of fisler) {
    const ad = adlar.anahtar(f.musteri);
    let g = gruplar.get(ad);
    if (!g) gruplar.set(ad, (g = { miktar: new Float64Array(cinsler.length), tutar: new Float64Array(cinsler.length), toplamMiktar: 0, toplamTutar: 0, kdv: 0 }));
    const miktar = sayiyaCevir(f.miktar);
    const tutar = sayiyaCevir(f.tutar);
    const c = cinsSirasi.get(yazi(f.cinsi));
    g.miktar[c] += miktar;
    g.tutar[c] += tutar;
    g.toplamMiktar += miktar;
    g.toplamTutar += tutar;
    const o = oran(f);
    g.kdv += 100 + o ? (tutar * o) / (100 + o) : 0;
  }
  const kolonlar = [metinK('Müşteri')];
  for (const c of cinsler) kolonlar.push(tutarK(c + ' Miktar'), tutarK(c + ' Tutar'));
  kolonlar.push(tutarK('Toplam Miktar'), tutarK('Matrah Tutarı'), tutarK('KDV Tutarı'), tutarK('Toplam Tutar'));
  const satirlar = [...gruplar.entries()]
    .map(([k, g]) => [adlar.ad(k) || MUSTERI_BELIRTILMEMIS, g])
    .sort((a, b) => karsilastir(a[0], b[0]))
    .map(([ad, g]) => {
      const T = yuvarla2(g.toplamTutar);
      const K = yuvarla2(g.kdv);
      const satir = [ad];
      for (let c = 0; c < cinsler.length; c++) satir.push(yuvarla2(g.miktar[c]), yuvarla2(g.tutar[c]));
      satir.push(yuvarla2(g.toplamMiktar), yuvarla2(T - K), K, T);
      return satir;
    });
  return { kolonlar, satirlar };
}

// `tumFisler` are the year's slips: a row's invoiced part counts every slip bound to it,
// whatever the slip filters on screen.
export function akaryakitRaporu(tur, zSatirlari, fisler, tumFisler, ayarlar) {
  const zler = Array.isArray(zSatirlari) ? zSatirlari : [];
  const fisListesi = Array.isArray(fisler) ? fisler : [];
  if (tur === 'fisler') return { kolonlar: [...TUTANAK_KOLONLARI], satirlar: tutanakSatirlari(fisListesi, tumFisler) };
  if (tur === 'musteri') return musteriOzeti(zler, fisListesi, ayarlar);
  if (!['muhasebe', 'detay', 'gunluk', 'okc', 'cins'].includes(tur)) return { kolonlar: [], satirlar: [] };
  const netler = zler.map((r) => satirHesabi(r, tumFisler, ayarlar).net);
  // the Z rows whose net fell below zero, which the screen, the print and the workbook name
  const eksiNetler = zler.flatMap((r, i) => (eksiMi(netler[i]) ? [{ satir: r, net: netler[i] }] : []));
  return { ...zSatirRaporu(tur, zler, netler, ayarlar), eksiNetler };
}

function zSatirRaporu(tur, zler, netler, ayarlar) {
  switch (tur) {
    case 'muhasebe': {
      const cariKodsuz = [];
      const satirlar = [];
      zler.forEach((r, i) => {
        const n = netler[i];
        const netMiktar = yuvarla2(n.netMiktar);
        const netTutar = yuvarla2(n.netTutar);
        if (netMiktar === 0 && netTutar === 0) return;
        const okc = okcBul(ayarlar, r.sicilNo);
        const sube = okc ? subeBul(ayarlar, okc.subeId) : null;
        const cariKod = yazi(sube && sube.cariKod).trim();
        if (!cariKod && !cariKodsuz.includes(r.sicilNo)) cariKodsuz.push(r.sicilNo);
        satirlar.push([yazi(r.tarih), cariKod, yazi(r.sicilNo).trim().slice(-3), yazi(r.zNo), yazi(r.cinsi), netMiktar, netTutar, yuvarla2(n.kdv)]);
      });
      return {
        kolonlar: [tarihK('Tarih'), metinK('Cari Hesap Kodu'), metinK('Z-Seri'), metinK('Z-No'), metinK('Cinsi'), tutarK('Net Miktar'), tutarK('Net Tutar'), tutarK('KDV Tutar')],
        satirlar,
        cariKodsuz,
      };
    }
    case 'detay': {
      const subeAdlari = bellekli((sicilNo) => okcSubeAdi(ayarlar, sicilNo));
      return {
        kolonlar: [
          tarihK('Tarih'), metinK('Şube'), metinK('ÖKC'), metinK('Z-No'), metinK('Cinsi'), ...DETAY_DEGERLERI.map(tutarK),
          tutarK('Fatura Miktar (-)'), tutarK('Fatura Tutar (-)'), tutarK('Net Miktar'), tutarK('Net Tutar'), tutarK('KDV Tutar'),
        ],
        // One literal per row, the branch looked up once per register: the year's 7,300 rows
        // are built on the first opening, before the engine has compiled anything hot.
        satirlar: zler.map((r, i) => {
          const n = netler[i];
          const d = n.dagilim;
          return [
            yazi(r.tarih), subeAdlari(r.sicilNo), yazi(r.sicilNo), yazi(r.zNo), yazi(r.cinsi),
            d.toplam.miktar, d.toplam.tutar, d.tts.miktar, d.tts.tutar, d.utts.miktar, d.utts.tutar, d.test.miktar, d.test.tutar,
            yuvarla2(n.faturaMiktar), yuvarla2(n.faturaTutar), yuvarla2(n.netMiktar), yuvarla2(n.netTutar), yuvarla2(n.kdv),
          ];
        }),
      };
    }
    case 'gunluk': {
      const m = new Map();
      zler.forEach((r, i) => {
        const t = yazi(r.tarih);
        if (!m.has(t)) m.set(t, { z: new Set(), miktar: 0, tutar: 0, dusum: 0, netMiktar: 0, netTutar: 0, kdv: 0 });
        const g = m.get(t);
        const n = netler[i];
        g.z.add(yazi(r.sicilNo) + '\u0000' + yazi(r.zNo));
        g.miktar += yuvarla2(n.dagilim.toplam.miktar);
        g.tutar += yuvarla2(n.dagilim.toplam.tutar);
        g.dusum += yuvarla2(n.dagilim.toplam.tutar) - yuvarla2(n.netTutar);
        g.netMiktar += yuvarla2(n.netMiktar);
        g.netTutar += yuvarla2(n.netTutar);
        g.kdv += yuvarla2(n.kdv);
      });
      return {
        kolonlar: [tarihK('Tarih'), adetK('Z Raporu Sayısı'), tutarK('Brüt Miktar'), tutarK('Brüt Tutar'), tutarK('Toplam Düşüm (Tutar)'), tutarK('Net Miktar'), tutarK('Net Tutar'), tutarK('KDV Tutar')],
        satirlar: [...m.entries()]
          .sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0))
          .map(([t, g]) => [t, g.z.size, ...[g.miktar, g.tutar, g.dusum, g.netMiktar, g.netTutar, g.kdv].map(yuvarla2)]),
      };
    }
    case 'okc':
      return {
        kolonlar: [metinK('ÖKC'), metinK('Şube'), metinK('Cinsi'), ...OZET_KOLONLARI],
        satirlar: gruplaZ(zler, netler, (r) => yazi(r.sicilNo) + '\u0000' + yazi(r.cinsi))
          .sort((a, b) => karsilastir(a.r.sicilNo, b.r.sicilNo) || karsilastir(a.r.cinsi, b.r.cinsi))
          .map(({ r, g }) => [yazi(r.sicilNo), okcSubeAdi(ayarlar, r.sicilNo), yazi(r.cinsi), ...grupDegerleri(g)]),
      };
    default:
      return {
        kolonlar: [metinK('Cinsi'), ...OZET_KOLONLARI],
        satirlar: gruplaZ(zler, netler, (r) => anaCins(r.cinsi))
          .map(({ r, g }) => ({ cins: anaCins(r.cinsi), g }))
          .sort((a, b) => karsilastir(a.cins, b.cins))
          .map(({ cins, g }) => [cins, ...grupDegerleri(g)]),
      };
  }
}

// Banding on screen and in print: Z-row tables with date, register and Z number group their
// rows; every other table alternates per row.
export function raporBantAnahtari(tur, rapor) {
  if (fisRaporuMu(tur)) return null;
  return raporGrupAnahtari(rapor.kolonlar.map((k) => k.ad));
}

// --- Selection ---------------------------------------------------------------------------

const varMi = (v) => v !== undefined && v !== null && v !== '' && v !== 'hepsi';

export function raporZSatirlari(kayitlar, ayarlar, { bas, bit, sube, okc, cins } = {}) {
  const siralayici = new Intl.Collator();
  return (Array.isArray(kayitlar) ? kayitlar : [])
    .filter((r) => {
      if (!r) return false;
      const t = yazi(r.tarih);
      if (bas && t < bas) return false;
      if (bit && t > bit) return false;
      if (varMi(sube)) {
        const o = okcBul(ayarlar, r.sicilNo);
        if (!o || o.subeId !== sube) return false;
      }
      if (varMi(okc) && r.sicilNo !== okc) return false;
      if (varMi(cins) && anaCins(r.cinsi) !== cins) return false;
      return true;
    })
    .sort((a, b) => siralayici.compare(yazi(a.tarih), yazi(b.tarih)) || siralayici.compare(yazi(a.sicilNo), yazi(b.sicilNo)) || siralayici.compare(yazi(a.zNo), yazi(b.zNo)));
}

// `eslesir` is the lists' match rule (value, query) → boolean.
export function raporFisleri(fisler, { bas, bit, sube, okc, cins, musteri } = {}, eslesir) {
  const sorgu = yazi(musteri).trim();
  return (Array.isArray(fisler) ? fisler : []).filter((f) => {
    if (!f) return false;
    const t = yazi(f.tarih);
    if (bas && t < bas) return false;
    if (bit && t > bit) return false;
    if (varMi(sube) && f.subeId !== sube) return false;
    if (varMi(okc) && f.sicilNo !== okc) return false;
    if (varMi(cins) && anaCins(f.cinsi) !== cins) return false;
    if (sorgu && !(eslesir ? eslesir(f.musteri, sorgu) : yazi(f.musteri) === sorgu)) return false;
    return true;
  });
}

// The detail workbook's slip sheet ignores the branch, register and customer filters.
export function donemFisleri(fisler, { bas, bit, cins } = {}) {
  return raporFisleri(fisler, { bas, bit, cins });
}

export function musteriOnerileri(fisler) {
  const adlar = musteriGruplayici();
  const s = new Set();
  for (const f of fisler || []) if (yazi(f && f.musteri).trim()) s.add(adlar.anahtar(f.musteri));
  return [...s].map((k) => adlar.ad(k)).sort(karsilastir);
}

export function raporEtiketParcalari(ayarlar, { tur, bas, bit, sube, okc, cins, musteri } = {}) {
  const s = varMi(sube) ? subeBul(ayarlar, sube) : null;
  const parcalar = [
    'Dönem: ' + gunMetni(bas || '') + ' – ' + gunMetni(bit || ''),
    'Şube: ' + (varMi(sube) ? yazi(s ? s.ad : sube) : 'Tümü'),
    'ÖKC: ' + (varMi(okc) ? okc : 'Tümü'),
    'Yakıt cinsi: ' + (varMi(cins) ? cins : 'Tümü'),
  ];
  const m = yazi(musteri).trim();
  if (fisRaporuMu(tur) && m) parcalar.push('Müşteri: ' + m);
  return parcalar;
}

export const etiketSatiri = (parcalar) => parcalar.join('   |   ');

export function tutanakMusteriAdi(musteri, fisler) {
  const m = yazi(musteri).trim();
  if (m) return m;
  const adlar = musteriGruplayici();
  const sira = new Set();
  for (const f of fisler || []) if (yazi(f && f.musteri).trim()) sira.add(adlar.anahtar(f.musteri));
  return [...sira].map((k) => adlar.ad(k)).join(', ');
}

// The words above a report that holds Z rows whose net fell below zero.
export function eksiNetSeridi(eksiNetler) {
  const l = eksiNetler || [];
  if (!l.length) return null;
  const ad = ({ satir: r, net: n }) =>
    gunMetni(r.tarih) + ' ÖKC ' + yazi(r.sicilNo) + ' Z-No ' + yazi(r.zNo) + ' ' + yazi(r.cinsi) + ': ' + tutarYaz(n.netMiktar) + ' L / ' + tutarYaz(n.netTutar) + '\u00a0₺';
  return {
    baslik: 'Neti eksiye düşen ' + l.length + ' Z raporu satırı var',
    metin:
      l.slice(0, 3).map(ad).join('; ') + (l.length > 3 ? ' …' : '') +
      '. Bu satırlar raporda eksi tutarla yer alır: düşümler ve faturaya dönüşen fişler Z raporundaki satıştan büyük. Fişleri ve Z raporunu denetleyin.',
  };
}

// What the banner names for each register whose rows go out without an accounting code.
export function cariKodsuzAciklamalari(ayarlar, siciller) {
  const sonuc = [];
  for (const sicil of siciller || []) {
    const okc = okcBul(ayarlar, sicil);
    let a;
    if (!okc) a = "Ayarlar'da olmayan ÖKC " + sicil;
    else {
      const sube = subeBul(ayarlar, okc.subeId);
      if (!sube) a = 'şubesi tanımsız ÖKC ' + sicil;
      else a = yazi(sube.ad).trim() || yazi(sube.kod).trim() || 'adı girilmemiş şube';
    }
    if (!sonuc.includes(a)) sonuc.push(a);
  }
  return sonuc;
}

const OZET_ADLARI = ['Net Tutar', 'Net Miktar', 'Matrah', 'KDV', 'Toplam Tutar', 'Toplam Miktar'];

// The print's summary boxes: the row count, then up to four of the report's sums.
export function akaryakitYazdirmaOzetleri(rapor) {
  const toplam = akaryakitToplamSatiri(rapor.kolonlar, rapor.satirlar);
  return [
    { etiket: 'Satır Sayısı', deger: ADET.format(rapor.satirlar.length) },
    ...rapor.kolonlar
      .map((k, i) => ({ k, i }))
      .filter(({ k }) => k.toplam && !k.adet && (k.ad === 'Tutar' || k.ad === 'Miktar' || OZET_ADLARI.some((a) => k.ad.includes(a))))
      .slice(0, 4)
      .map(({ k, i }) => ({ etiket: k.ad, deger: akaryakitHucreMetni(k, toplam[i]) })),
  ];
}

// The detail workbook's per-register sheets: registers of the settings, in their order,
// that have rows among the selected ones.
export function okcDetaySayfalari(zSatirlari, tumFisler, ayarlar) {
  const sonuc = [];
  const gorulen = new Set();
  for (const o of (ayarlar && ayarlar.okcs) || []) {
    if (!o || gorulen.has(o.sicilNo)) continue;
    gorulen.add(o.sicilNo);
    const liste = zSatirlari.filter((r) => r.sicilNo === o.sicilNo);
    if (!liste.length) continue;
    const d = akaryakitRaporu('detay', liste, [], tumFisler, ayarlar);
    sonuc.push({
      sicilNo: o.sicilNo,
      kolonlar: [sayacK('Sıra No'), ...d.kolonlar],
      satirlar: d.satirlar.map((s, i) => [i + 1, ...s]),
      toplam: ['', ...akaryakitToplamSatiri(d.kolonlar, d.satirlar)],
    });
  }
  return sonuc;
}

export const TUTANAK_GENISLIKLERI = Object.freeze([5, 11, 8, 8, 8, 18, 12, 12, 10, 13]);
export const KASE_SATIRLARI = Object.freeze([['', '', '', '', '', '', 'Kaşe :'], [], ['', '', '', '', '', '', 'İmza :']]);
