// @vitest-environment jsdom
import { describe, it, expect, beforeEach, afterEach } from 'vitest';
import { kabukDeposu } from '../veriKoprusu/depo.js';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { kitiYukle } from '../../kit/sinama-yardimcisi.mjs';
import { tamYedekAl, tamYedekBagla, tamYedekBelgesi, yedekDurumu, yedeklemeyiSifirla } from './yedeklemeServisi.js';
import { yedekAdi, yedekMetniniCoz, ayirtEdiciAd, disaridaKalanlarMetni } from './kurallar.js';

const kit = kitiYukle();
const kitAdi = kit.dosyaAdi;

const FIRMALAR = '{"aktif":"b2","liste":[{"id":"ana","ad":"Firma","tur":"genel"},{"id":"b2","ad":"Öz Petrol","tur":"akaryakit"}]}';
const DOSYALAR = {
  'firmalar.json': FIRMALAR,
  'f_ana_ayarlar.json': '{"firmaAdi":"Firma"}',
  'f_b2_fisler-2026.json': '[{"fisNo":"1","aciklama":"\\"tırnak\\""}]',
  'islem-gecmisi.json': '[]',
  'surum.txt': '2.12.1',
};

function kur({ cevaplar, dosyalar = DOSYALAR, yedekler } = {}) {
  const kabuk = sahteKabuk({ cevaplar, dosyalar, yedekler });
  const bildirimler = [];
  const depo = kabukDeposu(kabuk.cagir);
  tamYedekBagla({ depo, bildir: (m, t) => bildirimler.push([t, m]) });
  return { kabuk, depo, bildirimler, yedekler: () => [...(kabuk.klasorler.get('yedekler') || new Map()).keys()].sort() };
}

const yeniden = () => yedeklemeyiSifirla();
beforeEach(yeniden);
afterEach(() => yedeklemeyiSifirla());

describe('the full backup document', () => {
  it('is compact JSON in the fixed key order, with every .json of veri and no surum.txt', async () => {
    const t = kur();
    // The shell's list wins over the stored one; members carry exactly id, ad and tur.
    tamYedekBagla({ firmaListesi: { aktif: 'ana', liste: [{ id: 'ana', ad: 'Firma', tur: 'genel', fazla: 1 }, { ad: 'B', id: 'b2', tur: 'akaryakit' }] } });
    const yol = await tamYedekAl(false, { simdi: '2026-11-19T09:05:07.120Z', dosyaAdi: kitAdi });
    expect(yol).toBe('/sahte/kok/yedekler/Yedek - D Ezadez - 2026-11-19 1205.vzr');
    const metin = t.kabuk.klasorler.get('yedekler').get('Yedek - D Ezadez - 2026-11-19 1205.vzr');
    expect(metin).toBe(
      '{"tur":"tam","uygulama":"drovalis-zraporu","surum":3,' +
        '"firmalar":[{"id":"ana","ad":"Firma","tur":"genel"},{"id":"b2","ad":"B","tur":"akaryakit"}],' +
        '"firma":"Firma, B","olusturma":"2026-11-19T09:05:07.120Z",' +
        '"dosyalar":{"f_ana_ayarlar.json":"{\\"firmaAdi\\":\\"Firma\\"}",' +
        '"f_b2_fisler-2026.json":"[{\\"fisNo\\":\\"1\\",\\"aciklama\\":\\"\\\\\\"tırnak\\\\\\"\\"}]",' +
        '"firmalar.json":' + JSON.stringify(FIRMALAR) + ',"islem-gecmisi.json":"[]"}}',
    );
    // the stored texts come back unchanged
    expect(JSON.parse(metin).dosyalar['f_b2_fisler-2026.json']).toBe(DOSYALAR['f_b2_fisler-2026.json']);
    expect(t.kabuk.cagrilar.map(([k, a]) => [k, a.klasor, a.tut])).toEqual([
      ['veri_hepsini_oku', undefined, undefined],
      ['yedek_yaz', 'yedekler', undefined],
      ['eski_yedekleri_temizle', 'yedekler', 30],
    ]);
    expect(t.bildirimler).toEqual([['basari', 'Tam yedek alındı: ' + yol]]);
    expect(yedekDurumu()).toEqual({ son: expect.any(Date), yol, mesaj: '', otomatik: 'Uygulama her kapatıldığında tam yedek alınır.' });
  });

  it.each([
    ['an empty veri and no list held: the default firm', {}, '"firmalar":[{"id":"ana","ad":"Firma","tur":"genel"}],"firma":"Firma"', '{}'],
    ['no list held: the stored list', { 'firmalar.json': FIRMALAR }, '"firma":"Firma, Öz Petrol"', JSON.stringify({ 'firmalar.json': FIRMALAR })],
  ])('%s', async (_, dosyalar, parca, dosyaMetni) => {
    const t = kur({ dosyalar });
    const belge = await tamYedekBelgesi({ depo: t.depo, simdi: new Date('2026-01-01T00:00:00Z') });
    const metin = JSON.stringify(belge);
    expect(metin).toContain(parca);
    expect(metin.endsWith('"dosyalar":' + dosyaMetni + '}')).toBe(true);
  });

  it('a backup file that starts with a byte-order mark reads as the same document', () => {
    const metin = '{"tur":"tam","uygulama":"drovalis-zraporu","surum":3,"firmalar":[],"firma":"","olusturma":"2026-01-01T00:00:00.000Z","dosyalar":{}}';
    expect(yedekMetniniCoz('\uFEFF' + metin)).toEqual(yedekMetniniCoz(metin));
    // Not JSON: our sentence, then the parser's own message (where the text breaks) in brackets.
    for (const bozuk of ['\uFEFF', '{"tur":"tam","dosyalar":{"a', '{"tur":"tam",}', 'Yedek']) {
      let ayristirici = '';
      try {
        JSON.parse(bozuk.replace(/^\uFEFF/, ''));
      } catch (h) {
        ayristirici = h.message;
      }
      expect(ayristirici).not.toBe('');
      expect(() => yedekMetniniCoz(bozuk)).toThrow(new Error('Yedek dosyası geçerli bir JSON belgesi değil; yarım kalmış ya da bozulmuş olabilir (' + ayristirici + ')'));
    }
    expect(() => yedekMetniniCoz('[1]')).toThrow('Yedek dosyası okunamadı: yedek belgesi değil.');
  });
});

describe('backup names', () => {
  let tz;
  beforeEach(() => {
    tz = process.env.TZ;
    process.env.TZ = 'UTC';
  });
  afterEach(() => {
    if (tz === undefined) delete process.env.TZ;
    else process.env.TZ = tz;
  });
  it.each([
    ['midday', '2026-11-19T09:05:07.120Z', 'Yedek - D Ezadez - 2026-11-19 1205.vzr', 'TamYedek_20261119-090507.vzr'],
    ['23:30 UTC is the next day in Turkey', '2026-03-01T23:30:00Z', 'Yedek - D Ezadez - 2026-03-02 0230.vzr', 'TamYedek_20260301-233000.vzr'],
    ['21:00 UTC on the last day of a month', '2026-01-31T21:00:00Z', 'Yedek - D Ezadez - 2026-02-01 0000.vzr', 'TamYedek_20260131-210000.vzr'],
    ['the end of a year', '2026-12-31T22:59:59Z', 'Yedek - D Ezadez - 2027-01-01 0159.vzr', 'TamYedek_20261231-225959.vzr'],
    ['a leap day', '2028-02-28T21:00:00Z', 'Yedek - D Ezadez - 2028-02-29 0000.vzr', 'TamYedek_20280228-210000.vzr'],
  ])('%s', (_, an, kitle, kitsiz) => {
    expect(yedekAdi(new Date(an), kitAdi)).toBe(kitle);
    expect(yedekAdi(new Date(an), null)).toBe(kitsiz);
  });

  it('a name already written gets a suffix that sorts between it and the next minute', () => {
    const yazilan = new Set();
    const adlar = [];
    for (let i = 0; i < 11; i++) {
      const ad = ayirtEdiciAd('Yedek - D Ezadez - 2026-11-19 1205.vzr', yazilan);
      yazilan.add(ad);
      adlar.push(ad);
    }
    adlar.push('Yedek - D Ezadez - 2026-11-19 1206.vzr');
    expect(adlar.slice(0, 3)).toEqual([
      'Yedek - D Ezadez - 2026-11-19 1205.vzr',
      'Yedek - D Ezadez - 2026-11-19 1205_02.vzr',
      'Yedek - D Ezadez - 2026-11-19 1205_03.vzr',
    ]);
    expect([...adlar].sort()).toEqual(adlar);
  });
});

describe('taking backups', () => {
  const dakika = (n) => new Date(Date.UTC(2026, 10, 19, 9, n, 0));

  it('31 backups leave the newest 30', async () => {
    const t = kur({ yedekler: { yedekler: { 'baska.zryedek': 'x' } } });
    for (let i = 0; i < 31; i++) expect(await tamYedekAl(true, { simdi: dakika(i), dosyaAdi: kitAdi })).not.toBe(null);
    const kalan = t.yedekler();
    expect(kalan).toHaveLength(31);
    expect(kalan).toContain('baska.zryedek');
    expect(kalan).not.toContain('Yedek - D Ezadez - 2026-11-19 1200.vzr');
    expect(kalan).toContain('Yedek - D Ezadez - 2026-11-19 1201.vzr');
    expect(kalan).toContain('Yedek - D Ezadez - 2026-11-19 1230.vzr');
  });

  it('two backups in one minute keep both, also when both are in flight; pruning then drops the older', async () => {
    const eski = {};
    for (let g = 1; g <= 28; g++) eski['Yedek - D Ezadez - 2026-10-' + String(g).padStart(2, '0') + ' 1000.vzr'] = '{}';
    const t = kur({ yedekler: { yedekler: eski } });
    const a = await tamYedekAl(true, { simdi: '2026-11-19T09:05:10Z', dosyaAdi: kitAdi });
    const [b, c] = await Promise.all([
      tamYedekAl(true, { simdi: '2026-11-19T09:05:40Z', dosyaAdi: kitAdi }),
      tamYedekAl(true, { simdi: '2026-11-19T09:05:50Z', dosyaAdi: kitAdi }),
    ]);
    expect([a, b, c].map((y) => y.split('/').pop())).toEqual([
      'Yedek - D Ezadez - 2026-11-19 1205.vzr',
      'Yedek - D Ezadez - 2026-11-19 1205_02.vzr',
      'Yedek - D Ezadez - 2026-11-19 1205_03.vzr',
    ]);
    const k = t.kabuk.klasorler.get('yedekler');
    expect(JSON.parse(k.get('Yedek - D Ezadez - 2026-11-19 1205.vzr')).olusturma).toBe('2026-11-19T09:05:10.000Z');
    expect(JSON.parse(k.get('Yedek - D Ezadez - 2026-11-19 1205_03.vzr')).olusturma).toBe('2026-11-19T09:05:50.000Z');
    expect(t.yedekler()).toHaveLength(30);
    expect(t.yedekler()[0]).toBe('Yedek - D Ezadez - 2026-10-02 1000.vzr');
  });

  it.each([
    ['reading veri', { veri_hepsini_oku: new Error('Permission denied (os error 13)') }, 'Permission denied (os error 13)', false],
    ['writing the backup', { yedek_yaz: new Error('Yazılamadı: No space left on device (os error 28)') }, 'Yazılamadı: No space left on device (os error 28)', false],
    ['pruning after the write', { eski_yedekleri_temizle: new Error('Permission denied (os error 13)') }, 'Permission denied (os error 13)', true],
  ])('a failure %s: null, one error toast, the status keeps the last success', async (_, cevaplar, mesaj, dosyaKalir) => {
    const t = kur();
    const ilk = await tamYedekAl(true, { simdi: dakika(1), dosyaAdi: kitAdi });
    const onceki = yedekDurumu();
    const t2 = kur({ cevaplar });
    expect(await tamYedekAl(false, { simdi: dakika(2), dosyaAdi: kitAdi })).toBe(null);
    expect(t2.bildirimler).toEqual([['hata', 'Yedek alınamadı: ' + mesaj]]);
    expect(yedekDurumu()).toEqual({ ...onceki, mesaj });
    expect(yedekDurumu().yol).toBe(ilk);
    expect(t2.yedekler().includes('Yedek - D Ezadez - 2026-11-19 1202.vzr')).toBe(dosyaKalir);
    // quiet: no toast, the status still tells
    expect(await tamYedekAl(true, { simdi: dakika(3), dosyaAdi: kitAdi })).toBe(null);
    expect(t2.bildirimler).toHaveLength(1);
  });

  // The host names the documents it could not take; they are not in the backup, and the user is
  // told which, even for a quiet backup such as the closing one.
  it('documents left out by the host: the backup keeps its shape, the toast names them', async () => {
    const veri = {
      'firmalar.json': FIRMALAR,
      'islem-gecmisi.json': '[]',
      '/disarida': [
        { ad: 'f_b2_fisler-2026.json', neden: 'geçerli UTF-8 metin değil' },
        { ad: 'f_ana_ayarlar.json', neden: 'dosya çok büyük (en çok 1024 MiB okunur)' },
      ],
    };
    for (const sessiz of [false, true]) {
      yeniden();
      const t = kur({ cevaplar: { veri_hepsini_oku: veri } });
      const yol = await tamYedekAl(sessiz, { simdi: dakika(5), dosyaAdi: kitAdi });
      expect(yol).toBe('/sahte/kok/yedekler/Yedek - D Ezadez - 2026-11-19 1205.vzr');
      const belge = JSON.parse(t.kabuk.klasorler.get('yedekler').get('Yedek - D Ezadez - 2026-11-19 1205.vzr'));
      expect(Object.keys(belge.dosyalar)).toEqual(['firmalar.json', 'islem-gecmisi.json']);
      const uyari = [
        'hata',
        'Bu belgeler tam yedekte yok, okunamadı: f_b2_fisler-2026.json (geçerli UTF-8 metin değil), ' +
          'f_ana_ayarlar.json (dosya çok büyük (en çok 1024 MiB okunur)). ' +
          "Son sağlam hâlleri daha önceki yedeklerde olabilir; Drovalis'e bildirin.",
      ];
      expect(t.bildirimler).toEqual(sessiz ? [uyari] : [['basari', 'Tam yedek alındı: ' + yol], uyari]);
    }
    // Every other reader sees the documents alone.
    const t = kur({ cevaplar: { veri_hepsini_oku: veri } });
    expect(Object.keys(await t.depo.hepsiniOku())).toEqual(['firmalar.json', 'islem-gecmisi.json']);
    expect(disaridaKalanlarMetni([{ ad: 'a.json', neden: '' }])).toBe(
      "Bu belge tam yedekte yok, okunamadı: a.json. Son sağlam hâlleri daha önceki yedeklerde olabilir; Drovalis'e bildirin."
    );
  });
});
