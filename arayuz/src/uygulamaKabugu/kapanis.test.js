import { describe, it, expect } from 'vitest';
import { kapanisDenetcisi, beklemedenKapatSorusu, BEKLEME_SINIRI } from './kapanis.js';

const KAPANIYOR_METNI = 'Kapatılıyor; tam yedek alınıyor…';
const KURULUYOR_METNI = 'Güncelleme kuruluyor; program yeni sürümle açılacak…';

// A promise the test settles by hand.
function bekleyen() {
  let coz;
  const p = new Promise((c) => (coz = c));
  return { p, coz };
}
const sirada = () => new Promise((r) => setTimeout(r, 0));

function sahne({ cevaplar = [true], yedekler = [{ yol: '/kok/yedekler/a.vzr' }], hataCevaplari = [], guncelleme = null, bekleyenIs, beklemeCevaplari = [], saat = { an: 0 } } = {}) {
  const olaylar = [];
  const sorular = [];
  const yedekIstekleri = [];
  const araclar = {
    ayrilmaSorusu: () => {
      olaylar.push('soru');
      const b = bekleyen();
      sorular.push(b);
      const c = cevaplar.shift();
      if (c !== undefined) b.coz(c);
      return b.p;
    },
    bildir: (m, t) => olaylar.push(t + ':' + m),
    bekleyenIs,
    yedekAl: () => {
      olaylar.push('yedek');
      const b = bekleyen();
      yedekIstekleri.push(b);
      const y = yedekler.shift();
      if (y instanceof Error) return Promise.reject(y);
      if (y !== undefined) b.coz(y);
      return b.p;
    },
    yedekHatasiSor: async (hata) => {
      olaylar.push('yedekHatasi:' + hata);
      return hataCevaplari.shift();
    },
    kapanisGuncellemesi: guncelleme,
    yokEt: async () => olaylar.push('yokEt'),
    beklemedenKapatSor: async (durum) => {
      olaylar.push('beklemeSorusu');
      olaylar.push('sorulan:' + durum);
      return beklemeCevaplari.shift();
    },
    simdi: () => saat.an,
  };
  return { d: kapanisDenetcisi(araclar), olaylar, sorular, yedekIstekleri };
}

describe('kapanış sırası', () => {
  it('soru, bilgi bildirimi, yedek, pencere gider', async () => {
    const s = sahne();
    const { engelle, sonuc } = s.d.istek();
    expect(engelle).toBe(true);
    expect(await sonuc).toBe('kapandi');
    expect(s.olaylar).toEqual(['soru', 'bilgi:' + KAPANIYOR_METNI, 'yedek', 'yokEt']);
    expect(s.d.gecisler).toEqual(['soruluyor', 'yedekleniyor', 'kapaniyor']);
  });

  it('"Vazgeç" pencereyi açık tutar; sonraki kapatma yeniden sorar', async () => {
    const s = sahne({ cevaplar: [false, true] });
    expect(await s.d.istek().sonuc).toBe('kaldi');
    expect(s.d.durum()).toBe('bosta');
    expect(s.olaylar).toEqual(['soru']);
    expect(await s.d.istek().sonuc).toBe('kapandi');
    expect(s.olaylar).toEqual(['soru', 'soru', 'bilgi:' + KAPANIYOR_METNI, 'yedek', 'yokEt']);
  });

  it.each([
    ['soru açıkken', 'soruluyor'],
    ['yedek alınırken', 'yedekleniyor'],
  ])('%s gelen ikinci istek soruyu da yedeği de atlatmaz, ikinci yedek başlatmaz', async (_ad, bekleme) => {
    const s = sahne({ cevaplar: [], yedekler: [] });
    const ilk = s.d.istek();
    await sirada();
    if (bekleme === 'yedekleniyor') {
      s.sorular[0].coz(true);
      await sirada();
    }
    expect(s.d.durum()).toBe(bekleme);
    const ikinci = s.d.istek();
    const ucuncu = s.d.istek();
    expect([ikinci.engelle, ucuncu.engelle]).toEqual([true, true]);
    expect(ikinci.sonuc).toBe(ilk.sonuc);
    await sirada();
    expect(s.olaylar).not.toContain('yokEt');
    if (bekleme === 'soruluyor') s.sorular[0].coz(true);
    await sirada();
    s.yedekIstekleri[0].coz({ yol: '/kok/yedekler/a.vzr' });
    expect(await ilk.sonuc).toBe('kapandi');
    expect(s.olaylar).toEqual(['soru', 'bilgi:' + KAPANIYOR_METNI, 'yedek', 'yokEt']);
    expect(s.sorular).toHaveLength(1);
    expect(s.yedekIstekleri).toHaveLength(1);
  });

  it('yedek 20 saniyeyi aşınca yeni istek beklemeden kapatmayı sorar; "Vazgeç" beklemeyi sürdürür, "evet" pencereyi kapatır', async () => {
    const saat = { an: 1000 };
    const s = sahne({ yedekler: [], beklemeCevaplari: [false, true], saat });
    const ilk = s.d.istek();
    await sirada();
    expect(s.d.durum()).toBe('yedekleniyor');
    // Before the limit a further request only waits, as a double click must not skip the backup.
    saat.an += BEKLEME_SINIRI - 1;
    expect(s.d.istek().engelle).toBe(true);
    await sirada();
    expect(s.olaylar).not.toContain('beklemeSorusu');
    saat.an += 1;
    expect(s.d.istek().engelle).toBe(true);
    expect(s.d.istek().engelle).toBe(true); // one question at a time
    await sirada();
    expect(s.olaylar.filter((o) => o === 'beklemeSorusu')).toHaveLength(1);
    expect(s.olaylar).not.toContain('yokEt');
    expect(s.d.durum()).toBe('yedekleniyor');
    s.d.istek();
    await sirada();
    await sirada();
    expect(s.olaylar.filter((o) => o === 'beklemeSorusu')).toHaveLength(2);
    expect(s.olaylar.filter((o) => o === 'yokEt')).toHaveLength(1);
    expect(s.d.durum()).toBe('kapaniyor');
    // The backup that ends later destroys nothing twice.
    s.yedekIstekleri[0].coz({ yol: '/kok/yedekler/a.vzr' });
    expect(await ilk.sonuc).toBe('kapandi');
    expect(s.olaylar.filter((o) => o === 'yokEt')).toHaveLength(1);
  });

  it('yavaş yedeğin ardından kurulan güncellemenin beklemesi baştan sayılır; soru kurulumu anlatır', async () => {
    const saat = { an: 0 };
    const kur = bekleyen();
    const s = sahne({ yedekler: [], beklemeCevaplari: [true], saat, guncelleme: { bekliyorMu: () => true, kur: () => kur.p } });
    const ilk = s.d.istek();
    await sirada();
    saat.an += BEKLEME_SINIRI + 5000;
    s.yedekIstekleri[0].coz({ yol: '/kok/yedekler/a.vzr' });
    await sirada();
    expect(s.d.durum()).toBe('kuruluyor');
    // The install has only just begun: a request waits.
    expect(s.d.istek().engelle).toBe(true);
    await sirada();
    expect(s.olaylar).not.toContain('beklemeSorusu');
    saat.an += BEKLEME_SINIRI;
    s.d.istek();
    await sirada();
    await sirada();
    expect(s.olaylar).toContain('sorulan:kuruluyor');
    expect(s.olaylar.filter((o) => o === 'yokEt')).toHaveLength(1);
    kur.coz();
    expect(await ilk.sonuc).toBe('kapandi');
    expect(s.olaylar.filter((o) => o === 'yokEt')).toHaveLength(1);
    expect(beklemedenKapatSorusu('kuruluyor').baslik).toBe('Güncelleme kurulumu bitmedi');
    expect(beklemedenKapatSorusu('kuruluyor').aciklama).not.toContain('yedek yarım');
    expect(beklemedenKapatSorusu('yedekleniyor').baslik).toBe('Kapanış yedeği bitmedi');
  });

  it('pencere giderken gelen istek artık tutulmaz', async () => {
    const s = sahne();
    await s.d.istek().sonuc;
    expect(s.d.istek().engelle).toBe(false);
  });

  it.each([
    ['yedek alınamadı', { hata: 'Yazılamadı: No space left on device (os error 28)' }, 'Yazılamadı: No space left on device (os error 28)'],
    ['yedek işlevi hata attı', new Error('beklenmedik'), 'beklenmedik'],
  ])('%s: kullanıcıya sorulur; "Vazgeç" açık tutar, sonra yine soru ve yedek', async (_ad, yedek, hata) => {
    const s = sahne({ cevaplar: [true, true], yedekler: [yedek, { yol: '/kok/yedekler/b.vzr' }], hataCevaplari: [false] });
    expect(await s.d.istek().sonuc).toBe('kaldi');
    expect(s.olaylar).toEqual(['soru', 'bilgi:' + KAPANIYOR_METNI, 'yedek', 'yedekHatasi:' + hata]);
    expect(s.d.durum()).toBe('bosta');
    expect(await s.d.istek().sonuc).toBe('kapandi');
    expect(s.olaylar.slice(4)).toEqual(['soru', 'bilgi:' + KAPANIYOR_METNI, 'yedek', 'yokEt']);
  });

  it('yedek alınamadı, "yedeksiz kapat": pencere gider, kapanışta kurulum yapılmaz', async () => {
    let kuruldu = false;
    const s = sahne({
      yedekler: [{ hata: 'x' }],
      hataCevaplari: [true],
      guncelleme: { bekliyorMu: () => true, kur: async () => (kuruldu = true) },
    });
    expect(await s.d.istek().sonuc).toBe('kapandi');
    expect(s.olaylar).toEqual(['soru', 'bilgi:' + KAPANIYOR_METNI, 'yedek', 'yedekHatasi:x', 'yokEt']);
    expect(kuruldu).toBe(false);
  });

  it.each([
    ['kurulum başarılı', async () => {}],
    ['kurulum başarısız', async () => { throw new Error('kurulamadı'); }],
  ])('kapanışta bekleyen güncelleme yedekten sonra kurulur (%s); pencere yine gider', async (_ad, kur) => {
    const s = sahne({ guncelleme: { bekliyorMu: () => true, kur: () => { s.olaylar.push('kur'); return kur(); } } });
    expect(await s.d.istek().sonuc).toBe('kapandi');
    expect(s.olaylar).toEqual(['soru', 'bilgi:' + KAPANIYOR_METNI, 'yedek', 'bilgi:' + KURULUYOR_METNI, 'kur', 'yokEt']);
  });

  // A close by signal (the session ends): nobody is there to answer, so nothing is asked, and an
  // installer that the session's end would cut off is not started; the backup is still taken.
  it.each([
    ['boştayken', {}, ['bilgi:' + KAPANIYOR_METNI, 'yedek', 'yokEt']],
    ['yedek alınamazsa yedeksiz kapanır', { yedekler: [{ hata: 'x' }] }, ['bilgi:' + KAPANIYOR_METNI, 'yedek', 'yokEt']],
    ['kurulum bekliyorken kurmaz', { guncelleme: { bekliyorMu: () => true, kur: async () => { throw new Error('kuruldu'); } } }, ['bilgi:' + KAPANIYOR_METNI, 'yedek', 'yokEt']],
  ])('sorusuz kapatma %s', async (_ad, secenek, olaylar) => {
    const s = sahne({ cevaplar: [false], ...secenek });
    expect(await s.d.istek({ sorusuz: true }).sonuc).toBe('kapandi');
    expect(s.olaylar).toEqual(olaylar);
  });

  it.each([
    ['ayrılma sorusu', { cevaplar: [] }, ['soru', 'bilgi:' + KAPANIYOR_METNI, 'yedek', 'yokEt']],
    ['yedek hatası sorusu', { yedekler: [{ hata: 'x' }] }, ['soru', 'bilgi:' + KAPANIYOR_METNI, 'yedek', 'yedekHatasi:x', 'yokEt']],
  ])('açık %s yanıt beklerken gelen sorusuz istek onu "kapat" sayar', async (_ad, secenek, olaylar) => {
    // Neither question is ever answered by the user.
    const s = sahne({ ...secenek, hataCevaplari: [new Promise(() => {})] });
    const ilk = s.d.istek();
    await sirada();
    await sirada();
    const ikinci = s.d.istek({ sorusuz: true });
    expect(ikinci.engelle).toBe(true);
    expect(await ilk.sonuc).toBe('kapandi');
    expect(s.olaylar).toEqual(olaylar);
    // Only the host's bound ends a wait now: no question about closing without waiting.
    expect(s.olaylar).not.toContain('beklemeSorusu');
  });

  it('süren iş (sürüm denetimi) yedekten önce biter', async () => {
    const is = bekleyen();
    const s = sahne({ bekleyenIs: () => is.p });
    const sonuc = s.d.istek().sonuc;
    await sirada();
    expect(s.olaylar).toEqual(['soru', 'bilgi:' + KAPANIYOR_METNI]);
    is.coz();
    expect(await sonuc).toBe('kapandi');
    expect(s.olaylar.slice(2)).toEqual(['yedek', 'yokEt']);
  });
});
