// A table that scrolls sideways keeps its identifying column and its row actions in view; what
// scrolls under them would be hidden without a word. Each scrolling box says on which side the
// table goes on beneath its held columns (data-zr-sol-altinda, data-zr-sag-altinda); the style
// sheet draws a shadow on that held column's inner edge.
const KUTU = '.vt-tablo-kaydirma';

function isaretle(kutu, ad, acik) {
  if (acik) {
    if (!kutu.hasAttribute(ad)) kutu.setAttribute(ad, '');
  } else if (kutu.hasAttribute(ad)) kutu.removeAttribute(ad);
}

export function kutuyuIsaretle(kutu) {
  const fazla = kutu.scrollWidth - kutu.clientWidth;
  const konum = kutu.scrollLeft;
  isaretle(kutu, 'data-zr-sol-altinda', fazla > 1 && konum > 0.5);
  isaretle(kutu, 'data-zr-sag-altinda', fazla > 1 && konum < fazla - 0.5);
}

const tutulanMi = (h) => getComputedStyle(h).position === 'sticky';

// A field that takes the focus beneath a held column of its row (Tab in an entry table that
// scrolls sideways) is scrolled out from under it: the engine scrolls only what lies outside
// the box.
export function odagiTutulanlardanCikar(oge) {
  const kutu = oge && oge.closest ? oge.closest(KUTU) : null;
  const hucre = kutu ? oge.closest('td, th') : null;
  if (!hucre || !kutu.contains(hucre) || tutulanMi(hucre)) return;
  const k = kutu.getBoundingClientRect();
  let sol = k.left + kutu.clientLeft;
  let sag = sol + kutu.clientWidth;
  for (const h of hucre.parentElement.cells) {
    if (h === hucre || !tutulanMi(h)) continue;
    const r = h.getBoundingClientRect();
    if (getComputedStyle(h).left !== 'auto' && r.left < hucre.getBoundingClientRect().left) sol = Math.max(sol, r.right);
    else sag = Math.min(sag, r.left);
  }
  const r = oge.getBoundingClientRect();
  const pay = 8;
  if (r.right > sag) kutu.scrollLeft += Math.min(r.right - sag + pay, r.left - sol);
  else if (r.left < sol) kutu.scrollLeft -= sol - r.left + pay;
}

// Watches every scrolling box of the document: a scroll marks its box at once; a change of the
// page, of the window's size or of the fonts marks them all on the next frame. A field focused
// beneath a held column is scrolled out from under it.
export function tutulanSutunlariIzle(belge) {
  const pencere = belge.defaultView;
  if (!pencere || !belge.body) return () => {};
  let kare = 0;
  const hepsi = () => {
    kare = 0;
    for (const k of belge.querySelectorAll(KUTU)) kutuyuIsaretle(k);
  };
  const planla = () => {
    if (!kare) kare = pencere.requestAnimationFrame(hepsi);
  };
  const kaydirma = (e) => {
    const k = e.target;
    if (!k || k.nodeType !== 1 || !k.matches(KUTU)) return;
    kutuyuIsaretle(k);
    // the engine's own scroll to a focused field may leave it beneath a held column
    const odakta = belge.activeElement;
    if (odakta && k.contains(odakta)) odagiTutulanlardanCikar(odakta);
  };
  // after the engine's own scroll to the field, which follows the focus event
  const odak = (e) =>
    pencere.requestAnimationFrame(() => {
      if (belge.activeElement === e.target) odagiTutulanlardanCikar(e.target);
    });
  belge.addEventListener('scroll', kaydirma, true);
  belge.addEventListener('focusin', odak);
  pencere.addEventListener('resize', planla);
  const gozcu = typeof pencere.MutationObserver === 'function' ? new pencere.MutationObserver(planla) : null;
  if (gozcu) gozcu.observe(belge.body, { childList: true, subtree: true, characterData: true });
  if (belge.fonts && belge.fonts.ready) belge.fonts.ready.then(planla, () => {});
  planla();
  return () => {
    belge.removeEventListener('scroll', kaydirma, true);
    belge.removeEventListener('focusin', odak);
    pencere.removeEventListener('resize', planla);
    if (gozcu) gozcu.disconnect();
    if (kare) pencere.cancelAnimationFrame(kare);
    kare = 0;
  };
}
