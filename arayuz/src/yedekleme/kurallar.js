// The full backup document, its file name and the backup status of the running program.
export const UYGULAMA_KIMLIGI = 'drovalis-zraporu';
export const YEDEK_BICIMI = 3;
export const YEDEK_KLASORU = 'yedekler';
export const SAKLANAN_YEDEK = 30;
export const OTOMATIK_METNI = 'Uygulama her kapatıldığında tam yedek alınır.';

export const VARSAYILAN_FIRMA_LISTESI = Object.freeze({
  aktif: 'ana',
  liste: Object.freeze([Object.freeze({ id: 'ana', ad: 'Firma', tur: 'genel' })]),
});

function yazi(v) {
  return v === null || v === undefined ? '' : String(v);
}

// The firm list's members as the backup carries them: exactly id, ad and tur, in list order.
export function yedekFirmalari(firmaListesi) {
  const liste = Array.isArray(firmaListesi?.liste) ? firmaListesi.liste : [];
  return liste.filter((f) => f && typeof f === 'object').map((f) => ({ id: yazi(f.id), ad: yazi(f.ad), tur: yazi(f.tur) }));
}

// The stored firm list, or null when the text is no firm list.
export function firmaListesiCoz(metin) {
  if (typeof metin !== 'string') return null;
  try {
    const l = JSON.parse(metin.replace(/^\uFEFF/, ''));
    return l && typeof l === 'object' && Array.isArray(l.liste) ? l : null;
  } catch {
    return null;
  }
}

export function tamYedekBelgesiOlustur({ firmaListesi, dosyalar, olusturma = new Date() }) {
  const firmalar = yedekFirmalari(firmaListesi);
  return {
    tur: 'tam',
    uygulama: UYGULAMA_KIMLIGI,
    surum: YEDEK_BICIMI,
    firmalar,
    firma: firmalar.map((f) => f.ad).join(', '),
    olusturma: new Date(olusturma).toISOString(),
    dosyalar: dosyalar && typeof dosyalar === 'object' ? dosyalar : {},
  };
}

export function tamYedekMetni(belge) {
  return JSON.stringify(belge);
}

const iki = (n) => String(n).padStart(2, '0');

// Without the kit: local time to the second, the pattern the data-folder check recognises.
export function yedekAdiYedegi(an = new Date()) {
  const t = new Date(an);
  return (
    'TamYedek_' + t.getFullYear() + iki(t.getMonth() + 1) + iki(t.getDate()) + '-' +
    iki(t.getHours()) + iki(t.getMinutes()) + iki(t.getSeconds()) + '.vzr'
  );
}

// With the kit's file-name rule: "Yedek - D Ezadez - YYYY-MM-DD HHMM.vzr" in Turkish time.
export function yedekAdi(an = new Date(), dosyaAdi = null, urunAdi = 'D Ezadez') {
  if (typeof dosyaAdi === 'function') {
    try {
      return dosyaAdi({ icerik: 'Yedek', urun: urunAdi, zaman: new Date(an), saat: true, uzanti: 'vzr' });
    } catch {
      // the plain pattern below
    }
  }
  return yedekAdiYedegi(an);
}

// A name already written in this run gets "_02", "_03", …: "_" sorts after ".", and the next
// minute's name after every suffix, so name order stays time order and pruning drops the oldest.
export function ayirtEdiciAd(ad, kullanilanlar) {
  if (!kullanilanlar.has(ad)) return ad;
  const nokta = ad.lastIndexOf('.');
  const govde = nokta < 0 ? ad : ad.slice(0, nokta);
  const uzanti = nokta < 0 ? '' : ad.slice(nokta);
  for (let n = 2; ; n++) {
    const aday = govde + '_' + String(n).padStart(2, '0') + uzanti;
    if (!kullanilanlar.has(aday)) return aday;
  }
}

// A backup file's text as a document; a leading byte-order mark is not part of it.
export const YEDEK_JSON_DEGIL = 'Yedek dosyası geçerli bir JSON belgesi değil; yarım kalmış ya da bozulmuş olabilir';

export function yedekMetniniCoz(metin) {
  const temiz = String(metin ?? '').replace(/^\uFEFF/, '');
  let belge;
  try {
    belge = JSON.parse(temiz);
  } catch (h) {
    // The parser's own words (in the engine's English) say where the text breaks: kept after ours.
    const ayrinti = h && h.message ? ' (' + h.message + ')' : '';
    throw new Error(YEDEK_JSON_DEGIL + ayrinti);
  }
  if (!belge || typeof belge !== 'object' || Array.isArray(belge)) {
    throw new Error('Yedek dosyası okunamadı: yedek belgesi değil.');
  }
  return belge;
}

export function yedekDurumuBaslangici() {
  return { son: null, yol: '', mesaj: '', otomatik: OTOMATIK_METNI };
}

export function yedekBasarili(durum, yol, an = new Date()) {
  return { ...durum, son: new Date(an), yol: yazi(yol), mesaj: '' };
}

export function yedekBasarisiz(durum, mesaj) {
  return { ...durum, mesaj: yazi(mesaj) || 'Bilinmeyen hata' };
}

// The last path part, for the audit entry of a firm removal.
export function yedekDosyaAdi(yol) {
  const s = yazi(yol);
  return s.split(/[\\/]/).pop();
}

// The toast for documents the full backup could not take: each by name, with the reason.
export function disaridaKalanlarMetni(disarida) {
  if (!Array.isArray(disarida) || disarida.length === 0) return '';
  const adlar = disarida.map((d) => yazi(d && d.ad) + (d && d.neden ? ' (' + yazi(d.neden) + ')' : ''));
  return (
    (disarida.length === 1 ? 'Bu belge tam yedekte yok, okunamadı: ' : 'Bu belgeler tam yedekte yok, okunamadı: ') +
    adlar.join(', ') +
    ". Son sağlam hâlleri daha önceki yedeklerde olabilir; Drovalis'e bildirin."
  );
}
