// The fuel dashboard's rules: the period and the one before it, the slices of the chart, the
// key figures, the stacked chart's geometry, the attention list and the cards under it. All of
// it comes from the period summary; nothing is written.
import { tutarYaz } from '../uygulamaKabugu/ortak/sayilar.js';
import { olcekEtiketi } from '../uygulamaKabugu/ortak/olcekEtiketi.js';
import { AYLAR, AYLAR_KISA, gunCoz, gunEkle, gunMetni, sonGun, ayEkle, gunAraligi, saatMetni } from '../uygulamaKabugu/tarihler.js';
import { YAKIT_CINSLERI, okcSubeAdi } from './ayarlar.js';
import { akaryakitDonemOzeti, DAGILIM_BILESENLERI, TOLERANS } from './net.js';
import { okunamayanBelgeMaddesi } from '../uygulamaKabugu/belgeKurallari.js';

export const LIRA = '\u00a0₺';
const TAM = new Intl.NumberFormat('tr-TR', { maximumFractionDigits: 0 });
export const tamSayiYaz = (n) => TAM.format(Math.round(Number(n) || 0) || 0);
const iki = (n) => tutarYaz(n);

export const OZET_DONEMLERI = Object.freeze([
  { id: 'hafta', ad: 'Bu hafta' },
  { id: 'ay', ad: 'Bu ay' },
  { id: 'gecenay', ad: 'Geçen ay' },
  { id: 'yil', ad: 'Yıl' },
]);

function ayDonemi(ay) {
  const c = gunCoz(ay + '-01');
  return { bas: ay + '-01', bit: sonGun(ay), etiket: AYLAR[c.ay - 1] + ' ' + c.yil };
}

// The chosen period from today's local date, with the period it is compared with (or null).
export function ozetDonemi(id, bugun) {
  const c = gunCoz(bugun);
  if (id === 'yil') return { id, bas: c.yil + '-01-01', bit: c.yil + '-12-31', etiket: c.yil + ' yılı', onceki: null, dilim: 'ay' };
  if (id === 'hafta') {
    const haftaGunu = new Date(c.yil, c.ay - 1, c.gun, 12).getDay();
    const bas = gunEkle(bugun, -((haftaGunu + 6) % 7));
    const bit = gunEkle(bas, 6);
    return { id, bas, bit, etiket: gunMetni(bas) + ' – ' + gunMetni(bit) + ' haftası', onceki: { bas: gunEkle(bas, -7), bit: gunEkle(bas, -1) }, dilim: 'gun' };
  }
  const buAy = bugun.slice(0, 7);
  const ay = id === 'gecenay' ? ayEkle(buAy, -1) : buAy;
  const d = ayDonemi(ay);
  const o = ayDonemi(ayEkle(ay, -1));
  return { id: id === 'gecenay' ? 'gecenay' : 'ay', bas: d.bas, bit: d.bit, etiket: d.etiket, onceki: { bas: o.bas, bit: o.bit }, dilim: 'gun' };
}

// Only the first two components always; the others when they carry anything.
export function gosterilenBilesenler(dagilim) {
  return DAGILIM_BILESENLERI.filter((b, i) => {
    if (i < 2) return true;
    const d = dagilim && dagilim[b.anahtar];
    return !!d && (Math.abs(d.tutar) >= TOLERANS || Math.abs(d.miktar) >= TOLERANS);
  });
}

const bosBilesen = { miktar: 0, tutar: 0, kdv: 0 };
const bilesenOf = (dagilim, anahtar) => (dagilim && dagilim[anahtar]) || bosBilesen;

export function dilimler(ozet, donem, bugun) {
  const gun = ozet.gun || {};
  const yeni = (x) => ({ ...x, netTutar: 0, netMiktar: 0, toplamTutar: 0, toplamMiktar: 0, cins: {} });
  const ekle = (d, g) => {
    if (!g) return;
    d.netTutar += g.tutar;
    d.netMiktar += g.miktar;
    d.toplamTutar += g.toplamTutar;
    d.toplamMiktar += g.toplamMiktar;
    for (const [c, v] of Object.entries(g.cins)) d.cins[c] = (d.cins[c] || 0) + v;
  };
  if (donem.dilim === 'ay') {
    const yil = donem.bas.slice(0, 4);
    const aylar = AYLAR.map((ad, i) => yeni({ anahtar: yil + '-' + String(i + 1).padStart(2, '0'), etiket: AYLAR_KISA[i], baslik: ad + ' ' + yil, pazar: false, gelecek: false }));
    for (const [t, g] of Object.entries(gun)) {
      if (t < donem.bas || t > donem.bit) continue;
      const i = Number(t.slice(5, 7)) - 1;
      if (aylar[i]) ekle(aylar[i], g);
    }
    return aylar;
  }
  return gunAraligi(donem.bas, donem.bit).map((t) => {
    const c = gunCoz(t);
    const pazar = new Date(c.yil, c.ay - 1, c.gun, 12).getDay() === 0;
    const d = yeni({ anahtar: t, etiket: String(c.gun), baslik: gunMetni(t) + (pazar ? ' · Pazar' : ''), pazar, gelecek: t > bugun });
    ekle(d, gun[t]);
    return d;
  });
}

const ondalikYaz = (n, basamak) =>
  new Intl.NumberFormat('tr-TR', { minimumFractionDigits: basamak, maximumFractionDigits: basamak, useGrouping: false }).format(n);

export function payMetni(deger, butun, basamak) {
  return ondalikYaz((deger / Math.max(0.000000001, butun)) * 100, basamak);
}

// {yon: 'artis'|'azalis'|null, metin}
export function degisim(deger, onceki) {
  if (onceki === null || onceki === undefined || onceki === 0) return { yon: null, metin: 'karşılaştırma yok' };
  const p = ((deger - onceki) / Math.abs(onceki)) * 100;
  return { yon: p >= 0 ? 'artis' : 'azalis', metin: '%' + ondalikYaz(Math.abs(p), 1) + ' önceki döneme göre' };
}

const egriDegerleri = (dilim, alan) => dilim.map((d) => d[alan]);

export function anaKutular(ozet, oncekiOzet, dilim, oran) {
  const d = ozet.dagilim;
  const bilesenler = gosterilenBilesenler(d);
  const toplam = bilesenOf(d, 'toplam');
  const onceki = oncekiOzet ? bilesenOf(oncekiOzet.dagilim, 'toplam') : null;
  const dolu = dilim.filter((x) => x.toplamMiktar > 0).length;
  return [
    {
      anahtar: 'tutar',
      baslik: 'Toplam satış (KDV dahil)',
      deger: tamSayiYaz(toplam.tutar) + LIRA,
      degisim: degisim(toplam.tutar, onceki && onceki.tutar),
      satirlar: bilesenler.map((b) => ({ ad: b.ad, deger: tamSayiYaz(bilesenOf(d, b.anahtar).tutar) + LIRA })),
      egri: egriDegerleri(dilim, 'toplamTutar'),
      dip: onceki ? 'Önceki dönem: ' + tamSayiYaz(onceki.tutar) + LIRA : 'Z raporlarındaki (+) satış; ayrıntı satırlarının toplamıdır',
    },
    {
      anahtar: 'litre',
      baslik: 'Toplam litre',
      deger: tamSayiYaz(toplam.miktar) + ' L',
      degisim: degisim(toplam.miktar, onceki && onceki.miktar),
      satirlar: bilesenler.map((b) => ({ ad: b.ad, deger: tamSayiYaz(bilesenOf(d, b.anahtar).miktar) + ' L' })),
      egri: egriDegerleri(dilim, 'toplamMiktar'),
      dip: 'Dilim başına ortalama ' + tamSayiYaz(toplam.miktar / Math.max(1, dolu)) + ' L',
    },
    {
      anahtar: 'kdv',
      baslik: 'Hesaplanan KDV (%' + oran + ')',
      deger: tamSayiYaz(toplam.kdv) + LIRA,
      degisim: degisim(toplam.kdv, onceki && onceki.kdv),
      satirlar: bilesenler.map((b) => ({ ad: b.ad, deger: tamSayiYaz(bilesenOf(d, b.anahtar).kdv) + LIRA })),
      egri: egriDegerleri(dilim, 'toplamTutar'),
      dip: 'Tutar × ' + oran + ' ÷ ' + (100 + Number(oran)) + ' · muhasebeye "Z raporu ile" satırı aktarılır',
    },
  ];
}

export const EGRI = Object.freeze({ genislik: 200, yukseklik: 34 });

export function egriNoktalari(degerler) {
  const n = degerler.length;
  const m = Math.max(1, ...degerler);
  return degerler.map((v, i) => ({ x: (i / Math.max(1, n - 1)) * EGRI.genislik, y: EGRI.yukseklik - 3 - (v / m) * 26 }));
}

// --- The stacked chart ---------------------------------------------------------------------

// The left margin holds the longest scale label the value rule writes ("712,5 bin").
export const YIGIN = Object.freeze({ genislik: 760, yukseklik: 250, sol: 66, sag: 8, ust: 12, alt: 30 });

export function yiginOlcegi(enBuyuk) {
  const R = Math.max(1, enBuyuk);
  const W = 10 ** Math.floor(Math.log10(R)) / 2;
  const K = Math.ceil(R / W) * W;
  return { ust: K, adim: W, cizgiler: [0, 1, 2, 3, 4].map((i) => ({ deger: (K * i) / 4, etiket: olcekEtiketi((K * i) / 4) })) };
}

export function grafikCinsleri(dilim) {
  return YAKIT_CINSLERI.filter((c) => dilim.some((d) => Math.abs(d.cins[c] || 0) > 0));
}

export function dilimEtiketiVarMi(i, n, ayDilimi) {
  if (ayDilimi || n <= 10) return true;
  return i === 0 || (i + 1) % 5 === 0;
}

export function yiginGrafigi(dilim, ayDilimi) {
  const g = YIGIN;
  const cinsler = grafikCinsleri(dilim);
  if (!dilim.some((d) => Math.abs(d.netTutar) > 0)) return { bos: true, cinsler, olcek: null, sutunlar: [] };
  const olcek = yiginOlcegi(Math.max(...dilim.map((d) => d.netTutar)));
  const alanY = g.yukseklik - g.ust - g.alt;
  const taban = g.yukseklik - g.alt;
  const sutunG = (g.genislik - g.sol - g.sag) / dilim.length;
  const sutunlar = dilim.map((d, i) => {
    const x = g.sol + i * sutunG;
    let imlec = taban;
    const parcalar = [];
    for (const c of cinsler) {
      const v = d.cins[c] || 0;
      if (!(v > 0)) continue;
      const tam = (v / olcek.ust) * alanY;
      parcalar.push({ cins: c, y: imlec - tam + 1, yukseklik: Math.max(0, tam - 2) });
      imlec -= tam;
    }
    return {
      x, genislik: sutunG, cubukX: x + 3, cubukG: Math.max(2, sutunG - 6), orta: x + sutunG / 2, ust: imlec, parcalar,
      etiket: dilimEtiketiVarMi(i, dilim.length, ayDilimi) ? d.etiket : null, pazar: !ayDilimi && d.pazar,
    };
  });
  return { bos: false, cinsler, olcek, sutunlar };
}

export function ipucuSatirlari(d, cinsler) {
  return {
    baslik: d.baslik,
    satirlar: cinsler.filter((c) => Math.abs(d.cins[c] || 0) > 0).map((c) => c + ' ' + iki(d.cins[c]) + LIRA),
    toplam: 'Net toplam ' + iki(d.netTutar) + LIRA + ' · ' + tamSayiYaz(d.netMiktar) + ' L',
  };
}

// --- Attention list ------------------------------------------------------------------------

const satirAdi = (r) => gunMetni(r.tarih) + ' ÖKC ' + r.sicilNo + ' ' + r.cinsi;
const devami = (liste, n) => (liste.length > n ? ' …' : '');

export function yedekMaddesi(yedekDurumu) {
  const y = yedekDurumu || {};
  if (y.son) {
    const yol = String(y.yol || '');
    const i = Math.max(yol.lastIndexOf('\\'), yol.lastIndexOf('/'));
    return { ton: 'iyi', baslik: 'Tam yedek alındı', metin: 'Bugün ' + saatMetni(y.son) + ' · ' + (i > 0 ? yol.slice(0, i) : 'yedekler'), dugme: null };
  }
  return { ton: 'iyi', baslik: 'Otomatik yedek', metin: y.otomatik || 'Uygulama her kapatıldığında tam yedek alınır.', dugme: null };
}

// `okunamayanlar`: file names of the dashboard's documents that did not read; then "all is
// well" is never said, the first item names them.
export function dikkatMaddeleri(ozet, yedekDurumu, okunamayanlar = []) {
  const m = [];
  if (okunamayanlar.length) m.push({ ton: 'kritik', ...okunamayanBelgeMaddesi(okunamayanlar), dugme: null });
  for (const e of ozet.eksik) {
    m.push({
      ton: 'kritik', baslik: 'ÖKC ' + e.sicilNo + ' · ' + e.gunler.length + ' gün Z raporu girilmemiş',
      metin: e.gunler.slice(0, 5).map(gunMetni).join(', ') + devami(e.gunler, 5), dugme: 'Z raporu gir', sekme: 'giris',
    });
  }
  if (ozet.fisNoBos.length) {
    const l = ozet.fisNoBos;
    m.push({
      ton: 'uyar', baslik: l.length + ' fişte fiş numarası boş',
      metin: 'Tutanakta boş görünür: ' + l.slice(0, 3).map((f) => gunMetni(f.tarih) + ' ÖKC ' + f.sicilNo).join(', ') + devami(l, 3),
      dugme: 'Fişleri aç', sekme: 'fatura',
    });
  }
  for (const { satir: r, fis } of ozet.asan.slice(0, 3)) {
    m.push({
      ton: 'uyar', baslik: 'Fiş tutarı Z raporunu aşıyor · ' + satirAdi(r),
      metin: 'Fişler ' + iki(fis.miktar) + ' L / ' + iki(fis.tutar) + LIRA + ', Z raporu ' + iki(r.miktarArti) + ' L / ' + iki(r.tutarArti) + LIRA,
      dugme: 'Kontrol et', sekme: 'fatura',
    });
  }
  for (const { satir: r, net } of ozet.eksi.slice(0, 3)) {
    m.push({
      ton: 'kritik', baslik: 'Net eksiye düştü · ' + satirAdi(r),
      metin: 'Net ' + iki(net.netMiktar) + ' L / ' + iki(net.netTutar) + LIRA + ' — düşümler (TTS, UTTS, test, faturaya dönüşen fişler) Z raporundaki satıştan büyük.',
      dugme: 'Kontrol et', sekme: 'giris',
    });
  }
  if (ozet.eksi.length > 3) {
    m.push({ ton: 'kritik', baslik: ozet.eksi.length - 3 + ' Z raporu satırı daha eksiye düşmüş', metin: 'Tamamı girilen Z raporları listesinde görünür.', dugme: 'Kayıtları aç', sekme: 'giris' });
  }
  for (const { satir: r, net } of ozet.tutarsiz.slice(0, 3)) {
    m.push({
      ton: 'uyar', baslik: (Math.abs(net.netMiktar) <= TOLERANS ? 'Miktar sıfır, tutar bakiyeli' : 'Tutar sıfır, miktar bakiyeli') + ' · ' + satirAdi(r),
      metin: 'Net ' + iki(net.netMiktar) + ' L / ' + iki(net.netTutar) + LIRA + ' — biri sıfırken diğerinin bakiye vermesi genelde eksik ya da yanlış girilmiş düşümdür.',
      dugme: 'Kontrol et', sekme: 'giris',
    });
  }
  if (ozet.tutarsiz.length > 3) {
    m.push({ ton: 'uyar', baslik: ozet.tutarsiz.length - 3 + ' Z raporu satırında daha miktar ve tutar uyuşmuyor', metin: 'Tamamı girilen Z raporları listesinde görünür.', dugme: 'Kayıtları aç', sekme: 'giris' });
  }
  if (!m.length) {
    m.push({ ton: 'iyi', baslik: 'Her şey yolunda', metin: 'Eksik Z raporu, eksiye düşen net, boş fiş numarası veya tutar uyuşmazlığı yok.', dugme: null });
  }
  m.push(yedekMaddesi(yedekDurumu));
  return m;
}

// --- Cards ---------------------------------------------------------------------------------

export function okcTablosu(ozet, ayarlar, bilesenler) {
  const eksik = new Map(ozet.eksik.map((e) => [e.sicilNo, e.gunler.length]));
  const sutunlar = [{ anahtar: 'toplam', ad: 'Toplam satış' }, ...bilesenler];
  const toplam = { z: 0, eksik: 0, degerler: sutunlar.map(() => ({ tutar: 0, miktar: 0 })) };
  const gorulen = new Set();
  const satirlar = [];
  for (const o of (ayarlar && ayarlar.okcs) || []) {
    if (!o || gorulen.has(o.sicilNo)) continue;
    gorulen.add(o.sicilNo);
    const x = ozet.okc[o.sicilNo];
    const degerler = sutunlar.map((s) => {
      const b = bilesenOf(x && x.dagilim, s.anahtar);
      return { tutar: b.tutar, miktar: b.miktar };
    });
    const s = { sicilNo: o.sicilNo, sube: okcSubeAdi(ayarlar, o.sicilNo), z: x ? x.z.size : 0, eksik: eksik.get(o.sicilNo) || 0, degerler };
    toplam.z += s.z;
    toplam.eksik += s.eksik;
    degerler.forEach((d, i) => {
      toplam.degerler[i].tutar += d.tutar;
      toplam.degerler[i].miktar += d.miktar;
    });
    satirlar.push(s);
  }
  return { sutunlar, satirlar, toplam };
}

export function cinsDagilimi(ozet, bilesenler) {
  const liste = Object.entries(ozet.cins).map(([cins, c]) => ({ cins, c, satis: bilesenOf(c.dagilim, 'toplam') }));
  liste.sort((a, b) => b.satis.tutar - a.satis.tutar);
  const butun = liste.reduce((s, x) => s + Math.max(0, x.satis.tutar), 0) || 1;
  const yuzde = (v) => Math.round(Math.max(0, (v / butun) * 100) * 10) / 10;
  return liste.map(({ cins, c, satis }) => {
    const d = c.dagilim;
    const diger = bilesenOf(d, 'utts').tutar + bilesenOf(d, 'tts').tutar + bilesenOf(d, 'test').tutar;
    const parcalar = bilesenler.map((b) => b.ad + ' ' + tamSayiYaz(bilesenOf(d, b.anahtar).tutar) + LIRA);
    return {
      cins,
      bolumler: [
        { genislik: yuzde(bilesenOf(d, 'net').tutar), saydamlik: 1 },
        { genislik: yuzde(bilesenOf(d, 'fatura').tutar), saydamlik: 0.55 },
        { genislik: yuzde(diger), saydamlik: 0.28 },
      ],
      ipucu: bilesenler.map((b) => b.ad + ': ' + tamSayiYaz(bilesenOf(d, b.anahtar).tutar) + LIRA).join(' · '),
      tutar: tamSayiYaz(satis.tutar) + LIRA,
      pay: '%' + payMetni(satis.tutar, butun, 1) + ' · ' + tamSayiYaz(satis.miktar) + ' L',
      ayrinti: parcalar.join(' · '),
    };
  });
}

export function musteriKarti(ozet) {
  const ipucu =
    'Dönem içinde faturaya dönüşen fiş tutarı; altında fiş sayısı ve yakıt cinsine göre litre. Toplam ' + ozet.fisAdet + ' fiş · ' +
    ozet.musteriSayisi + ' müşteri · ' + tamSayiYaz(ozet.fisTutar) + LIRA + '.';
  const satirlar = ozet.musteriler.slice(0, 5).map((m, i) => ({
    sira: i + 1,
    ad: m.ad,
    alt: m.adet + ' fiş · ' + YAKIT_CINSLERI.filter((c) => m.cins[c]).map((c) => c + ' ' + tamSayiYaz(m.cins[c]) + ' L').join(', '),
    tutar: tamSayiYaz(m.tutar) + LIRA,
    pay: '%' + payMetni(m.tutar, ozet.fisTutar, 0) + ' payı · ' + tamSayiYaz(m.miktar) + ' L',
  }));
  return { ipucu, satirlar };
}

// Everything the screen draws, from the loaded year's rows and slips.
export function akaryakitOzetGorunumu({ kayitlar, fisler, ayarlar, donemId, bugun, yedekDurumu }) {
  const donem = ozetDonemi(donemId, bugun);
  const ozet = akaryakitDonemOzeti(kayitlar, fisler, ayarlar, donem.bas, donem.bit, bugun);
  const oncekiOzet =
    donem.onceki && donem.onceki.bas.slice(0, 4) === donem.bas.slice(0, 4)
      ? akaryakitDonemOzeti(kayitlar, fisler, ayarlar, donem.onceki.bas, donem.onceki.bit, bugun)
      : null;
  const dilim = dilimler(ozet, donem, bugun);
  const bilesenler = gosterilenBilesenler(ozet.dagilim);
  const oran = ayarlar && ayarlar.vatRate !== undefined ? ayarlar.vatRate : 20;
  return {
    donem,
    ozet,
    oncekiOzet,
    dilim,
    bilesenler,
    kutular: anaKutular(ozet, oncekiOzet, dilim, oran),
    grafik: yiginGrafigi(dilim, donem.dilim === 'ay'),
    dikkat: dikkatMaddeleri(ozet, yedekDurumu),
    okc: okcTablosu(ozet, ayarlar, bilesenler),
    cinsler: cinsDagilimi(ozet, bilesenler),
    musteri: musteriKarti(ozet),
  };
}
