import { describe, it, expect } from 'vitest';
import { netHesapla, fisToplami, satirNeti, satirOrani, akaryakitDonemOzeti, zNolari, varsayilanDonem, dagilimEkle } from './net.js';

const satir = (o) => ({
  anahtar: [o.sicilNo ?? '0132', o.tarih ?? '2026-03-05', o.zNo ?? '12', o.cinsi ?? 'Motorin'].join('__'),
  sicilNo: '0132',
  tarih: '2026-03-05',
  zNo: '12',
  yil: '2026',
  cinsi: 'Motorin',
  miktarArti: '',
  tutarArti: '',
  ttsMiktar: '',
  ttsTutar: '',
  uttsMiktar: '',
  uttsTutar: '',
  testMiktar: '',
  testTutar: '',
  ...o,
});
const fis = (o) => ({ id: 'f' + Math.random(), sicilNo: '0132', tarih: '2026-03-05', zNo: '12', cinsi: 'Motorin', miktar: 0, tutar: 0, fisNo: '1', musteri: '', ...o });
const ayarlar = { vatRate: 20, okcs: [{ sicilNo: '0132', subeId: 'm', cinsler: ['Motorin', 'Motorin 2'] }] };

describe('satırın neti', () => {
  it('satış, düşümler ve bağlı fişler; KDV netin içindeki pay', () => {
    const r = satir({ miktarArti: '1000', tutarArti: '40000', ttsMiktar: '100', ttsTutar: '4000' });
    const n = satirNeti(r, [fis({ miktar: 50, tutar: 2000 })], ayarlar);
    expect(n.netMiktar).toBe(850);
    expect(n.netTutar).toBe(34000);
    expect(n.kdv).toBeCloseTo((34000 * 20) / 120, 9);
    expect(n.dagilim.fatura).toEqual({ miktar: 50, tutar: 2000, kdv: (2000 * 20) / 120 });
    expect(n.dagilim.toplam.tutar).toBe(40000);
    expect(n.dagilim.tts.miktar).toBe(100);
  });

  it.each([
    ['TTS', { ttsMiktar: '100', ttsTutar: '4000' }, 'tts'],
    ['UTTS', { uttsMiktar: '60,5', uttsTutar: '2420.40' }, 'utts'],
    ['test', { testMiktar: '20', testTutar: '=20*40' }, 'test'],
  ])('%s düşümü miktardan da tutardan da düşer', (_, dusum, bilesen) => {
    const r = satir({ miktarArti: '1000', tutarArti: '40000', ...dusum });
    const n = satirNeti(r, [], ayarlar);
    const d = n.dagilim[bilesen];
    expect([n.netMiktar + d.miktar, n.netTutar + d.tutar]).toEqual([1000, 40000]);
    expect(d.miktar).toBeGreaterThan(0);
    expect(d.tutar).toBeGreaterThan(0);
    expect(n.kdv).toBeCloseTo(((40000 - d.tutar) * 20) / 120, 9);
  });

  it('bütün düşümler ve fişler birlikte', () => {
    const r = satir({ miktarArti: '1000', tutarArti: '40000', ttsMiktar: '100', ttsTutar: '4000', uttsMiktar: '50', uttsTutar: '2000', testMiktar: '20', testTutar: '800' });
    const n = satirNeti(r, [fis({ miktar: 30, tutar: 1200 })], ayarlar);
    expect([n.netMiktar, n.netTutar]).toEqual([800, 32000]);
    expect(n.dagilim.test).toMatchObject({ miktar: 20, tutar: 800 });
    expect(n.kdv).toBeCloseTo((32000 * 20) / 120, 9);
  });

  it.each([
    ['başka cins ("Motorin 2")', { cinsi: 'Motorin 2' }],
    ['başka gün', { tarih: '2026-03-06' }],
    ['başka Z-No', { zNo: '13' }],
    ['boşluklu Z-No', { zNo: ' 12' }],
    ['başka ÖKC', { sicilNo: '0315' }],
  ])('%s fişi satırı azaltmaz', (_, fark) => {
    const r = satir({ miktarArti: '100', tutarArti: '4000' });
    expect(satirNeti(r, [fis({ miktar: 10, tutar: 400, ...fark })], ayarlar).netTutar).toBe(4000);
  });

  it('eski satırın faturaTutar metni fişlerle toplanır', () => {
    const r = satir({ tutarArti: '5000', faturaTutar: '500', faturaMiktar: '5' });
    const n = satirNeti(r, [fis({ tutar: 300, miktar: 3 })], ayarlar);
    expect(n.faturaTutar).toBe(800);
    expect(n.faturaMiktar).toBe(8);
    expect(n.netTutar).toBe(4200);
  });

  it.each([
    ['satırın kendi oranı', { vatRateUsed: 10 }, 10],
    ['satırın oranı 0 ise KDV yok', { vatRateUsed: 0 }, 0],
    ['oranı olmayan eski satır ayarların oranını alır', {}, 20],
  ])('%s', (_, ek, oran) => {
    const r = satir({ tutarArti: '1100', ...ek });
    expect(satirOrani(r, ayarlar)).toBe(oran);
    expect(satirNeti(r, [], ayarlar).kdv).toBeCloseTo((1100 * oran) / (100 + oran), 9);
  });

  it('net kırpılmaz, eksiye düşebilir', () => {
    const n = netHesapla(satir({ tutarArti: '100', miktarArti: '1' }), 20, { miktar: 2, tutar: 150 });
    expect(n.netTutar).toBe(-50);
    expect(n.netMiktar).toBe(-1);
  });
});

describe('dönem özeti', () => {
  const ozet = (satirlar, fisler = [], bugun = '2026-04-01') => akaryakitDonemOzeti(satirlar, fisler, ayarlar, '2026-03-01', '2026-03-31', bugun);

  it.each([
    // [net miktar, net tutar, eksi, tutarsız]
    [0, -0.004, false, false],
    [0, -0.006, true, false],
    [0, 0.004, false, false],
    [0, 0.006, false, true],
    [0, 12.5, false, true],
    [10, 0, false, true],
    [-0.006, -5, true, false],
    [5, 5, false, false],
  ])('net %s L / %s ₺: eksi=%s tutarsız=%s', (m, t, eksi, tutarsiz) => {
    const o = ozet([satir({ miktarArti: String(m), tutarArti: String(t) })]);
    expect(o.eksi.length === 1).toBe(eksi);
    expect(o.tutarsiz.length === 1).toBe(tutarsiz);
  });

  it.each([
    ['fiş tutarı 0,004 fazla', { miktar: 10, tutar: 400.004 }, false],
    ['fiş tutarı 0,006 fazla', { miktar: 10, tutar: 400.006 }, true],
    ['fiş miktarı 0,006 fazla', { miktar: 10.006, tutar: 400 }, true],
    ['fiş miktarı 0,004 fazla', { miktar: 10.004, tutar: 400 }, false],
  ])('%s: aşan=%s', (_, f, asan) => {
    const o = ozet([satir({ miktarArti: '10', tutarArti: '400' })], [fis(f)]);
    expect(o.asan.length === 1).toBe(asan);
    if (asan) expect(o.asan[0].fis).toEqual({ miktar: f.miktar, tutar: f.tutar });
  });

  it('dönem dışı satır ve fiş sayılmaz; müşteriler tutara göre; fiş no boş olanlar ayrı', () => {
    const o = ozet(
      [satir({ tutarArti: '1000', miktarArti: '25' }), satir({ tarih: '2026-02-28', tutarArti: '999' })],
      [
        fis({ tutar: 100, miktar: 2.5, musteri: ' Deniz Petrol ', fisNo: '' }),
        fis({ tutar: 300, miktar: 7.5, musteri: 'Ada Nakliyat' }),
        fis({ tutar: 50, miktar: 1, musteri: '', cinsi: 'Motorin 2' }),
        fis({ tarih: '2026-02-28', tutar: 999 }),
      ],
    );
    expect(o.netTutar).toBe(600);
    expect(o.fisTutar).toBe(450);
    expect(o.fisAdet).toBe(3);
    expect(o.fisNoBos).toHaveLength(1);
    expect(o.musteriler.map((m) => m.ad)).toEqual(['Ada Nakliyat', 'Deniz Petrol', '(müşteri yazılmamış)']);
    expect(o.musteriler[2].cins).toEqual({ Motorin: 1 });
    expect(o.musteriSayisi).toBe(3);
    expect(o.okc['0132'].z).toEqual(new Set(['2026-03-05|12']));
    expect(o.cins.Motorin.tutar).toBe(600);
  });

  it('fişsiz dönem: müşteri yok, fiş tutarı 0', () => {
    const o = ozet([satir({ tutarArti: '10', miktarArti: '1' })]);
    expect(o.musteriler).toEqual([]);
    expect(o.fisTutar).toBe(0);
  });

  it.each([
    ['ilk satırdan önce eksik gün yok; bugün ve sonrası eksik sayılmaz', ['2026-03-10', '2026-03-12'], '2026-03-15', ['2026-03-11', '2026-03-13', '2026-03-14']],
    ['satırı olmayan ÖKC listelenmez', [], '2026-04-10', null],
    ['dönem sonundan sonrası bakılmaz', ['2026-03-29'], '2026-05-01', ['2026-03-30', '2026-03-31']],
  ])('%s', (_, tarihler, bugun, beklenen) => {
    const o = ozet(tarihler.map((t) => satir({ tarih: t })), [], bugun);
    expect(o.eksik).toEqual(beklenen ? [{ sicilNo: '0132', gunler: beklenen }] : []);
  });

  it('eksik gün denetimi yüklü yılın 31 Aralık gününü aşmaz', () => {
    const o = akaryakitDonemOzeti([satir({ tarih: '2025-12-30' })], [], ayarlar, '2025-12-01', '2026-01-31', '2026-02-10');
    expect(o.eksik).toEqual([{ sicilNo: '0132', gunler: ['2025-12-31'] }]);
  });
});

describe('yardımcılar', () => {
  it('Z numaraları sayı değerine göre, tekrarsız', () => {
    const r = ['10', '9', '9', '100', 'A'].map((z) => satir({ zNo: z }));
    expect(zNolari(r, '0132', '2026-03-05')).toEqual(['A', '9', '10', '100']);
    expect(zNolari(r, '0132', '2026-03-06')).toEqual([]);
  });

  it.each([
    [[{ tarih: '2026-03-05' }, { tarih: '2026-05-02' }, { tarih: '2027-01-01' }], { bas: '2026-05-01', bit: '2026-05-31', ay: 4 }],
    [[{ tarih: '2026-02-10' }], { bas: '2026-02-01', bit: '2026-02-28', ay: 1 }],
    [[{ tarih: '2025-12-31' }], { bas: '2026-01-01', bit: '2026-12-31', ay: null }],
  ])('varsayılan dönem %#', (kayitlar, beklenen) => {
    expect(varsayilanDonem(2026, kayitlar, [])).toEqual(beklenen);
  });

  it('dağılımlar toplanır, eksik bileşen açılır', () => {
    const h = { net: { miktar: 1, tutar: 2, kdv: 3 } };
    dagilimEkle(h, { net: { miktar: 1, tutar: 1, kdv: 1 }, test: { miktar: 4, tutar: 5, kdv: 6 } });
    expect(h).toEqual({ net: { miktar: 2, tutar: 3, kdv: 4 }, test: { miktar: 4, tutar: 5, kdv: 6 } });
  });

  it('fiş toplamı yalnız dört alan birebir eşitse', () => {
    expect(fisToplami([fis({ miktar: 1, tutar: 2 }), fis({ miktar: '3', tutar: '4', cinsi: 'motorin' })], '0132', '2026-03-05', '12', 'Motorin')).toEqual({ miktar: 1, tutar: 2 });
  });
});

describe('satirHesabi', () => {
  it('reuses a net only for the same row, slip list and rate', async () => {
    const { satirHesabi } = await import('./netBellegi.js');
    const r = { sicilNo: '1', tarih: '2026-03-01', zNo: '5', cinsi: 'LPG', miktarArti: '100', tutarArti: '2000', vatRateUsed: '' };
    const fisler = [{ sicilNo: '1', tarih: '2026-03-01', zNo: '5', cinsi: 'LPG', miktar: 10, tutar: 200 }];
    const a = satirHesabi(r, fisler, { vatRate: 20 });
    expect([a.net.netTutar, a.toplam.tutar]).toEqual([1800, 200]);
    expect(satirHesabi(r, fisler, { vatRate: 20 })).toBe(a);
    expect(satirHesabi(r, fisler, { vatRate: 10 }).net.kdv).toBeCloseTo(1800 / 11);
    expect(satirHesabi(r, [...fisler, { ...fisler[0], tutar: 300 }], { vatRate: 10 }).net.netTutar).toBe(1500);
  });

  it('fills the nets ahead in slices, each slice at a later turn, and stops when asked', async () => {
    const { satirHesabi, netleriOncedenHesapla } = await import('./netBellegi.js');
    const satir = (i) => ({ sicilNo: '1', tarih: '2026-03-01', zNo: String(i), cinsi: 'LPG', miktarArti: '10', tutarArti: '100' });
    const fisler = [{ sicilNo: '1', tarih: '2026-03-01', zNo: '0', cinsi: 'LPG', miktar: 1, tutar: 40 }];
    const ayar = { vatRate: 20 };
    const bekleyen = [];
    const planla = (is) => bekleyen.push(is);
    // a row changed after its net was computed ahead still reads the remembered net
    const onceden = (r) => {
      r.tutarArti = '999';
      return satirHesabi(r, fisler, ayar).net.netTutar !== (r.zNo === '0' ? 959 : 999);
    };

    const kayitlar = [...Array.from({ length: 7 }, (_, i) => satir(i)), null];
    netleriOncedenHesapla(kayitlar, fisler, ayar, { dilim: 3, planla });
    expect(bekleyen).toHaveLength(1); // nothing is computed during the caller's turn
    bekleyen.shift()();
    expect(bekleyen).toHaveLength(1);
    while (bekleyen.length) bekleyen.shift()();
    expect(kayitlar.slice(0, 7).map(onceden)).toEqual([true, true, true, true, true, true, true]);
    expect(satirHesabi(kayitlar[0], fisler, ayar).net.netTutar).toBe(60);

    const baska = Array.from({ length: 9 }, (_, i) => satir(i + 50));
    const dur = netleriOncedenHesapla(baska, fisler, ayar, { dilim: 3, planla });
    bekleyen.shift()();
    dur();
    while (bekleyen.length) bekleyen.shift()();
    expect(baska.map(onceden)).toEqual([true, true, true, false, false, false, false, false, false]);
    netleriOncedenHesapla([], fisler, ayar, { planla });
    expect(bekleyen).toHaveLength(0);

    // `sonra` comes after the last slice, and never once stopped
    const sira = [];
    const ucu = Array.from({ length: 4 }, (_, i) => satir(i + 80));
    netleriOncedenHesapla(ucu, fisler, ayar, { dilim: 3, planla: (is) => bekleyen.push(() => (sira.push('dilim'), is())), sonra: () => sira.push('sonra') });
    while (bekleyen.length) bekleyen.shift()();
    expect(sira).toEqual(['dilim', 'dilim', 'dilim', 'sonra']);
    const durdu = netleriOncedenHesapla(ucu.slice(), fisler, ayar, { dilim: 3, planla, sonra: () => sira.push('durdu') });
    durdu();
    while (bekleyen.length) bekleyen.shift()();
    expect(sira).not.toContain('durdu');
  });
});
