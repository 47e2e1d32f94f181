// Problem-report and support texts. The kit's support texts and masking are handed in
// (`metinler`: `gizle`, `sorunKonusu`, `sorunWhatsappBasi`, `epostaAdresi`, `whatsappAdresi`,
// `konu`, `whatsappMetni`), so these rules run anywhere.

export const EN_COK_ACIKLAMA = 1500;
export const EN_UZUN_BAGLANTI = 2000;
export const KISALTMA = ' …';

const SURUM_BICIMI = /^\d{1,5}\.\d{1,5}\.\d{1,5}$/;

function metin(v) {
  return v === null || v === undefined ? '' : String(v);
}

// The host accepts only this version form in support texts.
export function destekSurumu(kurulu, derleme) {
  const s = metin(kurulu).trim();
  return SURUM_BICIMI.test(s) ? s : derleme;
}

export function ortamMetni(kullaniciAraci) {
  const ua = metin(kullaniciAraci);
  let sistem = 'bilinmeyen sistem';
  if (/Windows/.test(ua)) sistem = 'Windows';
  else if (/Android/.test(ua)) sistem = 'Android';
  else if (/iPhone|iPad|iPod/.test(ua)) sistem = 'iOS';
  else if (/Mac OS X|Macintosh|macOS/.test(ua)) sistem = 'macOS';
  else if (/Linux/.test(ua)) sistem = 'Linux';
  return 'Masaüstü uygulaması, ' + sistem;
}

export function dosyaAdi(yol) {
  const p = metin(yol).split(/[\\/]/);
  return p[p.length - 1];
}

// A lone surrogate cannot be percent-encoded; it becomes the replacement character.
function duzgunMetin(s) {
  return s.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD');
}

export function bilgiSatirlari({ sayfa, ortam, ekDosya }) {
  const satirlar = ['Sayfa: ' + (metin(sayfa).trim() || '-'), 'Ortam: ' + (metin(ortam).trim() || '-')];
  if (metin(ekDosya)) satirlar.push('Ekran görüntüsü: ' + dosyaAdi(ekDosya) + ' (bu iletiye ekleyin)');
  return satirlar;
}

// The masked description as it will be sent (before any cut for the link's length).
export function gidecekAciklama(aciklama, metinler) {
  const maskeli = metinler.gizle(duzgunMetin(metin(aciklama).trim()));
  return Array.from(maskeli).slice(0, EN_COK_ACIKLAMA).join('');
}

export function sorunBaglantisi(
  { yol, urun, surum, kod, iletisim, sayfa, ortam, aciklama, ekDosya },
  metinler,
) {
  const konu = metinler.sorunKonusu(urun, surum, kod);
  const bilgi = bilgiSatirlari({ sayfa, ortam, ekDosya });
  const bag =
    yol === 'whatsapp'
      ? (d) => metinler.whatsappAdresi(iletisim.whatsapp, [metinler.sorunWhatsappBasi(urun, surum, kod), d, '', ...bilgi].join('\n'))
      : (d) => metinler.epostaAdresi(iletisim.eposta, konu, ['Merhaba,', '', d, '', ...bilgi].join('\n'));

  const noktalar = Array.from(gidecekAciklama(aciklama, metinler));
  let n = noktalar.length;
  let adres = bag(noktalar.join(''));
  while (adres.length > EN_UZUN_BAGLANTI && n > 0) {
    n = Math.max(0, n - Math.max(16, Math.ceil((adres.length - EN_UZUN_BAGLANTI) / 9)));
    adres = bag(n > 0 ? noktalar.slice(0, n).join('').trimEnd() + KISALTMA : '…');
  }
  return { konu, adres };
}

export function destekBaglantilari({ urun, surum, iletisim }, metinler) {
  return {
    eposta: metinler.epostaAdresi(iletisim.eposta, metinler.konu(urun, surum)),
    whatsapp: metinler.whatsappAdresi(iletisim.whatsapp, metinler.whatsappMetni(urun, surum)),
  };
}

export function hazirlandiMetni(kod, yol, ekVar) {
  return (
    'Bildiriminiz hazırlandı, bildirim kodu ' + kod + '; ' + (yol === 'whatsapp' ? 'WhatsApp' : 'e-posta uygulamanız') + ' açılıyor.' +
    (ekVar ? ' Ekran görüntüsünü iletiye ekleyin.' : '')
  );
}

export function acilamadiMetni(mesaj, eposta, kod) {
  return 'Gönderim uygulaması açılamadı: ' + metin(mesaj) + '. ' + eposta + ' adresine bildirim kodu ' + kod + ' ile yazabilirsiniz.';
}

export function hataMesaji(e) {
  if (e === null || e === undefined) return '';
  if (typeof e === 'string') return e;
  return metin(e.message !== undefined ? e.message : e);
}

// Sending: the screenshot's folder first (so the file can be attached), then the link.
export async function sorunGonder(girdi, { depo, metinler }) {
  const { konu, adres } = sorunBaglantisi(girdi, metinler);
  if (girdi.ekDosya) await depo.klasorAc('sorun-bildirimleri');
  await depo.baglantiAc(adres);
  return { konu, adres };
}
