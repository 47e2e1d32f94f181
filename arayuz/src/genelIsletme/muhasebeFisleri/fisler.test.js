import { describe, it, expect, beforeEach, afterEach } from 'vitest';
import { fisleriOlustur, aciklamaDoldur, fisAktarimDurumu } from './fisler.js';
import { ayarlariNormallestir } from '../ayarlar.js';
import { kdvHesapla, sifirTutarliMi } from '../zRaporu.js';
import { yuvarla2 } from '../../uygulamaKabugu/ortak/sayilar.js';
import { aktarimRozeti } from '../kancalar.js';

const ayarlar = ayarlariNormallestir({
  firmaAdi: 'Örnek Gıda',
  subeler: [
    { id: 'm', kod: 'MRK', ad: 'Merkez', matrahHesaplari: [{ id: 'm1', oran: 1, kod: '600.01', ad: 'Gıda %1' }, { id: 'm20', oran: 20, kod: '600.20', ad: 'Satış %20' }, { id: 'm1b', oran: 1, kod: '600.01.2', ad: 'Ekmek %1' }] },
    { id: 'k', kod: 'KDK', ad: 'Kadıköy', matrahHesaplari: [{ id: 'k20', oran: 20, kod: '600.20.K', ad: 'Kadıköy %20' }] },
  ],
  okcs: [{ sicilNo: '0001', subeId: 'm' }, { sicilNo: '0002', subeId: 'm' }, { sicilNo: 'KD123', subeId: 'k' }],
});

function z(sicilNo, subeId, tarih, zNo, kalemler, pos = 0, ek = {}) {
  const k = kalemler.map(([matrahId, oran, tutar]) => {
    const kdv = kdvHesapla(tutar, oran);
    return { matrahId, oran, tutar, kdv, matrah: yuvarla2(tutar - kdv), kdvElle: false };
  });
  const T = k.reduce((s, x) => s + x.tutar, 0);
  return { anahtar: sicilNo + '__' + tarih + '__' + zNo, sicilNo, subeId, tarih, zNo, yil: tarih.slice(0, 4), kalemler: k, nakit: yuvarla2(T - pos), pos, aciklama: '', guncelleme: '', ...ek };
}

const satirlar = (f) => f.satirlar.map((s) => [s.hesapKod, s.borc || -s.alacak]);

describe('fisleriOlustur', () => {
  const tek = z('0001', 'm', '2025-03-05', '1147', [['m20', 20, 120]], 50);

  it('one Z report, one voucher: cash and card on the debit, sales and VAT on the credit', () => {
    const [f] = fisleriOlustur([tek], ayarlar, { gruplama: 'z' });
    expect(f).toMatchObject({
      fisNo: 1, belgeNo: 1147, tarih: '2025-03-05', subeId: 'm', subeAd: 'Merkez', seriNo: '001', zAdet: 1,
      zNolar: ['0001/1147'], anahtarlar: [tek.anahtar], nakit: 70, pos: 50,
      oranToplam: { 20: { matrah: 100, kdv: 20 } }, borcToplam: 120, alacakToplam: 120, fark: 0, hesapsiz: false,
      aciklama: 'Merkez 05.03.2025 Z-1147 Z raporu',
    });
    expect(f.satirlar).toEqual([
      { hesapKod: '100.01', hesapAd: 'Kasa', aciklama: f.aciklama, borc: 70, alacak: 0 },
      { hesapKod: '108.01', hesapAd: 'Kredi Kartı (POS) Alacakları', aciklama: f.aciklama, borc: 50, alacak: 0 },
      { hesapKod: '600.20', hesapAd: 'Satış %20', aciklama: f.aciklama, borc: 0, alacak: 100 },
      { hesapKod: '391.20', hesapAd: 'Hesaplanan KDV %20', aciklama: f.aciklama, borc: 0, alacak: 20 },
    ]);
  });

  it.each([
    [{ gruplama: 'gun', fisNoBaslangic: 5 }, 5],
    [{ gruplama: 'gun', fisNoBaslangic: 0 }, 1],
    [{ gruplama: 'gun', fisNoBaslangic: '' }, 1],
    [{ gruplama: 'gun', fisNoBaslangic: 'abc' }, 1],
    [{ gruplama: 'ay', fisNoBaslangic: '12' }, 12],
  ])('numbering from %j starts at %s and the document number follows it', (sec, ilk) => {
    const [f] = fisleriOlustur([tek], ayarlar, sec);
    expect([f.fisNo, f.belgeNo]).toEqual([ilk, ilk]);
  });

  it('"z": a Z number that is not all digits stays text; the counter still runs', () => {
    const f = fisleriOlustur([z('0001', 'm', '2025-03-05', '12A', [['m20', 20, 10]]), tek], ayarlar, { gruplama: 'z', fisNoBaslangic: 7 });
    expect(f.map((x) => [x.fisNo, x.belgeNo])).toEqual([[7, '12A'], [8, 1147]]);
  });

  it('"gun": registers of one branch on one day share a voucher, in serial order, with no series', () => {
    const kayitlar = [
      z('0002', 'm', '2025-03-05', '88', [['m20', 20, 60], ['m1', 1, 101]], 0),
      z('0001', 'm', '2025-03-05', '1147', [['m20', 20, 120], ['m1b', 1, 50.5]], 20),
      z('0001', 'm', '2025-03-06', '1148', [['m20', 20, 12]], 0),
    ];
    const f = fisleriOlustur(kayitlar, ayarlar, { gruplama: 'gun' });
    expect(f).toHaveLength(2);
    expect(f[0]).toMatchObject({ zNolar: ['0001/1147', '0002/88'], seriNo: '', tarih: '2025-03-05', aciklama: 'Merkez 05.03.2025 günlük Z raporları', fark: 0 });
    // sales in the branch's account order, then VAT by rate
    expect(satirlar(f[0])).toEqual([['100.01', 311.5], ['108.01', 20], ['600.01', -100], ['600.20', -150], ['600.01.2', -50], ['391.01', -1.5], ['391.20', -30]]);
    expect(f[1].seriNo).toBe('001');
  });

  it('"ay" and "ayTum": month-end date, period in the description, branches split only in "ay"', () => {
    const kayitlar = [
      z('0001', 'm', '2025-02-03', '1', [['m20', 20, 120]], 0),
      z('KD123', 'k', '2025-02-10', '7', [['k20', 20, 240]], 40),
      z('0001', 'm', '2025-02-28', '2', [['m20', 20, 60]], 60),
    ];
    const ay = fisleriOlustur(kayitlar, ayarlar, { gruplama: 'ay', fisNoBaslangic: 3 });
    expect(ay.map((f) => [f.fisNo, f.subeAd, f.tarih, f.zAdet, f.aciklama])).toEqual([
      [3, 'Merkez', '2025-02-28', 2, 'Merkez Şubat 2025 Z raporları'],
      [4, 'Kadıköy', '2025-02-28', 1, 'Kadıköy Şubat 2025 Z raporları'],
    ]);
    expect(ay[1].seriNo).toBe('123');
    const [t] = fisleriOlustur(kayitlar, ayarlar, { gruplama: 'ayTum', aciklamaAy: '{firma}: {sube} {donem} ({adet})' });
    expect(t).toMatchObject({ subeId: '', subeAd: 'Tüm şubeler', tarih: '2025-02-28', aciklama: 'Örnek Gıda: Tüm şubeler Şubat 2025 (3)', seriNo: '' });
    expect(t.satirlar.map((s) => [s.hesapKod, s.borc || -s.alacak, s.aciklama])).toEqual([
      ['100.01', 320, t.aciklama],
      ['108.01', 100, t.aciklama],
      ['600.20', -150, t.aciklama + ' — Merkez'],
      ['600.20.K', -200, t.aciklama + ' — Kadıköy'],
      ['391.20', -70, t.aciklama],
    ]);
  });

  it('accounts that are gone or were never there, and rates missing from the settings', () => {
    const kayit = z('0001', 'm', '2025-03-05', '9', [['silinmis', 1, 101], ['yok', 8, 108], ['m20', 20, 0.01]], 0);
    const [f] = fisleriOlustur([kayit], ayarlar, { gruplama: 'z' });
    expect(f.satirlar.map((s) => [s.hesapKod, s.hesapAd, s.borc || -s.alacak])).toEqual([
      ['100.01', 'Kasa', 209.01],
      ['600.01', 'Gıda %1', -100],
      ['600.20', 'Satış %20', -0.01],
      ['', 'Satışlar %8 (hesap tanımsız)', -100],
      ['391.01', 'Hesaplanan KDV %1', -1],
      ['', 'Hesaplanan KDV %8 (hesap tanımsız)', -8],
    ]);
    expect(f.hesapsiz).toBe(true);
    expect(f.fark).toBe(0);
  });

  it('a restored report whose cash and card miss its total gives an unbalanced voucher that says so', () => {
    // 120 sold, 70 cash and 40 card: the voucher is 10 short on the debit side
    const [f] = fisleriOlustur([z('0001', 'm', '2025-03-05', '1147', [['m20', 20, 120]], 40, { nakit: 70 })], ayarlar, { gruplama: 'z' });
    expect([f.borcToplam, f.alacakToplam, f.fark]).toEqual([110, 120, -10]);
    // a kuruş off, in floating point too: 0,10 + 0,20 on the debit against 0,30 on the credit
    const [g] = fisleriOlustur([z('0001', 'm', '2025-03-05', '1148', [['m1', 1, 0.3]], 0.2, { nakit: 0.11 })], ayarlar, { gruplama: 'z' });
    expect([g.borcToplam, g.alacakToplam, g.fark]).toEqual([0.31, 0.3, 0.01]);
  });

  it('a report with card takings only reaches a voucher; one with nothing at all does not', () => {
    const yalnizPos = { ...z('0001', 'm', '2025-03-06', '1149', []), nakit: 0, pos: 250 };
    expect(fisleriOlustur([yalnizPos], ayarlar, { gruplama: 'z' }).map(satirlar)).toEqual([[['108.01', 250]]]);
    expect(fisleriOlustur([{ ...yalnizPos, pos: 0.004 }], ayarlar, { gruplama: 'z' })).toEqual([]);
  });

  it('zero reports and zero lines never reach a voucher', () => {
    const sifir = z('0001', 'm', '2025-03-04', '1146', [], 0);
    const f = fisleriOlustur([sifir, z('0001', 'm', '2025-03-05', '1147', [['m1', 1, 101]], 101)], ayarlar, { gruplama: 'gun' });
    expect(f).toHaveLength(1);
    expect(satirlar(f[0])).toEqual([['108.01', 101], ['600.01', -100], ['391.01', -1]]);
  });

  it('descriptions: unknown placeholders vanish and blanks collapse', () => {
    const [f] = fisleriOlustur([tek], ayarlar, { aciklamaZ: '  {okc}  {bilinmeyen} {subeKod}-{zNo}  {adet} ' });
    expect(f.aciklama).toBe('0001 MRK-1147 1');
    expect(aciklamaDoldur('{sube} {tarih} Z-{zNo} Z raporu', { sube: 'Merkez', tarih: '05.03.2025', zNo: '1147' })).toBe('Merkez 05.03.2025 Z-1147 Z raporu');
    expect(aciklamaDoldur('{a}{b} {c}', { a: 0, b: null })).toBe('0');
    expect(aciklamaDoldur('{toString} {__proto__}', {})).toBe('');
  });

  it('a given series number wins for every voucher', () => {
    const f = fisleriOlustur([tek, z('KD123', 'k', '2025-03-05', '4', [['k20', 20, 12]])], ayarlar, { gruplama: 'z', seriNo: ' A ' });
    expect(f.map((x) => x.seriNo)).toEqual(['A', 'A']);
  });
});

describe('the export date is the local day', () => {
  let tz;
  beforeEach(() => {
    tz = process.env.TZ;
    process.env.TZ = 'Europe/Istanbul';
  });
  afterEach(() => {
    if (tz === undefined) delete process.env.TZ;
    else process.env.TZ = tz;
  });
  it.each([
    ['2026-12-16T23:49:00.000Z', '2026-12-17'], // 02:49 Turkish time
    ['2026-12-16T20:59:59.999Z', '2026-12-16'],
    ['2026-12-16T21:00:00.000Z', '2026-12-17'],
    ['2026-12-17', '2026-12-17'],
  ])('export at %s: the voucher screen says %s, as the list does', (tarih, gun) => {
    const k = { anahtar: 'a', nakit: 5, pos: 0, kalemler: [{ tutar: 5 }], aktarim: { tarih, dosya: 'x.xls' } };
    expect(fisAktarimDurumu({ anahtarlar: ['a'] }, [k]).tarih).toBe(gun);
    expect(aktarimRozeti(k, (g) => g).metin).toBe('Aktarıldı ' + gun);
  });
});

it('fisAktarimDurumu tells none, all or some of a voucher’s Z reports marked', () => {
  const fis = { anahtarlar: ['a', 'b'] };
  const k = (anahtar, tarih) => ({ anahtar, aktarim: tarih ? { tarih } : null });
  expect(fisAktarimDurumu(fis, [k('a'), k('b')])).toEqual({ tur: 'yok', tarih: '', adet: 0 });
  expect(fisAktarimDurumu(fis, [k('a', '2025-03-07T08:00:00.000Z'), k('b')])).toEqual({ tur: 'kismi', tarih: '2025-03-07', adet: 1 });
  expect(fisAktarimDurumu(fis, [k('a', '2025-03-07T08:00:00.000Z'), k('b', '2025-04-01T08:00:00.000Z'), k('c', '2026-01-01')])).toEqual({ tur: 'tam', tarih: '2025-04-01', adet: 2 });
});

// Random years of Z reports through every grouping: every voucher balances to the kuruş, and
// the VAT booked per rate equals the VAT of the reports.
describe('every voucher balances', () => {
  function rastgele(tohum) {
    let s = tohum >>> 0;
    return () => {
      s = (s * 1664525 + 1013904223) >>> 0;
      return s / 2 ** 32;
    };
  }
  const ORANLAR = [0, 1, 8, 10, 18, 20, 0.5];
  const GRUPLAMALAR = ['z', 'gun', 'ay', 'ayTum'];

  it.each(Array.from({ length: 25 }, (_, i) => i + 1))('random set %i', (tohum) => {
    const r = rastgele(tohum * 7919);
    const okclar = [['0001', 'm'], ['0002', 'm'], ['KD123', 'k'], ['YOK1', 'silinmis']];
    const kayitlar = [];
    const adet = 5 + Math.floor(r() * 60);
    for (let i = 0; i < adet; i++) {
      const [sicil, sube] = okclar[Math.floor(r() * okclar.length)];
      const gun = '2025-' + String(1 + Math.floor(r() * 3)).padStart(2, '0') + '-' + String(1 + Math.floor(r() * 28)).padStart(2, '0');
      const kalemler = [];
      const satir = Math.floor(r() * 5);
      for (let j = 0; j < satir; j++) {
        const oran = ORANLAR[Math.floor(r() * ORANLAR.length)];
        const tutar = Math.round(r() * 2000000) / 100 - (r() < 0.1 ? 50 : 0);
        kalemler.push([['m1', 'm20', 'k20', 'x'][Math.floor(r() * 4)], oran, tutar]);
      }
      const k = z(sicil, sube, gun, String(1000 + i), kalemler, 0);
      const T = k.kalemler.reduce((s, x) => s + x.tutar, 0);
      k.pos = yuvarla2(Math.max(0, T) * r());
      k.nakit = yuvarla2(T - k.pos);
      kayitlar.push(k);
    }
    const kdvOrani = new Map();
    for (const k of kayitlar) {
      if (sifirTutarliMi(k)) continue;
      for (const x of k.kalemler) kdvOrani.set(x.oran, (kdvOrani.get(x.oran) || 0) + x.kdv);
    }
    for (const gruplama of GRUPLAMALAR) {
      const fisler = fisleriOlustur(kayitlar, ayarlar, { gruplama });
      const fisKdv = new Map();
      for (const f of fisler) {
        expect(f.fark, `${gruplama} fiş ${f.fisNo}`).toBe(0);
        expect(f.borcToplam).toBe(f.alacakToplam);
        for (const [o, t] of Object.entries(f.oranToplam)) fisKdv.set(Number(o), (fisKdv.get(Number(o)) || 0) + t.kdv);
      }
      const hesapliKdv = fisler.flatMap((f) => f.satirlar).filter((s) => /KDV/.test(s.hesapAd)).reduce((s, x) => s + x.alacak, 0);
      const kayitKdv = [...kdvOrani.values()].reduce((s, x) => s + x, 0);
      expect(yuvarla2(hesapliKdv)).toBe(yuvarla2(kayitKdv));
      for (const [o, t] of kdvOrani) expect(yuvarla2(fisKdv.get(o) || 0), `oran ${o}`).toBe(yuvarla2(t));
      expect(fisler.reduce((s, f) => s + f.zAdet, 0)).toBe(kayitlar.filter((k) => !sifirTutarliMi(k)).length);
    }
  });
});
