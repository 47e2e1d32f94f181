// Narrow windows show table rows as cards; each body and footer cell is labelled with its
// column's heading in `data-etiket` for the style sheet.

function basligi(th) {
  const a = th.getAttribute('aria-label');
  return (a && a.trim()) || (th.textContent || '').replace(/\s+/g, ' ').trim();
}

export function tabloyuEtiketle(tablo) {
  const basliklar = [];
  const ustSatirlar = tablo.tHead ? tablo.tHead.rows : [];
  const son = ustSatirlar.length ? ustSatirlar[ustSatirlar.length - 1] : null;
  if (son) {
    for (const th of son.cells) {
      const e = basligi(th);
      for (let i = 0; i < (th.colSpan || 1); i++) basliklar.push(e);
    }
  }
  const govdeler = [...tablo.tBodies];
  if (tablo.tFoot) govdeler.push(tablo.tFoot);
  for (const g of govdeler) {
    for (const satir of g.rows) {
      let sutun = 0;
      for (const hucre of satir.cells) {
        const genislik = hucre.colSpan || 1;
        const e = genislik === 1 ? basliklar[sutun] : undefined;
        if (e) {
          if (hucre.getAttribute('data-etiket') !== e) hucre.setAttribute('data-etiket', e);
        } else if (hucre.hasAttribute('data-etiket')) hucre.removeAttribute('data-etiket');
        sutun += genislik;
      }
    }
  }
}

export const DAR_PENCERE = '(max-width: 899.98px)';

// Follows the content area; answers the function that stops it.
export function tabloEtiketleyici(kok, pencere = window) {
  if (!kok || typeof pencere.matchMedia !== 'function') return () => {};
  const medya = pencere.matchMedia(DAR_PENCERE);
  let kare = null;
  const etiketle = () => {
    kare = null;
    if (!medya.matches) return;
    gozcu.disconnect();
    for (const t of kok.querySelectorAll('table')) tabloyuEtiketle(t);
    gozcu.observe(kok, { childList: true, subtree: true, characterData: true });
  };
  const iste = () => {
    if (kare !== null) return;
    const raf = pencere.requestAnimationFrame ? pencere.requestAnimationFrame.bind(pencere) : (f) => setTimeout(f, 16);
    kare = raf(etiketle);
  };
  const gozcu = new MutationObserver(iste);
  gozcu.observe(kok, { childList: true, subtree: true, characterData: true });
  const degisti = () => iste();
  if (typeof medya.addEventListener === 'function') medya.addEventListener('change', degisti);
  iste();
  return () => {
    gozcu.disconnect();
    if (typeof medya.removeEventListener === 'function') medya.removeEventListener('change', degisti);
  };
}
