// The application frame: draws the shell's state (useKabukDurumu) and wires the frame's
// pieces, the restore, the older-program import and the kind's body with its bag.
import React, { Suspense, useCallback, useEffect, useMemo, useRef } from 'react';
import { depo as kabukDeposu } from '../veriKoprusu/index.js';
import { URUN_ADI, DERLEME_SURUMU } from './ortak/urun.js';
import { kit, kitMetni } from './ortak/kitKoprusu.js';
import { tembel } from './ortak/tembel.jsx';
import { useKabukDurumu } from './kancalar.js';
import { FIRMA_TURLERI, turGovdesi } from './firmaTurleri.jsx';
import { sayfaBasligi, belgeBasligi, cizilecekSekme, hizliEylem } from './belgeKurallari.js';
import { YeniFirmaCekmecesi } from './YeniFirmaCekmecesi.jsx';
import { FirmaKaldirPenceresi } from './FirmaKaldirPenceresi.jsx';
import { tabloEtiketleyici } from './tabloEtiketiServisi.js';
import { girisTurunuIzle } from './girisTuru.js';
import { tutulanSutunlariIzle } from './ortak/tutulanSutunlar.js';
import { acilamayanSayfayiBildir } from '../disaAktarmaYardimcilari/sayfaAcmaServisi.js';
import { useYedektenYukle, useYedekDurumu } from '../yedekleme/index.js';
import { useEskiProgramAktarimi } from '../eskiProgramAktarimi/kancalar.js';
import { AyarlarSayfasi } from '../ayarlarSayfasi/index.js';
import { KenarMenu } from './cerceve/KenarMenu.jsx';
import { UstCubuk, AltCubuk } from './cerceve/Cubuklar.jsx';
import { SayfaAlani } from './cerceve/SayfaAlani.jsx';
import { ayarlarSayfasiOzellikleri, sayfaCantasi } from './cerceve/sayfaCantasi.js';
import { menuKapat, useBelgeBasligi, useF1, useIlkDurum, useBaslikOdagi, useYardimAlani, useIlkAdimlar } from './cerceve/kancalar.js';

// Drawn only when older programs' data is found: its code comes then.
const EskiAktarimPenceresi = tembel(() => import('../eskiProgramAktarimi/EskiAktarimPenceresi.jsx').then((m) => m.EskiAktarimPenceresi), 'EskiAktarimPenceresi');

// The pages' clock. Under WebDriver a test may fix it through `window.zrSinamaSaati` (an ISO
// time), so the dashboard's "today" does not follow the machine's date.
function sistemSaati() {
  const sabit = typeof navigator !== 'undefined' && navigator.webdriver && typeof window !== 'undefined' ? window.zrSinamaSaati : null;
  const t = sabit ? new Date(sabit) : null;
  return t && !isNaN(t.getTime()) ? t : new Date();
}

function temaAyarlayici(bildir) {
  return (t) => {
    const d = kit();
    if (d && typeof d.temaAyarla === 'function' && d.temaAyarla(t) !== false) bildir('Kaydedildi.', 'basari');
  };
}

// The manual (F1, the help area, the settings page); a failure says why and offers its folder.
function useKilavuz(depo, bildir) {
  return useCallback(async () => {
    menuKapat();
    try {
      await depo.kilavuzAc();
    } catch (h) {
      await acilamayanSayfayiBildir({ baslik: 'Kullanım kılavuzu açılamadı', hata: h, klasoruAc: () => depo.kilavuzAc({ klasor: true }), bildir });
    }
  }, [depo, bildir]);
}

// The problem report of the page shown, or null without one.
function useSorunBildir(sorunBildir, sayfa, yuklu) {
  return useMemo(
    () =>
      sorunBildir
        ? () => {
            menuKapat();
            sorunBildir(sayfa, yuklu);
          }
        : null,
    [sorunBildir, sayfa, yuklu],
  );
}

// The restore and the older-program import, wired to the shell.
function useVeriAktarimi(depo, d, kabuk) {
  const geriYukleme = useYedektenYukle({ depo, kabuk, turler: FIRMA_TURLERI });
  const eski = useEskiProgramAktarimi({ depo, kabuk, turler: FIRMA_TURLERI, firmaHazir: d.listeOkundu && !!d.aktif });
  // the dialog's code is fetched the first time there is something to import, and stays
  const eskiPenceresiRef = useRef(false);
  if (eski.iceAlma) eskiPenceresiRef.current = true;
  return { geriYukleme, eski, eskiPenceresi: eskiPenceresiRef.current };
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
  const { ayarlaraGitBagla, destekGoster, surumBilgisi } = props;
  const depo = props.depo || kabukDeposu;
  const simdi = props.simdi || sistemSaati;
  const [d, kabuk] = useKabukDurumu({ depo, simdi, ilk: props.ilkDurum });
  const yedekDurumu = useYedekDurumu();
  const { geriYukleme, eski, eskiPenceresi } = useVeriAktarimi(depo, d, kabuk);
  const yardimYeri = useRef(null);
  const icerikRef = useRef(null);
  const baslikRef = useRef(null);
  const ilkAdimYeri = useRef(null);

  const yuklu = (surumBilgisi && surumBilgisi.yuklu) || d.yuklu;
  const sayfa = sayfaBasligi(d.sekme, d.gorunur);
  const cizilecek = cizilecekSekme(d.sekme, d.gorunur);
  useBelgeBasligi(belgeBasligi(sayfa, URUN_ADI));
  useEffect(() => {
    if (ayarlaraGitBagla) ayarlaraGitBagla(kabuk.ayarlaraGit);
  }, [ayarlaraGitBagla, kabuk]);
  useIlkDurum({ hazir: d.ilkDurumHazir, ayarlarHazir: d.ayarlarHazir, ondenBitir: props.ondenBitir, bildir: kabuk.flashMesaj });
  const kilavuzAc = useKilavuz(depo, kabuk.flashMesaj);
  useF1(kilavuzAc);
  useEffect(() => tabloEtiketleyici(icerikRef.current), []);
  useEffect(() => girisTurunuIzle(document), []);
  useEffect(() => tutulanSutunlariIzle(document), []);
  useBaslikOdagi(baslikRef, d.sekme);
  const sorunBildir = useSorunBildir(props.sorunBildir, sayfa, yuklu);
  const ilkAdimlar = useIlkAdimlar({ yerRef: ilkAdimYeri, d, kabuk, ozette: cizilecek === 'ozet' });
  useYardimAlani(yardimYeri, { kilavuz: kilavuzAc, ilkAdimlar: ilkAdimlar.ilkAdimlariGoster, sorunBildir, destek: destekGoster }, ilkAdimlar.sunulsun);

  const ayarlarProps = ayarlarSayfasiOzellikleri(d, kabuk, {
    surumBilgisi,
    guncellemeBolumu: props.guncellemeBolumu,
    yedekDurumu,
    onYedektenYukle: props.onYedektenYukle || geriYukleme.yedektenYukle,
    eskiProgram: props.eskiProgram || eski.ayarlar,
    tema: (kit() && typeof kit().tema === 'function' && kit().tema()) || 'sistem',
    onTema: temaAyarlayici(kabuk.flashMesaj),
    onKilavuz: kilavuzAc,
    onSorunBildir: sorunBildir,
    depo,
  });
  const b = sayfaCantasi(d, kabuk, { sekme: cizilecek, yedekDurumu, ayarlarProps, depo, simdi, AyarlarSayfasi });
  const altBaslik =
    d.sekme === 'ayarlar' ? kitMetni('kaydetme', 'ayarlar_alt_baslik', 'Değişiklikleri her bölümün altındaki “Kaydet” ile kaydedin') : [d.firmaAdi, d.tur.ad, String(d.yil)].join(' · ');
  const eylem = hizliEylem(cizilecek, !!d.aktifFirma, d.tur);

  return (
    <div className="vt-kabuk zr-kabuk">
      <a className="zr-icerige-gec" href="#icerik" onClick={(e) => { e.preventDefault(); icerikRef.current?.focus(); }}>
        İçeriğe geç
      </a>
      <KenarMenu d={d} kabuk={kabuk} yuklu={yuklu} yardimYeri={yardimYeri} />
      <UstCubuk eylem={eylem} setSekme={kabuk.setSekme} />
      <SayfaAlani d={d} Govde={turGovdesi(d.tur)} b={b} baslik={sayfa} altBaslik={altBaslik} eylem={eylem} setSekme={kabuk.setSekme} icerikRef={icerikRef} baslikRef={baslikRef} ilkAdimYeri={ilkAdimYeri} />
      <AltCubuk gorunur={d.gorunur} sekme={d.sekme} setSekme={kabuk.setSekme} />
      <YeniFirmaCekmecesi acik={d.yeniFirmaAcik} kapat={() => kabuk.setYeniFirmaAcik(false)} ekle={kabuk.firmaEkle} />
      <FirmaKaldirPenceresi firma={d.kaldirilacak} kapat={() => kabuk.setKaldirilacak(null)} kaldir={kabuk.firmaKaldir} />
      {geriYukleme.pencere}
      {eskiPenceresi ? (
        <Suspense fallback={null}>
          <EskiAktarimPenceresi durum={eski.iceAlma} al={eski.al} kapat={eski.kapat} kaldir={eski.kaldir} />
        </Suspense>
      ) : null}
    </div>
  );
}

export { DERLEME_SURUMU };
