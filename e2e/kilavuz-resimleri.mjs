// The pictures of the user's manual: each one a page of the real window, written by
// e2e/kilavuz-resimleri.test.mjs (1280 × 820, light theme). The manual's pages refer to them as
// "ekranlar/<name>"; a test keeps that list and the pages in step.
export const KILAVUZ_RESIMLERI = Object.freeze([
  'genel-ozet.png',
  'genel-zraporu.png',
  'genel-muhasebe-fisleri.png',
  'genel-raporlar.png',
  'akaryakit-zraporu.png',
  'akaryakit-fis-aktarimi.png',
  'akaryakit-raporlar.png',
  'ayarlar-yedekleme.png',
]);
