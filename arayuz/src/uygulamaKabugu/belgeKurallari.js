// Rules of the active firm's documents: reading what the host answered, the retry schedule,
// the kind of a toast and what a settings save changed. Data in, data out.

export const KISA_BEKLEME = 3000;
export const UZUN_BEKLEME = 15000;
export const KISA_DENEME_SAYISI = 5;

// Delay before the next read after `hataSayisi` consecutive failures (already counted).
export function yenidenDenemeGecikmesi(hataSayisi) {
  return hataSayisi <= KISA_DENEME_SAYISI ? KISA_BEKLEME : UZUN_BEKLEME;
}

// A document the host could not read (permission, not UTF-8, a folder in its place): which
// file and why, said at once. The file stays as it is and is read again on the retry schedule.
export function okumaUyarisi(dosya, hataMetni) {
  return '“' + dosya + '” okunamadı: ' + (hataMetni || 'Bilinmeyen hata') + '. Dosyaya dokunulmadı; kendiliğinden yeniden denenir.';
}

export class BelgeHatasi extends Error {}

function coz(yazi, ne) {
  try {
    return JSON.parse(String(yazi).replace(/^\uFEFF/, ''));
  } catch {
    throw new BelgeHatasi(ne + ' bozuk: JSON olarak okunamadı');
  }
}

// Settings text → object (null text = no file). Anything but an object is a read error.
export function ayarMetniniCoz(yazi) {
  if (yazi === null || yazi === undefined) return null;
  const b = coz(yazi, 'Ayar dosyası');
  if (!b || typeof b !== 'object' || Array.isArray(b)) throw new BelgeHatasi('Ayar dosyası bozuk: bir ayar belgesi değil');
  return b;
}

// Records text → array (null text = no file = empty). A parsed value that is not an array is
// a read error, never data: saving over it would lose the file.
export function kayitMetniniCoz(yazi) {
  if (yazi === null || yazi === undefined) return [];
  const b = coz(yazi, 'Kayıt dosyası');
  if (!Array.isArray(b)) throw new BelgeHatasi('Kayıt dosyası bozuk: kayıt listesi değil');
  return b;
}

// A summary year's records as the summary takes them: a year with no file is an empty year; a
// damaged one is null, a year the summary goes without and says so.
export function ozetYiliniCoz(yazi) {
  try {
    return kayitMetniniCoz(yazi);
  } catch {
    return null;
  }
}

// The file names of the summary's years that did not read: each of last year and this year
// from the summary's own read (null), the selected one from the loader (`kayitHatasi`,
// { dosya } or null).
export function ozetOkunamayanlari(buYil, yil, kayitHatasi, okunanlar, dosyaAdi) {
  const l = [];
  for (const y of [buYil - 1, buYil]) {
    if (y === yil) {
      if (kayitHatasi) l.push(kayitHatasi.dosya);
    } else if (okunanlar && okunanlar[y] === null) l.push(dosyaAdi(y));
  }
  return l;
}

// Where a dashboard would say that nothing is wrong while some of its documents did not read
// (file names): the figures and the checks lack them.
export function okunamayanBelgeMaddesi(dosyalar) {
  const adlar = dosyalar.map((d) => '“' + d + '”').join(', ');
  return {
    baslik: dosyalar.length === 1 ? 'Bir belge okunamadı' : dosyalar.length + ' belge okunamadı',
    metin: adlar + ' okunamadı; buradaki rakamlar ve denetimler ' + (dosyalar.length === 1 ? 'onsuz' : 'onlarsız') + ' hesaplandı.',
  };
}

// The shell's first state from what a start has already read (`ilk`: { liste, aktif, surum,
// yazi(anahtar) }, yazi answering { yazi } for a read that succeeded, else null): { liste,
// aktif, surum, belgeler } where `surum` is the installed version or null when it is not in,
// and `belgeler` is { ayar, kayitlar, ozet } (the settings document or null, the year's
// records, the summary years' records by year) or null when one of them is not in hand or does
// not read, for the shell to read as usual.
export function ilkBelgeDurumu(ilk, { yil, buYil, ayarAnahtari, kayitAnahtari }) {
  if (!ilk) return null;
  const { liste, aktif } = ilk;
  const surum = typeof ilk.surum === 'string' ? ilk.surum : null;
  const metin = (anahtar) => {
    const c = ilk.yazi(anahtar);
    if (!c) throw new Error('yok');
    return c.yazi;
  };
  try {
    const ayar = ayarMetniniCoz(metin(ayarAnahtari(aktif)));
    const kayitlar = kayitMetniniCoz(metin(kayitAnahtari(aktif, yil)));
    // As the summary's own read takes them: a year that does not read is an empty one.
    const ozet = {};
    for (const y of ozetYillari(buYil, yil)) ozet[y] = ozetYiliniCoz(metin(kayitAnahtari(aktif, y)));
    return { liste, aktif, surum, belgeler: { ayar, kayitlar, ozet } };
  } catch {
    return { liste, aktif, surum, belgeler: null };
  }
}

// The active firm's settings as its pages take them: the document normalised by its kind `t`,
// or the kind's defaults under the firm's name when there is none.
export function yayinlanacakAyarlar(t, firma, belge) {
  return belge ? t.ayarlariNormallestir(belge) : t.ayarlariNormallestir({ ...t.varsayilanAyarlar, firmaAdi: (firma && firma.ad) || 'Firma' });
}

// The previous calendar year's reports, then the current year's; the selected year comes
// from memory.
export function ozetKayitlariniBirlestir(buYil, yil, kayitlar, okunanlar) {
  const parca = (y) => (y === yil ? kayitlar || [] : (okunanlar && okunanlar[y]) || []);
  return [...parca(buYil - 1), ...parca(buYil)];
}

export function ozetYillari(buYil, yil) {
  return [buYil - 1, buYil].filter((y) => y !== yil);
}

const HATA_SOZCUKLERI = [
  'yapılamadı', 'edilemedi', 'alınamadı', 'oluşturulamadı', 'yüklenemedi', 'kaydedilemedi', 'okunamadı',
  'açılamadı', 'taşınamadı', 'sıfırlanamadı', 'denetlenemedi', 'başarısız', 'geçersiz', 'bulunamadı',
  'gerekir', 'silinemez', 'olamaz', 'hata',
];
const BASARI_SOZCUKLERI = [
  'kaydedildi', 'eklendi', 'silindi', 'kaldırıldı', 'alındı', 'hazır', 'yüklendi', 'güncellendi',
  'kopyalandı', 'taşındı', 'oluşturuldu', 'indirildi', 'işaretlendi', 'iptal edildi', 'planlandı',
  'açıldı.', 'sunucu güncel', 'uygulama güncel',
];
// "-(y)amadı / -(y)emedi" (could not): "hazırlanamadı", "gönderilemedi" fail like the listed words.
const OLUMSUZ_YETERLIK = /(?:ama|eme)d[ıi](?![a-zçğıöşü])/;
export const TOAST_TURLERI = Object.freeze(['basari', 'bilgi', 'uyari', 'hata']);

// Lower case by Turkish rules, whatever the computer's language: "I" → "ı", "İ" → "i".
export function turkceKucuk(s) {
  return String(s ?? '').replace(/I/g, 'ı').replace(/İ/g, 'i').toLowerCase();
}

// A kind the caller gives wins; the words are only the fallback, failure words first.
export function mesajTuru(metin, tur) {
  if (TOAST_TURLERI.includes(tur)) return tur;
  const k = turkceKucuk(metin);
  if (HATA_SOZCUKLERI.some((s) => k.includes(s)) || OLUMSUZ_YETERLIK.test(k)) return 'hata';
  if (BASARI_SOZCUKLERI.some((s) => k.includes(s))) return 'basari';
  return 'bilgi';
}

const bos = (v) => (v === null || v === undefined ? '' : v);

export function firmaFarkliMi(yeni, eski, alanlar) {
  return alanlar.some((a) => bos((yeni || {})[a]) !== bos((eski || {})[a]));
}

// Labels of what a save changed: the kind's sections, then "Firma".
export function degisenBolumler(yeni, eski, bolumler, firmaAlanlari) {
  const adlar = [];
  for (const b of bolumler || []) {
    let fark = false;
    try {
      fark = typeof b.farkVarMi === 'function' && !!b.farkVarMi(yeni, eski);
    } catch {
      fark = false;
    }
    if (fark) adlar.push(b.ad);
  }
  if (firmaFarkliMi(yeni, eski, firmaAlanlari)) adlar.push('Firma');
  return adlar;
}

export function ayarDegisiklikAyrintisi(adlar) {
  return adlar.length ? 'değişen: ' + adlar.join(', ') : '';
}

// Settings section kept on a firm switch; a kind's own section falls back to "firma".
export const ORTAK_BOLUMLER = Object.freeze(['genel', 'eposta', 'gizlilik', 'firma', 'kullanicilar', 'islem-gecmisi', 'yedek', 'guncelleme', 'hakkinda']);
export function firmaDegisinceBolum(bolum) {
  return ORTAK_BOLUMLER.includes(bolum) ? bolum : 'firma';
}

// Page after a firm switch: kept on "ayarlar" and on a page the new kind shows, else "ozet".
export function firmaDegisinceSekme(sekme, gorunurSekmeler) {
  if (sekme === 'ayarlar') return sekme;
  return (gorunurSekmeler || []).some((s) => s.id === sekme) ? sekme : 'ozet';
}

// The shell's flags, fixed in this program: a page or settings tab that names one is shown
// only when it is set.
export const YETKILER = Object.freeze({
  ayar: true,
  yedek: true,
  guncelleme: true,
  onaylama: true,
  disaAktarma: true,
  kullanici: false,
  islemGecmisi: false,
  ocr: false,
});

export function gorunurSekmeler(sekmeler, yetkiler) {
  return (sekmeler || []).filter((s) => !s.yetki || (yetkiler && yetkiler[s.yetki]));
}

// The page a kind's body draws: the settings, the current page when the kind shows it, else
// the summary.
export function cizilecekSekme(sekme, gorunur) {
  return sekme === 'ayarlar' || (gorunur || []).some((s) => s.id === sekme) ? sekme : 'ozet';
}

// The page header's quick action: entering a Z report, from the summary of a kind that has the
// entry page.
export function hizliEylem(cizilecek, firmaVar, tur) {
  return cizilecek === 'ozet' && firmaVar && tur.sekmeler.some((s) => s.id === 'giris') ? { ad: 'Z raporu gir', simge: 'arti', git: 'giris' } : null;
}

export function sayfaBasligi(sekme, gorunur) {
  if (sekme === 'ayarlar') return 'Ayarlar';
  const s = (gorunur || []).find((x) => x.id === sekme) || (gorunur || [])[0];
  return s ? s.ad : '';
}

export function belgeBasligi(sayfa, urunAdi) {
  return (sayfa ? sayfa + ' · ' : '') + urunAdi;
}

// First-steps completion: the registers step counts only serials beyond the kind's samples.
export function ilkAdimDurumu(ayarlar, ornekOkcler, kayitVar) {
  const ornek = new Set((ornekOkcler || []).map((o) => String((o && o.sicilNo) || '')));
  const okcs = Array.isArray(ayarlar && ayarlar.okcs) ? ayarlar.okcs : [];
  return {
    firma: String((ayarlar && ayarlar.vergiNo) || '').trim() !== '',
    okc: okcs.some((o) => o && String(o.sicilNo || '').trim() !== '' && !ornek.has(String(o.sicilNo))),
    zraporu: !!kayitVar,
  };
}

// The branches-and-registers section: the first section whose id contains "sube".
export function subeBolumu(ayarBolumleri) {
  const b = (ayarBolumleri || []).find((x) => String(x.id).includes('sube'));
  return b ? b.id : 'firma';
}
