import { describe, it, expect } from 'vitest';
import * as T from './tarihler.js';
import { tarihOku, tarihYazimi, tarihGirdisi, tarihSorusu, TARIH_HATALARI } from './tarihler.js';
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

describe('reading a typed date (tarihOku)', () => {
  const { bicim, yil, gun } = TARIH_HATALARI;
  it.each([
    ['07.12.2026', '2026-12-07', null],
    ['7.12.26', '2026-12-07', null],
    ['07122026', '2026-12-07', null],
    ['071226', '2026-12-07', null],
    ['7/12/2026', '2026-12-07', null],
    ['7-12-2026', '2026-12-07', null],
    [' 29.02.2028 ', '2028-02-29', null],
    ['31.12.2099', '2099-12-31', null],
    ['01.01.2000', '2000-01-01', null],
    ['', '', null],
    ['07.12.0026', '', yil],
    ['07.12.1999', '', yil],
    ['07.12.2100', '', yil],
    ['07.12.142026', '', yil],
    ['29.02.2026', '', gun],
    ['31.04.2026', '', gun],
    ['00.12.2026', '', gun],
    ['07.13.2026', '', gun],
    ['07.12.202', '', bicim],
    ['07.12', '', bicim],
    ['0712202', '', bicim],
    ['7a.12.2026', '', bicim],
    ['2026-12-07', '', bicim],
  ])('%j → %j (%j)', (yazilan, beklenen, hata) => {
    expect(tarihOku(yazilan)).toEqual({ gun: beklenen, hata });
  });

  it.each([
    // text before, text after the key, what the field shows
    ['0', '07', '07.'],
    ['07.', '07..', '07.'],
    ['07.1', '07.12', '07.12.'],
    ['7', '7.', '7.'],
    ['7.1', '7.12', '7.12.'],
    ['7.12.', '7.12..', '7.12.'],
    ['07.12.202', '07.12.2026', '07.12.2026'],
    ['07', '07/', '07.'],
    ['07.', '07', '07'],
    ['07.12.', '07.12', '07.12'],
  ])('typing into %j giving %j shows %j', (once, sonra, gorunen) => {
    expect(tarihYazimi(once, sonra)).toBe(gorunen);
  });

  it('typed key by key, a date is read only once complete; left, it is read as it stands', () => {
    for (const tuslar of ['01.11.2026', '01112026', '1.11.26']) {
      let metin = '';
      const okunan = [];
      for (const t of tuslar) {
        metin = tarihYazimi(metin, metin + t);
        okunan.push(tarihGirdisi(metin, false));
      }
      // "01.11.20" is no day of 2020: nothing is read before the last key, then only the day typed
      expect(okunan.slice(0, -1).every((g) => !g.tamam)).toBe(true);
      expect(tarihGirdisi(metin, true)).toEqual({ tamam: true, gun: '2026-11-01', hata: null });
    }
    expect(tarihGirdisi('01.11.2026', false)).toEqual({ tamam: true, gun: '2026-11-01', hata: null });
    expect(tarihGirdisi('07.12.14202', false)).toEqual({ tamam: true, gun: '', hata: TARIH_HATALARI.yil });
    expect(tarihGirdisi('07.12.202', true)).toEqual({ tamam: true, gun: '', hata: TARIH_HATALARI.bicim });
    expect(tarihGirdisi('', true)).toEqual({ tamam: true, gun: '', hata: null });
  });

  it('typed key by key, the three ways give the same day', () => {
    for (const tuslar of ['07.12.2026', '7.12.26', '07122026']) {
      let metin = '';
      for (const t of tuslar) metin = tarihYazimi(metin, metin + t);
      expect(tarihOku(metin).gun).toBe('2026-12-07');
    }
  });
});

describe('the question before saving an unlikely date (tarihSorusu)', () => {
  it.each([
    ['2026-12-07', '2026-12-17', 2026, null],
    ['2026-12-17', '2026-12-17', 2026, null],
    ['2026-12-18', '2026-12-17', 2026, 'İleri tarihli kayıt yapılsın mı?'],
    ['2027-01-02', '2026-12-17', 2026, 'İleri tarihli kayıt yapılsın mı?'],
    ['2025-12-31', '2026-12-17', 2026, 'Başka yılın tarihiyle kayıt yapılsın mı?'],
    ['2025-12-31', '2026-12-17', '2026', 'Başka yılın tarihiyle kayıt yapılsın mı?'],
    ['2025-12-31', '2026-12-17', undefined, null],
    ['', '2026-12-17', 2026, null],
  ])('%j with today %j and year %j asks %j', (tarih, bugunGun, yil, baslik) => {
    const soru = tarihSorusu(tarih, bugunGun, yil);
    expect(soru ? soru.baslik : null).toBe(baslik);
  });

  it('names the day, and the file a record outside the year goes to', () => {
    expect(tarihSorusu('2027-01-02', '2026-12-17', 2026).aciklama).toBe(
      '02.01.2027 bugünden (17.12.2026) sonraki bir gün. Kayıt ekrandaki 2026 yılına değil, 2027 yılının dosyasına yazılır. Tarih doğruysa kaydedin; değilse “Vazgeç” ile düzeltin.',
    );
  });
});

describe('the local day of a stored moment (anGunu)', () => {
  it('a day text is that day even west of Greenwich; a moment is its local day; other text is cut', () => {
    const eski = process.env.TZ;
    process.env.TZ = 'America/Sao_Paulo';
    try {
      expect(new Date(2026, 11, 17, 12).getTimezoneOffset()).toBe(180);
      expect(T.anGunu('2026-12-17')).toBe('2026-12-17');
      expect(T.anGunu('2026-12-17T02:00:00.000Z')).toBe('2026-12-16');
      expect(T.anGunu('2026-12-17T04:00:00.000Z')).toBe('2026-12-17');
      expect(T.anGunu('2026-13-45 bozuk')).toBe('2026-13-45');
      expect(T.anGunu('')).toBe('');
    } finally {
      if (eski === undefined) delete process.env.TZ;
      else process.env.TZ = eski;
    }
  });
});
