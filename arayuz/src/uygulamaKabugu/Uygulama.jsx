import React, { Suspense, useCallback, useEffect, useLayoutEffect, useMemo, useRef } from 'react';
import { depo as kabukDeposu } from '../veriKoprusu/index.js';
import { URUN_ADI, DERLEME_SURUMU } from './ortak/urun.js';
import { Simge, UrunSimgesi, LogoYeri } from './ortak/Simge.jsx';
import { kit, kitMetni } from './ortak/kitKoprusu.js';
import { useFirmaKabugu, YETKILER } from './kancalar.js';
import { FIRMA_TURLERI, turGovdesi } from './firmaTurleri.jsx';
import { tembel } from './ortak/tembel.jsx';
import { sayfaBasligi, belgeBasligi, ilkAdimDurumu, subeBolumu } from './belgeKurallari.js';
import { YeniFirmaCekmecesi } from './YeniFirmaCekmecesi.jsx';
import { FirmaKaldirPenceresi } from './FirmaKaldirPenceresi.jsx';
import { tabloEtiketleyici } from './tabloEtiketiServisi.js';
import { acilamayanSayfayiBildir } from '../disaAktarmaYardimcilari/sayfaAcmaServisi.js';
import { useYedektenYukle } from '../yedekleme/SifreliYedekPenceresi.jsx';
import { useEskiProgramAktarimi } from '../eskiProgramAktarimi/kancalar.js';
import { AyarlarSayfasi, YedekSekmesi } from '../ayarlarSayfasi/index.js';
import { girisTurunuIzle, klavyeyleMi } from './girisTuru.js';
import { tutulanSutunlariIzle } from './ortak/tutulanSutunlar.js';

// Drawn only when older programs' data is found: its code comes then.
const EskiAktarimPenceresi = tembel(() => import('../eskiProgramAktarimi/EskiAktarimPenceresi.jsx').then((m) => m.EskiAktarimPenceresi), 'EskiAktarimPenceresi');

const ILK_ADIMLAR_ANAHTARI = 'vzr-ilk-adimlar-gizli-yerel';
const WEB_SURECI_BITTI_MESAJI =
  'Pencerenin içeriği beklenmedik biçimde kapandı ve yeniden açıldı. Kaydedilmiş verileriniz yerinde; son kaydetmediğiniz değişiklik varsa yeniden girin.';

export const KISAYOL_EKLERI = Object.freeze([
  { tus: 'Enter', is: 'Z raporu ve fiş formunda sonraki kutuya geçer (Tab gibi); salt okunur alanlar atlanır' },
  { tus: 'Shift+Enter', is: 'Formda önceki kutuya döner' },
  { tus: ', ya da .', is: 'Sayı kutusunda kuruş ayracı virgüldür (1.453,05); sayısal tuş takımının tek noktası da kuruş sayılır (1453.05), 1.453 gibi üçlü gruplar binliktir. Yazarken kutu yazdığınız gibi durur; kutudan çıkınca binlik noktalarıyla gösterilir' },
  { tus: '= ile başlayan yazı', is: 'Hesap makinesi: sayı kutusuna =1500+250 gibi bir işlem yazın; sonuç kutunun altında görünür, Enter kutuya yazar' },
  { tus: '↑ ↓ Home End', is: 'Listede satır seçer (önce satıra tıklayın); Enter düzenler, Delete silmeyi sorar, Esc seçimi bırakır' },
]);

function depolamaOku(anahtar) {
  try {
    return window.localStorage.getItem(anahtar);
  } catch {
    return null;
  }
}
function depolamaYaz(anahtar, deger) {
  try {
    window.localStorage.setItem(anahtar, deger);
  } catch {
    // browser storage unavailable: the choice lasts for this run
  }
}
// The pages' clock. Under WebDriver a test may fix it through `window.zrSinamaSaati` (an ISO
// time), so the dashboard's "today" does not follow the machine's date.
function sistemSaati() {
  const sabit = typeof navigator !== 'undefined' && navigator.webdriver && typeof window !== 'undefined' ? window.zrSinamaSaati : null;
  const t = sabit ? new Date(sabit) : null;
  return t && !isNaN(t.getTime()) ? t : new Date();
}

function menuKapat() {
  const d = kit();
  if (d && typeof d.menuKapat === 'function') d.menuKapat();
}

// The application frame. Props (all optional), for the start-up wrapper:
//   depo            the document store (the host's by default)
//   surumBilgisi    { yuklu, onceki }
//   guncellemeBolumu the update client's { durum(), dinle(f), islemler, tercihler, ayrintilar, panelAcik(acik) }
//   sorunBildir(sayfa, surum), destekGoster()   problem report and support contacts
//   eskiProgram     { eskiKokler, tasimaBilgisi, onEskidenAl, onEskiKaldir }
//   onYedektenYukle restore from a backup file
//   simdi           the pages' clock (a function answering a Date), for tests
//   ayarlaraGitBagla(f) receives the opener of a settings tab (the update strip's privacy link)
//   ondenBitir()    called once the first state is in: the reads begun before the frame are done
//   ilkDurum()      what those reads have brought so far (their `ilkDurum`), for the first render
export default function Uygulama(props) {
  const depo = props.depo || kabukDeposu;
  const k = useFirmaKabugu({ depo, simdi: props.simdi || sistemSaati, ilk: props.ilkDurum });
  const geriYukleme = useYedektenYukle({ depo, k, turler: FIRMA_TURLERI });
  const eski = useEskiProgramAktarimi({ depo, k, turler: FIRMA_TURLERI });
  const eskiPenceresiRef = useRef(false);
  if (eski.iceAlma) eskiPenceresiRef.current = true;
  const eskiProgram = props.eskiProgram || eski.ayarlar;
  const [ilkAdimlarGizli, setIlkAdimlarGizli] = React.useState(() => depolamaOku(ILK_ADIMLAR_ANAHTARI) === '1');
  const yardimRef = useRef(null);
  const yardimApiRef = useRef(null);
  const icerikRef = useRef(null);
  const baslikRef = useRef(null);
  const ilkAdimYeriRef = useRef(null);
  const ilkAdimKartRef = useRef(null);
  const ilkOdakRef = useRef(true);

  const yuklu = (props.surumBilgisi && props.surumBilgisi.yuklu) || k.yuklu;
  const sayfa = sayfaBasligi(k.sekme, k.gorunur);
  const cizilecek = k.sekme === 'ayarlar' || k.gorunur.some((s) => s.id === k.sekme) ? k.sekme : 'ozet';

  useEffect(() => {
    document.title = belgeBasligi(sayfa, URUN_ADI);
  }, [sayfa]);

  useEffect(() => {
    if (props.ayarlaraGitBagla) props.ayarlaraGitBagla(k.ayarlaraGit);
  }, [props.ayarlaraGitBagla, k.ayarlaraGit]); // eslint-disable-line react-hooks/exhaustive-deps

  // Ready once the frame shows the active firm's page (`HazirIsareti` beside the body), or why it
  // cannot.
  useEffect(() => {
    if (k.ilkDurumHazir && !k.ayarlarHazir) hazirIsaretle();
  }, [k.ilkDurumHazir, k.ayarlarHazir]);
  useEffect(() => {
    if (k.ilkDurumHazir && props.ondenBitir) props.ondenBitir();
  }, [k.ilkDurumHazir]); // eslint-disable-line react-hooks/exhaustive-deps

  // When the page's process ended unexpectedly the host loads the page again and says so, before
  // or after this frame is ready.
  useEffect(() => {
    if (!k.ilkDurumHazir) return undefined;
    const bildir = () => {
      if (!window.__zrWebSureciBitti) return;
      window.__zrWebSureciBitti = false;
      k.flashMesaj(WEB_SURECI_BITTI_MESAJI, 'uyari');
    };
    bildir();
    window.addEventListener('zr-web-sureci-bitti', bildir);
    return () => window.removeEventListener('zr-web-sureci-bitti', bildir);
  }, [k.ilkDurumHazir]); // eslint-disable-line react-hooks/exhaustive-deps

  const kilavuzAc = useCallback(async () => {
    menuKapat();
    try {
      await depo.kilavuzAc();
    } catch (h) {
      await acilamayanSayfayiBildir({ baslik: 'Kullanım kılavuzu açılamadı', hata: h, klasoruAc: () => depo.kilavuzAc({ klasor: true }), bildir: k.flashMesaj });
    }
  }, [depo, k.flashMesaj]); // eslint-disable-line react-hooks/exhaustive-deps

  // F1 anywhere opens the manual instead of the engine's own help.
  useEffect(() => {
    const tus = (e) => {
      if (e.key !== 'F1') return;
      e.preventDefault();
      kilavuzAc();
    };
    window.addEventListener('keydown', tus, true);
    return () => window.removeEventListener('keydown', tus, true);
  }, [kilavuzAc]);

  useEffect(() => tabloEtiketleyici(icerikRef.current), []);

  const sorunBildir = useMemo(
    () =>
      props.sorunBildir
        ? () => {
            menuKapat();
            props.sorunBildir(sayfa, yuklu);
          }
        : null,
    [props.sorunBildir, sayfa, yuklu] // eslint-disable-line react-hooks/exhaustive-deps
  );
  const sorunRef = useRef(sorunBildir);
  sorunRef.current = sorunBildir;

  const ilkAdimlariGoster = useCallback(() => {
    menuKapat();
    depolamaYaz(ILK_ADIMLAR_ANAHTARI, '0');
    setIlkAdimlarGizli(false);
    k.setSekme('ozet');
  }, [k.setSekme]); // eslint-disable-line react-hooks/exhaustive-deps

  // The kit draws the help area into its place once.
  useEffect(() => {
    const d = kit();
    if (!d || !d.kabuk || typeof d.kabuk.yardim !== 'function' || !yardimRef.current) return;
    yardimApiRef.current = d.kabuk.yardim(yardimRef.current, {
      kilavuz: () => kilavuzRef.current(),
      ilkAdimlar: () => ilkAdimRef.current(),
      kisayollar: () => {
        menuKapat();
        d.kisayollariGoster(KISAYOL_EKLERI);
      },
      sorunBildir: props.sorunBildir ? () => sorunRef.current && sorunRef.current() : undefined,
      destek: props.destekGoster
        ? () => {
            menuKapat();
            props.destekGoster();
          }
        : undefined,
    });
  }, []); // eslint-disable-line react-hooks/exhaustive-deps
  const kilavuzRef = useRef(kilavuzAc);
  kilavuzRef.current = kilavuzAc;
  const ilkAdimRef = useRef(ilkAdimlariGoster);
  ilkAdimRef.current = ilkAdimlariGoster;

  // First steps.
  const adimlar = useMemo(() => {
    if (!k.ayarlarHazir) return null;
    const kayitVar = k.kayitlar.length > 0 || k.ozetKayitlar.length > 0;
    const durum = ilkAdimDurumu(k.ayarlar, k.tur.varsayilanAyarlar.okcs, kayitVar);
    return [
      { kimlik: 'firma', metin: 'Firma bilgilerini girin', tamam: durum.firma, tikla: () => k.ayarlaraGit('firma') },
      { kimlik: 'okc', metin: "İlk ÖKC'yi ekleyin", tamam: durum.okc, tikla: () => k.ayarlaraGit(subeBolumu(k.tur.ayarBolumleri)) },
      { kimlik: 'zraporu', metin: 'İlk Z raporunu girin', tamam: durum.zraporu, tikla: () => k.setSekme('giris') },
    ];
  }, [k.ayarlarHazir, k.ayarlar, k.kayitlar, k.ozetKayitlar, k.tur]); // eslint-disable-line react-hooks/exhaustive-deps
  const kartGoster = YETKILER.ayar && !ilkAdimlarGizli && cizilecek === 'ozet' && !!adimlar;
  const hepsiTamam = !!adimlar && adimlar.every((a) => a.tamam);

  useEffect(() => {
    const d = kit();
    if (!d || typeof d.ilkAdimlar !== 'function') return;
    if (!kartGoster) {
      if (ilkAdimKartRef.current) ilkAdimKartRef.current.kaldir();
      ilkAdimKartRef.current = null;
      return;
    }
    if (ilkAdimKartRef.current && ilkAdimKartRef.current.oge.isConnected) ilkAdimKartRef.current.guncelle(adimlar);
    else
      ilkAdimKartRef.current = d.ilkAdimlar({
        kimlik: 'zr-ilk-adimlar',
        yer: ilkAdimYeriRef.current,
        maddeler: adimlar,
        gizle: () => {
          depolamaYaz(ILK_ADIMLAR_ANAHTARI, '1');
          ilkAdimKartRef.current = null;
          setIlkAdimlarGizli(true);
        },
      });
  }, [kartGoster, adimlar]);

  useEffect(() => {
    if (yardimApiRef.current) yardimApiRef.current.ilkAdimlarGoster(ilkAdimlarGizli && !!adimlar && !hepsiTamam);
  }, [ilkAdimlarGizli, adimlar, hepsiTamam]);

  // After a page change the heading takes the focus, without scrolling; with a ring only when
  // the change came from the keyboard.
  useEffect(() => girisTurunuIzle(document), []);
  useEffect(() => tutulanSutunlariIzle(document), []);
  useLayoutEffect(() => {
    if (ilkOdakRef.current) {
      ilkOdakRef.current = false;
      return;
    }
    const b = baslikRef.current;
    if (b) {
      if (klavyeyleMi()) b.dataset.klavyeyle = '';
      else delete b.dataset.klavyeyle;
      try {
        b.focus({ preventScroll: true });
      } catch {
        b.focus();
      }
    }
  }, [k.sekme]);

  // ---- The bag ----
  const ayarlarProps = {
    ayarlar: k.ayarlar,
    onKaydet: k.ayarlariKaydet,
    kaydetmedenOnce: k.tur.ayarlariKaydetmedenOnce,
    ayarBolumleri: k.tur.ayarBolumleri,
    surumBilgisi: props.surumBilgisi || { yuklu: k.yuklu, onceki: '' },
    guncellemeBolumu: props.guncellemeBolumu || null,
    firmalar: k.firmalar,
    aktifFirma: k.aktif,
    turAdi: k.tur.ad,
    onFirmaSil: k.firmaSilIste,
    kayitlar: k.kayitlar,
    yil: k.yil,
    yedekDurumu: k.yedekDurumu,
    onTamYedek: k.tamYedekAl,
    onYedektenYukle: props.onYedektenYukle || geriYukleme.yedektenYukle,
    eskiKokler: eskiProgram.eskiKokler || [],
    tasimaBilgisi: eskiProgram.tasimaBilgisi || null,
    onEskidenAl: eskiProgram.onEskidenAl || null,
    onEskiKaldir: eskiProgram.onEskiKaldir || null,
    bolum: k.ayarBolumu,
    setBolum: k.setAyarBolumu,
    onKirli: k.setAyarKirli,
    kullanici: null,
    yonetici: true,
    yetkiler: YETKILER,
    flashMesaj: k.flashMesaj,
    tema: (kit() && typeof kit().tema === 'function' && kit().tema()) || 'sistem',
    onTema: (t) => {
      const d = kit();
      if (d && typeof d.temaAyarla === 'function' && d.temaAyarla(t) !== false) k.flashMesaj('Kaydedildi.', 'basari');
    },
    onKilavuz: kilavuzAc,
    onSorunBildir: sorunBildir,
    onFirmaEkle: k.yeniFirmaAc,
    onFirmaSecimi: k.firmaSeciciAc,
    digerVknler: k.digerVknler,
    depo,
  };
  const b = {
    ayarlar: k.ayarlar,
    ayarlariKaydet: k.ayarlariKaydet,
    kayitlar: k.kayitlar,
    kayitlariKaydet: k.kayitlariKaydet,
    kayitYukleniyor: k.kayitYukleniyor,
    kayitOkumaHatasi: k.kayitOkumaHatasi,
    oncedenOkunan: k.oncedenOkunan,
    ozetKayitlar: k.ozetKayitlar,
    ozetOkunamayanlar: k.ozetOkunamayanlar,
    yil: k.yil,
    setYil: k.setYil,
    flashMesaj: k.flashMesaj,
    aktifFirma: k.aktif,
    sekme: cizilecek,
    setSekme: k.setSekme,
    yedekDurumu: k.yedekDurumu,
    tamYedekAl: k.tamYedekAl,
    ayarlarProps,
    ayarBolumu: k.ayarBolumu,
    setAyarBolumu: k.setAyarBolumu,
    kullanici: null,
    yonetici: true,
    yetkiler: YETKILER,
    depo,
    simdi: props.simdi || sistemSaati,
    AyarlarSayfasi,
  };

  const Govde = turGovdesi(k.tur);
  const ayarlarda = k.sekme === 'ayarlar';
  const altBaslik = ayarlarda
    ? kitMetni('kaydetme', 'ayarlar_alt_baslik', 'Değişiklikleri her bölümün altındaki “Kaydet” ile kaydedin')
    : [k.firmaAdi, k.tur.ad, String(k.yil)].join(' · ');
  const hizliEylem = cizilecek === 'ozet' && k.aktifFirma && k.tur.sekmeler.some((s) => s.id === 'giris') ? { ad: 'Z raporu gir', simge: 'arti', git: 'giris' } : null;
  const kartAdi = k.firmaAdi.replace(/\.$/, '');

  const sayfaOgesi = (s) => (
    <li key={s.id}>
      <button type="button" className="vt-menu__oge" aria-current={k.sekme === s.id ? 'page' : undefined} onClick={() => k.setSekme(s.id)}>
        <Simge ad={s.simge} />
        <span className="vt-menu__ad">{s.kisaAd || s.ad}</span>
      </button>
    </li>
  );

  return (
    <div className="vt-kabuk zr-kabuk">
      <a className="zr-icerige-gec" href="#icerik" onClick={(e) => { e.preventDefault(); icerikRef.current?.focus(); }}>
        İçeriğe geç
      </a>
      <nav className="vt-kenar" id="kenar" aria-label="Menü">
        <div className="vt-marka">
          <LogoYeri sinif="vt-marka__logo" />
          <div className="vt-marka__urun">
            <UrunSimgesi boyut="orta" dolu />
            <span>
              <span className="vt-marka__ad">{URUN_ADI}</span>
              <span className="vt-marka__surum">{yuklu ? 'Sürüm ' + yuklu : '\u00a0'}</span>
            </span>
          </div>
        </div>
        {k.firmalar.length ? (
          <button type="button" className="vt-firma-karti" aria-label={'Firma: ' + kartAdi + '. Değiştirmek için seçin.'} onClick={k.firmaSeciciAc}>
            <span className="vt-firma-karti__bas" aria-hidden="true">
              {(kit() && kit().basHarfler ? kit().basHarfler(k.firmaAdi) : k.firmaAdi.slice(0, 2)) || '?'}
            </span>
            <span className="vt-firma-karti__yazi">
              <span className="vt-firma-karti__ad">{k.firmaAdi}</span>
              <span className="vt-firma-karti__alt">{k.vkn ? 'VKN ' + k.vkn : k.tur.ad}</span>
            </span>
          </button>
        ) : null}
        <div className="vt-menu" role="navigation" aria-label="Ana menü">
          <div className="vt-menu__grup" role="group" aria-labelledby="zr-menu-islemler">
            <p className="vt-menu__baslik" id="zr-menu-islemler">İşlemler</p>
            <ul className="vt-menu__liste">{k.gorunur.map(sayfaOgesi)}</ul>
          </div>
          <div className="vt-menu__grup" role="group" aria-labelledby="zr-menu-program">
            <p className="vt-menu__baslik" id="zr-menu-program">Program</p>
            <ul className="vt-menu__liste">
              <li>
                <button type="button" className="vt-menu__oge" aria-current={ayarlarda ? 'page' : undefined} onClick={() => k.setSekme('ayarlar')}>
                  <Simge ad="ayar" />
                  <span className="vt-menu__ad">Ayarlar</span>
                  {ayarlarda && k.ayarKirli ? <span className="vt-menu__nokta" role="img" aria-label="kaydedilmemiş değişiklik" /> : null}
                </button>
              </li>
            </ul>
          </div>
          <div ref={yardimRef} className="zr-yardim-yeri" />
        </div>
      </nav>
      <header className="vt-ust-cubuk">
        <button type="button" className="vt-dugme vt-dugme--simge vt-dugme--metin" aria-label="Menüyü aç" aria-controls="kenar" aria-expanded="false" data-vt-menu-ac="">
          <Simge ad="menu" />
        </button>
        <UrunSimgesi boyut="kucuk" dolu />
        <span className="vt-ust-cubuk__ad">{URUN_ADI}</span>
        {hizliEylem ? (
          <button type="button" className="vt-dugme vt-dugme--birincil vt-dugme--kucuk" onClick={() => k.setSekme(hizliEylem.git)}>
            <Simge ad={hizliEylem.simge} />
            {hizliEylem.ad}
          </button>
        ) : null}
      </header>
      <main className="vt-icerik" id="icerik" tabIndex={-1} ref={icerikRef}>
        <div className="zr-serit-yeri" data-vt-serit-yeri="" />
        <div className="vt-sayfa-basligi">
          <div>
            <h1 className="vt-sayfa-basligi__baslik" tabIndex={-1} ref={baslikRef}>
              {sayfa}
            </h1>
            <p className="vt-sayfa-basligi__alt">{altBaslik}</p>
          </div>
          {hizliEylem ? (
            <div className="vt-sayfa-basligi__islemler vt-yalniz-masaustu">
              <button type="button" className="vt-dugme vt-dugme--birincil" onClick={() => k.setSekme(hizliEylem.git)}>
                <Simge ad={hizliEylem.simge} />
                {hizliEylem.ad}
              </button>
            </div>
          ) : null}
        </div>
        <div ref={ilkAdimYeriRef} data-vt-ilk-adimlar-yeri="" />
        {k.ayarlarHazir ? (
          // Until the kind's code (or a screen's) is in, the page keeps the loading look.
          <Suspense fallback={<Yukleniyor />}>
            <Govde key={k.aktif + '#' + k.govdeSurumu} b={b} sekme={cizilecek} />
            <HazirIsareti />
          </Suspense>
        ) : k.ayarOkumaHatasi ? (
          <AyarlarOkunamadi hata={k.ayarOkumaHatasi} p={ayarlarProps} />
        ) : (
          <Yukleniyor />
        )}
      </main>
      <nav className="vt-alt-cubuk" aria-label="Sık kullanılan sayfalar">
        {k.gorunur.slice(0, 4).map((s) => (
          <button key={s.id} type="button" className="vt-alt-cubuk__oge" aria-current={k.sekme === s.id ? 'page' : undefined} onClick={() => k.setSekme(s.id)}>
            <Simge ad={s.simge} />
            <span className="vt-alt-cubuk__etiket">{s.altAd || s.kisaAd || s.ad}</span>
          </button>
        ))}
        <button type="button" className="vt-alt-cubuk__oge" data-vt-menu-ac="" aria-controls="kenar" aria-expanded="false">
          <Simge ad="menu" />
          <span className="vt-alt-cubuk__etiket">Menü</span>
        </button>
      </nav>
      <YeniFirmaCekmecesi acik={k.yeniFirmaAcik} kapat={() => k.setYeniFirmaAcik(false)} ekle={k.firmaEkle} />
      <FirmaKaldirPenceresi firma={k.kaldirilacak} kapat={() => k.setKaldirilacak(null)} kaldir={k.firmaKaldir} />
      {geriYukleme.pencere}
      {eskiPenceresiRef.current ? (
        <Suspense fallback={null}>
          <EskiAktarimPenceresi durum={eski.iceAlma} al={eski.al} kapat={eski.kapat} kaldir={eski.kaldir} />
        </Suspense>
      ) : null}
    </div>
  );
}

function Yukleniyor() {
  return (
    <p className="zr-yukleniyor" role="status">
      Yükleniyor…
    </p>
  );
}

function hazirIsaretle() {
  document.documentElement.dataset.zrHazir = '1';
}

// Commits with the body only, once its code is in; set as the page is committed, before the frame
// that shows it is painted (whoever waits for it waits for that frame after it).
function HazirIsareti() {
  useLayoutEffect(hazirIsaretle, []);
  return null;
}

// The firm's settings could not be read: its pages cannot be drawn, but backup and restore
// (Settings › Yedekleme ve veri) need no settings and stay at hand while the read is retried.
function AyarlarOkunamadi({ hata, p }) {
  return (
    <div className="zr-ayar-okunamadi">
      <div className="vt-serit vt-serit--hata" role="alert">
        <div className="vt-serit__govde">
          <strong className="vt-serit__baslik">Firma ayarları okunamadı</strong>
          <p className="vt-serit__metin">
            “{hata.dosya}” okunamadı: {hata.hata}. Dosyaya dokunulmadı; birkaç saniyede bir yeniden denenir. Firmanın sayfaları ayarlar okununca açılır; bu arada yedek alabilir ya da yedekten kayıt alabilirsiniz.
          </p>
        </div>
      </div>
      <h2 className="zr-ayar-okunamadi__baslik">Yedekleme ve veri</h2>
      <YedekSekmesi p={p} />
    </div>
  );
}

export { DERLEME_SURUMU };
