import { describe, it, expect } from 'vitest';
import * as T from './tarihler.js';
import { yazSaatliBolgede } from '../../kit/sinama-yardimcisi.mjs';

// A zone with daylight saving: 2026-03-29 has 23 hours, 2026-10-25 has 25.
yazSaatliBolgede();

describe('takvim yardımcıları (yaz saati değişen bölgede)', () => {
  it('really runs in a zone with a daylight-saving change', () => {
    expect(new Date(2026, 2, 28, 12).getTimezoneOffset()).toBe(-60);
    expect(new Date(2026, 2, 30, 12).getTimezoneOffset()).toBe(-120);
  });

  it.each([
    ['2026-03-28', 1, '2026-03-29'],
    ['2026-03-29', 1, '2026-03-30'],
    ['2026-03-30', -1, '2026-03-29'],
    ['2026-03-31', 1, '2026-04-01'],
    ['2026-10-24', 1, '2026-10-25'],
    ['2026-10-25', 1, '2026-10-26'],
    ['2026-10-26', -1, '2026-10-25'],
    ['2026-03-01', 240, '2026-10-27'],
    ['2026-10-27', -240, '2026-03-01'],
    ['2024-02-28', 1, '2024-02-29'],
    ['2025-12-31', 1, '2026-01-01'],
    ['2026-01-01', 0, '2026-01-01'],
    ['2026-3-5', 1, '2026-3-5'],
  ])('gunEkle(%s, %i) = %s', (gun, n, beklenen) => {
    expect(T.gunEkle(gun, n)).toBe(beklenen);
  });

  it('day ranges cross both changes with one entry per day and stop at 400', () => {
    const ilkbahar = T.gunAraligi('2026-03-27', '2026-04-01');
    expect(ilkbahar).toEqual(['2026-03-27', '2026-03-28', '2026-03-29', '2026-03-30', '2026-03-31', '2026-04-01']);
    expect(T.gunAraligi('2026-10-24', '2026-10-26')).toEqual(['2026-10-24', '2026-10-25', '2026-10-26']);
    expect(T.gunAraligi('2026-01-01', '2026-12-31')).toHaveLength(365);
    expect(new Set(T.gunAraligi('2026-01-01', '2026-12-31')).size).toBe(365);
    expect(T.gunAraligi('2026-04-02', '2026-04-01')).toEqual([]);
    expect(T.gunAraligi('2026-04-01', '2026-04-01')).toEqual(['2026-04-01']);
    const uzun = T.gunAraligi('2025-01-01', '2027-01-01');
    expect(uzun).toHaveLength(400);
    expect(uzun[399]).toBe('2026-02-04');
    expect(T.gunAraligi('2026-02-30', '2026-03-02')).toEqual([]);
  });

  it('weekday names, periods, months', () => {
    expect(T.gunAdi('2026-03-29')).toBe('Pazar');
    expect(T.gunAdi('2026-10-26')).toBe('Pazartesi');
    expect(T.gunAdi('2026-13-01')).toBe('');
    expect(T.donemAdi('2026-03')).toBe('Mart 2026');
    expect(T.donemAdi('2026-3')).toBe('2026-3');
    expect(T.sonGun('2026-02')).toBe('2026-02-28');
    expect(T.sonGun('2024-02')).toBe('2024-02-29');
    expect(T.sonGun('2026-03')).toBe('2026-03-31');
    expect(T.sonGun('2026-10')).toBe('2026-10-31');
    expect(T.sonGun('x')).toBe('x');
    expect(T.ayEkle('2026-03', 1)).toBe('2026-04');
    expect(T.ayEkle('2026-01', -1)).toBe('2025-12');
    expect(T.ayEkle('2026-11', 14)).toBe('2028-01');
    expect(T.ayEkle('2026-03', -27)).toBe('2023-12');
  });

  it('texts of days, moments and times', () => {
    expect(T.gunMetni('2026-03-05')).toBe('05.03.2026');
    expect(T.gunMetni('2026-3-5')).toBe('2026-3-5');
    expect(T.gunMetni('')).toBe('');
    expect(T.gunMetni(null)).toBe('');
    expect(T.anMetni('2026-03-29T01:30:00Z')).toBe('29.03.2026 03:30');
    expect(T.anMetni('2026-03-28T23:30:00Z')).toBe('29.03.2026 00:30');
    expect(T.anMetni('2026-03-29')).toBe('29.03.2026 00:00');
    expect(T.anMetni('bozuk')).toBe('');
    expect(T.anMetni('')).toBe('');
    expect(T.saatMetni('2026-10-25T00:30:00Z')).toBe('02:30');
    expect(T.saatMetni('2026-10-25T01:30:00Z')).toBe('02:30');
    expect(T.saatMetni('x')).toBe('');
    expect(T.dosyaDamgasi(new Date(2026, 2, 29, 3, 4, 5))).toBe('20260329-030405');
  });

  it('today and this year are the local calendar day', () => {
    const gece = new Date('2026-12-31T23:30:00Z'); // already 2027 in this zone
    expect(T.bugun(gece)).toBe('2027-01-01');
    expect(T.buYil(gece)).toBe(2027);
  });

  it.each([
    ['1900-03-01', 61],
    ['2026-01-01', 46023],
    ['1899-12-31', 1],
    ['2026-03-29', 46110],
    ['2026-03-30', 46111],
    ['2026-10-25', 46320],
    ['2026-10-26', 46321],
    ['2026-02-30', null],
    ['', null],
  ])('tabloSeriNo(%s) = %s', (gun, seri) => {
    expect(T.tabloSeriNo(gun)).toBe(seri);
  });
});
