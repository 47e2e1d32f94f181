// The dashboard's rules: the chosen period and the one it is compared with, the period's
// sums, the things to check and the comparison badge. Records of several years may be given
// together: a period that crosses the new year needs both.
import { sayiyaCevir, yuvarla2, tutarYaz, birOndalikYaz, oranEtiketi } from '../uygulamaKabugu/ortak/sayilar.js';
import { okcAdi, hesapPlani, kalemHesabi, subeAdi } from './ayarlar.js';
import { kayitToplamlari, sifirTutarliMi, aktarildiMi } from './zRaporu.js';
import { AYLAR, bugun as bugunMetni, gunEkle, gunCoz, gunMetni, sonGun, ayEkle, donemAdi } from '../uygulamaKabugu/tarihler.js';

export const DONEMLER = Object.freeze([
  { id: 'ay', ad: 'Bu ay' },
  { id: 'gecen', ad: 'Geçen ay' },
  { id: '30', ad: 'Son 30 gün' },
]);

const TL = '\u00a0₺';
const para = (v) => tutarYaz(v) + TL;
const yazi = (v) => (v === null || v === undefined ? '' : String(v));

// `yillar` are the calendar years whose records the screen must load: every comparison
// period and the unexported months reach back into the previous year at most.
export function donemAraligi(donem, bugun) {
  const c = gunCoz(bugun);
  const ay = bugun.slice(0, 7);
  const gecen = ayEkle(ay, -1);
  let r;
  if (donem === 'gecen') {
    const onceki = ayEkle(ay, -2);
    r = { baslik: donemAdi(gecen) + ' özeti', bas: gecen + '-01', bit: sonGun(gecen), kiyasBas: onceki + '-01', kiyasBit: sonGun(onceki), kiyasEtiketi: donemAdi(onceki) };
  } else if (donem === '30') {
    const bas = gunEkle(bugun, -29);
    r = { baslik: 'Son 30 gün özeti', bas, bit: bugun, kiyasBas: gunEkle(bas, -30), kiyasBit: gunEkle(bas, -1), kiyasEtiketi: 'önceki 30 gün' };
  } else {
    const son = gunCoz(sonGun(gecen)).gun;
    const gun = Math.min(c.gun, son);
    r = {
      baslik: AYLAR[c.ay - 1] + ' ' + c.yil + ' özeti', bas: ay + '-01', bit: bugun,
      kiyasBas: gecen + '-01', kiyasBit: gecen + '-' + String(gun).padStart(2, '0'),
      kiyasEtiketi: donemAdi(gecen) + ' ilk ' + gun + ' gün',
    };
  }
  return { ...r, yillar: [c.yil - 1, c.yil] };
}

function icinde(k, bas, bit) {
  const t = yazi(k && k.tarih);
  return t >= bas && t <= bit;
}

export function donemOzeti(kayitlar, ayarlar, bas, bit) {
  const liste = (Array.isArray(kayitlar) ? kayitlar : []).filter((k) => icinde(k, bas, bit));
  const o = { liste, adet: liste.length, tutar: 0, kdv: 0, matrah: 0, nakit: 0, pos: 0, gunler: {}, subeler: {}, oranlar: {}, hesaplar: {} };
  const planlar = new Map();
  for (const k of liste) {
    const t = kayitToplamlari(k);
    const nakit = sayiyaCevir(k.nakit);
    const pos = sayiyaCevir(k.pos);
    o.tutar += t.tutar; o.kdv += t.kdv; o.matrah += t.matrah; o.nakit += nakit; o.pos += pos;
    const g = (o.gunler[k.tarih] ||= { nakit: 0, pos: 0, tutar: 0, kdv: 0, adet: 0 });
    g.nakit += nakit; g.pos += pos; g.tutar += t.tutar; g.kdv += t.kdv; g.adet += 1;
    const subeId = yazi(k.subeId);
    const s = (o.subeler[subeId] ||= { tutar: 0, gunler: new Set() });
    s.tutar += t.tutar;
    s.gunler.add(k.tarih);
    if (!planlar.has(subeId)) planlar.set(subeId, hesapPlani(ayarlar, subeId));
    for (const kalem of Array.isArray(k.kalemler) ? k.kalemler : []) {
      const oran = sayiyaCevir(kalem.oran);
      const r = (o.oranlar[oran] ||= { matrah: 0, kdv: 0, tutar: 0 });
      r.matrah += sayiyaCevir(kalem.matrah); r.kdv += sayiyaCevir(kalem.kdv); r.tutar += sayiyaCevir(kalem.tutar);
      const h = kalemHesabi(planlar.get(subeId), kalem);
      const hs = (o.hesaplar[subeId + '\u0000' + h.id] ||= { subeId, ad: yazi(h.ad), kod: yazi(h.kod), matrah: 0 });
      hs.matrah += sayiyaCevir(kalem.matrah);
    }
  }
  for (const a of ['tutar', 'kdv', 'matrah', 'nakit', 'pos']) o[a] = yuvarla2(o[a]);
  return o;
}

const sirasi = (a, b) => (a.tarih < b.tarih ? 1 : a.tarih > b.tarih ? -1 : yazi(a.sicilNo) < yazi(b.sicilNo) ? -1 : yazi(a.sicilNo) > yazi(b.sicilNo) ? 1 : 0);
const kucuk = (v) => sayiyaCevir(v) < -0.005;
const sifir = (v) => Math.abs(sayiyaCevir(v)) <= 0.005;

function formEylemi(k) {
  return { tur: 'form', sicilNo: yazi(k.sicilNo), tarih: yazi(k.tarih) };
}

function eksikRaporlar(liste, okcler, bas, bit, bugun) {
  const son = gunEkle(bugun, -1) < bit ? gunEkle(bugun, -1) : bit;
  const gunler = new Map();
  for (const k of liste) {
    if (k.tarih < bas || k.tarih > son) continue;
    if (!gunler.has(k.tarih)) gunler.set(k.tarih, new Set());
    gunler.get(k.tarih).add(yazi(k.sicilNo));
  }
  const eksik = [];
  for (const tarih of [...gunler.keys()].sort().reverse()) {
    const olan = gunler.get(tarih);
    for (const sicil of okcler) if (!olan.has(sicil)) eksik.push({ sicil, tarih, sayi: olan.size });
  }
  return eksik;
}

function zNoAtlamalari(kayitlar, ayarlar, okcler, bas, yil) {
  const maddeler = [];
  const siciller = [...okcler];
  for (const k of kayitlar) if (!siciller.includes(yazi(k.sicilNo))) siciller.push(yazi(k.sicilNo));
  for (const sicil of siciller) {
    const zler = kayitlar
      .filter((k) => yazi(k.sicilNo) === sicil && yazi(k.tarih).slice(0, 4) === yil && /^\d+$/.test(yazi(k.zNo).trim()))
      .map((k) => ({ k, no: Number(yazi(k.zNo).trim()) }))
      .sort((x, y) => x.no - y.no);
    for (let i = 1; i < zler.length; i++) {
      const a = zler[i - 1].no;
      const b = zler[i].no;
      const sonraki = zler[i].k;
      if (b - a < 2 || b - a > 20 || sonraki.tarih < bas) continue;
      const yok = b - a === 2 ? String(a + 1) : a + 1 + '–' + (b - 1);
      maddeler.push({
        tur: 'warn', baslik: okcAdi(ayarlar, sicil) + ' · ' + gunMetni(sonraki.tarih),
        aciklama: 'Z-No sırasında atlama: ' + a + "'den " + b + "'ye geçildi, " + yok + ' yok.',
        dugme: 'Kontrol et', eylem: formEylemi(sonraki),
      });
    }
  }
  return maddeler;
}

function aktarilmamisAylar(kayitlar, ay) {
  const aylar = new Map();
  for (const k of kayitlar) {
    const p = yazi(k.tarih).slice(0, 7);
    if (!(p < ay) || sifirTutarliMi(k)) continue;
    const s = aylar.get(p) || { toplam: 0, aktarilan: 0 };
    s.toplam += 1;
    if (aktarildiMi(k)) s.aktarilan += 1;
    aylar.set(p, s);
  }
  return [...aylar].filter(([, s]) => s.aktarilan < s.toplam).sort((a, b) => (a[0] < b[0] ? 1 : -1)).slice(0, 3)
    .map(([p, s]) => ({
      tur: 'warn', baslik: donemAdi(p) + ' fişleri',
      aciklama: s.aktarilan === 0
        ? s.toplam + " Z raporunun hiçbiri Excel'e aktarılmadı."
        : s.toplam + ' Z raporundan ' + s.aktarilan + "'i aktarıldı, " + (s.toplam - s.aktarilan) + ' rapor aktarılmadı.',
      dugme: 'Aktar', eylem: { tur: 'fisler', ay: p, yil: Number(p.slice(0, 4)) },
    }));
}

// {maddeler, eksikSayisi, konuSayisi}. `bugun` is never examined: its reports may still come.
export function dikkatListesi({ kayitlar, ayarlar, bas, bit, bugun }) {
  const hepsi = Array.isArray(kayitlar) ? kayitlar : [];
  const okcler = (Array.isArray(ayarlar && ayarlar.okcs) ? ayarlar.okcs : []).map((o) => yazi(o && o.sicilNo)).filter(Boolean);
  const donem = hepsi.filter((k) => icinde(k, bas, bit)).sort(sirasi);
  const maddeler = [];

  const eksik = eksikRaporlar(donem, okcler, bas, bit, bugun);
  for (const e of eksik.slice(0, 4)) {
    maddeler.push({
      tur: 'crit', baslik: okcAdi(ayarlar, e.sicil) + ' · ' + gunMetni(e.tarih),
      aciklama: 'Bu ÖKC için Z raporu girilmedi; o gün ' + e.sayi + ' cihazın raporu var.',
      dugme: 'Gir', eylem: { tur: 'form', sicilNo: e.sicil, tarih: e.tarih },
    });
  }
  if (eksik.length > 4) {
    maddeler.push({ tur: 'warn', baslik: eksik.length - 4 + ' eksik Z raporu daha', aciklama: 'Z raporu girişi sayfasındaki listede tarih aralığını daraltarak denetleyin.', dugme: null });
  }

  maddeler.push(...zNoAtlamalari(hepsi, ayarlar, okcler, bas, bugun.slice(0, 4)));
  maddeler.push(...aktarilmamisAylar(hepsi, bugun.slice(0, 7)));

  const eksiler = donem.filter((k) => kucuk(k.nakit) || kucuk(k.pos) || kucuk(kayitToplamlari(k).tutar)
    || (k.kalemler || []).some((l) => kucuk(l.tutar) || kucuk(l.kdv) || kucuk(l.matrah)));
  for (const k of eksiler.slice(0, 3)) {
    maddeler.push({
      tur: 'crit', baslik: 'Eksi tutar · ' + okcAdi(ayarlar, k.sicilNo) + ' · ' + gunMetni(k.tarih),
      aciklama: 'Z-No ' + yazi(k.zNo) + ': toplam ' + para(kayitToplamlari(k).tutar) + ', nakit ' + para(k.nakit) + ', POS ' + para(k.pos) + '. Eksi tutar muhasebe fişine ters kayıt olarak gider.',
      dugme: 'Kontrol et', eylem: formEylemi(k),
    });
  }
  if (eksiler.length > 3) {
    maddeler.push({ tur: 'crit', baslik: eksiler.length - 3 + ' Z raporunda daha eksi tutar var', aciklama: 'Tamamı girilen Z raporları listesinde görünür.', dugme: null });
  }

  const uyusmayan = donem.filter((k) => (k.kalemler || []).some((l) => sayiyaCevir(l.oran) !== 0 && sifir(l.tutar) !== sifir(l.kdv)));
  for (const k of uyusmayan.slice(0, 3)) {
    maddeler.push({
      tur: 'warn', baslik: 'Tutar ve KDV uyuşmuyor · ' + okcAdi(ayarlar, k.sicilNo) + ' · ' + gunMetni(k.tarih),
      aciklama: 'Z-No ' + yazi(k.zNo) + ': bir satırda tutar varken KDV sıfır ya da tersi. Genelde elle düzeltilen KDV hücresinden kaynaklanır.',
      dugme: 'Kontrol et', eylem: formEylemi(k),
    });
  }
  if (uyusmayan.length > 3) {
    maddeler.push({ tur: 'warn', baslik: uyusmayan.length - 3 + ' Z raporunda daha tutar ve KDV uyuşmuyor', aciklama: 'Tamamı girilen Z raporları listesinde görünür.', dugme: null });
  }

  const dengesiz = donem.filter((k) => Math.abs(yuvarla2(sayiyaCevir(k.nakit) + sayiyaCevir(k.pos) - kayitToplamlari(k).tutar)) > 0.01);
  if (dengesiz.length) {
    maddeler.push({
      tur: 'crit', baslik: 'Nakit + POS dengesi',
      aciklama: dengesiz.length + ' Z raporunda nakit + POS toplamı rapor toplamından farklı; muhasebe fişi dengelenmez.',
      dugme: 'Kontrol et', eylem: formEylemi(dengesiz[0]),
    });
  } else if (donem.length) {
    maddeler.push({ tur: 'ok', baslik: 'Nakit + POS dengesi', aciklama: 'Dönemdeki ' + donem.length + ' Z raporunun tamamı dengeli; fişlerde fark yok.', dugme: null });
  }

  return { maddeler, eksikSayisi: eksik.length, konuSayisi: maddeler.filter((m) => m.tur !== 'ok').length };
}

export function degisimOrani(simdiki, onceki) {
  const c = sayiyaCevir(simdiki);
  const e = sayiyaCevir(onceki);
  if (e === 0) return { yon: 'duz', metin: '—' };
  const r = ((c - e) / e) * 100;
  const yon = Math.abs(r) < 0.5 ? 'duz' : r > 0 ? 'yukari' : 'asagi';
  return { yon, metin: (r > 0 ? '+' : r < 0 ? '-' : '') + '%' + birOndalikYaz(Math.abs(r)) };
}

// The dashboard's one clock: tests and the screen pass their own.
export function bugununTarihi(simdi = new Date()) {
  return bugunMetni(simdi);
}

// The six completed months before the current one, oldest first.
export function sonAltiAy(kayitlar, bugun) {
  const ay = bugun.slice(0, 7);
  return [6, 5, 4, 3, 2, 1].map((n) => {
    const p = ayEkle(ay, -n);
    const o = donemOzeti(kayitlar, null, p + '-01', sonGun(p));
    return { ay: p, tutar: yuvarla2(o.tutar), kdv: yuvarla2(o.kdv), adet: o.adet };
  });
}

const oranSirasi = (a, b) => a - b;

// Everything the dashboard shows for a period, from the records of the previous and the
// current year.
export function ozetGorunumu({ kayitlar, ayarlar, donem, bugun }) {
  const a = donemAraligi(donem, bugun);
  const o = donemOzeti(kayitlar, ayarlar, a.bas, a.bit);
  const k = donemOzeti(kayitlar, ayarlar, a.kiyasBas, a.kiyasBit);
  const dikkat = dikkatListesi({ kayitlar, ayarlar, bas: a.bas, bit: a.bit, bugun });
  const subeler = Array.isArray(ayarlar && ayarlar.subeler) ? ayarlar.subeler : [];
  const okcler = Array.isArray(ayarlar && ayarlar.okcs) ? ayarlar.okcs : [];
  const gunListesi = [];
  for (let g = a.bas; g <= a.bit && gunListesi.length < 400; g = gunEkle(g, 1)) {
    const d = o.gunler[g] || { nakit: 0, pos: 0, tutar: 0, kdv: 0, adet: 0 };
    gunListesi.push({ tarih: g, nakit: yuvarla2(d.nakit), pos: yuvarla2(d.pos), tutar: yuvarla2(d.tutar), kdv: yuvarla2(d.kdv), adet: d.adet });
  }
  const pay = (x) => (x.tutar ? (x.pos / x.tutar) * 100 : 0);
  const gunSayisi = Object.keys(o.gunler).length;
  const sonTarih = (Array.isArray(kayitlar) ? kayitlar : []).reduce((m, r) => (yazi(r.tarih) > m ? yazi(r.tarih) : m), '');
  const kutular = [
    { ad: 'Satış (KDV dahil)', deger: para(o.tutar), rozet: degisimOrani(o.tutar, k.tutar), kucuk: a.kiyasEtiketi + ': ' + para(k.tutar), egri: gunListesi.map((d) => d.tutar), renk: 'metin' },
    { ad: 'Hesaplanan KDV', deger: para(o.kdv), rozet: degisimOrani(o.kdv, k.kdv), kucuk: 'Matrah ' + para(o.matrah), egri: gunListesi.map((d) => d.kdv), renk: 'birincil' },
    { ad: 'POS payı', deger: '%' + birOndalikYaz(pay(o)), rozet: degisimOrani(pay(o), pay(k)), kucuk: 'Nakit ' + para(o.nakit) + ' · POS ' + para(o.pos), egri: gunListesi.map(pay), renk: 'birincil' },
    {
      ad: 'Z raporu', deger: String(o.adet), rozet: { yon: 'duz', metin: gunSayisi + ' gün' },
      kucuk: (dikkat.eksikSayisi ? dikkat.eksikSayisi + ' eksik rapor · ' : 'Eksik rapor yok · ') + okcler.length + ' ÖKC', egri: gunListesi.map((d) => d.adet), renk: 'metin',
    },
  ];
  const subeSirasi = [...subeler.map((s) => s.id), ...Object.keys(o.subeler).filter((id) => !subeler.some((s) => s.id === id))];
  const subeCubuklari = subeSirasi.map((id, i) => {
    const s = o.subeler[id] || { tutar: 0, gunler: new Set() };
    const okcSayisi = okcler.filter((x) => x.subeId === id).length;
    const sube = subeler.find((x) => x.id === id);
    return {
      ad: sube ? sube.ad || sube.kod || 'Tanımsız' : 'Tanımsız', deger: yuvarla2(s.tutar), renk: i % 2 ? 'birincil' : 'metin',
      kucuk: okcSayisi + ' ÖKC · ' + s.gunler.size + ' gün · ÖKC başına günlük ort. ' + para(s.tutar / Math.max(1, s.gunler.size) / Math.max(1, okcSayisi)),
    };
  }).sort((x, y) => y.deger - x.deger);
  const oranlar = [...new Set([...(ayarlar && ayarlar.kdvOranlari ? ayarlar.kdvOranlari.map((x) => sayiyaCevir(x.oran)) : []), ...Object.keys(o.oranlar).map(Number)])].sort(oranSirasi);
  const oranCubuklari = oranlar.map((r, i) => {
    const v = o.oranlar[r] || { matrah: 0, kdv: 0 };
    return { ad: oranEtiketi(r), deger: yuvarla2(v.matrah), renk: 'seq-' + Math.min(4, i + 1), kucuk: r === 0 ? 'İstisna, KDV yok' : 'Hesaplanan KDV ' + para(v.kdv) };
  });
  // with more than one branch the same account name can appear twice: each row names its branch
  const cokSubeli = ((ayarlar && ayarlar.subeler) || []).length > 1 || new Set(Object.values(o.hesaplar).map((h) => h.subeId)).size > 1;
  const hesaplar = Object.values(o.hesaplar).sort((x, y) => y.matrah - x.matrah).slice(0, 6)
    .map((h) => ({ ad: h.ad, kod: h.kod, sube: cokSubeli ? subeAdi(ayarlar, h.subeId) : '', matrah: yuvarla2(h.matrah), pay: '%' + (o.matrah ? Math.round((h.matrah / o.matrah) * 100) : 0) }));
  return {
    aralik: a, ozet: o, kutular, gunler: gunListesi, dikkat, subeCubuklari, oranCubuklari, hesaplar, aylar: sonAltiAy(kayitlar, bugun),
    sonRapor: sonTarih ? ' · son Z raporu ' + gunMetni(sonTarih) + (sonTarih === bugun ? ' (bugün)' : sonTarih === gunEkle(bugun, -1) ? ' (dün)' : '') : ' · henüz Z raporu yok',
  };
}
