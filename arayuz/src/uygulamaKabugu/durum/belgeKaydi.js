// The two saves the pages are given: the active firm's settings and the selected year's
// records, each written whole at once; a failed write leaves the file as it was and says why.
import { degisenBolumler, ayarDegisiklikAyrintisi } from '../belgeKurallari.js';
import { firmaYenidenAdlandir } from '../firmaListesi.js';
import { hataMetni } from '../../disaAktarmaYardimcilari/hataMetni.js';
import { FIRMA_ALANLARI } from '../ortak/firmaKimligi.js';
import { kayitSecimiAnahtari } from './gorunum.js';
import { ayarAnahtari, kayitAnahtari } from './belgeSecimi.js';

// kutu: the shell's state; ortam: { depo, turBul, islemKaydet }; bildir(metin, tur); vkn: the
// VKN cache; yukleyici: the loader (a save makes its older reads stale); listeyiKaydet(liste, aktif).
export function belgeKaydi({ kutu, ortam, bildir, vkn, yukleyici, listeyiKaydet }) {
  async function ayarlariKaydet(yeni) {
    const d = kutu.oku();
    const firmaId = d.aktif;
    const f = d.firmalar.find((x) => x.id === firmaId);
    const t = ortam.turBul(f ? f.tur : 'genel');
    const normal = t.ayarlariNormallestir(yeni);
    const onceki = d.ayarlar;
    yukleyici.ayarYazildi();
    try {
      await ortam.depo.yaz(ayarAnahtari(firmaId), JSON.stringify(normal));
    } catch (h) {
      const m = hataMetni(h);
      bildir(m ? 'Ayarlar kaydedilemedi: ' + m : 'Ayarlar kaydedilemedi.', 'hata');
      return false;
    }
    yukleyici.ayarYazildi();
    vkn.ayarlardan(firmaId, normal);
    const simdi = kutu.oku();
    const yeniListe = firmaYenidenAdlandir(simdi.firmalar, firmaId, normal.firmaAdi);
    kutu.degistir({
      ...(simdi.aktif === firmaId ? { ayarlar: normal, ayarSahibi: firmaId } : null),
      ...(yeniListe ? { firmalar: yeniListe } : null),
    });
    if (yeniListe) listeyiKaydet(yeniListe, firmaId);
    bildir('Ayarlar kaydedildi.', 'basari');
    ortam.islemKaydet('ayar.degisti', {
      firmaId,
      kayit: 'Firma ayarları',
      ayrinti: ayarDegisiklikAyrintisi(degisenBolumler(normal, onceki, t.ayarBolumleri, FIRMA_ALANLARI)),
    });
    return true;
  }

  // Answers true once written. Refused while the selected year is not read: saving then would
  // replace a file that was never seen.
  async function kayitlariKaydet(dizi) {
    const d = kutu.oku();
    if (d.kayitAnahtar !== kayitSecimiAnahtari(d.aktif, d.yil)) {
      // A year whose file failed to read is not "a few seconds" away: say which and why.
      const o = d.okunamayan.kayitlar;
      bildir(
        o
          ? 'Kayıt yapılamadı: “' + o.dosya + '” okunamadı (' + o.hata + '). Dosyanın üzerine yazılmadı; okununca yeniden kaydedin.'
          : 'Kayıtlar henüz okunmadı; birkaç saniye sonra tekrar kaydedin.',
        'hata',
      );
      return false;
    }
    yukleyici.kayitYazildi();
    // shown at once; a failed write is not rolled back, the user saves again
    kutu.degistir({ kayitlar: dizi });
    try {
      await ortam.depo.yaz(kayitAnahtari(d.aktif, d.yil), JSON.stringify(dizi));
      return true;
    } catch (h) {
      const m = hataMetni(h);
      bildir(m ? 'Kayıt yapılamadı: ' + m : 'Kayıt yapılamadı. Bağlantınızı denetleyip tekrar deneyin.', 'hata');
      return false;
    } finally {
      yukleyici.kayitYazildi();
    }
  }

  return { ayarlariKaydet, kayitlariKaydet };
}
