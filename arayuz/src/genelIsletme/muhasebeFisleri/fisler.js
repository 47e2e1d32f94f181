// Accounting vouchers from Z reports: grouping, account lines on both sides, descriptions,
// numbering and the export state. Pure: nothing here is stored.
import { sayiyaCevir, yuvarla2, oranEtiketi } from '../../uygulamaKabugu/ortak/sayilar.js';
import { hesapPlani, kalemHesabi, subeAdi, subeKodu, VARSAYILAN_FIS } from '../ayarlar.js';
import { sifirTutarliMi } from '../zRaporu.js';
import { anGunu, donemAdi, gunMetni, sonGun } from '../../uygulamaKabugu/tarihler.js';
import { bellekli } from '../../uygulamaKabugu/bellek.js';

export const GRUPLAMALAR = Object.freeze([
  { id: 'z', ad: 'Her Z raporu ayrı fiş' },
  { id: 'gun', ad: 'Şube + gün bazında tek fiş' },
  { id: 'ay', ad: 'Şube + ay bazında tek fiş' },
  { id: 'ayTum', ad: 'Ay bazında tek fiş (tüm şubeler)' },
]);

export function gruplamaAdi(g) {
  const b = GRUPLAMALAR.find((x) => x.id === g);
  return b ? b.ad : GRUPLAMALAR[0].ad;
}

export function aciklamaDoldur(sablon, degerler) {
  const d = degerler || {};
  return String(sablon ?? '')
    .replace(/\{(\w+)\}/g, (_, ad) => (Object.prototype.hasOwnProperty.call(d, ad) && d[ad] !== null && d[ad] !== undefined ? String(d[ad]) : ''))
    .replace(/\s+/g, ' ')
    .trim();
}

function grupAnahtari(gruplama, k) {
  if (gruplama === 'gun') return k.subeId + '__' + k.tarih;
  if (gruplama === 'ay') return k.subeId + '__' + String(k.tarih).slice(0, 7);
  if (gruplama === 'ayTum') return '__' + String(k.tarih).slice(0, 7);
  return k.anahtar;
}

function belgeNoZ(zNo) {
  const t = String(zNo ?? '').trim();
  return /^\d+$/.test(t) ? Number(t) : t;
}

export function fisSeriNo(secenekSeri, kayitlar) {
  const s = String(secenekSeri ?? '').trim();
  if (s) return s;
  if (kayitlar.length === 1) return String(kayitlar[0].sicilNo ?? '').trim().slice(-3);
  const siciller = new Set(kayitlar.map((k) => String(k.sicilNo ?? '').trim()));
  if (siciller.size !== 1) return '';
  return [...siciller][0].slice(-3);
}

// Serials compare the Turkish way, base letters only and digit runs as numbers.
const SICIL_SIRASI = new Intl.Collator('tr', { sensitivity: 'base', numeric: true });

// Rate text as the plain text of the number: 20, 0.5.
const oranMetni = (o) => String(sayiyaCevir(o));

// Each distinct serial's place in the Turkish order, so a year of reports sorts on numbers
// instead of asking the collator at every comparison; serials the collator holds equal share
// a place.
function sicilSiralari(kayitlar) {
  const siciller = [...new Set(kayitlar.map((k) => String(k.sicilNo ?? '')))].sort((a, b) => SICIL_SIRASI.compare(a, b));
  const yer = new Map();
  let sira = 0;
  siciller.forEach((s, i) => {
    if (i && SICIL_SIRASI.compare(siciller[i - 1], s) !== 0) sira++;
    yer.set(s, sira);
  });
  return yer;
}


export function fisleriOlustur(kayitlar, ayarlar, secenekler) {
  const sec = { ...VARSAYILAN_FIS, ...(secenekler || {}) };
  const gruplama = ['z', 'gun', 'ay', 'ayTum'].includes(sec.gruplama) ? sec.gruplama : 'z';
  const dolu = (kayitlar || []).filter((k) => !sifirTutarliMi(k));
  const sicilYeri = sicilSiralari(dolu);
  const sirali = dolu
    .map((k) => ({ k, tarih: String(k.tarih ?? ''), sicil: sicilYeri.get(String(k.sicilNo ?? '')), z: sayiyaCevir(k.zNo) }))
    .sort((a, b) => (a.tarih < b.tarih ? -1 : a.tarih > b.tarih ? 1 : 0) || a.sicil - b.sicil || a.z - b.z)
    .map((x) => x.k);
  const gruplar = new Map();
  for (const k of sirali) {
    const a = grupAnahtari(gruplama, k);
    const g = gruplar.get(a);
    if (g) g.push(k);
    else gruplar.set(a, [k]);
  }
  const gunYaz = bellekli(gunMetni);
  const donemYaz = bellekli(donemAdi);
  const ayinSonu = bellekli(sonGun);
  const subeAdiBul = bellekli((id) => subeAdi(ayarlar, id));
  const subeKoduBul = bellekli((id) => subeKodu(ayarlar, id));
  let sayac = sayiyaCevir(sec.fisNoBaslangic);
  if (!sayac || !Number.isFinite(sayac)) sayac = 1;
  const planlar = new Map();
  const planGetir = (subeId) => {
    if (!planlar.has(subeId)) planlar.set(subeId, hesapPlani(ayarlar, subeId));
    return planlar.get(subeId);
  };
  const ayarOranlari = (ayarlar && Array.isArray(ayarlar.kdvOranlari) ? ayarlar.kdvOranlari : [])
    .map((k) => sayiyaCevir(k.oran))
    .sort((a, b) => a - b);
  const fisler = [];
  for (const grup of gruplar.values()) {
    const F = grup[0];
    const w = gruplama === 'ayTum' ? '' : String(F.subeId ?? '');
    const P = planGetir(w);
    const donem = String(F.tarih).slice(0, 7);
    const tarih = gruplama === 'ay' || gruplama === 'ayTum' ? ayinSonu(donem) : F.tarih;
    const subeAd = gruplama === 'ayTum' ? 'Tüm şubeler' : subeAdiBul(w);
    const sablon = gruplama === 'z' ? sec.aciklamaZ : gruplama === 'gun' ? sec.aciklamaGun : sec.aciklamaAy;
    const aciklama = aciklamaDoldur(sablon, {
      firma: ayarlar && ayarlar.firmaAdi,
      sube: subeAd,
      subeKod: gruplama === 'ayTum' ? '' : subeKoduBul(w),
      tarih: gunYaz(tarih),
      zNo: F.zNo,
      okc: F.sicilNo,
      donem: donemYaz(donem),
      adet: grup.length,
    });
    let nakit = 0;
    let pos = 0;
    const subeSirasi = [];
    const oranToplam = new Map();
    const hesapToplam = new Map(); // subeId → Map(hesap id → {hesap, toplam})
    for (const k of grup) {
      nakit += sayiyaCevir(k.nakit);
      pos += sayiyaCevir(k.pos);
      const sid = String(k.subeId ?? '');
      if (!subeSirasi.includes(sid)) subeSirasi.push(sid);
      const plan = sid === w ? P : planGetir(sid);
      if (!hesapToplam.has(sid)) hesapToplam.set(sid, new Map());
      for (const kalem of k.kalemler || []) {
        const o = sayiyaCevir(kalem.oran);
        const ot = oranToplam.get(o) || { matrah: 0, kdv: 0 };
        ot.matrah += sayiyaCevir(kalem.matrah);
        ot.kdv += sayiyaCevir(kalem.kdv);
        oranToplam.set(o, ot);
        const h = kalemHesabi(plan, kalem);
        const m = hesapToplam.get(sid);
        const ht = m.get(h.id) || { hesap: h, toplam: 0 };
        ht.toplam += sayiyaCevir(kalem.matrah);
        m.set(h.id, ht);
      }
    }
    const satirlar = [];
    const ekle = (hesap, borc, alacak, acik = aciklama) => {
      const b = yuvarla2(borc);
      const a = yuvarla2(alacak);
      if (b !== 0 || a !== 0) satirlar.push({ hesapKod: hesap.kod, hesapAd: hesap.ad, aciklama: acik, borc: b, alacak: a });
    };
    ekle(P.kasa, nakit, 0);
    ekle(P.pos, pos, 0);
    for (const sid of subeSirasi) {
      const m = hesapToplam.get(sid);
      const plan = sid === w ? P : planGetir(sid);
      const sirasi = plan.matrahlar.map((h) => h.id);
      const hesaplar = [...m.values()].sort((x, y) => {
        const i = sirasi.indexOf(x.hesap.id);
        const j = sirasi.indexOf(y.hesap.id);
        return (i < 0 ? Infinity : i) - (j < 0 ? Infinity : j);
      });
      const acik = gruplama === 'ayTum' ? aciklama + ' — ' + subeAdiBul(sid) : aciklama;
      for (const { hesap, toplam } of hesaplar) ekle(hesap, 0, toplam, acik);
    }
    for (const o of ayarOranlari) {
      const ot = oranToplam.get(o);
      if (!ot) continue;
      const h = P.oranlar.find((x) => x.oran === o);
      ekle(h, 0, ot.kdv);
    }
    for (const [o, ot] of oranToplam) {
      if (ayarOranlari.includes(o)) continue;
      ekle({ kod: '', ad: 'Hesaplanan KDV ' + oranEtiketi(o) + ' (hesap tanımsız)' }, 0, ot.kdv);
    }
    const borcToplam = yuvarla2(satirlar.reduce((s, x) => s + x.borc, 0));
    const alacakToplam = yuvarla2(satirlar.reduce((s, x) => s + x.alacak, 0));
    const fisNo = sayac++;
    const oranlar = {};
    for (const [o, ot] of oranToplam) oranlar[oranMetni(o)] = { matrah: yuvarla2(ot.matrah), kdv: yuvarla2(ot.kdv) };
    fisler.push({
      fisNo,
      belgeNo: gruplama === 'z' ? belgeNoZ(F.zNo) : fisNo,
      tarih,
      subeId: w,
      subeAd,
      aciklama,
      donem,
      seriNo: fisSeriNo(sec.seriNo, grup),
      zAdet: grup.length,
      zNolar: grup.map((k) => k.sicilNo + '/' + k.zNo),
      anahtarlar: grup.map((k) => k.anahtar),
      nakit: yuvarla2(nakit),
      pos: yuvarla2(pos),
      oranToplam: oranlar,
      satirlar,
      borcToplam,
      alacakToplam,
      fark: yuvarla2(borcToplam - alacakToplam),
      hesapsiz: satirlar.some((x) => !x.hesapKod),
    });
  }
  return fisler;
}

// Records by key, built once per list: a year of vouchers asks for every one of them.
const DIZINLER = new WeakMap();
function kayitDizini(kayitlar) {
  let d = DIZINLER.get(kayitlar);
  if (!d) {
    d = new Map();
    for (const k of kayitlar) d.set(k.anahtar, k);
    DIZINLER.set(kayitlar, d);
  }
  return d;
}

export function fisAktarimDurumu(fis, kayitlar) {
  const anahtarlar = new Set(fis.anahtarlar || []);
  const dizin = kayitDizini(Array.isArray(kayitlar) ? kayitlar : []);
  let adet = 0;
  let tarih = '';
  for (const a of anahtarlar) {
    const k = dizin.get(a);
    if (!k || !k.aktarim) continue;
    adet++;
    const t = String(k.aktarim.tarih ?? '');
    if (t > tarih) tarih = t;
  }
  return { tur: adet === 0 ? 'yok' : adet >= anahtarlar.size ? 'tam' : 'kismi', tarih: anGunu(tarih), adet };
}
