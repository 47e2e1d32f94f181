// The front end's own check of support links; the host repeats a stricter one before it
// opens anything. Contact values are taken literally.

export const BAGLANTI_ACILAMAZ = 'Bu bağlantı açılamaz';

function kacis(s) {
  return s.replace(/[.*+?^${}()|[\]\\/-]/g, '\\$&');
}

function deger(destek, ad) {
  const v = destek && destek[ad];
  return typeof v === 'string' ? v : '';
}

export function baglantiIzinliMi(baglanti, destek) {
  const adres = typeof baglanti === 'string' ? baglanti : '';
  if (!adres) return false;
  const desenler = [];
  const eposta = deger(destek, 'eposta');
  const tel = deger(destek, 'telefon_uri');
  const wa = deger(destek, 'whatsapp');
  const site = deger(destek, 'site');
  // An empty contact switches its form off, as on the host.
  if (eposta) desenler.push(new RegExp('^mailto:' + kacis(eposta) + '(?:\\?\\S+)?$'));
  if (tel) desenler.push(new RegExp('^' + kacis(tel) + '$'));
  if (wa) desenler.push(new RegExp('^' + kacis(wa) + '(?:\\?\\S+)?$'));
  if (site) desenler.push(new RegExp('^' + kacis(site) + '/\\S*$'));
  return desenler.some((d) => d.test(adres));
}
