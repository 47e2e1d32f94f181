// Settings of a fuel station: defaults, normalisation, merge, register descriptions and the
// usage checks behind the branch and register actions.

export const YAKIT_CINSLERI = Object.freeze(['Benzin', 'Motorin', 'LPG', 'Fuel Oil', 'Diğer']);

const CINS_RENKLERI = Object.freeze({
  Benzin: 'var(--zr-cins-benzin)',
  Motorin: 'var(--zr-cins-motorin)',
  LPG: 'var(--zr-cins-lpg)',
  'Fuel Oil': 'var(--zr-cins-fuel-oil)',
  Diğer: 'var(--zr-cins-diger)',
});

export function anaCins(cins) {
  return String(cins ?? '').replace(/[\s\d]+$/, '');
}

export function cinsRengi(cins) {
  return CINS_RENKLERI[anaCins(cins)] || CINS_RENKLERI['Diğer'];
}

export const AYAR_ANAHTARLARI = Object.freeze([
  'vergiDairesi', 'vergiNo', 'adres', 'telefon', 'eposta', 'vatRate', 'firmaAdi', 'logo', 'subeler', 'okcs',
]);

const ornekSube = () => ({ id: 'merkez', kod: 'MRK', ad: 'Merkez Şube', cariKod: '' });
const ornekOkc = (sicilNo, cinsler) => ({ sicilNo, ad: 'MRK ' + sicilNo, subeId: 'merkez', cinsler });

export function normallestirmeVarsayilanlari() {
  return {
    vergiDairesi: '',
    vergiNo: '',
    adres: '',
    telefon: '',
    eposta: '',
    vatRate: 20,
    firmaAdi: 'İstasyon',
    logo: '',
    subeler: [ornekSube()],
    okcs: [
      ornekOkc('0132', ['Benzin', 'Motorin']),
      ornekOkc('0315', ['Benzin', 'Motorin']),
      ornekOkc('0359', ['Benzin', 'Motorin']),
      ornekOkc('0340', ['LPG']),
    ],
  };
}

export function yeniFirmaAyarlari(firmaAdi = 'İstasyon') {
  return { ...normallestirmeVarsayilanlari(), firmaAdi, subeler: [], okcs: [] };
}

const metin = (v) => String(v ?? '').trim();

export function subeBul(ayarlar, subeId) {
  return ((ayarlar && ayarlar.subeler) || []).find((s) => s && s.id === subeId) || null;
}

export function okcBul(ayarlar, sicilNo) {
  return ((ayarlar && ayarlar.okcs) || []).find((o) => o && o.sicilNo === sicilNo) || null;
}

export function okcEtiketi(okc, subeler) {
  const sube = (subeler || []).find((s) => s && s.id === (okc && okc.subeId));
  return [metin(sube && sube.kod), metin(okc && okc.sicilNo)].filter(Boolean).join(' ');
}

export function subeAdi(ayarlar, subeId) {
  const s = subeBul(ayarlar, subeId);
  return s ? s.ad : 'Tanımsız';
}

export function okcSubeAdi(ayarlar, sicilNo) {
  const o = okcBul(ayarlar, sicilNo);
  return o ? subeAdi(ayarlar, o.subeId) : '—';
}

export function okcCinsleri(okc) {
  return Array.isArray(okc && okc.cinsler) ? okc.cinsler : [];
}

// Known keys first in their fixed order, then whatever else the stored document carried.
export function ayarlariNormallestir(kayitli) {
  const kaynak = kayitli && typeof kayitli === 'object' && !Array.isArray(kayitli) ? kayitli : {};
  const sonuc = { ...normallestirmeVarsayilanlari() };
  for (const k of Object.keys(kaynak)) if (!AYAR_ANAHTARLARI.includes(k) || kaynak[k] !== undefined) sonuc[k] = kaynak[k];
  const subeler = (Array.isArray(sonuc.subeler) ? sonuc.subeler : []).map((s) =>
    s && typeof s === 'object' && s.cariKod === undefined ? { ...s, cariKod: '' } : s,
  );
  const okcs = (Array.isArray(sonuc.okcs) ? sonuc.okcs : []).map((o) =>
    o && typeof o === 'object' ? { ...o, ad: okcEtiketi(o, subeler) } : o,
  );
  const sirali = {};
  for (const k of AYAR_ANAHTARLARI) sirali[k] = sonuc[k];
  sirali.subeler = subeler;
  sirali.okcs = okcs;
  for (const k of Object.keys(sonuc)) if (!AYAR_ANAHTARLARI.includes(k)) sirali[k] = sonuc[k];
  return sirali;
}

export function ayarlariBirlestir(kayitli, gelen) {
  const g = gelen && typeof gelen === 'object' ? gelen : {};
  const taban = kayitli
    ? ayarlariNormallestir(kayitli)
    : ayarlariNormallestir(yeniFirmaAyarlari(metin(g.firmaAdi) ? g.firmaAdi : 'İstasyon'));
  const subeler = taban.subeler.map((s) => ({ ...s }));
  for (const gs of Array.isArray(g.subeler) ? g.subeler : []) {
    if (!gs || typeof gs !== 'object') continue;
    // Only an id both documents carry names the same branch; two without one are two branches.
    const var_ = metin(gs.id) ? subeler.find((s) => s && s.id === gs.id) : null;
    if (!var_) subeler.push({ ...gs });
    else if (!metin(var_.cariKod) && metin(gs.cariKod)) var_.cariKod = gs.cariKod;
  }
  const okcs = taban.okcs.map((o) => ({ ...o, cinsler: okcCinsleri(o).slice() }));
  for (const go of Array.isArray(g.okcs) ? g.okcs : []) {
    if (!go || typeof go !== 'object') continue;
    const var_ = okcs.find((o) => o.sicilNo === go.sicilNo);
    if (!var_) okcs.push({ ...go, cinsler: okcCinsleri(go).slice() });
    else for (const c of okcCinsleri(go)) if (!var_.cinsler.includes(c)) var_.cinsler.push(c);
  }
  const firmaAdi = metin(taban.firmaAdi) && taban.firmaAdi !== 'İstasyon' ? taban.firmaAdi : g.firmaAdi || taban.firmaAdi;
  const logo = taban.logo || g.logo || '';
  return ayarlariNormallestir({ ...taban, firmaAdi, logo, subeler, okcs });
}

// The rate typed in the settings: text that is not a number reads as 0; outside 0–100 is refused.
export function kdvOraniOku(yazilan) {
  const s = String(yazilan ?? '').trim().replace(',', '.');
  const n = s === '' ? 0 : Number(s);
  if (!Number.isFinite(n)) return { oran: 0, hata: null };
  if (n < 0 || n > 100) return { oran: n, hata: 'KDV oranı 0 ile 100 arasında olmalı.' };
  return { oran: n, hata: null };
}

export function kdvFarkVarMi(yeni, eski) {
  return Number((yeni && yeni.vatRate) ?? 0) !== Number((eski && eski.vatRate) ?? 0);
}

export function subelerFarkVarMi(yeni, eski) {
  return (
    JSON.stringify((yeni && yeni.subeler) ?? null) !== JSON.stringify((eski && eski.subeler) ?? null) ||
    JSON.stringify((yeni && yeni.okcs) ?? null) !== JSON.stringify((eski && eski.okcs) ?? null)
  );
}

// A repeated kind gets the first free counter: "Motorin 2", "Motorin 3", …
export function cinsAdiSec(mevcut, cins) {
  const liste = mevcut || [];
  if (!liste.includes(cins)) return cins;
  for (let i = 2; ; i++) {
    const ad = cins + ' ' + i;
    if (!liste.includes(ad)) return ad;
  }
}

function zUclusuAnahtari(r) {
  return r.sicilNo + '\u0000' + r.tarih + '\u0000' + r.zNo;
}

function satirAnahtari(r) {
  return r.anahtar || [r.sicilNo, r.tarih, r.zNo, r.cinsi].join('__');
}

// How many Z reports and slips of the loaded year use the registers (and, with a kind, that kind).
export function kullanimSay(kayitlar, fisler, sicilNolari, cins) {
  const siciller = new Set(sicilNolari);
  const z = new Set();
  for (const r of kayitlar || []) {
    if (!r || !siciller.has(r.sicilNo)) continue;
    if (cins !== undefined && r.cinsi !== cins) continue;
    z.add(cins !== undefined ? satirAnahtari(r) : zUclusuAnahtari(r));
  }
  let fis = 0;
  for (const f of fisler || []) {
    if (!f || !siciller.has(f.sicilNo)) continue;
    if (cins !== undefined && f.cinsi !== cins) continue;
    fis++;
  }
  return { z: z.size, fis };
}

export function kullanimMetni({ z, fis }) {
  const parcalar = [];
  if (z) parcalar.push(z + ' Z raporu');
  if (fis) parcalar.push(fis + ' fatura fişi');
  return parcalar.join(' ve ');
}

function buyukBaslat(s) {
  return s ? s.charAt(0).toLocaleUpperCase('tr-TR') + s.slice(1) : s;
}

// Refusal text for deleting a branch, a register or one of its kinds, or null when allowed.
export function kullanimRet(tur, { yil, kayitlar, fisler, ayarlar, subeId, okc, cins }) {
  const onek = yil + ' yılında ';
  if (tur === 'sube') {
    const siciller = ((ayarlar && ayarlar.okcs) || []).filter((o) => o.subeId === subeId && metin(o.sicilNo)).map((o) => o.sicilNo);
    const k = kullanimSay(kayitlar, fisler, siciller);
    return k.z || k.fis ? buyukBaslat(onek + "bu şubenin ÖKC'lerine ait " + kullanimMetni(k) + ' var; şube silinemez.') : null;
  }
  if (!okc || !metin(okc.sicilNo)) return null;
  if (tur === 'okc') {
    const k = kullanimSay(kayitlar, fisler, [okc.sicilNo]);
    return k.z || k.fis ? buyukBaslat(onek + "bu ÖKC'ye ait " + kullanimMetni(k) + ' var; silinemez.') : null;
  }
  const k = kullanimSay(kayitlar, fisler, [okc.sicilNo], cins);
  return k.z || k.fis ? buyukBaslat(onek + "bu ÖKC'nin " + cins + ' cinsine ait ' + kullanimMetni(k) + ' var; cins kaldırılamaz.') : null;
}

// Checked before the settings are written: a refusal text, or null.
export function ayarlarKaydedilebilirMi(ayarlar) {
  const o = Number(ayarlar && ayarlar.vatRate);
  if (!Number.isFinite(o) || o < 0 || o > 100) return 'KDV oranı 0 ile 100 arasında olmalı.';
  return null;
}
