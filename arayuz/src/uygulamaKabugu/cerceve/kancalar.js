// The frame's own effects: the document title, F1, the ready mark, the note after the page's
// process ended, the heading's focus after a page change, the help area and the first-steps
// card. Each takes what it uses as arguments; nothing here holds the shell's state.
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { kit } from '../ortak/kitKoprusu.js';
import { ilkAdimDurumu, subeBolumu, YETKILER } from '../belgeKurallari.js';
import { klavyeyleMi } from '../girisTuru.js';

const ILK_ADIMLAR_ANAHTARI = 'vzr-ilk-adimlar-gizli-yerel';
const WEB_SURECI_BITTI_MESAJI =
  'Pencerenin içeriği beklenmedik biçimde kapandı ve yeniden açıldı. Kaydedilmiş verileriniz yerinde; son kaydetmediğiniz değişiklik varsa yeniden girin.';

export const KISAYOL_EKLERI = Object.freeze([
  { tus: 'Enter', is: 'Z raporu ve fiş formunda sonraki kutuya geçer (Tab gibi); salt okunur alanlar atlanır' },
  { tus: 'Shift+Enter', is: 'Formda önceki kutuya döner' },
  { tus: ', ya da .', is: 'Sayı kutusunda kuruş ayracı virgüldür (1.453,05); sayısal tuş takımının tek noktası da kuruş sayılır (1453.05), 1.453 gibi üçlü gruplar binliktir. Yazarken kutu yazdığınız gibi durur; kutudan çıkınca binlik noktalarıyla gösterilir' },
  { tus: '= ile başlayan yazı', is: 'Hesap makinesi: sayı kutusuna =1500+250 gibi bir işlem yazın; sonuç kutunun altında görünür, Enter kutuya yazar' },
  { tus: '↑ ↓ Home End', is: 'Listede satır seçer (önce satıra tıklayın); Enter düzenler, Delete silmeyi sorar, Esc seçimi bırakır' },
]);

export function menuKapat() {
  const d = kit();
  if (d && typeof d.menuKapat === 'function') d.menuKapat();
}

function depolamaOku(anahtar) {
  try {
    return window.localStorage.getItem(anahtar);
  } catch {
    return null;
  }
}
function depolamaYaz(anahtar, deger) {
  try {
    window.localStorage.setItem(anahtar, deger);
  } catch {
    // browser storage unavailable: the choice lasts for this run
  }
}

export function hazirIsaretle() {
  document.documentElement.dataset.zrHazir = '1';
}

export function useBelgeBasligi(baslik) {
  useEffect(() => {
    document.title = baslik;
  }, [baslik]);
}

// F1 anywhere opens the manual instead of the engine's own help.
export function useF1(kilavuzAc) {
  useEffect(() => {
    const tus = (e) => {
      if (e.key !== 'F1') return;
      e.preventDefault();
      kilavuzAc();
    };
    window.addEventListener('keydown', tus, true);
    return () => window.removeEventListener('keydown', tus, true);
  }, [kilavuzAc]);
}

// Once the first state is in: the reads begun before the frame are done (`ondenBitir`), and
// when it is a failed read, the page is ready as it stands (otherwise the body's own mark).
// When the page's process ended unexpectedly the host loads the page again and says so, before
// or after this frame is ready.
export function useIlkDurum({ hazir, ayarlarHazir, ondenBitir, bildir }) {
  useEffect(() => {
    if (hazir && !ayarlarHazir) hazirIsaretle();
  }, [hazir, ayarlarHazir]);
  useEffect(() => {
    if (hazir && ondenBitir) ondenBitir();
  }, [hazir, ondenBitir]);
  useEffect(() => {
    if (!hazir) return undefined;
    const soyle = () => {
      if (!window.__zrWebSureciBitti) return;
      window.__zrWebSureciBitti = false;
      bildir(WEB_SURECI_BITTI_MESAJI, 'uyari');
    };
    soyle();
    window.addEventListener('zr-web-sureci-bitti', soyle);
    return () => window.removeEventListener('zr-web-sureci-bitti', soyle);
  }, [hazir, bildir]);
}

// After a page change the heading takes the focus, without scrolling; with a ring only when
// the change came from the keyboard.
export function useBaslikOdagi(baslikRef, sekme) {
  const ilkRef = useRef(true);
  useLayoutEffect(() => {
    if (ilkRef.current) {
      ilkRef.current = false;
      return;
    }
    const b = baslikRef.current;
    if (!b) return;
    if (klavyeyleMi()) b.dataset.klavyeyle = '';
    else delete b.dataset.klavyeyle;
    try {
      b.focus({ preventScroll: true });
    } catch {
      b.focus();
    }
  }, [baslikRef, sekme]);
}

// The kit draws the help area into `yerRef` once (again only if an action comes or goes); its
// actions call the latest `eylemler` ({ kilavuz, ilkAdimlar, sorunBildir?, destek? }).
// `ilkAdimlarSunulsun`: whether it offers the first steps.
export function useYardimAlani(yerRef, eylemler, ilkAdimlarSunulsun) {
  const sonRef = useRef(eylemler);
  sonRef.current = eylemler;
  const apiRef = useRef(null);
  const sorunVar = !!eylemler.sorunBildir;
  const destekVar = !!eylemler.destek;
  useEffect(() => {
    const d = kit();
    if (!d || !d.kabuk || typeof d.kabuk.yardim !== 'function' || !yerRef.current) return;
    const menudenSonra = (ad) => () => {
      menuKapat();
      sonRef.current[ad]();
    };
    apiRef.current = d.kabuk.yardim(yerRef.current, {
      kilavuz: () => sonRef.current.kilavuz(),
      ilkAdimlar: () => sonRef.current.ilkAdimlar(),
      kisayollar: () => {
        menuKapat();
        d.kisayollariGoster(KISAYOL_EKLERI);
      },
      sorunBildir: sorunVar ? () => sonRef.current.sorunBildir && sonRef.current.sorunBildir() : undefined,
      destek: destekVar ? menudenSonra('destek') : undefined,
    });
  }, [yerRef, sorunVar, destekVar]);
  useEffect(() => {
    if (apiRef.current) apiRef.current.ilkAdimlarGoster(ilkAdimlarSunulsun);
  }, [ilkAdimlarSunulsun, sorunVar, destekVar]);
}

// The first-steps card in `yerRef`: shown on the summary of a firm whose settings are in,
// until the user hides it or every step is done. Answers { ilkAdimlariGoster() (the help
// area's action), sunulsun (whether the help area offers it) }.
export function useIlkAdimlar({ yerRef, d, kabuk, ozette }) {
  const [gizli, setGizli] = useState(() => depolamaOku(ILK_ADIMLAR_ANAHTARI) === '1');
  const kartRef = useRef(null);
  const { ayarlarHazir, ayarlar, kayitlar, ozetKayitlar, tur } = d;
  const adimlar = useMemo(() => {
    if (!ayarlarHazir) return null;
    const durum = ilkAdimDurumu(ayarlar, tur.varsayilanAyarlar.okcs, kayitlar.length > 0 || ozetKayitlar.length > 0);
    return [
      { kimlik: 'firma', metin: 'Firma bilgilerini girin', tamam: durum.firma, tikla: () => kabuk.ayarlaraGit('firma') },
      { kimlik: 'okc', metin: "İlk ÖKC'yi ekleyin", tamam: durum.okc, tikla: () => kabuk.ayarlaraGit(subeBolumu(tur.ayarBolumleri)) },
      { kimlik: 'zraporu', metin: 'İlk Z raporunu girin', tamam: durum.zraporu, tikla: () => kabuk.setSekme('giris') },
    ];
  }, [ayarlarHazir, ayarlar, kayitlar, ozetKayitlar, tur, kabuk]);
  const kartGoster = YETKILER.ayar && !gizli && ozette && !!adimlar;
  const hepsiTamam = !!adimlar && adimlar.every((a) => a.tamam);

  useEffect(() => {
    const k = kit();
    if (!k || typeof k.ilkAdimlar !== 'function') return;
    if (!kartGoster) {
      if (kartRef.current) kartRef.current.kaldir();
      kartRef.current = null;
      return;
    }
    if (kartRef.current && kartRef.current.oge.isConnected) kartRef.current.guncelle(adimlar);
    else
      kartRef.current = k.ilkAdimlar({
        kimlik: 'zr-ilk-adimlar',
        yer: yerRef.current,
        maddeler: adimlar,
        gizle: () => {
          depolamaYaz(ILK_ADIMLAR_ANAHTARI, '1');
          kartRef.current = null;
          setGizli(true);
        },
      });
  }, [kartGoster, adimlar, yerRef]);

  const ilkAdimlariGoster = useCallback(() => {
    menuKapat();
    depolamaYaz(ILK_ADIMLAR_ANAHTARI, '0');
    setGizli(false);
    kabuk.setSekme('ozet');
  }, [kabuk]);
  return { ilkAdimlariGoster, sunulsun: gizli && !!adimlar && !hepsiTamam };
}
