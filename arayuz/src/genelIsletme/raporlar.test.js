import { describe, it, expect } from 'vitest';
import { raporOlustur, raporToplami, hucreYaz, cumleDuzeni, RAPOR_TURLERI, subeSayfaBilgisi } from './raporlar.js';
import { ayarlariNormallestir } from './ayarlar.js';

const ayarlar = ayarlariNormallestir({
  kdvOranlari: [0, 1, 10, 20].map((oran) => ({ oran, kdvHesap: '', kdvHesapAdi: '' })),
  subeler: [
    { id: 's', kod: 'SAR', ad: 'Şişli', matrahHesaplari: [{ id: 'h20', oran: 20, kod: '600.20', ad: 'Satış %20' }, { id: 'h1', oran: 1, kod: '600.01', ad: 'Satış %1' }] },
    { id: 'c', kod: 'CAN', ad: 'Çankaya', matrahHesaplari: [{ id: 'c20', oran: 20, kod: '600.20', ad: 'Satış %20' }] },
  ],
  okcs: [{ sicilNo: 'ÖKC 10', subeId: 's' }, { sicilNo: 'ÖKC 2', subeId: 'c' }],
});
const kalem = (oran, tutar, matrahId = null) => {
  const kdv = Math.round((tutar * oran) / (100 + oran) * 100) / 100;
  return { matrahId, oran, tutar, kdv, matrah: Math.round((tutar - kdv) * 100) / 100 };
};
const z = (sicilNo, subeId, tarih, zNo, kalemler, pos = 0, aciklama = '') => {
  const toplam = kalemler.reduce((s, k) => s + k.tutar, 0);
  return { sicilNo, subeId, tarih, zNo, kalemler, nakit: Math.round((toplam - pos) * 100) / 100, pos, aciklama };
};
// In the order the screen gives them: date, serial, Z number.
const kayitlar = [
  z('ÖKC 10', 's', '2025-01-31', '7', [kalem(20, 120, 'h20'), kalem(1, 10.1, 'h1')], 30, 'ilk'),
  z('ÖKC 2', 'c', '2025-01-31', '3', [kalem(20, 60, 'c20'), kalem(8, 10.8)], 0),
  z('ÖKC 10', 's', '2025-02-01', '8', [kalem(10, 55), kalem(0, 5)], 55),
  z('ÖKC 2', 'c', '2025-02-03', '4', [kalem(20, 0, 'c20')], 0),
];
const rapor = (id) => raporOlustur(id, kayitlar, ayarlar);
const adlar = (r) => r.kolonlar.map((k) => k.ad);
const BLOK = ['%0 Tutar', '%1 Tutar', '%10 Tutar', '%20 Tutar', 'Toplam (KDV dahil)', 'Matrah', 'KDV', 'Nakit', 'POS'];

describe('the reports', () => {
  it('the seven kinds in their order with the document kind named Z Raporu', () => {
    expect(RAPOR_TURLERI.map((r) => r.id)).toEqual(['liste', 'gunluk', 'sube', 'okc', 'kdv', 'hesap', 'aylik']);
    expect(RAPOR_TURLERI[0].ad).toBe('Z Raporu Listesi');
  });

  it.each([
    ['liste', ['Tarih', 'Şube', 'ÖKC', 'Z-No', ...BLOK, 'Açıklama'], [
      ['2025-01-31', 'Şişli', 'ÖKC 10', '7', 0, 10.1, 0, 120, 130.1, 110, 20.1, 100.1, 30, 'ilk'],
      ['2025-01-31', 'Çankaya', 'ÖKC 2', '3', 0, 0, 0, 60, 70.8, 60, 10.8, 70.8, 0, ''],
      ['2025-02-01', 'Şişli', 'ÖKC 10', '8', 5, 0, 55, 0, 60, 55, 5, 5, 55, ''],
      ['2025-02-03', 'Çankaya', 'ÖKC 2', '4', 0, 0, 0, 0, 0, 0, 0, 0, 0, ''],
    ], ['TOPLAM', '', '', '', 5, 10.1, 55, 180, 260.9, 225, 35.9, 175.9, 85, '']],
    ['gunluk', ['Tarih', 'Z Raporu', ...BLOK], [
      ['2025-01-31', 2, 0, 10.1, 0, 180, 200.9, 170, 30.9, 170.9, 30],
      ['2025-02-01', 1, 5, 0, 55, 0, 60, 55, 5, 5, 55],
      ['2025-02-03', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0],
    ], ['TOPLAM', 4, 5, 10.1, 55, 180, 260.9, 225, 35.9, 175.9, 85]],
    ['sube', ['Şube', 'Z Raporu', ...BLOK], [
      ['Çankaya', 2, 0, 0, 0, 60, 70.8, 60, 10.8, 70.8, 0],
      ['Şişli', 2, 5, 10.1, 55, 120, 190.1, 165, 25.1, 105.1, 85],
    ], ['TOPLAM', 4, 5, 10.1, 55, 180, 260.9, 225, 35.9, 175.9, 85]],
    ['okc', ['ÖKC', 'Şube', 'Z Raporu', ...BLOK], [
      ['ÖKC 2', 'Çankaya', 2, 0, 0, 0, 60, 70.8, 60, 10.8, 70.8, 0],
      ['ÖKC 10', 'Şişli', 2, 5, 10.1, 55, 120, 190.1, 165, 25.1, 105.1, 85],
    ], ['TOPLAM', '', 4, 5, 10.1, 55, 180, 260.9, 225, 35.9, 175.9, 85]],
    ['kdv', ['KDV Oranı', 'Matrah', 'Hesaplanan KDV', 'Toplam (KDV dahil)'], [
      ['%0', 5, 0, 5], ['%1', 10, 0.1, 10.1], ['%10', 50, 5, 55], ['%20', 150, 30, 180],
    ], ['TOPLAM', 215, 35.1, 250.1]],
    ['hesap', ['Şube', 'Hesap Kodu', 'Hesap Adı', 'KDV Oranı', 'Kalem', 'Matrah', 'KDV', 'Toplam (KDV dahil)'], [
      ['Çankaya', '', 'Satışlar %8 (hesap tanımsız)', '%8', 1, 10, 0.8, 10.8],
      ['Çankaya', '600.20', 'Satış %20', '%20', 2, 50, 10, 60],
      ['Şişli', '', 'Satışlar %10 (hesap tanımsız)', '%10', 1, 50, 5, 55],
      ['Şişli', '', 'Satışlar %0 (hesap tanımsız)', '%0', 1, 5, 0, 5],
      ['Şişli', '600.01', 'Satış %1', '%1', 1, 10, 0.1, 10.1],
      ['Şişli', '600.20', 'Satış %20', '%20', 1, 100, 20, 120],
    ], ['TOPLAM', '', '', '', 7, 225, 35.9, 260.9]],
    ['aylik', ['Dönem', 'Z Raporu', ...BLOK], [
      ['Ocak 2025', 2, 0, 10.1, 0, 180, 200.9, 170, 30.9, 170.9, 30],
      ['Şubat 2025', 2, 5, 0, 55, 0, 60, 55, 5, 5, 55],
    ], ['TOPLAM', 4, 5, 10.1, 55, 180, 260.9, 225, 35.9, 175.9, 85]],
  ])('%s', (id, kolonlar, satirlar, toplam) => {
    const r = rapor(id);
    expect(adlar(r)).toEqual(kolonlar);
    expect(r.satirlar).toEqual(satirlar);
    expect(raporToplami(r.kolonlar, r.satirlar)).toEqual(toplam);
  });

  it('a rate missing from the settings stays out of the rate columns and kdv but inside the sums', () => {
    const r = rapor('kdv');
    expect(r.satirlar.map((x) => x[0])).toEqual(['%0', '%1', '%10', '%20']);
    expect(rapor('sube').satirlar[0].slice(2, 7)).toEqual([0, 0, 0, 60, 70.8]);
  });

  it('an unknown kind gives an empty report', () => {
    expect(raporOlustur('yok', kayitlar, ayarlar)).toEqual({ kolonlar: [], satirlar: [] });
  });

  it.each([
    [{ sayi: true, adet: false }, 1234.5, '1.234,50'],
    [{ sayi: true, adet: false }, -0.001, '0,00'],
    [{ sayi: true, adet: true }, 12345, '12.345'],
    [{ sayi: true, adet: false }, '', ''],
    [{ tarih: true }, '2025-02-03', '03.02.2025'],
    [{}, 'ÖKC 2', 'ÖKC 2'],
  ])('cell %j %j', (kolon, deger, metin) => {
    expect(hucreYaz(kolon, deger)).toBe(metin);
  });

  it('branch sheets are named by code, else name, cut to 28', () => {
    const a = ayarlariNormallestir({ subeler: [{ id: 'x', kod: '', ad: 'Çok uzun bir şube adı ki sayfaya sığmaz', matrahHesaplari: [] }] });
    expect(subeSayfaBilgisi(ayarlar, 's')).toEqual({ ad: 'Şişli', sayfa: 'SAR' });
    expect(subeSayfaBilgisi(a, 'x')).toEqual({ ad: 'Çok uzun bir şube adı ki sayfaya sığmaz', sayfa: 'Çok uzun bir şube adı ki say' });
  });
});

it.each([
  ['Z Raporu Listesi', 'Z raporu listesi'],
  ['KDV Oranı Özeti (KDV beyanı için)', 'KDV oranı özeti (KDV beyanı için)'],
  ['Toplam (KDV dahil)', 'Toplam (KDV dahil)'],
  ['Matrah Hesabı Bazlı Özet', 'Matrah hesabı bazlı özet'],
  ['ÖKC Bazlı Özet', 'ÖKC bazlı özet'],
  ['Şube  Bazlı\tÖzet', 'Şube  bazlı\tözet'],
  ['Hesap Kodu Z-No', 'Hesap kodu Z-No'],
  ['Aktarım Excel Orka İşlem', 'Aktarım Excel Orka işlem'],
  ['Firma Ltd. Şti. (Dr.) Kayıt', 'Firma Ltd. Şti. (Dr.) kayıt'],
  ['Tutar %20 Tutar', 'Tutar %20 tutar'],
  ['Rapor Işık İnce', 'Rapor ışık ince'],
])('sentence case of %j', (metin, beklenen) => {
  expect(cumleDuzeni(metin)).toBe(beklenen);
});
