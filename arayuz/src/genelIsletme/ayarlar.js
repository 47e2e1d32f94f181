// The general-business settings document: defaults, repair of every stored shape, merge on
// restore, the check before saving, and the look-ups the Z reports and vouchers use.
import { sayiyaCevir, oranEtiketi, yeniKimlik } from '../uygulamaKabugu/ortak/sayilar.js';

export const VARSAYILAN_FIS = Object.freeze({
  gruplama: 'z',
  duzen: 'orka',
  fisTipi: 'Mahsup',
  seriNo: '',
  fisNoBaslangic: 1,
  aciklamaZ: '{sube} {tarih} Z-{zNo} Z raporu',
  aciklamaGun: '{sube} {tarih} günlük Z raporları',
  aciklamaAy: '{sube} {donem} Z raporları',
});

const METIN_ANAHTARLARI = ['vergiDairesi', 'vergiNo', 'adres', 'telefon', 'eposta', 'firmaAdi', 'logo'];
const SIRALI_ANAHTARLAR = [...METIN_ANAHTARLARI, 'kdvOranlari', 'kasaHesap', 'kasaHesapAdi', 'posHesap', 'posHesapAdi', 'subeler', 'okcs', 'fis'];

export function varsayilanAyarlar() {
  return {
    vergiDairesi: '',
    vergiNo: '',
    adres: '',
    telefon: '',
    eposta: '',
    firmaAdi: 'Firma',
    logo: '',
    kdvOranlari: [
      { oran: 0, kdvHesap: '', kdvHesapAdi: '' },
      { oran: 1, kdvHesap: '391.01', kdvHesapAdi: 'Hesaplanan KDV %1' },
      { oran: 10, kdvHesap: '391.10', kdvHesapAdi: 'Hesaplanan KDV %10' },
      { oran: 20, kdvHesap: '391.20', kdvHesapAdi: 'Hesaplanan KDV %20' },
    ],
    kasaHesap: '100.01',
    kasaHesapAdi: 'Kasa',
    posHesap: '108.01',
    posHesapAdi: 'Kredi Kartı (POS) Alacakları',
    subeler: [{ id: 'merkez', kod: 'MRK', ad: 'Merkez', matrahHesaplari: {} }],
    okcs: [{ sicilNo: '0001', ad: 'MRK 0001', subeId: 'merkez' }],
    fis: { ...VARSAYILAN_FIS },
  };
}

export const VARSAYILAN_AYARLAR = Object.freeze(varsayilanAyarlar());

export function varsayilanMatrahKodu(oran) {
  return '600.' + String(oran).padStart(2, '0');
}

export function varsayilanMatrahAdi(oran) {
  return 'Yurtiçi Satışlar ' + oranEtiketi(oran);
}

const nesneMi = (d) => d !== null && typeof d === 'object' && !Array.isArray(d);
const yazi = (d, yedek = '') => (d === null || d === undefined ? yedek : String(d));
const ayniOran = (a, b) => sayiyaCevir(a) === sayiyaCevir(b);

function disinda(nesne, atilacaklar) {
  const sonuc = {};
  for (const [k, v] of Object.entries(nesne)) if (!atilacaklar.includes(k)) sonuc[k] = v;
  return sonuc;
}

export function matrahHesaplariOlustur(kdvOranlari) {
  return (Array.isArray(kdvOranlari) ? kdvOranlari : []).map((k) => {
    const oran = sayiyaCevir(k && k.oran);
    return { id: yeniKimlik(), oran, kod: varsayilanMatrahKodu(oran), ad: varsayilanMatrahAdi(oran) };
  });
}

export function okcAciklamasi(subeler, okc) {
  const sube = (Array.isArray(subeler) ? subeler : []).find((s) => s && s.id === (okc && okc.subeId));
  return [sube ? yazi(sube.kod).trim() : '', yazi(okc && okc.sicilNo).trim()].filter(Boolean).join(' ');
}

// Accounts the program makes up itself get ids from their place (branch, rate, position), so
// a Z report entered before the settings were first saved still finds them on the next load.
function uretilmisKimlik(subeId, oran, sira) {
  return 'h-' + subeId + '-' + String(oran) + '-' + sira;
}

const kimlikOf = (g) => (nesneMi(g) && g.id !== undefined && g.id !== null && String(g.id) !== '' ? String(g.id) : '');

// A made-up id steps aside for every id the document uses, so that a stored "sube-1" further
// down never shares it; a repeated stored id keeps its first holder (look-ups take the first).
function boslukBul(aday, sira, dolu) {
  let id = aday;
  while (dolu(id)) id += '-' + sira;
  return id;
}

function subeKimlikleri(subeler) {
  const verilen = subeler.map(kimlikOf);
  const kullanilan = new Set(verilen.filter(Boolean));
  const alinan = new Set();
  return verilen.map((id, sira) => {
    const sonuc = id && !alinan.has(id) ? id : boslukBul(id || 'sube-' + (sira + 1), sira, (x) => alinan.has(x) || kullanilan.has(x));
    alinan.add(sonuc);
    return { id: sonuc, uretilmis: sonuc !== id };
  });
}

function hesapKimlikleri(subeler) {
  const kullanilan = new Set();
  for (const g of subeler) if (nesneMi(g) && Array.isArray(g.matrahHesaplari)) for (const m of g.matrahHesaplari) if (kimlikOf(m)) kullanilan.add(kimlikOf(m));
  return kullanilan;
}

function oranlariNormallestir(liste) {
  const eskiMatrahlar = new Map();
  const oranlar = [];
  for (const g of Array.isArray(liste) ? liste : []) {
    const k = nesneMi(g) ? g : { oran: g };
    const oran = sayiyaCevir(k.oran);
    if ('matrahHesap' in k || 'matrahHesapAdi' in k) {
      if (!eskiMatrahlar.has(oran)) eskiMatrahlar.set(oran, { kod: yazi(k.matrahHesap), ad: yazi(k.matrahHesapAdi) });
    }
    // 20 and "20" are one rate: a second entry would credit its VAT twice.
    if (oranlar.some((o) => o.oran === oran)) continue;
    oranlar.push({ oran, kdvHesap: yazi(k.kdvHesap), kdvHesapAdi: yazi(k.kdvHesapAdi) });
  }
  oranlar.sort((a, b) => a.oran - b.oran);
  return { oranlar, eskiMatrahlar };
}

function subeyiNormallestir(g, id, oranlar, eskiMatrahlar, hesaplar) {
  const s = disinda(nesneMi(g) ? g : {}, ['kasaHesap', 'posHesap', 'id', 'kod', 'ad', 'matrahHesaplari']);
  // A stored account id is kept unless this branch already has it (its Z report lines point to
  // it, and a plan is looked up per branch); a made-up one avoids every id of the document.
  const bubede = new Set();
  const hesapKimligi = (verilen, oran, i) => {
    const yeni = verilen && !bubede.has(verilen)
      ? verilen
      : boslukBul(verilen || uretilmisKimlik(id, oran, i), i, (x) => bubede.has(x) || hesaplar.alinan.has(x) || hesaplar.kullanilan.has(x));
    bubede.add(yeni);
    hesaplar.alinan.add(yeni);
    return yeni;
  };
  const ham = nesneMi(g) ? g.matrahHesaplari : undefined;
  let matrahHesaplari;
  if (Array.isArray(ham)) {
    matrahHesaplari = ham.map((h, i) => {
      const m = nesneMi(h) ? h : {};
      const oran = sayiyaCevir(m.oran);
      return { id: hesapKimligi(kimlikOf(m), oran, i), oran, kod: yazi(m.kod), ad: yazi(m.ad) };
    });
  } else {
    const harita = nesneMi(ham) ? ham : {};
    const bos = Object.keys(harita).length === 0;
    matrahHesaplari = oranlar.map(({ oran }, i) => {
      const v = harita[String(oran)];
      const nesne = nesneMi(v) ? v : null;
      const eski = eskiMatrahlar.get(oran);
      let kod;
      if (typeof v === 'string') kod = v;
      else if (nesne && nesne.kod !== undefined && nesne.kod !== null) kod = yazi(nesne.kod);
      else if (eski) kod = eski.kod;
      else if (bos) kod = varsayilanMatrahKodu(oran);
      else kod = '';
      const ad = (nesne && nesne.ad ? yazi(nesne.ad) : '') || (eski && eski.ad) || varsayilanMatrahAdi(oran);
      return { id: hesapKimligi('', oran, i), oran, kod, ad };
    });
  }
  return { id, kod: yazi(nesneMi(g) ? g.kod : ''), ad: yazi(nesneMi(g) ? g.ad : ''), matrahHesaplari, ...s };
}

export function ayarlariNormallestir(belge) {
  const verilen = nesneMi(belge) ? disinda(belge, ['subeBazliHesap']) : {};
  const v = varsayilanAyarlar();
  const sonuc = {};
  for (const k of METIN_ANAHTARLARI) sonuc[k] = yazi(verilen[k], v[k]);
  const { oranlar, eskiMatrahlar } = oranlariNormallestir(
    verilen.kdvOranlari === undefined || verilen.kdvOranlari === null ? v.kdvOranlari : verilen.kdvOranlari,
  );
  sonuc.kdvOranlari = oranlar;
  for (const k of ['kasaHesap', 'kasaHesapAdi', 'posHesap', 'posHesapAdi']) sonuc[k] = yazi(verilen[k], v[k]);
  const subeler = Array.isArray(verilen.subeler) ? verilen.subeler : v.subeler;
  const kimlikler = subeKimlikleri(subeler);
  const hesaplar = { kullanilan: hesapKimlikleri(subeler), alinan: new Set() };
  sonuc.subeler = subeler.map((g, i) => subeyiNormallestir(g, kimlikler[i].id, oranlar, eskiMatrahlar, hesaplar));
  const okcs = Array.isArray(verilen.okcs) ? verilen.okcs : v.okcs;
  sonuc.okcs = okcs.map((g) => {
    const o = nesneMi(g) ? g : { sicilNo: g };
    const geri = disinda(o, ['matrahIds', 'sicilNo', 'ad', 'subeId']);
    const okc = { sicilNo: yazi(o.sicilNo), ad: '', subeId: yazi(o.subeId) };
    okc.ad = okcAciklamasi(sonuc.subeler, okc);
    return { ...okc, ...geri };
  });
  const fis = { ...VARSAYILAN_FIS, ...(nesneMi(verilen.fis) ? verilen.fis : {}) };
  sonuc.fis = fis;
  for (const [k, d] of Object.entries(verilen)) if (!SIRALI_ANAHTARLAR.includes(k)) sonuc[k] = d;
  return sonuc;
}

// The branch ids of a document that normalisation made up (the branch had none, or repeated
// an earlier one): they tell nothing about which branch it is.
function uretilmisSubeKimlikleri(belge) {
  const subeler = nesneMi(belge) && Array.isArray(belge.subeler) ? belge.subeler : varsayilanAyarlar().subeler;
  return new Set(subeKimlikleri(subeler).filter((k) => k.uretilmis).map((k) => k.id));
}

// Per branch of a stored list, the places of the accounts whose ids normalisation makes up:
// all of them in the old map form, else those without an id or repeating one of the branch.
function uretilmisHesapSiralari(subeler) {
  return (Array.isArray(subeler) ? subeler : []).map((g) => {
    const ham = nesneMi(g) ? g.matrahHesaplari : undefined;
    if (!Array.isArray(ham)) return null;
    const gorulen = new Set();
    const sira = new Set();
    ham.forEach((m, i) => {
      const id = kimlikOf(m);
      if (!id || gorulen.has(id)) sira.add(i);
      gorulen.add(id);
    });
    return sira;
  });
}

// The accounts of a branch the merge adds keep their ids unless the result already holds one;
// then a made-up id is made up again for the branch's new place, a stored one takes a free id.
function eklenenHesaplar(matrahHesaplari, subeId, uretilmisSira, hesaplar) {
  return matrahHesaplari.map((m, i) => {
    let id = m.id;
    if (hesaplar.has(id)) {
      const uretilmis = uretilmisSira === null || (uretilmisSira && uretilmisSira.has(i));
      id = boslukBul(uretilmis ? uretilmisKimlik(subeId, m.oran, i) : id, i, (x) => hesaplar.has(x));
    }
    hesaplar.add(id);
    return id === m.id ? m : { ...m, id };
  });
}

// Incoming branches matched to stored ones only by an id both documents really carry (two firms
// that each once had a branch without an id both hold a "sube-1"). A branch that is added keeps
// its id unless the result already uses it; then it takes a free one, and the answer's `esleme`
// says so (incoming id → id in the result), for the registers and Z reports that name it.
function birlesim(mevcut, gelen) {
  const g = ayarlariNormallestir(gelen);
  const gelenAd = nesneMi(gelen) && gelen.firmaAdi ? String(gelen.firmaAdi) : '';
  const tabanBelgesi = nesneMi(mevcut) ? mevcut : { ...varsayilanAyarlar(), firmaAdi: gelenAd || 'Firma' };
  const taban = ayarlariNormallestir(tabanBelgesi);
  const tabanUretilmis = uretilmisSubeKimlikleri(tabanBelgesi);
  const gelenUretilmis = uretilmisSubeKimlikleri(gelen);
  const subeler = [...taban.subeler];
  const esleme = new Map();
  if (nesneMi(gelen) && Array.isArray(gelen.subeler)) {
    const dolu = new Set([...taban.subeler, ...g.subeler].map((s) => s.id));
    const hesaplar = new Set(taban.subeler.flatMap((s) => s.matrahHesaplari.map((m) => m.id)));
    const uretilmisHesaplar = uretilmisHesapSiralari(gelen.subeler);
    g.subeler.forEach((s, j) => {
      const ayni = !gelenUretilmis.has(s.id) && !tabanUretilmis.has(s.id) && taban.subeler.some((t) => t.id === s.id);
      if (ayni) return;
      let id = s.id;
      if (subeler.some((t) => t.id === id)) {
        id = boslukBul(s.id, subeler.length, (x) => dolu.has(x));
        dolu.add(id);
        esleme.set(s.id, id);
      }
      subeler.push({ ...s, id, matrahHesaplari: eklenenHesaplar(s.matrahHesaplari, id, uretilmisHesaplar[j], hesaplar) });
    });
  }
  const siciller = new Set(taban.okcs.map((o) => o.sicilNo));
  const gelenOkcler = nesneMi(gelen) && Array.isArray(gelen.okcs) ? g.okcs.filter((o) => !siciller.has(o.sicilNo)) : [];
  const sonuc = {
    ...taban,
    subeler,
    okcs: [...taban.okcs, ...gelenOkcler.map((o) => (esleme.has(o.subeId) ? { ...o, subeId: esleme.get(o.subeId) } : o))],
    kdvOranlari: [...taban.kdvOranlari, ...g.kdvOranlari.filter((k) => !taban.kdvOranlari.some((t) => ayniOran(t.oran, k.oran)))],
  };
  if (!taban.firmaAdi || taban.firmaAdi === 'Firma') sonuc.firmaAdi = gelenAd || taban.firmaAdi;
  sonuc.logo = taban.logo || (nesneMi(gelen) && gelen.logo ? String(gelen.logo) : '');
  return { ayarlar: ayarlariNormallestir(sonuc), esleme };
}

export function ayarlariBirlestir(mevcut, gelen) {
  return birlesim(mevcut, gelen).ayarlar;
}

// Incoming branch id → its id after `ayarlariBirlestir` of the same two documents, for the
// branches that had to change it; the restore carries it into the incoming Z reports.
export function subeKimlikEslemesi(mevcut, gelen) {
  return birlesim(mevcut, gelen).esleme;
}

export const AYNI_SICIL_HATASI = 'Aynı sicil numarasına sahip birden fazla ÖKC var.';

// Answers the error text, or the document to save.
export function ayarlariKaydetmedenOnce(taslak) {
  const okcs = Array.isArray(taslak && taslak.okcs) ? taslak.okcs : [];
  const goruldu = new Set();
  for (const o of okcs) {
    const s = yazi(o && o.sicilNo).trim();
    if (!s) continue;
    if (goruldu.has(s)) return AYNI_SICIL_HATASI;
    goruldu.add(s);
  }
  return { ...taslak, okcs: okcs.filter((o) => yazi(o && o.sicilNo).trim() !== '') };
}

function okcBul(ayarlar, sicilNo) {
  const okcs = Array.isArray(ayarlar && ayarlar.okcs) ? ayarlar.okcs : [];
  return okcs.find((o) => o && o.sicilNo === sicilNo) || null;
}

function subeBul(ayarlar, subeId) {
  const subeler = Array.isArray(ayarlar && ayarlar.subeler) ? ayarlar.subeler : [];
  return subeler.find((s) => s && s.id === subeId) || null;
}

export function okcMatrahHesaplari(ayarlar, sicilNo) {
  const okc = okcBul(ayarlar, sicilNo);
  const sube = okc ? subeBul(ayarlar, okc.subeId) : null;
  return sube && Array.isArray(sube.matrahHesaplari) ? sube.matrahHesaplari : [];
}

export function subeAdi(ayarlar, subeId) {
  const s = subeBul(ayarlar, subeId);
  return s && s.ad ? s.ad : 'Tanımsız';
}

export function subeKodu(ayarlar, subeId) {
  const s = subeBul(ayarlar, subeId);
  return s ? yazi(s.kod) : '';
}

export function okcSubesi(ayarlar, sicilNo) {
  const o = okcBul(ayarlar, sicilNo);
  return o ? yazi(o.subeId) : '';
}

export function okcAdi(ayarlar, sicilNo) {
  const o = okcBul(ayarlar, sicilNo);
  return o && o.ad ? o.ad : yazi(sicilNo);
}

export function hesapPlani(ayarlar, subeId) {
  const a = ayarlar || {};
  const sube = subeId ? subeBul(a, subeId) : null;
  return {
    kasa: { kod: yazi(a.kasaHesap).trim(), ad: yazi(a.kasaHesapAdi) || 'Kasa' },
    pos: { kod: yazi(a.posHesap).trim(), ad: yazi(a.posHesapAdi) || 'Kredi Kartı (POS)' },
    oranlar: (Array.isArray(a.kdvOranlari) ? a.kdvOranlari : []).map((k) => ({
      oran: sayiyaCevir(k.oran),
      kod: yazi(k.kdvHesap).trim(),
      ad: yazi(k.kdvHesapAdi) || 'Hesaplanan KDV ' + oranEtiketi(sayiyaCevir(k.oran)),
    })),
    matrahlar: (sube && Array.isArray(sube.matrahHesaplari) ? sube.matrahHesaplari : []).map((m) => ({
      id: m.id,
      oran: sayiyaCevir(m.oran),
      kod: yazi(m.kod).trim(),
      ad: yazi(m.ad) || 'Yurtiçi Satışlar ' + oranEtiketi(sayiyaCevir(m.oran)),
    })),
  };
}

export function kalemHesabi(plan, kalem) {
  const oran = sayiyaCevir(kalem && kalem.oran);
  const matrahlar = (plan && plan.matrahlar) || [];
  const kimlikli = kalem && kalem.matrahId ? matrahlar.find((m) => m.id === kalem.matrahId) : null;
  if (kimlikli) return kimlikli;
  const oranli = matrahlar.find((m) => m.oran === oran);
  if (oranli) return oranli;
  return { id: 'oran:' + oran, oran, kod: '', ad: 'Satışlar ' + oranEtiketi(oran) + ' (hesap tanımsız)' };
}
