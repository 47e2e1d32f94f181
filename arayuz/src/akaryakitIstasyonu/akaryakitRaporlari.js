// The fuel station's seven reports: pure functions of the Z rows, the slips and the settings.
// Nothing here is stored; the screen, the workbook and the print all start from these tables.
import { sayiyaCevir, yuvarla2, tutarYaz } from '../genelIsletme/sayilar.js';
import { gunMetni } from '../uygulamaKabugu/tarihler.js';
import { raporGrupAnahtari } from '../uygulamaKabugu/tabloBantlari.js';
import { anaCins, okcBul, subeBul, okcSubeAdi } from './ayarlar.js';
import { satirHesabi } from './netBellegi.js';
import { karsilastir } from './metin.js';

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

export function akaryakitToplamSatiri(kolonlar, satirlar) {
  return (kolonlar || []).map((k, i) => {
    if (i === 0) return 'TOPLAM';
    if (!k.toplam) return '';
    let t = 0;
    for (const r of satirlar || []) if (typeof r[i] === 'number' && Number.isFinite(r[i])) t += r[i];
    return yuvarla2(t);
  });
}

// The eight stored values as the net's breakdown already read them (component, part).
const DETAY_DEGERLERI = [
  ['toplam', 'miktar', 'Miktar (+)'], ['toplam', 'tutar', 'Tutar (+)'], ['tts', 'miktar', 'TTS Miktar (-)'], ['tts', 'tutar', 'TTS Tutar (-)'],
  ['utts', 'miktar', 'UTTS Miktar (-)'], ['utts', 'tutar', 'UTTS Tutar (-)'], ['test', 'miktar', 'Test Miktar (-)'], ['test', 'tutar', 'Test Tutar (-)'],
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

function grubaEkle(g, r, n) {
  g.z.add(yazi(r.sicilNo) + '\u0000' + yazi(r.zNo));
  const d = n.dagilim;
  g.miktar += d.toplam.miktar;
  g.tutar += d.toplam.tutar;
  g.tts += d.tts.tutar;
  g.utts += d.utts.tutar;
  g.test += d.test.tutar;
  g.fatura += n.faturaTutar;
  g.netMiktar += n.netMiktar;
  g.netTutar += n.netTutar;
  g.kdv += n.kdv;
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

function tutanakSatirlari(fisler) {
  // The same order as tutanakSirasi: dates and registers are ranked once, the slips put in one
  // bucket per (date, register) in their given order, and only a bucket is sorted by Z and slip
  // number (stable, so ties keep the given order as a full sort would).
  const sira = (degerler, siralayici) => new Map([...new Set(degerler)].sort(siralayici).map((s, i) => [s, i]));
  const siciller = sira(fisler.map((f) => yazi(f.sicilNo)), karsilastir);
  const tarihler = sira(fisler.map((f) => yazi(f.tarih)), (a, b) => (a < b ? -1 : a > b ? 1 : 0));
  const kovalar = new Array(tarihler.size * siciller.size);
  for (const f of fisler) {
    const k = tarihler.get(yazi(f.tarih)) * siciller.size + siciller.get(yazi(f.sicilNo));
    (kovalar[k] || (kovalar[k] = [])).push({ f, z: numara(f.zNo), n: numara(f.fisNo) });
  }
  const sirali = [];
  for (const kova of kovalar) {
    if (!kova) continue;
    if (kova.length > 1) kova.sort((a, b) => a.z - b.z || a.n - b.n);
    for (const x of kova) sirali.push(x);
  }
  return sirali.map(({ f }, i) => {
    const miktar = sayiyaCevir(f.miktar);
    const tutar = sayiyaCevir(f.tutar);
    const plaka = yazi(f.plaka).trim() || yazi(f.musteri).trim();
    return [i + 1, yazi(f.tarih), yazi(f.sicilNo), yazi(f.zNo), yazi(f.fisNo), plaka, yazi(f.cinsi), miktar, miktar > 0 ? yuvarla2(tutar / miktar) : 0, tutar];
  });
}

export const MUSTERI_BELIRTILMEMIS = '(Müşteri belirtilmemiş)';

function zAnahtari(sicilNo, tarih, zNo, cinsi) {
  return yazi(sicilNo) + '\u0000' + yazi(tarih) + '\u0000' + yazi(zNo) + '\u0000' + yazi(cinsi);
}

function musteriOzeti(zSatirlari, fisler, ayarlar) {
  const cinsler = [...new Set(fisler.map((f) => yazi(f.cinsi)))].sort(karsilastir);
  const oranlar = new Map();
  for (const r of zSatirlari) {
    const a = zAnahtari(r.sicilNo, r.tarih, r.zNo, r.cinsi);
    if (!oranlar.has(a)) oranlar.set(a, r.vatRateUsed);
  }
  const ayarOrani = sayiyaCevir(ayarlar && ayarlar.vatRate);
  const gruplar = new Map();
  for (const f of fisler) {
    const ad = yazi(f.musteri).trim() || MUSTERI_BELIRTILMEMIS;
    if (!gruplar.has(ad)) gruplar.set(ad, { miktar: {}, tutar: {}, toplamMiktar: 0, toplamTutar: 0, kdv: 0 });
    const g = gruplar.get(ad);
    const miktar = sayiyaCevir(f.miktar);
    const tutar = sayiyaCevir(f.tutar);
    const cins = yazi(f.cinsi);
    g.miktar[cins] = (g.miktar[cins] || 0) + miktar;
    g.tutar[cins] = (g.tutar[cins] || 0) + tutar;
    g.toplamMiktar += miktar;
    g.toplamTutar += tutar;
    const o = oranlar.get(zAnahtari(f.sicilNo, f.tarih, f.zNo, f.cinsi));
    const oran = o !== undefined && o !== null && o !== '' ? sayiyaCevir(o) : ayarOrani;
    g.kdv += 100 + oran ? (tutar * oran) / (100 + oran) : 0;
  }
  const kolonlar = [metinK('Müşteri')];
  for (const c of cinsler) kolonlar.push(tutarK(c + ' Miktar'), tutarK(c + ' Tutar'));
  kolonlar.push(tutarK('Toplam Miktar'), tutarK('Matrah Tutarı'), tutarK('KDV Tutarı'), tutarK('Toplam Tutar'));
  const satirlar = [...gruplar.entries()]
    .sort((a, b) => karsilastir(a[0], b[0]))
    .map(([ad, g]) => {
      const T = yuvarla2(g.toplamTutar);
      const K = yuvarla2(g.kdv);
      return [ad, ...cinsler.flatMap((c) => [yuvarla2(g.miktar[c] || 0), yuvarla2(g.tutar[c] || 0)]), yuvarla2(g.toplamMiktar), yuvarla2(T - K), K, T];
    });
  return { kolonlar, satirlar };
}

// `tumFisler` are the year's slips: a row's invoiced part counts every slip bound to it,
// whatever the slip filters on screen.
export function akaryakitRaporu(tur, zSatirlari, fisler, tumFisler, ayarlar) {
  const zler = Array.isArray(zSatirlari) ? zSatirlari : [];
  const fisListesi = Array.isArray(fisler) ? fisler : [];
  if (tur === 'fisler') return { kolonlar: [...TUTANAK_KOLONLARI], satirlar: tutanakSatirlari(fisListesi) };
  if (tur === 'musteri') return musteriOzeti(zler, fisListesi, ayarlar);
  if (!['muhasebe', 'detay', 'gunluk', 'okc', 'cins'].includes(tur)) return { kolonlar: [], satirlar: [] };
  const netler = zler.map((r) => satirHesabi(r, tumFisler, ayarlar).net);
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
    case 'detay':
      return {
        kolonlar: [
          tarihK('Tarih'), metinK('Şube'), metinK('ÖKC'), metinK('Z-No'), metinK('Cinsi'), ...DETAY_DEGERLERI.map(([, , ad]) => tutarK(ad)),
          tutarK('Fatura Miktar (-)'), tutarK('Fatura Tutar (-)'), tutarK('Net Miktar'), tutarK('Net Tutar'), tutarK('KDV Tutar'),
        ],
        satirlar: zler.map((r, i) => {
          const n = netler[i];
          return [
            yazi(r.tarih), okcSubeAdi(ayarlar, r.sicilNo), yazi(r.sicilNo), yazi(r.zNo), yazi(r.cinsi),
            ...DETAY_DEGERLERI.map(([b, p]) => n.dagilim[b][p]),
            ...[n.faturaMiktar, n.faturaTutar, n.netMiktar, n.netTutar, n.kdv].map(yuvarla2),
          ];
        }),
      };
    case 'gunluk': {
      const m = new Map();
      zler.forEach((r, i) => {
        const t = yazi(r.tarih);
        if (!m.has(t)) m.set(t, { z: new Set(), miktar: 0, tutar: 0, dusum: 0, netMiktar: 0, netTutar: 0, kdv: 0 });
        const g = m.get(t);
        const n = netler[i];
        g.z.add(yazi(r.sicilNo) + '\u0000' + yazi(r.zNo));
        g.miktar += n.dagilim.toplam.miktar;
        g.tutar += n.dagilim.toplam.tutar;
        g.dusum += n.dagilim.toplam.tutar - n.netTutar;
        g.netMiktar += n.netMiktar;
        g.netTutar += n.netTutar;
        g.kdv += n.kdv;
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
  const s = new Set();
  for (const f of fisler || []) {
    const ad = yazi(f && f.musteri).trim();
    if (ad) s.add(ad);
  }
  return [...s].sort(karsilastir);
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
  const adlar = [];
  for (const f of fisler || []) {
    const ad = yazi(f && f.musteri).trim();
    if (ad && !adlar.includes(ad)) adlar.push(ad);
  }
  return adlar.join(', ');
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
