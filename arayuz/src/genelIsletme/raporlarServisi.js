// "Excel'e aktar" and "Yazdır" of the reports tab.
import { yeniKitap, sayfaEkle, tabloSayfasi, exceliKaydet, raporDosyaAdi, bekle, yazdirmaBelgesi, htmlKacis, hataMetni, yazdirmaSayfasiniAc } from '../disaAktarmaYardimcilari/index.js';
import { depo as kabukDeposu } from '../veriKoprusu/index.js';
import { gunMetni } from '../uygulamaKabugu/tarihler.js';
import { raporAdi, raporToplami, hucreYaz, yazdirmaOzetleri, raporDosyaIcerigi, subeSayfalari } from './raporlar.js';

export async function raporuAktar({ id, rapor, kayitlar, ayarlar, bas, bit, etiketler, bildir, depo = kabukDeposu }) {
  await bekle(30);
  const ad = raporAdi(id);
  const firma = (ayarlar && ayarlar.firmaAdi) || 'Firma';
  let kitap;
  try {
    kitap = yeniKitap();
    const donem = etiketler.join('   |   ');
    const sayfa = (baslik, r, genislikler) => tabloSayfasi({ baslik, firma, donem, kolonlar: r.kolonlar, satirlar: r.satirlar, toplam: raporToplami(r.kolonlar, r.satirlar), genislikler });
    sayfaEkle(kitap, sayfa(ad, rapor), 'Rapor');
    for (const s of subeSayfalari(id, kayitlar, ayarlar)) sayfaEkle(kitap, sayfa(ad + ' · ' + s.ad, s.rapor, s.rapor.kolonlar.map(() => 14)), s.sayfa);
  } catch (h) {
    bildir('Excel hazırlanamadı: ' + hataMetni(h), 'hata');
    return null;
  }
  return exceliKaydet(kitap, raporDosyaAdi(raporDosyaIcerigi(ad), firma, bas, bit, 'xlsx'), bildir, false, depo);
}

export function raporYazdirmaBelgesi({ id, rapor, ayarlar, bas, bit, etiketler }) {
  const e = htmlKacis;
  const hucre = (k, v) => '<td' + (k.sayi ? ' class="num"' : '') + '>' + e(hucreYaz(k, v)) + '</td>';
  const toplam = raporToplami(rapor.kolonlar, rapor.satirlar);
  const govde =
    '<table><thead><tr>' + rapor.kolonlar.map((k) => '<th' + (k.sayi ? ' class="num"' : '') + '>' + e(k.ad) + '</th>').join('') + '</tr></thead><tbody>' +
    rapor.satirlar.map((r) => '<tr>' + rapor.kolonlar.map((k, i) => hucre(k, r[i])).join('') + '</tr>').join('') +
    '<tr class="toplam">' + rapor.kolonlar.map((k, i) => hucre(k, toplam[i])).join('') + '</tr></tbody></table>';
  return yazdirmaBelgesi({
    ayarlar,
    baslik: raporAdi(id),
    donem: gunMetni(bas) + ' – ' + gunMetni(bit),
    etiketler,
    ozetler: yazdirmaOzetleri(rapor),
    govde,
    genis: rapor.kolonlar.length > 9,
  });
}

export async function raporuYazdir(istek, bildir, depo = kabukDeposu) {
  await yazdirmaSayfasiniAc(depo, () => raporYazdirmaBelgesi(istek), bildir);
}
