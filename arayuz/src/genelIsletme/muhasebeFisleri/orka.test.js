import { describe, it, expect } from 'vitest';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import * as XLSX from '@e965/xlsx';
import { fisleriOlustur } from './fisler.js';
import { orkaCalismaKitabi, orkaSatirlari, aktarimIsaretle, aktarimCiftleri, yatayIstekleri, ORKA_BASLIKLARI } from './orka.js';
import { ayarlariNormallestir } from '../ayarlar.js';

const ayarlar = ayarlariNormallestir({
  firmaAdi: 'Örnek Gıda',
  subeler: [{ id: 'm', kod: 'MRK', ad: 'Merkez', matrahHesaplari: [{ id: 'm20', oran: 20, kod: '600.20', ad: 'Yurtiçi Satışlar %20' }, { id: 'm1', oran: 1, kod: '600.01', ad: 'Gıda' }] }],
  okcs: [{ sicilNo: 'AB0001', subeId: 'm' }],
});
const kayit = (zNo, tarih, kalemler, nakit, pos) => ({
  anahtar: 'AB0001__' + tarih + '__' + zNo, sicilNo: 'AB0001', subeId: 'm', tarih, zNo, yil: '2025', kalemler, nakit, pos, aciklama: '', guncelleme: '',
});
const kayitlar = [
  kayit('1147', '2025-03-05', [{ matrahId: 'm20', oran: 20, tutar: 1481.4, kdv: 246.9, matrah: 1234.5, kdvElle: false }], 1431.4, 50),
  kayit('12A', '2025-03-06', [{ matrahId: 'm1', oran: 1, tutar: 101, kdv: 1, matrah: 100, kdvElle: false }], 101, 0),
];
const fisler = fisleriOlustur(kayitlar, ayarlar, { gruplama: 'z', aciklamaZ: '={sube}+1 {zNo}' });

function yazOku(wb) {
  const baytlar = XLSX.write(wb, { bookType: 'biff8', type: 'array' });
  return { baytlar, okunan: XLSX.read(new Uint8Array(baytlar), { type: 'array', cellNF: true, cellStyles: true }) };
}

describe('Orka transfer workbook', () => {
  it('one row per voucher line under the exact header', () => {
    expect(orkaSatirlari(fisler, '').map((r) => r.map((c) => c.v))).toEqual([
      ['100.01', 'Mahsup', 'Kasa', 45721, '001', 1147, '=Merkez+1 1147', 1431.4, 0],
      ['108.01', 'Mahsup', 'Kredi Kartı (POS) Alacakları', 45721, '001', 1147, '=Merkez+1 1147', 50, 0],
      ['600.20', 'Mahsup', 'Yurtiçi Satışlar %20', 45721, '001', 1147, '=Merkez+1 1147', 0, 1234.5],
      ['391.20', 'Mahsup', 'Hesaplanan KDV %20', 45721, '001', 1147, '=Merkez+1 1147', 0, 246.9],
      ['100.01', 'Mahsup', 'Kasa', 45722, '001', '12A', '=Merkez+1 12A', 101, 0],
      ['600.01', 'Mahsup', 'Gıda', 45722, '001', '12A', '=Merkez+1 12A', 0, 100],
      ['391.01', 'Mahsup', 'Hesaplanan KDV %1', 45722, '001', '12A', '=Merkez+1 12A', 0, 1],
    ]);
  });

  it('reads back as written, and a second reader sees the same sheet', () => {
    const { baytlar, okunan } = yazOku(orkaCalismaKitabi(fisler, 'Mahsup'));
    expect(okunan.SheetNames).toEqual(['Muhasebe Fişleri']);
    const ws = okunan.Sheets['Muhasebe Fişleri'];
    expect(ws['!ref']).toBe('A1:I8');
    expect(XLSX.utils.sheet_to_json(ws, { header: 1 })[0]).toEqual([...ORKA_BASLIKLARI]);
    for (let r = 2; r <= 8; r++) {
      expect(ws['D' + r]).toMatchObject({ t: 'n', z: 'dd.mm.yyyy' });
      expect(ws['H' + r]).toMatchObject({ t: 'n', z: '#,##0.00' });
      expect(ws['I' + r]).toMatchObject({ t: 'n', z: '#,##0.00' });
      for (const c of 'ABCEG') expect(ws[c + r].t, c + r).toBe('s');
      expect(ws['G' + r].f).toBeUndefined();
    }
    expect(ws.D2.v).toBe(45721);
    expect(ws.E2.v).toBe('001');
    expect(ws.F2).toMatchObject({ t: 'n', v: 1147 });
    expect(ws.F6).toMatchObject({ t: 's', v: '12A' });
    expect(ws['!cols'].map((c) => Math.round(c.wch))).toEqual([14, 9, 34, 12, 8, 9, 48, 14, 14]);
    expect(ws['!freeze']).toBeUndefined();

    const klasor = mkdtempSync(join(tmpdir(), 'orka-'));
    try {
      writeFileSync(join(klasor, 'fis.xls'), new Uint8Array(baytlar));
      const r = spawnSync(
        'soffice',
        ['--headless', '--convert-to', 'csv:Text - txt - csv (StarCalc):44,34,76,1', '--outdir', klasor, join(klasor, 'fis.xls')],
        { env: { ...process.env, HOME: klasor }, encoding: 'utf8', timeout: 120000 },
      );
      expect(r.status, r.stderr).toBe(0);
      const satirlar = readFileSync(join(klasor, 'fis.csv'), 'utf8').trim().split(/\r?\n/);
      expect(satirlar).toHaveLength(8);
      expect(satirlar[0]).toBe('"Hesap Kodu","Fiş Tipi","Hesap Adı","Belge Tarihi","Seri No","Belge No","Açıklama","Borç Tutar","Alacak Tutar"');
      expect(satirlar[1]).toBe('"100.01","Mahsup","Kasa",05.03.2025,"001",1147,"=Merkez+1 1147","1,431.40",0.00');
      expect(satirlar[5]).toBe('"100.01","Mahsup","Kasa",06.03.2025,"001","12A","=Merkez+1 12A",101.00,0.00');
    } finally {
      rmSync(klasor, { recursive: true, force: true });
    }
  }, 120000);
});

describe('export marks', () => {
  it('mark a copy with one time, the path and each voucher’s document number', () => {
    const ciftler = aktarimCiftleri(fisler);
    expect(ciftler).toEqual([[kayitlar[0].anahtar, 1147], [kayitlar[1].anahtar, '12A']]);
    const digeri = { ...kayitlar[0], anahtar: 'baska' };
    const { kayitlar: yeni, adet } = aktarimIsaretle([...kayitlar, digeri], ciftler, '/ev/fis.xls', new Date('2025-03-07T09:00:00Z'));
    expect(adet).toBe(2);
    expect(yeni[0].aktarim).toEqual({ tarih: '2025-03-07T09:00:00.000Z', dosya: '/ev/fis.xls', fisNo: 1147 });
    expect(yeni[1].aktarim.fisNo).toBe('12A');
    expect(yeni[2]).toBe(digeri);
    expect(kayitlar[0]).not.toHaveProperty('aktarim');
    expect(Object.keys(yeni[0]).at(-1)).toBe('aktarim');
  });
});

it('the horizontal summary has a column per rate and a control sheet that adds up', () => {
  const [ana, kontrol] = yatayIstekleri(fisler, ayarlar, 'Dönem: 01.03.2025 – 31.03.2025');
  expect(ana.ad).toBe('Muhasebe Fişi');
  expect(ana.istek.kolonlar.map((k) => k.ad)).toEqual([
    'Fiş No', 'Fiş Tarihi', 'Şube', 'Z-No', 'Açıklama', 'Kasa (Borç)', 'POS (Borç)',
    'Matrah %0 (Alacak)', 'Matrah %1 (Alacak)', 'Matrah %10 (Alacak)', 'Matrah %20 (Alacak)',
    'KDV %1 (Alacak)', 'KDV %10 (Alacak)', 'KDV %20 (Alacak)', 'Toplam',
  ]);
  expect(ana.istek.kolonlar.map((k) => k.genislik)).toEqual([12, 12, 12, 12, 12, 13, 12, 20, 20, 21, 21, 17, 18, 18, 12]);
  expect(ana.istek.satirlar[0]).toEqual([1, '2025-03-05', 'Merkez', 'AB0001/1147', '=Merkez+1 1147', 1431.4, 50, 0, 0, 0, 1234.5, 0, 0, 246.9, 1481.4]);
  expect(kontrol.istek.kolonlar[3]).toEqual({ ad: 'Z Raporu Sayısı', sayi: true, adet: true });
  expect(kontrol.istek.toplam).toEqual(['', '', '', '', 'TOPLAM', 1582.4, 1582.4, 0]);
});
