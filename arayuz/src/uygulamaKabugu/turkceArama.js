// The search text of the Turkish rules, without the kit: lower case by Turkish rules, accents
// removed, dotless i as i, white space collapsed.
export function turkceAramaMetni(s) {
  if (s === null || s === undefined) return '';
  return String(s)
    .replace(/I/g, 'ı')
    .replace(/İ/g, 'i')
    .toLowerCase()
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .replace(/ı/g, 'i')
    .replace(/\s+/g, ' ')
    .trim();
}
