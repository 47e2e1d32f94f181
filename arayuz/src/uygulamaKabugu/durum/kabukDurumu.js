// The shell's state as a plain store: the firm list, the active firm's documents, navigation,
// and the operations the frame and the pages are given. No React and no kit here: what it needs
// from outside comes in `ortam`, what it does goes out through it, and whoever draws it reads
// `getSnapshot()` and hears of each change through `subscribe` (React: useSyncExternalStore).
import { turBul } from '../turler/turSozlesmesi.js';
import { anahtarDosyaAdi } from '../../veriKoprusu/anahtarlar.js';
import { ilkBelgeDurumu, mesajTuru, yayinlanacakAyarlar, YETKILER } from '../belgeKurallari.js';
import { durumKutusu } from './durumKutusu.js';
import { gorunumHesabi, kayitSecimiAnahtari } from './gorunum.js';
import { belgeSecimi, ayarAnahtari, kayitAnahtari } from './belgeSecimi.js';
import { belgeKaydi } from './belgeKaydi.js';
import { firmaGecisi } from './firmaGecisi.js';
import { firmaSecicisi } from './firmaSecicisi.js';
import { firmaIslemleri } from './firmaIslemleri.js';
import { gezinti } from './gezinti.js';
import { vknOnbellegi } from './vknOnbellegi.js';

// The state before anything is read, or with what a start has read already (`ilkDurumu`, see
// ilkBelgeDurumu): then the first snapshot is the active firm's page.
function baslangicDurumu(ilkD, yil, ortam) {
  const b = ilkD && ilkD.belgeler;
  const firma = b ? ilkD.liste.find((f) => f.id === ilkD.aktif) : null;
  return {
    firmalar: ilkD ? ilkD.liste : [],
    aktif: ilkD ? ilkD.aktif : '',
    listeOkundu: !!ilkD,
    ayarlar: b ? yayinlanacakAyarlar(ortam.turBul(firma ? firma.tur : 'genel'), firma, b.ayar) : null,
    // id of the firm whose settings are in `ayarlar`: its pages are drawn only when it is the active one
    ayarSahibi: b ? ilkD.aktif : null,
    yil,
    kayitlar: b ? b.kayitlar : [],
    // the choice (firm/year) whose records are in `kayitlar`
    kayitAnahtar: b ? kayitSecimiAnahtari(ilkD.aktif, yil) : '',
    // the summary years' records by year (null: did not read)
    ozetOkunan: b ? b.ozet : {},
    sekme: 'ozet',
    ayarBolumu: 'genel',
    ayarKirli: false,
    yuklu: ilkD && ilkD.surum !== null ? ilkD.surum : '',
    // the reload counter: the page body is rebuilt when it changes
    govdeSurumu: 0,
    okumaHatasi: false,
    // the active choice's documents that could not be read, each null or { dosya, hata }
    okunamayan: { ayarlar: null, kayitlar: null },
    yeniFirmaAcik: false,
    kaldirilacak: null,
  };
}

// The store's pieces over one state `kutu`, each a small module of its own.
function parcalar(kutu, ortam) {
  const vkn = vknOnbellegi(ortam.depo, kutu.oku);
  const bildir = (metin, tur, secenekler) => ortam.bildir(metin, mesajTuru(metin, tur), secenekler);
  const firmalar = firmaIslemleri({ kutu, ortam, bildir, vkn });
  const yol = gezinti({ kutu, ortam });
  let gecis = null;
  const secim = belgeSecimi({ kutu, ortam, bildir, vkn, yayinla: (firmaId, yama) => gecis.yayinla(firmaId, yama) });
  const kayit = belgeKaydi({ kutu, ortam, bildir, vkn, yukleyici: secim.yukleyici, listeyiKaydet: firmalar.listeyiKaydet });
  gecis = firmaGecisi({ kutu, ortam, secim, yetkiler: YETKILER, listeyiKaydet: firmalar.listeyiKaydet });
  const secici = firmaSecicisi({
    kutu,
    ortam,
    firmaSec: gecis.firmaSec,
    secici: {
      hazirla: vkn.tamamla,
      satirlar: (liste) => liste.map((f) => ({ id: f.id, ad: f.ad, vkn: vkn.vkn(f.id) })),
      yonet: () => yol.ayarlaraGit('firma'),
      yeniFirma: () => firmalar.yeniFirmaAc(),
    },
  });
  return { vkn, bildir, firmalar, yol, secim, kayit, gecis, secici };
}

// ortam:
//   depo                      the document store (oku, yaz, surum)
//   turler                    the registry of firm kinds; govdeHazirla(tur) fetches a kind's body code
//   simdi() → Date            the clock
//   ilk() → ilkDurum | null   what the start has read already (optional)
//   bildir(metin, tur, secenekler)     shows a toast (the kind already decided)
//   ayrilmaSorusu() → bool    the leave question about unsaved changes
//   sayfaDegisti()            after a page change: the phone menu closes, the window scrolls up
//   firmaSecici(secenekler) → { id } | null    the firm picker
//   firmaKullanildi(id, anahtar)               records a firm as recently used
//   firmaListesiniOku, firmaListesiniKaydet    reading and saving firmalar.json
//   tamYedekAl(sessiz) → path | null, islemKaydet(kod, alanlar)
//   zamanlayici               setTimeout for the waits between retries (globalThis's by default)
export function kabukDurumu(girilen) {
  const ortam = {
    turBul: (tur) => turBul(girilen.turler, tur),
    buYil: () => girilen.simdi().getFullYear(),
    bekle: (ms) => new Promise((coz) => (girilen.zamanlayici || globalThis).setTimeout(coz, ms)),
    ...girilen,
    tamYedekAl: (sessiz = false) => girilen.tamYedekAl(sessiz),
  };
  const yil = ortam.simdi().getFullYear();
  const ilkD = ilkBelgeDurumu(ortam.ilk ? ortam.ilk() : null, { yil, buYil: yil, ayarAnahtari, kayitAnahtari });
  const kutu = durumKutusu(baslangicDurumu(ilkD, yil, ortam));
  const { vkn, bildir, firmalar, yol, secim, kayit, gecis, secici } = parcalar(kutu, ortam);
  if (ilkD && ilkD.belgeler) {
    // What the start read is the loader's and the summary's first choice.
    vkn.ayarlardan(ilkD.aktif, kutu.oku().ayarlar);
    secim.yukleyici.okunmusSec(ilkD.aktif, yil);
    secim.ozetOkundu(ilkD.aktif, yil, 0);
  }
  kutu.abone(secim.secimIzle);
  const gorunum = gorunumHesabi({
    oku: kutu.oku,
    turBul: ortam.turBul,
    yetkiler: YETKILER,
    buYil: ortam.buYil,
    ozetDosyaAdi: (firmaId, y) => anahtarDosyaAdi(kayitAnahtari(firmaId, y)),
    vkn: vkn.vkn,
  });
  let acildi = false;

  return {
    subscribe: kutu.abone,
    getSnapshot: gorunum,
    // The frame is up: reads start (once, however often it mounts), retries may run.
    ac() {
      secim.yukleyici.ac();
      if (acildi) return;
      acildi = true;
      if (!ilkD) firmalar.listeOku();
      secim.secimIzle();
      if (ilkD && ilkD.surum !== null) return;
      Promise.resolve()
        .then(() => ortam.depo.surum())
        .then((s) => kutu.degistir({ yuklu: String(s || '') }))
        .catch(() => {});
    },
    kapat: () => secim.yukleyici.kapat(),
    // The page of the active firm is drawn (`aktif` committed): what was read ahead for it and
    // the picker's hold on the page end.
    sayfaCizildi() {
      gecis.cizildi();
      secici.cizildi();
    },
    firmaListesi: () => ({ aktif: kutu.oku().aktif, liste: kutu.oku().firmalar }),
    flashMesaj: bildir,
    tamYedekAl: ortam.tamYedekAl,
    ayarlariKaydet: kayit.ayarlariKaydet,
    kayitlariKaydet: kayit.kayitlariKaydet,
    setYil: secim.setYil,
    yenidenYukle: secim.yenidenYukle,
    firmaSec: gecis.firmaSec,
    firmaSeciciAc: secici.ac,
    oncedenOkunan: gecis.oncedenOkunan,
    ...yol,
    firmaEkle: firmalar.firmaEkle,
    firmaSilIste: firmalar.firmaSilIste,
    firmaKaldir: firmalar.firmaKaldir,
    yeniFirmaAc: firmalar.yeniFirmaAc,
    setYeniFirmaAcik: firmalar.setYeniFirmaAcik,
    setKaldirilacak: firmalar.setKaldirilacak,
    firmaListesiniUygula: firmalar.firmaListesiniUygula,
    digerVknler: vkn.digerleri,
  };
}
