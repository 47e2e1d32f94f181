// Wires the start-up and close rules to the page: browser storage, the kit, the window's
// error events and the shell's close request.
import { kit, bildir, onayIste, ayrilmaSorusu, URUN_ADI } from './ortak/index.js';
import { temaGecisi, hataIsleyicisi, sorunKoduUret, surumDenetimi, ESKI_TEMA_ANAHTARI, KIT_TEMA_ANAHTARI } from './baslangic.js';
import { kapanisDenetcisi, yedekHatasiSorusu, beklemedenKapatSorusu } from './kapanis.js';
import { enFazlaBekle } from './enFazlaBekle.js';

export function temaGecisiniUygula(pencere = window) {
  try {
    const depolama = pencere.localStorage;
    const d = pencere.Drovalis;
    const karar = temaGecisi({
      eski: depolama.getItem(ESKI_TEMA_ANAHTARI),
      kitTemasiVar: depolama.getItem(KIT_TEMA_ANAHTARI) !== null,
      kitVar: !!(d && typeof d.temaAyarla === 'function'),
      sistemKoyu: !!(pencere.matchMedia && pencere.matchMedia('(prefers-color-scheme: dark)').matches),
    });
    if (karar.ayarla) d.temaAyarla(karar.ayarla);
    if (karar.sil) depolama.removeItem(ESKI_TEMA_ANAHTARI);
  } catch {
    // storage unavailable: nothing to migrate
  }
}

let hataIsleyicisiKurulu = false;

export function genelHataIsleyicileriniKur(pencere = window) {
  if (hataIsleyicisiKurulu) return;
  hataIsleyicisiKurulu = true;
  const isle = hataIsleyicisi({
    bildir: (metin, tur) => bildir(metin, tur),
    konsol: (...a) => console.error(...a),
    kodUret: () => sorunKoduUret(kit()),
  });
  pencere.addEventListener('error', (e) => isle(e && e.error !== undefined && e.error !== null ? e.error : e && e.message));
  pencere.addEventListener('unhandledrejection', (e) => isle(e ? e.reason : undefined));
}

// yedekleme: the backup module ({tamYedekAl, yedekDurumu}); islemGecmisi: the audit log
// ({islemKaydet, islemGecmisiBekle}). Either may be absent; its step then fails quietly.
export function baslangicHizmeti({ depo, yedekleme, islemGecmisi }) {
  let surumIsi = null;
  let kapanisGuncellemesi = null;

  async function yedekAl() {
    if (!yedekleme || typeof yedekleme.tamYedekAl !== 'function') return { hata: 'Tam yedek bu sürümde alınamıyor' };
    const yol = await yedekleme.tamYedekAl(true);
    if (yol) return { yol };
    const durum = typeof yedekleme.yedekDurumu === 'function' ? yedekleme.yedekDurumu() : null;
    return { hata: (durum && durum.mesaj) || 'Bilinmeyen hata' };
  }

  async function islemKaydet(kod, alanlar) {
    if (!islemGecmisi || typeof islemGecmisi.islemKaydet !== 'function') return;
    islemGecmisi.islemKaydet(kod, alanlar);
    if (typeof islemGecmisi.islemGecmisiBekle === 'function') await islemGecmisi.islemGecmisiBekle();
  }

  const kapanis = kapanisDenetcisi({
    ayrilmaSorusu,
    bildir: (metin, tur) => bildir(metin, tur),
    // The version check's backup, entry and version file land before the closing backup.
    bekleyenIs: () => surumIsi,
    yedekAl,
    yedekHatasiSor: (hata) => onayIste(yedekHatasiSorusu(hata)),
    beklemedenKapatSor: (durum) => onayIste(beklemedenKapatSorusu(durum)),
    get kapanisGuncellemesi() {
      return kapanisGuncellemesi;
    },
    yokEt: async () => {
      const k = typeof window !== 'undefined' ? window.kabuk : null;
      if (k && k.pencere) await k.pencere.yokEt();
    },
  });

  return {
    // Once per start, after `hazir` (the shell has its firm list, which the safety backup
    // names); later calls answer the same result. A close meanwhile waits for it.
    surumDenetimi(hazir = Promise.resolve()) {
      if (!surumIsi) {
        surumIsi = Promise.resolve(hazir).catch(() => {}).then(() => surumDenetimi({
          depo,
          yedekAl,
          islemKaydet,
          yenilikler: (secenek) => {
            const d = kit();
            if (d && typeof d.yenilikler === 'function') Promise.resolve(d.yenilikler(secenek)).catch(() => {});
          },
          bildir: (metin, tur) => bildir(metin, tur),
          urunAdi: URUN_ADI,
        }));
      }
      return surumIsi;
    },
    // The update client's install at close: { bekliyorMu() → boolean, kur() → Promise }.
    kapanisGuncellemesiBagla(g) {
      kapanisGuncellemesi = g || null;
    },
    kapanis,
    kapanisiDinle(pencere = window) {
      try {
        const k = pencere.kabuk;
        if (!k || !k.pencere) return;
        Promise.resolve(
          k.pencere.kapatmaIsteginiDinle((olay) => {
            if (kapanis.istek({ sorusuz: !!(olay && olay.sorusuz) }).engelle) olay.engelle();
          }),
        ).catch(() => {});
      } catch {
        // outside the shell there is no close request to hold
      }
    },
  };
}

// The shell marks the page once its first state (firm list, active firm) is drawn; without the
// mark within `sure` the wait ends anyway.
export function kabukHazirBekle(sure = 10000, belge = document) {
  return new Promise((coz) => {
    const kok = belge.documentElement;
    if (kok.dataset.zrHazir === '1') return coz(true);
    let zaman;
    const gozcu = new MutationObserver(() => {
      if (kok.dataset.zrHazir !== '1') return;
      gozcu.disconnect();
      clearTimeout(zaman);
      coz(true);
    });
    gozcu.observe(kok, { attributes: true, attributeFilter: ['data-zr-hazir'] });
    zaman = setTimeout(() => {
      gozcu.disconnect();
      coz(false);
    }, sure);
  });
}

// Settles once the frame being drawn now is on screen (two animation frames), or after
// `enFazlaMs` in a window that draws nothing (hidden, minimised). Work that can wait goes after
// it, so the first page's frames are not held up by it.
export function kareCizilince(enFazlaMs = 200, pencere = window) {
  const raf = pencere.requestAnimationFrame;
  // A window without frames only waits out the limit.
  const ikiKare = typeof raf === 'function' ? new Promise((coz) => raf.call(pencere, () => raf.call(pencere, coz))) : new Promise(() => {});
  return enFazlaBekle(ikiKare, enFazlaMs);
}
