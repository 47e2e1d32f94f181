// The host rejects with a bare text; the front end's own failures are errors.
export function hataMetni(h) {
  if (h === null || h === undefined) return '';
  if (typeof h === 'string') return h;
  return h.message ? String(h.message) : String(h);
}
