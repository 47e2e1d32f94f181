// When no program on the computer opens a stored page (a report to print, the manual), the
// host's answer ends with where the page lies. Split here so the user is told the path and
// offered its folder.
const YER_ISARETLERI = [
  { isaret: '. Rapor şuraya kaydedildi: ', tur: 'rapor' },
  { isaret: '. Kılavuz şurada: ', tur: 'kilavuz' },
];

// { neden, yol, tur } or null when the text does not say where a page lies.
export function sayfaninYeri(metin) {
  const m = String(metin ?? '');
  for (const { isaret, tur } of YER_ISARETLERI) {
    const i = m.lastIndexOf(isaret);
    if (i > 0 && i + isaret.length < m.length) return { neden: m.slice(0, i), yol: m.slice(i + isaret.length), tur };
  }
  return null;
}

const IPUCU = {
  rapor: ['Sayfayı bir web tarayıcısıyla açıp oradan yazdırabilir ya da PDF olarak kaydedebilirsiniz.', 'Rapor şuraya kaydedildi: '],
  kilavuz: ['Kılavuzu bir web tarayıcısıyla açabilirsiniz.', 'Kılavuz şurada: '],
};

// The dialog's text: why, what to do, and the path last (nothing after it to mistake for it).
export function sayfaYeriAciklamasi({ neden, yol, tur }) {
  const [ipucu, yer] = IPUCU[tur];
  return neden + '. ' + ipucu + ' ' + yer + yol;
}

const YOL_IPUCU = {
  rapor: 'Yolu kopyalayıp bir web tarayıcısının adres çubuğuna yapıştırarak sayfayı açabilir, oradan yazdırabilir ya da PDF olarak kaydedebilirsiniz.',
  kilavuz: 'Yolu kopyalayıp bir web tarayıcısının adres çubuğuna yapıştırarak kılavuzu açabilirsiniz.',
};

// The window shown when the folder did not open either: why, what to do, and the path's label
// (the path itself stands apart, as text to select).
export function yolPenceresiMetinleri({ tur }, klasorHatasi) {
  const neden = String(klasorHatasi ?? '').replace(/[.\s]+$/, '');
  return {
    aciklama: 'Klasör de açılamadı' + (neden ? ': ' + neden : '') + '. ' + YOL_IPUCU[tur],
    yerEtiketi: IPUCU[tur][1].trim(),
  };
}
