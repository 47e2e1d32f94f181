// Runs `is` when the page is idle, at the latest after `enGec` ms. An engine without idle
// callbacks (this one has none) runs it `yoksa` ms after the frame being drawn is painted, so
// work planned as the page changes never holds that frame back. Answers a function that cancels it.
export function bostaCalistir(is, { enGec = 1000, yoksa = 0 } = {}) {
  if (typeof requestIdleCallback === 'function') {
    const k = requestIdleCallback(is, { timeout: enGec });
    return () => cancelIdleCallback(k);
  }
  const sonra = () => {
    const k = setTimeout(is, yoksa);
    return () => clearTimeout(k);
  };
  return typeof requestAnimationFrame === 'function' ? boyaninArdindan(sonra) : sonra();
}

// Runs `is` in the second animation frame from now, when the first has been painted; `is` answers
// its own cancel. Answers a function that cancels both.
function boyaninArdindan(is) {
  let iptal = null;
  let dur = false;
  let kare = requestAnimationFrame(() => {
    kare = requestAnimationFrame(() => {
      kare = null;
      if (!dur) iptal = is();
    });
  });
  return () => {
    dur = true;
    if (kare !== null && typeof cancelAnimationFrame === 'function') cancelAnimationFrame(kare);
    if (iptal) iptal();
  };
}

// Runs `is` once the next frame has been painted (two animation frames), then when the page is
// idle: work begun at start-up must not hold back the first frame. Answers a cancel function.
export function boyamadanSonraBosta(is, secenek) {
  // without idle callbacks the idle run already waits for the paint
  if (typeof requestAnimationFrame !== 'function' || typeof requestIdleCallback !== 'function') return bostaCalistir(is, secenek);
  return boyaninArdindan(() => bostaCalistir(is, secenek));
}
