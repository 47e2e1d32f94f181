// The general-business kind's descriptor for the shell's registry. The body that draws its pages
// is loaded on first use (`govdeYukle`), so the frame starts without the kind's screens.
import { turTanimi } from '../uygulamaKabugu/turler/turSozlesmesi.js';
import { varsayilanAyarlar, ayarlariNormallestir, ayarlariBirlestir, ayarlariKaydetmedenOnce, subeKimlikEslemesi } from './ayarlar.js';
import { tarihSicilSirasi } from './zRaporu.js';
import { KdvVeHesaplarBolumu, SubelerVeOkclerBolumu } from './AyarBolumleri.jsx';

const farkli = (alanlar) => (yeni, eski) => alanlar.some((a) => JSON.stringify((yeni || {})[a]) !== JSON.stringify((eski || {})[a]));

export const GENEL_SEKMELERI = Object.freeze([
  { id: 'ozet', ad: 'Özet', altAd: 'Özet', simge: 'izgara' },
  { id: 'giris', ad: 'Z raporu girişi', altAd: 'Z raporu', simge: 'zraporu' },
  { id: 'fis', ad: 'Muhasebe fişleri', altAd: 'Fişler', simge: 'defter', yetki: 'onaylama' },
  { id: 'raporlar', ad: 'Raporlar', altAd: 'Raporlar', simge: 'grafik' },
]);

export const GENEL_AYAR_BOLUMLERI = Object.freeze([
  {
    id: 'hesap',
    ad: 'KDV ve hesaplar',
    farkVarMi: farkli(['kdvOranlari', 'kasaHesap', 'kasaHesapAdi', 'posHesap', 'posHesapAdi']),
    Bilesen: KdvVeHesaplarBolumu,
    genis: true,
  },
  { id: 'sube', ad: "Şubeler ve ÖKC'ler", farkVarMi: farkli(['subeler', 'okcs']), Bilesen: SubelerVeOkclerBolumu, genis: true },
]);

export const GENEL_TURU = turTanimi({
  tur: 'genel',
  ad: 'Genel işletme',
  kisaAd: 'Genel',
  aciklama: 'Market, lokanta, mağaza: KDV oranı bazında Z raporu, nakit ve POS tahsilat, Orka muhasebe fişi.',
  dosyaTurleri: ['ayarlar', 'zraporu'],
  varsayilanAyarlar: varsayilanAyarlar(),
  ayarlariNormallestir,
  ayarlariBirlestir,
  subeKimlikEslemesi,
  kayitAnahtari: (k) => String((k && k.anahtar) || ''),
  kayitSirala: tarihSicilSirasi,
  sekmeler: GENEL_SEKMELERI,
  govdeYukle: () => import('./GenelIsletmeGovdesi.jsx').then((m) => m.GenelIsletmeGovdesi),
  ayarBolumleri: GENEL_AYAR_BOLUMLERI,
  ayarlariKaydetmedenOnce: (taslak) => {
    const r = ayarlariKaydetmedenOnce(taslak);
    return typeof r === 'string' ? { hata: r } : { taslak: r };
  },
});
