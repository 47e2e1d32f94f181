// The seven summary tables of the reports tab: pure functions of the Z reports and the
// settings. Nothing here is stored.
import { sayiyaCevir, yuvarla2, tutarYaz, oranEtiketi } from '../uygulamaKabugu/ortak/sayilar.js';
import { subeAdi, subeKodu, okcSubesi, hesapPlani, kalemHesabi } from './ayarlar.js';
import { kayitToplamlari } from './zRaporu.js';
import { donemAdi, gunMetni } from '../uygulamaKabugu/tarihler.js';

export const RAPOR_TURLERI = Object.freeze([
  { id: 'liste', ad: 'Z Raporu Listesi' },
  { id: 'gunluk', ad: 'Günlük Satış Özeti' },
  { id: 'sube', ad: 'Şube Bazlı Özet' },
  { id: 'okc', ad: 'ÖKC Bazlı Özet' },
  { id: 'kdv', ad: 'KDV Oranı Özeti (KDV beyanı için)' },
  { id: 'hesap', ad: 'Matrah Hesabı Bazlı Özet' },
  { id: 'aylik', ad: 'Aylık Özet' },
]);

export function raporAdi(id) {
  const t = RAPOR_TURLERI.find((r) => r.id === id);
  return t ? t.ad : '';
}

let harman = null;
// Turkish order with numbers by value, so "ÖKC 2" comes before "ÖKC 10".
export function turkceSira(a, b) {
  if (!harman) harman = new Intl.Collator('tr', { sensitivity: 'base', numeric: true });
  return harman.compare(String(a ?? ''), String(b ?? ''));
}

const metinK = (ad) => ({ ad, sayi: false, toplam: false });
const tutarK = (ad) => ({ ad, sayi: true, toplam: true, adet: false });
const adetK = (ad) => ({ ad, sayi: true, toplam: true, adet: true });
const tarihK = (ad) => ({ ad, sayi: false, toplam: false, tarih: true });

function ayarOranlari(ayarlar) {
  return (Array.isArray(ayarlar && ayarlar.kdvOranlari) ? ayarlar.kdvOranlari : []).map((k) => sayiyaCevir(k.oran));
}

function tutarBloguKolonlari(oranlar) {
  return [...oranlar.map((o) => tutarK(oranEtiketi(o) + ' Tutar')), ...['Toplam (KDV dahil)', 'Matrah', 'KDV', 'Nakit', 'POS'].map(tutarK)];
}

function tutarBlogu(kayitlar, oranlar) {
  const oranTutari = oranlar.map(() => 0);
  let tutar = 0, matrah = 0, kdv = 0, nakit = 0, pos = 0;
  for (const k of kayitlar) {
    for (const kalem of Array.isArray(k.kalemler) ? k.kalemler : []) {
      const i = oranlar.indexOf(sayiyaCevir(kalem.oran));
      if (i >= 0) oranTutari[i] += sayiyaCevir(kalem.tutar);
    }
    const t = kayitToplamlari(k);
    tutar += t.tutar;
    matrah += t.matrah;
    kdv += t.kdv;
    nakit += sayiyaCevir(k.nakit);
    pos += sayiyaCevir(k.pos);
  }
  return [...oranTutari, tutar, matrah, kdv, nakit, pos].map(yuvarla2);
}

function grupla(kayitlar, anahtar) {
  const m = new Map();
  for (const k of kayitlar) {
    const a = anahtar(k);
    if (!m.has(a)) m.set(a, []);
    m.get(a).push(k);
  }
  return m;
}

const yazi = (v) => (v === null || v === undefined ? '' : String(v));

export function raporOlustur(id, kayitlar, ayarlar) {
  const liste = Array.isArray(kayitlar) ? kayitlar : [];
  const oranlar = ayarOranlari(ayarlar);
  const blok = tutarBloguKolonlari(oranlar);
  switch (id) {
    case 'liste':
      return {
        kolonlar: [tarihK('Tarih'), metinK('Şube'), metinK('ÖKC'), metinK('Z-No'), ...blok, metinK('Açıklama')],
        satirlar: liste.map((k) => [yazi(k.tarih), subeAdi(ayarlar, k.subeId), yazi(k.sicilNo), yazi(k.zNo), ...tutarBlogu([k], oranlar), yazi(k.aciklama)]),
      };
    case 'gunluk':
      return {
        kolonlar: [tarihK('Tarih'), adetK('Z Raporu'), ...blok],
        satirlar: [...grupla(liste, (k) => yazi(k.tarih))].sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0))
          .map(([tarih, g]) => [tarih, g.length, ...tutarBlogu(g, oranlar)]),
      };
    case 'sube':
      return {
        kolonlar: [metinK('Şube'), adetK('Z Raporu'), ...blok],
        satirlar: [...grupla(liste, (k) => yazi(k.subeId))].map(([s, g]) => [subeAdi(ayarlar, s), g.length, ...tutarBlogu(g, oranlar)])
          .sort((a, b) => turkceSira(a[0], b[0])),
      };
    case 'okc':
      return {
        kolonlar: [metinK('ÖKC'), metinK('Şube'), adetK('Z Raporu'), ...blok],
        satirlar: [...grupla(liste, (k) => yazi(k.sicilNo))].sort((a, b) => turkceSira(a[0], b[0]))
          .map(([sicil, g]) => [sicil, subeAdi(ayarlar, okcSubesi(ayarlar, sicil) || g[0].subeId), g.length, ...tutarBlogu(g, oranlar)]),
      };
    case 'kdv': {
      const toplam = oranlar.map(() => ({ matrah: 0, kdv: 0, tutar: 0 }));
      for (const k of liste) for (const kalem of Array.isArray(k.kalemler) ? k.kalemler : []) {
        const i = oranlar.indexOf(sayiyaCevir(kalem.oran));
        if (i < 0) continue;
        toplam[i].matrah += sayiyaCevir(kalem.matrah);
        toplam[i].kdv += sayiyaCevir(kalem.kdv);
        toplam[i].tutar += sayiyaCevir(kalem.tutar);
      }
      return {
        kolonlar: [metinK('KDV Oranı'), tutarK('Matrah'), tutarK('Hesaplanan KDV'), tutarK('Toplam (KDV dahil)')],
        satirlar: oranlar.map((o, i) => [oranEtiketi(o), yuvarla2(toplam[i].matrah), yuvarla2(toplam[i].kdv), yuvarla2(toplam[i].tutar)]),
      };
    }
    case 'hesap': {
      const m = new Map();
      const planlar = new Map();
      for (const k of liste) {
        const sube = yazi(k.subeId);
        if (!planlar.has(sube)) planlar.set(sube, hesapPlani(ayarlar, sube));
        for (const kalem of Array.isArray(k.kalemler) ? k.kalemler : []) {
          const h = kalemHesabi(planlar.get(sube), kalem);
          const a = sube + '\u0000' + h.id;
          if (!m.has(a)) m.set(a, { sube: subeAdi(ayarlar, sube), kod: yazi(h.kod), ad: yazi(h.ad), oran: sayiyaCevir(h.oran), kalem: 0, matrah: 0, kdv: 0, tutar: 0 });
          const s = m.get(a);
          s.kalem += 1;
          s.matrah += sayiyaCevir(kalem.matrah);
          s.kdv += sayiyaCevir(kalem.kdv);
          s.tutar += sayiyaCevir(kalem.tutar);
        }
      }
      return {
        kolonlar: [metinK('Şube'), metinK('Hesap Kodu'), metinK('Hesap Adı'), metinK('KDV Oranı'), adetK('Kalem'), tutarK('Matrah'), tutarK('KDV'), tutarK('Toplam (KDV dahil)')],
        satirlar: [...m.values()].sort((a, b) => turkceSira(a.sube, b.sube) || turkceSira(a.kod, b.kod))
          .map((s) => [s.sube, s.kod, s.ad, oranEtiketi(s.oran), s.kalem, yuvarla2(s.matrah), yuvarla2(s.kdv), yuvarla2(s.tutar)]),
      };
    }
    case 'aylik':
      return {
        kolonlar: [metinK('Dönem'), adetK('Z Raporu'), ...blok],
        satirlar: [...grupla(liste, (k) => yazi(k.tarih).slice(0, 7))].sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0))
          .map(([ay, g]) => [donemAdi(ay), g.length, ...tutarBlogu(g, oranlar)]),
      };
    default:
      return { kolonlar: [], satirlar: [] };
  }
}

export function raporToplami(kolonlar, satirlar) {
  return kolonlar.map((k, i) => {
    if (i === 0) return 'TOPLAM';
    if (!k.toplam) return '';
    return yuvarla2(satirlar.reduce((s, r) => s + sayiyaCevir(r[i]), 0));
  });
}

const ADET = new Intl.NumberFormat('tr-TR', { maximumFractionDigits: 0, useGrouping: true });

export function hucreYaz(kolon, deger) {
  if (kolon && kolon.sayi) {
    if (deger === '' || deger === null || deger === undefined) return '';
    return kolon.adet ? ADET.format(Math.round(sayiyaCevir(deger))) : tutarYaz(deger);
  }
  if (kolon && kolon.tarih) return deger ? gunMetni(deger) : '';
  return yazi(deger);
}

// The branch part of the list workbook: its title, sheet name and rows.
export function subeSayfaBilgisi(ayarlar, subeId) {
  const sube = (Array.isArray(ayarlar && ayarlar.subeler) ? ayarlar.subeler : []).find((s) => s && s.id === subeId);
  const ad = (sube && (yazi(sube.ad).trim() || yazi(sube.kod).trim())) || 'Şube';
  const sayfa = ((sube && (yazi(subeKodu(ayarlar, subeId)).trim() || yazi(sube.ad).trim())) || 'Sube').slice(0, 28);
  return { ad, sayfa };
}

const KORUNAN = new Set(['excel', 'orka', 'windows', 'drovalis', 'benzin', 'motorin', 'fuel', 'oil']);
const HARF = /\p{L}/gu;

function korunurMu(soz) {
  const harfler = (soz.match(HARF) || []).join('');
  if (!harfler) return true;
  if (harfler === harfler.toLocaleUpperCase('tr') && /\p{Lu}/u.test(harfler)) return true;
  if (/^\(?\p{Lu}\p{L}*-\p{Lu}/u.test(soz)) return true;
  if (/^\(?\p{Lu}\p{Ll}{0,2}\.\)?$/u.test(soz)) return true;
  return KORUNAN.has(harfler.toLocaleLowerCase('tr'));
}

export function cumleDuzeni(metin) {
  const parcalar = String(metin ?? '').split(/(\s+)/);
  let ilk = true;
  return parcalar.map((p) => {
    if (!p || /^\s+$/.test(p)) return p;
    if (ilk) { ilk = false; return p; }
    if (korunurMu(p)) return p;
    const i = p.search(/\p{L}/u);
    return i < 0 ? p : p.slice(0, i) + p[i].toLocaleLowerCase('tr') + p.slice(i + 1);
  }).join('');
}

// The screen's Z reports: within the period (each bound when set), of the branch and
// register chosen, by date, serial and Z number.
const SERI_SIRASI = new Intl.Collator();
export function raporKayitlari(kayitlar, { bas, bit, sube, okc }) {
  return (Array.isArray(kayitlar) ? kayitlar : [])
    .filter((k) => (!bas || yazi(k.tarih) >= bas) && (!bit || yazi(k.tarih) <= bit)
      && (!sube || sube === 'hepsi' || yazi(k.subeId) === sube) && (!okc || okc === 'hepsi' || yazi(k.sicilNo) === okc))
    .sort((a, b) => (yazi(a.tarih) < yazi(b.tarih) ? -1 : yazi(a.tarih) > yazi(b.tarih) ? 1 : 0)
      || SERI_SIRASI.compare(yazi(a.sicilNo), yazi(b.sicilNo))
      || sayiyaCevir(a.zNo) - sayiyaCevir(b.zNo));
}

export function raporEtiketleri(ayarlar, { bas, bit, sube, okc }) {
  return [
    'Dönem: ' + gunMetni(bas) + ' – ' + gunMetni(bit),
    'Şube: ' + (sube && sube !== 'hepsi' ? subeAdi(ayarlar, sube) : 'Tümü'),
    'ÖKC: ' + (okc && okc !== 'hepsi' ? okc : 'Tümü'),
  ];
}

const OZET_ADLARI = ['Toplam', 'KDV', 'Matrah', 'Nakit', 'POS'];
// The print's summary boxes: the row count and up to four sums.
export function yazdirmaOzetleri(rapor) {
  const toplam = raporToplami(rapor.kolonlar, rapor.satirlar);
  return [
    { etiket: 'Satır Sayısı', deger: ADET.format(rapor.satirlar.length) },
    ...rapor.kolonlar
      .map((k, i) => ({ k, i }))
      .filter(({ k }) => k.toplam && !k.adet && OZET_ADLARI.some((a) => k.ad.includes(a)))
      .slice(0, 4)
      .map(({ k, i }) => ({ etiket: k.ad, deger: tutarYaz(toplam[i]) + '\u00a0₺' })),
  ];
}

// "KDV Oranı Özeti (KDV beyanı için)" names its file "KDV Oranı Özeti".
export function raporDosyaIcerigi(ad) {
  const i = ad.indexOf(' (');
  return i < 0 ? ad : ad.slice(0, i);
}

// The list's branch sheets: branches of the settings that have Z reports in the selection.
export function subeSayfalari(id, kayitlar, ayarlar) {
  if (id !== 'liste') return [];
  return (Array.isArray(ayarlar && ayarlar.subeler) ? ayarlar.subeler : [])
    .map((s) => ({ s, liste: kayitlar.filter((k) => yazi(k.subeId) === s.id) }))
    .filter((x) => x.liste.length)
    .map(({ s, liste }) => ({ ...subeSayfaBilgisi(ayarlar, s.id), rapor: raporOlustur(id, liste, ayarlar) }));
}
