// Restore: merges a backup's records into the current data, record by record. Stored records
// that exist only here stay, records in both are replaced by the backup's, and a Z report that
// was exported to accounting (`aktarim`) is never changed. Plain rules over a document store
// ({ oku(anahtar), yaz(anahtar, metin) }) and the kinds' descriptors, both passed in.
import { ANAHTAR_FIRMALAR, firmaAnahtari, dosyaTuru } from '../veriKoprusu/anahtarlar.js';
import { firmaListesiMetni, yeniFirmaKimligi, yedekFirmaTuru, BILINEN_TURLER } from '../uygulamaKabugu/firmaListesi.js';
import { turkceAramaMetni } from '../uygulamaKabugu/turkceArama.js';
import { UYGULAMA_KIMLIGI } from './kurallar.js';

export const YEDEK_DEGIL = 'Bu dosya bir D Ezadez yedeği değil';
const AYLAR = ['Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran', 'Temmuz', 'Ağustos', 'Eylül', 'Ekim', 'Kasım', 'Aralık'];
const DONEM = /^(\d{4})-(0[1-9]|1[0-2])$/;
// Firm ids end up in file names: only ASCII letters and digits are taken from a backup.
const FIRMA_KIMLIGI = /^[A-Za-z0-9]+$/;

// The kinds' default names, which never name a firm that has a name of its own.
const YER_TUTUCU_ADLAR = ['', 'Firma', 'İstasyon'];

const yazi = (v) => (v === null || v === undefined ? '' : String(v));
const nesneMi = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

export function firmaKimligiGecerliMi(id) {
  return typeof id === 'string' && FIRMA_KIMLIGI.test(id);
}

// Kind of a backup, as the firm list's rules read it.
export const yedekTuru = yedekFirmaTuru;

// The older programs' firm ids are their own; only their backups go through the id map.
export function eskiProgramYedegiMi(belge) {
  if (!nesneMi(belge)) return false;
  if (belge.kaynak === 'tasima') return true;
  return typeof belge.uygulama === 'string' && belge.uygulama !== '' && belge.uygulama !== UYGULAMA_KIMLIGI;
}

// kind + ":" + old id → new id, from the import record's `esleme`.
export function kimlikHaritasiOlustur(tasimaKaydi) {
  const harita = {};
  const esleme = nesneMi(tasimaKaydi) && Array.isArray(tasimaKaydi.esleme) ? tasimaKaydi.esleme : [];
  for (const e of esleme) {
    if (nesneMi(e) && e.tur && e.eskiId && e.yeniId) harita[e.tur + ':' + e.eskiId] = String(e.yeniId);
  }
  return harita;
}

function turlerTablosu(turler) {
  const tablo = new Map();
  for (const t of Array.isArray(turler) ? turler : Object.values(turler || {})) if (t && t.tur) tablo.set(t.tur, t);
  if (!tablo.size) throw new Error('Firma türleri verilmedi');
  return tablo;
}

// Everything one restore works on: the store, the kinds, a working copy of the firm list and
// the counters. `yazilanlar` names every document written, for a restore that fails midway.
export function birlestirmeOrtami({ depo, firmaListesi, turler, kimlikHaritasi = {}, eskiProgram = false, yeniKimlik = yeniFirmaKimligi }) {
  const liste = (Array.isArray(firmaListesi?.liste) ? firmaListesi.liste : []).map((f) => ({ id: yazi(f.id), ad: yazi(f.ad), tur: yazi(f.tur) }));
  return {
    depo,
    turler: turlerTablosu(turler),
    kimlikHaritasi: kimlikHaritasi || {},
    eskiProgram,
    yeniKimlik,
    liste,
    aktif: yazi(firmaListesi?.aktif),
    listeDegisti: false,
    kimlikler: new Map(liste.map((f) => [f.id, f])),
    cozulen: new Map(),
    kilitli: 0,
    atlanan: 0,
    yazilanlar: [],
    subeEslemeleri: new Map(),
    // Names the backup gives its firms (list entries, the monthly backup's `firma`): a firm
    // added here takes one of them, never the kind's placeholder.
    adlar: new Map(),
    // Stored documents of the wrong shape: left as they are, named in the summary.
    dokunulmayanlar: [],
  };
}

function firmaTuruOf(o, firmaId) {
  const f = o.kimlikler.get(firmaId);
  return o.turler.get(f ? f.tur : 'genel') || o.turler.get('genel') || o.turler.values().next().value;
}

function yeniFirmaEkle(o, id, ad, tur) {
  let kimlik = firmaKimligiGecerliMi(id) && !o.kimlikler.has(id) ? id : '';
  while (!kimlik || o.kimlikler.has(kimlik)) kimlik = o.yeniKimlik();
  const f = { id: kimlik, ad: yazi(ad).trim() || yazi(o.adlar.get(id)).trim() || 'Firma', tur: BILINEN_TURLER.includes(tur) ? tur : 'genel' };
  o.liste.push(f);
  o.kimlikler.set(f.id, f);
  o.listeDegisti = true;
  return f.id;
}

// The firm the backup's records go to, added to the working list when none fits. A firm with
// the backup's id is taken only when it is of the same kind; the id map serves only the older
// programs' backups. One backup firm resolves once, so its documents stay together.
export function firmaBul(o, id, ad, tur) {
  const kimlik = firmaKimligiGecerliMi(id) ? id : '';
  const tanidik = BILINEN_TURLER.includes(tur) ? tur : 'genel';
  const onbellek = kimlik ? tanidik + ':' + kimlik : '';
  if (onbellek && o.cozulen.has(onbellek)) return o.cozulen.get(onbellek);
  let bulunan = null;
  if (kimlik && o.eskiProgram && Object.prototype.hasOwnProperty.call(o.kimlikHaritasi, tanidik + ':' + kimlik)) {
    const f = o.kimlikler.get(o.kimlikHaritasi[tanidik + ':' + kimlik]);
    if (f) bulunan = f.id;
  }
  if (!bulunan && kimlik) {
    const f = o.kimlikler.get(kimlik);
    if (f && f.tur === tanidik) bulunan = f.id;
  }
  if (!bulunan && yazi(ad).trim()) {
    const aranan = turkceAramaMetni(ad);
    const f = o.liste.find((x) => x.tur === tanidik && turkceAramaMetni(x.ad) === aranan);
    if (f) bulunan = f.id;
  }
  if (!bulunan) bulunan = yeniFirmaEkle(o, kimlik, ad, tanidik);
  if (onbellek) o.cozulen.set(onbellek, bulunan);
  return bulunan;
}

async function belgeOku(o, anahtar) {
  const metin = await o.depo.oku(anahtar);
  if (metin === null || metin === undefined) return null;
  try {
    return JSON.parse(String(metin).replace(/^\uFEFF/, ''));
  } catch {
    // Not JSON: no data to merge into, and writing over it would lose it.
    return BOZUK_BELGE;
  }
}

const BOZUK_BELGE = Object.freeze({ bozuk: true });

// A stored document that is JSON of another shape is no data to merge into: writing over it
// would lose it. It is left untouched and named in the summary.
function dokunulmadi(o, ad) {
  if (!o.dokunulmayanlar.includes(ad)) o.dokunulmayanlar.push(ad);
}

async function belgeYaz(o, anahtar, deger, ad) {
  await o.depo.yaz(anahtar, JSON.stringify(deger));
  o.yazilanlar.push(ad);
}

// A record without its key gets one from its serial, date and Z number (and fuel kind), so that
// such records do not all fall on one empty key.
export function anahtarliKayit(k) {
  if (!nesneMi(k)) return null;
  if (typeof k.anahtar === 'string' && k.anahtar !== '') return k;
  if (yazi(k.sicilNo) === '' || yazi(k.tarih) === '') return null;
  const parcalar = [yazi(k.sicilNo), yazi(k.tarih), yazi(k.zNo).trim()];
  if (yazi(k.cinsi) !== '') parcalar.push(yazi(k.cinsi));
  return { anahtar: parcalar.join('__'), ...k };
}

const kilitliMi = (k) => nesneMi(k) && k.aktarim !== undefined && k.aktarim !== null;

function kayitSirala(tur, kayitlar) {
  return kayitlar
    .map((k, i) => [k, i])
    .sort((x, y) => tur.kayitSirala(x[0], y[0]) || x[1] - y[1])
    .map((x) => x[0]);
}

// Z reports into firm F and year Y. Answers the number of incoming records (locked ones included)
// and the merged list.
export async function kayitlariBirlestir(o, firmaId, yil, gelenler) {
  const tur = firmaTuruOf(o, firmaId);
  const anahtar = firmaAnahtari(firmaId, 'zraporu', yil);
  const kayitli = await belgeOku(o, anahtar);
  if (kayitli !== null && (kayitli === BOZUK_BELGE || !Array.isArray(kayitli))) {
    dokunulmadi(o, 'f_' + firmaId + '_zraporu-' + yil + '.json');
    return { sayi: 0, kayitlar: null };
  }
  const mevcut = kayitli || [];
  const anahtarOf = (k) => yazi(tur.kayitAnahtari(k));
  const sira = [];
  const dizin = new Map();
  mevcut.forEach((k, i) => {
    const a = nesneMi(k) ? anahtarOf(anahtarliKayit(k) || k) : '';
    const yer = a ? a : '\u0000' + i; // an unkeyed stored record keeps its own place
    if (!dizin.has(yer)) sira.push(yer);
    dizin.set(yer, k);
  });
  let sayi = 0;
  const esleme = o.subeEslemeleri.get(firmaId);
  for (const ham of Array.isArray(gelenler) ? gelenler : []) {
    let k = anahtarliKayit(ham);
    if (k && esleme && esleme.has(yazi(k.subeId))) k = { ...k, subeId: esleme.get(yazi(k.subeId)) };
    if (!k) {
      o.atlanan += 1;
      continue;
    }
    sayi += 1;
    const a = anahtarOf(k);
    const eski = dizin.get(a);
    if (eski !== undefined && kilitliMi(eski)) {
      // Compared as the backup carries it: a key made up here is no change.
      const gelenMetin = JSON.stringify(k);
      const ayni = [eski, anahtarliKayit(eski)].some((x) => JSON.stringify(x) === gelenMetin || JSON.stringify(x) === JSON.stringify(ham));
      if (!ayni) o.kilitli += 1;
      continue;
    }
    if (eski === undefined) sira.push(a);
    dizin.set(a, k);
  }
  const sonuc = kayitSirala(tur, sira.map((a) => dizin.get(a)));
  await belgeYaz(o, anahtar, sonuc, 'f_' + firmaId + '_zraporu-' + yil + '.json');
  return { sayi, kayitlar: sonuc };
}

// A branch that the settings merge had to give another id takes the backup's Z reports of it
// along; the settings come before the Z reports of the same firm (a monthly backup asks first).
function subeEslemesiniTut(o, firmaId, tur, kayitli, gelen) {
  if (typeof tur.subeKimlikEslemesi !== 'function' || kayitli === BOZUK_BELGE || !nesneMi(kayitli) || !nesneMi(gelen)) return;
  const esleme = tur.subeKimlikEslemesi(kayitli, gelen);
  if (esleme && esleme.size) o.subeEslemeleri.set(firmaId, esleme);
  else o.subeEslemeleri.delete(firmaId);
}

// Settings into firm F: the kind's merge keeps what is stored and adds what is missing. With no
// stored settings the backup's own are taken whole (a merge onto the defaults would drop them).
export async function ayarlariYaz(o, firmaId, gelen) {
  if (!nesneMi(gelen)) return null;
  const tur = firmaTuruOf(o, firmaId);
  const anahtar = firmaAnahtari(firmaId, 'ayarlar');
  const kayitli = await belgeOku(o, anahtar);
  if (kayitli !== null && (kayitli === BOZUK_BELGE || !nesneMi(kayitli))) {
    dokunulmadi(o, 'f_' + firmaId + '_ayarlar.json');
    return null;
  }
  subeEslemesiniTut(o, firmaId, tur, kayitli, gelen);
  const f = o.kimlikler.get(firmaId);
  // Settings without a name (or with the kind's placeholder) carry the firm's own name.
  if (f && !YER_TUTUCU_ADLAR.includes(f.ad.trim()) && YER_TUTUCU_ADLAR.includes(yazi(gelen.firmaAdi).trim())) {
    gelen = { ...gelen, firmaAdi: f.ad };
  }
  const sonuc = kayitli ? tur.ayarlariBirlestir(kayitli, gelen) : tur.ayarlariNormallestir(gelen);
  await belgeYaz(o, anahtar, sonuc, 'f_' + firmaId + '_ayarlar.json');
  const ad = yazi(sonuc && sonuc.firmaAdi).trim();
  if (f && ad && f.ad !== ad) {
    f.ad = ad;
    o.listeDegisti = true;
  }
  return sonuc;
}

// Slips (yearly) or customers into firm F; a kind without a document merge takes none.
export async function belgeleriBirlestir(o, firmaId, belgeTuru, yil, gelenler) {
  const tur = firmaTuruOf(o, firmaId);
  if (typeof tur.dosyaBirlestir !== 'function' || !(tur.dosyaTurleri || []).includes(belgeTuru)) return 0;
  const gecerli = [];
  for (const g of Array.isArray(gelenler) ? gelenler : []) {
    if (nesneMi(g)) gecerli.push(g);
    else o.atlanan += 1;
  }
  const anahtar = belgeTuru === 'fisler' ? firmaAnahtari(firmaId, belgeTuru, yil) : firmaAnahtari(firmaId, belgeTuru);
  const kayitli = await belgeOku(o, anahtar);
  const ad = 'f_' + firmaId + '_' + belgeTuru + (belgeTuru === 'fisler' ? '-' + yil : '') + '.json';
  if (kayitli !== null && (kayitli === BOZUK_BELGE || !Array.isArray(kayitli))) {
    dokunulmadi(o, ad);
    return 0;
  }
  const sonuc = tur.dosyaBirlestir(belgeTuru, kayitli || [], gecerli);
  await belgeYaz(o, anahtar, sonuc, ad);
  return gecerli.length;
}

export function donemAdi(donem) {
  const m = DONEM.exec(yazi(donem));
  return m ? AYLAR[Number(m[2]) - 1] + ' ' + m[1] : yazi(donem);
}

export function olusturmaTarihi(olusturma) {
  const m = /^(\d{4})-(\d{2})-(\d{2})/.exec(yazi(olusturma));
  return m ? m[3] + '.' + m[2] + '.' + m[1] : '';
}

const doluYazi = (v) => (typeof v === 'string' || typeof v === 'number') && String(v).trim() !== '';

// An id (of this program or an older one) or a name.
function aylikFirmasiVar(belge) {
  return doluYazi(belge.firmaId) || doluYazi(belge.firma);
}

// The Z reports and every kind's extra lists, where present, are arrays (`null` is no list).
function aylikListelerDizi(o, belge) {
  const alanlar = ['zRaporlari'];
  for (const t of o.turler.values()) for (const a of t.aylikEkAlanlar || []) alanlar.push(a.alan);
  return alanlar.every((a) => !(a in belge) || Array.isArray(belge[a]));
}

async function aylikYedek(o, belge) {
  const donem = yazi(belge.donem);
  if (!DONEM.test(donem)) {
    throw new Error('Aylık yedeğin dönemi “' + donem + '” okunamadı; dönem YYYY-AA biçiminde (ör. 2024-03) olmalı');
  }
  // A monthly backup names its firm and carries its records as lists. One that does neither
  // is no backup of this program's: restored, it would only add an empty firm nobody made.
  if (!aylikFirmasiVar(belge) || !aylikListelerDizi(o, belge)) throw new Error(YEDEK_DEGIL);
  const tur = yedekTuru(belge) || 'genel';
  if (firmaKimligiGecerliMi(belge.firmaId) && yazi(belge.firma).trim()) o.adlar.set(belge.firmaId, yazi(belge.firma).trim());
  const firmaId = firmaBul(o, yazi(belge.firmaId), yazi(belge.firma), tur);
  const yil = donem.slice(0, 4);
  if (nesneMi(belge.ayarlar)) subeEslemesiniTut(o, firmaId, firmaTuruOf(o, firmaId), await belgeOku(o, firmaAnahtari(firmaId, 'ayarlar')), belge.ayarlar);
  let z = 0;
  if (Array.isArray(belge.zRaporlari)) z = (await kayitlariBirlestir(o, firmaId, yil, belge.zRaporlari)).sayi;
  const parcalar = [z + ' Z raporu'];
  let ek = 0;
  for (const alan of firmaTuruOf(o, firmaId).aylikEkAlanlar || []) {
    if (!(alan.alan in belge)) continue;
    const n = await belgeleriBirlestir(o, firmaId, alan.tur, alan.yillik ? yil : null, belge[alan.alan]);
    ek += n;
    if (alan.yillik) parcalar.push(n + ' ' + alan.alan);
  }
  await ayarlariYaz(o, firmaId, belge.ayarlar);
  const firma = yazi(belge.firma).trim();
  return { ozet: donemAdi(donem) + ' dönemi yüklendi: ' + parcalar.join(', ') + (firma ? ' (' + firma + ')' : '') + '.', z, ek };
}

const GRUP = { firmalar: 0, ayarlar: 1 };

async function tamYedek(o, belge, varsayilanTur) {
  if (!nesneMi(belge.dosyalar)) throw new Error('Yedekte belge listesi yok ya da bozuk; yedek yarım kalmış ya da elle değiştirilmiş olabilir');
  const girdiler = [];
  for (const [ad, metin] of Object.entries(belge.dosyalar)) {
    const t = dosyaTuru(ad);
    if (!t) continue;
    if (typeof metin !== 'string' || (t.firmaId !== undefined && !firmaKimligiGecerliMi(t.firmaId))) {
      o.atlanan += 1;
      continue;
    }
    girdiler.push({ ad, metin, ...t });
  }
  const turTablosu = new Map();
  for (const f of Array.isArray(belge.firmalar) ? belge.firmalar : []) {
    if (nesneMi(f) && firmaKimligiGecerliMi(f.id) && BILINEN_TURLER.includes(f.tur)) turTablosu.set(f.id, f.tur);
    if (nesneMi(f) && firmaKimligiGecerliMi(f.id) && yazi(f.ad).trim() && !o.adlar.has(f.id)) o.adlar.set(f.id, yazi(f.ad).trim());
  }
  // The firm list document inside the backup names its firms too.
  for (const g of girdiler) {
    if (g.tur !== 'firmalar') continue;
    let l;
    try {
      l = JSON.parse(g.metin.replace(/^\uFEFF/, ''));
    } catch {
      continue;
    }
    for (const f of nesneMi(l) && Array.isArray(l.liste) ? l.liste : []) {
      if (nesneMi(f) && firmaKimligiGecerliMi(f.id) && yazi(f.ad).trim()) o.adlar.set(f.id, yazi(f.ad).trim());
    }
  }
  for (const g of girdiler) if ((g.tur === 'fisler' || g.tur === 'musteriler') && !turTablosu.has(g.firmaId)) turTablosu.set(g.firmaId, 'akaryakit');
  const turu = (id) => turTablosu.get(id) || varsayilanTur;
  const grup = (g) => (g.tur in GRUP ? GRUP[g.tur] : 2);
  girdiler.sort((a, b) => grup(a) - grup(b)); // stable: the document's order inside a group

  let z = 0;
  let ek = 0;
  for (const g of girdiler) {
    let deger;
    try {
      deger = JSON.parse(g.metin.replace(/^\uFEFF/, ''));
    } catch {
      throw new Error('Yedekteki “' + g.ad + '” okunamadı; geçerli bir JSON belgesi değil');
    }
    if (g.tur === 'firmalar') {
      for (const f of nesneMi(deger) && Array.isArray(deger.liste) ? deger.liste : []) {
        if (!nesneMi(f) || !firmaKimligiGecerliMi(f.id)) {
          o.atlanan += 1;
          continue;
        }
        const tur = BILINEN_TURLER.includes(f.tur) ? f.tur : turu(f.id);
        const eslenen = o.eskiProgram ? o.kimlikHaritasi[tur + ':' + f.id] : undefined;
        if (eslenen && o.kimlikler.has(eslenen)) continue;
        const var_ = o.kimlikler.get(f.id);
        if (var_ && var_.tur === tur) continue; // present: left as it is, name included
        // Absent: appended with its id. Taken by a firm of another kind: the lookup decides.
        if (var_) firmaBul(o, f.id, yazi(f.ad), tur);
        else o.cozulen.set(tur + ':' + f.id, yeniFirmaEkle(o, f.id, f.ad, tur));
      }
    } else if (g.tur === 'ayarlar') {
      if (!nesneMi(deger)) {
        o.atlanan += 1;
        continue;
      }
      const ad = yazi(deger.firmaAdi).trim();
      await ayarlariYaz(o, firmaBul(o, g.firmaId, YER_TUTUCU_ADLAR.includes(ad) ? '' : ad, turu(g.firmaId)), deger);
    } else if (!Array.isArray(deger)) {
      o.atlanan += 1;
    } else if (g.tur === 'zraporu') {
      z += (await kayitlariBirlestir(o, firmaBul(o, g.firmaId, '', turu(g.firmaId)), g.yil, deger)).sayi;
    } else {
      ek += await belgeleriBirlestir(o, firmaBul(o, g.firmaId, '', turu(g.firmaId)), g.tur, g.yil ?? null, deger);
    }
  }
  const tarih = olusturmaTarihi(belge.olusturma);
  const ozet =
    'Tam yedek yüklendi: ' + z + ' Z raporu' +
    (ek > 0 ? ', ' + ek + ' ek kayıt (fiş/müşteri)' : '') +
    ', ' + o.liste.length + ' firma' +
    (tarih ? ' (' + tarih + ')' : '') + '.';
  return { ozet, z, ek };
}

// The engine. Options: { depo, firmaListesi {aktif, liste}, turler (the kinds' descriptors),
// kimlikHaritasi, yeniKimlik }. Answers { ozet, liste, aktif, listeDegisti, zRaporu, ekKayit,
// kilitli, atlanan, yazilanlar }; throws on an unknown document or a failed read, parse or write,
// the error carrying `yazilanlar` (the documents written before it).
export async function yedegiBirlestir(belge, secenekler = {}) {
  const o = birlestirmeOrtami({ ...secenekler, eskiProgram: eskiProgramYedegiMi(belge) });
  try {
    let sonuc;
    if (nesneMi(belge) && belge.tur === 'aylik') sonuc = await aylikYedek(o, belge);
    else if (nesneMi(belge) && belge.tur === 'tam') sonuc = await tamYedek(o, belge, yedekTuru(belge) || 'genel');
    else throw new Error(YEDEK_DEGIL);
    if (!o.kimlikler.has(o.aktif)) {
      o.aktif = o.liste.length ? o.liste[0].id : '';
      o.listeDegisti = true;
    }
    if (o.listeDegisti) {
      await o.depo.yaz(ANAHTAR_FIRMALAR, firmaListesiMetni(o.liste, o.aktif));
      o.yazilanlar.push('firmalar.json');
    }
    let ozet = sonuc.ozet;
    if (o.kilitli > 0) ozet += ' Muhasebeye aktarılmış ' + o.kilitli + ' Z raporu kilitli olduğu için değiştirilmedi.';
    if (o.atlanan > 0) ozet += ' Biçimi bozuk ' + o.atlanan + ' kayıt atlandı.';
    if (o.dokunulmayanlar.length) {
      ozet += ' Kayıtlı ' + o.dokunulmayanlar.map((a) => '“' + a + '”').join(', ') +
        ' bozuk olduğu için dokunulmadı; yedekteki karşılığı alınmadı.';
    }
    return {
      ozet,
      liste: o.liste,
      aktif: o.aktif,
      listeDegisti: o.listeDegisti,
      zRaporu: sonuc.z,
      ekKayit: sonuc.ek,
      kilitli: o.kilitli,
      atlanan: o.atlanan,
      dokunulmayanlar: o.dokunulmayanlar,
      yazilanlar: o.yazilanlar,
    };
  } catch (h) {
    const hata = h instanceof Error ? h : new Error(yazi(h));
    hata.yazilanlar = o.yazilanlar.slice();
    throw hata;
  }
}
