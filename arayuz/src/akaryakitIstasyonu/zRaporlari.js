// Fuel Z report rows: building them from the form, keeping the document in order, the form's
// suggestions and the list's selection.
import { sayiyaCevir, yuvarla2, formulHesapla, canliTutar } from '../uygulamaKabugu/ortak/sayilar.js';
import { anaCins, okcBul, okcCinsleri, okcSubeAdi } from './ayarlar.js';
import { gunMetni, gunEkle } from '../uygulamaKabugu/tarihler.js';
import { karsilastir } from './metin.js';

export const TUTAR_ALANLARI = Object.freeze([
  'miktarArti', 'tutarArti', 'ttsMiktar', 'ttsTutar', 'uttsMiktar', 'uttsTutar', 'testMiktar', 'testTutar',
]);

// Litre fields: read by the amounts' rules, their errors speak of the quantity.
export const miktarAlaniMi = (alan) => /miktar/i.test(alan);

// The values typed into a form's kind table, quantities apart from amounts.
export function kutuDegerleri(degerler, cinsler, alanlar) {
  const tutarlar = [];
  const miktarlar = [];
  for (const c of cinsler) for (const a of alanlar) (miktarAlaniMi(a) ? miktarlar : tutarlar).push(((degerler || {})[c] || {})[a]);
  return { tutarlar, miktarlar };
}

const KIMLIK_ALANLARI = ['anahtar', 'sicilNo', 'tarih', 'zNo', 'yil', 'cinsi', 'vatRateUsed'];
const ESKI_FATURA = ['faturaMiktar', 'faturaTutar'];

export function satirAnahtari(sicilNo, tarih, zNo, cinsi) {
  return [sicilNo, tarih, zNo, cinsi].join('__');
}

export function kayitAnahtari(r) {
  return r && r.anahtar;
}

// Text order of the default locale; one collator, since a year's sort compares tens of thousands of pairs.
const harmanlayici = new Intl.Collator();
const metinKarsilastir = (a, b) => harmanlayici.compare(String(a ?? ''), String(b ?? ''));
const gunKarsilastir = (a, b) => {
  const x = String(a ?? '');
  const y = String(b ?? '');
  return x < y ? -1 : x > y ? 1 : 0;
};

export function kayitSirala(a, b) {
  return gunKarsilastir(a.tarih, b.tarih) || metinKarsilastir(a.sicilNo, b.sicilNo);
}

// Stable: rows of one date and register keep their relative order, new ones after them.
export function kayitlariSirala(kayitlar) {
  return kayitlar
    .map((r, i) => [r, i])
    .sort((x, y) => kayitSirala(x[0], y[0]) || x[1] - y[1])
    .map((x) => x[0]);
}

// A kind's typed amounts as the live net counts them: a value that cannot be stored (red, and
// saving is blocked) counts as nothing.
export function canliTutarlar(tutarlar) {
  const d = tutarlar || {};
  return Object.fromEntries(TUTAR_ALANLARI.map((a) => [a, canliTutar(d[a])]));
}

// A stored amount as the field hands it on: formulas are replaced by their rounded value.
export function tutarSakla(deger) {
  const s = deger === null || deger === undefined ? '' : String(deger);
  if (s.trim() === '') return '';
  if (s.trim().startsWith('=')) {
    const v = formulHesapla(s);
    return v === undefined || v === null ? s : String(yuvarla2(v));
  }
  return s;
}

// One row per kind of the register, empty kinds included.
export function zSatirlariOlustur({ okc, tarih, zNo, vatRate, degerler, ekAlanlar }) {
  const z = String(zNo ?? '').trim();
  return okcCinsleri(okc).map((cinsi) => {
    const d = (degerler && degerler[cinsi]) || {};
    const satir = {
      anahtar: satirAnahtari(okc.sicilNo, tarih, z, cinsi),
      sicilNo: okc.sicilNo,
      tarih,
      zNo: z,
      yil: String(tarih).slice(0, 4),
      cinsi,
      vatRateUsed: sayiyaCevir(vatRate),
    };
    for (const a of TUTAR_ALANLARI) satir[a] = tutarSakla(d[a]);
    const ek = (ekAlanlar && ekAlanlar[cinsi]) || {};
    for (const k of Object.keys(ek)) {
      if (!KIMLIK_ALANLARI.includes(k) && !TUTAR_ALANLARI.includes(k) && !ESKI_FATURA.includes(k)) satir[k] = ek[k];
    }
    return satir;
  });
}

// The stored rows a save would replace that the user did not open for editing.
export function cakisanSatirlar(kayitlar, yeniSatirlar, duzenlenenAnahtarlar) {
  const duzenlenen = new Set(duzenlenenAnahtarlar || []);
  const yeni = new Set(yeniSatirlar.map((r) => r.anahtar));
  return (kayitlar || []).filter((r) => yeni.has(r.anahtar) && !duzenlenen.has(r.anahtar));
}

export function zSatirlariniBirlestir(kayitlar, yeniSatirlar, duzenlenenAnahtarlar) {
  const cikar = new Set([...yeniSatirlar.map((r) => r.anahtar), ...(duzenlenenAnahtarlar || [])]);
  return kayitlariSirala([...(kayitlar || []).filter((r) => !cikar.has(r.anahtar)), ...yeniSatirlar]);
}

// Editing: the report's rows per kind, without the identity members, and their keys.
export function duzenlemeHazirla(kayitlar, satir) {
  const satirlar = (kayitlar || []).filter((r) => r.sicilNo === satir.sicilNo && r.tarih === satir.tarih && r.zNo === satir.zNo);
  const degerler = {};
  for (const r of satirlar) {
    const kalan = {};
    for (const k of Object.keys(r)) if (!KIMLIK_ALANLARI.includes(k)) kalan[k] = r[k];
    degerler[r.cinsi] = kalan;
  }
  return { sicilNo: satir.sicilNo, tarih: satir.tarih, zNo: satir.zNo, degerler, anahtarlar: satirlar.map((r) => r.anahtar) };
}

// Whether any kind of the form holds an amount: a report without one is a day without sales,
// saved only after the question below.
export function tutarGirildiMi(degerler, cinsler) {
  return (cinsler || []).some((c) => TUTAR_ALANLARI.some((a) => sayiyaCevir(tutarSakla(((degerler || {})[c] || {})[a])) !== 0));
}

export function sifirSorusu(tarih, zNo) {
  return {
    baslik: 'Z raporu sıfır tutarla kaydedilsin mi?',
    aciklama: gunMetni(tarih) + ' tarihli ' + String(zNo ?? '').trim() + ' nolu Z raporu satışı olmayan gün olarak kaydedilir; cinslerin bütün tutarları boş kalır.',
    onayMetni: 'Sıfır tutarla kaydet',
  };
}

export function zNoOnerisi(kayitlar, sicilNo) {
  let enBuyuk = null;
  for (const r of kayitlar || []) {
    if (r.sicilNo !== sicilNo) continue;
    const s = String(r.zNo ?? '').trim();
    if (!/^[+-]?\d+$/.test(s)) continue;
    const n = Number(s);
    if (enBuyuk === null || n > enBuyuk) enBuyuk = n;
  }
  return enBuyuk === null ? '' : String(enBuyuk + 1);
}

export function sonTarih(kayitlar, sicilNo) {
  let son = '';
  for (const r of kayitlar || []) if (r.sicilNo === sicilNo && r.tarih > son) son = r.tarih;
  return son;
}

export function tarihOnerisi(kayitlar, sicilNo, bugun) {
  const son = sonTarih(kayitlar, sicilNo);
  if (!son) return { tarih: bugun, sonBugun: false };
  const ertesi = gunEkle(son, 1);
  return ertesi > bugun ? { tarih: bugun, sonBugun: true } : { tarih: ertesi, sonBugun: false };
}

export function oneriIpucu({ kayitlar, sicilNo, tarih, zNo, bugun }) {
  const var_ = (kayitlar || []).some((r) => r.sicilNo === sicilNo);
  const t = tarihOnerisi(kayitlar, sicilNo, bugun);
  const zOneri = zNoOnerisi(kayitlar, sicilNo);
  const tarihOnerildi = var_ && tarih === t.tarih;
  const zOnerildi = zOneri !== '' && String(zNo).trim() === zOneri;
  if (!tarihOnerildi && !zOnerildi) return '';
  let s = '';
  if (tarihOnerildi) {
    s += t.sonBugun
      ? "Bu ÖKC'nin son Z raporu bugüne ait; tarih bugün olarak önerildi. "
      : 'Tarih, bu ÖKC için son girilen günün ertesi olarak önerildi. ';
  }
  if (zOnerildi) s += 'Z-No son numaradan bir fazlası olarak önerildi (' + zOneri + '). ';
  return s + 'Aynı güne ikinci bir Z raporu giriyorsanız tarihi geri alın; farklıysa üzerine yazın.';
}

export function zSilmeAyrintisi(r) {
  return ['ÖKC ' + r.sicilNo, gunMetni(r.tarih), 'Z-No ' + r.zNo, r.cinsi].join(' · ');
}

export const Z_LISTESI_VARSAYILAN = Object.freeze({
  ara: '',
  bas: '',
  bit: '',
  okc: 'hepsi',
  sube: 'hepsi',
  cins: 'hepsi',
  sira: '',
  sayfa: 1,
});

export function cinsSecenekleri(ayarlar, kayitlar) {
  const set = new Set();
  for (const o of (ayarlar && ayarlar.okcs) || []) for (const c of okcCinsleri(o)) set.add(anaCins(c));
  for (const r of kayitlar || []) set.add(anaCins(r.cinsi));
  set.delete('');
  return [...set].sort(karsilastir);
}

// `herhangiEslesir` is the lists' match-any rule, handed in by the screen.
export function zSatirSec(kayitlar, ayarlar, { bas, bit, okc, sube, cins, ara }, herhangiEslesir) {
  return (kayitlar || []).filter((r) => {
    if (bas && r.tarih < bas) return false;
    if (bit && r.tarih > bit) return false;
    if (okc && okc !== 'hepsi' && r.sicilNo !== okc) return false;
    if (sube && sube !== 'hepsi') {
      const o = okcBul(ayarlar, r.sicilNo);
      if (!o || o.subeId !== sube) return false;
    }
    if (cins && cins !== 'hepsi' && anaCins(r.cinsi) !== cins) return false;
    if (ara && !herhangiEslesir([r.sicilNo, okcSubeAdi(ayarlar, r.sicilNo), r.zNo, r.cinsi], ara)) return false;
    return true;
  });
}

export function zVarsayilanSira(a, b) {
  return (
    gunKarsilastir(b.tarih, a.tarih) ||
    (a.sicilNo === b.sicilNo ? 0 : metinKarsilastir(a.sicilNo, b.sicilNo)) ||
    (a.zNo === b.zNo ? 0 : sayiyaCevir(b.zNo) - sayiyaCevir(a.zNo))
  );
}

// The list's four cards and its footer: the rows' nets as the list shows them (each rounded),
// added up, so that a card never differs by a kuruş from the column it sums or from a report.
export function zListesiToplami(netler) {
  const t = { miktar: 0, tutar: 0, fatura: 0, netMiktar: 0, netTutar: 0, kdv: 0 };
  for (const n of netler || []) {
    t.miktar += yuvarla2(n.dagilim.toplam.miktar);
    t.tutar += yuvarla2(n.dagilim.toplam.tutar);
    t.fatura += yuvarla2(n.faturaTutar);
    t.netMiktar += yuvarla2(n.netMiktar);
    t.netTutar += yuvarla2(n.netTutar);
    t.kdv += yuvarla2(n.kdv);
  }
  for (const k of Object.keys(t)) t[k] = yuvarla2(t[k]);
  return t;
}

export function zGrupAnahtari(r) {
  return r.sicilNo + '\u0000' + r.tarih + '\u0000' + r.zNo;
}
