// The fuel kind's settings sections, in the page's order.
import { kdvFarkVarMi, subelerFarkVarMi } from './ayarlar.js';
import { KdvBolumu, SubelerBolumu, MusteriBolumu } from './AyarBolumleri.jsx';

export const AYAR_BOLUMLERI = Object.freeze([
  { id: 'kdv', ad: 'KDV oranı', farkVarMi: kdvFarkVarMi, Bilesen: KdvBolumu },
  { id: 'subeler', ad: "Şubeler ve ÖKC'ler", genis: true, farkVarMi: subelerFarkVarMi, Bilesen: SubelerBolumu },
  { id: 'musteri', ad: 'Müşteri hafızası', genis: true, aninda: true, farkVarMi: () => false, Bilesen: MusteriBolumu },
]);
