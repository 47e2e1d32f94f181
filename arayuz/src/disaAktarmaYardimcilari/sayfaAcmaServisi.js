// A stored page that no program opened: the user is told where it lies and may open its folder.
import { bildir as kitBildir, kit, onayIste } from '../uygulamaKabugu/ortak/kitKoprusu.js';
import { hataMetni } from './hataMetni.js';
import { sayfaninYeri, sayfaYeriAciklamasi } from './sayfaYeri.js';

// `baslik` as "Yazdırma sayfası açılamadı"; `klasoruAc` opens the page's folder.
export async function acilamayanSayfayiBildir({ baslik, hata, klasoruAc, bildir = kitBildir }) {
  const metin = hataMetni(hata);
  const yer = sayfaninYeri(metin);
  if (!yer || !kit()) {
    bildir(baslik + ': ' + metin, 'hata');
    return;
  }
  if (!(await onayIste({ baslik, aciklama: sayfaYeriAciklamasi(yer), onayMetni: 'Klasörü aç' }))) return;
  try {
    await klasoruAc();
  } catch (h) {
    bildir('Klasör açılamadı: ' + hataMetni(h), 'hata');
  }
}

// "Yazdır": the page (or the function that builds it) goes to the host, which stores it and
// opens it in the browser.
export async function yazdirmaSayfasiniAc(depo, html, bildir) {
  try {
    await depo.yazdirmaAc(typeof html === 'function' ? html() : html);
    return true;
  } catch (h) {
    await acilamayanSayfayiBildir({ baslik: 'Yazdırma sayfası açılamadı', hata: h, klasoruAc: () => depo.klasorAc('raporlar'), bildir });
    return false;
  }
}
