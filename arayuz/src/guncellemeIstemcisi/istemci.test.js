import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  guncellemeIstemcisi,
  IZIN_ANAHTARI,
  SON_DENETIM_ANAHTARI,
  DENETIM_ARALIGI_MS,
  seritAnahtari,
  seritGosterilsinMi,
} from './istemci.js';
import { guncellemeNotlari } from '../surumNotlari/index.js';

function ertele() {
  let coz, reddet;
  const soz = new Promise((a, b) => {
    coz = a;
    reddet = b;
  });
  return { soz, coz, reddet };
}

const YENI = { surum: '2.12.3', tarih: '2026-12-01T09:00:00Z', notlar: '- Daha hızlı yedek', surumler: [] };

// The host's three update commands and the process plugin, answered per call from queues.
function sahteKabuk() {
  const cagrilar = [];
  const kanallar = new Map();
  const sira = { guncelleme_denetle: [], guncelleme_indir: [], guncelleme_kur: [] };
  let sonKanal = 0;
  const kabuk = {
    kanal(f) {
      const k = ++sonKanal;
      kanallar.set(k, f);
      return { __kanal: k };
    },
    cagir(komut, argumanlar = {}) {
      cagrilar.push(komut);
      const kuyruk = sira[komut];
      const cevap = kuyruk && kuyruk.length ? kuyruk.shift() : null;
      return Promise.resolve().then(() => (typeof cevap === 'function' ? cevap(argumanlar) : cevap));
    },
  };
  return {
    kabuk,
    cagrilar,
    sira,
    // Sends one progress message on the channel of the nth download (1-based).
    ilerle: (n, inen, toplam) => kanallar.get(n)({ inen, toplam }),
    hata: (mesaj) => () => Promise.reject(mesaj),
  };
}

function bellek(baslangic = {}) {
  const m = new Map(Object.entries(baslangic));
  return { getItem: (k) => (m.has(k) ? m.get(k) : null), setItem: (k, v) => m.set(k, String(v)), m };
}

function kur({ izin, yedek = '/kok/yedekler/TamYedek.vzr', onay = true } = {}) {
  const h = sahteKabuk();
  const depolama = bellek(izin === undefined ? {} : { [IZIN_ANAHTARI]: izin });
  const tanilama = [];
  const bildirimler = [];
  const onaylar = [];
  const yedekler = [];
  const durumlar = [];
  const istemci = guncellemeIstemcisi({
    kabuk: h.kabuk,
    kurulu: () => '2.12.2',
    kuruluTarihi: () => '2026-11-19',
    notlar: (c, k) => guncellemeNotlari(c, k, 'masaustu'),
    tamYedekAl: async () => {
      yedekler.push(h.cagrilar.length);
      return typeof yedek === 'function' ? yedek() : yedek;
    },
    onay: async (a) => {
      onaylar.push(a);
      return onay;
    },
    bildir: (m, t) => bildirimler.push([m, t]),
    tanilamaYaz: async (s) => tanilama.push(s),
    maskele: (s) => s.replace(/\d{10,}/g, '***'),
    depolama,
    simdi: () => Date.now(),
    adres: 'https://indir.example/indir/d-ezadez/latest.json',
    sunucu: 'indir.example',
  });
  istemci.dinle((d) => durumlar.push(d.ad));
  return { ...h, istemci, depolama, tanilama, bildirimler, onaylar, yedekler, durumlar, ad: () => istemci.durum().ad };
}

const izinKaydi = (deger, surum = 1) => JSON.stringify({ deger, surum, zaman: '2026-12-01T00:00:00.000Z' });

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(new Date('2026-12-16T10:00:00Z'));
});
afterEach(() => vi.useRealTimers());

describe('izin ve zamanlayıcılar', () => {
  it.each([
    ['kayıt yok', undefined, 'izin'],
    ['evet', izinKaydi('evet'), 'guncel'],
    ['hayır', izinKaydi('hayir'), 'kapali'],
    ['başka sürümün kaydı', izinKaydi('evet', 2), 'izin'],
    ['bilinmeyen değer', izinKaydi('belki'), 'izin'],
    ['okunamayan kayıt', '{evet', 'izin'],
  ])('%s → %s', (_, kayit, beklenen) => {
    const t = kur({ izin: kayit });
    expect(t.ad()).toBe(beklenen);
    expect(t.istemci.tercihler.otomatik).toBe(beklenen === 'guncel');
  });

  it('izin varken açılıştan 4 sn sonra, sonra 360 dakikada bir kendiliğinden denetler; izin kalkınca durur', async () => {
    const t = kur({ izin: izinKaydi('evet') });
    t.istemci.baslat();
    await vi.advanceTimersByTimeAsync(3999);
    expect(t.cagrilar).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(t.cagrilar).toEqual(['guncelleme_denetle']);
    expect(t.ad()).toBe('guncel');
    expect(t.depolama.m.get(SON_DENETIM_ANAHTARI)).toBe('2026-12-16T10:00:04.000Z');
    await vi.advanceTimersByTimeAsync(DENETIM_ARALIGI_MS);
    expect(t.cagrilar).toEqual(['guncelleme_denetle', 'guncelleme_denetle']);
    await t.istemci.tercihler.yaz('otomatik', false);
    expect(JSON.parse(t.depolama.m.get(IZIN_ANAHTARI))).toMatchObject({ deger: 'hayir', surum: 1 });
    await vi.advanceTimersByTimeAsync(3 * DENETIM_ARALIGI_MS);
    expect(t.cagrilar).toHaveLength(2);
    // Turned on again: a new first check after 4 s (one at once only when none ran yet).
    await t.istemci.tercihler.yaz('otomatik', true);
    expect(t.cagrilar).toHaveLength(2);
    await vi.advanceTimersByTimeAsync(4000);
    expect(t.cagrilar).toHaveLength(3);
  });

  it('izin yokken hiç denetlemez; tercih açılınca, daha önce denetim yoksa, hemen denetler', async () => {
    const t = kur();
    t.istemci.baslat();
    await vi.advanceTimersByTimeAsync(DENETIM_ARALIGI_MS);
    expect(t.cagrilar).toEqual([]);
    await t.istemci.tercihler.yaz('otomatik', true);
    await vi.advanceTimersByTimeAsync(0);
    expect(t.cagrilar).toEqual(['guncelleme_denetle']);
  });

  it('“Hayır” kapalı gösterir; elle denetim yeni sürüm bulmazsa “güncel” olur', async () => {
    const t = kur();
    expect((await t.istemci.islemler.izinHayir()).ad).toBe('kapali');
    expect(t.bildirimler).toEqual([['Kaydedildi.', 'basari']]);
    expect(t.istemci.tercihler.otomatik).toBe(false);
    expect((await t.istemci.islemler.denetle()).ad).toBe('guncel');
  });

  it('izin yokken yeni sürüm bulmayan denetim yine izni sorar', async () => {
    const t = kur();
    expect((await t.istemci.islemler.denetle()).ad).toBe('izin');
  });
});

// A found update whose download for install at close is under way.
async function kapanistaIndirirken() {
  const t = kur({ izin: izinKaydi('evet') });
  t.sira.guncelleme_denetle.push(YENI);
  const indirme = ertele();
  t.sira.guncelleme_indir.push(() => indirme.soz);
  await t.istemci.islemler.denetle();
  t.istemci.islemler.kapanistaKur();
  await vi.advanceTimersByTimeAsync(0);
  return { t, indirme };
}

describe('denetim → yeni → indirme → hazır → kurulum', () => {
  it('izin, denetim, onaylı indirme (200 ms aralıklı ilerleme), yedek, kurulum ve yeniden başlatma sırayla', async () => {
    const t = kur();
    t.sira.guncelleme_denetle.push(YENI);
    const indirme = ertele();
    t.sira.guncelleme_indir.push(() => indirme.soz);
    const d = await t.istemci.islemler.izinEvet();
    expect(JSON.parse(t.depolama.m.get(IZIN_ANAHTARI))).toEqual({ deger: 'evet', surum: 1, zaman: '2026-12-16T10:00:00.000Z' });
    expect(t.bildirimler).toEqual([['Kaydedildi.', 'basari']]);
    expect(t.durumlar.slice(-2)).toEqual(['denetleniyor', 'yeni']);
    expect(d).toMatchObject({
      ad: 'yeni',
      kurulu: { surum: '2.12.2', tarih: '2026-11-19' },
      sonDenetim: '2026-12-16T10:00:00.000Z',
      yeni: { surum: '2.12.3', tarih: '2026-12-01', notlar: [{ surum: '2.12.3', tarih: '2026-12-01', maddeler: ['Daha hızlı yedek'] }] },
    });

    const guncelleme = t.istemci.islemler.guncelle();
    await vi.advanceTimersByTimeAsync(0);
    expect(t.onaylar).toEqual([{ urun: 'D Ezadez', surum: '2.12.3', platform: 'masaustu' }]);
    expect(t.istemci.durum()).toMatchObject({ ad: 'indiriliyor', ilerleme: { inen: 0, toplam: 0 } });
    const gorulen = () => t.istemci.durum().ilerleme.inen;
    t.ilerle(1, 100, 1000);
    expect(gorulen()).toBe(100);
    await vi.advanceTimersByTimeAsync(150);
    t.ilerle(1, 300, 1000); // within 200 ms of the last one shown
    expect(gorulen()).toBe(100);
    await vi.advanceTimersByTimeAsync(50);
    t.ilerle(1, 500, 1000);
    expect(gorulen()).toBe(500);
    t.ilerle(1, 1000, 1000); // the last one always shows
    expect(gorulen()).toBe(1000);
    indirme.coz(null);
    await guncelleme;
    expect(t.durumlar.filter((a) => a === 'kuruluyor')).toHaveLength(1);
    // Backup first, then install, then the restart request.
    expect(t.cagrilar).toEqual(['guncelleme_denetle', 'guncelleme_indir', 'guncelleme_kur', 'plugin:process|restart']);
    expect(t.yedekler).toEqual([2]);
    expect(t.ad()).toBe('kuruluyor');
    expect(t.tanilama).toEqual([]);
  });

  it('toplamı bilinmeyen indirmede ilerleme de 200 ms ile sınırlı', async () => {
    const { t, indirme } = await kapanistaIndirirken();
    const once = t.durumlar.length;
    for (let i = 1; i <= 50; i++) t.ilerle(1, i * 1000, 0);
    expect(t.durumlar.length - once).toBe(1);
    expect(t.istemci.durum().ilerleme).toEqual({ inen: 1000, toplam: 0 });
    indirme.coz(null);
    await vi.advanceTimersByTimeAsync(0);
    expect(t.ad()).toBe('kapanista');
  });

  it('indirme sürerken denetim yapılmaz; hazır ve kapanışta durumlarında da', async () => {
    const { t, indirme } = await kapanistaIndirirken();
    expect((await t.istemci.islemler.denetle()).ad).toBe('indiriliyor');
    t.istemci.baslat();
    await vi.advanceTimersByTimeAsync(5000); // the automatic one too
    expect(t.cagrilar).toEqual(['guncelleme_denetle', 'guncelleme_indir']);
    indirme.coz(null);
    await vi.advanceTimersByTimeAsync(0);
    expect((await t.istemci.islemler.denetle()).ad).toBe('kapanista');
    await t.istemci.islemler.vazgec();
    expect((await t.istemci.islemler.denetle()).ad).toBe('hazir');
    expect(t.cagrilar.filter((c) => c === 'guncelleme_denetle')).toHaveLength(1);
  });

  it('vazgeçilen indirmenin geç ilerlemesi ve sonu yok sayılır; yeniden “Şimdi güncelle” yeni indirme başlatır', async () => {
    const t = kur({ izin: izinKaydi('evet') });
    t.sira.guncelleme_denetle.push(YENI);
    const birinci = ertele();
    const ikinci = ertele();
    t.sira.guncelleme_indir.push(() => birinci.soz, () => ikinci.soz);
    await t.istemci.islemler.denetle();
    const ilk = t.istemci.islemler.guncelle();
    await vi.advanceTimersByTimeAsync(0);
    t.ilerle(1, 10, 100);
    expect((await t.istemci.islemler.vazgec()).ad).toBe('yeni');
    expect(t.istemci.durum().ilerleme).toBeUndefined();
    const son = t.istemci.islemler.guncelle();
    await vi.advanceTimersByTimeAsync(300);
    t.ilerle(1, 90, 100); // the abandoned one
    expect(t.istemci.durum().ilerleme).toEqual({ inen: 0, toplam: 0 });
    t.ilerle(2, 40, 100);
    expect(t.istemci.durum().ilerleme).toEqual({ inen: 40, toplam: 100 });
    birinci.reddet('Network error: bağlantı koptu');
    await ilk;
    expect(t.ad()).toBe('indiriliyor');
    expect(t.tanilama).toEqual([]);
    ikinci.coz(null);
    await son;
    expect(t.cagrilar).toEqual(['guncelleme_denetle', 'guncelleme_indir', 'guncelleme_indir', 'guncelleme_kur', 'plugin:process|restart']);
  });

  it('onay verilmezse hiçbir şey indirilmez', async () => {
    const t = kur({ izin: izinKaydi('evet'), onay: false });
    t.sira.guncelleme_denetle.push(YENI);
    await t.istemci.islemler.denetle();
    expect((await t.istemci.islemler.guncelle()).ad).toBe('yeni');
    expect((await t.istemci.islemler.yenidenBaslat()).ad).toBe('yeni');
    expect(t.cagrilar).toEqual(['guncelleme_denetle']);
  });
});

describe('hatalar türlerine göre', () => {
  // [adım, hazırlık, beklenen tür, tanılama satırı, kurulum çağrıldı mı]
  const durumlar = [
    ['denetim: ağ', (t) => t.sira.guncelleme_denetle.push(t.hata('Network error: Could not resolve host')), 'denetim', 'Güncelleme denetimi: Network error: Could not resolve host'],
    ['denetim: imza', (t) => t.sira.guncelleme_denetle.push(t.hata('Güncelleme doğrulanamadı: SIRA_ESKI (sira 14 ≤ son kabul edilen 14)')), 'dogrulama', 'Güncelleme denetimi: Güncelleme doğrulanamadı: SIRA_ESKI (sira 14 ≤ son kabul edilen 14)'],
    ['indirme: durum kodu', (t) => t.sira.guncelleme_indir.push(t.hata('Download request failed with status: 404')), 'indirme', 'Güncelleme indirme: Download request failed with status: 404'],
    ['indirme: kesik', (t) => t.sira.guncelleme_indir.push(t.hata('Network error: transfer closed with 199000 bytes remaining')), 'indirme', 'Güncelleme indirme: Network error: transfer closed with 199000 bytes remaining'],
    ['indirme: imza', (t) => t.sira.guncelleme_indir.push(t.hata("The installer's signature does not verify")), 'dogrulama', "Güncelleme indirme: The installer's signature does not verify"],
    ['indirme: özet', (t) => t.sira.guncelleme_indir.push(t.hata('HASH MISMATCH')), 'dogrulama', 'Güncelleme indirme: HASH MISMATCH'],
    ['indirme: bilgi değişti', (t) => t.sira.guncelleme_indir.push(t.hata('Güncelleme bilgisi değişti; yeniden denetleyin')), 'indirme', 'Güncelleme indirme: Güncelleme bilgisi değişti; yeniden denetleyin'],
    ['yedek', (t) => (t.yedekYok = true), 'yedek', null],
    ['kurulum: yazılamadı', (t) => t.sira.guncelleme_kur.push(t.hata('Yazılamadı: No space left on device (os error 28)')), 'kurulum', 'Güncelleme kurulumu: Yazılamadı: No space left on device (os error 28)'],
    ['kurulum: iletisiz hata', (t) => t.sira.guncelleme_kur.push(() => Promise.reject(undefined)), 'kurulum', 'Güncelleme kurulumu: bilinmeyen hata'],
    ['kurulum: maskelenir', (t) => t.sira.guncelleme_kur.push(t.hata('Bad path /home/u/05551234567')), 'kurulum', 'Güncelleme kurulumu: Bad path /home/u/***'],
  ];
  it.each(durumlar)('%s', async (_, hazirla, tur, satir) => {
    let yedekYok = false;
    const t = kur({ izin: izinKaydi('evet'), yedek: () => (yedekYok ? null : '/kok/yedekler/a.vzr') });
    t.sira.guncelleme_denetle.push(YENI);
    const ara = { ...t, set yedekYok(v) { yedekYok = v; } };
    // A failing check is queued before the good one.
    if (_.startsWith('denetim')) t.sira.guncelleme_denetle.length = 0;
    hazirla(ara);
    await t.istemci.islemler.denetle();
    if (t.ad() === 'yeni') await t.istemci.islemler.guncelle();
    expect(t.istemci.durum()).toMatchObject({ ad: 'hata', hata: { tur } });
    expect(t.istemci.durum().ilerleme).toBeUndefined();
    expect(t.tanilama).toEqual(satir ? [satir] : []);
    expect(t.cagrilar.includes('guncelleme_kur')).toBe(_.startsWith('kurulum'));
    expect(t.cagrilar.includes('plugin:process|restart')).toBe(false);
  });

  it('kendiliğinden denetim yeni sürüm bilinirken başarısız olursa yeni sürüm görünmeye devam eder', async () => {
    const t = kur({ izin: izinKaydi('evet') });
    t.sira.guncelleme_denetle.push(YENI, t.hata('Network error: timeout'));
    t.istemci.baslat();
    await vi.advanceTimersByTimeAsync(4000);
    expect(t.ad()).toBe('yeni');
    await vi.advanceTimersByTimeAsync(DENETIM_ARALIGI_MS);
    expect(t.cagrilar).toHaveLength(2);
    expect(t.istemci.durum()).toMatchObject({ ad: 'yeni', yeni: { surum: '2.12.3' } });
    expect(t.tanilama).toEqual(['Güncelleme denetimi: Network error: timeout']);
  });

  it('“Tekrar dene”: denetim hatasında yeniden denetler, indirme hatasında onayla yeniden indirir, kurulum hatasında yeniden kurar', async () => {
    const t = kur({ izin: izinKaydi('evet') });
    t.sira.guncelleme_denetle.push(YENI, t.hata('Güncelleme doğrulanamadı: IMZA_GECERSIZ (x)'), YENI);
    t.sira.guncelleme_indir.push(t.hata('Network error: reset'), null);
    t.sira.guncelleme_kur.push(t.hata('boom'), null);
    await t.istemci.islemler.denetle();
    await t.istemci.islemler.denetle();
    expect(t.istemci.durum().hata).toEqual({ tur: 'dogrulama' });
    // A verification failure of the check is retried by checking, not by downloading.
    expect((await t.istemci.islemler.tekrar()).ad).toBe('yeni');
    expect((await t.istemci.islemler.guncelle()).hata).toEqual({ tur: 'indirme' });
    expect(await t.istemci.islemler.tekrar()).toMatchObject({ ad: 'hata', hata: { tur: 'kurulum' } });
    expect(t.onaylar).toHaveLength(2);
    await t.istemci.islemler.tekrar();
    expect(t.onaylar).toHaveLength(3);
    expect(t.cagrilar).toEqual([
      'guncelleme_denetle', 'guncelleme_denetle', 'guncelleme_denetle',
      'guncelleme_indir', 'guncelleme_indir', 'guncelleme_kur', 'guncelleme_kur', 'plugin:process|restart',
    ]);
  });

  it('“Yeniden başlat ve kur” başarısız olursa durum kurulum hatasıdır, sunucuya ulaşılamadı değil', async () => {
    const t = kur({ izin: izinKaydi('evet') });
    t.sira.guncelleme_denetle.push(YENI);
    t.sira.guncelleme_kur.push(() => Promise.reject(new Error('')));
    await t.istemci.islemler.denetle();
    await t.istemci.islemler.kapanistaKur();
    await t.istemci.islemler.vazgec();
    expect(t.ad()).toBe('hazir');
    const d = await t.istemci.islemler.yenidenBaslat();
    expect(d).toMatchObject({ ad: 'hata', hata: { tur: 'kurulum' } });
    expect(seritGosterilsinMi(d)).toBe(true);
    expect(t.tanilama).toEqual(['Güncelleme kurulumu: bilinmeyen hata']);
  });
});

describe('kapanışta kurulum', () => {
  async function kapanistaHazir(t) {
    t.sira.guncelleme_denetle.push(YENI);
    await t.istemci.islemler.denetle();
    expect((await t.istemci.islemler.kapanistaKur()).ad).toBe('kapanista');
    expect(t.onaylar).toEqual([]); // no question for install at close
  }

  it('kapanışta kurulur: yedeği kapanış sırası alır, istemci ikinci yedek almaz', async () => {
    const t = kur({ izin: izinKaydi('evet') });
    await kapanistaHazir(t);
    expect(t.istemci.kapanistaBekliyor()).toBe(true);
    expect(await t.istemci.kapanistaCalistir()).toBe(true);
    expect(t.cagrilar).toEqual(['guncelleme_denetle', 'guncelleme_indir', 'guncelleme_kur', 'plugin:process|restart']);
    expect(t.yedekler).toEqual([]);
  });

  it('vazgeçilirse “hazır” olur ve kapanışta hiçbir şey kurulmaz', async () => {
    const t = kur({ izin: izinKaydi('evet') });
    await kapanistaHazir(t);
    expect((await t.istemci.islemler.vazgec()).ad).toBe('hazir');
    expect(t.istemci.kapanistaBekliyor()).toBe(false);
    expect(await t.istemci.kapanistaCalistir()).toBe(false);
    expect(t.cagrilar).not.toContain('guncelleme_kur');
  });

  it('kapanışta kurulum başarısızsa günlüğe yazılır ve pencere kapanabilir (false)', async () => {
    const t = kur({ izin: izinKaydi('evet') });
    t.sira.guncelleme_kur.push(t.hata('Önce güncellemeyi indirin'));
    await kapanistaHazir(t);
    expect(await t.istemci.kapanistaCalistir()).toBe(false);
    expect(t.tanilama).toEqual(['Kapanışta kurulum: Önce güncellemeyi indirin']);
  });

  it('indirme yoksa ya da yeni denetim bayrağı sildiyse kapanışta kurulum yapılmaz', async () => {
    const t = kur({ izin: izinKaydi('evet') });
    expect(await t.istemci.kapanistaCalistir()).toBe(false);
    await kapanistaHazir(t);
    await t.istemci.islemler.vazgec();
    t.sira.guncelleme_denetle.push(YENI);
    await t.istemci.islemler.denetle(); // refused while ready
    expect(t.istemci.kapanistaBekliyor()).toBe(false);
  });
});

describe('şerit', () => {
  const d = (ad, ek = {}) => ({ ad, sonDenetim: '2026-12-16T10:00:00.000Z', kurulu: { surum: '2.12.2' }, ...ek });
  it.each([
    ['izin', d('izin'), {}, true],
    ['yeni', d('yeni', { yeni: { surum: '2.12.3' } }), {}, true],
    ['hazır', d('hazir'), {}, true],
    ['kapanışta', d('kapanista'), {}, true],
    ['güncel', d('guncel'), {}, false],
    ['indiriliyor', d('indiriliyor'), {}, false],
    ['denetim hatası', d('hata', { hata: { tur: 'denetim' } }), {}, false],
    ['türsüz hata', d('hata', { hata: {} }), {}, false],
    ['kurulum hatası', d('hata', { hata: { tur: 'kurulum' } }), {}, true],
    ['panel açıkken', d('yeni', { yeni: { surum: '2.12.3' } }), { panelAcik: true }, false],
    ['bırakılan durum', d('yeni', { yeni: { surum: '2.12.3' } }), { birakilan: 'yeni|2026-12-16T10:00:00.000Z|2.12.3|' }, false],
    ['bırakılandan sonra daha yeni sürüm', d('yeni', { yeni: { surum: '2.12.4' } }), { birakilan: 'yeni|2026-12-16T10:00:00.000Z|2.12.3|' }, true],
  ])('%s', (_, durum, secenek, beklenen) => {
    expect(seritGosterilsinMi(durum, secenek)).toBe(beklenen);
  });
  it('anahtar: ad, son denetim, yeni sürüm, hata türü', () => {
    expect(seritAnahtari({ ad: 'hata', sonDenetim: null, hata: { tur: 'yedek' }, yeni: { surum: '3.0.0' } })).toBe('hata||3.0.0|yedek');
  });
});

it('ayrıntılar metni güncelleme kaynağını ve sunucuyu anar', () => {
  const t = kur();
  expect(t.istemci.ayrintilar).toMatch(/^Program yeni sürümü https:\/\/indir\.example\/indir\/d-ezadez\/latest\.json adresinden denetler; denetimde indir\.example'ye yalnız/);
});
