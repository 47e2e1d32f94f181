// Rules behind the buttons of the two settings sections: adding a rate, deleting a branch or a
// register (judged on the loaded year).
import { okcAciklamasi } from './ayarlar.js';
import { sayiyaCevir, oranEtiketi } from '../uygulamaKabugu/ortak/sayilar.js';

function yilOneki(yil, metin) {
  if (yil !== undefined && yil !== null && yil !== '') return yil + ' yılında ' + metin;
  return metin.charAt(0).toLocaleUpperCase('tr-TR') + metin.slice(1);
}

export function subeBasligi(sube) {
  const parcalar = [String(sube.kod ?? '').trim(), String(sube.ad ?? '').trim()].filter(Boolean);
  return parcalar.length ? parcalar.join(' · ') : 'Yeni şube';
}

export function subeSilmeDenetimi(ayarlar, subeId, kayitlar, yil) {
  const sube = (ayarlar.subeler || []).find((s) => s.id === subeId);
  if (!sube) return { tur: 'yok' };
  const okcs = (ayarlar.okcs || []).filter((o) => o.subeId === subeId);
  const siciller = new Set(okcs.map((o) => String(o.sicilNo ?? '')).filter((s) => s !== ''));
  const adet = (kayitlar || []).filter((k) => k.subeId === subeId || siciller.has(k.sicilNo)).length;
  if (adet) return { tur: 'engel', mesaj: yilOneki(yil, 'bu şubeye ait ' + adet + ' Z raporu var; şube silinemez.') };
  let metin = '“' + subeBasligi(sube) + '” şubesi ve ' + (sube.matrahHesaplari || []).length + ' matrah hesabı silinecek.';
  if (okcs.length) metin += ' ' + okcs.length + " ÖKC şubesiz kalır.";
  metin += ' Ayarları kaydedince kalıcı olur.';
  return { tur: 'sor', baslik: 'Şube silinsin mi?', metin };
}

export function subeyiSil(ayarlar, subeId) {
  const subeler = (ayarlar.subeler || []).filter((s) => s.id !== subeId);
  return {
    ...ayarlar,
    subeler,
    okcs: (ayarlar.okcs || []).map((o) => (o.subeId === subeId ? { ...o, subeId: '', ad: okcAciklamasi(subeler, { ...o, subeId: '' }) } : o)),
  };
}

export function okcSilmeDenetimi(okc, kayitlar, yil) {
  const sicil = String(okc.sicilNo ?? '');
  if (!sicil.trim() && !String(okc.ad ?? '').trim()) return { tur: 'hemen' };
  const adet = sicil ? (kayitlar || []).filter((k) => k.sicilNo === sicil).length : 0;
  if (adet) return { tur: 'engel', mesaj: yilOneki(yil, "bu ÖKC'ye ait " + adet + ' Z raporu var; silinemez.') };
  const metin = (sicil.trim() ? sicil : 'Sicil numarası yazılmamış') + (okc.ad ? ' (' + okc.ad + ')' : '') + " ÖKC'si silinecek. Ayarları kaydedince kalıcı olur.";
  return { tur: 'sor', baslik: 'ÖKC silinsin mi?', metin };
}

// "Oran ekle": nothing for an empty field or a rate already there; rate 0 gets no VAT name.
export function oranEkle(ayarlar, yazilan) {
  if (String(yazilan ?? '').trim() === '') return ayarlar;
  const oran = sayiyaCevir(yazilan);
  const oranlar = ayarlar.kdvOranlari || [];
  if (oranlar.some((k) => sayiyaCevir(k.oran) === oran)) return ayarlar;
  const yeni = { oran, kdvHesap: '', kdvHesapAdi: oran === 0 ? '' : 'Hesaplanan KDV ' + oranEtiketi(oran) };
  return { ...ayarlar, kdvOranlari: [...oranlar, yeni].sort((a, b) => a.oran - b.oran) };
}
