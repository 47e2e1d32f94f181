// A row just added gets the focus in its first field once it is drawn, in the middle of the
// screen so that no sticky bar covers it.
export function eklenenAlanaOdaklan(bul) {
  setTimeout(() => {
    const el = bul();
    if (!el || typeof el.focus !== 'function') return;
    el.focus({ preventScroll: true });
    if (typeof el.scrollIntoView === 'function') el.scrollIntoView({ block: 'center' });
  }, 0);
}

// Keeps the focused field out from under a bar stuck to the bottom of the screen: a field that
// Tab or Enter moves to behind the bar is scrolled to the middle.
export function yapiskanCubukAltindaKalmasin(cubukSecici) {
  const odak = (e) => {
    const el = e.target;
    const cubuk = document.querySelector(cubukSecici);
    if (!cubuk || !el || !el.getBoundingClientRect || cubuk.contains(el)) return;
    const a = el.getBoundingClientRect();
    const c = cubuk.getBoundingClientRect();
    if (c.height > 0 && a.bottom > c.top && a.top < c.bottom && typeof el.scrollIntoView === 'function') el.scrollIntoView({ block: 'center' });
  };
  document.addEventListener('focusin', odak);
  return () => document.removeEventListener('focusin', odak);
}
