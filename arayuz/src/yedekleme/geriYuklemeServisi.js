// Restore from a file: the backup dialog, the text/encrypted split, the engine, the summary
// toast and the audit entry. Never throws; the result is the engine's answer or null.
import { ANAHTAR_TASIMA } from '../veriKoprusu/anahtarlar.js';
import { hataMetni } from '../disaAktarmaYardimcilari/hataMetni.js';
import { islemKaydet } from '../islemGecmisi/index.js';
import { yedekMetniniCoz, yedekDosyaAdi } from './kurallar.js';
import { yedegiBirlestir, kimlikHaritasiOlustur } from './geriYukleme.js';

// The id map of the current import record; without one (or unreadable) it is empty.
async function kimlikHaritasiOku(depo) {
  try {
    const metin = await depo.oku(ANAHTAR_TASIMA);
    return metin ? kimlikHaritasiOlustur(JSON.parse(String(metin).replace(/^\uFEFF/, ''))) : {};
  } catch {
    return {};
  }
}

const noktali = (m) => (/[.!?]$/.test(m) ? m : m + '.');

// The failure's text; what was already written stays written and is named, with the safety
// backup to return to.
export function yuklemeHatasi(h, guvenlikYedegi) {
  let m = 'Yedek yüklenemedi: ' + (hataMetni(h) || 'Bilinmeyen hata');
  const yazilanlar = Array.isArray(h && h.yazilanlar) ? h.yazilanlar : [];
  if (yazilanlar.length || guvenlikYedegi) m = noktali(m);
  if (yazilanlar.length) m += ' Yazılmış olan belgeler: ' + yazilanlar.join(', ') + '.';
  if (guvenlikYedegi) m += ' Yüklemeden önce alınan güvenlik yedeği: ' + yedekDosyaAdi(guvenlikYedegi) + '.';
  return m;
}

// ortam: { depo, firmaListesi() → {aktif, liste}, turler, bildir(m, tur), listeyiUygula(liste,
// aktif), yenidenYukle(), sifreliAc(secim) }. secenekler: { guvenlikYedegi } (the path).
export async function yedektenYukle(ortam, belge, secenekler = {}) {
  const { depo, bildir } = ortam;
  let yazilanVar = false;
  try {
    if (belge === undefined || belge === null) {
      const secim = await depo.yedekDosyasiSec();
      if (!secim) return null;
      if (secim.sifreli !== undefined) {
        ortam.sifreliAc({ ...secim, guvenlikYedegi: secenekler.guvenlikYedegi || '' });
        return null;
      }
      belge = yedekMetniniCoz(secim.metin);
    }
    const kimlikHaritasi = await kimlikHaritasiOku(depo);
    const sonuc = await yedegiBirlestir(belge, { depo, firmaListesi: ortam.firmaListesi(), turler: ortam.turler, kimlikHaritasi });
    yazilanVar = true;
    if (sonuc.listeDegisti) ortam.listeyiUygula(sonuc.liste, sonuc.aktif);
    bildir(sonuc.ozet, 'basari');
    islemKaydet('yedek.geri_yuklendi', { kayit: 'Yedekten kayıt al', ayrinti: sonuc.ozet });
    return sonuc;
  } catch (h) {
    yazilanVar = Array.isArray(h && h.yazilanlar) && h.yazilanlar.length > 0;
    bildir(yuklemeHatasi(h, secenekler.guvenlikYedegi), 'hata');
    return null;
  } finally {
    if (yazilanVar) {
      try {
        await ortam.yenidenYukle();
      } catch {
        // the pages read again on their own retry
      }
    }
  }
}
