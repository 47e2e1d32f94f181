// The close sequence as a small state machine: the leave question, a full backup, the
// optional install at close, then the window goes. Everything it touches is handed in.

export const KAPANIYOR_METNI = 'Kapatılıyor; tam yedek alınıyor…';
export const KURULUYOR_METNI = 'Güncelleme kuruluyor; program yeni sürümle açılacak…';
// After this long a further close request may end a backup or install that does not finish.
export const BEKLEME_SINIRI = 20000;

export const DURUMLAR = Object.freeze({
  bosta: 'bosta',
  soruluyor: 'soruluyor',
  yedekleniyor: 'yedekleniyor',
  yedekHatasi: 'yedekHatasi',
  kuruluyor: 'kuruluyor',
  kapaniyor: 'kapaniyor',
});

// araclar:
//   ayrilmaSorusu() → Promise<boolean>   unsaved changes may be left
//   bildir(metin, tur)
//   bekleyenIs() → Promise | undefined   work that must land before the backup (version check)
//   yedekAl() → Promise<{yol} | {hata}>
//   yedekHatasiSor(hata) → Promise<boolean>   true: close without a backup
//   kapanisGuncellemesi: { bekliyorMu() → boolean, kur() → Promise } | null   install at close
//   yokEt() → Promise
//   beklemedenKapatSor(durum) → Promise<boolean>   true: close without waiting any longer
//   simdi() → milliseconds (Date.now by default)
export function kapanisDenetcisi(araclar) {
  let durum = DURUMLAR.bosta;
  let beklemeBasi = 0;
  let beklemeSorusu = null;
  let zorlaKapatildi = false;
  // A close nobody is there to answer for (the session ends): once asked for, every question of
  // the sequence counts as answered "close", an open one included, and no update is installed.
  let sorusuz = false;
  let sorusuzCoz;
  const sorusuzSoz = new Promise((coz) => (sorusuzCoz = coz));
  const sorusuzSor = (soru) => (sorusuz ? Promise.resolve(true) : Promise.race([Promise.resolve().then(soru), sorusuzSoz]));
  const gecisler = [];
  const simdi = () => (typeof araclar.simdi === 'function' ? araclar.simdi() : Date.now());
  const gec = (yeni) => {
    durum = yeni;
    gecisler.push(yeni);
    // The install's wait is its own: a slow backup before it is no reason to cut it short.
    if (yeni === DURUMLAR.yedekleniyor || yeni === DURUMLAR.kuruluyor) beklemeBasi = simdi();
  };

  async function sira() {
    gec(DURUMLAR.soruluyor);
    let ayril = false;
    try {
      ayril = (await sorusuzSor(araclar.ayrilmaSorusu)) !== false;
    } catch {
      ayril = false;
    }
    if (!ayril) {
      gec(DURUMLAR.bosta);
      return 'kaldi';
    }
    gec(DURUMLAR.yedekleniyor);
    araclar.bildir(KAPANIYOR_METNI, 'bilgi');
    try {
      await araclar.bekleyenIs?.();
    } catch {
      /* the backup below is what matters */
    }
    let yedek;
    try {
      yedek = await araclar.yedekAl();
    } catch (e) {
      yedek = { hata: e && e.message !== undefined ? e.message : String(e) };
    }
    // Closed meanwhile without waiting: nothing further runs.
    if (zorlaKapatildi) return 'kapandi';
    if (!yedek || !yedek.yol) {
      gec(DURUMLAR.yedekHatasi);
      let yineDe = false;
      try {
        yineDe = (await sorusuzSor(() => araclar.yedekHatasiSor(yedek ? yedek.hata : ''))) === true;
      } catch {
        yineDe = false;
      }
      if (!yineDe) {
        gec(DURUMLAR.bosta);
        return 'kaldi';
      }
    } else {
      const g = araclar.kapanisGuncellemesi;
      let bekliyor = false;
      try {
        // An installer cut off by the session's end would leave the program half installed.
        bekliyor = !sorusuz && !!(g && g.bekliyorMu());
      } catch {
        bekliyor = false;
      }
      if (bekliyor) {
        gec(DURUMLAR.kuruluyor);
        araclar.bildir(KURULUYOR_METNI, 'bilgi');
        try {
          await g.kur();
        } catch {
          /* the update client logs a failed install; the window still closes */
        }
      }
    }
    if (zorlaKapatildi) return 'kapandi';
    gec(DURUMLAR.kapaniyor);
    await araclar.yokEt();
    return 'kapandi';
  }

  // A request while the backup (or the install) has run past the limit: ask, once at a time,
  // whether to close without waiting; "Vazgeç" keeps waiting.
  function beklemedenKapat() {
    if (beklemeSorusu || typeof araclar.beklemedenKapatSor !== 'function') return;
    beklemeSorusu = Promise.resolve()
      .then(() => araclar.beklemedenKapatSor(durum))
      .catch(() => false)
      .then(async (evet) => {
        beklemeSorusu = null;
        if (evet !== true || durum === DURUMLAR.kapaniyor || durum === DURUMLAR.bosta) return;
        zorlaKapatildi = true;
        gec(DURUMLAR.kapaniyor);
        await araclar.yokEt();
      });
  }

  let calisan = null;
  return {
    // One close request. Answers whether the window must stay for now (the caller holds the
    // request back); a request during a running sequence joins it instead of starting another.
    // `sorusuz`: close without asking anything (the host bounds the wait for the backup).
    istek({ sorusuz: sorusuzIstek = false } = {}) {
      if (sorusuzIstek && !sorusuz) {
        sorusuz = true;
        sorusuzCoz(true);
      }
      if (durum === DURUMLAR.kapaniyor) return { engelle: false, sonuc: calisan };
      if (durum !== DURUMLAR.bosta && sorusuz) return { engelle: true, sonuc: calisan };
      if (durum !== DURUMLAR.bosta) {
        const suruyor = durum === DURUMLAR.yedekleniyor || durum === DURUMLAR.kuruluyor;
        if (suruyor && simdi() - beklemeBasi >= BEKLEME_SINIRI) beklemedenKapat();
        return { engelle: true, sonuc: calisan };
      }
      calisan = sira().finally(() => {
        if (durum === DURUMLAR.bosta) calisan = null;
      });
      return { engelle: true, sonuc: calisan };
    },
    durum: () => durum,
    gecisler,
  };
}

// `durum`: what is still running, the closing backup or the install.
export function beklemedenKapatSorusu(durum = DURUMLAR.yedekleniyor) {
  const saniye = BEKLEME_SINIRI / 1000;
  const kurulum = durum === DURUMLAR.kuruluyor;
  return {
    baslik: kurulum ? 'Güncelleme kurulumu bitmedi' : 'Kapanış yedeği bitmedi',
    aciklama: kurulum
      ? 'Güncelleme ' + saniye + ' saniyedir kuruluyor. Beklemeden kapatılırsa kurulum yarım kalabilir; verileriniz ve yedekleriniz yerinde durur. “Vazgeç” ile beklemeye devam edilir.'
      : 'Tam yedek ' + saniye + ' saniyedir sürüyor. Beklemeden kapatılırsa bu yedek yarım kalabilir; verileriniz ve önceki yedekler yerinde durur. “Vazgeç” ile beklemeye devam edilir.',
    onayMetni: 'Beklemeden kapat',
    tehlikeli: true,
  };
}

export function yedekHatasiSorusu(hata) {
  return {
    baslik: 'Kapanış yedeği alınamadı',
    aciklama:
      'Tam yedek alınamadı' + (hata ? ': ' + hata : '') + '. Program yedeksiz kapatılsın mı? “Vazgeç” ile program açık kalır; yedeği Ayarlar › Yedekleme ve veri bölümünden yeniden deneyebilirsiniz.',
    onayMetni: 'Yedeksiz kapat',
    tehlikeli: true,
  };
}
