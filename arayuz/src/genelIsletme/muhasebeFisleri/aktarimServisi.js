// "Excel'e aktar" and "Yazdır" of the voucher screen.
import { yeniKitap, sayfaEkle, tabloSayfasi, exceliKaydet, raporDosyaAdi, bekle, yazdirmaBelgesi, htmlKacis, hataMetni, yazdirmaSayfasiniAc } from '../../disaAktarmaYardimcilari/index.js';
import { depo as kabukDeposu } from '../../veriKoprusu/index.js';
import { gunMetni } from '../../uygulamaKabugu/tarihler.js';
import { tutarYaz } from '../../uygulamaKabugu/ortak/sayilar.js';
import { yatayIstekleri, aktarimCiftleri } from './orka.js';
import { orkaBaytlari } from './orkaYaziciServisi.js';

// The firm and year are taken before the save dialog opens: the marks belong to the vouchers
// in the file, whatever the user switches to while the dialog is open.
export async function excelAktar({ fisler, ayarlar, secenekler, bas, bit, etiketler, bildir, aktarildiIsaretle, hedef, depo = kabukDeposu }) {
  await bekle(30);
  const duzen = secenekler.duzen === 'yatay' ? 'yatay' : 'orka';
  const firma = (ayarlar && ayarlar.firmaAdi) || 'Firma';
  const ad = raporDosyaAdi('Muhasebe fişi', firma, bas, bit, duzen === 'yatay' ? 'xlsx' : 'xls');
  if (duzen === 'yatay') {
    let kitap;
    try {
      kitap = yeniKitap();
      for (const { ad: sayfaAdi, istek } of yatayIstekleri(fisler, ayarlar, etiketler.join('   |   '))) sayfaEkle(kitap, tabloSayfasi(istek), sayfaAdi);
    } catch (h) {
      bildir('Excel hazırlanamadı: ' + hataMetni(h), 'hata');
      return null;
    }
    return exceliKaydet(kitap, ad, bildir, false, depo);
  }
  let baytlar;
  try {
    baytlar = await orkaBaytlari(fisler, secenekler.fisTipi);
  } catch (h) {
    bildir('Excel hazırlanamadı: ' + hataMetni(h), 'hata');
    return null;
  }
  let yol;
  try {
    yol = await depo.dosyaKaydet(ad, baytlar);
  } catch (h) {
    bildir('Excel kaydedilemedi: ' + hataMetni(h), 'hata');
    return null;
  }
  if (!yol) return null;
  await aktarildiIsaretle(aktarimCiftleri(fisler), yol, hedef);
  return yol;
}

const tl = (v) => tutarYaz(v) + '\u00a0₺';
const bosIse = (v) => (v ? tutarYaz(v) : '');

export function fisYazdirmaBelgesi({ fisler, ayarlar, bas, bit, etiketler, zAdet }) {
  const e = htmlKacis;
  const govde = fisler
    .map(
      (f) =>
        '<div class="fis"><div class="fis-bas" style="display:flex;justify-content:space-between;gap:12px;font-weight:700;margin:10px 0 4px">' +
        '<span>' + e('Fiş no ' + f.fisNo + ' · ' + gunMetni(f.tarih) + ' · ' + f.subeAd + ' · ' + f.zAdet + ' Z raporu (' + f.zNolar.join(', ') + ')') + '</span>' +
        '<span>' + e(tl(f.borcToplam)) + '</span></div>' +
        '<table><thead><tr><th>Hesap Kodu</th><th>Hesap Adı</th><th>Açıklama</th><th class="num">Borç</th><th class="num">Alacak</th></tr></thead><tbody>' +
        f.satirlar
          .map((s) => '<tr><td>' + e(s.hesapKod) + '</td><td>' + e(s.hesapAd) + '</td><td>' + e(s.aciklama) + '</td><td class="num">' + e(bosIse(s.borc)) + '</td><td class="num">' + e(bosIse(s.alacak)) + '</td></tr>')
          .join('') +
        '<tr class="toplam"><td colspan="3">Toplam</td><td class="num">' + e(tutarYaz(f.borcToplam)) + '</td><td class="num">' + e(tutarYaz(f.alacakToplam)) + '</td></tr>' +
        '</tbody></table></div>',
    )
    .join('');
  const borc = fisler.reduce((s, f) => s + f.borcToplam, 0);
  const alacak = fisler.reduce((s, f) => s + f.alacakToplam, 0);
  return yazdirmaBelgesi({
    ayarlar,
    baslik: 'Muhasebe fişleri',
    donem: gunMetni(bas) + ' – ' + gunMetni(bit),
    etiketler,
    ozetler: [
      { etiket: 'Fiş sayısı', deger: String(fisler.length) },
      { etiket: 'Z raporu sayısı', deger: new Intl.NumberFormat('tr-TR').format(zAdet) },
      { etiket: 'Borç toplamı', deger: tl(borc) },
      { etiket: 'Alacak toplamı', deger: tl(alacak) },
    ],
    govde,
  });
}

export async function fisleriYazdir(istek, bildir, depo = kabukDeposu) {
  await yazdirmaSayfasiniAc(depo, () => fisYazdirmaBelgesi(istek), bildir);
}
