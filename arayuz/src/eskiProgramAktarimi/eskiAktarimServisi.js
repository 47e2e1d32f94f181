// The import flow over the store: scan, read and convert, a full backup, the restore engine, the
// copies, the placeholder firm, the import record and the audit entry. The shell hands in what
// it owns (its firm list and a way to take a new one); the state is told to `durumDegisti`.
import { ANAHTAR_FIRMALAR, ANAHTAR_TASIMA, firmaAnahtari } from '../veriKoprusu/anahtarlar.js';
import { firmaListesiMetni, yeniFirmaKimligi } from '../uygulamaKabugu/firmaListesi.js';
import { hataMetni } from '../disaAktarmaYardimcilari/hataMetni.js';
import { kimlikHaritasiOlustur } from '../yedekleme/geriYukleme.js';
import {
  ESKI_ALTLAR,
  tasimaKaydiCoz,
  eskiKokuDonustur,
  tasimaYedegi,
  tasimaKaydiOlustur,
  tasimaKaydiMetni,
  yerTutucuyuCikar,
  aktarimAyrintisi,
  yarimKalanMetni,
} from './kurallar.js';

export function eskiProgramAktarimi({
  depo,
  yedegiBirlestir,
  turler,
  tamYedekAl,
  islemKaydet = () => {},
  bildir = () => {},
  onayIste = async () => false,
  firmaListesi,
  listeyiBenimse = async () => {},
  durumDegisti = () => {},
  yeniKimlik = yeniFirmaKimligi,
  simdi = () => new Date(),
}) {
  const durum = { kokler: [], tasimaBilgisi: null, iceAlma: null };
  // Told only of a change: at a start with nothing to import, the two reads would otherwise
  // redraw the whole frame twice, right after its first page, with nothing new on it.
  const ayni = (a, b) => Object.is(a, b) || (Array.isArray(a) && Array.isArray(b) && !a.length && !b.length);
  const yay = (degisen) => {
    if (Object.keys(degisen).every((a) => ayni(durum[a], degisen[a]))) return;
    Object.assign(durum, degisen);
    durumDegisti({ ...durum });
  };

  async function tasimaKaydiniOku() {
    let metin = null;
    try {
      metin = await depo.oku(ANAHTAR_TASIMA);
    } catch {
      metin = null;
    }
    yay({ tasimaBilgisi: tasimaKaydiCoz(metin) });
    return durum.tasimaBilgisi;
  }

  async function eskiKokleriBul() {
    let kokler = [];
    try {
      const c = await depo.eskiKokleriTara();
      kokler = Array.isArray(c) ? c : [];
    } catch {
      kokler = [];
    }
    yay({ kokler, iceAlma: durum.iceAlma && durum.iceAlma.asama === 'bitti' ? { ...durum.iceAlma, kokler } : durum.iceAlma });
    return kokler;
  }

  // At start-up, once the active firm is known: the offer when nothing was imported yet.
  async function baslangictaTeklifEt() {
    const kayit = await tasimaKaydiniOku();
    const kokler = await eskiKokleriBul();
    if ((!kayit || kayit.bitmedi) && kokler.length) yay({ iceAlma: { asama: 'teklif', kokler } });
  }

  async function kaydiYaz(kayit) {
    await depo.yaz(ANAHTAR_TASIMA, tasimaKaydiMetni(kayit));
    yay({ tasimaBilgisi: kayit });
  }

  async function eskidenAl() {
    const kokler = await eskiKokleriBul();
    if (!kokler.length) {
      bildir('Eski program klasörü bulunamadı.', 'uyari');
      return null;
    }
    yay({ iceAlma: { asama: 'calisiyor', kokler } });
    const ilerleme = { tamYedek: null, okunan: [], eslemeYazildi: false, yazilanlar: [], birlesti: null };
    let gorunecekListe = null;
    try {
      // The import writes into the data folder: a full backup first, or nothing is done.
      ilerleme.tamYedek = await tamYedekAl(true);
      if (!ilerleme.tamYedek) throw new Error('İçe almadan önce tam yedek alınamadı; hiçbir şey değiştirilmedi.');

      const harita = kimlikHaritasiOlustur(durum.tasimaBilgisi);
      const donusturulenler = [];
      for (const kok of kokler) {
        const dosyalar = await depo.eskiKokDosyalari(kok.yol);
        donusturulenler.push(eskiKokuDonustur(kok, dosyalar, yeniKimlik, harita));
        ilerleme.okunan.push(kok.yol);
      }
      // The new ids are on disk before anything else is written, so a retry after a failure
      // reuses them and adds no firm twice.
      const kayit = { ...tasimaKaydiOlustur(durum.tasimaBilgisi, kokler, donusturulenler, simdi()), bitmedi: true };
      await kaydiYaz(kayit);
      ilerleme.eslemeYazildi = true;

      let sonuc;
      try {
        sonuc = await yedegiBirlestir(tasimaYedegi(donusturulenler, simdi()), {
          depo,
          firmaListesi: firmaListesi(),
          turler,
          kimlikHaritasi: kimlikHaritasiOlustur(kayit),
        });
      } catch (h) {
        ilerleme.yazilanlar = (h && h.yazilanlar) || [];
        throw h;
      }
      gorunecekListe = { liste: sonuc.liste, aktif: sonuc.aktif };
      const firma = donusturulenler.reduce((n, d) => n + d.firmalar.length, 0);
      ilerleme.birlesti = { firma, zRaporu: sonuc.zRaporu, ekKayit: sonuc.ekKayit };

      let yedek = 0;
      for (const kok of kokler) {
        for (const alt of ESKI_ALTLAR) {
          try {
            yedek += Number(await depo.eskiKlasoruKopyala(kok.yol, alt)) || 0;
          } catch {
            // a folder that cannot be copied does not stop the import
          }
        }
      }

      let liste = sonuc.liste;
      let aktif = sonuc.aktif;
      const anaAyari = await depo.oku(firmaAnahtari('ana', 'ayarlar'));
      const cikarilmis = yerTutucuyuCikar(liste, aktif, anaAyari !== null && anaAyari !== undefined);
      if (cikarilmis) {
        liste = cikarilmis.liste;
        aktif = cikarilmis.aktif;
        await depo.yaz(ANAHTAR_FIRMALAR, firmaListesiMetni(liste, aktif));
        gorunecekListe = { liste, aktif };
      }
      await kaydiYaz(tasimaKaydiOlustur(durum.tasimaBilgisi, kokler, donusturulenler, simdi()));
      await listeyiBenimse(gorunecekListe);

      const ozet = { firma, zRaporu: sonuc.zRaporu, ekKayit: sonuc.ekKayit, yedek, tamYedek: ilerleme.tamYedek };
      if (Array.isArray(sonuc.dokunulmayanlar) && sonuc.dokunulmayanlar.length) ozet.dokunulmayanlar = sonuc.dokunulmayanlar.slice();
      yay({ iceAlma: { asama: 'bitti', kokler: durum.kokler, sonuc: ozet } });
      islemKaydet('ice_aktarma.yapildi', { kayit: 'Eski programlardan veri', ayrinti: aktarimAyrintisi(kokler, ozet) });
      return ozet;
    } catch (h) {
      // What was written stays; the shell shows it.
      try {
        await listeyiBenimse(gorunecekListe);
      } catch {
        // the list is read again at the next start
      }
      yay({ iceAlma: { asama: 'hata', kokler, hata: yarimKalanMetni(hataMetni(h) || 'Bilinmeyen hata', ilerleme) } });
      return null;
    }
  }

  async function eskiKokuKaldir(yol) {
    const evet = await onayIste({
      baslik: 'Eski klasör Çöp Kutusu\'na taşınsın mı?',
      aciklama: yol + ' klasöründeki veriler zaten içe alındı. Klasör Çöp Kutusu\'ndan geri getirilebilir.',
      onayMetni: 'Çöp Kutusu\'na taşı',
      tehlikeli: true,
    });
    if (!evet) return false;
    try {
      await depo.eskiKokuGeriDonusumeTasi(yol);
    } catch (h) {
      bildir('Klasör taşınamadı: ' + hataMetni(h), 'hata');
      await eskiKokleriBul();
      return false;
    }
    const kokler = await eskiKokleriBul();
    if (durum.iceAlma) yay({ iceAlma: { ...durum.iceAlma, kokler } });
    bildir(yol + ' Çöp Kutusu\'na taşındı.', 'basari');
    return true;
  }

  const kapat = () => {
    if (durum.iceAlma && durum.iceAlma.asama === 'calisiyor') return;
    yay({ iceAlma: null });
  };

  return { durum: () => ({ ...durum }), tasimaKaydiniOku, eskiKokleriBul, baslangictaTeklifEt, eskidenAl, eskiKokuKaldir, kapat };
}
