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
