import { describe, it, expect, vi } from 'vitest';
import { listeyiCoz, firmaListesiMetni, yeniFirmaKimligi, firmaEkle, firmaCikar, firmaYenidenAdlandir, adOnayliMi, gosterilenAd, yedekFirmaTuru } from './firmaListesi.js';
import { firmaListesiniOku } from './firmaListesiServisi.js';
import { kabukDeposu } from '../veriKoprusu/depo.js';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { aramaMetni } from './arama.js';

const VARSAYILAN = '{"aktif":"ana","liste":[{"id":"ana","ad":"Firma","tur":"genel"}]}';

describe('firm list repair', () => {
  // stored text → [state, the text that is written back or null when nothing is written]
  it.each([
    ['no file', null, 'yok', VARSAYILAN],
    ['not JSON', '{"aktif":"a",', 'bozuk', VARSAYILAN],
    ['liste missing', '{"aktif":"a"}', 'bozuk', VARSAYILAN],
    ['liste not an array', '{"aktif":"a","liste":{"id":"a"}}', 'bozuk', VARSAYILAN],
    ['empty liste', '{"aktif":"a","liste":[]}', 'bozuk', VARSAYILAN],
    ['an array in place of the document', '[{"id":"a","ad":"A","tur":"genel"}]', 'bozuk', VARSAYILAN],
    ['unknown and missing kinds become genel', '{"aktif":"b","liste":[{"id":"a","ad":"A","tur":"x"},{"id":"b","ad":"B"}]}', 'onarildi', '{"aktif":"b","liste":[{"id":"a","ad":"A","tur":"genel"},{"id":"b","ad":"B","tur":"genel"}]}'],
    ['members in another order: kept until the next save, then written in order', '{"liste":[{"tur":"akaryakit","ad":"P","id":"p","x":1}],"aktif":"p"}', 'tamam', '{"aktif":"p","liste":[{"id":"p","ad":"P","tur":"akaryakit"}]}'],
    ['entries without an id left out', '{"aktif":"a","liste":[null,{"ad":"?"},{"id":"a","ad":"A","tur":"genel"}]}', 'onarildi', '{"aktif":"a","liste":[{"id":"a","ad":"A","tur":"genel"}]}'],
    ['aktif naming no firm activates the first', '{"aktif":"zz","liste":[{"id":"a","ad":"A","tur":"genel"},{"id":"b","ad":"B","tur":"akaryakit"}]}', 'tamam', '{"aktif":"a","liste":[{"id":"a","ad":"A","tur":"genel"},{"id":"b","ad":"B","tur":"akaryakit"}]}'],
    ['a byte-order mark is read past', '\uFEFF{"aktif":"a","liste":[{"id":"a","ad":"A","tur":"genel"}]}', 'tamam', '{"aktif":"a","liste":[{"id":"a","ad":"A","tur":"genel"}]}'],
  ])('%s', (_, yazi, durum, yazilacak) => {
    const c = listeyiCoz(yazi);
    expect(c.durum).toBe(durum);
    expect(firmaListesiMetni(c.liste, c.aktif)).toBe(yazilacak);
  });

  it('ids: base-36 fraction then base-36 time; never equal for two adds', () => {
    expect(yeniFirmaKimligi(() => 0.5, () => 1765800000000)).toBe('i' + (1765800000000).toString(36));
    const a = yeniFirmaKimligi();
    const b = yeniFirmaKimligi();
    expect(a).toMatch(/^[a-z0-9]{12,24}$/);
    expect(a).not.toBe(b);
    const l1 = firmaEkle([], 'Aynı Ad', 'genel', a);
    const l2 = firmaEkle(l1.liste, ' Aynı Ad ', 'akaryakit', b);
    expect(l2.liste.map((f) => [f.ad, f.tur])).toEqual([['Aynı Ad', 'genel'], ['Aynı Ad', 'akaryakit']]);
    expect(l2.aktif).toBe(b);
  });

  it.each([
    ['the active firm: the first remaining becomes active', 'b', 'b', 'a'],
    ['another firm: the active one stays', 'b', 'c', 'b'],
    ['the first firm while it is active', 'a', 'a', 'b'],
  ])('removing %s', (_, aktif, silinen, beklenen) => {
    const liste = ['a', 'b', 'c'].map((id) => ({ id, ad: id.toUpperCase(), tur: 'genel' }));
    const s = firmaCikar(liste, aktif, silinen);
    expect(s.aktif).toBe(beklenen);
    expect(s.liste.map((f) => f.id)).toEqual(['a', 'b', 'c'].filter((x) => x !== silinen));
  });

  it('renaming takes the trimmed name only when it is new and not empty', () => {
    const liste = [{ id: 'a', ad: 'Eski', tur: 'genel' }];
    expect(firmaYenidenAdlandir(liste, 'a', '  Yeni Ad ')).toEqual([{ id: 'a', ad: 'Yeni Ad', tur: 'genel' }]);
    expect(firmaYenidenAdlandir(liste, 'a', 'Eski ')).toBeNull();
    expect(firmaYenidenAdlandir(liste, 'a', '   ')).toBeNull();
    expect(gosterilenAd({ firmaAdi: ' ' }, { ad: 'Listedeki' })).toBe('Listedeki');
    expect(gosterilenAd(null, null)).toBe('Firma');
  });

  it.each([
    ['İSTANBUL gıda a.ş.', 'İstanbul Gıda A.Ş.', true],
    ['istanbul   gida a.s.', 'İstanbul Gıda A.Ş.', true],
    ['ISTANBUL GIDA A.Ş.', 'İstanbul Gıda A.Ş.', true],
    ['İstanbul Gıda A.Ş', 'İstanbul Gıda A.Ş.', false],
    ['', 'Firma', false],
  ])('typed %j confirms %j: %s', (yazilan, ad, beklenen) => {
    expect(adOnayliMi(yazilan, ad, aramaMetni)).toBe(beklenen);
  });

  it.each([
    [{ firmaTuru: 'akaryakit', tur: 'tam' }, 'akaryakit'],
    [{ firmaTuru: 'x', uygulama: 'munelka' }, 'genel'],
    [{ tur: 'aylik', fisler: [] }, 'akaryakit'],
    [{ tur: 'aylik', kayitlar: [] }, 'genel'],
    [{ tur: 'tam' }, null],
  ])('kind of backup %j is %j', (belge, beklenen) => {
    expect(yedekFirmaTuru(belge)).toBe(beklenen);
  });
});

describe('reading firmalar.json through the host', () => {
  const oku = (kabuk, tamYedekAl = vi.fn(async () => null)) => {
    const bildir = vi.fn();
    const depo = kabukDeposu(kabuk.cagir);
    return firmaListesiniOku({ depo, tamYedekAl, bildir, simdi: () => Date.UTC(2026, 11, 16, 9, 5, 7) }).then((s) => ({ s, bildir, tamYedekAl }));
  };
  const yazilanlar = (kabuk) => kabuk.cagrilar.filter(([k]) => k === 'veri_yaz').map(([, a]) => a.ad);

  it('a host read error writes nothing and asks for a retry', async () => {
    const kabuk = sahteKabuk({ dosyalar: { 'firmalar.json': 'özgün' }, cevaplar: { veri_oku: new Error('Okunamadı: Too many levels of symbolic links (os error 40)') } });
    const { s, tamYedekAl } = await oku(kabuk);
    expect(s).toEqual({ hata: 'Okunamadı: Too many levels of symbolic links (os error 40)' });
    expect(yazilanlar(kabuk)).toEqual([]);
    expect(tamYedekAl).not.toHaveBeenCalled();
    expect(kabuk.veri.get('firmalar.json')).toBe('özgün');
  });

  it('a damaged file is kept in the data folder and in a backup before it is replaced; the warning stays', async () => {
    const kabuk = sahteKabuk({ dosyalar: { 'firmalar.json': '{"aktif":' } });
    const { s, bildir } = await oku(kabuk, vi.fn(async () => '/kok/yedekler/Yedek - D Ezadez - 2026-12-16 1205.vzr'));
    expect(s.aktif).toBe('ana');
    expect(kabuk.veri.get('firmalar.json')).toBe(VARSAYILAN);
    // Backups are pruned after 30 closes: the copy in `veri` outlives them.
    expect(kabuk.veri.get('firmalar-bozuk-20261216-090507.json')).toBe('{"aktif":');
    expect(bildir).toHaveBeenCalledWith(
      'Firma listesi bozuktu; eski hali veri klasöründe “firmalar-bozuk-20261216-090507.json” ve “Yedek - D Ezadez - 2026-12-16 1205.vzr” yedeğinde saklandı ve varsayılan liste ile başlandı. Firmalarınız ve kayıtları yerinde; listeyi yedekten geri yükleyebilirsiniz.',
      'uyari',
      { kalici: true }
    );
  });

  it('without a backup the damaged text is copied under another name first', async () => {
    const kabuk = sahteKabuk({ dosyalar: { 'firmalar.json': 'not json' } });
    await oku(kabuk);
    expect(yazilanlar(kabuk)).toEqual(['firmalar-bozuk-20261216-090507.json', 'firmalar.json']);
    expect(kabuk.veri.get('firmalar-bozuk-20261216-090507.json')).toBe('not json');
    expect(kabuk.veri.get('firmalar.json')).toBe(VARSAYILAN);
  });

  it('when the damaged text cannot be kept anywhere the file stays as it is', async () => {
    const kabuk = sahteKabuk({ dosyalar: { 'firmalar.json': 'not json' }, cevaplar: { veri_yaz: new Error('Yazılamadı: Permission denied (os error 13)') } });
    const { s } = await oku(kabuk);
    expect(s.hata).toContain('Permission denied');
    expect(kabuk.veri.get('firmalar.json')).toBe('not json');
  });

  it('a missing file gets the default list; a healthy one is not written', async () => {
    const yeni = sahteKabuk();
    await oku(yeni);
    expect(yeni.veri.get('firmalar.json')).toBe(VARSAYILAN);
    const saglam = sahteKabuk({ dosyalar: { 'firmalar.json': VARSAYILAN } });
    await oku(saglam);
    expect(yazilanlar(saglam)).toEqual([]);
  });
});
