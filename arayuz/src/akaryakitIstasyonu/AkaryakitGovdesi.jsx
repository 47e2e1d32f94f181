import React, { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { depo as varsayilanDepo } from '../veriKoprusu/index.js';
import { anahtarDosyaAdi } from '../veriKoprusu/anahtarlar.js';
import { ayrilmaSorusu, onayIste, bildir, S } from '../uygulamaKabugu/ortak/index.js';
import { bugun, buYil, gunMetni } from '../uygulamaKabugu/tarihler.js';
import { yeniKimlik } from '../uygulamaKabugu/ortak/sayilar.js';
import { ayinNetCirosu } from './net.js';
import { zSatirlariniBirlestir, cakisanSatirlar, duzenlemeHazirla, zSilmeAyrintisi } from './zRaporlari.js';
import { fisleriBirlestir, fisSilmeAyrintisi, kayitYili } from './fisler.js';
import { musteriHatirla, musteriYenidenAdlandir, musteriSil, plakaSil, yenidenAdlandirmaMesaji, musterileriNormallestir, musteriHafizasiUyarisi } from './musteriler.js';
import { aramaMetni } from './metin.js';
import {
  diziOku, diziCoz, diziYaz, fisAnahtari, zAnahtari, musteriAnahtari, musterileriYaz, baskaYilaZSatirlariYaz, baskaYilaFisYaz,
  fislerdeMusteriyiYenidenAdlandir,
} from './belgeler.js';
import { islemKaydet } from '../islemGecmisi/index.js';
import { lira } from './gorunum.js';
import { ZRaporuFormu } from './ZRaporuFormu.jsx';
import { ZRaporuListesi } from './ZRaporuListesi.jsx';
import { FisFormu } from './FisFormu.jsx';
import { FisListesi } from './FisListesi.jsx';
import { AkaryakitOzetEkrani } from './AkaryakitOzetEkrani.jsx';
import { aktarimYillari, aktarimPlaniParcali, adimAdimCalistir } from './fisAktarimi.js';
import { hataRaporuKitabi } from './aktarimSihirbazi.js';
import { aktarimiYap, ornekDosyayiKaydet } from './aktarimServisi.js';
import { exceliKaydet, raporDosyaAdi } from '../disaAktarmaYardimcilari/index.js';
import { tembel, bostaHazirla } from '../uygulamaKabugu/ortak/tembel.jsx';

// The summary is the first page and comes with the body; the reports and the slip import on first
// use, fetched ahead once the body is drawn.
const AkaryakitRaporlariEkrani = tembel(() => import('./AkaryakitRaporlariEkrani.jsx').then((m) => m.AkaryakitRaporlariEkrani), 'AkaryakitRaporlariEkrani');
const FisAktarimSihirbazi = tembel(() => import('./FisAktarimSihirbazi.jsx').then((m) => m.FisAktarimSihirbazi), 'FisAktarimSihirbazi');
const EKRANLAR = [FisAktarimSihirbazi, AkaryakitRaporlariEkrani];
export const akaryakitEkranlariHazirla = () => Promise.all(EKRANLAR.map((e) => e.hazirla()));

const FIS_OKUNAMADI = 'Fatura fişleri henüz okunamadı; birkaç saniye sonra tekrar deneyin.';
const MUSTERI_OKUNAMADI = 'Müşteri hafızası henüz okunamadı; birkaç saniye sonra tekrar deneyin.';
// A read that failed is no "wait a few seconds": it says what failed and that the file stays.
const okunamadiMetni = (ne, bekleyen, durum, hata) =>
  durum === 'hata' ? ne + ' okunamadı: ' + hata + '. Dosyaya dokunulmadı; düzeltilince kendiliğinden yeniden okunur.' : bekleyen;
const YENIDEN_DENE_MS = 4000;

const hataMetni = (e) => (e && e.message ? e.message : String(e ?? ''));

function yukariKaydir() {
  if (typeof window !== 'undefined' && typeof window.scrollTo === 'function') {
    try {
      window.scrollTo({ top: 0, behavior: 'smooth' });
    } catch {
      window.scrollTo(0, 0);
    }
  }
}

// One document of the firm, read again after a failure until it reads; `durum` is
// "yukleniyor", "tamam" or "hata", and only "tamam" allows a save.
// normallestir(liste) → {liste, bozuk}: what the pages may draw, and how many entries were not;
// bildir(metin) reports a damaged or unreadable document once per document.
// onceden(anahtar) → the text the firm switch read ahead, or undefined: the first draw then has
// the document, without a loading draw between.
function useBelge(anahtar, dep, { normallestir, bildir, onceden } = {}) {
  const bildirilen = useRef(new Set());
  const bildirRef = useRef(bildir);
  bildirRef.current = bildir;
  const birKez = (ne, metin) => {
    if (!bildirRef.current || bildirilen.current.has(anahtar + '|' + ne)) return;
    bildirilen.current.add(anahtar + '|' + ne);
    bildirRef.current(metin);
  };
  const cozumle = (liste) => (normallestir ? normallestir(liste) : { liste, bozuk: 0 });
  const bozuksaBildir = (n) => n.bozuk > 0 && birKez('bozuk', { bozuk: n.bozuk });
  // { anahtar, bozuk } of the document taken from the switch, until the effect has seen it
  const oncedenRef = useRef(null);
  const [hal, setHal] = useState(() => {
    const metin = anahtar && onceden ? onceden(anahtar) : undefined;
    const o = metin === undefined ? null : diziCoz(metin);
    // a damaged one is read again by the effect, which reports it
    if (!o || o.hata !== undefined) return { anahtar: null, liste: [], durum: 'yukleniyor', hata: '' };
    const n = cozumle(o.liste);
    oncedenRef.current = { anahtar, bozuk: n.bozuk };
    return { anahtar, liste: n.liste, durum: 'tamam', hata: '' };
  });
  const [deneme, setDeneme] = useState(0);
  useEffect(() => {
    if (!anahtar) return undefined;
    const hazir = oncedenRef.current;
    oncedenRef.current = null;
    if (hazir && hazir.anahtar === anahtar) {
      bozuksaBildir(hazir);
      return undefined;
    }
    let gecerli = true;
    let zamanlayici = null;
    setHal((h) => (h.anahtar === anahtar ? { ...h, durum: h.durum === 'tamam' ? 'tamam' : 'yukleniyor' } : { anahtar, liste: [], durum: 'yukleniyor', hata: '' }));
    diziOku(dep, anahtar).then((o) => {
      if (!gecerli) return;
      if (o.hata !== undefined) {
        setHal({ anahtar, liste: [], durum: 'hata', hata: o.hata });
        birKez('hata', { hata: o.hata });
        zamanlayici = setTimeout(() => setDeneme((d) => d + 1), YENIDEN_DENE_MS);
        return;
      }
      bildirilen.current.delete(anahtar + '|hata');
      const n = cozumle(o.liste);
      bozuksaBildir(n);
      setHal({ anahtar, liste: n.liste, durum: 'tamam', hata: '' });
    });
    return () => {
      gecerli = false;
      if (zamanlayici) clearTimeout(zamanlayici);
    };
  }, [anahtar, dep, deneme]);
  const ayarla = useCallback((liste) => setHal((h) => ({ ...h, liste })), []);
  const gecerli = hal.anahtar === anahtar;
  return { liste: gecerli ? hal.liste : [], durum: gecerli ? hal.durum : 'yukleniyor', hata: gecerli ? hal.hata : '', ayarla };
}

export function AkaryakitGovdesi({ b, sekme }) {
  const depo = b.depo || varsayilanDepo;
  const { ayarlar, kayitlar, kayitlariKaydet, yil, flashMesaj, aktifFirma } = b;
  const mesaj = useCallback((metin, tur) => (flashMesaj ? flashMesaj(metin, tur) : bildir(metin, tur || 'bilgi')), [flashMesaj]);
  const onceden = b.oncedenOkunan;
  const fisBelgesi = useBelge(aktifFirma ? fisAnahtari(aktifFirma, yil) : null, depo, { onceden });
  const musteriBelgesi = useBelge(aktifFirma ? musteriAnahtari(aktifFirma) : null, depo, {
    onceden,
    normallestir: musterileriNormallestir,
    bildir: (d) => mesaj(musteriHafizasiUyarisi(anahtarDosyaAdi(musteriAnahtari(aktifFirma)), d), d.hata !== undefined ? 'hata' : 'uyari'),
  });
  const fisler = fisBelgesi.liste;
  const musteriler = musteriBelgesi.liste;
  // The dashboard's documents that did not read: the year's Z reports and slips.
  const kayitHatasi = b.kayitOkumaHatasi;
  const fisOkunamayan = fisBelgesi.durum === 'hata' && aktifFirma ? anahtarDosyaAdi(fisAnahtari(aktifFirma, yil)) : '';
  const ozetOkunamayanlar = useMemo(() => [kayitHatasi && kayitHatasi.dosya, fisOkunamayan].filter(Boolean), [kayitHatasi, fisOkunamayan]);
  const [duzenlenen, setDuzenlenen] = useState(null);
  const [fisDuzenlenen, setFisDuzenlenen] = useState(null);
  useEffect(() => bostaHazirla(EKRANLAR), []);
  const guncel = useRef({});
  guncel.current = {
    kayitlar, fisler, musteriler, fisDurumu: fisBelgesi.durum, musteriDurumu: musteriBelgesi.durum, yil,
    fisOkunamadi: okunamadiMetni('Fatura fişleri', FIS_OKUNAMADI, fisBelgesi.durum, fisBelgesi.hata),
    musteriOkunamadi: okunamadiMetni('Müşteri hafızası', MUSTERI_OKUNAMADI, musteriBelgesi.durum, musteriBelgesi.hata),
  };

  useEffect(() => {
    setDuzenlenen(null);
    setFisDuzenlenen(null);
  }, [aktifFirma, yil]);

  // Z reports ----------------------------------------------------------------------------
  const zKaydet = useCallback(
    async (satirlar, duzenlenenAnahtarlar = []) => {
      if (!satirlar.length) return false;
      const { kayitlar: mevcut, yil: ekranYili } = guncel.current;
      const hedefYil = kayitYili(satirlar[0].tarih);
      if (hedefYil === null) {
        mesaj('Tarih geçersiz; Z raporu kaydedilmedi.', 'hata');
        return false;
      }
      const ilk = satirlar[0];
      const zSor = async (hedefListe) => {
        const cakisan = cakisanSatirlar(hedefListe, satirlar, duzenlenenAnahtarlar);
        if (!cakisan.length) return true;
        return onayIste({
          baslik: 'Kayıtlı Z raporu değiştirilsin mi?',
          aciklama:
            ilk.sicilNo + ' · ' + gunMetni(ilk.tarih) + ' · Z-No ' + ilk.zNo + ' zaten kayıtlı; ' + cakisan.length +
            ' cins satırı yeni girdiğiniz değerlerle değiştirilecek.',
          onayMetni: 'Değiştir',
          tehlikeli: true,
        });
      };
      let tamam;
      if (hedefYil === ekranYili) {
        if (!(await zSor(mevcut))) return false;
        tamam = await kayitlariKaydet(zSatirlariniBirlestir(mevcut, satirlar, duzenlenenAnahtarlar));
        if (!tamam) return false;
      } else {
        try {
          const yazilan = await baskaYilaZSatirlariYaz(depo, aktifFirma, hedefYil, satirlar, duzenlenenAnahtarlar, zSor);
          if (!yazilan) return false;
        } catch (e) {
          mesaj('Kayıt yapılamadı: ' + hataMetni(e), 'hata');
          return false;
        }
        const eskiler = new Set(duzenlenenAnahtarlar);
        if (mevcut.some((r) => eskiler.has(r.anahtar))) {
          if (!(await kayitlariKaydet(mevcut.filter((r) => !eskiler.has(r.anahtar))))) return false;
        }
        setDuzenlenen(null);
        mesaj('Z raporu ' + hedefYil + ' yılının kayıtlarına yazıldı; o yılı görmek için Yıl alanından seçin.', 'basari');
        return true;
      }
      setDuzenlenen(null);
      mesaj(duzenlenenAnahtarlar.length ? 'Z raporu güncellendi.' : 'Z raporu kaydedildi.', 'basari');
      return true;
    },
    [kayitlariKaydet, mesaj, depo, aktifFirma],
  );

  const zSil = useCallback(
    async (anahtar) => {
      const { kayitlar: mevcut } = guncel.current;
      const satir = mevcut.find((r) => r.anahtar === anahtar);
      if (!satir) return false;
      const tamam = await kayitlariKaydet(mevcut.filter((r) => r.anahtar !== anahtar));
      if (tamam) {
        mesaj('Kayıt silindi.', 'basari');
        islemKaydet('kayit.silindi', { firmaId: aktifFirma, kayit: 'Z raporu', ayrinti: zSilmeAyrintisi(satir) });
      }
      return tamam;
    },
    [kayitlariKaydet, mesaj, aktifFirma],
  );

  const duzenlemeBaslat = useCallback(async (satir) => {
    if (!(await ayrilmaSorusu())) return;
    setDuzenlenen(duzenlemeHazirla(guncel.current.kayitlar, satir));
    yukariKaydir();
  }, []);

  // Slips ----------------------------------------------------------------------------------
  // The list on screen changes only once its document is written: a failed write never
  // leaves slips on screen that are not on disk.
  const fisListesiYaz = useCallback(
    async (liste, hedefYil = guncel.current.yil) => {
      const ekranda = String(hedefYil) === String(guncel.current.yil);
      if (ekranda && guncel.current.fisDurumu !== 'tamam') throw new Error(guncel.current.fisOkunamadi);
      await diziYaz(depo, fisAnahtari(aktifFirma, hedefYil), liste);
      if (ekranda && String(hedefYil) === String(guncel.current.yil)) fisBelgesi.ayarla(liste);
    },
    [depo, aktifFirma, fisBelgesi],
  );

  const fisListesiKaydet = useCallback(
    async (liste, hedefYil = guncel.current.yil) => {
      if (hedefYil === guncel.current.yil && guncel.current.fisDurumu !== 'tamam') {
        mesaj(guncel.current.fisOkunamadi, 'hata');
        return false;
      }
      try {
        await fisListesiYaz(liste, hedefYil);
        return true;
      } catch (e) {
        mesaj('Fatura fişi kaydedilemedi: ' + hataMetni(e), 'hata');
        return false;
      }
    },
    [mesaj, fisListesiYaz],
  );

  const fisEkleGuncelle = useCallback(
    async (yeniFisler, duzenleniyor) => {
      const { fisler: mevcut, yil: ekranYili, fisDurumu } = guncel.current;
      if (fisDurumu !== 'tamam') {
        mesaj(guncel.current.fisOkunamadi, 'hata');
        return false;
      }
      const hedefYil = kayitYili(yeniFisler[0] && yeniFisler[0].tarih);
      if (hedefYil === null) {
        mesaj('Tarih geçersiz; fatura fişi kaydedilmedi.', 'hata');
        return false;
      }
      if (hedefYil === ekranYili) {
        if (!(await fisListesiKaydet(fisleriBirlestir(mevcut, yeniFisler), ekranYili))) return false;
      } else {
        try {
          await baskaYilaFisYaz(depo, aktifFirma, hedefYil, yeniFisler);
        } catch (e) {
          mesaj('Fatura fişi kaydedilemedi: ' + hataMetni(e), 'hata');
          return false;
        }
        const idler = new Set(yeniFisler.map((f) => f.id));
        if (mevcut.some((f) => idler.has(f.id)) && !(await fisListesiKaydet(mevcut.filter((f) => !idler.has(f.id)), ekranYili))) return false;
        mesaj('Fatura fişi ' + hedefYil + ' yılının fişlerine kaydedildi.', 'basari');
        return true;
      }
      mesaj(duzenleniyor ? 'Fatura fişi güncellendi.' : 'Fatura fişi kaydedildi ve ilgili Z raporundan otomatik düşüldü.', 'basari');
      return true;
    },
    [fisListesiKaydet, mesaj, depo, aktifFirma],
  );

  const fisSil = useCallback(
    async (id) => {
      const { fisler: mevcut } = guncel.current;
      const f = mevcut.find((x) => x.id === id);
      if (!f) return false;
      const tamam = await fisListesiKaydet(mevcut.filter((x) => x.id !== id));
      if (tamam) {
        mesaj('Fatura fişi silindi.', 'basari');
        islemKaydet('kayit.silindi', { firmaId: aktifFirma, kayit: 'Fatura fişi', ayrinti: fisSilmeAyrintisi(f) });
      }
      return tamam;
    },
    [fisListesiKaydet, mesaj, aktifFirma],
  );

  const fisDuzenlemeBaslat = useCallback(async (f) => {
    if (!(await ayrilmaSorusu())) return;
    setFisDuzenlenen(f);
    yukariKaydir();
  }, []);

  // Customer memory ------------------------------------------------------------------------
  const musteriYaz = useCallback(
    async (liste) => {
      musteriBelgesi.ayarla(liste);
      await musterileriYaz(depo, aktifFirma, liste);
    },
    [depo, aktifFirma, musteriBelgesi],
  );

  const hatirla = useCallback(
    async (ad, plaka) => {
      if (guncel.current.musteriDurumu !== 'tamam') return;
      const yeni = musteriHatirla(guncel.current.musteriler, ad, plaka);
      if (!yeni) return;
      try {
        await musteriYaz(yeni);
      } catch {
        // a lost suggestion is not worth an error
      }
    },
    [musteriYaz],
  );

  const yenidenAdlandir = useCallback(
    async (eskiAd, yeniAd) => {
      if (guncel.current.musteriDurumu !== 'tamam') {
        mesaj(guncel.current.musteriOkunamadi, 'hata');
        return false;
      }
      const plan = musteriYenidenAdlandir(guncel.current.musteriler, eskiAd, yeniAd);
      if (!plan) return false;
      const yedekYolu = b.tamYedekAl ? await Promise.resolve(b.tamYedekAl(true)).catch(() => null) : null;
      await musteriYaz(plan.liste);
      const s = await fislerdeMusteriyiYenidenAdlandir(depo, aktifFirma, eskiAd, plan.hedefAd);
      const ekranYili = guncel.current.yil;
      if (s.listeler[ekranYili]) fisBelgesi.ayarla(s.listeler[ekranYili]);
      if (s.hata) {
        const yedekAdi = yedekYolu ? String(yedekYolu).split(/[\\/]/).pop() : null;
        mesaj(
          'Müşteri adı fişlerin bir kısmında değiştirilemedi (' + s.kalan + ' yılı: ' + s.hata + '). ' +
            (s.yazilan.length ? 'Güncellenen yıllar: ' + s.yazilan.join(', ') + '. ' : 'Hiçbir yılın fişi değişmedi. ') +
            (yedekAdi ? 'İşlemden önce alınan yedek: ' + yedekAdi + '.' : 'İşlemden önce yedek alınamadı.'),
          'hata',
        );
        return false;
      }
      mesaj(yenidenAdlandirmaMesaji({ eskiAd, hedefAd: plan.hedefAd, birlesti: plan.birlesti, sayi: s.sayi }), 'basari');
      return true;
    },
    [b, mesaj, depo, aktifFirma, musteriYaz, fisBelgesi],
  );

  const musteriyiSil = useCallback(
    async (ad) => {
      if (guncel.current.musteriDurumu !== 'tamam') {
        mesaj(guncel.current.musteriOkunamadi, 'hata');
        return false;
      }
      const sayi = guncel.current.fisler.filter((f) => aramaMetni(f.musteri) === aramaMetni(ad)).length;
      const evet = await onayIste({
        baslik: 'Müşteri silinsin mi?',
        aciklama: '“' + ad + '” öneri listesinden kaldırılacak.' + (sayi ? ' Bu yılın ' + sayi + ' fişindeki adı değişmez.' : '') + ' Bu işlem geri alınamaz.',
        onayMetni: 'Sil',
        tehlikeli: true,
      });
      if (!evet) return false;
      await musteriYaz(musteriSil(guncel.current.musteriler, ad));
      islemKaydet('kayit.silindi', { firmaId: aktifFirma, kayit: 'Müşteri kaydı', ayrinti: 'öneri listesinden kaldırıldı' });
      mesaj('Müşteri öneri listesinden kaldırıldı; geçmiş fişler silinmedi.', 'basari');
      return true;
    },
    [mesaj, musteriYaz, aktifFirma],
  );

  const plakayiSil = useCallback(
    async (ad, plaka) => {
      if (guncel.current.musteriDurumu !== 'tamam') {
        mesaj(guncel.current.musteriOkunamadi, 'hata');
        return false;
      }
      const evet = await onayIste({
        baslik: 'Plaka kaldırılsın mı?',
        aciklama:
          plaka + ' plakası ' + (ad ? '“' + ad + '” müşterisinin' : 'müşterisiz plakaların') +
          ' önerilerinden kaldırılacak; fişlerdeki plaka değişmez. Bu işlem geri alınamaz.',
        onayMetni: 'Kaldır',
        tehlikeli: true,
      });
      if (!evet) return false;
      await musteriYaz(plakaSil(guncel.current.musteriler, ad, plaka));
      return true;
    },
    [mesaj, musteriYaz],
  );

  // Slip import -------------------------------------------------------------------------------
  // Per year the Z report rows and slips: the year on screen as loaded, the others from disk.
  const aktarimIcinYukle = useCallback(
    async (yillar) => {
      const { kayitlar: zler, fisler: ekranFisleri, fisDurumu, yil: ekranYili } = guncel.current;
      const sonuc = {};
      for (const y of yillar) {
        if (String(y) === String(ekranYili)) {
          if (fisDurumu !== 'tamam') throw new Error(guncel.current.fisOkunamadi);
          if (b.kayitYukleniyor) throw new Error('Z raporları henüz okunmadı; birkaç saniye sonra tekrar deneyin.');
          sonuc[y] = { zSatirlari: zler || [], fisler: ekranFisleri };
          continue;
        }
        const z = await diziOku(depo, zAnahtari(aktifFirma, y));
        if (z.hata !== undefined) throw new Error(y + ' yılının Z raporları okunamadı: ' + z.hata);
        const f = await diziOku(depo, fisAnahtari(aktifFirma, y));
        if (f.hata !== undefined) throw new Error(y + ' yılının fatura fişleri okunamadı: ' + f.hata);
        sonuc[y] = { zSatirlari: z.liste, fisler: f.liste };
      }
      return sonuc;
    },
    [depo, aktifFirma, b.kayitYukleniyor],
  );

  const musterileriHatirla = useCallback(
    async (ciftler) => {
      if (guncel.current.musteriDurumu !== 'tamam' || !ciftler.length) return;
      let liste = guncel.current.musteriler;
      let degisti = false;
      for (const c of ciftler) {
        const yeni = musteriHatirla(liste, c.musteri, c.plaka);
        if (yeni) {
          liste = yeni;
          degisti = true;
        }
      }
      if (degisti) await musteriYaz(liste);
    },
    [musteriYaz],
  );

  const aktarimIslemleri = useMemo(
    () => ({
      dosyaSec: async () => depo.excelDosyasiSec(),
      bildir: mesaj,
      kontrolEt: async (cozulenler, secenek) =>
        adimAdimCalistir(
          aktarimPlaniParcali(cozulenler, await aktarimIcinYukle(aktarimYillari(cozulenler)), { yeniId: yeniKimlik, musteriler: guncel.current.musteriler }),
          secenek,
        ),
      aktar: (cozulenler) =>
        aktarimiYap(cozulenler, {
          yukle: aktarimIcinYukle,
          ekranYili: guncel.current.yil,
          ekranaYaz: (liste) => fisListesiYaz(liste),
          yilaYaz: (y, liste) => diziYaz(depo, fisAnahtari(aktifFirma, y), liste),
          yedekAl: () => (b.tamYedekAl ? b.tamYedekAl(true) : null),
          sor: (soru) => onayIste(soru),
          hatirla: musterileriHatirla,
          kaydet: (kod, alanlar) => islemKaydet(kod, { firmaId: aktifFirma, ...alanlar }),
          bildir: mesaj,
          bekle: () => new Promise((r) => setTimeout(r, 0)),
          yeniId: yeniKimlik,
          musteriler: guncel.current.musteriler,
        }),
      ornekKaydet: () => ornekDosyayiKaydet({ depo, bildir: mesaj, dosyaAdi: raporDosyaAdi('Fiş aktarımı örnek dosyası', '', null, null, 'xlsx') }),
      hataRaporuKaydet: ({ plan, basliklar, eslesme, dosyaAdi }) => {
        const firma = (ayarlar && ayarlar.firmaAdi) || '';
        const kitap = hataRaporuKitabi({ plan, basliklar, eslesme, firmaAdi: firma, dosyaAdi });
        return exceliKaydet(kitap, raporDosyaAdi('Fiş aktarımı hata raporu', firma, null, null, 'xlsx'), mesaj, false, depo);
      },
    }),
    [depo, mesaj, aktarimIcinYukle, fisListesiYaz, aktifFirma, b, musterileriHatirla, ayarlar],
  );

  const git = useCallback(
    (hedef, bolum) => {
      if (b.setSekme) b.setSekme(hedef);
      if (bolum && b.setAyarBolumu) b.setAyarBolumu(bolum);
    },
    [b],
  );

  const fisYukleniyor = fisBelgesi.durum !== 'tamam';
  const ortak = { firmaId: aktifFirma, ayarlar, kayitlar, fisler, yil, setYil: b.setYil };

  let ekran = null;
  if (sekme === 'ayarlar') {
    const AyarlarSayfasi = b.AyarlarSayfasi;
    ekran = (
      <AyarlarSayfasi
        {...b.ayarlarProps}
        fisler={fisler}
        akaryakit={{ firmaId: aktifFirma, musteriler, fisler, islemler: { yenidenAdlandir, sil: musteriyiSil, plakaSil: plakayiSil } }}
      />
    );
  } else if (sekme === 'giris') {
    ekran = (
      <>
        <ZRaporuFormu
          {...ortak}
          kaydet={zKaydet}
          duzenlenen={duzenlenen}
          duzenlemeyiBirak={() => setDuzenlenen(null)}
        />
        <div style={{ height: 18 }} />
        <ZRaporuListesi {...ortak} yukleniyor={b.kayitYukleniyor} sil={zSil} duzenle={duzenlemeBaslat} />
      </>
    );
  } else if (sekme === 'fatura') {
    ekran = (
      <>
        <FisFormu
          {...ortak}
          musteriler={musteriler}
          hatirla={hatirla}
          ekleGuncelle={fisEkleGuncelle}
          sil={fisSil}
          yeniId={yeniKimlik}
          duzenlenen={fisDuzenlenen}
          duzenlemeyiBirak={() => setFisDuzenlenen(null)}
        />
        <div style={{ height: 18 }} />
        <FisAktarimSihirbazi key={aktifFirma} ayarlar={ayarlar} islemler={aktarimIslemleri} />
        <div style={{ height: 18 }} />
        <FisListesi {...ortak} yukleniyor={fisYukleniyor} okumaHatasi={fisBelgesi.durum === 'hata' ? fisBelgesi.hata : ''} sil={fisSil} duzenle={fisDuzenlemeBaslat} />
      </>
    );
  } else if (sekme === 'ozet') {
    ekran = (
      <AkaryakitOzetEkrani
        ayarlar={ayarlar}
        yil={yil}
        setYil={b.setYil}
        kayitlar={kayitlar}
        fisler={fisler}
        okunamayanlar={ozetOkunamayanlar}
        yukleniyor={!!b.kayitYukleniyor || fisYukleniyor}
        yedekDurumu={b.yedekDurumu}
        git={git}
        simdi={b.simdi}
      />
    );
  } else if (sekme === 'raporlar') {
    ekran = <AkaryakitRaporlariEkrani {...ortak} bildir={mesaj} git={git} depo={depo} />;
  }

  return (
    <div className="zr-akaryakit">
      {sekme !== 'ozet' && sekme !== 'ayarlar' ? <BuAySeridi yil={yil} kayitlar={kayitlar} fisler={fisler} ayarlar={ayarlar} /> : null}
      {ekran}
    </div>
  );
}

// Fixed on the page's own clock: today decides the current month.
function BuAySeridi({ yil, kayitlar, fisler, ayarlar }) {
  const simdi = bugun();
  const ay = simdi.slice(0, 7);
  const net = useMemo(() => ayinNetCirosu(kayitlar, fisler, ayarlar, ay), [kayitlar, fisler, ayarlar, ay]);
  if (Number(yil) !== buYil()) return null;
  const kart = (etiket, deger) => (
    <div style={S.istatistik}>
      <span style={S.istatistikEtiket}>{etiket}</span>
      <span style={S.istatistikDeger}>{deger}</span>
    </div>
  );
  return (
    <div style={{ ...S.izgara(3), marginBottom: 18 }} className="zr-bu-ay">
      {kart('Bu ayın net cirosu', lira(net))}
      {kart(yil + ' yılı toplam Z raporu', (kayitlar || []).length)}
      {kart(yil + ' yılı faturaya dönüşen fiş', (fisler || []).length)}
    </div>
  );
}
