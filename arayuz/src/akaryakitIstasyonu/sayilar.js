// Amount reading and rounding of the program, in one place for this module.
// Temporary stand-in until the shared amount functions land; same rules, no formulas.
export function sayiyaCevir(deger) {
  if (typeof deger === 'number') return Number.isFinite(deger) ? deger : 0;
  let s = deger === null || deger === undefined ? '' : String(deger);
  if (s.trim().startsWith('=')) return 0;
  s = s.replace(/\s+/g, '');
  if (s.includes(',') && s.includes('.')) s = s.replace(/\./g, '').replace(',', '.');
  else s = s.replace(',', '.');
  const m = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?/.exec(s);
  if (!m) return 0;
  const n = Number(m[0]);
  return Number.isFinite(n) ? n : 0;
}

export function yuvarla2(n) {
  const x = Number(n) || 0;
  return Math.floor((x + Number.EPSILON) * 100 + 0.5) / 100;
}
