// Rules of the audit log: which codes are kept, how an entry is built, the one-year retention,
// the viewer's filter and the record descriptions the callers write.
import katalog from '../../public/drovalis-kit/islem-adlari.json' with { type: 'json' };
import { turkceAramaMetni as aramaMetni } from '../uygulamaKabugu/turkceArama.js';

export const ISLEMLER = Object.freeze(katalog.islemler);
export const TURLER = Object.freeze(katalog.turler);

// Codes the writer accepts, in catalogue order.
export const KABUL_EDILEN_KODLAR = Object.freeze([
  'ice_aktarma.yapildi',
  'kayit.silindi',
  'aktarim.geri_alindi',
  'firma.silindi',
  'yedek.geri_yuklendi',
  'ayar.degisti',
  'guncelleme.kuruldu',
  'uygulama.kuruldu',
]);

// Categories offered in the viewer, in the order the page lists them.
export const GORUNEN_TURLER = Object.freeze(['kayit', 'yedek', 'ice_aktarma', 'guncelleme', 'ayar', 'kurulum']);

export const KAYIT_SINIRI = 200;
export const AYRINTI_SINIRI = 500;

export function kodKabulMu(kod) {
  return KABUL_EDILEN_KODLAR.includes(kod);
}

export function islemAdi(kod) {
  const k = Object.prototype.hasOwnProperty.call(ISLEMLER, kod) ? ISLEMLER[kod] : null;
  return k && k.ad ? k.ad : String(kod ?? '');
}

export function islemTuru(kod) {
  const k = Object.prototype.hasOwnProperty.call(ISLEMLER, kod) ? ISLEMLER[kod] : null;
  return k ? k.tur : null;
}

function yazi(v) {
  return v === null || v === undefined ? '' : String(v);
}

export function islemKaydiOlustur(kod, { firmaId = '', kayit = '', ayrinti = '' } = {}, { zaman, firmaAdi } = {}) {
  const k = {
    zaman: new Date(zaman ?? Date.now()).toISOString(),
    kod,
    firmaId: yazi(firmaId),
    kayit: yazi(kayit).slice(0, KAYIT_SINIRI),
    ayrinti: yazi(ayrinti).slice(0, AYRINTI_SINIRI),
  };
  if (k.firmaId && typeof firmaAdi === 'string') k.firmaAdi = firmaAdi;
  return k;
}

// The same moment one calendar year earlier, as ISO 8601 UTC text.
export function saklamaSiniri(simdi = new Date()) {
  const t = new Date(simdi);
  t.setUTCFullYear(t.getUTCFullYear() - 1);
  return t.toISOString();
}

export function saklananlar(kayitlar, simdi = new Date()) {
  const sinir = saklamaSiniri(simdi);
  return (Array.isArray(kayitlar) ? kayitlar : []).filter(
    (k) => k && typeof k === 'object' && !Array.isArray(k) && typeof k.zaman === 'string' && k.zaman >= sinir,
  );
}

// The log's text as entries: null when it is not a JSON array (damaged or foreign).
export function gunlukCoz(metin) {
  if (metin === null || metin === undefined) return [];
  let d;
  try {
    d = JSON.parse(String(metin).replace(/^\uFEFF/, ''));
  } catch {
    return null;
  }
  return Array.isArray(d) ? d : null;
}

export function firmaAdiBul(firmaListesiMetni, firmaId) {
  if (!firmaId) return undefined;
  try {
    const l = JSON.parse(firmaListesiMetni);
    const f = Array.isArray(l?.liste) ? l.liste.find((x) => x && x.id === firmaId) : null;
    return f && typeof f.ad === 'string' ? f.ad : undefined;
  } catch {
    return undefined;
  }
}

// Search text by Turkish rules, the same without the kit.
export { aramaMetni };

function gunSiniri(gun, ekGun) {
  const m = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(typeof gun === 'string' ? gun.trim() : '');
  if (!m) return null;
  const [y, a, g] = [Number(m[1]), Number(m[2]), Number(m[3])];
  if (!y || !a || !g) return null;
  const t = new Date(y, a - 1, g + ekGun);
  return isNaN(t.getTime()) ? null : t.getTime();
}

export function islemleriSuz(kayitlar, { tur, baslangic, bitis, ara } = {}) {
  const bas = gunSiniri(baslangic, 0);
  const son = gunSiniri(bitis, 1);
  const sozcukler = aramaMetni(ara).split(' ').filter(Boolean);
  const uyan = (Array.isArray(kayitlar) ? kayitlar : []).filter((k) => {
    if (!k || typeof k !== 'object') return false;
    if (tur && islemTuru(k.kod) !== tur) return false;
    if (bas !== null || son !== null) {
      const an = Date.parse(k.zaman);
      if (!Number.isFinite(an)) return false;
      if (bas !== null && an < bas) return false;
      if (son !== null && an >= son) return false;
    }
    if (sozcukler.length) {
      const metin = aramaMetni([islemAdi(k.kod), k.firmaAdi, k.kayit, k.ayrinti].filter((x) => x !== undefined && x !== null && x !== '').join(' '));
      if (!sozcukler.every((s) => metin.includes(s))) return false;
    }
    return true;
  });
  return uyan
    .map((k, i) => [k, i])
    .sort((x, y) => {
      const a = String(x[0].zaman ?? '');
      const b = String(y[0].zaman ?? '');
      return a < b ? 1 : a > b ? -1 : x[1] - y[1];
    })
    .map((x) => x[0]);
}

function gunYaz(t) {
  const ilk = String(t).slice(0, 10);
  const p = ilk.split('-');
  return p.length === 3 ? p[2] + '.' + p[1] + '.' + p[0] : ilk;
}

function var_(v) {
  return v !== null && v !== undefined && v !== '';
}

// A record's short description: the Z report's register, day, Z number and fuel kind, or the
// slip's day and number.
export function kayitTanimi(tur, kayit) {
  if (!kayit || typeof kayit !== 'object') return '';
  const p = [];
  if (tur === 'fisler' || tur === 'fis') {
    if (var_(kayit.tarih)) p.push(gunYaz(kayit.tarih));
    if (var_(kayit.fisNo)) p.push('fiş no ' + kayit.fisNo);
  } else {
    if (var_(kayit.sicilNo)) p.push('ÖKC ' + kayit.sicilNo);
    if (var_(kayit.tarih)) p.push(gunYaz(kayit.tarih));
    if (var_(kayit.zNo)) p.push('Z-No ' + kayit.zNo);
    if (var_(kayit.cinsi)) p.push(kayit.cinsi);
  }
  return p.join(' · ');
}

function iki(n) {
  return String(n).padStart(2, '0');
}

// Local day.month.year hour:minute, as the viewer and its export show a time.
export function islemZamani(zaman) {
  const t = new Date(zaman);
  if (isNaN(t.getTime())) return String(zaman ?? '');
  return iki(t.getDate()) + '.' + iki(t.getMonth() + 1) + '.' + t.getFullYear() + ' ' + iki(t.getHours()) + ':' + iki(t.getMinutes());
}

export const AKTARMA_BASLIKLARI = Object.freeze(['Zaman', 'İşlem', 'Firma', 'Kayıt', 'Ayrıntı']);

export function aktarmaSatirlari(kayitlar) {
  return kayitlar.map((k) => [islemZamani(k.zaman), islemAdi(k.kod), yazi(k.firmaAdi), yazi(k.kayit), yazi(k.ayrinti)]);
}
