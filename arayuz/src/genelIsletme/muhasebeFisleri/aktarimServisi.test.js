import { describe, it, expect } from 'vitest';
import * as XLSX from '@e965/xlsx';
import { excelAktar } from './aktarimServisi.js';
import { fisleriOlustur } from './fisler.js';
import { donemSinirlari, sonVeriAyi, kapsamdakiKayitlar } from './donem.js';
import { ayarlariNormallestir } from '../ayarlar.js';

const ayarlar = ayarlariNormallestir({ firmaAdi: 'ÖRNEK GIDA PAZARLAMA LTD' });
const kayit = (tarih, z, ek = {}) => ({
  anahtar: '0001__' + tarih + '__' + z, sicilNo: '0001', subeId: 'merkez', tarih, zNo: z, yil: '2025',
  kalemler: [{ matrahId: 'h-merkez-20-3', oran: 20, tutar: 120, kdv: 20, matrah: 100, kdvElle: false }], nakit: 70, pos: 50, aciklama: '', guncelleme: '', ...ek,
});
const fisler = fisleriOlustur([kayit('2025-03-05', '1147'), kayit('2025-03-06', '1148')], ayarlar, {});

function ortam(kaydet) {
  const s = { mesajlar: [], isaretler: [], adlar: [], baytlar: null };
  s.istek = (duzen, ek = {}) => ({
    fisler, ayarlar, secenekler: { duzen, fisTipi: '' }, bas: '2025-03-01', bit: '2025-03-31', etiketler: ['Dönem: 01.03.2025 – 31.03.2025', 'Şube: Tümü', 'Gruplama: Her Z raporu ayrı fiş'],
    bildir: (m, t) => s.mesajlar.push([t, m]),
    aktarildiIsaretle: async (c, yol, hedef) => s.isaretler.push([c, yol, hedef]),
    hedef: { firmaId: 'f1', yil: 2025 },
    depo: { dosyaKaydet: async (ad, b) => { s.adlar.push(ad); s.baytlar = b; return kaydet(ad); } },
    ...ek,
  });
  return s;
}

describe('excelAktar', () => {
  it('"orka": writes the .xls, says nothing itself and marks with the captured firm and year', async () => {
    const s = ortam(() => '/ev/fis.xls');
    expect(await excelAktar(s.istek('orka'))).toBe('/ev/fis.xls');
    expect(s.adlar).toEqual(['Muhasebe fişi - Örnek Gıda - 2025-03.xls']);
    expect(XLSX.read(s.baytlar, { type: 'array' }).SheetNames).toEqual(['Muhasebe Fişleri']);
    expect(s.isaretler).toEqual([[[['0001__2025-03-05__1147', 1147], ['0001__2025-03-06__1148', 1148]], '/ev/fis.xls', { firmaId: 'f1', yil: 2025 }]]);
    expect(s.mesajlar).toEqual([]);
  });

  it('"yatay": the summary and its control sheet, a success notice, and no marks', async () => {
    const s = ortam(() => '/ev/ozet.xlsx');
    await excelAktar(s.istek('yatay', { bit: '2025-03-15' }));
    expect(s.adlar).toEqual(['Muhasebe fişi - Örnek Gıda - 2025-03-15.xlsx']);
    const kitap = XLSX.read(s.baytlar, { type: 'array' });
    expect(kitap.SheetNames).toEqual(['Muhasebe Fişi', 'Kontrol']);
    const satirlar = XLSX.utils.sheet_to_json(kitap.Sheets['Kontrol'], { header: 1, raw: true });
    expect(satirlar[0]).toEqual(['Muhasebe fişi kontrolü']);
    expect(satirlar[2]).toEqual(['Dönem: 01.03.2025 – 31.03.2025   |   Şube: Tümü   |   Gruplama: Her Z raporu ayrı fiş']);
    expect(satirlar[4]).toEqual(['Fiş No', 'Fiş Tarihi', 'Şube', 'Z Raporu Sayısı', "Z-No'lar", 'Borç Toplam', 'Alacak Toplam', 'Fark']);
    expect(satirlar.at(-1)).toEqual(['', '', '', '', 'TOPLAM', 240, 240, 0]);
    expect(s.isaretler).toEqual([]);
    expect(s.mesajlar).toEqual([['basari', 'Excel kaydedildi: /ev/ozet.xlsx']]);
  });

  it('a cancelled dialog marks nothing and says nothing; a failed save says why', async () => {
    const iptal = ortam(() => null);
    expect(await excelAktar(iptal.istek('orka'))).toBeNull();
    expect([iptal.isaretler, iptal.mesajlar]).toEqual([[], []]);
    const bozuk = ortam(() => {
      throw new Error('Yazılamadı: Permission denied (os error 13)');
    });
    expect(await excelAktar(bozuk.istek('orka'))).toBeNull();
    expect(bozuk.isaretler).toEqual([]);
    expect(bozuk.mesajlar).toEqual([['hata', 'Excel kaydedilemedi: Yazılamadı: Permission denied (os error 13)']]);
  });
});

describe('the period filter', () => {
  it.each([
    ['', 2025, '', '', ['2025-01-01', '2025-12-31']],
    ['tum', 2025, '', '', ['2025-01-01', '2025-12-31']],
    ['1', 2024, '', '', ['2024-02-01', '2024-02-29']],
    ['11', 2025, '', '', ['2025-12-01', '2025-12-31']],
    ['elle', 2025, '2025-03-02', '', ['2025-03-02', '']],
  ])('choice %j in %s', (secim, yil, bas, bit, beklenen) => {
    const s = donemSinirlari(secim, yil, bas, bit);
    expect([s.bas, s.bit]).toEqual(beklenen);
  });

  it('opens on the latest month with data, and scopes by bounds, branch and export state', () => {
    const k = [kayit('2025-03-05', '1'), kayit('2025-07-01', '2', { aktarim: { tarih: 'x' } }), kayit('2024-12-31', '3'), { ...kayit('2025-03-06', '4'), subeId: 'b2' }];
    expect(sonVeriAyi(k, 2025)).toBe('6');
    expect(sonVeriAyi([], 2025)).toBe('');
    const z = (o) => kapsamdakiKayitlar(k, o).map((x) => x.zNo);
    expect(z({ bas: '2025-01-01', bit: '2025-12-31', sube: 'hepsi' })).toEqual(['1', '2', '4']);
    expect(z({ bas: '2025-01-01', bit: '2025-12-31', sube: 'hepsi', yalnizAktarilmamis: true })).toEqual(['1', '4']);
    expect(z({ bas: '', bit: '2025-03-05', sube: 'merkez' })).toEqual(['1', '3']);
  });
});
