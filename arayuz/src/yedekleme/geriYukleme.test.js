import { describe, it, expect } from 'vitest';
import { kabukDeposu } from '../veriKoprusu/depo.js';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { FIRMA_TURLERI } from '../uygulamaKabugu/firmaTurleri.jsx';
import { yedegiBirlestir, anahtarliKayit, kimlikHaritasiOlustur, YEDEK_DEGIL } from './geriYukleme.js';

const liste = (aktif, ...firmalar) => JSON.stringify({ aktif, liste: firmalar.map(([id, ad, tur]) => ({ id, ad, tur })) });
const LISTE = { aktif: 'ana', liste: [{ id: 'ana', ad: 'Ada Gıda', tur: 'genel' }, { id: 'b2', ad: 'Öz Petrol', tur: 'akaryakit' }] };

const z = (sicilNo, tarih, zNo, ek = {}) => ({ anahtar: sicilNo + '__' + tarih + '__' + zNo, sicilNo, tarih, zNo, yil: tarih.slice(0, 4), nakit: '100', pos: '50', ...ek });
const yakit = (sicilNo, tarih, zNo, cinsi, ek = {}) => ({ anahtar: [sicilNo, tarih, zNo, cinsi].join('__'), sicilNo, tarih, zNo, cinsi, litre: '10', tutar: '400', ...ek });
const AKTARIM = { tarih: '2026-03-05T10:00:00.000Z', dosya: 'Orka 2026-03.xls' };
const tam = (dosyalar, ek = {}) => ({
  tur: 'tam',
  uygulama: 'drovalis-zraporu',
  surum: 3,
  firmalar: LISTE.liste,
  firma: 'Ada Gıda, Öz Petrol',
  olusturma: '2026-11-19T09:05:07.120Z',
  dosyalar: Object.fromEntries(Object.entries(dosyalar).map(([ad, v]) => [ad, typeof v === 'string' ? v : JSON.stringify(v)])),
  ...ek,
});

async function calistir(dosyalar, belge, secenekler = {}) {
  const kabuk = sahteKabuk({ dosyalar: { 'firmalar.json': liste('ana', ['ana', 'Ada Gıda', 'genel'], ['b2', 'Öz Petrol', 'akaryakit']), ...dosyalar } });
  const depo = kabukDeposu(kabuk.cagir);
  let sayi = 0;
  const sonuc = await yedegiBirlestir(belge, { depo, firmaListesi: LISTE, turler: FIRMA_TURLERI, yeniKimlik: () => 'yeni' + ++sayi, ...secenekler }).catch((h) => h);
  const oku = (ad) => (kabuk.veri.has(ad) ? JSON.parse(kabuk.veri.get(ad)) : undefined);
  return { sonuc, veri: kabuk.veri, oku };
}

describe('merging a backup into the current data', () => {
  const kilitli = z('0001', '2026-03-01', '12', { aktarim: AKTARIM });
  const serbest = z('0001', '2026-03-02', '13');
  const vakalar = [
    {
      ad: 'a changed incoming copy of an exported record is skipped and counted as locked',
      dosyalar: { 'f_ana_zraporu-2026.json': [kilitli] },
      belge: tam({ 'f_ana_zraporu-2026.json': [{ ...kilitli, nakit: '999' }] }),
      ozet: 'Tam yedek yüklendi: 1 Z raporu, 2 firma (19.11.2026). Muhasebeye aktarılmış 1 Z raporu kilitli olduğu için değiştirilmedi.',
      sonra: { 'f_ana_zraporu-2026.json': [kilitli] },
    },
    {
      ad: 'an identical copy of an exported record is not counted',
      dosyalar: { 'f_ana_zraporu-2026.json': [kilitli] },
      belge: tam({ 'f_ana_zraporu-2026.json': [kilitli] }),
      ozet: 'Tam yedek yüklendi: 1 Z raporu, 2 firma (19.11.2026).',
      sonra: { 'f_ana_zraporu-2026.json': [kilitli] },
    },
    {
      ad: 'a stored exported record without a key, identical to the incoming one, is not counted as locked',
      dosyalar: { 'f_ana_zraporu-2026.json': [(({ anahtar, ...k }) => k)(kilitli)] },
      belge: tam({ 'f_ana_zraporu-2026.json': [(({ anahtar, ...k }) => k)(kilitli)] }),
      ozet: 'Tam yedek yüklendi: 1 Z raporu, 2 firma (19.11.2026).',
      sonra: { 'f_ana_zraporu-2026.json': [(({ anahtar, ...k }) => k)(kilitli)] },
    },
    {
      ad: 'a stored exported record without a key and its keyed incoming copy are the same record, not a locked change',
      dosyalar: { 'f_ana_zraporu-2026.json': [(({ anahtar, ...k }) => k)(kilitli)] },
      belge: tam({ 'f_ana_zraporu-2026.json': [kilitli] }),
      ozet: 'Tam yedek yüklendi: 1 Z raporu, 2 firma (19.11.2026).',
      sonra: { 'f_ana_zraporu-2026.json': [(({ anahtar, ...k }) => k)(kilitli)] },
    },
    {
      ad: 'stored documents that are no JSON or JSON of another shape are left untouched and named in the summary',
      dosyalar: { 'f_ana_zraporu-2026.json': { degil: 'dizi' }, 'f_b2_musteriler.json': '[{"ad":', 'f_ana_ayarlar.json': [1] },
      belge: tam({
        'f_ana_zraporu-2026.json': [serbest],
        'f_b2_musteriler.json': [{ ad: 'Kuzey', plakalar: [] }],
        'f_ana_ayarlar.json': { firmaAdi: 'Ada Gıda' },
      }),
      ozet:
        'Tam yedek yüklendi: 0 Z raporu, 2 firma (19.11.2026). Kayıtlı “f_ana_ayarlar.json”, “f_ana_zraporu-2026.json”, ' +
        '“f_b2_musteriler.json” bozuk olduğu için dokunulmadı; yedekteki karşılığı alınmadı.',
      sonra: { 'f_ana_zraporu-2026.json': { degil: 'dizi' }, 'f_ana_ayarlar.json': [1] },
      metinler: { 'f_b2_musteriler.json': '[{"ad":' },
    },
    {
      ad: 'new firms whose settings carry no name keep the names the backup lists them under',
      belge: tam(
        {
          'firmalar.json': liste('p1', ['p1', 'Kuzey Akaryakıt', 'akaryakit']),
          'f_p1_ayarlar.json': { subeler: [] },
          'f_p2_ayarlar.json': { firmaAdi: 'İstasyon' },
          'f_p3_zraporu-2026.json': [serbest],
        },
        { firmalar: [{ id: 'p1', ad: '', tur: 'akaryakit' }, { id: 'p2', ad: 'Öz Petrol Batı', tur: 'akaryakit' }, { id: 'p3', ad: 'Ada Büfe', tur: 'genel' }] }
      ),
      ozet: 'Tam yedek yüklendi: 1 Z raporu, 5 firma (19.11.2026).',
      liste: [['ana', 'Ada Gıda', 'genel'], ['b2', 'Öz Petrol', 'akaryakit'], ['p1', 'Kuzey Akaryakıt', 'akaryakit'], ['p2', 'Öz Petrol Batı', 'akaryakit'], ['p3', 'Ada Büfe', 'genel']],
    },
    {
      ad: 'a monthly backup of a new firm keeps the name in `firma` when its settings carry none',
      belge: { tur: 'aylik', firmaTuru: 'akaryakit', firmaId: 'yeni7', firma: 'Deniz Petrol', donem: '2024-02', zRaporlari: [], ayarlar: { subeler: [] } },
      ozet: 'Şubat 2024 dönemi yüklendi: 0 Z raporu (Deniz Petrol).',
      liste: [['ana', 'Ada Gıda', 'genel'], ['b2', 'Öz Petrol', 'akaryakit'], ['yeni7', 'Deniz Petrol', 'akaryakit']],
    },
    {
      ad: 'a record in both is replaced whole, one only here stays, the result in date order',
      dosyalar: { 'f_ana_zraporu-2026.json': [{ ...serbest, not: 'eski' }, z('0002', '2026-04-01', '1')] },
      belge: tam({ 'f_ana_zraporu-2026.json': [serbest, z('0001', '2026-01-09', '2')] }),
      ozet: 'Tam yedek yüklendi: 2 Z raporu, 2 firma (19.11.2026).',
      sonra: { 'f_ana_zraporu-2026.json': [z('0001', '2026-01-09', '2'), serbest, z('0002', '2026-04-01', '1')] },
    },
    {
      ad: 'a firm missing from the list is appended with its kind, its slips counted as extra',
      belge: tam(
        {
          'firmalar.json': liste('ist', ['ist', 'Yol İstasyonu', 'akaryakit']),
          'f_ist_zraporu-2025.json': [yakit('77', '2025-06-01', '4', 'Motorin')],
          'f_ist_fisler-2025.json': [{ id: 'f1', tarih: '2025-06-01', plaka: '34 AB 12', tutar: '500' }],
          'f_ist_musteriler.json': [{ ad: 'Kuzey Nakliyat', plakalar: ['34 AB 12'] }],
        },
        { firmalar: [{ id: 'ist', ad: 'Yol İstasyonu', tur: 'akaryakit' }] }
      ),
      ozet: 'Tam yedek yüklendi: 1 Z raporu, 2 ek kayıt (fiş/müşteri), 3 firma (19.11.2026).',
      liste: [['ana', 'Ada Gıda', 'genel'], ['b2', 'Öz Petrol', 'akaryakit'], ['ist', 'Yol İstasyonu', 'akaryakit']],
      sonra: { 'f_ist_musteriler.json': [{ ad: 'Kuzey Nakliyat', plakalar: ['34 AB 12'] }] },
    },
    {
      ad: 'slips and customers of a firm the backup names general are skipped and count 0',
      belge: tam({ 'f_ana_fisler-2026.json': [{ id: 'f1', tarih: '2026-01-02' }], 'f_ana_musteriler.json': [{ ad: 'X', plakalar: [] }] }),
      ozet: 'Tam yedek yüklendi: 0 Z raporu, 2 firma (19.11.2026).',
      sonra: { 'f_ana_fisler-2026.json': undefined, 'f_ana_musteriler.json': undefined },
    },
    {
      ad: 'a firm the backup does not name but that has slips is added as a fuel station',
      belge: tam({ 'f_yok9_fisler-2026.json': [{ id: 'f1', tarih: '2026-01-02' }] }),
      ozet: 'Tam yedek yüklendi: 0 Z raporu, 1 ek kayıt (fiş/müşteri), 3 firma (19.11.2026).',
      liste: [['ana', 'Ada Gıda', 'genel'], ['b2', 'Öz Petrol', 'akaryakit'], ['yok9', 'Firma', 'akaryakit']],
    },
    {
      ad: 'the import record, the audit log and the version file are never restored',
      dosyalar: { 'tasima.json': '{"esleme":[]}', 'islem-gecmisi.json': '[]', 'surum.txt': '3.0.0' },
      belge: tam({ 'tasima.json': '{"esleme":[{"tur":"genel"}]}', 'islem-gecmisi.json': '[{"kod":"x"}]', 'surum.txt': '1.0.0' }),
      ozet: 'Tam yedek yüklendi: 0 Z raporu, 2 firma (19.11.2026).',
      metinler: { 'tasima.json': '{"esleme":[]}', 'islem-gecmisi.json': '[]', 'surum.txt': '3.0.0' },
    },
    {
      ad: 'a monthly backup of an unknown id merges into the firm of the same name (case and accents aside)',
      dosyalar: { 'f_b2_musteriler.json': [{ ad: 'Kuzey', plakalar: ['06 A 1'] }], 'f_b2_ayarlar.json': { firmaAdi: 'Öz Petrol' } },
      belge: {
        tur: 'aylik',
        firmaId: 'eski42',
        firma: 'OZ PETROL',
        donem: '2024-03',
        zRaporlari: [yakit('9', '2024-03-01', '1', 'Benzin'), yakit('9', '2024-03-01', '1', 'LPG')],
        ayarlar: { firmaAdi: 'OZ PETROL' },
        fisler: [{ id: 'a', tarih: '2024-03-04' }],
        musteriler: [{ ad: 'kuzey', plakalar: ['06 B 2'] }],
      },
      ozet: 'Mart 2024 dönemi yüklendi: 2 Z raporu, 1 fisler (OZ PETROL).',
      liste: [['ana', 'Ada Gıda', 'genel'], ['b2', 'Öz Petrol', 'akaryakit']],
      sonra: { 'f_b2_musteriler.json': [{ ad: 'Kuzey', plakalar: ['06 A 1', '06 B 2'] }] },
      adet: { 'f_b2_zraporu-2024.json': 2, 'f_b2_fisler-2024.json': 1 },
    },
    {
      ad: 'records without a key get one from serial, date, Z number and kind instead of collapsing',
      belge: {
        tur: 'aylik',
        firmaTuru: 'akaryakit',
        firmaId: 'b2',
        firma: 'Öz Petrol',
        donem: '2024-05',
        zRaporlari: [
          { sicilNo: '9', tarih: '2024-05-01', zNo: '3', cinsi: 'Benzin' },
          { sicilNo: '9', tarih: '2024-05-01', zNo: '3', cinsi: 'LPG' },
          { sicilNo: '9', tarih: '2024-05-02', zNo: '4', cinsi: 'LPG' },
          'bozuk',
          { tutar: 5 },
        ],
      },
      ozet: 'Mayıs 2024 dönemi yüklendi: 3 Z raporu (Öz Petrol). Biçimi bozuk 2 kayıt atlandı.',
      adet: { 'f_b2_zraporu-2024.json': 3 },
    },
  ];

  it.each(vakalar)('$ad', async (v) => {
    const dosyalar = Object.fromEntries(Object.entries(v.dosyalar || {}).map(([a, d]) => [a, typeof d === 'string' ? d : JSON.stringify(d)]));
    const { sonuc, oku, veri } = await calistir(dosyalar, v.belge);
    if (v.liste) expect(sonuc.liste.map((f) => [f.id, f.ad, f.tur])).toEqual(v.liste);
    expect(sonuc.ozet).toBe(v.ozet);
    if (v.liste) {
      expect(sonuc.liste.map((f) => [f.id, f.ad, f.tur])).toEqual(v.liste);
      expect(oku('firmalar.json').liste.map((f) => [f.id, f.ad, f.tur])).toEqual(v.liste);
    }
    for (const [ad, beklenen] of Object.entries(v.sonra || {})) expect(oku(ad)).toEqual(beklenen);
    for (const [ad, beklenen] of Object.entries(v.metinler || {})) expect(veri.get(ad)).toBe(beklenen);
    for (const [ad, n] of Object.entries(v.adet || {})) expect(oku(ad)).toHaveLength(n);
  });

  it('restoring the same backup twice leaves the same documents and the same summary', async () => {
    const belge = tam({
      'f_ana_zraporu-2026.json': [kilitli, serbest],
      'f_ana_ayarlar.json': { firmaAdi: 'Ada Gıda', subeler: [{ id: 's1', kod: 'MRK', ad: 'Merkez', matrahHesaplari: [] }] },
      'f_yeni_fisler-2026.json': [{ id: 'f1', tarih: '2026-01-02' }],
    });
    const kabuk = sahteKabuk({ dosyalar: { 'f_ana_zraporu-2026.json': JSON.stringify([{ ...kilitli, nakit: '1' }]) } });
    const secenek = { depo: kabukDeposu(kabuk.cagir), firmaListesi: LISTE, turler: FIRMA_TURLERI };
    const bir = await yedegiBirlestir(belge, secenek);
    const ilk = new Map(kabuk.veri);
    const iki = await yedegiBirlestir(belge, { ...secenek, firmaListesi: { aktif: bir.aktif, liste: bir.liste } });
    expect(iki.ozet).toBe(bir.ozet);
    expect(bir.ozet).toBe('Tam yedek yüklendi: 2 Z raporu, 1 ek kayıt (fiş/müşteri), 3 firma (19.11.2026). Muhasebeye aktarılmış 1 Z raporu kilitli olduğu için değiştirilmedi.');
    expect(new Map(kabuk.veri)).toEqual(ilk);
  });

  it('a firm id in a file name is used only for a firm of the same kind; the id map only for the older programs', async () => {
    // "b2" is a fuel station here; the backup's "b2" is a general business.
    const a = await calistir({}, tam({ 'f_b2_zraporu-2026.json': [serbest], 'f_b2_ayarlar.json': { firmaAdi: 'Başka Gıda' } }, { firmalar: [{ id: 'b2', ad: 'Başka Gıda', tur: 'genel' }] }));
    expect(a.sonuc.liste.map((f) => [f.id, f.ad, f.tur])).toEqual([['ana', 'Ada Gıda', 'genel'], ['b2', 'Öz Petrol', 'akaryakit'], ['yeni1', 'Başka Gıda', 'genel']]);
    expect(a.oku('f_yeni1_zraporu-2026.json')).toEqual([serbest]);
    expect(a.oku('f_b2_zraporu-2026.json')).toBeUndefined();
    expect(a.oku('f_b2_ayarlar.json')).toBeUndefined();

    const harita = kimlikHaritasiOlustur({ esleme: [{ kaynak: 'C:\\Eski', tur: 'genel', eskiId: 'x1', yeniId: 'ana', ad: 'Ada' }] });
    expect(harita).toEqual({ 'genel:x1': 'ana' });
    const aylik = (uygulama) => ({ tur: 'aylik', uygulama, firmaId: 'x1', firma: 'Eski Dükkân', donem: '2025-02', zRaporlari: [serbest] });
    const eski = await calistir({}, aylik('munelka'), { kimlikHaritasi: harita });
    expect(eski.oku('f_ana_zraporu-2025.json')).toEqual([serbest]);
    const bizim = await calistir({}, aylik('drovalis-zraporu'), { kimlikHaritasi: harita });
    expect(bizim.oku('f_ana_zraporu-2025.json')).toBeUndefined();
    expect(bizim.oku('f_x1_zraporu-2025.json')).toEqual([serbest]);
    expect(bizim.sonuc.liste.at(-1)).toEqual({ id: 'x1', ad: 'Eski Dükkân', tur: 'genel' });
  });

  it('settings are merged into stored ones, taken whole where none are stored, and rename the firm', async () => {
    const gelen = { firmaAdi: 'Ada Gıda Ltd.', vergiNo: '1234567890', kasaHesap: '100.07', subeler: [{ id: 's9', kod: 'S9', ad: 'Dokuz', matrahHesaplari: [] }] };
    const bos = await calistir({}, tam({ 'f_ana_ayarlar.json': gelen }));
    const yazilan = bos.oku('f_ana_ayarlar.json');
    expect([yazilan.firmaAdi, yazilan.vergiNo, yazilan.kasaHesap, yazilan.subeler.map((s) => s.id)]).toEqual(['Ada Gıda Ltd.', '1234567890', '100.07', ['s9']]);
    expect(bos.sonuc.liste[0]).toEqual({ id: 'ana', ad: 'Ada Gıda Ltd.', tur: 'genel' });
    expect(bos.oku('firmalar.json').liste[0].ad).toBe('Ada Gıda Ltd.');

    const dolu = await calistir({ 'f_ana_ayarlar.json': JSON.stringify({ firmaAdi: 'Ada Gıda', kasaHesap: '100.01', subeler: [{ id: 's1', kod: 'MRK', ad: 'Merkez', matrahHesaplari: [] }] }) }, tam({ 'f_ana_ayarlar.json': gelen }));
    const birlesik = dolu.oku('f_ana_ayarlar.json');
    expect([birlesik.firmaAdi, birlesik.kasaHesap, birlesik.subeler.map((s) => s.id)]).toEqual(['Ada Gıda', '100.01', ['s1', 's9']]);
    expect(dolu.sonuc.listeDegisti).toBe(false);
  });

  it('two firms that each had a branch without an id: the incoming branch stays its own, with its registers and Z reports', async () => {
    const kayitli = { firmaAdi: 'Ada Gıda', subeler: [{ kod: 'A', ad: 'Ana', matrahHesaplari: [] }], okcs: [{ sicilNo: '0001', subeId: 'sube-1' }] };
    const gelen = { firmaAdi: 'Ada Gıda', subeler: [{ kod: 'B', ad: 'Gelen', matrahHesaplari: [] }], okcs: [{ sicilNo: '0009', subeId: 'sube-1' }] };
    const kendi = z('0001', '2026-03-01', '1', { subeId: 'sube-1' });
    const gelenZ = z('0009', '2026-03-01', '5', { subeId: 'sube-1' });
    for (const belge of [
      tam({ 'f_ana_ayarlar.json': gelen, 'f_ana_zraporu-2026.json': [gelenZ] }),
      { tur: 'aylik', firmaId: 'ana', firma: 'Ada Gıda', donem: '2026-03', zRaporlari: [gelenZ], ayarlar: gelen },
    ]) {
      const r = await calistir({ 'f_ana_ayarlar.json': JSON.stringify(kayitli), 'f_ana_zraporu-2026.json': JSON.stringify([kendi]) }, belge);
      const ayarlar = r.oku('f_ana_ayarlar.json');
      const subesi = (subeId) => ayarlar.subeler.find((s) => s.id === subeId).kod;
      expect(ayarlar.subeler.map((s) => s.kod)).toEqual(['A', 'B']);
      expect(ayarlar.okcs.map((o) => [o.sicilNo, subesi(o.subeId)])).toEqual([['0001', 'A'], ['0009', 'B']]);
      expect(r.oku('f_ana_zraporu-2026.json').map((k) => [k.sicilNo, subesi(k.subeId)])).toEqual([['0001', 'A'], ['0009', 'B']]);
    }
  });

  it('refuses what is no backup, a bad period or a damaged document with one clear message, and says what was written', async () => {
    for (const [belge, mesaj] of [
      [{ tur: 'baska' }, YEDEK_DEGIL],
      [[1, 2], YEDEK_DEGIL],
      [{ tur: 'aylik', firmaId: 'ana', donem: '2024-13', zRaporlari: [] }, 'Aylık yedeğin dönemi “2024-13” okunamadı; dönem YYYY-AA biçiminde (ör. 2024-03) olmalı'],
      [{ tur: 'aylik', firmaId: 'ana', donem: 'Mart 2024' }, 'Aylık yedeğin dönemi “Mart 2024” okunamadı; dönem YYYY-AA biçiminde (ör. 2024-03) olmalı'],
      [{ tur: 'tam', dosyalar: 'yok' }, 'Yedekte belge listesi yok ya da bozuk; yedek yarım kalmış ya da elle değiştirilmiş olabilir'],
    ]) {
      const { sonuc, veri } = await calistir({}, belge);
      expect(sonuc).toBeInstanceOf(Error);
      expect(sonuc.message).toBe(mesaj);
      expect([...veri.keys()]).toEqual(['firmalar.json']);
    }
    // The settings come first and are written; the broken Z document stops the restore there.
    const { sonuc, veri } = await calistir({}, tam({ 'f_ana_zraporu-2026.json': '[{"anahtar":', 'f_ana_ayarlar.json': { firmaAdi: 'Yeni Ad' } }));
    expect(sonuc.message).toBe('Yedekteki “f_ana_zraporu-2026.json” okunamadı; geçerli bir JSON belgesi değil');
    expect(sonuc.yazilanlar).toEqual(['f_ana_ayarlar.json']);
    expect(JSON.parse(veri.get('firmalar.json')).liste[0].ad).toBe('Ada Gıda'); // the list is saved only at the end
  });

  // Each would otherwise have added an empty firm "Firma" (or "İstasyon") and said it restored.
  it.each([
    ['neither a firm id nor a name', { tur: 'aylik', donem: '2026-12', zRaporlari: [] }],
    ['a blank id and a blank name', { tur: 'aylik', firmaId: '  ', firma: '', donem: '2026-12', zRaporlari: [z('0001', '2026-12-01', '1')] }],
    ['an id and a name that are no text', { tur: 'aylik', firmaId: { id: 'ana' }, firma: ['Ada Gıda'], donem: '2026-12', zRaporlari: [] }],
    ['Z reports that are text, with no firm', { tur: 'aylik', donem: '2026-12', zRaporlari: 'x' }],
    ['Z reports that are text, for a known firm', { tur: 'aylik', firmaId: 'ana', firma: 'Ada Gıda', donem: '2026-12', zRaporlari: 'x', ayarlar: { firmaAdi: 'Yeni Ad' } }],
    ['Z reports that are null', { tur: 'aylik', firmaId: 'ana', donem: '2026-12', zRaporlari: null }],
    ['Z reports that are one record, not a list', { tur: 'aylik', firmaId: 'ana', donem: '2026-12', zRaporlari: z('0001', '2026-12-01', '1') }],
    ['slips that are an object', { tur: 'aylik', firmaId: 'b2', firma: 'Öz Petrol', donem: '2026-12', zRaporlari: [], fisler: { id: 1 } }],
    ['customers that are text', { tur: 'aylik', firmaTuru: 'akaryakit', firmaId: 'b2', donem: '2026-12', zRaporlari: [], musteriler: 'Ali' }],
  ])('refuses a monthly backup with %s as no backup, and changes nothing', async (_ad, belge) => {
    const kayitli = { 'f_ana_zraporu-2026.json': JSON.stringify([z('0001', '2026-12-02', '2')]), 'f_ana_ayarlar.json': JSON.stringify({ firmaAdi: 'Ada Gıda' }) };
    const { sonuc, veri } = await calistir(kayitli, belge);
    expect(sonuc).toBeInstanceOf(Error);
    expect(sonuc.message).toBe(YEDEK_DEGIL);
    expect(sonuc.yazilanlar).toEqual([]);
    expect(Object.fromEntries(veri)).toEqual({ 'firmalar.json': liste('ana', ['ana', 'Ada Gıda', 'genel'], ['b2', 'Öz Petrol', 'akaryakit']), ...kayitli });
  });

  it('takes a monthly backup named by its firm id alone or by its firm name alone, and one without Z reports', async () => {
    const yalnizKimlik = await calistir({}, { tur: 'aylik', firmaId: 'ana', donem: '2026-12', zRaporlari: [z('0001', '2026-12-01', '1')] });
    expect(yalnizKimlik.sonuc.ozet).toBe('Aralık 2026 dönemi yüklendi: 1 Z raporu.');
    expect(yalnizKimlik.oku('f_ana_zraporu-2026.json')).toHaveLength(1);
    const yalnizAd = await calistir({}, { tur: 'aylik', firma: 'ada gida', donem: '2026-12', zRaporlari: [z('0001', '2026-12-01', '1')] });
    expect(yalnizAd.sonuc.listeDegisti).toBe(false);
    expect(yalnizAd.oku('f_ana_zraporu-2026.json')).toHaveLength(1);
    const eskiKimlik = await calistir({}, { tur: 'aylik', uygulama: 'munelka', firmaId: 7, donem: '2026-12', ayarlar: { firmaAdi: 'Yedi Ltd' } });
    expect(eskiKimlik.sonuc.ozet).toBe('Aralık 2026 dönemi yüklendi: 0 Z raporu.');
    expect(eskiKimlik.sonuc.liste.at(-1)).toEqual({ id: '7', ad: 'Yedi Ltd', tur: 'genel' });
  });

  it('skips and counts entries of the wrong shape and takes only plain letter-and-digit firm ids', async () => {
    const belge = tam(
      {
        'firmalar.json': { aktif: 'x', liste: [{ id: '../x', ad: 'Kötü', tur: 'genel' }, { id: 'ok1', ad: 'İyi', tur: 'genel' }, 'bozuk'] },
        'f_ana_zraporu-2026.json': { degil: 'dizi' },
        'f_ana_ayarlar.json': '\uFEFF{"firmaAdi":"Ada Gıda"}',
      },
      { firmalar: [] }
    );
    const { sonuc } = await calistir({}, belge);
    expect(sonuc.liste.map((f) => f.id)).toEqual(['ana', 'b2', 'ok1']);
    expect(sonuc.ozet).toBe('Tam yedek yüklendi: 0 Z raporu, 3 firma (19.11.2026). Biçimi bozuk 3 kayıt atlandı.');
    const aylik = await calistir({}, { tur: 'aylik', firmaId: 'a/b', firma: '', donem: '2024-01', zRaporlari: [] });
    expect(aylik.sonuc.liste.at(-1)).toEqual({ id: 'yeni1', ad: 'Firma', tur: 'genel' });
    expect(aylik.sonuc.ozet).toBe('Ocak 2024 dönemi yüklendi: 0 Z raporu.');
  });

  it('a backup of 10,000 firms adds them all in one pass', async () => {
    const firmalar = Array.from({ length: 10000 }, (_, i) => ({ id: 'f' + i, ad: 'Firma ' + i, tur: i % 2 ? 'akaryakit' : 'genel' }));
    const { sonuc, oku } = await calistir({}, tam({ 'firmalar.json': { aktif: 'f0', liste: firmalar } }, { firmalar }));
    expect(sonuc.ozet).toBe('Tam yedek yüklendi: 0 Z raporu, 10002 firma (19.11.2026).');
    expect(oku('firmalar.json').liste.at(-1)).toEqual({ id: 'f9999', ad: 'Firma 9999', tur: 'akaryakit' });
    expect(oku('firmalar.json').aktif).toBe('ana');
  }, 30000);

  it('a record keeps its own key; one without gets the form key', () => {
    expect(anahtarliKayit({ anahtar: 'k', sicilNo: '1' })).toEqual({ anahtar: 'k', sicilNo: '1' });
    expect(anahtarliKayit({ sicilNo: '1', tarih: '2024-01-02', zNo: ' 7 ' }).anahtar).toBe('1__2024-01-02__7');
    expect(anahtarliKayit({ sicilNo: '1', tarih: '2024-01-02', zNo: '7', cinsi: 'LPG' }).anahtar).toBe('1__2024-01-02__7__LPG');
    expect(anahtarliKayit({ tarih: '2024-01-02' })).toBeNull();
  });
});
