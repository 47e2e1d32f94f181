// The fuel-station firm kind as the shell's registry sees it. The body that draws its pages is
// loaded on first use (`govdeYukle`), so the frame starts without the kind's screens.
import { ayarlariNormallestir, ayarlariBirlestir, yeniFirmaAyarlari, ayarlarKaydedilebilirMi } from './ayarlar.js';
import { kayitAnahtari, kayitSirala } from './zRaporlari.js';
import { fisleriBirlestir } from './fisler.js';
import { musterileriBirlestir } from './musteriler.js';
import { fisAnahtari, musteriAnahtari } from './belgeler.js';
import { AYAR_BOLUMLERI } from './bolumler.jsx';
import { turTanimi } from '../uygulamaKabugu/turler/turSozlesmesi.js';

export function dosyaBirlestir(tur, kayitli, gelen) {
  if (tur === 'fisler') return fisleriBirlestir(kayitli, gelen);
  if (tur === 'musteriler') return musterileriBirlestir(kayitli, gelen);
  return gelen;
}

export const SEKMELER = Object.freeze([
  { id: 'ozet', ad: 'Özet', altAd: 'Özet', simge: 'izgara' },
  { id: 'giris', ad: 'Z raporu girişi', altAd: 'Z raporu', simge: 'zraporu' },
  { id: 'fatura', ad: 'Faturaya dönüştürülecek fiş girişi', kisaAd: 'Fatura fişi girişi', altAd: 'Fatura fişi', simge: 'fatura' },
  { id: 'raporlar', ad: 'Raporlar', altAd: 'Raporlar', simge: 'grafik' },
]);

export const akaryakitTuru = turTanimi({
  tur: 'akaryakit',
  ad: 'Akaryakıt istasyonu',
  kisaAd: 'Akaryakıt',
  aciklama:
    'Benzin, motorin, LPG satışı: yakıt cinsi başına Z raporu, TTS/UTTS ve test düşümleri, faturaya dönüşen fişler, muhasebe aktarımı ve tutanak.',
  dosyaTurleri: ['ayarlar', 'zraporu', 'fisler', 'musteriler'],
  aylikEkAlanlar: [
    { alan: 'fisler', tur: 'fisler', yillik: true },
    { alan: 'musteriler', tur: 'musteriler', yillik: false },
  ],
  varsayilanAyarlar: yeniFirmaAyarlari('İstasyon'),
  ayarlariNormallestir,
  ayarlariBirlestir,
  dosyaBirlestir,
  kayitAnahtari,
  kayitSirala,
  sekmeler: SEKMELER,
  govdeYukle: () => import('./AkaryakitGovdesi.jsx').then((m) => m.AkaryakitGovdesi),
  // the slips and the customers: without them the summary draws twice, first empty
  oncedenOkunacaklar: (firmaId, yil) => [fisAnahtari(firmaId, yil), musteriAnahtari(firmaId)],
  ayarBolumleri: AYAR_BOLUMLERI,
  // The rate must be a percentage; everything else the settings accept as typed.
  ayarlariKaydetmedenOnce: (taslak) => {
    const hata = ayarlarKaydedilebilirMi(taslak);
    return hata ? { hata } : null;
  },
});
