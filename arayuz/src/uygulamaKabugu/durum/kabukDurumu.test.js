// The shell's store on its own, without drawing: over a store of documents in memory whose reads
// a test can hold or fail, two small kinds, and fake timers for the switch's wait and the retries.
import { describe, it, expect, vi, beforeEach, afterEach } from 'vitest';
import { kabukDurumu } from './kabukDurumu.js';
import { GECIS_EN_COK_BEKLEME_MS } from './firmaGecisi.js';
import { turTanimi } from '../turler/turSozlesmesi.js';
import { firmaListesiniOku, firmaListesiniKaydet } from '../firmaListesiServisi.js';

const YIL = 2026;
const sayfa = (id, ad, yetki) => ({ id, ad, altAd: ad, simge: 'izgara', ...(yetki ? { yetki } : null) });
const TURLER = [
  turTanimi({
    tur: 'genel', ad: 'Genel işletme', kisaAd: 'Genel', aciklama: 'Market.', govdeYukle: async () => null,
    sekmeler: [sayfa('ozet', 'Özet'), sayfa('giris', 'Z raporu girişi'), sayfa('fis', 'Muhasebe fişleri', 'onaylama'), sayfa('raporlar', 'Raporlar')],
    varsayilanAyarlar: { okcs: [] },
    ayarlariNormallestir: (a) => ({ okcs: [], ...a }),
    ayarBolumleri: [{ id: 'subeler', ad: "Şubeler ve ÖKC'ler", farkVarMi: (y, e) => JSON.stringify(y.okcs) !== JSON.stringify(e && e.okcs) }],
  }),
  turTanimi({
    tur: 'akaryakit', ad: 'Akaryakıt istasyonu', kisaAd: 'Akaryakıt', aciklama: 'İstasyon.', govdeYukle: async () => null,
    sekmeler: [sayfa('ozet', 'Özet'), sayfa('giris', 'Z raporu girişi'), sayfa('fatura', 'Fatura fişi girişi'), sayfa('raporlar', 'Raporlar')],
    ayarBolumleri: [{ id: 'ak-subeler', ad: 'Şubeler' }],
    oncedenOkunacaklar: (f, y) => ['zr_' + f + '_fisler_' + y, 'zr_' + f + '_musteriler'],
  }),
];

const LISTE = { aktif: 'a', liste: [{ id: 'a', ad: 'A', tur: 'genel' }, { id: 'b', ad: 'B', tur: 'genel' }, { id: 'c', ad: 'C', tur: 'akaryakit' }] };
const belgeler = (ek = {}) => ({
  zr_firmalar: JSON.stringify(LISTE),
  ...Object.fromEntries(['a', 'b', 'c'].map((f) => ['zr_' + f + '_ayarlar', JSON.stringify({ firmaAdi: f.toUpperCase() + ' Ltd.' })])),
  ...Object.fromEntries(['a', 'b', 'c'].map((f) => ['zr_' + f + '_zraporu_' + YIL, JSON.stringify([{ anahtar: f + '1', tarih: YIL + '-03-01' }])])),
  zr_b_zraporu_2025: JSON.stringify([{ anahtar: 'b0', tarih: '2025-12-31' }]),
  zr_c_fisler_2026: '[{"id":"f1"}]',
  ...ek,
});

// Documents in memory; `tut(anahtar)` holds its reads until `birak(anahtar)`, a text in
// `hatalar` under the key (or "yaz:" + key) makes its reads (writes) fail with it.
function sahteDepo(icerik) {
  const veri = new Map(Object.entries(icerik));
  const tutulan = new Map();
  const d = {
    veri,
    okunan: [],
    yazilan: [],
    hatalar: new Map(),
    tut: (a) => tutulan.set(a, []),
    birak(a) {
      const l = tutulan.get(a) || [];
      tutulan.delete(a);
      l.forEach((f) => f());
    },
    async oku(a) {
      d.okunan.push(a);
      if (tutulan.has(a)) await new Promise((r) => tutulan.get(a).push(r));
      if (d.hatalar.has(a)) throw d.hatalar.get(a);
      return veri.has(a) ? veri.get(a) : null;
    },
    async yaz(a, metin) {
      if (d.hatalar.has('yaz:' + a)) throw d.hatalar.get('yaz:' + a);
      d.yazilan.push(a);
      veri.set(a, metin);
    },
    surum: async () => '2.12.2',
  };
  return d;
}

// The store over `depo`, opened, with every snapshot it published in `goruntuler`.
function kur(depo, ek = {}) {
  const bildirimler = [];
  const ortam = {
    depo,
    turler: TURLER,
    simdi: () => new Date(YIL, 5, 15, 12),
    bildir: (metin, tur) => bildirimler.push([metin, tur]),
    ayrilmaSorusu: vi.fn(async () => true),
    sayfaDegisti: vi.fn(),
    firmaSecici: vi.fn(async () => null),
    firmaKullanildi: vi.fn(),
    govdeHazirla: vi.fn(async () => {}),
    firmaListesiniOku,
    firmaListesiniKaydet,
    tamYedekAl: vi.fn(async () => '/veri/yedekler/TamYedek_1.vzr'),
    islemKaydet: vi.fn(),
    ...ek,
  };
  const kabuk = kabukDurumu(ortam);
  const goruntuler = [];
  kabuk.subscribe(() => goruntuler.push(kabuk.getSnapshot()));
  kabuk.ac();
  return { kabuk, ortam, goruntuler, bildirimler, d: () => kabuk.getSnapshot() };
}

const zaman = (ms = 0) => vi.advanceTimersByTimeAsync(ms);
const kayitliListe = (depo) => JSON.parse(depo.veri.get('zr_firmalar'));

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

async function acik(depo, ek) {
  const s = kur(depo, ek);
  await zaman();
  expect(s.d().ayarlarHazir).toBe(true);
  s.goruntuler.length = 0;
  return s;
}

describe('a firm switch', () => {
  it('with the documents in time lands in one change: no frame of the old firm without its settings', async () => {
    const depo = sahteDepo(belgeler());
    const { kabuk, goruntuler, ortam, d } = await acik(depo);
    expect(await kabuk.firmaSec('b')).toBe(true);
    const degisen = goruntuler.filter((g) => g.aktif === 'b');
    expect(degisen[0]).toMatchObject({ aktif: 'b', ayarlarHazir: true, firmaAdi: 'B Ltd.', kayitYukleniyor: false });
    expect(degisen[0].ozetKayitlar.map((k) => k.anahtar)).toEqual(['b0', 'b1']);
    // every frame before it is A's page, whole
    expect(goruntuler.slice(0, goruntuler.indexOf(degisen[0])).every((g) => g.aktif === 'a' && g.ayarlarHazir)).toBe(true);
    expect([kayitliListe(depo).aktif, ortam.firmaKullanildi.mock.calls[0]]).toEqual(['b', ['b', 'vzr-son-firmalar-yerel']]);
    // the choice's effects find nothing new to read
    const okunan = depo.okunan.length;
    await zaman(10);
    expect([depo.okunan.length, d().ozetKayitlar.map((k) => k.anahtar)]).toEqual([okunan, ['b0', 'b1']]);
  });

  it('waits at most the limit for a slow read, then shows the new firm loading until it comes', async () => {
    const depo = sahteDepo(belgeler());
    const { kabuk, d } = await acik(depo);
    depo.tut('zr_b_ayarlar');
    const secim = kabuk.firmaSec('b');
    await zaman(GECIS_EN_COK_BEKLEME_MS - 1);
    expect([d().aktif, d().ayarlarHazir]).toEqual(['a', true]);
    await zaman(1);
    expect(await secim).toBe(true);
    expect([d().aktif, d().ayarlarHazir, d().firmaAdi]).toEqual(['b', false, 'B']);
    depo.birak('zr_b_ayarlar');
    await zaman();
    expect([d().ayarlarHazir, d().firmaAdi]).toEqual([true, 'B Ltd.']);
  });

  it('overtaken while it waits, it does nothing; its late answer changes nothing either', async () => {
    const depo = sahteDepo(belgeler());
    const { kabuk, d, goruntuler } = await acik(depo);
    depo.tut('zr_b_ayarlar');
    const ilk = kabuk.firmaSec('b');
    await zaman(20);
    expect(await kabuk.firmaSec('c')).toBe(true);
    depo.birak('zr_b_ayarlar');
    expect(await ilk).toBe(false);
    await zaman(GECIS_EN_COK_BEKLEME_MS);
    expect([d().aktif, d().firmaAdi, kayitliListe(depo).aktif]).toEqual(['c', 'C Ltd.', 'c']);
    expect(goruntuler.some((g) => g.aktif === 'b' || g.ayarSahibi === 'b')).toBe(false);
  });

  it('choosing the active firm again while a switch waits drops that switch and reads the active firm anew', async () => {
    const depo = sahteDepo(belgeler());
    const { kabuk, d } = await acik(depo);
    depo.tut('zr_b_ayarlar');
    const ilk = kabuk.firmaSec('b');
    await zaman(20);
    const okunan = depo.okunan.length;
    expect(await kabuk.firmaSec('a')).toBe(false);
    depo.birak('zr_b_ayarlar');
    expect(await ilk).toBe(false);
    await zaman(GECIS_EN_COK_BEKLEME_MS);
    expect([d().aktif, d().firmaAdi, d().ayarlarHazir, kayitliListe(depo).aktif]).toEqual(['a', 'A Ltd.', true, 'a']);
    expect(depo.okunan.slice(okunan).sort()).toEqual(['zr_a_ayarlar', 'zr_a_zraporu_' + YIL]);
  });

  it('the old firm\'s state changing while a switch waits does not take the reads back to it', async () => {
    const depo = sahteDepo(belgeler());
    // A's year did not read: the switch clears that, a change of the state while it waits
    depo.hatalar.set('zr_a_zraporu_' + YIL, 'Okunamadı: Input/output error (os error 5)');
    const { kabuk, d, goruntuler } = await acik(depo);
    expect(d().kayitOkumaHatasi).not.toBe(null);
    expect(await kabuk.firmaSec('b')).toBe(true);
    // B's page comes whole, at once
    expect(goruntuler.find((g) => g.aktif === 'b')).toMatchObject({ ayarlarHazir: true, kayitYukleniyor: false, firmaAdi: 'B Ltd.' });
    await zaman(10);
    expect(depo.okunan.filter((a) => a.startsWith('zr_a_')).length).toBe(3);
  });

  it('a declined leave question reads and writes nothing', async () => {
    const depo = sahteDepo(belgeler());
    const { kabuk, d, ortam } = await acik(depo);
    ortam.ayrilmaSorusu.mockResolvedValueOnce(false);
    const okunan = depo.okunan.length;
    expect(await kabuk.firmaSec('b')).toBe(false);
    expect([d().aktif, depo.okunan.length, depo.yazilan]).toEqual(['a', okunan, []]);
  });

  it('hands the fuel body what it read ahead only until its page is drawn; a read that failed is not handed', async () => {
    const depo = sahteDepo(belgeler());
    depo.hatalar.set('zr_c_musteriler', 'Okunamadı: Input/output error (os error 5)');
    const { kabuk } = await acik(depo);
    await kabuk.firmaSec('c');
    expect([kabuk.oncedenOkunan('zr_c_fisler_2026'), kabuk.oncedenOkunan('zr_c_musteriler')]).toEqual(['[{"id":"f1"}]', undefined]);
    kabuk.sayfaCizildi();
    expect(kabuk.oncedenOkunan('zr_c_fisler_2026')).toBe(undefined);
  });

  // from the page and the settings section at the switch, to the other firm's
  it.each([
    ['a station\'s slip page to a general business', 'c', 'fatura', 'a', 'ozet'],
    ['the vouchers page to a station', 'a', 'fis', 'c', 'ozet'],
    ['a page both kinds have', 'a', 'raporlar', 'c', 'raporlar'],
    ['the settings page', 'c', 'ayarlar', 'a', 'ayarlar'],
  ])('page: %s', async (_, baslangic, sekme, hedef, beklenen) => {
    const depo = sahteDepo(belgeler({ zr_firmalar: JSON.stringify({ ...LISTE, aktif: baslangic }) }));
    const { kabuk, d } = await acik(depo);
    await kabuk.setSekme(sekme);
    await kabuk.firmaSec(hedef);
    expect(d().sekme).toBe(beklenen);
  });

  it.each([
    ['a kind\'s own section', 'ak-subeler', 'firma'],
    ['a shared section', 'yedek', 'yedek'],
  ])('settings section: %s', async (_, bolum, beklenen) => {
    const depo = sahteDepo(belgeler({ zr_firmalar: JSON.stringify({ ...LISTE, aktif: 'c' }) }));
    const { kabuk, d } = await acik(depo);
    await kabuk.ayarlaraGit(bolum);
    await kabuk.firmaSec('a');
    expect(d().ayarBolumu).toBe(beklenen);
  });
});

describe('saves', () => {
  it('settings: written normalised, published, the firm renamed in the list, what changed in the audit log', async () => {
    const depo = sahteDepo(belgeler());
    const { kabuk, d, ortam, bildirimler } = await acik(depo);
    expect(await kabuk.ayarlariKaydet({ firmaAdi: '  Yeni Ad Ltd. ', okcs: [{ sicilNo: 'AB1' }] })).toBe(true);
    expect(JSON.parse(depo.veri.get('zr_a_ayarlar'))).toEqual({ okcs: [{ sicilNo: 'AB1' }], firmaAdi: '  Yeni Ad Ltd. ' });
    expect([d().firmaAdi, d().firmalar[0].ad, kayitliListe(depo).liste[0].ad]).toEqual(['Yeni Ad Ltd.', 'Yeni Ad Ltd.', 'Yeni Ad Ltd.']);
    expect(bildirimler).toEqual([['Ayarlar kaydedildi.', 'basari']]);
    expect(ortam.islemKaydet.mock.calls).toEqual([['ayar.degisti', { firmaId: 'a', kayit: 'Firma ayarları', ayrinti: "değişen: Şubeler ve ÖKC'ler, Firma" }]]);
  });

  it('settings that cannot be written: said, and the previous settings and list stay', async () => {
    const depo = sahteDepo(belgeler());
    depo.hatalar.set('yaz:zr_a_ayarlar', 'Yazılamadı: diskte yer kalmadı (No space left on device, os error 28)');
    const { kabuk, d, ortam, bildirimler } = await acik(depo);
    expect(await kabuk.ayarlariKaydet({ firmaAdi: 'Yeni' })).toBe(false);
    expect([d().firmaAdi, d().firmalar[0].ad, ortam.islemKaydet.mock.calls.length]).toEqual(['A Ltd.', 'A', 0]);
    expect(bildirimler).toEqual([['Ayarlar kaydedilemedi: Yazılamadı: diskte yer kalmadı (No space left on device, os error 28)', 'hata']]);
  });

  const yeni = [{ anahtar: 'y1', tarih: YIL + '-04-01' }];
  it.each([
    ['the year in hand', () => {}, true, [], true],
    ['a year chosen but not read yet', (depo, kabuk) => (depo.tut('zr_a_zraporu_2025'), kabuk.setYil(2025)), false, [['Kayıtlar henüz okunmadı; birkaç saniye sonra tekrar kaydedin.', 'hata']], false],
    [
      'a year whose file did not read',
      (depo, kabuk) => (depo.hatalar.set('zr_a_zraporu_2025', 'Okunamadı: Permission denied (os error 13)'), kabuk.setYil(2025)),
      false,
      [
        ['“f_a_zraporu-2025.json” okunamadı: Okunamadı: Permission denied (os error 13). Dosyaya dokunulmadı; kendiliğinden yeniden denenir.', 'hata'],
        ['Kayıt yapılamadı: “f_a_zraporu-2025.json” okunamadı (Okunamadı: Permission denied (os error 13)). Dosyanın üzerine yazılmadı; okununca yeniden kaydedin.', 'hata'],
      ],
      false,
    ],
    // not rolled back: the page shows what it saved, the user saves again
    ['a write that fails', (depo) => depo.hatalar.set('yaz:zr_a_zraporu_' + YIL, 'Yazılamadı: salt okunur dosya sistemi'), false, [['Kayıt yapılamadı: Yazılamadı: salt okunur dosya sistemi', 'hata']], true],
  ])('records: %s', async (_, hazirla, sonuc, beklenenBildirim, gosterilir) => {
    const depo = sahteDepo(belgeler());
    const { kabuk, d, bildirimler } = await acik(depo);
    hazirla(depo, kabuk);
    await zaman();
    const once = depo.veri.get('zr_a_zraporu_' + d().yil);
    expect(await kabuk.kayitlariKaydet(yeni)).toBe(sonuc);
    expect(bildirimler).toEqual(beklenenBildirim);
    expect(d().kayitlar === yeni).toBe(gosterilir);
    expect(depo.veri.get('zr_a_zraporu_' + d().yil)).toBe(sonuc ? JSON.stringify(yeni) : once);
  });
});

describe('reading again', () => {
  it('a records file that failed to read is named, retried after 3 s and published once it reads', async () => {
    const depo = sahteDepo(belgeler());
    depo.hatalar.set('zr_a_zraporu_' + YIL, 'Okunamadı: Input/output error (os error 5)');
    const { d, bildirimler } = kur(depo);
    await zaman();
    expect([d().ayarlarHazir, d().kayitYukleniyor, d().kayitOkumaHatasi]).toEqual([true, true, { dosya: 'f_a_zraporu-2026.json', hata: 'Okunamadı: Input/output error (os error 5)' }]);
    expect(d().ozetOkunamayanlar).toEqual(['f_a_zraporu-2026.json']);
    depo.hatalar.clear();
    await zaman(2999);
    expect(d().kayitYukleniyor).toBe(true);
    await zaman(1);
    expect([d().kayitYukleniyor, d().kayitOkumaHatasi, d().kayitlar.map((k) => k.anahtar), d().ozetOkunamayanlar]).toEqual([false, null, ['a1'], []]);
    expect(bildirimler).toHaveLength(1);
  });

  it('a firm list that failed to read is never written over; it is read again until it reads', async () => {
    const depo = sahteDepo(belgeler());
    depo.hatalar.set('zr_firmalar', 'Okunamadı: Permission denied (os error 13)');
    const { d, bildirimler } = kur(depo);
    await zaman();
    // the frame can be drawn: it says why there is no firm
    expect([d().listeOkundu, d().ilkDurumHazir, depo.yazilan]).toEqual([false, true, []]);
    expect(bildirimler).toEqual([['Firma listesi okunamadı: Okunamadı: Permission denied (os error 13). Dosyaya dokunulmadı; kendiliğinden yeniden denenecek.', 'hata']]);
    await zaman(3000);
    expect(bildirimler).toHaveLength(1);
    depo.hatalar.clear();
    await zaman(3000);
    expect([d().listeOkundu, d().aktif, d().firmaAdi, depo.yazilan]).toEqual([true, 'a', 'A Ltd.', []]);
  });

  it('a reload (after a restore) reads the documents and the summary years again and rebuilds the body', async () => {
    const depo = sahteDepo(belgeler());
    const { kabuk, d } = await acik(depo);
    depo.veri.set('zr_a_ayarlar', JSON.stringify({ firmaAdi: 'Geri Yüklenen' }));
    depo.veri.set('zr_a_zraporu_2025', JSON.stringify([{ anahtar: 'a0' }]));
    depo.veri.set('zr_a_zraporu_' + YIL, JSON.stringify([{ anahtar: 'a2' }]));
    await kabuk.yenidenYukle();
    await zaman();
    expect([d().govdeSurumu, d().firmaAdi, d().ozetKayitlar.map((k) => k.anahtar)]).toEqual([1, 'Geri Yüklenen', ['a0', 'a2']]);
  });

  it('a start whose reads are in hand draws the page at once and reads nothing itself', async () => {
    const depo = sahteDepo(belgeler());
    const yazilar = belgeler();
    const ilk = () => ({ liste: LISTE.liste, aktif: 'a', surum: '2.12.2', yazi: (a) => ({ yazi: a in yazilar ? yazilar[a] : null }) });
    const { d } = kur(depo, { ilk });
    expect([d().ayarlarHazir, d().firmaAdi, d().kayitYukleniyor, d().yuklu]).toEqual([true, 'A Ltd.', false, '2.12.2']);
    await zaman(10);
    expect(depo.okunan).toEqual([]);
  });
});
