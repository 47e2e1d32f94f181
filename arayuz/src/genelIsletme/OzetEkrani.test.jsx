// @vitest-environment jsdom
import { describe, it, expect } from 'vitest';
import React, { act } from 'react';
import { sahne } from '../uygulamaKabugu/ortak/sinamaSahnesi.js';
import { OzetEkrani } from './OzetEkrani.jsx';
import { ozetGorunumu } from './ozet.js';
import { ayarlariNormallestir } from './ayarlar.js';

const s = sahne();
const ayarlar = ayarlariNormallestir({
  firmaAdi: 'Örnek Gıda',
  subeler: [{ id: 'm', kod: 'MRK', ad: 'Merkez', matrahHesaplari: [] }, { id: 'k', kod: 'KDK', ad: 'Kadıköy', matrahHesaplari: [] }],
  okcs: [{ sicilNo: 'A1', subeId: 'm' }, { sicilNo: 'B2', subeId: 'k' }],
});
const z = (sicilNo, subeId, tarih, zNo, tutar, pos = 0) => ({
  sicilNo, subeId, tarih, zNo, kalemler: [{ oran: 20, tutar, kdv: tutar / 6, matrah: (tutar * 5) / 6 }], nakit: tutar - pos, pos, aciklama: '', aktarim: { dosya: 'x' },
});
const SIMDI = () => new Date(2025, 2, 12, 10);
const kayitlar = [
  z('A1', 'm', '2025-03-10', '5', 1200, 200), z('B2', 'k', '2025-03-10', '9', 600),
  z('A1', 'm', '2025-03-11', '6', 2400, 600),
  z('A1', 'm', '2025-02-10', '2', 3000),
  z('A1', 'm', '2024-12-31', '1', 60),
];

it('the view for "this month": figures against last month, boxes, branches and the six months', () => {
  const g = ozetGorunumu({ kayitlar, ayarlar, donem: 'ay', bugun: '2025-03-12' });
  expect(g.kutular.map((k) => [k.ad, k.deger, k.rozet.metin, k.kucuk])).toEqual([
    ['Satış (KDV dahil)', '4.200,00\u00a0₺', '+%40,0', 'Şubat 2025 ilk 12 gün: 3.000,00\u00a0₺'],
    ['Hesaplanan KDV', '700,00\u00a0₺', '+%40,0', 'Matrah 3.500,00\u00a0₺'],
    ['POS payı', '%19,0', '—', 'Nakit 3.400,00\u00a0₺ · POS 800,00\u00a0₺'],
    ['Z raporu', '3', '2 gün', '1 eksik rapor · 2 ÖKC'],
  ]);
  expect(g.subeCubuklari.map((c) => [c.ad, c.deger, c.renk, c.kucuk])).toEqual([
    ['Merkez', 3600, 'metin', '1 ÖKC · 2 gün · ÖKC başına günlük ort. 1.800,00\u00a0₺'],
    ['Kadıköy', 600, 'birincil', '1 ÖKC · 1 gün · ÖKC başına günlük ort. 600,00\u00a0₺'],
  ]);
  expect(g.oranCubuklari.map((c) => [c.ad, c.deger, c.renk, c.kucuk])).toEqual([
    ['%0', 0, 'seq-1', 'İstisna, KDV yok'], ['%1', 0, 'seq-2', 'Hesaplanan KDV 0,00\u00a0₺'], ['%10', 0, 'seq-3', 'Hesaplanan KDV 0,00\u00a0₺'], ['%20', 3500, 'seq-4', 'Hesaplanan KDV 700,00\u00a0₺'],
  ]);
  // two branches' accounts of the same rate: each row says whose it is
  expect(g.hesaplar.map((h) => [h.sube, h.matrah, h.pay])).toEqual([['Merkez', 3000, '%86'], ['Kadıköy', 500, '%14']]);
  expect(g.gunler.map((d) => d.tarih)).toEqual(['2025-03-01', '2025-03-02', '2025-03-03', '2025-03-04', '2025-03-05', '2025-03-06', '2025-03-07', '2025-03-08', '2025-03-09', '2025-03-10', '2025-03-11', '2025-03-12']);
  expect(g.aylar.map((a) => [a.ay, a.tutar])).toEqual([['2024-09', 0], ['2024-10', 0], ['2024-11', 0], ['2024-12', 60], ['2025-01', 0], ['2025-02', 3000]]);
  expect(g.sonRapor).toBe(' · son Z raporu 11.03.2025 (dün)');
});

describe('the dashboard', () => {
  const ciz = async (k, ek = {}) => {
    const git = [];
    await act(async () => s.kok.render(<OzetEkrani ayarlar={ayarlar} kayitlar={k} simdi={SIMDI} girisineGit={(...a) => git.push(['form', ...a])} fislereGit={(ay) => git.push(['fis', ay])} {...ek} />));
    return git;
  };
  const say = (secici) => s.kap.querySelectorAll(secici).length;

  it('with data: bars per day, labels, grid, the attention list and its buttons', async () => {
    const git = await ciz(kayitlar);
    expect(s.kap.querySelector('.zr-ozet-baslik').textContent).toBe('Mart 2025 özeti');
    expect(s.kap.querySelector('.zr-ozet-alt').textContent).toBe('Örnek Gıda · 2 şube · 2 ÖKC · son Z raporu 11.03.2025 (dün)');
    const svg = s.kap.querySelector('svg.zr-gunluk-grafik');
    expect(svg.getAttribute('aria-label')).toBe('Günlük satış, nakit ve POS');
    expect([svg.querySelectorAll('.zr-gun').length, svg.querySelectorAll('.zr-cubuk-pos').length, svg.querySelectorAll('.zr-cubuk-nakit').length]).toEqual([12, 2, 2]);
    expect([...svg.querySelectorAll('.zr-gun-etiketi')].map((t) => t.textContent)).toHaveLength(12);
    expect([...svg.querySelectorAll('.zr-izgara text')].map((t) => t.textContent)).toEqual(['0', '750', '1,5 bin', '2,25 bin', '3 bin']);
    expect(say('.zr-kucuk-egri')).toBe(4);
    const dikkat = [...s.kap.querySelectorAll('.zr-dikkat-listesi li')];
    expect(dikkat.map((l) => l.dataset.tur)).toEqual(['crit', 'warn', 'ok']);
    expect(s.kap.querySelector('.zr-dikkat-rozeti').textContent).toBe('2 konu');
    await act(async () => dikkat[0].querySelector('button').click());
    expect(git).toEqual([['form', 'B2', '2025-03-11']]);
    const aylik = s.kap.querySelector('svg.zr-aylik-grafik');
    expect([aylik.querySelectorAll('.zr-ay').length, [...aylik.querySelectorAll('.zr-ay-etiketi')].map((t) => t.textContent)]).toEqual([6, ['Eyl 24', 'Eki 24', 'Kas 24', 'Ara 24', 'Oca 25', 'Şub 25']]);
    const gecen = [...s.kap.querySelectorAll('[role=group] button')].find((b) => b.textContent === 'Geçen ay');
    await act(async () => gecen.click());
    expect(s.kap.querySelector('.zr-ozet-baslik').textContent).toBe('Şubat 2025 özeti');
    expect(s.kap.querySelectorAll('svg.zr-gunluk-grafik .zr-gun')).toHaveLength(28);
  });

  it('one day draws one slot and no sparkline; no records draws the empty texts', async () => {
    await ciz([z('A1', 'm', '2025-03-01', '1', 100)], { simdi: () => new Date(2025, 2, 1, 10) });
    expect(s.kap.querySelectorAll('svg.zr-gunluk-grafik .zr-gun')).toHaveLength(1);
    expect(say('.zr-kucuk-egri')).toBe(0);
    await ciz([]);
    expect(s.kap.textContent).toContain('Bu dönemde Z raporu yok.');
    expect(s.kap.textContent).toContain('Henüz kontrol edilecek kayıt yok.');
    expect(s.kap.textContent).toContain('Tamamlanan aylara ait Z raporu yok.');
    expect(s.kap.textContent).toContain(' · henüz Z raporu yok');
    expect(say('svg.zr-gunluk-grafik')).toBe(0);
  });

  // The view is kept between visits: it must follow every change of records, settings or day.
  it('coming back after the records, the settings or the day changed shows the new figures', async () => {
    const kutu = () => s.kap.querySelector('.zr-ozet-kutusu .zr-kutu-degeri').textContent;
    const yeni = [...kayitlar, z('B2', 'k', '2025-03-11', '10', 1000)];
    await ciz(kayitlar);
    expect(kutu()).toBe('4.200,00\u00a0₺');
    await act(async () => s.kok.render(null));
    await ciz(yeni);
    expect(kutu()).toBe('5.200,00\u00a0₺');
    await act(async () => s.kok.render(null));
    await ciz(yeni, { ayarlar: { ...ayarlar, firmaAdi: 'Yeni Ad' } });
    expect(s.kap.querySelector('.zr-ozet-alt').textContent).toMatch(/^Yeni Ad · /);
    await act(async () => s.kok.render(null));
    await ciz(yeni, { simdi: () => new Date(2025, 3, 2, 10) });
    expect(s.kap.querySelector('.zr-ozet-baslik').textContent).toBe('Nisan 2025 özeti');
    expect(kutu()).toBe('0,00\u00a0₺');
  });
});
