// The shell's state: the firm list, the active firm's documents, navigation, and the
// operations the pages receive. Rules live in firmaListesi.js and belgeKurallari.js; this
// hook only reads, writes and publishes.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { firmaAnahtari, anahtarDosyaAdi } from '../veriKoprusu/anahtarlar.js';
import { firmaTuru, turGovdesi } from './firmaTurleri.jsx';
import { firmaListesiniOku, firmaListesiniKaydet } from './firmaListesiServisi.js';
import { belgeYukleyici } from './belgeYukleyici.js';
import {
  mesajTuru,
  ozetYillari,
  ozetKayitlariniBirlestir,
  degisenBolumler,
  ayarDegisiklikAyrintisi,
  firmaDegisinceBolum,
  firmaDegisinceSekme,
  gorunurSekmeler,
  subeBolumu,
  yenidenDenemeGecikmesi,
  ayarMetniniCoz,
  ilkBelgeDurumu,
  ozetYiliniCoz,
  ozetOkunamayanlari,
} from './belgeKurallari.js';
import { enFazlaBekle } from './enFazlaBekle.js';
import { firmaEkle as listeyeEkle, firmaCikar, firmaYenidenAdlandir, yeniFirmaKimligi, gosterilenAd } from './firmaListesi.js';
import { hataMetni } from '../disaAktarmaYardimcilari/hataMetni.js';
import { FIRMA_ALANLARI } from './ortak/firmaKimligi.js';
import { ayrilmaSorusu } from './ortak/degisiklikler.js';
import { kit, bildir as kitBildir } from './ortak/kitKoprusu.js';
import { tamYedekAl as yedekAl, tamYedekBagla, useYedekDurumu } from '../yedekleme/index.js';
import { islemKaydet, islemGecmisiBagla } from '../islemGecmisi/index.js';

export const YETKILER = Object.freeze({
  ayar: true,
  yedek: true,
  guncelleme: true,
  onaylama: true,
  disaAktarma: true,
  kullanici: false,
  islemGecmisi: false,
  ocr: false,
});
export const SON_FIRMALAR_ANAHTARI = 'vzr-son-firmalar-yerel';

const ayarAnahtari = (id) => firmaAnahtari(id, 'ayarlar');
const kayitAnahtari = (id, yil) => firmaAnahtari(id, 'zraporu', yil);

// The active firm's settings as its pages take them: the document normalised by its kind, or
// the kind's defaults under the firm's name when there is none.
function yayinlanacakAyarlar(firmalar, firmaId, belge) {
  const f = firmalar.find((x) => x.id === firmaId);
  const t = firmaTuru(f ? f.tur : 'genel');
  return belge ? t.ayarlariNormallestir(belge) : t.ayarlariNormallestir({ ...t.varsayilanAyarlar, firmaAdi: (f && f.ad) || 'Firma' });
}

// The summary years of a choice, by year, without retry: no file is an empty array, a failed
// read or a damaged document null.
function ozetYillariniOku(depo, firmaId, buYil, yil) {
  return Promise.all(
    ozetYillari(buYil, yil).map((y) =>
      Promise.resolve()
        .then(() => depo.oku(kayitAnahtari(firmaId, y)))
        .then(ozetYiliniCoz, () => null)
        .then((d) => [y, d])
    )
  ).then((ciftler) => Object.fromEntries(ciftler));
}

// The documents the new kind's body reads as it mounts, read ahead into `hedef` (key → text); a
// read that fails is left out, so the body reads it itself and reports it.
function oncedenOku(depo, tur, firmaId, yil, hedef) {
  const anahtarlar = tur.oncedenOkunacaklar ? tur.oncedenOkunacaklar(firmaId, yil) : [];
  return Promise.all(
    anahtarlar.map((a) =>
      Promise.resolve()
        .then(() => depo.oku(a))
        .then(
          (metin) => hedef.set(a, metin),
          () => {}
        )
    )
  );
}

// The choice whose year's records are in hand: the firm and the year.
const kayitSecimiAnahtari = (firmaId, yil) => firmaId + '/' + yil;
// The choice whose summary years are in hand: that, and the reload counter.
const ozetSecimiAnahtari = (firmaId, yil, govdeSurumu) => kayitSecimiAnahtari(firmaId, yil) + '/' + govdeSurumu;

// A firm switch waits this long at most for the new firm's documents before it shows the
// loading look; in the usual case they come first and the page changes in one go.
const GECIS_EN_COK_BEKLEME_MS = 150;

// `ilk()`, when given, answers what the start has already read (the first reads' `ilkDurum`):
// the first render then draws the active firm's page from it, without a loading frame between.
export function useFirmaKabugu({ depo, simdi = () => new Date(), ilk }) {
  const ilkRef = useRef(undefined);
  if (ilkRef.current === undefined) {
    const buYil = simdi().getFullYear();
    ilkRef.current = ilkBelgeDurumu(ilk ? ilk() : null, { yil: buYil, buYil, ayarAnahtari, kayitAnahtari });
  }
  const ilkD = ilkRef.current;
  const ilkB = ilkD && ilkD.belgeler;
  const [firmalar, setFirmalar] = useState(() => (ilkD ? ilkD.liste : []));
  const [aktif, setAktif] = useState(() => (ilkD ? ilkD.aktif : ''));
  const [listeOkundu, setListeOkundu] = useState(!!ilkD);
  const [ayarlar, setAyarlar] = useState(() => (ilkB ? yayinlanacakAyarlar(ilkD.liste, ilkD.aktif, ilkB.ayar) : null));
  const [ayarSahibi, setAyarSahibi] = useState(() => (ilkB ? ilkD.aktif : null));
  const [yil, setYilDurum] = useState(() => simdi().getFullYear());
  const [kayitlar, setKayitlar] = useState(() => (ilkB ? ilkB.kayitlar : []));
  const [kayitAnahtar, setKayitAnahtar] = useState(() => (ilkB ? kayitSecimiAnahtari(ilkD.aktif, yil) : ''));
  const [ozetOkunan, setOzetOkunan] = useState(() => (ilkB ? ilkB.ozet : {}));
  const [sekme, setSekmeDurum] = useState('ozet');
  const [ayarBolumu, setAyarBolumu] = useState('genel');
  const [ayarKirli, setAyarKirli] = useState(false);
  const [yuklu, setYuklu] = useState(() => (ilkD && ilkD.surum !== null ? ilkD.surum : ''));
  const [govdeSurumu, setGovdeSurumu] = useState(0);
  const [okumaHatasi, setOkumaHatasi] = useState(false);
  // The active choice's documents that could not be read: { ayarlar, kayitlar }, each
  // null or { dosya, hata }.
  const [okunamayan, setOkunamayan] = useState({ ayarlar: null, kayitlar: null });
  const yedekDurumu = useYedekDurumu();
  const vknRef = useRef(new Map());
  const durumRef = useRef({});
  durumRef.current = { firmalar, aktif, ayarlar, ayarSahibi, yil, kayitAnahtar, sekme, okunamayan, govdeSurumu };
  // Counts firm switches, so that one overtaken while it waited for its documents does nothing.
  const gecisRef = useRef(0);
  const gecisHedefiRef = useRef(null);

  // What the switch read ahead for the new firm's body (`oncedenOkunan`), kept only for the render
  // that mounts it, and the firm picker's hold on the page (see `firmaSeciciAc`): both end once
  // the new firm's page is committed.
  const oncedenRef = useRef(null);
  const oncedenOkunan = useCallback((anahtar) => oncedenRef.current?.get(anahtar), []);
  const birakRef = useRef(null);
  useEffect(() => {
    oncedenRef.current = null;
    const birak = birakRef.current;
    birakRef.current = null;
    if (birak) birak();
  }, [aktif]);

  const flashMesaj = useCallback((metin, tur, secenekler) => kitBildir(metin, mesajTuru(metin, tur), secenekler), []);
  // The backup and the audit log work on this store and this list.
  const baglandiRef = useRef(false);
  if (!baglandiRef.current) {
    baglandiRef.current = true;
    tamYedekBagla({ depo, firmaListesi: () => ({ aktif: durumRef.current.aktif, liste: durumRef.current.firmalar }), bildir: flashMesaj });
    islemGecmisiBagla(depo);
  }

  const aktifFirma = firmalar.find((f) => f.id === aktif) || null;
  const tur = firmaTuru(aktifFirma ? aktifFirma.tur : 'genel');

  // ---- Documents ----
  const yukleyiciRef = useRef(null);
  if (!yukleyiciRef.current) {
    yukleyiciRef.current = belgeYukleyici({
      depo,
      anahtarlar: { ayarlar: ayarAnahtari, kayitlar: kayitAnahtari, dosyaAdi: anahtarDosyaAdi },
      bildir: flashMesaj,
      hataOldu: () => setOkumaHatasi(true),
      okumaDurumu: (belge, hata) =>
        setOkunamayan((o) => (o[belge] === hata || (o[belge] && hata && o[belge].dosya === hata.dosya && o[belge].hata === hata.hata) ? o : { ...o, [belge]: hata })),
      yayinla: {
        ayarlar: (firmaId, belge) => {
          const a = yayinlanacakAyarlar(durumRef.current.firmalar, firmaId, belge);
          vknRef.current.set(firmaId, String(a.vergiNo || ''));
          setAyarlar(a);
          setAyarSahibi(firmaId);
        },
        kayitlar: (firmaId, y, dizi) => {
          setKayitlar(dizi);
          setKayitAnahtar(kayitSecimiAnahtari(firmaId, y));
        },
      },
    });
    if (ilkB) {
      // What the start read is this loader's first choice.
      yukleyiciRef.current.okunmusSec(ilkD.aktif, yil);
      vknRef.current.set(ilkD.aktif, String(ayarlar.vergiNo || ''));
    }
  }
  const yukleyici = yukleyiciRef.current;
  useEffect(() => {
    yukleyici.ac();
    return () => yukleyici.kapat();
  }, [yukleyici]);

  useEffect(() => {
    if (!listeOkundu || !aktif) return;
    yukleyici.sec(aktif, yil);
  }, [listeOkundu, aktif, yil, yukleyici]);

  // Summary years: read again after a restore or import (the reload counter): either may have
  // written last year. Not when the start or the firm switch had read them already for this
  // choice (`ozetHazirRef` holds its key).
  const ozetSecimi = ozetSecimiAnahtari(aktif, yil, govdeSurumu);
  const ozetHazirRef = useRef(ilkB ? ozetSecimi : null);
  useEffect(() => {
    if (!listeOkundu || !aktif) return undefined;
    const hazir = ozetHazirRef.current === ozetSecimi;
    ozetHazirRef.current = null;
    if (hazir) return undefined;
    let iptal = false;
    ozetYillariniOku(depo, aktif, simdi().getFullYear(), yil).then((okunan) => {
      if (!iptal) setOzetOkunan(okunan);
    });
    return () => {
      iptal = true;
    };
  }, [listeOkundu, aktif, yil, depo, govdeSurumu]); // eslint-disable-line react-hooks/exhaustive-deps

  // ---- Firm list ----
  const listeOku = useCallback(async () => {
    let hataGosterildi = false;
    let deneme = 0;
    for (;;) {
      const sonuc = await firmaListesiniOku({
        depo,
        tamYedekAl: (sessiz) => tamYedekAlRef.current(sessiz),
        bildir: flashMesaj,
      });
      if (!sonuc.hata) {
        // The active kind's pages load while its documents are read.
        const f = sonuc.liste.find((x) => x.id === sonuc.aktif);
        turGovdesi(firmaTuru(f ? f.tur : 'genel')).hazirla().catch(() => {});
        setFirmalar(sonuc.liste);
        setAktif(sonuc.aktif);
        setListeOkundu(true);
        return;
      }
      deneme += 1;
      setOkumaHatasi(true);
      if (!hataGosterildi) {
        hataGosterildi = true;
        flashMesaj('Firma listesi okunamadı: ' + sonuc.hata + '. Dosyaya dokunulmadı; kendiliğinden yeniden denenecek.', 'hata');
      }
      await new Promise((coz) => setTimeout(coz, yenidenDenemeGecikmesi(deneme)));
    }
  }, [depo, flashMesaj]);

  useEffect(() => {
    // A list the start read needing no repair is already in the state.
    if (!ilkRef.current) listeOku();
  }, [listeOku]);

  useEffect(() => {
    // The start's version is already in the state.
    if (ilkRef.current && ilkRef.current.surum !== null) return undefined;
    let iptal = false;
    Promise.resolve()
      .then(() => depo.surum())
      .then((s) => !iptal && setYuklu(String(s || '')))
      .catch(() => {});
    return () => {
      iptal = true;
    };
  }, [depo]);

  const listeyiKaydet = useCallback((liste, aktifId) => firmaListesiniKaydet(depo, liste, aktifId, flashMesaj), [depo, flashMesaj]);

  // ---- Full backup ----
  const tamYedekAl = useCallback((sessiz = false) => yedekAl(sessiz, { depo, bildir: flashMesaj }), [depo, flashMesaj]);
  const tamYedekAlRef = useRef(tamYedekAl);
  tamYedekAlRef.current = tamYedekAl;

  // ---- Navigation ----
  const gorunur = useMemo(() => gorunurSekmeler(tur.sekmeler, YETKILER), [tur]);

  const setSekme = useCallback(async (yeni) => {
    if (yeni === durumRef.current.sekme) return true;
    if (!(await ayrilmaSorusu())) return false;
    setSekmeDurum(yeni);
    setAyarKirli(false);
    const d = kit();
    if (d && typeof d.menuKapat === 'function') d.menuKapat();
    if (typeof window !== 'undefined' && typeof window.scrollTo === 'function') {
      try {
        window.scrollTo(0, 0);
      } catch {
        // jsdom has no scrolling
      }
    }
    return true;
  }, []);

  const ayarlaraGit = useCallback(
    async (bolum) => {
      if (!(await setSekme('ayarlar'))) return false;
      if (bolum) setAyarBolumu(bolum);
      return true;
    },
    [setSekme]
  );

  const firmaSec = useCallback(
    async (id) => {
      const d = durumRef.current;
      if (!id) return false;
      if (id === d.aktif) {
        // Back to the active firm while a switch still waits: that switch is dropped.
        if (gecisHedefiRef.current !== null) {
          gecisRef.current += 1;
          gecisHedefiRef.current = null;
          yukleyici.sec(d.aktif, d.yil);
        }
        return false;
      }
      if (!(await ayrilmaSorusu())) return false;
      const f = d.firmalar.find((x) => x.id === id);
      if (!f) return false;
      const yeniTur = firmaTuru(f.tur);
      const n = ++gecisRef.current;
      gecisHedefiRef.current = id;
      // Its documents, its summary years and its kind's code first, and then the switch with
      // all of them in one render, without a loading frame between; the effects that follow the
      // choice then find nothing new to read. A slow disk waits no longer than the limit.
      let ozet = null;
      const onceden = new Map();
      const okumalar = Promise.all([
        turGovdesi(yeniTur).hazirla().catch(() => {}),
        yukleyici.sec(id, d.yil, { birlikte: true }),
        ozetYillariniOku(depo, id, simdi().getFullYear(), d.yil).then((o) => {
          ozet = o;
        }),
        oncedenOku(depo, yeniTur, id, d.yil, onceden),
      ]);
      await enFazlaBekle(okumalar, GECIS_EN_COK_BEKLEME_MS);
      // a later choice made meanwhile wins
      if (n !== gecisRef.current) return false;
      gecisHedefiRef.current = null;
      // Only what was in hand at the switch: a read that finishes later is never handed over.
      oncedenRef.current = onceden.size ? new Map(onceden) : null;
      if (ozet) {
        setOzetOkunan(ozet);
        ozetHazirRef.current = ozetSecimiAnahtari(id, d.yil, durumRef.current.govdeSurumu);
      }
      setAktif(id);
      setAyarKirli(false);
      setSekmeDurum((s) => firmaDegisinceSekme(s, gorunurSekmeler(yeniTur.sekmeler, YETKILER)));
      setAyarBolumu((b) => firmaDegisinceBolum(b));
      const k = kit();
      if (k && typeof k.firmaKullanildi === 'function') k.firmaKullanildi(id, SON_FIRMALAR_ANAHTARI);
      listeyiKaydet(d.firmalar, id);
      return true;
    },
    [listeyiKaydet, yukleyici, depo] // eslint-disable-line react-hooks/exhaustive-deps
  );

  // ---- Firm picker ----
  const vknOnbellegiTamamla = useCallback(async () => {
    const d = durumRef.current;
    await Promise.all(
      d.firmalar
        .filter((f) => !vknRef.current.has(f.id))
        .map(async (f) => {
          let vkn = '';
          try {
            const a = ayarMetniniCoz(await depo.oku(ayarAnahtari(f.id)));
            vkn = a && a.vergiNo ? String(a.vergiNo) : '';
          } catch {
            vkn = '';
          }
          vknRef.current.set(f.id, vkn);
        })
    );
  }, [depo]);

  const [yeniFirmaAcik, setYeniFirmaAcik] = useState(false);
  const [kaldirilacak, setKaldirilacak] = useState(null);

  const yeniFirmaAc = useCallback(async () => {
    // Adding switches to the new firm: unsaved edits of this one are asked about first.
    if (!(await ayrilmaSorusu())) return;
    setYeniFirmaAcik(true);
  }, []);

  const firmaSeciciAc = useCallback(async () => {
    await vknOnbellegiTamamla();
    const k = kit();
    if (!k || typeof k.firmaSec !== 'function') return;
    const d = durumRef.current;
    let birak = null;
    const secilen = await k.firmaSec({
      firmalar: d.firmalar.map((f) => ({ id: f.id, ad: f.ad, vkn: vknRef.current.get(f.id) || '' })),
      sonKullanilanlarAnahtari: SON_FIRMALAR_ANAHTARI,
      seciliId: d.aktif,
      yonetUrl: () => ayarlaraGit('firma'),
      yeniFirma: () => yeniFirmaAc(),
      // The page stays as it is (inert, the focus away) until the new firm's is drawn: made usable
      // and focused at once, the whole old page was restyled (tens of ms on a station's) only to
      // be replaced. Nothing typed meanwhile lands in the old firm's page.
      secilinceBirak: (b) => {
        birak = b;
      },
    });
    if (!secilen) return;
    if (!birak) {
      firmaSec(secilen.id);
      return;
    }
    // Set before the switch, whose drawing may come before its answer. A switch overtaken by a
    // later choice lets go at once; the later one waits for its page.
    if (birakRef.current) birakRef.current();
    birakRef.current = birak;
    if (!(await firmaSec(secilen.id)) && birakRef.current === birak) {
      birakRef.current = null;
      birak();
    }
  }, [vknOnbellegiTamamla, ayarlaraGit, yeniFirmaAc, firmaSec]);

  // ---- Adding, removing, renaming ----
  const firmaEkle = useCallback(
    async (ad, turId) => {
      const d = durumRef.current;
      const sonuc = listeyeEkle(d.firmalar, ad, turId, yeniFirmaKimligi());
      if (!(await listeyiKaydet(sonuc.liste, sonuc.aktif))) return false;
      const t = firmaTuru(sonuc.firma.tur);
      setFirmalar(sonuc.liste);
      setAktif(sonuc.aktif);
      setAyarKirli(false);
      vknRef.current.set(sonuc.firma.id, '');
      const k = kit();
      if (k && typeof k.firmaKullanildi === 'function') k.firmaKullanildi(sonuc.firma.id, SON_FIRMALAR_ANAHTARI);
      setSekmeDurum('ayarlar');
      setAyarBolumu(subeBolumu(t.ayarBolumleri));
      flashMesaj('"' + sonuc.firma.ad + '" firması (' + t.ad + ') eklendi. Şubeler ve ÖKC\'ler sekmesinden tanımları girin.', 'basari');
      return true;
    },
    [listeyiKaydet, flashMesaj]
  );

  const firmaSilIste = useCallback(
    (id) => {
      const d = durumRef.current;
      if (d.firmalar.length <= 1) {
        flashMesaj('Son firma listeden kaldırılamaz.', 'uyari');
        return;
      }
      const f = d.firmalar.find((x) => x.id === (id || d.aktif));
      if (f) setKaldirilacak(f);
    },
    [flashMesaj]
  );

  // Answers true when the dialog may close.
  const firmaKaldir = useCallback(
    async (id) => {
      const yol = await tamYedekAl(true);
      if (!yol) {
        flashMesaj('Güvenlik yedeği alınamadı; firma listeden kaldırılmadı. Yedekleme ve veri bölümünden yedek almayı deneyin.', 'hata');
        return false;
      }
      const d = durumRef.current;
      const f = d.firmalar.find((x) => x.id === id);
      const sonuc = firmaCikar(d.firmalar, d.aktif, id);
      if (!(await listeyiKaydet(sonuc.liste, sonuc.aktif))) {
        await listeOku();
        return true;
      }
      islemKaydet('firma.silindi', {
        kayit: f ? f.ad : '',
        ayrinti: 'listeden kaldırıldı; dosyaları veri klasöründe duruyor. Güvenlik yedeği: ' + String(yol).split(/[\\/]/).pop(),
      });
      vknRef.current.delete(id);
      setFirmalar(sonuc.liste);
      if (sonuc.aktif !== d.aktif) {
        setAktif(sonuc.aktif);
        setAyarBolumu((b) => firmaDegisinceBolum(b));
      }
      flashMesaj('"' + (f ? f.ad : '') + '" firması listeden kaldırıldı. Güvenlik yedeği alındı.', 'basari');
      return true;
    },
    [tamYedekAl, listeyiKaydet, listeOku, flashMesaj]
  );

  // ---- Saves ----
  const ayarlariKaydet = useCallback(
    async (yeni) => {
      const d = durumRef.current;
      const firmaId = d.aktif;
      const f = d.firmalar.find((x) => x.id === firmaId);
      const t = firmaTuru(f ? f.tur : 'genel');
      const normal = t.ayarlariNormallestir(yeni);
      const onceki = d.ayarlar;
      yukleyici.ayarYazildi();
      try {
        await depo.yaz(ayarAnahtari(firmaId), JSON.stringify(normal));
      } catch (h) {
        const m = hataMetni(h);
        flashMesaj(m ? 'Ayarlar kaydedilemedi: ' + m : 'Ayarlar kaydedilemedi.', 'hata');
        return false;
      }
      yukleyici.ayarYazildi();
      if (durumRef.current.aktif === firmaId) {
        setAyarlar(normal);
        setAyarSahibi(firmaId);
      }
      vknRef.current.set(firmaId, String(normal.vergiNo || ''));
      const yeniListe = firmaYenidenAdlandir(durumRef.current.firmalar, firmaId, normal.firmaAdi);
      if (yeniListe) {
        setFirmalar(yeniListe);
        listeyiKaydet(yeniListe, firmaId);
      }
      flashMesaj('Ayarlar kaydedildi.', 'basari');
      islemKaydet('ayar.degisti', {
        firmaId,
        kayit: 'Firma ayarları',
        ayrinti: ayarDegisiklikAyrintisi(degisenBolumler(normal, onceki, t.ayarBolumleri, FIRMA_ALANLARI)),
      });
      return true;
    },
    [depo, yukleyici, flashMesaj, listeyiKaydet]
  );

  const kayitYukleniyor = kayitAnahtar !== kayitSecimiAnahtari(aktif, yil);

  const kayitlariKaydet = useCallback(
    async (dizi) => {
      const d = durumRef.current;
      if (d.kayitAnahtar !== kayitSecimiAnahtari(d.aktif, d.yil)) {
        // A year whose file failed to read is not "a few seconds" away: say which and why.
        const o = d.okunamayan && d.okunamayan.kayitlar;
        flashMesaj(
          o
            ? 'Kayıt yapılamadı: “' + o.dosya + '” okunamadı (' + o.hata + '). Dosyanın üzerine yazılmadı; okununca yeniden kaydedin.'
            : 'Kayıtlar henüz okunmadı; birkaç saniye sonra tekrar kaydedin.',
          'hata'
        );
        return false;
      }
      yukleyici.kayitYazildi();
      setKayitlar(dizi);
      try {
        await depo.yaz(kayitAnahtari(d.aktif, d.yil), JSON.stringify(dizi));
        return true;
      } catch (h) {
        const m = hataMetni(h);
        flashMesaj(m ? 'Kayıt yapılamadı: ' + m : 'Kayıt yapılamadı. Bağlantınızı denetleyip tekrar deneyin.', 'hata');
        return false;
      } finally {
        yukleyici.kayitYazildi();
      }
    },
    [depo, yukleyici, flashMesaj]
  );

  const setYil = useCallback((y) => setYilDurum(Number(y)), []);

  // A restore or import replaced documents: read them again and rebuild the pages.
  const yenidenYukle = useCallback(() => {
    setGovdeSurumu((n) => n + 1);
    return yukleyici.yenidenOku();
  }, [yukleyici]);

  // A restore saved a new firm list: show it (the active firm stays when it is still there).
  const firmaListesiniUygula = useCallback((liste, aktifId) => {
    setFirmalar(liste);
    setAktif(aktifId);
  }, []);

  const ozetKayitlar = useMemo(
    () => ozetKayitlariniBirlestir(simdi().getFullYear(), yil, kayitlar, ozetOkunan),
    [yil, kayitlar, ozetOkunan] // eslint-disable-line react-hooks/exhaustive-deps
  );

  // The summary's documents that did not read, by file name: its dashboard says so.
  const ozetOkunamayanlar = useMemo(
    () => ozetOkunamayanlari(simdi().getFullYear(), yil, okunamayan.kayitlar, ozetOkunan, (y) => anahtarDosyaAdi(kayitAnahtari(aktif, y))),
    [yil, okunamayan.kayitlar, ozetOkunan, aktif] // eslint-disable-line react-hooks/exhaustive-deps
  );

  const ayarlarHazir = !!aktif && ayarSahibi === aktif && !!ayarlar;
  const firmaAdi = gosterilenAd(ayarSahibi === aktif ? ayarlar : null, aktifFirma);
  const digerVknler = useCallback(async () => {
    await vknOnbellegiTamamla();
    return durumRef.current.firmalar
      .filter((f) => f.id !== durumRef.current.aktif)
      .map((f) => vknRef.current.get(f.id) || '')
      .filter(Boolean);
  }, [vknOnbellegiTamamla]);

  return {
    // The first state worth drawing: the frame with the active firm's settings, or a failed read.
    ilkDurumHazir: ayarlarHazir || okumaHatasi,
    // Settings of the active firm that could not be read: the pages wait, restore stays open.
    ayarOkumaHatasi: !ayarlarHazir && okunamayan.ayarlar ? okunamayan.ayarlar : null,
    firmalar,
    aktif,
    aktifFirma,
    listeOkundu,
    tur,
    gorunur,
    ayarlar,
    ayarlarHazir,
    firmaAdi,
    vkn: aktif ? vknRef.current.get(aktif) || '' : '',
    yil,
    setYil,
    kayitlar,
    kayitYukleniyor,
    // The year's records that could not be read: { dosya, hata } or null.
    kayitOkumaHatasi: okunamayan.kayitlar,
    ozetKayitlar,
    ozetOkunamayanlar,
    sekme,
    setSekme,
    ayarBolumu,
    setAyarBolumu,
    ayarlaraGit,
    ayarKirli,
    setAyarKirli,
    yuklu,
    govdeSurumu,
    yedekDurumu,
    tamYedekAl,
    flashMesaj,
    ayarlariKaydet,
    kayitlariKaydet,
    yenidenYukle,
    firmaListesiniUygula,
    firmaSec,
    firmaSeciciAc,
    oncedenOkunan,
    yeniFirmaAcik,
    setYeniFirmaAcik,
    yeniFirmaAc,
    firmaEkle,
    kaldirilacak,
    setKaldirilacak,
    firmaSilIste,
    firmaKaldir,
    digerVknler,
  };
}
