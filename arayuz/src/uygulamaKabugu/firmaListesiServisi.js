// Reading and saving firmalar.json through `depo`. A file that exists is never replaced
// unless its text was kept first; a failed read writes nothing.
import { ANAHTAR_FIRMALAR } from '../veriKoprusu/anahtarlar.js';
import { listeyiCoz, firmaListesiMetni, bozukListeAdi } from './firmaListesi.js';
import { hataMetni } from '../disaAktarmaYardimcilari/hataMetni.js';

export function listeKaydetmeHatasi(metin) {
  return 'Firma listesi kaydedilemedi: ' + metin + '. Bağlantınızı denetleyip tekrar deneyin.';
}

export async function firmaListesiniKaydet(depo, liste, aktif, bildir) {
  try {
    await depo.yaz(ANAHTAR_FIRMALAR, firmaListesiMetni(liste, aktif));
    return true;
  } catch (h) {
    bildir(listeKaydetmeHatasi(hataMetni(h)), 'hata');
    return false;
  }
}

// Answers {liste, aktif} once a list is in hand, or {hata} when it could not be read (the
// caller retries). `tamYedekAl(true)` answers the backup's path or null.
export async function firmaListesiniOku({ depo, tamYedekAl, bildir, simdi = Date.now }) {
  let yazi;
  try {
    yazi = await depo.oku(ANAHTAR_FIRMALAR);
  } catch (h) {
    return { hata: hataMetni(h) };
  }
  const c = listeyiCoz(yazi);
  if (c.durum === 'bozuk') {
    // The damaged text stays in `veri` beside the backup: backups are pruned after 30 closes,
    // and this text may be the only record of the firms' ids and names.
    const ad = bozukListeAdi(simdi());
    let kopya = null;
    let kopyaHatasi = null;
    try {
      await depo.yaz(ad, yazi);
      kopya = ad + '.json';
    } catch (h) {
      kopyaHatasi = h;
    }
    let yedek = null;
    try {
      yedek = tamYedekAl ? await tamYedekAl(true) : null;
    } catch {
      yedek = null;
    }
    if (yedek) yedek = String(yedek).split(/[\\/]/).pop();
    // The old text is kept nowhere: the file stays as it is and the read counts as failed,
    // so the caller retries and nothing is written over it.
    if (!kopya && !yedek) return { hata: 'Firma listesi bozuk ve saklanamadı: ' + hataMetni(kopyaHatasi) };
    if (await firmaListesiniKaydet(depo, c.liste, c.aktif, bildir)) {
      const yerler = [kopya ? 'veri klasöründe “' + kopya + '”' : '', yedek ? '“' + yedek + '” yedeğinde' : ''].filter(Boolean).join(' ve ');
      bildir('Firma listesi bozuktu; eski hali ' + yerler + ' saklandı ve varsayılan liste ile başlandı. Firmalarınız ve kayıtları yerinde; listeyi yedekten geri yükleyebilirsiniz.', 'uyari', { kalici: true });
    }
    return { liste: c.liste, aktif: c.aktif };
  }
  if (c.durum === 'yok' || c.durum === 'onarildi') await firmaListesiniKaydet(depo, c.liste, c.aktif, bildir);
  return { liste: c.liste, aktif: c.aktif };
}
