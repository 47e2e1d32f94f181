// @vitest-environment jsdom
import { describe, it, expect, beforeAll } from 'vitest';
import { kitiYukle, yazSaatliBolgede } from './sinama-yardimcisi.mjs';

// Local-time functions are checked in a zone with daylight saving; Turkey time must not move.
yazSaatliBolgede();

let D;
beforeAll(() => {
  D = kitiYukle();
});

describe('aramaMetni', () => {
  it.each([
    ['ÇINAR', 'cinar'],
    ['çınar', 'cinar'],
    ['İstanbul', 'istanbul'],
    ['ISPARTA', 'isparta'],
    ['  IŞIK \t  Ödemiş  ', 'isik odemis'],
    ['Âşık Veysel', 'asik veysel'],
    ['e\u0301', 'e'],
    ['Gİ\nRİŞ', 'gi ris'],
    [null, ''],
    [undefined, ''],
    [1453, '1453'],
  ])('%j → %j', (girdi, beklenen) => {
    expect(D.aramaMetni(girdi)).toBe(beklenen);
  });
});

describe('karsilastir', () => {
  it('is case blind, orders Ç between C and D and numbers by value', () => {
    expect(D.karsilastir('ayşe', 'Ayşe')).toBe(0);
    expect(D.karsilastir('C', 'Ç')).toBeLessThan(0);
    expect(D.karsilastir('Ç', 'D')).toBeLessThan(0);
    expect(D.karsilastir('Şube 2', 'Şube 10')).toBeLessThan(0);
    expect(D.karsilastir('ı', 'i')).toBeLessThan(0);
    expect(D.karsilastir(null, '')).toBe(0);
    expect(D.karsilastir(undefined, 'a')).toBeLessThan(0);
  });

  it('sorts a list the Turkish way', () => {
    const l = ['Zeytin', 'çay', 'Ceviz', 'ıhlamur', 'İncir', 'Dut', 'Şube 10', 'Şube 2', 'Su', 'Ölçü', 'Ot'];
    expect(l.slice().sort(D.karsilastir)).toEqual(['Ceviz', 'çay', 'Dut', 'ıhlamur', 'İncir', 'Ot', 'Ölçü', 'Su', 'Şube 2', 'Şube 10', 'Zeytin']);
  });
});

describe('basHarfler', () => {
  it.each([
    ['(Kapalı) Merkez Şube', 'MŞ'],
    ['izmir', 'İZ'],
    ['ılgaz petrol', 'IP'],
    ['  Örnek   Gıda Ltd. ', 'ÖG'],
    ['2M Yapı', '2Y'],
    ['A', 'A'],
    ['- -', ''],
    ['', ''],
    [null, ''],
    ['Élan Market', 'MA'],
  ])('%j → %j', (ad, beklenen) => {
    expect(D.basHarfler(ad)).toBe(beklenen);
  });
});

describe('metinDoldur', () => {
  it('fills known placeholders and leaves unknown ones', () => {
    expect(D.metinDoldur('Bu aramayla {kayit} bulunamadı.', {})).toBe('Bu aramayla {kayit} bulunamadı.');
    expect(D.metinDoldur('Bu aramayla {kayit} bulunamadı.')).toBe('Bu aramayla {kayit} bulunamadı.');
    expect(D.metinDoldur('{urun} {surum} · {yok}', { urun: 'D Ezadez', surum: '2.12.3' })).toBe('D Ezadez 2.12.3 · {yok}');
    expect(D.metinDoldur('{a}{a}', { a: 0 })).toBe('00');
    expect(D.metinDoldur('{Buyuk} {x1}', { Buyuk: 1, x1: 2 })).toBe('{Buyuk} {x1}');
    expect(D.metinDoldur('{toString}', {})).toBe('{toString}');
  });
});

describe('tarih biçimleri', () => {
  it('a day text is that local calendar day', () => {
    expect(D.tarih('2026-03-29')).toBe('29.03.2026');
    expect(D.tarih('2026-10-25')).toBe('25.10.2026');
    expect(D.tarihSaat('2026-03-29')).toBe('29.03.2026 00:00');
    expect(D.tarihUzun('2026-03-05')).toBe('5 Mart 2026');
    expect(D.tarihUzun('2026-08-31')).toBe('31 Ağustos 2026');
  });

  it('moments are written in local time; bad input gives the empty text', () => {
    expect(D.tarihSaat('2026-07-01T10:15:00Z')).toBe('01.07.2026 12:15');
    expect(D.tarihSaat(new Date(Date.UTC(2026, 0, 1, 23, 30)))).toBe('02.01.2026 00:30');
    expect(D.tarih('yarın')).toBe('');
    expect(D.tarih('')).toBe('');
    expect(D.tarih(null)).toBe('');
    expect(D.tarihSaat(new Date(NaN))).toBe('');
  });

  it.each(['2026-02-31', '2026-02-29', '2026-13-01', '2026-00-10', '2026-04-31', '2026-01-00'])('an impossible day %s gives the empty text', (g) => {
    expect(D.tarih(g)).toBe('');
    expect(D.tarihSaat(g)).toBe('');
    expect(D.tarihUzun(g)).toBe('');
  });

  it('the last day of a month and a leap day are kept', () => {
    expect(D.tarih('2028-02-29')).toBe('29.02.2028');
    expect(D.tarih('2026-12-31')).toBe('31.12.2026');
  });
});

describe('sayı metni', () => {
  it.each([
    [-0.001, 2, false, '0,00'],
    [1234567.891, 2, false, '1.234.567,89'],
    [1.005, 2, false, '1,01'],
    [-1.005, 2, false, '-1,01'],
    [-1234.5, 2, false, '-1.234,50'],
    [1234.5, 2, true, '1.234,5'],
    [1234, 2, true, '1.234'],
    [999.999, 2, false, '1.000,00'],
    [0.5, 0, false, '1'],
    [1048576 / 1048576, 1, false, '1,0'],
    [123, 0, false, '123'],
    [1000000, 0, false, '1.000.000'],
    ['12.5', 1, false, '12,5'],
    [null, 2, false, ''],
    [undefined, 2, false, ''],
    ['', 2, false, ''],
    [Infinity, 2, false, ''],
    [NaN, 2, false, ''],
    ['abc', 2, false, ''],
    // float noise and tiny values round to a plain zero; large values keep every digit
    [0.3 - 0.1 - 0.2, 2, false, '0,00'],
    [-1e-7, 2, false, '0,00'],
    [-0, 2, false, '0,00'],
    [-0.005, 2, false, '-0,01'],
    [1.5e-7, 7, false, '0,0000002'],
    [1e21, 2, false, '1.000.000.000.000.000.000.000,00'],
    [-2.5e22, 0, false, '-25.000.000.000.000.000.000.000'],
    [9.995, 2, false, '10,00'],
  ])('%j (%i, %j) → %j', (n, od, at, beklenen) => {
    expect(D.sayiMetni(n, od, at)).toBe(beklenen);
  });
});

describe('kisaAd', () => {
  it.each([
    ['ACAR-İNŞAAT A.Ş.', 'Acar-İnşaat A.Ş.'],
    ['ÖRNEK GIDA PAZARLAMA LTD. ŞTİ.', 'Örnek Gıda'],
    ['  ışık   kırtasiye  ve ', 'Işık Kırtasiye'],
    ['izmir', 'İzmir'],
    ['', ''],
    [null, ''],
  ])('%j → %j', (ad, beklenen) => {
    expect(D.kisaAd(ad)).toBe(beklenen);
  });
});

describe('dosyaAdi', () => {
  const anlik = Date.UTC(2026, 2, 1, 21, 30);

  it.each([
    [{ icerik: 'Yedek', urun: 'D Ezadez', zaman: '2026-03-01T21:30:00Z', saat: true, uzanti: 'vzr' }, 'Yedek - D Ezadez - 2026-03-02 0030.vzr'],
    [{ icerik: 'İşlem geçmişi', firma: 'ÖRNEK GIDA PAZARLAMA LTD. ŞTİ.', donem: '2026-03', uzanti: 'xlsx' }, 'İşlem geçmişi - Örnek Gıda - 2026-03.xlsx'],
    // 21:00 UTC on a month's last day is already the first of the next month in Turkey
    [{ icerik: 'Rapor', zaman: '2026-01-31T21:00:00Z', uzanti: 'xlsx' }, 'Rapor - 2026-02-01.xlsx'],
    [{ icerik: 'Rapor', zaman: '2026-01-31T20:59:59.999999999Z', uzanti: 'xlsx' }, 'Rapor - 2026-01-31.xlsx'],
    [{ icerik: 'Rapor', zaman: '2026-12-31T21:00:00Z', saat: true, uzanti: 'xlsx' }, 'Rapor - 2027-01-01 0000.xlsx'],
    [{ icerik: 'Rapor', zaman: '2026-03-29T01:30:00+01:00', saat: true, uzanti: 'xlsx' }, 'Rapor - 2026-03-29 0330.xlsx'],
    [{ icerik: 'Rapor', zaman: new Date(anlik), saat: true, uzanti: 'XLSX' }, 'Rapor - 2026-03-02 0030.xlsx'],
    [{ icerik: 'Rapor', zaman: anlik, uzanti: '.csv' }, 'Rapor - 2026-03-02.csv'],
    [{ icerik: 'Rapor', donem: new Date(Date.UTC(2026, 4, 31, 21, 0)), uzanti: 'xls' }, 'Rapor - 2026-06.xls'],
    [{ icerik: 'Z raporları', zaman: '2026-02-28', uzanti: 'xlsx' }, 'Z raporları - 2026-02-28.xlsx'],
    [{ icerik: 'a/b\\c:d*e?"f"<g>|h\u0007', urun: '  D   Ezadez ', kisaAd: 'Kısa: Ad', firma: 'Yok Sayılan', zaman: '2026-05-05', uzanti: 'txt' }, 'abcdefgh - D Ezadez - Kısa Ad - 2026-05-05.txt'],
    [{ icerik: 'Liste', firma: '   ', urun: '', zaman: '2026-05-05', uzanti: 'txt' }, 'Liste - 2026-05-05.txt'],
  ])('%j', (secenek, beklenen) => {
    expect(D.dosyaAdi(secenek)).toBe(beklenen);
  });

  it('without a moment uses now, in Turkey time', () => {
    const ad = D.dosyaAdi({ icerik: 'Yedek', uzanti: 'vzr' });
    const t = new Date(Date.now() + 3 * 3600 * 1000).toISOString().slice(0, 10);
    expect(ad).toBe('Yedek - ' + t + '.vzr');
  });

  it.each([
    [{ icerik: '', uzanti: 'xlsx' }, 'VT_DOSYA_ADI_ICERIK'],
    [{ icerik: ' / : ', uzanti: 'xlsx' }, 'VT_DOSYA_ADI_ICERIK'],
    [{ uzanti: 'xlsx' }, 'VT_DOSYA_ADI_ICERIK'],
    [{ icerik: 'A', uzanti: 'tar.gz' }, 'VT_DOSYA_ADI_UZANTI'],
    [{ icerik: 'A', uzanti: '' }, 'VT_DOSYA_ADI_UZANTI'],
    [{ icerik: 'A' }, 'VT_DOSYA_ADI_UZANTI'],
    [{ icerik: 'A', uzanti: 'abcdefghijk' }, 'VT_DOSYA_ADI_UZANTI'],
    [{ icerik: 'A', uzanti: 'xlş' }, 'VT_DOSYA_ADI_UZANTI'],
    [{ icerik: 'A', uzanti: 'x', donem: '2026-13' }, 'VT_DOSYA_ADI_TARIH'],
    [{ icerik: 'A', uzanti: 'x', donem: '2026-3' }, 'VT_DOSYA_ADI_TARIH'],
    [{ icerik: 'A', uzanti: 'x', donem: new Date(NaN) }, 'VT_DOSYA_ADI_TARIH'],
    [{ icerik: 'A', uzanti: 'x', zaman: '2026-03-01', saat: true }, 'VT_DOSYA_ADI_TARIH'],
    [{ icerik: 'A', uzanti: 'x', zaman: '2026-02-30T10:00Z' }, 'VT_DOSYA_ADI_TARIH'],
    [{ icerik: 'A', uzanti: 'x', zaman: '2026-03-01 10:00' }, 'VT_DOSYA_ADI_TARIH'],
    [{ icerik: 'A', uzanti: 'x', zaman: '2026-03-01T10:00' }, 'VT_DOSYA_ADI_TARIH'],
    [{ icerik: 'A', uzanti: 'x', zaman: '2026-03-01T10:00:00.1234567890Z' }, 'VT_DOSYA_ADI_TARIH'],
    [{ icerik: 'A', uzanti: 'x', zaman: '2026-03-32' }, 'VT_DOSYA_ADI_TARIH'],
    [{ icerik: 'A', uzanti: 'x', zaman: 'dün' }, 'VT_DOSYA_ADI_TARIH'],
    [{ icerik: 'A', uzanti: 'x', zaman: NaN }, 'VT_DOSYA_ADI_TARIH'],
    [{ icerik: 'A', uzanti: 'x', zaman: {} }, 'VT_DOSYA_ADI_TARIH'],
  ])('%j fails with %s', (secenek, kod) => {
    expect(() => D.dosyaAdi(secenek)).toThrow(kod);
  });
});

describe('metinler', () => {
  it('carries the fixed texts read-only, grouped by topic', () => {
    for (const g of ['kaydetme', 'bos_durum', 'ortak_ekranlar', 'disari_giden_veri', 'dogrulama', 'ilk_adimlar', 'kisayollar', 'sorun_bildirimi', 'bildirim']) {
      expect(typeof D.metinler[g]).toBe('object');
    }
    for (const g of ['ayarlar', 'guncelleme', 'hakkinda', 'yardim_alani']) expect(typeof D.metinler.ortak_ekranlar[g]).toBe('object');
    expect(D.metinler.bos_durum.arama).toBe('Bu aramayla {kayit} bulunamadı.');
    expect(D.metinler.bos_durum.suzgec).toBe('Bu süzgeçlerle {kayit} bulunamadı.');
    expect(Object.isFrozen(D.metinler.kaydetme)).toBe(true);
    expect(() => {
      'use strict';
      D.metinler.kaydetme.kaydedildi = 'x';
    }).toThrow();
  });
});
