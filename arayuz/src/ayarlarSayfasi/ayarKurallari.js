// Rules of the settings page: the tab list, dirty tabs, the working copy's life and the
// logo's scale. Data in, data out.
import { baglantiIzinliMi } from '../veriKoprusu/baglantiDenetimi.js';

export const ORTAK_SEKMELER_ONCE = Object.freeze([{ id: 'genel', ad: 'Genel' }]);
export const ORTAK_SEKMELER_SONRA = Object.freeze([
  { id: 'gizlilik', ad: 'Gizlilik' },
  { id: 'firma', ad: 'Firma', taslakli: true },
  { id: 'islem-gecmisi', ad: 'İşlem geçmişi', genis: true },
  { id: 'yedek', ad: 'Yedekleme ve veri' },
  { id: 'guncelleme', ad: 'Güncelleme' },
  { id: 'hakkinda', ad: 'Hakkında' },
]);

export function sekmeListesi(turBolumleri) {
  const tur = (turBolumleri || []).map((b) => ({ id: b.id, ad: b.ad, taslakli: !b.aninda, turBolumu: b }));
  return [...ORTAK_SEKMELER_ONCE, ...tur, ...ORTAK_SEKMELER_SONRA];
}

const bos = (v) => (v === null || v === undefined ? '' : v);

export function firmaKirliMi(taslak, kayitli, alanlar) {
  return alanlar.some((a) => bos((taslak || {})[a]) !== bos((kayitli || {})[a]));
}

// Labels of the dirty tabs, in tab order.
export function kirliSekmeler(sekmeler, taslak, kayitli, alanlar) {
  const sonuc = [];
  for (const s of sekmeler) {
    if (s.id === 'firma') {
      if (firmaKirliMi(taslak, kayitli, alanlar)) sonuc.push(s);
    } else if (s.turBolumu && s.taslakli && typeof s.turBolumu.farkVarMi === 'function') {
      let fark = false;
      try {
        fark = !!s.turBolumu.farkVarMi(taslak, kayitli);
      } catch {
        fark = false;
      }
      if (fark) sonuc.push(s);
    }
  }
  return sonuc;
}

export function durumSatiri(kirliler) {
  return kirliler.length ? 'Kaydedilmemiş değişiklik: ' + kirliler.map((s) => s.ad).join(', ') : 'Kaydedilmemiş değişiklik yok.';
}

// When the saved settings change: right after this page's own save the copy takes them;
// otherwise it keeps edits (it differs from the previous saved settings) and takes them when
// it has none.
export function taslakGuncelle({ taslak, oncekiKayitli, yeniKayitli, kendiKaydi, esitMi }) {
  if (kendiKaydi) return yeniKayitli;
  return esitMi(taslak, oncekiKayitli) ? yeniKayitli : taslak;
}

// Members compared in a stable order, so equal documents compare equal.
export function ayniBelgeMi(a, b) {
  return kararliMetin(a) === kararliMetin(b);
}

function kararliMetin(v) {
  if (Array.isArray(v)) return '[' + v.map(kararliMetin).join(',') + ']';
  if (v && typeof v === 'object') {
    return '{' + Object.keys(v).sort().map((k) => JSON.stringify(k) + ':' + kararliMetin(v[k])).join(',') + '}';
  }
  return JSON.stringify(v === undefined ? null : v);
}

export const LOGO_EN = 480;
export const LOGO_BOY = 200;

export function logoBoyutu(en, boy) {
  const oran = Math.min(1, LOGO_EN / en, LOGO_BOY / boy);
  return { en: Math.max(1, Math.round(en * oran)), boy: Math.max(1, Math.round(boy * oran)) };
}

export const LOGO_TURLERI = Object.freeze(['image/png', 'image/jpeg', 'image/webp', 'image/svg+xml']);

// A link clicked in the about panel, routed to the support forms the host accepts.
export function hakkindaBaglantisi(adres, { eposta, telefon, whatsapp, whatsappTaban }) {
  const a = String(adres || '');
  if (/^mailto:/i.test(a)) return eposta;
  if (/^tel:/i.test(a)) return telefon;
  if (whatsappTaban && a.startsWith(whatsappTaban)) return whatsapp;
  return a;
}

// The about panel's link to all release notes: the registry row's download page when the link
// check lets it through, else the product's notes page on the support site (the bare site
// address, without "/", is refused). No link when neither passes.
export function tumNotlarAdresi(urun, destek) {
  const indirme = urun && typeof urun.indirme === 'string' ? urun.indirme : '';
  if (indirme && baglantiIzinliMi(indirme, destek)) return indirme;
  const site = destek && typeof destek.site === 'string' ? destek.site.replace(/\/+$/, '') : '';
  const kimlik = urun && typeof urun.id === 'string' && /^[a-z0-9-]+$/.test(urun.id) ? urun.id : '';
  const sayfa = site && kimlik ? site + '/' + kimlik + '/surum-notlari' : '';
  return sayfa && baglantiIzinliMi(sayfa, destek) ? sayfa : '';
}
