// A stored page that no program opened: the user is told where it lies and may open its folder.
import { bildir as kitBildir, kit, onayIste } from '../uygulamaKabugu/ortak/kitKoprusu.js';
import { hataMetni } from './hataMetni.js';
import { sayfaninYeri, sayfaYeriAciklamasi, yolPenceresiMetinleri } from './sayfaYeri.js';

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
    if (!(await yoluGoster({ baslik, yer, hata: hataMetni(h), bildir }))) bildir('Klasör açılamadı: ' + hataMetni(h), 'hata');
  }
}

const oge = (etiket, nitelikler = {}, cocuklar = []) => {
  const e = document.createElement(etiket);
  for (const [a, v] of Object.entries(nitelikler)) {
    if (a === 'metin') e.textContent = v;
    else if (a === 'tikla') e.addEventListener('click', v);
    else e.setAttribute(a, v);
  }
  for (const c of cocuklar) e.appendChild(c);
  return e;
};

let pencereSayaci = 0;

// The folder did not open either: the path itself, as text to select, and a button that copies
// it. Answers once the window is closed; false when no window could be shown.
function yoluGoster({ baslik, yer, hata, bildir }) {
  const d = kit();
  if (!d || typeof d.ac !== 'function' || typeof d.kapat !== 'function' || typeof document === 'undefined') return Promise.resolve(false);
  const { aciklama, yerEtiketi } = yolPenceresiMetinleri(yer, hata);
  const no = ++pencereSayaci;
  const yolOgesi = oge('p', { class: 'zr-yol zr-sayfa-yolu', id: 'zr-sayfa-yolu-' + no, metin: yer.yol });
  let kok;
  const kapat = () => d.kapat(kok, 'kapat');
  const kopyala = () => {
    // the write is asked for within the click: the engine gives the clipboard only then
    const pano = typeof navigator !== 'undefined' ? navigator.clipboard : null;
    const secili = () => {
      const secim = window.getSelection && window.getSelection();
      if (!secim) return;
      const aralik = document.createRange();
      aralik.selectNodeContents(yolOgesi);
      secim.removeAllRanges();
      secim.addRange(aralik);
    };
    const olmadi = () => {
      secili();
      bildir('Yol panoya kopyalanamadı; yol seçildi, Ctrl+C ile kopyalayabilirsiniz.', 'uyari');
    };
    if (!pano || typeof pano.writeText !== 'function') return olmadi();
    Promise.resolve()
      .then(() => pano.writeText(yer.yol))
      .then(() => bildir('Yol panoya kopyalandı.', 'basari'), olmadi);
  };
  const kopyalaDugmesi = oge('button', { type: 'button', class: 'vt-dugme vt-dugme--birincil', metin: 'Yolu kopyala', tikla: kopyala });
  const pencere = oge(
    'div',
    {
      class: 'vt-pencere vt-pencere--onay vt-pencere--kucuk zr-yol-penceresi',
      role: 'alertdialog',
      'aria-modal': 'true',
      'aria-labelledby': 'zr-yol-baslik-' + no,
      'aria-describedby': 'zr-yol-metin-' + no + ' zr-sayfa-yolu-' + no,
      tabindex: '-1',
    },
    [
      oge('header', { class: 'vt-pencere__baslik' }, [oge('h2', { id: 'zr-yol-baslik-' + no, class: 'vt-pencere__baslik-metni', metin: baslik })]),
      oge('div', { class: 'vt-pencere__govde' }, [
        oge('p', { id: 'zr-yol-metin-' + no, class: 'vt-pencere__metin', metin: aciklama }),
        oge('p', { class: 'vt-pencere__metin zr-sayfa-yolu__etiket', metin: yerEtiketi }),
        yolOgesi,
      ]),
      oge('footer', { class: 'vt-pencere__alt' }, [oge('button', { type: 'button', class: 'vt-dugme vt-dugme--cizgi', metin: 'Kapat', tikla: kapat }), kopyalaDugmesi]),
    ],
  );
  kok = oge('div', { class: 'vt-katman vt-katman--onay', lang: 'tr', hidden: '' }, [oge('div', { class: 'vt-karartma', tikla: kapat }), pencere]);
  document.body.appendChild(kok);
  return new Promise((coz) => {
    if (!d.ac(kok, { ilkOdak: kopyalaDugmesi, kaldir: true, kapaninca: () => coz(true) })) {
      kok.remove();
      coz(false);
    }
  });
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
