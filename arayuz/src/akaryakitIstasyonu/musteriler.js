// Customer memory: names and plates remembered from slips, rename and merge across years,
// and the pairs of names that look like one customer written twice.
import { aramaMetni, karsilastir } from './metin.js';

// Plates are upper-cased without Turkish rules: "i" becomes "I", and a stored "İ" (written so
// by an earlier version) reads as "I", so one vehicle has one spelling.
export function plakaHarfleri(metin) {
  return String(metin ?? '').toUpperCase().replace(/I\u0307|İ/g, 'I');
}

// One form everywhere: trimmed, upper case, one blank between groups.
export function plakaNormallestir(plaka) {
  return plakaHarfleri(String(plaka ?? '').trim().replace(/\s+/g, ' '));
}

const plakaListesi = (plakalar) => [...new Set((Array.isArray(plakalar) ? plakalar : []).map(plakaNormallestir).filter(Boolean))];

// The notice for a customer memory that could not be read whole.
export function musteriHafizasiUyarisi(dosya, { hata, bozuk } = {}) {
  if (hata !== undefined) {
    return 'Müşteri hafızası (' + dosya + ') okunamadı: ' + hata + '. Dosyaya dokunulmadı; fişler müşteri önerisi olmadan girilebilir, kendiliğinden yeniden denenir.';
  }
  return 'Müşteri hafızasında (' + dosya + ') biçimi bozuk ' + bozuk + ' kayıt atlandı; okunabilenler kullanılıyor. Bir müşteri kaydedilince dosya bu biçimde yeniden yazılır.';
}

export function musterileriSirala(liste) {
  return liste.slice().sort((a, b) => karsilastir(a.ad, b.ad));
}

const kopya = (m) => ({ ad: m.ad, plakalar: plakaListesi(m.plakalar) });

// The stored memory as the pages use it: {ad, plakalar} entries only. A bare name becomes an
// entry; an entry with neither name nor plate, or of another shape, is counted as damaged.
export function musterileriNormallestir(liste) {
  const sonuc = [];
  let bozuk = 0;
  for (const m of Array.isArray(liste) ? liste : []) {
    if (typeof m === 'string') {
      if (m.trim()) sonuc.push({ ad: m.trim(), plakalar: [] });
      else bozuk += 1;
      continue;
    }
    if (!m || typeof m !== 'object' || Array.isArray(m)) {
      bozuk += 1;
      continue;
    }
    const ad = typeof m.ad === 'string' || typeof m.ad === 'number' ? String(m.ad).trim() : '';
    const plakalar = [...new Set((Array.isArray(m.plakalar) ? m.plakalar : []).filter((p) => typeof p === 'string' || typeof p === 'number').map(plakaNormallestir).filter(Boolean))];
    if (!ad && !plakalar.length) {
      bozuk += 1;
      continue;
    }
    sonuc.push({ ad, plakalar });
  }
  return { liste: sonuc, bozuk };
}

// A customer typed on a slip (form or import) is saved as the memory spells it when the memory
// knows the name Turkish-insensitively ("deniz nakliyat" → "Deniz Nakliyat"), so that one
// customer stays one name on the slips, in the reports and in the record. A name the memory
// holds as typed stays (an older memory may hold two spellings of one name).
export function hatirlananAd(liste, ad) {
  const a = String(ad ?? '').trim();
  if (!a) return a;
  const adlar = (liste || []).filter((x) => x && x.ad);
  if (adlar.some((x) => x.ad === a)) return a;
  const anahtar = aramaMetni(a);
  const m = adlar.find((x) => aramaMetni(x.ad) === anahtar);
  return m ? m.ad : a;
}

// Groups customer names as the memory compares them; each group is shown with the spelling
// most of its slips carry (the earliest of those on a tie). Slips saved before names were
// taken from the memory still meet their customer this way.
export function musteriGruplayici() {
  const gruplar = new Map();
  return {
    anahtar(ad) {
      const a = String(ad ?? '').trim();
      const k = aramaMetni(a);
      let g = gruplar.get(k);
      if (!g) gruplar.set(k, (g = new Map()));
      g.set(a, (g.get(a) || 0) + 1);
      return k;
    },
    ad(anahtar) {
      let en = '';
      let sayi = 0;
      for (const [ad, n] of gruplar.get(anahtar) || []) if (n > sayi) [en, sayi] = [ad, n];
      return en;
    },
  };
}

export function musteriHatirla(liste, ad, plaka) {
  const a = String(ad ?? '').trim();
  const p = plakaNormallestir(plaka);
  if (!a && !p) return null;
  const yeni = (liste || []).map(kopya);
  let hedef = a ? yeni.find((m) => m.ad && aramaMetni(m.ad) === aramaMetni(a)) : yeni.find((m) => !m.ad);
  if (!hedef) {
    hedef = { ad: a, plakalar: [] };
    yeni.push(hedef);
  }
  if (p && !hedef.plakalar.includes(p)) hedef.plakalar.push(p);
  return musterileriSirala(yeni);
}

// The memory after a rename: either the old entry renamed, or merged into an existing one.
export function musteriYenidenAdlandir(liste, eskiAd, yeniAd) {
  const y = String(yeniAd ?? '').trim();
  if (!y || y === eskiAd) return null;
  const yeni = (liste || []).map(kopya);
  const eski = yeni.find((m) => m.ad === eskiAd);
  if (!eski) return null;
  const hedef = yeni.find((m) => m !== eski && m.ad && aramaMetni(m.ad) === aramaMetni(y));
  if (hedef) {
    for (const p of eski.plakalar) if (!hedef.plakalar.includes(p)) hedef.plakalar.push(p);
    yeni.splice(yeni.indexOf(eski), 1);
    return { liste: musterileriSirala(yeni), hedefAd: hedef.ad, birlesti: true };
  }
  eski.ad = y;
  return { liste: musterileriSirala(yeni), hedefAd: y, birlesti: false };
}

// Slips of one year with the old customer name rewritten; null when nothing changed.
export function fislerdeMusteriDegistir(fisler, eskiAd, hedefAd) {
  let sayi = 0;
  const yeni = (fisler || []).map((f) => {
    if (f && String(f.musteri ?? '').trim() === eskiAd) {
      sayi++;
      return { ...f, musteri: hedefAd };
    }
    return f;
  });
  return sayi ? { fisler: yeni, sayi } : null;
}

export function yenidenAdlandirmaMesaji({ eskiAd, hedefAd, birlesti, sayi }) {
  return birlesti
    ? '"' + eskiAd + '" → "' + hedefAd + '" ile birleştirildi; ' + sayi + ' fiş güncellendi.'
    : 'Müşteri adı düzeltildi; ' + sayi + ' fiş güncellendi.';
}

export function musteriSil(liste, ad) {
  return (liste || []).filter((m) => m.ad !== ad).map(kopya);
}

export function plakaSil(liste, ad, plaka) {
  return (liste || [])
    .map((m) => (m.ad === ad ? { ad: m.ad, plakalar: plakaListesi(m.plakalar).filter((p) => p !== plakaNormallestir(plaka)) } : kopya(m)))
    .filter((m) => m.ad || m.plakalar.length);
}

export function musterileriBirlestir(kayitli, gelen) {
  const yeni = musterileriNormallestir(kayitli).liste;
  const dizin = new Map(yeni.map((m) => [aramaMetni(m.ad), m]));
  for (const g of gelen || []) {
    if (!g || typeof g !== 'object') continue;
    const k = aramaMetni(g.ad);
    const var_ = dizin.get(k);
    const plakalar = plakaListesi(g.plakalar);
    if (var_) {
      for (const p of plakalar) if (!var_.plakalar.includes(p)) var_.plakalar.push(p);
    } else {
      const m = { ad: String(g.ad ?? '').trim(), plakalar };
      yeni.push(m);
      dizin.set(k, m);
    }
  }
  return musterileriSirala(yeni);
}

const EKLER = ['limitedsirketi', 'anonimsirketi', 'ltdsti', 'ltd', 'sti', 'as', 've'];

export function adKoku(ad) {
  let k = aramaMetni(ad).replace(/[^a-z0-9]/g, '');
  for (let i = 0; i < 3; i++) {
    const ek = EKLER.filter((e) => k.endsWith(e)).sort((a, b) => b.length - a.length)[0];
    if (!ek) break;
    k = k.slice(0, k.length - ek.length);
  }
  return k;
}

function levenshtein(a, b, sinir) {
  if (Math.abs(a.length - b.length) > sinir) return sinir + 1;
  let onceki = Array.from({ length: b.length + 1 }, (_, i) => i);
  for (let i = 1; i <= a.length; i++) {
    const satir = [i];
    let enKucuk = i;
    for (let j = 1; j <= b.length; j++) {
      const d = Math.min(onceki[j] + 1, satir[j - 1] + 1, onceki[j - 1] + (a[i - 1] === b[j - 1] ? 0 : 1));
      satir.push(d);
      if (d < enKucuk) enKucuk = d;
    }
    if (enKucuk > sinir) return sinir + 1;
    onceki = satir;
  }
  return onceki[b.length];
}

export function benzerAdlar(liste) {
  const adlar = (liste || []).filter((m) => m && m.ad).map((m) => ({ ad: m.ad, kok: adKoku(m.ad) }));
  const ciftler = [];
  for (let i = 0; i < adlar.length; i++) {
    for (let j = i + 1; j < adlar.length; j++) {
      const a = adlar[i].kok;
      const b = adlar[j].kok;
      if (!a || !b) continue;
      if (a === b || (a.length >= 8 && b.length >= 8 && levenshtein(a, b, 2) <= 2)) ciftler.push([adlar[i].ad, adlar[j].ad]);
    }
  }
  return ciftler;
}

// Slip count and latest date per trimmed customer name, from the year's slips.
export function musteriIstatistikleri(fisler) {
  const m = new Map();
  for (const f of fisler || []) {
    const ad = String(f.musteri ?? '').trim();
    if (!ad) continue;
    const s = m.get(ad) || { adet: 0, son: '' };
    s.adet++;
    if (f.tarih > s.son) s.son = f.tarih;
    m.set(ad, s);
  }
  return m;
}

// Plate suggestions for the slip form.
export function plakaOnerileri(liste, musteri) {
  const m = String(musteri ?? '').trim();
  const giris = m ? (liste || []).find((x) => x.ad && aramaMetni(x.ad) === aramaMetni(m)) : (liste || []).find((x) => !x.ad);
  if (giris && plakaListesi(giris.plakalar).length) return plakaListesi(giris.plakalar);
  const set = new Set();
  for (const x of liste || []) for (const p of plakaListesi(x.plakalar)) set.add(p);
  return [...set].sort(karsilastir);
}

export function plakaSahibi(liste, plaka) {
  const p = plakaNormallestir(plaka);
  if (!p) return '';
  const m = (liste || []).find((x) => x.ad && plakaListesi(x.plakalar).includes(p));
  return m ? m.ad : '';
}
