// The firm list in the shell's state: reading it (retried, never written over after a failed
// read), adding and removing firms, the dialogs for both, and the list a restore saved.
import { yenidenDenemeGecikmesi, subeBolumu, firmaDegisinceBolum } from '../belgeKurallari.js';
import { firmaEkle as listeyeEkle, firmaCikar, yeniFirmaKimligi, SON_FIRMALAR_ANAHTARI } from '../firmaListesi.js';

// kutu: the shell's state; ortam: { depo, turBul, govdeHazirla, ayrilmaSorusu, firmaKullanildi,
// firmaListesiniOku, firmaListesiniKaydet, tamYedekAl, islemKaydet, bekle }; bildir(metin, tur,
// secenekler); vkn: the VKN cache.
export function firmaIslemleri({ kutu, ortam, bildir, vkn }) {
  const { depo } = ortam;
  const listeyiKaydet = (liste, aktifId) => ortam.firmaListesiniKaydet(depo, liste, aktifId, bildir);

  async function listeOku() {
    let hataGosterildi = false;
    for (let deneme = 1; ; deneme++) {
      const sonuc = await ortam.firmaListesiniOku({ depo, tamYedekAl: ortam.tamYedekAl, bildir });
      if (!sonuc.hata) {
        // The active kind's pages load while its documents are read.
        const f = sonuc.liste.find((x) => x.id === sonuc.aktif);
        Promise.resolve()
          .then(() => ortam.govdeHazirla(ortam.turBul(f ? f.tur : 'genel')))
          .catch(() => {});
        kutu.degistir({ firmalar: sonuc.liste, aktif: sonuc.aktif, listeOkundu: true });
        return;
      }
      kutu.degistir({ okumaHatasi: true });
      if (!hataGosterildi) {
        hataGosterildi = true;
        bildir('Firma listesi okunamadı: ' + sonuc.hata + '. Dosyaya dokunulmadı; kendiliğinden yeniden denenecek.', 'hata');
      }
      await ortam.bekle(yenidenDenemeGecikmesi(deneme));
    }
  }

  async function firmaEkle(ad, turId) {
    const sonuc = listeyeEkle(kutu.oku().firmalar, ad, turId, yeniFirmaKimligi());
    if (!(await listeyiKaydet(sonuc.liste, sonuc.aktif))) return false;
    const t = ortam.turBul(sonuc.firma.tur);
    vkn.ayarlardan(sonuc.firma.id, null);
    kutu.degistir({
      firmalar: sonuc.liste,
      aktif: sonuc.aktif,
      ayarKirli: false,
      sekme: 'ayarlar',
      ayarBolumu: subeBolumu(t.ayarBolumleri),
    });
    ortam.firmaKullanildi(sonuc.firma.id, SON_FIRMALAR_ANAHTARI);
    bildir('"' + sonuc.firma.ad + '" firması (' + t.ad + ') eklendi. Şubeler ve ÖKC\'ler sekmesinden tanımları girin.', 'basari');
    return true;
  }

  function firmaSilIste(id) {
    const d = kutu.oku();
    if (d.firmalar.length <= 1) {
      bildir('Son firma listeden kaldırılamaz.', 'uyari');
      return;
    }
    const f = d.firmalar.find((x) => x.id === (id || d.aktif));
    if (f) kutu.degistir({ kaldirilacak: f });
  }

  // Answers true when the dialog may close.
  async function firmaKaldir(id) {
    const yol = await ortam.tamYedekAl(true);
    if (!yol) {
      bildir('Güvenlik yedeği alınamadı; firma listeden kaldırılmadı. Yedekleme ve veri bölümünden yedek almayı deneyin.', 'hata');
      return false;
    }
    const d = kutu.oku();
    const f = d.firmalar.find((x) => x.id === id);
    const sonuc = firmaCikar(d.firmalar, d.aktif, id);
    if (!(await listeyiKaydet(sonuc.liste, sonuc.aktif))) {
      await listeOku();
      return true;
    }
    ortam.islemKaydet('firma.silindi', {
      kayit: f ? f.ad : '',
      ayrinti: 'listeden kaldırıldı; dosyaları veri klasöründe duruyor. Güvenlik yedeği: ' + String(yol).split(/[\\/]/).pop(),
    });
    vkn.unut(id);
    kutu.degistir((s) => ({
      firmalar: sonuc.liste,
      ...(sonuc.aktif !== d.aktif ? { aktif: sonuc.aktif, ayarBolumu: firmaDegisinceBolum(s.ayarBolumu) } : null),
    }));
    bildir('"' + (f ? f.ad : '') + '" firması listeden kaldırıldı. Güvenlik yedeği alındı.', 'basari');
    return true;
  }

  return {
    listeOku,
    listeyiKaydet,
    firmaEkle,
    firmaSilIste,
    firmaKaldir,
    // Adding switches to the new firm: unsaved edits of this one are asked about first.
    async yeniFirmaAc() {
      if (await ortam.ayrilmaSorusu()) kutu.degistir({ yeniFirmaAcik: true });
    },
    setYeniFirmaAcik: (acik) => kutu.degistir({ yeniFirmaAcik: !!acik }),
    setKaldirilacak: (f) => kutu.degistir({ kaldirilacak: f || null }),
    // A restore saved a new firm list: show it (the active firm stays when it is still there).
    firmaListesiniUygula: (liste, aktifId) => kutu.degistir({ firmalar: liste, aktif: aktifId }),
  };
}
