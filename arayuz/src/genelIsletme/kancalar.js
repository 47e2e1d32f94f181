// The Z report list's rules, wired to the shell's list helpers (search folding and sort).
import { sayiyaCevir, yuvarla2 } from '../uygulamaKabugu/ortak/sayilar.js';
import { kayitToplamlari, sifirTutarliMi, metinSirasi } from './zRaporu.js';
import { subeAdi, okcAdi } from './ayarlar.js';
import { herhangiEslesir, aramaMetni } from '../uygulamaKabugu/arama.js';
import { sirala, tarihSiniri } from '../uygulamaKabugu/listeler.js';
import { sonGun, anGunu } from '../uygulamaKabugu/tarihler.js';

export function varsayilanDonem(kayitlar, yil) {
  let son = '';
  for (const k of kayitlar || []) if (String(k.tarih).startsWith(String(yil)) && k.tarih > son) son = k.tarih;
  if (!son) return { bas: '', bit: '' };
  const ay = son.slice(0, 7);
  return { bas: ay + '-01', bit: sonGun(ay) };
}

export function sinirlar(durum, kayitlar, yil) {
  const v = varsayilanDonem(kayitlar, yil);
  return { bas: tarihSiniri(durum.bas, yil, v.bas), bit: tarihSiniri(durum.bit, yil, v.bit) };
}

// What the list reads of a record again and again, worked out once per record: its totals,
// its gross per rate and its branch name. Kept while the record object lives.
const HAZIR = new WeakMap();
function hazirla(k, ayarlar) {
  let h = HAZIR.get(k);
  if (!h || h.ayarlar !== ayarlar) {
    h = { ayarlar, toplam: kayitToplamlari(k), oranlar: oranTutarlari(k), subeAd: subeAdi(ayarlar, k.subeId), z: sayiyaCevir(k.zNo) };
    HAZIR.set(k, h);
  }
  return h;
}

// Gross amount per rate of a record (rate number → sum of its line amounts).
export function oranTutarlari(k) {
  const oranlar = new Map();
  for (const x of k.kalemler || []) {
    const o = sayiyaCevir(x.oran);
    oranlar.set(o, (oranlar.get(o) || 0) + sayiyaCevir(x.tutar));
  }
  return oranlar;
}

export function listeSutunlari(ayarlar) {
  const h = (k) => hazirla(k, ayarlar);
  const s = {
    tarih: { tur: 'tarih', deger: (k) => k.tarih },
    sube: { deger: (k) => h(k).subeAd },
    okc: { deger: (k) => k.sicilNo },
    zNo: { tur: 'sayi', deger: (k) => h(k).z },
    toplam: { tur: 'sayi', deger: (k) => h(k).toplam.tutar },
    kdv: { tur: 'sayi', deger: (k) => h(k).toplam.kdv },
    nakit: { tur: 'sayi', deger: (k) => sayiyaCevir(k.nakit) },
    pos: { tur: 'sayi', deger: (k) => sayiyaCevir(k.pos) },
  };
  for (const o of ayarlar.kdvOranlari || []) {
    const oran = sayiyaCevir(o.oran);
    s['oran' + o.oran] = { tur: 'sayi', deger: (k) => h(k).oranlar.get(oran) || 0 };
  }
  return s;
}

// Serials ranked once in the default locale's order, so the default sort compares numbers.
function sicilSiralari(kayitlar) {
  const siciller = [...new Set(kayitlar.map((k) => String(k.sicilNo ?? '')))].sort(metinSirasi);
  const yer = new Map();
  let sira = 0;
  siciller.forEach((s, i) => {
    if (i && metinSirasi(siciller[i - 1], s) !== 0) sira++;
    yer.set(s, sira);
  });
  return yer;
}

export function listeSatirlari(kayitlar, durum, ayarlar, yil) {
  const { bas, bit } = sinirlar(durum, kayitlar, yil);
  const oran = durum.oran === 'hepsi' ? null : sayiyaCevir(durum.oran);
  const aramaVar = aramaMetni(durum.ara) !== '';
  const suzulen = (kayitlar || []).filter((k) => {
    if (bas && k.tarih < bas) return false;
    if (bit && k.tarih > bit) return false;
    if (durum.okc !== 'hepsi' && k.sicilNo !== durum.okc) return false;
    if (durum.sube !== 'hepsi' && k.subeId !== durum.sube) return false;
    if (oran !== null && !(k.kalemler || []).some((x) => sayiyaCevir(x.oran) === oran && sayiyaCevir(x.tutar) !== 0)) return false;
    if (!aramaVar) return true;
    const h = hazirla(k, ayarlar);
    return herhangiEslesir([k.sicilNo, okcAdi(ayarlar, k.sicilNo), h.subeAd, k.zNo], durum.ara);
  });
  const sicilYeri = sicilSiralari(suzulen);
  const temel = suzulen
    .map((k) => ({ k, s: sicilYeri.get(String(k.sicilNo ?? '')), z: hazirla(k, ayarlar).z }))
    .sort((a, b) => (a.k.tarih < b.k.tarih ? 1 : a.k.tarih > b.k.tarih ? -1 : 0) || a.s - b.s || b.z - a.z)
    .map((x) => x.k);
  return sirala(temel, durum.sira, listeSutunlari(ayarlar));
}

export function listeToplamlari(satirlar, ayarlar) {
  const t = { oranlar: {}, tutar: 0, kdv: 0, nakit: 0, pos: 0 };
  for (const o of ayarlar.kdvOranlari || []) t.oranlar[o.oran] = 0;
  for (const k of satirlar) {
    const kt = hazirla(k, ayarlar).toplam;
    t.tutar += kt.tutar;
    t.kdv += kt.kdv;
    t.nakit += sayiyaCevir(k.nakit);
    t.pos += sayiyaCevir(k.pos);
    for (const x of k.kalemler || []) {
      const o = sayiyaCevir(x.oran);
      if (o in t.oranlar) t.oranlar[o] += sayiyaCevir(x.tutar);
    }
  }
  for (const o of Object.keys(t.oranlar)) t.oranlar[o] = yuvarla2(t.oranlar[o]);
  for (const a of ['tutar', 'kdv', 'nakit', 'pos']) t[a] = yuvarla2(t[a]);
  return t;
}

export function aktarimRozeti(k, gunMetniIslevi) {
  if (sifirTutarliMi(k)) return { tur: 'sifir', metin: 'Sıfır · aktarılmaz', baslik: 'Sıfır tutarlı Z raporu muhasebe fişlerine eklenmez' };
  if (k.aktarim) {
    return {
      tur: 'aktarildi',
      metin: 'Aktarıldı ' + gunMetniIslevi(anGunu(k.aktarim.tarih)),
      baslik: String(k.aktarim.dosya || '') + (k.aktarim.fisNo !== undefined && k.aktarim.fisNo !== null && k.aktarim.fisNo !== '' ? ' · Fiş ' + k.aktarim.fisNo : ''),
    };
  }
  return { tur: 'yok', metin: 'Aktarılmadı', baslik: '' };
}
