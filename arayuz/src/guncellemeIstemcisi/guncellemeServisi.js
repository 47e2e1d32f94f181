// Wires the update client to the page: the shell's IPC, browser storage, the kit's
// confirmation, toasts and masking, the diagnostics log, and the strip above the content.
import { kit, bildir } from '../uygulamaKabugu/ortak/kitKoprusu.js';
import { guncellemeNotlari, surumTarihi } from '../surumNotlari/index.js';
import { guncellemeIstemcisi, seritAnahtari, seritGosterilsinMi, URUN, PLATFORM } from './istemci.js';

export const INDIRILIYOR_BILGISI = "Güncelleme indiriliyor; ilerlemesi Ayarlar › Güncelleme'de görünür.";
const SERIT_KIMLIGI = 'vt-guncelleme-seridi';
const ISLEM_ADLARI = ['denetle', 'guncelle', 'kapanistaKur', 'vazgec', 'yenidenBaslat', 'tekrar', 'sorunBildir', 'izinEvet', 'izinHayir', 'aydinlatma'];

function yerelDepolama(pencere) {
  try {
    return pencere.localStorage || undefined;
  } catch {
    return undefined;
  }
}

// Outside the desktop shell (the development preview) there is no updater: answers null.
//   kurulu()       the installed version, tamYedekAl() → path | null
//   gizlilikAc(), sorunBildir(), tanilamaYaz(satir)
export function guncellemeBaslat({ kurulu, tamYedekAl, gizlilikAc, sorunBildir, tanilamaYaz, pencere = window }) {
  const kabuk = pencere && pencere.kabuk;
  if (!kabuk || typeof kabuk.cagir !== 'function' || typeof kabuk.kanal !== 'function') return null;
  const g = () => {
    const d = kit();
    return d && d.guncelleme ? d.guncelleme : null;
  };
  const istemci = guncellemeIstemcisi({
    kabuk: { cagir: (komut, argumanlar) => kabuk.cagir(komut, argumanlar), kanal: (f) => kabuk.kanal(f) },
    kurulu,
    kuruluTarihi: surumTarihi,
    notlar: (cevap, k) => guncellemeNotlari(cevap, k, PLATFORM),
    tamYedekAl,
    // Without the kit there is no question to answer: counts as "no".
    onay: async (a) => {
      const k = g();
      return !!(k && typeof k.kurulumOnayi === 'function' && (await k.kurulumOnayi(a)) === true);
    },
    bildir: (m, t) => bildir(m, t),
    tanilamaYaz,
    maskele: (s) => {
      const d = kit();
      return d && typeof d.gizle === 'function' ? d.gizle(s) : s;
    },
    depolama: yerelDepolama(pencere),
    gizlilikAc,
    sorunBildir,
    adres: (g() && g().adres) || '',
    sunucu: (g() && g().sunucu) || '',
  });

  let panelAcik = false;
  let birakilan = null;
  let cizilen = null;
  let seridenBekleniyor = false;

  function seridiKaldir() {
    cizilen = null;
    const eski = pencere.document.getElementById(SERIT_KIMLIGI);
    if (eski && eski.parentNode) eski.parentNode.removeChild(eski);
  }

  // Strip actions answer nothing: the strip is redrawn here from the client's own state.
  const seritIslemleri = {};
  for (const ad of ISLEM_ADLARI) {
    seritIslemleri[ad] = () => {
      seridenBekleniyor = true;
      Promise.resolve(istemci.islemler[ad]()).finally(() => {
        seridenBekleniyor = false;
      });
    };
  }
  seritIslemleri.sonra = () => {
    birakilan = seritAnahtari(istemci.durum());
    seridiKaldir();
  };

  function seritCiz() {
    const k = g();
    const durum = istemci.durum();
    if (!k || typeof k.serit !== 'function' || !seritGosterilsinMi(durum, { panelAcik, birakilan })) {
      seridiKaldir();
      return;
    }
    const anahtar = seritAnahtari(durum);
    if (anahtar === cizilen && pencere.document.getElementById(SERIT_KIMLIGI)) return;
    cizilen = k.serit({ urun: URUN, platform: PLATFORM, durum, islemler: seritIslemleri }) ? anahtar : null;
  }

  istemci.dinle((durum) => {
    if (seridenBekleniyor && durum.ad === 'indiriliyor') {
      seridenBekleniyor = false;
      bildir(INDIRILIYOR_BILGISI, 'bilgi');
    }
    seritCiz();
  });

  return {
    istemci,
    seritCiz,
    // Settings › Güncelleme shows the panel; the strip waits meanwhile.
    panelAcik(acik) {
      panelAcik = !!acik;
      seritCiz();
    },
    // The strip goes with the shell.
    seritiGizle: seridiKaldir,
  };
}
