import { describe, it, expect } from 'vitest';
import {
  zSatirlariOlustur, zSatirlariniBirlestir, cakisanSatirlar, duzenlemeHazirla, zNoOnerisi, tarihOnerisi, oneriIpucu,
  zSatirSec, cinsSecenekleri, zSilmeAyrintisi, TUTAR_ALANLARI, canliTutarlar,
} from './zRaporlari.js';
import { netHesapla } from './net.js';
import { fisleriBirlestir, fisleriOlustur, fisSilmeAyrintisi, fisSec } from './fisler.js';
import { eslesir, herhangiEslesir } from '../uygulamaKabugu/arama.js';

const okc = { sicilNo: '0132', subeId: 's', cinsler: ['Benzin', 'Motorin'] };

describe('Z raporu satırları', () => {
  it('her cinse bir satır, sabit anahtar sırası, boş cins de yazılır; formül yuvarlanır; eski fatura alanları düşer', () => {
    const s = zSatirlariOlustur({
      okc, tarih: '2026-03-05', zNo: ' 1147 ', vatRate: 20,
      degerler: { Benzin: { miktarArti: '100.5', tutarArti: '=10/3' } },
      ekAlanlar: { Benzin: { ocrKaynak: 'x', faturaTutar: '5', anahtar: 'eski' } },
    });
    expect(s).toHaveLength(2);
    expect(Object.keys(s[0])).toEqual(['anahtar', 'sicilNo', 'tarih', 'zNo', 'yil', 'cinsi', 'vatRateUsed', ...TUTAR_ALANLARI, 'ocrKaynak']);
    expect(s[0]).toMatchObject({ anahtar: '0132__2026-03-05__1147__Benzin', zNo: '1147', yil: '2026', vatRateUsed: 20, miktarArti: '100.5', tutarArti: '3.33', ttsMiktar: '' });
    expect(s[1].anahtar).toBe('0132__2026-03-05__1147__Motorin');
    expect(TUTAR_ALANLARI.every((a) => s[1][a] === '')).toBe(true);
  });

  it('kaydetme: aynı anahtar ve düzenlenen anahtarlar çıkar, sıra tarih sonra sicil, eşitlerde eski önce', () => {
    const k = [
      { anahtar: 'a', tarih: '2026-03-02', sicilNo: '2' },
      { anahtar: 'b', tarih: '2026-03-01', sicilNo: '1' },
      { anahtar: 'c', tarih: '2026-03-02', sicilNo: '1' },
      { anahtar: 'eski', tarih: '2026-03-09', sicilNo: '1' },
    ];
    const yeni = [{ anahtar: 'c', tarih: '2026-03-02', sicilNo: '1', v: 2 }, { anahtar: 'd', tarih: '2026-03-02', sicilNo: '2' }];
    expect(zSatirlariniBirlestir(k, yeni, ['eski']).map((r) => r.anahtar + (r.v || ''))).toEqual(['b', 'c2', 'a', 'd']);
    expect(cakisanSatirlar(k, yeni, []).map((r) => r.anahtar)).toEqual(['c']);
    expect(cakisanSatirlar(k, yeni, ['c'])).toEqual([]);
  });

  it('düzenleme: raporun bütün cinsleri, kimlik alanları olmadan', () => {
    const s = zSatirlariOlustur({ okc, tarih: '2026-03-05', zNo: '7', vatRate: 20, degerler: { Motorin: { tutarArti: '9' } } });
    const d = duzenlemeHazirla([...s, { ...s[0], zNo: '8', anahtar: 'x' }], s[1]);
    expect(d.anahtarlar).toEqual(s.map((r) => r.anahtar));
    expect(Object.keys(d.degerler.Motorin)).toEqual(TUTAR_ALANLARI);
    expect(d.degerler.Motorin.tutarArti).toBe('9');
  });

  it.each([
    [[], '2026-03-10', '', { tarih: '2026-03-10', sonBugun: false }],
    [[{ sicilNo: '0132', tarih: '2026-03-05', zNo: '41' }, { sicilNo: '0132', tarih: '2026-03-07', zNo: 'x' }], '2026-03-10', '42', { tarih: '2026-03-08', sonBugun: false }],
    [[{ sicilNo: '0132', tarih: '2026-03-10', zNo: '9' }, { sicilNo: '0315', tarih: '2026-03-01', zNo: '500' }], '2026-03-10', '10', { tarih: '2026-03-10', sonBugun: true }],
  ])('öneriler %#', (k, bugun, z, t) => {
    expect(zNoOnerisi(k, '0132')).toBe(z);
    expect(tarihOnerisi(k, '0132', bugun)).toEqual(t);
  });

  it('öneri ipucu', () => {
    const k = [{ sicilNo: '0132', tarih: '2026-03-05', zNo: '41' }];
    expect(oneriIpucu({ kayitlar: k, sicilNo: '0132', tarih: '2026-03-06', zNo: '42', bugun: '2026-03-10' })).toBe(
      'Tarih, bu ÖKC için son girilen günün ertesi olarak önerildi. Z-No son numaradan bir fazlası olarak önerildi (42). Aynı güne ikinci bir Z raporu giriyorsanız tarihi geri alın; farklıysa üzerine yazın.',
    );
    expect(oneriIpucu({ kayitlar: k, sicilNo: '0132', tarih: '2026-03-01', zNo: '7', bugun: '2026-03-10' })).toBe('');
    expect(oneriIpucu({ kayitlar: [], sicilNo: '0132', tarih: '2026-03-10', zNo: '', bugun: '2026-03-10' })).toBe('');
  });

  it('liste seçimi ve cins seçenekleri', () => {
    const ayarlar = { subeler: [{ id: 's', ad: 'Merkez' }], okcs: [okc, { sicilNo: '0340', subeId: 't', cinsler: ['LPG 2'] }] };
    const k = [
      { sicilNo: '0132', tarih: '2026-03-05', zNo: '7', cinsi: 'Motorin 2' },
      { sicilNo: '0340', tarih: '2026-03-06', zNo: '8', cinsi: 'LPG' },
      { sicilNo: '0999', tarih: '2026-04-01', zNo: '9', cinsi: 'Fuel Oil' },
    ];
    const sec = (f) => zSatirSec(k, ayarlar, f, herhangiEslesir).map((r) => r.zNo);
    expect(sec({ cins: 'Motorin' })).toEqual(['7']);
    expect(sec({ sube: 's' })).toEqual(['7']);
    expect(sec({ bas: '2026-03-06', bit: '2026-03-31' })).toEqual(['8']);
    expect(sec({ ara: 'merkez motorin' })).toEqual(['7']);
    expect(sec({ okc: '0999' })).toEqual(['9']);
    expect(cinsSecenekleri(ayarlar, k)).toEqual(['Benzin', 'Fuel Oil', 'LPG', 'Motorin']);
    expect(zSilmeAyrintisi(k[0])).toBe('ÖKC 0132 · 05.03.2026 · Z-No 7 · Motorin 2');
  });
});

describe('formun canlı neti', () => {
  it.each([
    // typed amounts, expected net quantity and amount
    [{ miktarArti: '10', tutarArti: '100' }, 10, 100],
    [{ miktarArti: '10', tutarArti: '100', ttsTutar: '12,345' }, 10, 100],
    [{ miktarArti: '10', tutarArti: '100', testMiktar: '2a', uttsTutar: '1.2.3' }, 10, 100],
    [{ miktarArti: '10', tutarArti: '1453.05', ttsTutar: '=50+3,05' }, 10, 1400],
    [{ tutarArti: '100', ttsTutar: '=1/0' }, 0, 100],
  ])('%j', (yazilan, miktar, tutar) => {
    const n = netHesapla(canliTutarlar(yazilan), 20, { miktar: 0, tutar: 0 });
    expect(n.netMiktar).toBeCloseTo(miktar, 9);
    expect(n.netTutar).toBeCloseTo(tutar, 9);
  });
});

describe('fatura fişleri', () => {
  it('id ile birleştirme: yerinde değişir, yeniler eklenir, tarihe göre kararlı', () => {
    const k = [{ id: 'a', tarih: '2026-03-02', tutar: 1 }, { id: 'b', tarih: '2026-03-01', tutar: 2 }];
    const s = fisleriBirlestir(k, [{ tarih: '2026-03-02', id: 'a', tutar: 9 }, { id: 'c', tarih: '2026-03-01', tutar: 3 }]);
    expect(s.map((f) => f.id + f.tutar)).toEqual(['b2', 'c3', 'a9']);
    expect(Object.keys(s[2])).toEqual(['id', 'tarih', 'tutar']);
  });

  it('formdan fiş: değeri olan cinslere, düzenlenen cinste eski id; plaka tek biçimde', () => {
    let n = 0;
    const f = fisleriOlustur({
      form: { subeId: 's', sicilNo: '0132', tarih: '2026-03-05', zNo: '7', fisNo: ' 6 ', musteri: ' Ada ', plaka: ' 35  bit 12', aciklama: ' FTR1 ' },
      cinsler: ['Benzin', 'Motorin', 'LPG'],
      degerler: { Benzin: { miktar: '10', tutar: '' }, Motorin: { miktar: '0', tutar: '0' }, LPG: { tutar: '1.453,05' } },
      duzenlenen: { id: 'eski', cinsi: 'LPG' },
      yeniId: () => 'y' + ++n,
    });
    expect(f.map((x) => [x.id, x.cinsi, x.miktar, x.tutar])).toEqual([['y1', 'Benzin', 10, 0], ['eski', 'LPG', 0, 1453.05]]);
    expect(Object.keys(f[0])).toEqual(['id', 'subeId', 'sicilNo', 'tarih', 'zNo', 'cinsi', 'miktar', 'tutar', 'fisNo', 'musteri', 'plaka', 'aciklama']);
    expect(f[0]).toMatchObject({ fisNo: '6', musteri: 'Ada', plaka: '35 BIT 12', aciklama: ' FTR1 ' });
    expect(fisSilmeAyrintisi(f[0])).toBe('05.03.2026 · fiş no 6');
    expect(fisSilmeAyrintisi({ tarih: '2026-03-05', fisNo: '' })).toBe('05.03.2026');
  });

  it.each([
    [{ tutar: '=1000/3' }, 0, 333.33],
    [{ miktar: '=100/7', tutar: '=2000/3+0,005' }, 14.29, 666.67],
    [{ miktar: '10,555', tutar: '1.453,055' }, 10.56, 1453.06],
    [{ miktar: '=0,001', tutar: '=0,004' }, null, null],
  ])('formdan fiş: %j yuvarlanmış saklanır', (deger, miktar, tutar) => {
    const f = fisleriOlustur({ form: { sicilNo: '0132', tarih: '2026-03-05', zNo: '7' }, cinsler: ['LPG'], degerler: { LPG: deger }, yeniId: () => 'y' });
    expect(f.map((x) => [x.miktar, x.tutar])).toEqual(miktar === null ? [] : [[miktar, tutar]]);
  });

  it('fiş listesi süzgeçleri', () => {
    const f = [
      { id: 1, tarih: '2026-03-01', subeId: 's', musteri: 'Deniz Petrol', plaka: '34 A 1', cinsi: 'Benzin', fisNo: '6' },
      { id: 2, tarih: '2026-03-09', subeId: 't', musteri: 'Ada', plaka: '06 B 2', cinsi: 'LPG', fisNo: '7', aciklama: 'FTR9' },
    ];
    const sec = (s) => fisSec(f, s, { eslesir, herhangiEslesir }).map((x) => x.id);
    expect(sec({ musteri: 'deniz' })).toEqual([1]);
    expect(sec({ sube: 't' })).toEqual([2]);
    expect(sec({ ara: 'ftr9' })).toEqual([2]);
    expect(sec({ bas: '2026-03-02' })).toEqual([2]);
  });
});
