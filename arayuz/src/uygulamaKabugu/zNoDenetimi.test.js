import { describe, it, expect } from 'vitest';
import { zNoSorusu } from './zNoDenetimi.js';

const r = (sicilNo, tarih, zNo, anahtar) => ({ sicilNo, tarih, zNo, anahtar: anahtar || sicilNo + '__' + tarih + '__' + zNo });
const KAYITLAR = [r('0001', '2026-12-01', '100'), r('0001', '2026-12-02', '101'), r('0002', '2026-12-02', '500'), r('0001', '2026-12-03', '102')];

describe('zNoSorusu', () => {
  it.each([
    // the form, what is asked (null: nothing)
    [{ sicilNo: '0001', tarih: '2026-12-04', zNo: '103' }, null],
    [{ sicilNo: '0001', tarih: '2026-12-02', zNo: '101' }, null], // the same record: the overwrite question's business
    [{ sicilNo: '0002', tarih: '2026-12-04', zNo: '101' }, null], // another register's number
    [{ sicilNo: '0001', tarih: '2026-12-04', zNo: ' 101 ' }, 'Bu Z-No başka bir günde kayıtlı: yine de kaydedilsin mi?'],
    [{ sicilNo: '0001', tarih: '2026-12-02', zNo: '999' }, 'Bu ÖKC’nin o güne ait Z raporu var: yine de kaydedilsin mi?'],
    [{ sicilNo: '0001', tarih: '2026-12-02', zNo: '' }, null],
  ])('%j asks %j', (form, baslik) => {
    const s = zNoSorusu(KAYITLAR, form);
    expect(s ? s.baslik : null).toBe(baslik);
  });

  it('names the other days and numbers once, in one question, and leaves out the record edited', () => {
    const liste = [...KAYITLAR, r('0001', '2026-11-20', '101'), r('0001', '2026-12-03', '77')];
    expect(zNoSorusu(liste, { sicilNo: '0001', tarih: '2026-12-03', zNo: '101' }).aciklama).toBe(
      "0001 nolu ÖKC'nin Z-No 101 raporu 20.11.2026, 02.12.2026 tarihinde zaten kayıtlı; Z numarası tekrar etmez. " +
        "0001 nolu ÖKC'nin 03.12.2026 tarihli 2 Z raporu daha var (Z-No 77, 102); bir ÖKC günde bir Z raporu basar. Tarih ya da Z-No yanlış yazılmış olabilir.",
    );
    const duzenlenen = '0001__2026-12-02__101';
    expect(zNoSorusu(KAYITLAR, { sicilNo: '0001', tarih: '2026-12-05', zNo: '101' }, (k) => k.anahtar === duzenlenen)).toBeNull();
  });
});
