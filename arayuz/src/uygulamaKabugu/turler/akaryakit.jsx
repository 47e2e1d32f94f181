// The fuel-station kind as far as this build has it; the kind's module replaces it.
import { turTanimi } from './turSozlesmesi.js';
import { geciciGovde } from './geciciGovde.jsx';
import { ortakAyarlariNormallestir } from './ortakAyarlar.js';

export const AKARYAKIT_SEKMELERI = Object.freeze([
  { id: 'ozet', ad: 'Özet', altAd: 'Özet', simge: 'izgara' },
  { id: 'giris', ad: 'Z raporu girişi', altAd: 'Z raporu', simge: 'zraporu' },
  { id: 'fatura', ad: 'Faturaya dönüştürülecek fiş girişi', kisaAd: 'Fatura fişi girişi', altAd: 'Fatura fişi', simge: 'fatura' },
  { id: 'raporlar', ad: 'Raporlar', altAd: 'Raporlar', simge: 'grafik' },
]);

export const AKARYAKIT_TURU = turTanimi({
  tur: 'akaryakit',
  ad: 'Akaryakıt istasyonu',
  kisaAd: 'Akaryakıt',
  aciklama: 'Benzin, motorin, LPG satışı: yakıt cinsi başına Z raporu, TTS/UTTS ve test düşümleri, faturaya dönüşen fişler, muhasebe aktarımı ve tutanak.',
  dosyaTurleri: ['ayarlar', 'zraporu', 'fisler', 'musteriler'],
  aylikEkAlanlar: [
    { alan: 'fisler', tur: 'fisler', yillik: true },
    { alan: 'musteriler', tur: 'musteriler', yillik: false },
  ],
  varsayilanAyarlar: { firmaAdi: '', okcs: [] },
  ayarlariNormallestir: ortakAyarlariNormallestir,
  dosyaBirlestir: (tur, eski, yeni) => yeni,
  sekmeler: AKARYAKIT_SEKMELERI,
  Govde: geciciGovde(AKARYAKIT_SEKMELERI, 'Akaryakıt istasyonu'),
});
