// The general-business kind as far as this build has it; the kind's module replaces it.
import { turTanimi } from './turSozlesmesi.js';
import { geciciGovde } from './geciciGovde.jsx';
import { ortakAyarlariNormallestir } from './ortakAyarlar.js';

export const GENEL_SEKMELERI = Object.freeze([
  { id: 'ozet', ad: 'Özet', altAd: 'Özet', simge: 'izgara' },
  { id: 'giris', ad: 'Z raporu girişi', altAd: 'Z raporu', simge: 'zraporu' },
  { id: 'fis', ad: 'Muhasebe fişleri', altAd: 'Fişler', simge: 'defter', yetki: 'onaylama' },
  { id: 'raporlar', ad: 'Raporlar', altAd: 'Raporlar', simge: 'grafik' },
]);

export const GENEL_TURU = turTanimi({
  tur: 'genel',
  ad: 'Genel işletme',
  kisaAd: 'Genel',
  aciklama: 'Market, lokanta, mağaza: KDV oranı bazında Z raporu, nakit ve POS tahsilat, Orka muhasebe fişi.',
  dosyaTurleri: ['ayarlar', 'zraporu'],
  varsayilanAyarlar: { firmaAdi: '', okcs: [] },
  ayarlariNormallestir: ortakAyarlariNormallestir,
  sekmeler: GENEL_SEKMELERI,
  Govde: geciciGovde(GENEL_SEKMELERI, 'Genel işletme'),
});
