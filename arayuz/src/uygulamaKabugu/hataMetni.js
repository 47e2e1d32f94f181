// The text of a failure: the host rejects with its own text, code throws errors.
export function hataMetni(h) {
  if (h === null || h === undefined) return '';
  if (typeof h === 'string') return h;
  if (typeof h.message === 'string') return h.message;
  return String(h);
}
