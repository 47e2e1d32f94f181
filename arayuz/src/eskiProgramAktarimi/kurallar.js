// Import from the two older programs: their documents under new firm ids, the import document
// the restore engine takes, the import record `tasima.json` with its firm-id map, and the texts
// of the result. Plain data in, data out.
import { dosyaTuru } from '../veriKoprusu/anahtarlar.js';

export const TASIMA_DOSYASI = 'tasima.json';
export const ESKI_ALTLAR = Object.freeze(['yedekler', 'gonderilecek']);
const YILLIK = new Set(['zraporu', 'fisler']);

function nesneMi(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}
function yazi(v) {
  return v === null || v === undefined ? '' : String(v);
}
function jsonCoz(metin) {
  if (typeof metin !== 'string') return null;
  try {
    return JSON.parse(metin);
  } catch {
    return null;
  }
}

// The stored import record, or null when missing or not a record.
export function tasimaKaydiCoz(metin) {
  const k = jsonCoz(metin);
  if (!nesneMi(k)) return null;
  return {
    tarih: yazi(k.tarih),
    kaynaklar: Array.isArray(k.kaynaklar) ? k.kaynaklar.filter(nesneMi) : [],
    esleme: Array.isArray(k.esleme) ? k.esleme.filter((e) => nesneMi(e) && e.tur && e.eskiId && e.yeniId) : [],
    // Written before the merge with `bitmedi` true; a record without it (earlier versions
    // wrote it only at the end) is a finished import.
    bitmedi: k.bitmedi === true,
  };
}

// One older folder's documents under new firm ids. `yeniKimlik()` makes a fresh id; `harita`
// gives the ids of earlier runs, so a second run lands in the same firms.
export function eskiKokuDonustur(kok, dosyalar, yeniKimlik, harita = {}) {
  const tur = kok.tur;
  const belgeler = nesneMi(dosyalar) ? dosyalar : {};
  const liste = jsonCoz(belgeler['firmalar.json']);
  let eskiFirmalar = nesneMi(liste) && Array.isArray(liste.liste) ? liste.liste.filter((f) => nesneMi(f) && yazi(f.id)) : [];
  if (!eskiFirmalar.length) {
    const ayarlar = jsonCoz(belgeler['ayarlar.json']);
    const ad = nesneMi(ayarlar) && yazi(ayarlar.firmaAdi).trim() ? yazi(ayarlar.firmaAdi) : kok.ad;
    eskiFirmalar = [{ id: 'ana', ad }];
  }
  const firmalar = [];
  const yeniler = new Map();
  const ekle = (eskiId, ad) => {
    if (yeniler.has(eskiId)) return yeniler.get(eskiId);
    const id = harita[tur + ':' + eskiId] || yeniKimlik();
    yeniler.set(eskiId, id);
    firmalar.push({ id, ad: yazi(ad).trim() || kok.ad, tur, eskiId, kaynak: kok.yol });
    return id;
  };
  for (const f of eskiFirmalar) ekle(yazi(f.id), f.ad);
  const cikti = {};
  for (const [ad, metin] of Object.entries(belgeler)) {
    const t = dosyaTuru(ad);
    if (!t || !t.firmaId) continue;
    const id = ekle(t.firmaId, t.firmaId);
    const yeniAd = YILLIK.has(t.tur) ? 'f_' + id + '_' + t.tur + '-' + t.yil + '.json' : 'f_' + id + '_' + t.tur + '.json';
    cikti[yeniAd] = metin;
  }
  return { dosyalar: cikti, firmalar };
}

// The import document: a full backup marked as coming from the older programs.
export function tasimaYedegi(donusturulenler, simdi = new Date()) {
  const dosyalar = {};
  const firmalar = [];
  for (const d of donusturulenler) {
    Object.assign(dosyalar, d.dosyalar);
    for (const f of d.firmalar) firmalar.push({ id: f.id, ad: f.ad, tur: f.tur });
  }
  dosyalar['firmalar.json'] = JSON.stringify({ aktif: firmalar.length ? firmalar[0].id : '', liste: firmalar });
  return {
    tur: 'tam',
    uygulama: 'drovalis-zraporu',
    surum: 3,
    kaynak: 'tasima',
    firmalar,
    olusturma: new Date(simdi).toISOString(),
    dosyalar,
  };
}

// The record of this run: earlier entries kept, one of the same kind and old id replaced in
// its place, new ones appended.
export function tasimaKaydiOlustur(onceki, kokler, donusturulenler, simdi = new Date()) {
  const esleme = ((onceki && onceki.esleme) || []).map((e) => ({ ...e }));
  for (const d of donusturulenler) {
    for (const f of d.firmalar) {
      const giris = { kaynak: f.kaynak, tur: f.tur, eskiId: f.eskiId, yeniId: f.id, ad: f.ad };
      const yer = esleme.findIndex((e) => e.tur === f.tur && e.eskiId === f.eskiId);
      if (yer >= 0) esleme[yer] = giris;
      else esleme.push(giris);
    }
  }
  return {
    tarih: new Date(simdi).toISOString(),
    kaynaklar: kokler.map((k) => ({ yol: k.yol, tur: k.tur, ad: k.ad, veri_dosyasi: k.veri_dosyasi })),
    esleme,
  };
}

export function tasimaKaydiMetni(kayit) {
  const belge = { tarih: kayit.tarih, kaynaklar: kayit.kaynaklar, esleme: kayit.esleme };
  if (kayit.bitmedi) belge.bitmedi = true;
  return JSON.stringify(belge);
}

// The placeholder firm "Firma" (id "ana") goes once other firms came in, unless it has settings.
export function yerTutucuyuCikar(liste, aktif, anaAyariVar) {
  const yerTutucu = liste.find((f) => f.id === 'ana' && f.ad === 'Firma');
  if (!yerTutucu || liste.length <= 1 || anaAyariVar) return null;
  const kalan = liste.filter((f) => f !== yerTutucu);
  return { liste: kalan, aktif: aktif === 'ana' || !kalan.some((f) => f.id === aktif) ? kalan[0].id : aktif };
}

export function aktarimAyrintisi(kokler, sonuc) {
  return (
    kokler.map((k) => k.yol).join(', ') + ': ' +
    sonuc.firma + ' firma, ' + sonuc.zRaporu + ' Z raporu' +
    (sonuc.ekKayit > 0 ? ', ' + sonuc.ekKayit + ' ek kayıt' : '') +
    ', ' + sonuc.yedek + ' yedek dosyası'
  );
}

function dosyaAdi(yol) {
  return yazi(yol).split(/[\\/]/).pop();
}

// What a run that stopped halfway had done, after the error.
export function yarimKalanMetni(hata, ilerleme) {
  const parcalar = [/[.!?]$/.test(hata) ? hata : hata + '.'];
  if (ilerleme.tamYedek) parcalar.push('İçe almadan önce tam yedek alındı: ' + dosyaAdi(ilerleme.tamYedek) + '.');
  if (ilerleme.okunan.length) parcalar.push('Okunan klasörler: ' + ilerleme.okunan.join(', ') + '.');
  if (ilerleme.eslemeYazildi) parcalar.push('Firma eşlemesi kaydedildi; yeniden denemede aynı firmalar kullanılır.');
  if (ilerleme.birlesti) {
    parcalar.push('İçe alınan: ' + ilerleme.birlesti.firma + ' firma, ' + ilerleme.birlesti.zRaporu + ' Z raporu' +
      (ilerleme.birlesti.ekKayit > 0 ? ', ' + ilerleme.birlesti.ekKayit + ' ek kayıt' : '') + '.');
  } else if (ilerleme.yazilanlar && ilerleme.yazilanlar.length) {
    parcalar.push('Hatadan önce yazılan belgeler: ' + ilerleme.yazilanlar.join(', ') + '.');
  } else if (ilerleme.tamYedek) {
    parcalar.push('Kayıtlara henüz dokunulmadı.');
  }
  return parcalar.join(' ');
}
