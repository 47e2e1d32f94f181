// The firm list document (firmalar.json): repair of what was read, the compact text that is
// written, firm ids and the list operations. Data in, data out.

export const BILINEN_TURLER = Object.freeze(['genel', 'akaryakit']);
// The kit's list of recently used firms, in browser storage.
export const SON_FIRMALAR_ANAHTARI = 'vzr-son-firmalar-yerel';
export const VARSAYILAN_FIRMA = Object.freeze({ id: 'ana', ad: 'Firma', tur: 'genel' });

export function varsayilanListe() {
  return { aktif: VARSAYILAN_FIRMA.id, liste: [{ ...VARSAYILAN_FIRMA }] };
}

const metin = (v) => (v === null || v === undefined ? '' : String(v));

// Members in their fixed order; anything else a record carried is not written back.
export function firmaKaydi(f) {
  return { id: metin(f.id), ad: metin(f.ad), tur: BILINEN_TURLER.includes(f.tur) ? f.tur : 'genel' };
}

export function firmaListesiMetni(liste, aktif) {
  return JSON.stringify({ aktif: metin(aktif), liste: (liste || []).map(firmaKaydi) });
}

// What the stored text gives. `durum`:
//   "yok"    no file: the default list, written at once;
//   "bozuk"  a file that is not JSON or holds no usable list: the default list, written only
//            after the old text has been kept;
//   "onarildi" a usable list of which some kinds were unknown: written back repaired;
//   "tamam"  nothing to write.
export function listeyiCoz(yazi) {
  if (yazi === null || yazi === undefined) return { durum: 'yok', ...varsayilanListe() };
  let belge;
  try {
    belge = JSON.parse(String(yazi).replace(/^\uFEFF/, ''));
  } catch {
    return { durum: 'bozuk', ...varsayilanListe() };
  }
  const ham = belge && typeof belge === 'object' && !Array.isArray(belge) ? belge.liste : null;
  if (!Array.isArray(ham)) return { durum: 'bozuk', ...varsayilanListe() };
  const gecerli = ham.filter((f) => f && typeof f === 'object' && !Array.isArray(f) && metin(f.id) !== '');
  if (!gecerli.length) return { durum: 'bozuk', ...varsayilanListe() };
  let onarildi = gecerli.length !== ham.length;
  const liste = gecerli.map((f) => {
    const k = firmaKaydi(f);
    if (k.tur !== f.tur || k.id !== f.id || k.ad !== f.ad) onarildi = true;
    return k;
  });
  const bulunan = liste.find((f) => f.id === belge.aktif);
  const aktif = bulunan ? bulunan.id : liste[0].id;
  return { durum: onarildi ? 'onarildi' : 'tamam', aktif, liste };
}

// Random fraction in base 36 without "0.", then the time in milliseconds in base 36.
export function yeniFirmaKimligi(rastgele = Math.random, simdi = Date.now) {
  let r = '';
  while (!r) r = rastgele().toString(36).slice(2).replace(/[^a-z0-9]/g, '');
  return r + Math.floor(simdi()).toString(36);
}

export function firmaEkle(liste, ad, tur, id) {
  const yeni = firmaKaydi({ id, ad: metin(ad).trim(), tur });
  return { aktif: yeni.id, liste: [...(liste || []), yeni], firma: yeni };
}

export function firmaCikar(liste, aktif, id) {
  const kalan = (liste || []).filter((f) => f.id !== id);
  const yeniAktif = aktif === id || !kalan.some((f) => f.id === aktif) ? (kalan[0] ? kalan[0].id : '') : aktif;
  return { aktif: yeniAktif, liste: kalan };
}

export function firmaYenidenAdlandir(liste, id, yeniAd) {
  const ad = metin(yeniAd).trim();
  if (!ad) return null;
  let degisti = false;
  const yeni = (liste || []).map((f) => {
    if (f.id !== id || f.ad === ad) return f;
    degisti = true;
    return { ...f, ad };
  });
  return degisti ? yeni : null;
}

// Name shown for the active firm.
export function gosterilenAd(ayarlar, firma) {
  const a = ayarlar && metin(ayarlar.firmaAdi).trim();
  return a || (firma && firma.ad) || 'Firma';
}

// The typed confirmation matches after search folding (the folding function is given).
export function adOnayliMi(yazilan, ad, katla) {
  const k = katla(metin(yazilan));
  return k !== '' && k === katla(metin(ad));
}

// Where a damaged list's text is kept when no full backup could be taken: a name in `veri`
// that no document key produces.
export function bozukListeAdi(zaman) {
  const t = new Date(zaman);
  const iki = (n) => String(n).padStart(2, '0');
  const damga = t.getUTCFullYear() + iki(t.getUTCMonth() + 1) + iki(t.getUTCDate()) + '-' + iki(t.getUTCHours()) + iki(t.getUTCMinutes()) + iki(t.getUTCSeconds());
  return 'firmalar-bozuk-' + damga;
}

// Kind of a backup document, for restore.
export function yedekFirmaTuru(belge) {
  if (!belge || typeof belge !== 'object') return null;
  if (BILINEN_TURLER.includes(belge.firmaTuru)) return belge.firmaTuru;
  if (belge.uygulama === 'munelka') return 'genel';
  if (belge.tur === 'aylik') return 'fisler' in belge || 'musteriler' in belge ? 'akaryakit' : 'genel';
  return null;
}
