// Runs `is` when the page is idle, at the latest after `enGec` ms; an engine without idle
// callbacks runs it after `yoksa` ms. Answers a function that cancels it.
export function bostaCalistir(is, { enGec = 1000, yoksa = 0 } = {}) {
  if (typeof requestIdleCallback === 'function') {
    const k = requestIdleCallback(is, { timeout: enGec });
    return () => cancelIdleCallback(k);
  }
  const k = setTimeout(is, yoksa);
  return () => clearTimeout(k);
}

// Runs `is` once the next frame has been painted (two animation frames), then when the page is
// idle: work begun at start-up must not hold back the first frame. Answers a cancel function.
export function boyamadanSonraBosta(is, secenek) {
  if (typeof requestAnimationFrame !== 'function') return bostaCalistir(is, secenek);
  let iptal = null;
  let dur = false;
  let kare = requestAnimationFrame(() => {
    kare = requestAnimationFrame(() => {
      kare = null;
      if (!dur) iptal = bostaCalistir(is, secenek);
    });
  });
  return () => {
    dur = true;
    if (kare !== null && typeof cancelAnimationFrame === 'function') cancelAnimationFrame(kare);
    if (iptal) iptal();
  };
}
