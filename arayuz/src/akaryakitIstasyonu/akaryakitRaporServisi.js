// "Excel'e aktar" and "Yazdır" of the fuel reports: build, then hand to the host.
import { exceliKaydet, raporDosyaAdi, bekle, hataMetni, yazdirmaSayfasiniAc } from '../disaAktarmaYardimcilari/index.js';
import { akaryakitRaporAdi } from './akaryakitRaporlari.js';
import { raporDosyaIcerigi } from '../genelIsletme/raporlar.js';
import { akaryakitRaporKitabi, raporSayfasiHtml, firmaAdiOf } from './raporCiktilari.js';

export async function akaryakitRaporunuAktar(istek, bildir, depo) {
  await bekle(30);
  let kitap;
  try {
    kitap = await akaryakitRaporKitabi(istek);
  } catch (h) {
    bildir('Excel hazırlanamadı: ' + hataMetni(h), 'hata');
    return null;
  }
  const ad = raporDosyaAdi(raporDosyaIcerigi(akaryakitRaporAdi(istek.tur)), firmaAdiOf(istek.ayarlar), istek.bas, istek.bit, 'xlsx');
  return exceliKaydet(kitap, ad, bildir, false, depo);
}

export async function akaryakitRaporunuYazdir(istek, bildir, depo) {
  return yazdirmaSayfasiniAc(depo, () => raporSayfasiHtml(istek), bildir);
}
