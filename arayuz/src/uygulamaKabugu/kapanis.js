// The close sequence as a small state machine: the leave question, a full backup, the
// optional install at close, then the window goes. Everything it touches is handed in.

export const KAPANIYOR_METNI = 'Kapatılıyor; tam yedek alınıyor…';
export const KURULUYOR_METNI = 'Güncelleme kuruluyor; program yeni sürümle açılacak…';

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
export function kapanisDenetcisi(araclar) {
  let durum = DURUMLAR.bosta;
  const gecisler = [];
  const gec = (yeni) => {
    durum = yeni;
    gecisler.push(yeni);
  };

  async function sira() {
    gec(DURUMLAR.soruluyor);
    let ayril = false;
    try {
      ayril = (await araclar.ayrilmaSorusu()) !== false;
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
    if (!yedek || !yedek.yol) {
      gec(DURUMLAR.yedekHatasi);
      let yineDe = false;
      try {
        yineDe = (await araclar.yedekHatasiSor(yedek ? yedek.hata : '')) === true;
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
        bekliyor = !!(g && g.bekliyorMu());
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
    gec(DURUMLAR.kapaniyor);
    await araclar.yokEt();
    return 'kapandi';
  }

  let calisan = null;
  return {
    // One close request. Answers whether the window must stay for now (the caller holds the
    // request back); a request during a running sequence joins it instead of starting another.
    istek() {
      if (durum === DURUMLAR.kapaniyor) return { engelle: false, sonuc: calisan };
      if (durum !== DURUMLAR.bosta) return { engelle: true, sonuc: calisan };
      calisan = sira().finally(() => {
        if (durum === DURUMLAR.bosta) calisan = null;
      });
      return { engelle: true, sonuc: calisan };
    },
    durum: () => durum,
    gecisler,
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
