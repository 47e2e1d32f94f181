// Small interaction helpers of both kinds' lists and cards.
// The set with `oge` taken out when it is in, put in when it is not (open cards and rows).
export function kumedeCevir(kume, oge) {
  const y = new Set(kume);
  if (y.has(oge)) y.delete(oge);
  else y.add(oge);
  return y;
}

// The row an arrow, Home or End key moves a table's selection to; null for other keys.
export function satirTusu(tus, secili, n) {
  if (!n) return null;
  if (tus === 'ArrowDown') return Math.min(n - 1, secili + 1);
  if (tus === 'ArrowUp') return Math.max(0, secili - 1);
  if (tus === 'Home') return 0;
  if (tus === 'End') return n - 1;
  return null;
}
