// The net that goes to accounting: sales less TTS, UTTS, test and the slips split off for
// invoicing, with the VAT contained in it; and the period summary with its checks.
import { sayiyaCevir, yuvarla2, tutarYaz } from '../uygulamaKabugu/ortak/sayilar.js';
import { anaCins } from './ayarlar.js';
import { karsilastir } from './metin.js';
import { musteriGruplayici } from './musteriler.js';
import { gunEkle, sonGun } from '../uygulamaKabugu/tarihler.js';

export const TOLERANS = 0.005;

export const DAGILIM_BILESENLERI = Object.freeze([
  { anahtar: 'net', ad: 'Z raporu ile' },
  { anahtar: 'fatura', ad: 'Faturalı' },
  { anahtar: 'utts', ad: 'UTTS' },
  { anahtar: 'tts', ad: 'TTS' },
  { anahtar: 'test', ad: 'Test' },
]);

export function fisToplami(fisler, sicilNo, tarih, zNo, cinsi) {
  let miktar = 0;
  let tutar = 0;
  for (const f of fisler || []) {
    if (f && f.sicilNo === sicilNo && f.tarih === tarih && f.zNo === zNo && f.cinsi === cinsi) {
      miktar += sayiyaCevir(f.miktar);
      tutar += sayiyaCevir(f.tutar);
    }
  }
  return { miktar, tutar };
}

// The row's own rate wins, 0 included; older rows without one take the settings' rate.
export function satirOrani(satir, ayarlar) {
  const o = satir && satir.vatRateUsed;
  if (o !== undefined && o !== null && o !== '') return sayiyaCevir(o);
  return sayiyaCevir(ayarlar && ayarlar.vatRate);
}

const bilesen = (miktar, tutar, f) => ({ miktar, tutar, kdv: tutar * f });

// `dagilimsiz`: the tables that need only the net leave the breakdown out (a year of rows
// would otherwise build seven objects each).
export function netHesapla(satir, oran, fisToplam, dagilimsiz = false) {
  const r = satir || {};
  const o = sayiyaCevir(oran);
  const f = o / (100 + o) || 0;
  const fm = sayiyaCevir(fisToplam && fisToplam.miktar) + sayiyaCevir(r.faturaMiktar);
  const ft = sayiyaCevir(fisToplam && fisToplam.tutar) + sayiyaCevir(r.faturaTutar);
  const arti = [sayiyaCevir(r.miktarArti), sayiyaCevir(r.tutarArti)];
  const tts = [sayiyaCevir(r.ttsMiktar), sayiyaCevir(r.ttsTutar)];
  const utts = [sayiyaCevir(r.uttsMiktar), sayiyaCevir(r.uttsTutar)];
  const test = [sayiyaCevir(r.testMiktar), sayiyaCevir(r.testTutar)];
  const netMiktar = arti[0] - tts[0] - utts[0] - test[0] - fm;
  const netTutar = arti[1] - tts[1] - utts[1] - test[1] - ft;
  if (dagilimsiz) return { netMiktar, netTutar, kdv: netTutar * f, faturaMiktar: fm, faturaTutar: ft };
  return {
    netMiktar,
    netTutar,
    kdv: netTutar * f,
    faturaMiktar: fm,
    faturaTutar: ft,
    dagilim: {
      toplam: bilesen(arti[0], arti[1], f),
      net: bilesen(netMiktar, netTutar, f),
      fatura: bilesen(fm, ft, f),
      utts: bilesen(utts[0], utts[1], f),
      tts: bilesen(tts[0], tts[1], f),
      test: bilesen(test[0], test[1], f),
    },
  };
}

// Net of a stored row against the slips and the settings, as the screens show it.
export function satirNeti(satir, fisler, ayarlar) {
  return netHesapla(satir, satirOrani(satir, ayarlar), fisToplami(fisler, satir.sicilNo, satir.tarih, satir.zNo, satir.cinsi));
}

// A row's net as the screens and reports show it: every value rounded to the kuruş. Every
// total the station shows adds these, never the unrounded values, so that a total equals the
// sum of the rows it totals and one quantity is the same kuruş on every screen and print.
export function gosterilenNet(n) {
  const g = {
    netMiktar: yuvarla2(n.netMiktar),
    netTutar: yuvarla2(n.netTutar),
    kdv: yuvarla2(n.kdv),
    faturaMiktar: yuvarla2(n.faturaMiktar),
    faturaTutar: yuvarla2(n.faturaTutar),
  };
  if (n.dagilim) {
    g.dagilim = {};
    for (const [k, b] of Object.entries(n.dagilim)) g.dagilim[k] = { miktar: yuvarla2(b.miktar), tutar: yuvarla2(b.tutar), kdv: yuvarla2(b.kdv) };
  }
  return g;
}

// The warning of a slip that takes a Z row below zero (the import plan, the slip form).
export function eksiNetUyarisi(n) {
  return 'Z raporu satırının neti eksiye düşer: ' + tutarYaz(n.netMiktar) + ' L / ' + tutarYaz(n.netTutar) + '\u00a0₺; düşümler ve fişler Z raporundaki satıştan büyük';
}

export const eksiMi = (n) => n.netMiktar < -TOLERANS || n.netTutar < -TOLERANS;

export function dagilimEkle(hedef, ek) {
  for (const k of Object.keys(ek || {})) {
    const h = hedef[k] || (hedef[k] = { miktar: 0, tutar: 0, kdv: 0 });
    h.miktar += ek[k].miktar;
    h.tutar += ek[k].tutar;
    h.kdv += ek[k].kdv;
  }
  return hedef;
}

export function zNolari(kayitlar, sicilNo, tarih) {
  const set = new Set();
  for (const r of kayitlar || []) if (r && r.sicilNo === sicilNo && r.tarih === tarih) set.add(r.zNo);
  return [...set].sort((a, b) => sayiyaCevir(a) - sayiyaCevir(b) || karsilastir(a, b));
}

export function varsayilanDonem(yil, ...listeler) {
  const y = String(yil);
  let enGec = '';
  for (const liste of listeler) {
    for (const k of liste || []) {
      const t = k && typeof k.tarih === 'string' ? k.tarih : '';
      if (t.startsWith(y) && t > enGec) enGec = t;
    }
  }
  if (!enGec) return { bas: y + '-01-01', bit: y + '-12-31', ay: null };
  const ay = enGec.slice(0, 7);
  return { bas: ay + '-01', bit: sonGun(ay), ay: Number(enGec.slice(5, 7)) - 1 };
}

// Slips indexed by the row they reduce, so a year's summary does not rescan every slip per row.
export function fisDizini(fisler) {
  const dizin = new Map();
  for (const f of fisler || []) {
    if (!f) continue;
    const k = f.sicilNo + '\u0000' + f.tarih + '\u0000' + f.zNo + '\u0000' + f.cinsi;
    const t = dizin.get(k) || { miktar: 0, tutar: 0 };
    t.miktar += sayiyaCevir(f.miktar);
    t.tutar += sayiyaCevir(f.tutar);
    dizin.set(k, t);
  }
  return dizin;
}

export function dizindenToplam(dizin, sicilNo, tarih, zNo, cinsi) {
  return dizin.get(sicilNo + '\u0000' + tarih + '\u0000' + zNo + '\u0000' + cinsi) || { miktar: 0, tutar: 0 };
}

// Nets of stored rows, remembered between renders: reports and dashboard periods that are
// switched back and forth reuse them. A row's entry holds only while the slip list and the
// rate it was computed with are the same (lists and rows are replaced, never changed in place).
const dizinler = new WeakMap();
const netler = new WeakMap();

export function yilDizini(fisler) {
  if (!fisler || typeof fisler !== 'object') return fisDizini(fisler);
  let d = dizinler.get(fisler);
  if (!d) {
    d = fisDizini(fisler);
    dizinler.set(fisler, d);
  }
  return d;
}

// {toplam: the row's slip sums, net: its NetSonucu, gosterilen(): the net as shown}
export function satirHesabi(r, fisler, ayarlar) {
  const oran = satirOrani(r, ayarlar);
  const c = netler.get(r);
  if (c && c.fisler === fisler && c.oran === oran) return c;
  const toplam = dizindenToplam(yilDizini(fisler), r.sicilNo, r.tarih, r.zNo, r.cinsi);
  const net = netHesapla(r, oran, toplam);
  let g = null;
  const yeni = { fisler, oran, toplam, net, gosterilen: () => g || (g = gosterilenNet(net)) };
  if (r && typeof r === 'object') netler.set(r, yeni);
  return yeni;
}

// "Bu ayın net cirosu": the month's rows, each net as the list shows it.
export function ayinNetCirosu(kayitlar, fisler, ayarlar, ay) {
  let t = 0;
  for (const r of kayitlar || []) if (r && typeof r.tarih === 'string' && r.tarih.startsWith(ay)) t += satirHesabi(r, fisler, ayarlar).gosterilen().netTutar;
  return yuvarla2(t);
}

export const MUSTERISIZ = '(müşteri yazılmamış)';

export function akaryakitDonemOzeti(kayitlar, fisler, ayarlar, bas, bit, bugun) {
  const ozet = {
    netTutar: 0,
    netMiktar: 0,
    kdv: 0,
    dagilim: {},
    gun: {},
    okc: {},
    cins: {},
    asan: [],
    eksi: [],
    tutarsiz: [],
    fisTutar: 0,
    fisAdet: 0,
    fisNoBos: [],
    musteriler: [],
    musteriSayisi: 0,
    eksik: [],
  };
  for (const r of kayitlar || []) {
    if (!r || !(r.tarih >= bas && r.tarih <= bit)) continue;
    const hesap = satirHesabi(r, fisler, ayarlar);
    const { toplam, net: ham } = hesap;
    // the figures add the rows as shown; the checks below look at the exact net
    const n = hesap.gosterilen();
    ozet.netTutar += n.netTutar;
    ozet.netMiktar += n.netMiktar;
    ozet.kdv += n.kdv;
    dagilimEkle(ozet.dagilim, n.dagilim);
    const ana = anaCins(r.cinsi);
    const g = ozet.gun[r.tarih] || (ozet.gun[r.tarih] = { tutar: 0, miktar: 0, toplamTutar: 0, toplamMiktar: 0, cins: {} });
    g.tutar += n.netTutar;
    g.miktar += n.netMiktar;
    g.toplamTutar += n.dagilim.toplam.tutar;
    g.toplamMiktar += n.dagilim.toplam.miktar;
    g.cins[ana] = (g.cins[ana] || 0) + n.netTutar;
    const o = ozet.okc[r.sicilNo] || (ozet.okc[r.sicilNo] = { z: new Set(), netMiktar: 0, netTutar: 0, dagilim: {} });
    o.z.add(r.tarih + '|' + r.zNo);
    o.netMiktar += n.netMiktar;
    o.netTutar += n.netTutar;
    dagilimEkle(o.dagilim, n.dagilim);
    const c = ozet.cins[ana] || (ozet.cins[ana] = { tutar: 0, miktar: 0, dagilim: {} });
    c.tutar += n.netTutar;
    c.miktar += n.netMiktar;
    dagilimEkle(c.dagilim, n.dagilim);
    if (toplam.miktar > ham.dagilim.toplam.miktar + TOLERANS || toplam.tutar > ham.dagilim.toplam.tutar + TOLERANS) {
      ozet.asan.push({ satir: r, fis: toplam });
    }
    const eksi = eksiMi(ham);
    if (eksi) ozet.eksi.push({ satir: r, net: ham });
    else if ((Math.abs(ham.netMiktar) <= TOLERANS) !== (Math.abs(ham.netTutar) <= TOLERANS)) ozet.tutarsiz.push({ satir: r, net: ham });
  }
  const musteriler = new Map();
  const adlar = musteriGruplayici();
  for (const f of fisler || []) {
    if (!f || !(f.tarih >= bas && f.tarih <= bit)) continue;
    const tutar = yuvarla2(sayiyaCevir(f.tutar));
    const miktar = yuvarla2(sayiyaCevir(f.miktar));
    ozet.fisTutar += tutar;
    ozet.fisAdet++;
    if (!String(f.fisNo ?? '').trim()) ozet.fisNoBos.push(f);
    const anahtar = adlar.anahtar(f.musteri);
    const m = musteriler.get(anahtar) || { ad: anahtar, adet: 0, tutar: 0, miktar: 0, cins: {} };
    m.adet++;
    m.tutar += tutar;
    m.miktar += miktar;
    const ana = anaCins(f.cinsi);
    m.cins[ana] = (m.cins[ana] || 0) + miktar;
    musteriler.set(anahtar, m);
  }
  for (const m of musteriler.values()) m.ad = adlar.ad(m.ad) || MUSTERISIZ;
  ozet.musteriler = [...musteriler.values()].sort((a, b) => b.tutar - a.tutar);
  ozet.musteriSayisi = ozet.musteriler.length;
  ozet.eksik = eksikGunler(kayitlar, ayarlar, bas, bit, bugun);
  return ozet;
}

// Days without a Z report, per register; never today or later, never past the loaded year.
export function eksikGunler(kayitlar, ayarlar, bas, bit, bugun) {
  const dun = gunEkle(bugun, -1);
  let son = bit < dun ? bit : dun;
  const yilSonu = String(bas).slice(0, 4) + '-12-31';
  if (son > yilSonu) son = yilSonu;
  const tarihler = new Map();
  for (const r of kayitlar || []) {
    if (!r) continue;
    let s = tarihler.get(r.sicilNo);
    if (!s) tarihler.set(r.sicilNo, (s = new Set()));
    s.add(r.tarih);
  }
  const sonuc = [];
  const gorulen = new Set();
  for (const o of (ayarlar && ayarlar.okcs) || []) {
    if (!o || gorulen.has(o.sicilNo)) continue;
    gorulen.add(o.sicilNo);
    const s = tarihler.get(o.sicilNo);
    if (!s || s.size === 0) continue;
    let ilk = null;
    for (const t of s) if (ilk === null || t < ilk) ilk = t;
    let g = ilk > bas ? ilk : bas;
    const gunler = [];
    while (g <= son) {
      if (!s.has(g)) gunler.push(g);
      const sonraki = gunEkle(g, 1);
      if (sonraki === g) break;
      g = sonraki;
    }
    if (gunler.length) sonuc.push({ sicilNo: o.sicilNo, gunler });
  }
  return sonuc;
}
