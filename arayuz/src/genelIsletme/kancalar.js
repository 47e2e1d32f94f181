// The Z report list's rules, wired to the shell's list helpers (search folding and sort).
import { sayiyaCevir, yuvarla2 } from './sayilar.js';
import { kayitToplamlari, sifirTutarliMi, metinSirasi } from './zRaporu.js';
import { subeAdi, okcAdi } from './ayarlar.js';
import { herhangiEslesir } from '../uygulamaKabugu/arama.js';
import { sirala, tarihSiniri } from '../uygulamaKabugu/listeler.js';
import { sonGun } from '../uygulamaKabugu/tarihler.js';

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

function oranTutari(k, oran) {
  return (k.kalemler || []).filter((x) => sayiyaCevir(x.oran) === oran).reduce((s, x) => s + sayiyaCevir(x.tutar), 0);
}

export function listeSutunlari(ayarlar) {
  const s = {
    tarih: { tur: 'tarih', deger: (k) => k.tarih },
    sube: { deger: (k) => subeAdi(ayarlar, k.subeId) },
    okc: { deger: (k) => k.sicilNo },
    zNo: { tur: 'sayi', deger: (k) => sayiyaCevir(k.zNo) },
    toplam: { tur: 'sayi', deger: (k) => kayitToplamlari(k).tutar },
    kdv: { tur: 'sayi', deger: (k) => kayitToplamlari(k).kdv },
    nakit: { tur: 'sayi', deger: (k) => sayiyaCevir(k.nakit) },
    pos: { tur: 'sayi', deger: (k) => sayiyaCevir(k.pos) },
  };
  for (const o of ayarlar.kdvOranlari || []) s['oran' + o.oran] = { tur: 'sayi', deger: (k) => oranTutari(k, sayiyaCevir(o.oran)) };
  return s;
}

export function listeSatirlari(kayitlar, durum, ayarlar, yil) {
  const { bas, bit } = sinirlar(durum, kayitlar, yil);
  const oran = durum.oran === 'hepsi' ? null : sayiyaCevir(durum.oran);
  const suzulen = (kayitlar || []).filter((k) => {
    if (bas && k.tarih < bas) return false;
    if (bit && k.tarih > bit) return false;
    if (durum.okc !== 'hepsi' && k.sicilNo !== durum.okc) return false;
    if (durum.sube !== 'hepsi' && k.subeId !== durum.sube) return false;
    if (oran !== null && !(k.kalemler || []).some((x) => sayiyaCevir(x.oran) === oran && sayiyaCevir(x.tutar) !== 0)) return false;
    return herhangiEslesir([k.sicilNo, okcAdi(ayarlar, k.sicilNo), subeAdi(ayarlar, k.subeId), k.zNo], durum.ara);
  });
  const temel = suzulen.sort(
    (a, b) => (a.tarih < b.tarih ? 1 : a.tarih > b.tarih ? -1 : 0) || metinSirasi(a.sicilNo, b.sicilNo) || sayiyaCevir(b.zNo) - sayiyaCevir(a.zNo),
  );
  return sirala(temel, durum.sira, listeSutunlari(ayarlar));
}

export function listeToplamlari(satirlar, ayarlar) {
  const t = { oranlar: {}, tutar: 0, kdv: 0, nakit: 0, pos: 0 };
  for (const o of ayarlar.kdvOranlari || []) t.oranlar[o.oran] = 0;
  for (const k of satirlar) {
    const kt = kayitToplamlari(k);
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
      metin: 'Aktarıldı ' + gunMetniIslevi(String(k.aktarim.tarih || '').slice(0, 10)),
      baslik: String(k.aktarim.dosya || '') + (k.aktarim.fisNo !== undefined && k.aktarim.fisNo !== null && k.aktarim.fisNo !== '' ? ' · Fiş ' + k.aktarim.fisNo : ''),
    };
  }
  return { tur: 'yok', metin: 'Aktarılmadı', baslik: '' };
}
