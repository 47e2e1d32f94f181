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
