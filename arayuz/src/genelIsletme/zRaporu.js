// The Z report record and the rules of its form: VAT from a gross amount, totals, zero
// reports, the lines a register's branch opens, suggestions, and what a save must do.
import { sayiyaCevir, yuvarla2, gecersizFormulVarMi, gecersizTutarVarMi, canliTutar } from '../uygulamaKabugu/ortak/sayilar.js';
import { okcMatrahHesaplari, okcSubesi } from './ayarlar.js';
import { gunEkle, gunMetni } from '../uygulamaKabugu/tarihler.js';

// Amounts past this are refused as a typing slip rather than stored.
export const EN_BUYUK_TUTAR = 1e12;

export const KILIT_MESAJI =
  'Muhasebeye aktarılmış Z raporu kilitlidir: değiştirilemez ve silinemez. Önce “Aktarımı geri al” ile aktarımı geri alın.';

export function kdvHesapla(tutar, oran) {
  const r = sayiyaCevir(oran);
  return yuvarla2(sayiyaCevir(tutar) * (r / (100 + r)));
}

export function kayitToplamlari(kayit) {
  const t = { tutar: 0, kdv: 0, matrah: 0 };
  for (const k of (kayit && Array.isArray(kayit.kalemler) ? kayit.kalemler : [])) {
    t.tutar += sayiyaCevir(k.tutar);
    t.kdv += sayiyaCevir(k.kdv);
    t.matrah += sayiyaCevir(k.matrah);
  }
  return t;
}

export function sifirTutarliMi(kayit) {
  const t = kayitToplamlari(kayit);
  return yuvarla2(t.tutar) === 0 && yuvarla2(t.kdv) === 0 && yuvarla2(sayiyaCevir(kayit && kayit.nakit)) === 0 && yuvarla2(sayiyaCevir(kayit && kayit.pos)) === 0;
}

export function aktarildiMi(kayit) {
  return !!(kayit && kayit.aktarim);
}

export function kayitAnahtari(sicilNo, tarih, zNo) {
  return String(sicilNo ?? '') + '__' + String(tarih ?? '') + '__' + String(zNo ?? '').trim();
}

export function bosKalemler(ayarlar, sicilNo) {
  return okcMatrahHesaplari(ayarlar, sicilNo).map((m) => ({
    matrahId: m.id,
    oran: sayiyaCevir(m.oran),
    ad: m.ad,
    kod: m.kod,
    tutar: '',
    kdv: '',
    kdvElle: false,
  }));
}

// A form line → its VAT and net as numbers.
export function kalemHesapla(kalem) {
  const brut = sayiyaCevir(kalem.tutar);
  const kdv = kalem.kdvElle ? sayiyaCevir(kalem.kdv) : kdvHesapla(brut, kalem.oran);
  return { tutar: brut, kdv, matrah: yuvarla2(brut - kdv) };
}

// Everything the form shows under the lines and whether it may save. `nakitElle` is the
// typed cash text, or null while the cash follows the total.
export function formHesabi({ kalemler, pos, nakitElle, sicilNo, tarih, zNo }) {
  const satirlar = kalemler.map((k) => kalemHesapla({ ...k, tutar: canliTutar(k.tutar), kdv: k.kdvElle ? canliTutar(k.kdv) : k.kdv }));
  const T = satirlar.reduce((s, k) => s + k.tutar, 0);
  const P = canliTutar(pos);
  const otomatikNakit = yuvarla2(T - P);
  const C = nakitElle === null || nakitElle === undefined ? otomatikNakit : canliTutar(nakitElle);
  const D = yuvarla2(C + P - T);
  const toplam = {
    tutar: T,
    kdv: satirlar.reduce((s, k) => s + k.kdv, 0),
    matrah: satirlar.reduce((s, k) => s + k.matrah, 0),
  };
  const metinler = [pos, nakitElle, ...kalemler.flatMap((k) => [k.tutar, k.kdvElle ? k.kdv : ''])];
  const buyuk = [P, C, ...satirlar.flatMap((k) => [k.tutar, k.kdv])].some((v) => Math.abs(v) >= EN_BUYUK_TUTAR);
  let engel = '';
  if (!sicilNo || !tarih || !String(zNo ?? '').trim()) engel = 'ÖKC, tarih ve Z-No zorunludur.';
  else if (buyuk) engel = 'Tutar çok büyük: 1 trilyon ₺ ve üzeri bir tutar girilemez.';
  else if (yuvarla2(T) < 0) engel = 'Z raporu toplamı eksi olamaz.';
  else if (yuvarla2(C) < 0 || yuvarla2(P) < 0) engel = 'Nakit ve POS eksi olamaz.';
  else if (D !== 0) engel = 'Nakit + POS toplamı Z raporu toplamına eşit olmalı.';
  const sifir = !engel && yuvarla2(T) === 0 && yuvarla2(toplam.kdv) === 0 && yuvarla2(C) === 0 && yuvarla2(P) === 0;
  return {
    satirlar,
    toplam,
    otomatikNakit,
    nakit: C,
    pos: P,
    fark: D,
    engel,
    sifir,
    gecersizFormul: gecersizFormulVarMi(metinler),
    gecersizTutar: gecersizTutarVarMi(metinler),
    uyari:
      D !== 0
        ? 'Nakit + POS toplamı Z raporu toplamına eşit olmalı; aksi halde muhasebe fişi dengelenmez.'
        : yuvarla2(C) < 0 || yuvarla2(P) < 0
          ? 'POS, Z raporu toplamından büyük olamaz; nakit eksiye düşüyor.'
          : '',
  };
}

export function kaydiOlustur({ ayarlar, sicilNo, tarih, zNo, kalemler, nakit, pos, aciklama, simdi = new Date() }) {
  const z = String(zNo ?? '').trim();
  return {
    anahtar: kayitAnahtari(sicilNo, tarih, z),
    sicilNo,
    subeId: okcSubesi(ayarlar, sicilNo),
    tarih,
    zNo: z,
    yil: String(tarih).slice(0, 4),
    kalemler: kalemler
      .map((k) => ({ matrahId: k.matrahId ?? null, oran: sayiyaCevir(k.oran), ...kalemHesapla(k), kdvElle: !!k.kdvElle }))
      .filter((k) => k.tutar !== 0 || k.kdv !== 0)
      .map((k) => ({ matrahId: k.matrahId, oran: k.oran, tutar: yuvarla2(k.tutar), kdv: yuvarla2(k.kdv), matrah: yuvarla2(k.matrah), kdvElle: k.kdvElle })),
    nakit: yuvarla2(sayiyaCevir(nakit)),
    pos: yuvarla2(sayiyaCevir(pos)),
    aciklama: String(aciklama ?? '').trim(),
    guncelleme: simdi.toISOString(),
  };
}

// One collator for every comparison: building one per call is slow in some engines.
const VARSAYILAN_SIRA = new Intl.Collator();
export const metinSirasi = (a, b) => VARSAYILAN_SIRA.compare(String(a ?? ''), String(b ?? ''));

export function tarihSicilSirasi(a, b) {
  return (a.tarih < b.tarih ? -1 : a.tarih > b.tarih ? 1 : 0) || metinSirasi(a.sicilNo, b.sicilNo);
}

export function formSirasi(a, b) {
  return tarihSicilSirasi(a, b) || sayiyaCevir(a.zNo) - sayiyaCevir(b.zNo);
}

// Next Z number and date of a register from the loaded records.
export function oneriler(kayitlar, sicilNo, bugunGun) {
  let enBuyuk = null;
  let sonTarih = '';
  for (const k of kayitlar || []) {
    if (k.sicilNo !== sicilNo) continue;
    const m = /^\d+/.exec(String(k.zNo ?? ''));
    if (m) {
      const n = parseInt(m[0], 10);
      if (enBuyuk === null || n > enBuyuk) enBuyuk = n;
    }
    if (k.tarih > sonTarih) sonTarih = k.tarih;
  }
  let tarih = bugunGun;
  let bugunSiniri = false;
  if (sonTarih) {
    const ertesi = gunEkle(sonTarih, 1);
    if (ertesi > bugunGun) {
      bugunSiniri = true;
    } else tarih = ertesi;
  }
  return { zNo: enBuyuk === null ? '' : String(enBuyuk + 1), tarih, bugunSiniri, kayitVar: !!sonTarih };
}

export function oneriIpucu(o, tarih, zNo) {
  const tarihOnerisi = o.kayitVar && tarih === o.tarih;
  const zOnerisi = o.zNo !== '' && zNo === o.zNo;
  if (!tarihOnerisi && !zOnerisi) return '';
  let s = '';
  if (tarihOnerisi) {
    s += o.bugunSiniri
      ? "Bu ÖKC'nin son Z raporu bugüne ait; tarih bugün olarak önerildi. "
      : 'Tarih, bu ÖKC için son girilen günün ertesi olarak önerildi. ';
  }
  if (zOnerisi) s += "Z-No son numaradan bir fazlası olarak önerildi (" + o.zNo + '). ';
  return s + 'Farklıysa üzerine yazın.';
}

// Lines of a stored record laid over the branch's empty lines; leftovers stay as extra lines.
export function duzenlemeKalemleri(ayarlar, kayit) {
  const bos = bosKalemler(ayarlar, kayit.sicilNo);
  const kalan = [...(kayit.kalemler || [])];
  const al = (k) => ({ tutar: String(k.tutar ?? ''), kdv: k.kdvElle ? String(k.kdv ?? '') : '', kdvElle: !!k.kdvElle });
  const satirlar = bos.map((b) => {
    let i = kalan.findIndex((k) => k.matrahId && k.matrahId === b.matrahId);
    if (i < 0) i = kalan.findIndex((k) => !k.matrahId && sayiyaCevir(k.oran) === b.oran);
    if (i < 0) return b;
    const [k] = kalan.splice(i, 1);
    return { ...b, ...al(k) };
  });
  for (const k of kalan) {
    satirlar.push({ matrahId: k.matrahId ?? null, oran: sayiyaCevir(k.oran), ad: '(ÖKC\'de tanımsız hesap)', kod: '', tanimsiz: true, ...al(k) });
  }
  return satirlar;
}

export function ayrintiMetni(kayit) {
  return 'ÖKC ' + kayit.sicilNo + ' · ' + gunMetni(kayit.tarih) + ' · Z-No ' + kayit.zNo;
}

// What a save from the form has to do, decided on data alone. `baskaYil` is the other
// year's stored records when the date lies outside the loaded year (null otherwise).
export function kayitPlani({ kayit, eskiAnahtar, kayitlar, yil, baskaYilKayitlari }) {
  const anahtarlar = new Set([kayit.anahtar, eskiAnahtar].filter(Boolean));
  if ((kayitlar || []).some((k) => anahtarlar.has(k.anahtar) && aktarildiMi(k))) return { tur: 'kilitli' };
  if (String(kayit.yil) !== String(yil)) {
    const diger = baskaYilKayitlari || [];
    if (diger.some((k) => k.anahtar === kayit.anahtar && aktarildiMi(k))) return { tur: 'kilitli' };
    const yeniDiger = [...diger.filter((k) => !anahtarlar.has(k.anahtar)), kayit].sort(tarihSicilSirasi);
    const yuklu = eskiAnahtar && (kayitlar || []).some((k) => k.anahtar === eskiAnahtar) ? kayitlar.filter((k) => k.anahtar !== eskiAnahtar) : null;
    return { tur: 'baskaYil', yil: kayit.yil, digerKayitlar: yeniDiger, eskiDigerKayitlar: diger, yukluKayitlar: yuklu };
  }
  return { tur: 'ayniYil', kayitlar: [...(kayitlar || []).filter((k) => !anahtarlar.has(k.anahtar)), kayit].sort(formSirasi) };
}
