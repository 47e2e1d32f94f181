// A picked image drawn on a canvas at its scaled size and kept as a PNG data URL.
import { logoBoyutu, LOGO_TURLERI } from './ayarKurallari.js';

export function logoHazirla(dosya) {
  return new Promise((coz, reddet) => {
    if (!dosya || !LOGO_TURLERI.includes(dosya.type)) {
      reddet(new Error('Logo PNG, JPEG, WebP ya da SVG olmalı.'));
      return;
    }
    const adres = URL.createObjectURL(dosya);
    const resim = new Image();
    resim.onload = () => {
      try {
        const { en, boy } = logoBoyutu(resim.naturalWidth || resim.width || 1, resim.naturalHeight || resim.height || 1);
        const tuval = document.createElement('canvas');
        tuval.width = en;
        tuval.height = boy;
        tuval.getContext('2d').drawImage(resim, 0, 0, en, boy);
        coz(tuval.toDataURL('image/png'));
      } catch (h) {
        reddet(h);
      } finally {
        URL.revokeObjectURL(adres);
      }
    };
    resim.onerror = () => {
      URL.revokeObjectURL(adres);
      reddet(new Error('Resim açılamadı.'));
    };
    resim.src = adres;
  });
}
