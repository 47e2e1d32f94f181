// The slip-import wizard's own rules: reading a chosen file into the mapping step, the texts
// and filters of the check and result steps, and the sample and error-report workbooks.
import { dosyaSatirlariParcali, kitapMi, metinDegilMi, EN_COK_SATIR } from './aktarimDosyasi.js';
import {
  AKTARIM_ALANLARI, ORNEK_BASLIKLAR, ORNEK_GENISLIKLER, DURUM_ETIKETLERI, baslikSatiriBul, aktarimTarihiCoz, hataRaporuTablosu,
  adimAdimCalistir,
} from './fisAktarimi.js';
import { tabloSayfasi, sayfaEkle, yeniKitap } from '../disaAktarmaYardimcilari/sayfa.js';
import { tutarYaz } from '../uygulamaKabugu/ortak/sayilar.js';
import { gunMetni } from '../uygulamaKabugu/tarihler.js';

export const ADIM_ADLARI = Object.freeze(['Dosya', 'Sütun eşleştirme', 'Kontrol', 'Aktar ve sonuç']);
export const YEDEK_SINIRI = 100;

export const MESAJLAR = Object.freeze({
  okunamadi: 'Dosya okunamadı. .xlsx, .xls ya da .csv dosyası seçin.',
  bos: 'Seçilen dosya boş.',
  satirYok: 'Dosyada başlık satırından sonra dolu satır yok.',
  uzanti: 'Yalnız .xlsx, .xls ya da .csv dosyası aktarılabilir.',
});

const UZANTI = /\.(xlsx|xlsm|xls|csv)$/i;
export const uzantiUygunMu = (ad) => UZANTI.test(String(ad ?? '').trim());

const hataMetni = (e) => (e && e.message ? e.message : String(e ?? ''));
const doluMu = (satir) => Array.isArray(satir) && satir.some((h) => String(h ?? '').trim() !== '');
const binlik = (n) => n.toLocaleString('tr-TR');

export function cokBuyukMesaji(enCok = EN_COK_SATIR) {
  return 'Dosya çok büyük: bir aktarımda en çok ' + binlik(enCok) + ' satır alınır. Dosyayı parçalara bölüp ayrı ayrı aktarın.';
}

// The file's bytes to what the mapping step needs, or {hata} with the one message the user sees.
// Text runs in slices (see `adimAdimCalistir`); a workbook goes to `kitapOku(veri, enCok)` when
// given (a promise of its lines, null when stopped), with an open-ended progress meanwhile.
// null when the user stopped it.
export async function dosyayiHazirla(veri, { ad = null, bekle, sure, iptalMi, ilerleme, enCok = EN_COK_SATIR, dilim, kitapOku } = {}) {
  const boyut = veri ? veri.byteLength ?? veri.length ?? 0 : 0;
  if (!boyut) return { hata: MESAJLAR.bos };
  if (!kitapMi(veri) && metinDegilMi(veri)) return { hata: MESAJLAR.okunamadi };
  let satirlar;
  try {
    if (kitapOku && kitapMi(veri)) {
      if (ilerleme) ilerleme({ belirsiz: true });
      satirlar = await kitapOku(veri, enCok);
    } else {
      satirlar = await adimAdimCalistir(dosyaSatirlariParcali(veri, { enCok, dilim }), { bekle, sure, iptalMi, ilerleme });
    }
  } catch (e) {
    const neden = hataMetni(e);
    return { hata: /parola/i.test(neden) || (e && e.gosterilir) ? neden : MESAJLAR.okunamadi };
  }
  if (satirlar === null || (iptalMi && iptalMi())) return null;
  if (satirlar.length > enCok + 1) return { hata: cokBuyukMesaji(enCok) };
  const { baslikIndeksi, basliklar, eslesme } = baslikSatiriBul(satirlar);
  const ilkVeri = satirlar.findIndex((s, i) => i > baslikIndeksi && doluMu(s));
  if (ilkVeri < 0) return { hata: MESAJLAR.satirYok };
  return { ad, satirlar, baslikIndeksi, basliklar, eslesme, ilkVeri };
}

const SAYI_ALANLARI = new Set(['miktar', 'tutar', 'birimFiyat']);

// A raw cell as the mapping and check tables show it.
export function hucreGorunumu(alan, deger) {
  if (deger === null || deger === undefined || String(deger).trim() === '') return '—';
  if (typeof deger === 'number') {
    if (alan === 'tarih') {
      const t = aktarimTarihiCoz(deger);
      return t ? gunMetni(t) : String(deger);
    }
    if (SAYI_ALANLARI.has(alan)) return tutarYaz(deger);
    return String(deger);
  }
  return String(deger);
}

export const GORUNEN_ALANLAR = Object.freeze(['tarih', 'sicilNo', 'zNo', 'fisNo', 'cinsi', 'miktar', 'tutar', 'musteri']);
export const alanEtiketi = (alan) => (AKTARIM_ALANLARI.find((a) => a.alan === alan) || { etiket: alan }).etiket;

export const SUZGECLER = Object.freeze([
  { id: 'tumu', ad: 'Tümü', uyar: () => true },
  { id: 'sorunlu', ad: 'Hatalı ve uyarılı', uyar: (s) => s.durum !== 'tamam' },
  { id: 'hata', ad: 'Hatalı', uyar: (s) => s.durum === 'hata' },
  { id: 'uyari', ad: 'Uyarılı', uyar: (s) => s.durum === 'uyari' },
  { id: 'tamam', ad: 'Sorun yok', uyar: (s) => s.durum === 'tamam' },
]);

export function suzgecSecenekleri(plan) {
  const satirlar = (plan && plan.satirlar) || [];
  return SUZGECLER.map((s) => {
    let n = 0;
    for (const x of satirlar) if (s.uyar(x)) n++;
    return { id: s.id, ad: s.ad + ' (' + n + ')', sayi: n };
  });
}

export function suzgecle(plan, id) {
  const s = SUZGECLER.find((x) => x.id === id) || SUZGECLER[0];
  return ((plan && plan.satirlar) || []).filter(s.uyar);
}

export const durumEtiketi = (durum) => DURUM_ETIKETLERI[durum] || '';
export const nedenMetni = (satir) => ((satir && satir.nedenler) || []).join('; ') || '—';
export const neOlacak = (satir) => (satir.islem === 'ekle' ? 'Eklenir' : satir.islem === 'guncelle' ? 'Güncellenir' : 'Aktarılmaz');
export const sonucu = (satir) => (satir.islem === 'ekle' ? 'Eklendi' : satir.islem === 'guncelle' ? 'Güncellendi' : 'Atlandı');
export const aktarilacakSayi = (plan) => (plan ? plan.ozet.eklenecek + plan.ozet.guncellenecek : 0);

// "3 eklendi, 1 güncellendi, 2 atlandı": the audit entry's detail and the closing toast.
export function aktarimAyrintisi(ozet) {
  return ozet.eklenecek + ' eklendi, ' + ozet.guncellenecek + ' güncellendi, ' + ozet.hata + ' atlandı';
}

export function sonucKutusu(plan) {
  const o = plan.ozet;
  const atlandi = o.hata > 0;
  return {
    tur: atlandi ? 'uyari' : 'basari',
    metin:
      o.eklenecek + ' fiş eklendi, ' + o.guncellenecek + ' fiş güncellendi, ' + o.hata + ' satır atlandı.' +
      (atlandi ? ' Atlanan satırları düzeltip dosyayı yeniden aktarabilirsiniz; aktarılmış fişler çoğalmaz.' : ''),
  };
}

// After a failed write: which years hold the import and which do not.
export function yarimKalanAktarimMetni(yazilan, yazilmayan) {
  if (!yazilan.length) return 'Hiçbir yılın fişi değişmedi.';
  return 'Aktarılan yıllar: ' + yazilan.join(', ') + '. Aktarılamayan yıllar: ' + yazilmayan.join(', ') + '.';
}

export function ornekKitap() {
  const kitap = yeniKitap();
  const sayfa = {};
  ORNEK_BASLIKLAR.forEach((ad, c) => {
    sayfa[String.fromCharCode(65 + c) + '1'] = { t: 's', v: ad };
  });
  sayfa['!ref'] = 'A1:' + String.fromCharCode(64 + ORNEK_BASLIKLAR.length) + '1';
  sayfa['!cols'] = ORNEK_GENISLIKLER.map((wch) => ({ wch }));
  sayfaEkle(kitap, sayfa, 'Fişler');
  return kitap;
}

export function hataRaporuKitabi({ plan, basliklar, eslesme, firmaAdi, dosyaAdi, olusturma = new Date() }) {
  const tablo = hataRaporuTablosu(plan, basliklar, eslesme);
  const sayfa = tabloSayfasi({
    baslik: 'Fiş aktarımı hata raporu',
    firma: firmaAdi || '',
    donem:
      'Dosya: ' + (dosyaAdi || 'seçilen dosya') + ' · ' + tablo.satirlar.length +
      ' satır (hatalı satırlar aktarılmaz, uyarılı satırlar aktarılır)',
    kolonlar: tablo.kolonlar,
    satirlar: tablo.satirlar,
    olusturma,
  });
  const kitap = yeniKitap();
  sayfaEkle(kitap, sayfa, 'Hata raporu');
  return kitap;
}
