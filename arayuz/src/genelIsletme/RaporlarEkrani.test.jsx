// @vitest-environment jsdom
import { it, expect, beforeEach } from 'vitest';
import React, { act } from 'react';
import { sahne } from '../uygulamaKabugu/ortak/sinamaSahnesi.js';
import { listeBelleginiBosalt } from '../uygulamaKabugu/listeler.js';
import { RaporlarEkrani } from './RaporlarEkrani.jsx';
import { ayarlariNormallestir } from './ayarlar.js';

const s = sahne();
beforeEach(() => listeBelleginiBosalt());
const ayarlar = ayarlariNormallestir({
  subeler: [{ id: 'm', kod: 'MRK', ad: 'Merkez', matrahHesaplari: [] }, { id: 'k', kod: 'KDK', ad: 'Kadıköy', matrahHesaplari: [] }],
  okcs: [{ sicilNo: '0001', subeId: 'm' }, { sicilNo: '0002', subeId: 'k' }],
});
const z = (sicilNo, subeId, tarih, zNo, tutar) => ({ sicilNo, subeId, tarih, zNo, kalemler: [{ oran: 20, tutar, kdv: tutar / 6, matrah: tutar - tutar / 6 }], nakit: tutar, pos: 0, aciklama: '' });
const kayitlar = [z('0001', 'm', '2025-03-06', '10', 1200), z('0002', 'k', '2025-03-05', '3', 60), z('0001', 'm', '2025-04-01', '11', 6)];

const sec = async (secici, deger) => {
  const el = s.kap.querySelector(secici);
  await act(async () => {
    el.value = deger;
    el.dispatchEvent(new Event('change', { bubbles: true }));
  });
};
const hucreler = (secici) => [...s.kap.querySelectorAll(secici)].map((r) => [...r.children].map((c) => c.textContent));

it('builds the chosen kind for the period, branch and register, with sentence-case headers and a total row', async () => {
  await act(async () => s.kok.render(<RaporlarEkrani firmaId="f" yil={2025} setYil={() => {}} ayarlar={ayarlar} kayitlar={kayitlar} flashMesaj={() => {}} />));
  const turler = [...s.kap.querySelectorAll('.zr-rapor-turu option')].map((o) => o.textContent);
  expect(turler).toEqual(['Z raporu listesi', 'Günlük satış özeti', 'Şube bazlı özet', 'ÖKC bazlı özet', 'KDV oranı özeti (KDV beyanı için)', 'Matrah hesabı bazlı özet', 'Aylık özet']);
  // it opens on the month of the latest Z report, as the vouchers do
  expect(s.kap.querySelector('.zr-rapor-ipucu').textContent).toBe('1 satır · Dönem: 01.04.2025 – 30.04.2025  |  Şube: Tümü  |  ÖKC: Tümü');
  await sec('.zr-donem-suzgeci select', '');
  expect(s.kap.querySelector('.zr-rapor-ipucu').textContent).toBe('3 satır · Dönem: 01.01.2025 – 31.12.2025  |  Şube: Tümü  |  ÖKC: Tümü');
  await sec('.zr-donem-suzgeci select', '2');
  await sec('.zr-rapor-turu', 'sube');
  expect(hucreler('.zr-rapor-tablosu thead tr')[0].slice(0, 3)).toEqual(['Şube', 'Z raporu', '%0 tutar']);
  expect(hucreler('.zr-rapor-tablosu tbody tr').map((r) => [r[0], r[1], r[6]])).toEqual([['Kadıköy', '1', '60,00'], ['Merkez', '1', '1.200,00']]);
  expect(hucreler('.zr-rapor-tablosu tfoot tr')[0].slice(0, 2)).toEqual(['TOPLAM', '2']);
  await sec('.zr-donem-suzgeci label:nth-child(5) select', 'k');
  expect(hucreler('.zr-rapor-tablosu tbody tr').map((r) => r[0])).toEqual(['Kadıköy']);
  await sec('.zr-rapor-ekrani label:nth-child(6) select', '0001');
  expect(s.kap.textContent).toContain('Bu filtre ve rapor türü için veri bulunamadı.');
  const dugmeler = [...s.kap.querySelectorAll('.zr-rapor-ekrani button')].filter((b) => /Yazdır|Excel/.test(b.textContent));
  expect(dugmeler.map((b) => b.disabled)).toEqual([true, true]);
});

it('arrow keys, Home and End move the row selection within the page', async () => {
  const mart = [...kayitlar.slice(0, 2), z('0001', 'm', '2025-03-07', '11', 6)];
  await act(async () => s.kok.render(<RaporlarEkrani firmaId="f" yil={2025} setYil={() => {}} ayarlar={ayarlar} kayitlar={mart} flashMesaj={() => {}} />));
  const tablo = s.kap.querySelector('.zr-rapor-tablosu');
  const secili = () => [...tablo.querySelectorAll('tbody tr')].findIndex((r) => r.getAttribute('aria-selected') === 'true');
  const bas = async (key) => act(async () => tablo.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true })));
  const yol = [];
  for (const t of ['ArrowDown', 'ArrowDown', 'End', 'ArrowDown', 'ArrowUp', 'Home', 'ArrowUp', 'a']) {
    await bas(t);
    yol.push(secili());
  }
  expect(yol).toEqual([0, 1, 2, 2, 1, 0, 0, 0]);
});
