// The update client's state machine: permission, timed checks, download with throttled
// progress, install now or at close. No DOM and no kit: the host, storage, timers, clock,
// confirmation, toast, backup and diagnostics are all handed in, so it runs under Node.

import { tarihNormalle } from '../surumNotlari/surumNotlari.js';

export const IZIN_ANAHTARI = 'vzr-guncelleme-izni';
export const SON_DENETIM_ANAHTARI = 'vzr-guncelleme-son-denetim';
export const IZIN_SURUMU = 1;
export const ILK_DENETIM_MS = 4000;
export const DENETIM_ARALIGI_MS = 360 * 60 * 1000;
export const ILERLEME_ARALIGI_MS = 200;
export const URUN = 'D Ezadez';
export const PLATFORM = 'masaustu';

export const ADIMLAR = Object.freeze({
  denetim: 'Güncelleme denetimi',
  indirme: 'Güncelleme indirme',
  kurulum: 'Güncelleme kurulumu',
  kapanis: 'Kapanışta kurulum',
});

const metin = (v) => (v === null || v === undefined ? '' : String(v));

export function hataMesaji(e) {
  if (e === null || e === undefined) return '';
  if (typeof e === 'string') return e;
  if (typeof e === 'object' && e.message !== undefined) return metin(e.message);
  return metin(e);
}

// A record of another shape or form counts as "not asked".
export function izinCoz(yazi) {
  try {
    const k = JSON.parse(yazi);
    if (k && typeof k === 'object' && k.surum === IZIN_SURUMU && (k.deger === 'evet' || k.deger === 'hayir')) return k.deger;
  } catch {
    /* unreadable: not asked */
  }
  return null;
}

export function izinKaydi(deger, simdi) {
  return JSON.stringify({ deger, surum: IZIN_SURUMU, zaman: new Date(simdi).toISOString() });
}

export function denetimHataTuru(mesaj) {
  return metin(mesaj).startsWith('Güncelleme doğrulanamadı') ? 'dogrulama' : 'denetim';
}

const DOGRULAMA_IZLERI = ['signature', 'imza', 'ed25519', 'verify', 'doğrula', 'dogrula', 'checksum', 'hash'];

export function indirmeHataTuru(mesaj) {
  const m = metin(mesaj).toLocaleLowerCase('tr');
  const k = metin(mesaj).toLowerCase();
  return DOGRULAMA_IZLERI.some((iz) => m.includes(iz) || k.includes(iz)) ? 'dogrulama' : 'indirme';
}

// The displayed state the kit's panel and strip draw.
export function gorunenDurum(ic, kurulu) {
  const d = { kurulu, sonDenetim: ic.sonDenetim || null };
  const yeniIle = () => (ic.yeni ? { yeni: ic.yeni } : {});
  switch (ic.asama) {
    case 'denetleniyor':
      return { ad: 'denetleniyor', ...d, ...yeniIle() };
    case 'indiriliyor':
      return { ad: 'indiriliyor', ...d, ...yeniIle(), ilerleme: ic.ilerleme || { inen: 0, toplam: 0 } };
    case 'hazir':
    case 'kapanista':
    case 'kuruluyor':
      return { ad: ic.asama, ...d, ...yeniIle() };
    case 'hata':
      return { ad: 'hata', ...d, ...yeniIle(), hata: ic.hata && ic.hata.tur ? { tur: ic.hata.tur } : { tur: 'denetim' } };
    default:
      break;
  }
  if (ic.asama === 'yeni' && ic.yeni) return { ad: 'yeni', ...d, yeni: ic.yeni };
  if (ic.izin === null) return { ad: 'izin', ...d };
  if (ic.izin === 'hayir' && !ic.denetlendi) return { ad: 'kapali', ...d };
  return { ad: 'guncel', ...d };
}

export function ayrintilarMetni(adres, sunucu) {
  return (
    'Program yeni sürümü ' + adres + ' adresinden denetler; denetimde ' + sunucu +
    "'ye yalnız uygulamanın adı, sürümü ve bilgisayarınızın IP adresi gider. “Şimdi güncelle” kurulum dosyasını indirir ve imzasını doğrular (doğrulanamayan paket kurulmaz), verilerinizin tam yedeğini Belgeler › DrovalisApp › D Ezadez › yedekler klasörüne alır, sonra program kapanıp yeni sürümle açılır. Yedek alınamazsa kurulum yapılmaz. “Kapanışta kur” aynı işleri program kapatılırken yapar. Verileriniz program klasörünün dışında durduğu için güncelleme onlara dokunmaz; yeni sürümün ilk açılışında da güvenlik yedeği alınır."
  );
}

// The handle of one offered update: download with a progress channel, install then restart.
export function guncellemeTutamagi(cevap, kabuk) {
  return {
    surum: metin(cevap.surum),
    tarih: metin(cevap.tarih),
    notlar: metin(cevap.notlar),
    surumler: Array.isArray(cevap.surumler) ? cevap.surumler : [],
    indir: async (ilerlemeyeGore) => {
      const ilerleme = kabuk.kanal((m) => ilerlemeyeGore(m));
      await kabuk.cagir('guncelleme_indir', { ilerleme });
    },
    kur: async () => {
      await kabuk.cagir('guncelleme_kur');
      await kabuk.cagir('plugin:process|restart', {});
    },
  };
}

// secenekler:
//   kabuk          { cagir(komut, argumanlar) → Promise, kanal(dinleyici) → channel }
//   kurulu()       installed version (the built-in one until the host answered)
//   kuruluTarihi(surum)  its date from the built-in notes
//   notlar(cevap, kurulu) → release-note sections of an offered update
//   tamYedekAl()   quiet full backup → Promise<path | null>
//   onay({urun, surum, platform}) → Promise<boolean>   the install confirmation
//   bildir(metin, tur), tanilamaYaz(satir), maskele(metin)
//   gizlilikAc(), sorunBildir()
//   depolama       { getItem, setItem }
//   zamanlayici    { setTimeout, clearTimeout }, simdi() → ms
//   adres, sunucu  the update source and its host name (details text)
export function guncellemeIstemcisi(s) {
  const simdi = s.simdi || (() => Date.now());
  const zamanlayici = s.zamanlayici || { setTimeout: (f, ms) => setTimeout(f, ms), clearTimeout: (t) => clearTimeout(t) };
  const depolama = s.depolama || { getItem: () => null, setItem: () => {} };

  const oku = (anahtar) => {
    try {
      return depolama.getItem(anahtar);
    } catch {
      return null;
    }
  };
  const yaz = (anahtar, deger) => {
    try {
      depolama.setItem(anahtar, deger);
    } catch {
      /* storage unavailable: the choice lasts for this run */
    }
  };

  const ic = {
    izin: izinCoz(oku(IZIN_ANAHTARI)),
    asama: null,
    denetlendi: false,
    yeni: null,
    ilerleme: null,
    hata: null,
    sonDenetim: oku(SON_DENETIM_ANAHTARI) || null,
  };
  let tutamak = null;
  let indirildi = false;
  let kapanistaKurulsun = false;
  let nesil = 0;
  // Which step failed last: a failed check is retried by checking again.
  let hataAdimi = null;
  const dinleyiciler = new Set();
  let zaman = null;
  let bitti = false;

  const kurulu = () => metin(typeof s.kurulu === 'function' ? s.kurulu() : s.kurulu);
  function durum() {
    const k = kurulu();
    const tarih = s.kuruluTarihi ? metin(s.kuruluTarihi(k)) : '';
    return gorunenDurum(ic, { surum: k, tarih });
  }
  function degistir(alanlar) {
    Object.assign(ic, alanlar);
    const d = durum();
    for (const f of dinleyiciler) {
      try {
        f(d);
      } catch {
        /* a listener's fault must not stop the machine */
      }
    }
  }

  async function tanilama(adim, e) {
    let satir = adim + ': ' + (hataMesaji(e) || 'bilinmeyen hata');
    try {
      if (s.maskele) satir = s.maskele(satir);
    } catch {
      /* unmasked rather than lost */
    }
    try {
      await s.tanilamaYaz?.(satir);
    } catch {
      /* a failed diagnostics write is ignored */
    }
  }

  async function onayla() {
    if (!tutamak || !s.onay) return false;
    try {
      return (await s.onay({ urun: URUN, surum: tutamak.surum, platform: PLATFORM })) === true;
    } catch {
      return false;
    }
  }

  async function denetle(otomatik) {
    if (bitti) return;
    if (['indiriliyor', 'kuruluyor', 'kapanista', 'hazir'].includes(ic.asama)) return;
    const onceki = ic.asama;
    degistir({ asama: 'denetleniyor', hata: null });
    let cevap;
    try {
      cevap = await s.kabuk.cagir('guncelleme_denetle', {});
    } catch (e) {
      tanilama(ADIMLAR.denetim, e);
      if (otomatik && onceki === 'yeni' && ic.yeni) {
        degistir({ asama: 'yeni', denetlendi: true });
        return;
      }
      hataAdimi = 'denetim';
      degistir({ asama: 'hata', hata: { tur: denetimHataTuru(hataMesaji(e)) }, denetlendi: true });
      return;
    }
    const an = new Date(simdi()).toISOString();
    yaz(SON_DENETIM_ANAHTARI, an);
    indirildi = false;
    kapanistaKurulsun = false;
    hataAdimi = null;
    if (cevap && typeof cevap === 'object') {
      tutamak = guncellemeTutamagi(cevap, s.kabuk);
      let notlar = [];
      try {
        notlar = s.notlar ? s.notlar(cevap, kurulu()) : [];
      } catch {
        notlar = [];
      }
      degistir({
        sonDenetim: an,
        denetlendi: true,
        asama: 'yeni',
        yeni: { surum: tutamak.surum, tarih: tarihNormalle(tutamak.tarih), notlar },
      });
    } else {
      tutamak = null;
      degistir({ sonDenetim: an, denetlendi: true, asama: null, yeni: null });
    }
  }

  async function indirVeKur(kip) {
    if (!tutamak) return denetle(false);
    const benim = ++nesil;
    if (!indirildi) {
      degistir({ asama: 'indiriliyor', ilerleme: { inen: 0, toplam: 0 }, hata: null });
      let son = -Infinity;
      try {
        await tutamak.indir((m) => {
          if (benim !== nesil) return;
          const inen = Number(m && m.inen) || 0;
          const toplam = Number(m && m.toplam) || 0;
          const t = simdi();
          // The last message of a known total always shows; an unknown total never floods.
          if (t - son >= ILERLEME_ARALIGI_MS || (toplam > 0 && inen >= toplam)) {
            son = t;
            degistir({ ilerleme: { inen, toplam } });
          }
        });
      } catch (e) {
        if (benim !== nesil) return;
        tanilama(ADIMLAR.indirme, e);
        hataAdimi = 'indirme';
        degistir({ asama: 'hata', hata: { tur: indirmeHataTuru(hataMesaji(e)) }, ilerleme: null });
        return;
      }
      if (benim !== nesil) return;
      indirildi = true;
    }
    if (kip === 'kapanista') {
      kapanistaKurulsun = true;
      degistir({ asama: 'kapanista', ilerleme: null });
      return;
    }
    return simdiKur();
  }

  async function simdiKur() {
    if (!tutamak) return;
    degistir({ asama: 'kuruluyor', hata: null, ilerleme: null });
    let yol = null;
    try {
      yol = await s.tamYedekAl();
    } catch {
      yol = null;
    }
    if (!yol) {
      hataAdimi = 'kurulum';
      degistir({ asama: 'hata', hata: { tur: 'yedek' } });
      return;
    }
    try {
      await tutamak.kur();
    } catch (e) {
      tanilama(ADIMLAR.kurulum, e);
      hataAdimi = 'kurulum';
      degistir({ asama: 'hata', hata: { tur: 'kurulum' } });
    }
  }

  function zamanlayicilariDurdur() {
    if (zaman !== null) zamanlayici.clearTimeout(zaman);
    zaman = null;
  }
  function zamanlayicilariKur() {
    zamanlayicilariDurdur();
    if (ic.izin !== 'evet' || bitti) return;
    const tur = (ms) => {
      zaman = zamanlayici.setTimeout(() => {
        zaman = null;
        denetle(true);
        tur(DENETIM_ARALIGI_MS);
      }, ms);
    };
    tur(ILK_DENETIM_MS);
  }
  function izinYaz(deger) {
    yaz(IZIN_ANAHTARI, izinKaydi(deger, simdi()));
    degistir({ izin: deger });
    zamanlayicilariKur();
  }

  const son = () => durum();
  const islemler = Object.freeze({
    denetle: () => denetle(false).then(son),
    guncelle: async () => {
      if (await onayla()) await indirVeKur('kur');
      return son();
    },
    kapanistaKur: () => Promise.resolve(indirVeKur('kapanista')).then(son),
    vazgec: async () => {
      if (ic.asama === 'indiriliyor') {
        nesil++;
        degistir({ asama: 'yeni', ilerleme: null });
      } else if (ic.asama === 'kapanista') {
        kapanistaKurulsun = false;
        degistir({ asama: 'hazir' });
      }
      return son();
    },
    yenidenBaslat: async () => {
      if (await onayla()) await simdiKur();
      return son();
    },
    tekrar: async () => {
      const tur = ic.hata && ic.hata.tur;
      if (!tur || tur === 'denetim' || !tutamak || hataAdimi === 'denetim') {
        await denetle(false);
        return son();
      }
      if (await onayla()) {
        if (indirildi) await simdiKur();
        else await indirVeKur('kur');
      }
      return son();
    },
    sorunBildir: async () => {
      s.sorunBildir?.();
    },
    izinEvet: async () => {
      izinYaz('evet');
      s.bildir?.('Kaydedildi.', 'basari');
      await denetle(false);
      return son();
    },
    izinHayir: async () => {
      izinYaz('hayir');
      s.bildir?.('Kaydedildi.', 'basari');
      return son();
    },
    aydinlatma: async () => {
      s.gizlilikAc?.();
    },
  });

  const tercihler = {
    get otomatik() {
      return ic.izin === 'evet';
    },
    yaz: async (_anahtar, deger) => {
      izinYaz(deger ? 'evet' : 'hayir');
      if (deger && !ic.denetlendi) denetle(true);
    },
  };

  return {
    durum,
    islemler,
    tercihler,
    ayrintilar: ayrintilarMetni(metin(s.adres), metin(s.sunucu)),
    // Install at close, after the close backup: answers whether the installer was started.
    kapanistaCalistir: async () => {
      if (!(kapanistaKurulsun && indirildi && tutamak)) return false;
      try {
        await tutamak.kur();
        return true;
      } catch (e) {
        await tanilama(ADIMLAR.kapanis, e);
        return false;
      }
    },
    kapanistaBekliyor: () => !!(kapanistaKurulsun && indirildi && tutamak),
    dinle(f) {
      dinleyiciler.add(f);
      return () => dinleyiciler.delete(f);
    },
    baslat() {
      zamanlayicilariKur();
    },
    bitir() {
      bitti = true;
      zamanlayicilariDurdur();
      dinleyiciler.clear();
    },
  };
}

// The strip: which states it shows, and the key by which "later" puts one state aside.
const SERIT_DURUMLARI = new Set(['izin', 'yeni', 'hazir', 'kapanista', 'hata']);

export function seritAnahtari(d) {
  return [d.ad, d.sonDenetim, d.yeni && d.yeni.surum, d.hata && d.hata.tur].map(metin).join('|');
}

export function seritGosterilsinMi(d, { panelAcik = false, birakilan = null } = {}) {
  if (!d || !SERIT_DURUMLARI.has(d.ad) || panelAcik) return false;
  if (d.ad === 'hata' && (!d.hata || !d.hata.tur || d.hata.tur === 'denetim')) return false;
  return seritAnahtari(d) !== birakilan;
}
