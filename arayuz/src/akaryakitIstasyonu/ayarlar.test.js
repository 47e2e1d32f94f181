import { describe, it, expect } from 'vitest';
import {
  ayarlariNormallestir, ayarlariBirlestir, yeniFirmaAyarlari, anaCins, cinsAdiSec, okcEtiketi, cinsRengi,
  kullanimRet, kdvOraniOku, okcSubeAdi, subeAdi, AYAR_ANAHTARLARI,
} from './ayarlar.js';
import { akaryakitTuru } from './index.js';

describe('ayarların normalleştirilmesi', () => {
  it('anahtarı hiç olmayan belge örnek şube ve dört ÖKC ile; boş dizi boş kalır', () => {
    const a = ayarlariNormallestir({ firmaAdi: 'Kurgu Petrol' });
    expect(a.subeler).toEqual([{ id: 'merkez', kod: 'MRK', ad: 'Merkez Şube', cariKod: '' }]);
    expect(a.okcs.map((o) => [o.sicilNo, o.ad, o.cinsler.join('+')])).toEqual([
      ['0132', 'MRK 0132', 'Benzin+Motorin'],
      ['0315', 'MRK 0315', 'Benzin+Motorin'],
      ['0359', 'MRK 0359', 'Benzin+Motorin'],
      ['0340', 'MRK 0340', 'LPG'],
    ]);
    const b = ayarlariNormallestir({ subeler: [], okcs: [] });
    expect(b.subeler).toEqual([]);
    expect(b.okcs).toEqual([]);
  });

  it('anahtar sırası sabit, bilinmeyenler saklanır ve sona yazılır; açıklamalar yeniden türetilir', () => {
    const a = ayarlariNormallestir({
      ek: 1, okcs: [{ sicilNo: ' 0132 ', ad: 'elle', subeId: 's1', cinsler: ['LPG'] }, { sicilNo: '7', subeId: 'yok' }],
      subeler: [{ id: 's1', kod: ' KD ', ad: 'Kadıköy' }], vatRate: 18, baska: 'x',
    });
    expect(Object.keys(a)).toEqual([...AYAR_ANAHTARLARI, 'ek', 'baska']);
    expect(a.subeler[0].cariKod).toBe('');
    expect(a.okcs.map((o) => o.ad)).toEqual(['KD 0132', '7']);
    expect(a.vatRate).toBe(18);
    expect(JSON.stringify(ayarlariNormallestir(a))).toBe(JSON.stringify(a));
  });

  it('yeni firma ayarları şubesiz ve ÖKC\'siz', () => {
    const a = ayarlariNormallestir(yeniFirmaAyarlari('Ada Petrol'));
    expect([a.firmaAdi, a.subeler, a.okcs, a.vatRate]).toEqual(['Ada Petrol', [], [], 20]);
  });
});

describe('ayarların birleştirilmesi', () => {
  const kayitli = ayarlariNormallestir({
    firmaAdi: 'İstasyon',
    vatRate: 18,
    subeler: [{ id: 'a', kod: 'AAA', ad: 'A', cariKod: '' }, { id: 'b', kod: 'BBB', ad: 'B', cariKod: '120.02' }],
    okcs: [{ sicilNo: '1', subeId: 'a', cinsler: ['Benzin'] }],
  });
  const gelen = {
    firmaAdi: 'Kurgu Petrol', vatRate: 1, logo: 'data:x', vergiNo: '123',
    subeler: [{ id: 'a', kod: 'ZZZ', ad: 'Z', cariKod: '120.01' }, { id: 'b', cariKod: '999' }, { id: 'c', kod: 'CCC', ad: 'C' }],
    okcs: [{ sicilNo: '1', subeId: 'c', cinsler: ['Motorin', 'Benzin'] }, { sicilNo: '2', subeId: 'c', cinsler: ['LPG'] }],
  };

  it('şubeler id ile, boş cari kod dolar, dolu kod kalır; ÖKC cinsleri eklenir', () => {
    const s = ayarlariBirlestir(kayitli, gelen);
    expect(s.subeler.map((x) => [x.id, x.kod, x.cariKod])).toEqual([['a', 'AAA', '120.01'], ['b', 'BBB', '120.02'], ['c', 'CCC', '']]);
    expect(s.okcs.map((o) => [o.sicilNo, o.subeId, o.cinsler.join('+'), o.ad])).toEqual([['1', 'a', 'Benzin+Motorin', 'AAA 1'], ['2', 'c', 'LPG', 'CCC 2']]);
    expect([s.firmaAdi, s.logo, s.vatRate, s.vergiNo]).toEqual(['Kurgu Petrol', 'data:x', 18, '']);
  });

  it('kayıtlı ad "İstasyon" değilse o kalır; kayıt yoksa taban yeni firma ayarları', () => {
    expect(ayarlariBirlestir({ ...kayitli, firmaAdi: 'Ada' }, gelen).firmaAdi).toBe('Ada');
    const s = ayarlariBirlestir(null, { firmaAdi: 'Kurgu', okcs: [{ sicilNo: '9', cinsler: [] }] });
    expect([s.firmaAdi, s.subeler.length, s.okcs.map((o) => o.sicilNo)]).toEqual(['Kurgu', 0, ['9']]);
    expect(ayarlariBirlestir(null, {}).firmaAdi).toBe('İstasyon');
  });

  it('id\'si olmayan iki şube aynı şube sayılmaz: gelen şube eklenir', () => {
    const s = ayarlariBirlestir({ subeler: [{ kod: 'AAA', ad: 'A' }], okcs: [] }, { subeler: [{ kod: 'BBB', ad: 'B', cariKod: '120.09' }, { id: '', kod: 'CCC' }] });
    expect(s.subeler.map((x) => [x.kod, x.cariKod])).toEqual([['AAA', ''], ['BBB', '120.09'], ['CCC', '']]);
  });
});

describe('cinsler ve açıklamalar', () => {
  it.each([['Motorin 2', 'Motorin'], ['Motorin', 'Motorin'], ['Fuel Oil 3', 'Fuel Oil'], ['LPG\t12', 'LPG'], ['', '']])('ana cins %s → %s', (c, a) => {
    expect(anaCins(c)).toBe(a);
  });

  it('aynı cins üç kez: Motorin, Motorin 2, Motorin 3', () => {
    let l = [];
    for (let i = 0; i < 3; i++) l = [...l, cinsAdiSec(l, 'Motorin')];
    expect(l).toEqual(['Motorin', 'Motorin 2', 'Motorin 3']);
    expect(cinsAdiSec(['Motorin', 'Motorin 3'], 'Motorin')).toBe('Motorin 2');
  });

  it('renkler ana cinse göre; bilinmeyen "Diğer" rengini alır', () => {
    expect(cinsRengi('LPG 2')).toBe('var(--zr-cins-lpg)');
    expect(cinsRengi('Gazyağı')).toBe('var(--zr-cins-diger)');
  });

  it('şube ve ÖKC adları; aynı sicil iki kez olursa ilki', () => {
    const a = { subeler: [{ id: 's', kod: '', ad: 'Merkez' }], okcs: [{ sicilNo: '1', subeId: 's' }, { sicilNo: '1', subeId: 'x' }, { sicilNo: '2', subeId: 'x' }] };
    expect(okcEtiketi(a.okcs[0], a.subeler)).toBe('1');
    expect([okcSubeAdi(a, '1'), okcSubeAdi(a, '2'), okcSubeAdi(a, '3'), subeAdi(a, 's')]).toEqual(['Merkez', 'Tanımsız', '—', 'Merkez']);
  });
});

describe('kullanım denetimleri', () => {
  const ayarlar = { subeler: [{ id: 's' }], okcs: [{ sicilNo: '1', subeId: 's', cinsler: ['Benzin', 'Motorin'] }, { sicilNo: '', subeId: 's' }] };
  const kayitlar = [
    { anahtar: '1__2026-01-01__5__Benzin', sicilNo: '1', tarih: '2026-01-01', zNo: '5', cinsi: 'Benzin' },
    { anahtar: '1__2026-01-01__5__Motorin', sicilNo: '1', tarih: '2026-01-01', zNo: '5', cinsi: 'Motorin' },
    { anahtar: '1__2026-01-02__6__Benzin', sicilNo: '1', tarih: '2026-01-02', zNo: '6', cinsi: 'Benzin' },
  ];
  const fisler = [{ sicilNo: '1', cinsi: 'Motorin' }];
  it.each([
    ['sube', { subeId: 's' }, kayitlar, fisler, "2026 yılında bu şubenin ÖKC'lerine ait 2 Z raporu ve 1 fatura fişi var; şube silinemez."],
    ['okc', { okc: ayarlar.okcs[0] }, kayitlar, [], "2026 yılında bu ÖKC'ye ait 2 Z raporu var; silinemez."],
    ['cins', { okc: ayarlar.okcs[0], cins: 'Benzin' }, kayitlar, fisler, "2026 yılında bu ÖKC'nin Benzin cinsine ait 2 Z raporu var; cins kaldırılamaz."],
    ['cins', { okc: ayarlar.okcs[0], cins: 'Motorin' }, [], fisler, "2026 yılında bu ÖKC'nin Motorin cinsine ait 1 fatura fişi var; cins kaldırılamaz."],
    ['okc', { okc: ayarlar.okcs[1] }, kayitlar, fisler, null],
    ['sube', { subeId: 's' }, [], [], null],
  ])('%s %#', (tur, ek, k, f, beklenen) => {
    expect(kullanimRet(tur, { yil: 2026, kayitlar: k, fisler: f, ayarlar, ...ek })).toBe(beklenen);
  });
});

describe('KDV oranı', () => {
  it.each([[20, null], [0, null], [100, null], [-0.5, { hata: 'KDV oranı 0 ile 100 arasında olmalı.' }], [120, { hata: 'KDV oranı 0 ile 100 arasında olmalı.' }]])(
    'kaydetmeden önce oran %s',
    (oran, beklenen) => {
      expect(akaryakitTuru.ayarlariKaydetmedenOnce({ vatRate: oran })).toEqual(beklenen);
    },
  );

  it.each([
    ['20', 20, null], ['', 0, null], ['abc', 0, null], ['0,5', 0.5, null], ['100', 100, null],
    ['-1', -1, 'KDV oranı 0 ile 100 arasında olmalı.'], ['101', 101, 'KDV oranı 0 ile 100 arasında olmalı.'],
  ])('%s', (yazilan, oran, hata) => {
    expect(kdvOraniOku(yazilan)).toEqual({ oran, hata });
  });
});
