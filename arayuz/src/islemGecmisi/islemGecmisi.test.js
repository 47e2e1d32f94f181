// @vitest-environment jsdom
import { describe, it, expect, beforeEach, afterEach, vi } from 'vitest';
import * as XLSX from '@e965/xlsx';
import { kabukDeposu } from '../veriKoprusu/depo.js';
import { base64Baytlar } from '../veriKoprusu/base64.js';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { kitiYukle } from '../../kit/sinama-yardimcisi.mjs';
import { islemleriSuz, kayitTanimi } from './kurallar.js';
import { islemGecmisiBagla, islemKaydet, islemGecmisiBekle, islemGecmisiOku } from './islemGecmisiServisi.js';
import { islemGecmisiniAktar } from './aktarmaServisi.js';

const FIRMALAR = '{"aktif":"ana","liste":[{"id":"ana","ad":"Örnek Gıda","tur":"genel"}]}';
const GUNLUK = 'islem-gecmisi.json';

function kur({ dosyalar = { 'firmalar.json': FIRMALAR }, cevaplar } = {}) {
  const kabuk = sahteKabuk({ dosyalar, cevaplar });
  const depo = kabukDeposu(kabuk.cagir);
  islemGecmisiBagla(depo);
  return { kabuk, depo, gunluk: () => kabuk.veri.get(GUNLUK), yazilar: () => kabuk.cagrilar.filter(([k]) => k === 'veri_yaz') };
}

afterEach(() => {
  islemGecmisiBagla(null);
  vi.useRealTimers();
});

describe('writing an entry', () => {
  it('appends entries in call order, keys in order, texts cut, the firm named at write time', async () => {
    const t = kur();
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-03-05T09:07:01.250Z'));
    islemKaydet('kayit.silindi', { firmaId: 'ana', kayit: 'Z'.repeat(250), ayrinti: 'a'.repeat(600) });
    islemKaydet('firma.silindi', { kayit: 'B', ayrinti: 'listeden kaldırıldı' });
    islemKaydet('ayar.degisti', { firmaId: 'yok1', kayit: 'Firma ayarları' });
    islemKaydet('oturum.acildi', { kayit: 'başka dağıtımın kodu' });
    islemKaydet('guncelleme.kuruldu');
    await islemGecmisiBekle();
    expect(t.gunluk()).toBe(
      JSON.stringify([
        { zaman: '2026-03-05T09:07:01.250Z', kod: 'kayit.silindi', firmaId: 'ana', kayit: 'Z'.repeat(200), ayrinti: 'a'.repeat(500), firmaAdi: 'Örnek Gıda' },
        { zaman: '2026-03-05T09:07:01.250Z', kod: 'firma.silindi', firmaId: '', kayit: 'B', ayrinti: 'listeden kaldırıldı' },
        { zaman: '2026-03-05T09:07:01.250Z', kod: 'ayar.degisti', firmaId: 'yok1', kayit: 'Firma ayarları', ayrinti: '' },
        { zaman: '2026-03-05T09:07:01.250Z', kod: 'guncelleme.kuruldu', firmaId: '', kayit: '', ayrinti: '' },
      ]),
    );
  });

  it('an unknown code, or no store yet, changes nothing', async () => {
    const t = kur();
    islemKaydet('kullanici.eklendi', { kayit: 'x' });
    islemGecmisiBagla(null);
    islemKaydet('kayit.silindi', { kayit: 'x' });
    await islemGecmisiBekle();
    expect(t.kabuk.cagrilar).toEqual([]);
  });

  it('keeps entries exactly one year old and drops older ones and non-entries', async () => {
    const eski = [
      { zaman: '2025-03-05T09:07:01.249Z', kod: 'kayit.silindi', firmaId: '', kayit: 'bir milisaniye eski', ayrinti: '' },
      { zaman: '2025-03-05T09:07:01.250Z', kod: 'kayit.silindi', firmaId: '', kayit: 'tam bir yıl', ayrinti: '' },
      'metin',
      null,
      { kod: 'kayit.silindi' },
      { zaman: '2026-01-01T00:00:00.000Z', kod: 'ayar.degisti', firmaId: '', kayit: 'yeni', ayrinti: '' },
    ];
    const t = kur({ dosyalar: { [GUNLUK]: JSON.stringify(eski) } });
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-03-05T09:07:01.250Z'));
    islemKaydet('ayar.degisti', { kayit: 'son' });
    await islemGecmisiBekle();
    expect(JSON.parse(t.gunluk()).map((k) => k.kayit)).toEqual(['tam bir yıl', 'yeni', 'son']);
  });

  it('a log the host cannot read is never written over; the next write goes on', async () => {
    let okunamaz = true;
    const t = kur({
      dosyalar: { [GUNLUK]: '[{"zaman":"2026-03-01T00:00:00.000Z","kod":"ayar.degisti","firmaId":"","kayit":"eski","ayrinti":""}]' },
      cevaplar: {
        veri_oku: (a, k) => {
          if (a.ad === GUNLUK && okunamaz) throw 'Okunamadı: Input/output error (os error 5)';
          return k.veri.has(a.ad) ? k.veri.get(a.ad) : null;
        },
      },
    });
    const once = t.gunluk();
    islemKaydet('kayit.silindi', { kayit: 'kaybolur' });
    await islemGecmisiBekle();
    expect(t.gunluk()).toBe(once);
    expect(t.yazilar()).toEqual([]);
    okunamaz = false;
    islemKaydet('kayit.silindi', { kayit: 'yazılır' });
    await islemGecmisiBekle();
    expect(JSON.parse(t.gunluk()).map((k) => k.kayit)).toEqual(['eski', 'yazılır']);
  });

  it.each([
    ['an object', '{"kayitlar":[]}'],
    ['text that is not JSON', '[{"zaman":"2026-'],
    ['a byte-order mark and a string', '\uFEFF"x"'],
  ])('a log that is %s is set aside before the first new entry', async (_, bozuk) => {
    const t = kur({ dosyalar: { [GUNLUK]: bozuk } });
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(2026, 2, 5, 9, 7, 1));
    islemKaydet('kayit.silindi', { kayit: 'ilk' });
    islemKaydet('kayit.silindi', { kayit: 'ikinci' });
    await islemGecmisiBekle();
    expect(t.kabuk.veri.get('islem-gecmisi-bozuk-20260305-090701.json')).toBe(bozuk);
    expect(JSON.parse(t.gunluk()).map((k) => k.kayit)).toEqual(['ilk', 'ikinci']);
    expect([...t.kabuk.veri.keys()].filter((a) => a.startsWith('islem-gecmisi-bozuk'))).toHaveLength(1);
  });

  it('when the damaged log cannot be set aside, or veri is not writable, nothing is replaced and nothing throws', async () => {
    const t = kur({
      dosyalar: { [GUNLUK]: '{}' },
      cevaplar: { veri_yaz: new Error('Yazılamadı: Read-only file system (os error 30)') },
    });
    expect(() => islemKaydet('kayit.silindi', { kayit: 'x' })).not.toThrow();
    islemKaydet('kayit.silindi', { kayit: 'y' });
    await expect(islemGecmisiBekle()).resolves.toBeUndefined();
    expect(t.gunluk()).toBe('{}');
    expect(t.yazilar()).toHaveLength(2); // each entry tried the set-aside copy, never the log
    expect(t.yazilar().every(([, a]) => a.ad !== GUNLUK)).toBe(true);
  });

  it.each([
    ['missing', {}, []],
    ['damaged', { [GUNLUK]: '{"a":1}' }, []],
    ['an array', { [GUNLUK]: '[{"kod":"x"}]' }, [{ kod: 'x' }]],
  ])('reading a %s log', async (_, dosyalar, beklenen) => {
    const t = kur({ dosyalar });
    expect(await islemGecmisiOku(t.depo)).toEqual(beklenen);
  });

  it('a failed read gives the empty list', async () => {
    const t = kur({ cevaplar: { veri_oku: new Error('Okunamadı: x') } });
    expect(await islemGecmisiOku(t.depo)).toEqual([]);
  });
});

describe('islemleriSuz', () => {
  let tz;
  beforeEach(() => {
    tz = process.env.TZ;
    process.env.TZ = 'Europe/Istanbul';
  });
  afterEach(() => {
    if (tz === undefined) delete process.env.TZ;
    else process.env.TZ = tz;
  });
  const k = (zaman, kod, kayit, ekler = {}) => ({ zaman, kod, firmaId: '', kayit, ayrinti: '', ...ekler });
  const KAYITLAR = [
    k('2026-02-28T21:00:00.000Z', 'kayit.silindi', 'ilk gün başı'), // 1 Mar 00:00 local
    k('2026-03-10T08:00:00.000Z', 'ayar.degisti', 'Firma ayarları', { firmaAdi: 'ÇINAR İSTANBUL GIDA', ayrinti: 'değişen: Firma' }),
    k('2026-03-31T20:59:59.999Z', 'yedek.geri_yuklendi', 'son an'), // 31 Mar 23:59:59.999 local
    k('2026-03-31T21:00:00.000Z', 'firma.silindi', 'ertesi gün'),
    k('2026-03-10T08:00:00.000Z', 'guncelleme.kuruldu', 'aynı an, sonra yazılan'),
    k('2026-03-20T10:00:00.000Z', 'bilinmeyen.kod', 'katalogda yok', { ayrinti: 'IŞIK' }),
  ];
  const kayitlar = (s) => islemleriSuz(KAYITLAR, s).map((x) => x.kayit);
  it.each([
    ['no filter: newest first, equal times in their order', {}, ['ertesi gün', 'son an', 'katalogda yok', 'Firma ayarları', 'aynı an, sonra yazılan', 'ilk gün başı']],
    ['a category', { tur: 'kayit' }, ['ertesi gün', 'ilk gün başı']],
    ['a month in local days', { baslangic: '2026-03-01', bitis: '2026-03-31' }, ['son an', 'katalogda yok', 'Firma ayarları', 'aynı an, sonra yazılan', 'ilk gün başı']],
    ['only a start', { baslangic: '2026-03-20' }, ['ertesi gün', 'son an', 'katalogda yok']],
    ['dates that give no bound', { baslangic: '2026-00-10', bitis: 'yarın' }, ['ertesi gün', 'son an', 'katalogda yok', 'Firma ayarları', 'aynı an, sonra yazılan', 'ilk gün başı']],
    ['Turkish case in the search', { ara: 'istanbul' }, ['Firma ayarları']],
    ['every word must occur, across name and detail', { ara: '  AYAR   çınar ' }, ['Firma ayarları']],
    ['the name of the code is searched', { ara: 'güncelleme' }, ['aynı an, sonra yazılan']],
    ['dotless i folds', { ara: 'isik' }, ['katalogda yok']],
    ['search and category together', { ara: 'gun', tur: 'yedek' }, []],
  ])('%s', (_, suzgec, beklenen) => {
    expect(kayitlar(suzgec)).toEqual(beklenen);
  });
});

describe('kayitTanimi', () => {
  it.each([
    ['zraporu', { sicilNo: 'AB123', tarih: '2026-03-05', zNo: 41 }, 'ÖKC AB123 · 05.03.2026 · Z-No 41'],
    ['zraporu', { sicilNo: 'AB123', tarih: '2026-03-05', zNo: '7', cinsi: 'Motorin' }, 'ÖKC AB123 · 05.03.2026 · Z-No 7 · Motorin'],
    ['zraporu', { tarih: '05.03.2026' }, '05.03.2026'],
    ['fisler', { tarih: '2026-03-05T10:00', fisNo: 'F-9' }, '05.03.2026 · fiş no F-9'],
    ['zraporu', null, ''],
  ])('%s %j', (tur, kayit, beklenen) => {
    expect(kayitTanimi(tur, kayit)).toBe(beklenen);
  });
});

describe('export', () => {
  const kit = kitiYukle();
  afterEach(() => {
    delete window.Drovalis;
  });
  const KAYITLAR = [
    { zaman: '2026-03-05T09:07:00.000Z', kod: 'kayit.silindi', firmaId: 'ana', kayit: 'Z raporu', ayrinti: '=HYPERLINK("x")', firmaAdi: 'Örnek' },
    { zaman: '2026-03-04T09:07:00.000Z', kod: 'eski.kod', firmaId: '', kayit: 'B', ayrinti: '' },
  ];

  it('writes every given entry as text cells and names the file by the kit', async () => {
    window.Drovalis = kit;
    const kabuk = sahteKabuk({ cevaplar: { dosya_kaydet: (a) => '/ev/' + a.varsayilanAd } });
    const bildirimler = [];
    const yol = await islemGecmisiniAktar(KAYITLAR, {
      depo: kabukDeposu(kabuk.cagir),
      bildir: (m, t) => bildirimler.push([t, m]),
      simdi: new Date('2026-03-01T21:30:00Z'),
    });
    expect(yol).toBe('/ev/İşlem geçmişi - D Ezadez - 2026-03-02 0030.xlsx');
    expect(bildirimler).toEqual([['basari', "2 satır Excel'e aktarıldı: " + yol]]);
    const [, arg] = kabuk.cagrilar.find(([k]) => k === 'dosya_kaydet');
    const kitap = XLSX.read(base64Baytlar(arg.icerikB64), { type: 'array', cellFormula: true });
    expect(kitap.SheetNames).toEqual(['İşlem geçmişi']);
    const satirlar = XLSX.utils.sheet_to_json(kitap.Sheets['İşlem geçmişi'], { header: 1, raw: true });
    expect(satirlar[0]).toEqual(['Zaman', 'İşlem', 'Firma', 'Kayıt', 'Ayrıntı']);
    expect(satirlar[1].slice(1)).toEqual(['Kayıt silindi', 'Örnek', 'Z raporu', '=HYPERLINK("x")']);
    expect(satirlar[2].slice(1, 4)).toEqual(['eski.kod', '', 'B']);
    expect(kitap.Sheets['İşlem geçmişi'].E2.f).toBeUndefined();
  });

  it('without the kit the plain name; a cancelled dialog says nothing; a failure says so', async () => {
    const bildirimler = [];
    const bildir = (m, t) => bildirimler.push([t, m]);
    let kabuk = sahteKabuk({ cevaplar: { dosya_kaydet: null } });
    expect(await islemGecmisiniAktar(KAYITLAR, { depo: kabukDeposu(kabuk.cagir), bildir })).toBe(null);
    expect(kabuk.cagrilar.find(([k]) => k === 'dosya_kaydet')[1].varsayilanAd).toBe('İşlem geçmişi.xlsx');
    expect(bildirimler).toEqual([]);
    kabuk = sahteKabuk({ cevaplar: { dosya_kaydet: new Error('Yazılamadı: Permission denied (os error 13)') } });
    expect(await islemGecmisiniAktar(KAYITLAR, { depo: kabukDeposu(kabuk.cagir), bildir })).toBe(null);
    expect(bildirimler).toEqual([['hata', "Excel'e aktarılamadı: Yazılamadı: Permission denied (os error 13)"]]);
  });
});
