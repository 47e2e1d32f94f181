// @vitest-environment jsdom
import { it, expect, beforeEach } from 'vitest';
import React, { act } from 'react';
import { sahne } from '../../uygulamaKabugu/ortak/sinamaSahnesi.js';
import { listeBelleginiBosalt } from '../../uygulamaKabugu/listeler.js';
import { MuhasebeFisleriEkrani } from './MuhasebeFisleriEkrani.jsx';
import { ayarlariNormallestir } from '../ayarlar.js';

const s = sahne();
const k = (tarih, z, kalemler, nakit, pos, ek = {}) => ({ anahtar: '0001__' + tarih + '__' + z, sicilNo: '0001', subeId: 'merkez', tarih, zNo: z, yil: '2025', kalemler, nakit, pos, aciklama: '', guncelleme: '', ...ek });
const satir = (tutar, kdv) => [{ matrahId: 'h-merkez-20-3', oran: 20, tutar, kdv, matrah: tutar - kdv, kdvElle: false }];
beforeEach(() => listeBelleginiBosalt());

it('opens on the latest month, warns about differences, zero and exported reports, and filters them', async () => {
  const kayitlar = [
    k('2025-02-03', '1', satir(12, 2), 12, 0),
    k('2025-03-05', '2', satir(120, 20), 70, 50, { aktarim: { tarih: '2025-03-07T09:00:00.000Z', dosya: '/a.xls', fisNo: 2 } }),
    k('2025-03-06', '3', satir(60, 10), 50, 0),
    k('2025-03-07', '4', [], 0, 0),
  ];
  const ayarlar = ayarlariNormallestir({ posHesap: '' });
  await act(async () => s.kok.render(<MuhasebeFisleriEkrani firmaId="f" yil={2025} setYil={() => {}} ayarlar={ayarlar} kayitlar={kayitlar} flashMesaj={() => {}} ayarlariKaydet={() => {}} aktarildiIsaretle={() => {}} />));
  const metin = () => s.kap.textContent;
  expect(s.kap.querySelector('.zr-fis-ozeti').textContent).toBe('2 fiş · 3 Z raporu · Borç 170,00\u00a0₺ · Alacak 180,00\u00a0₺');
  expect(metin()).toContain('1 fişte borç/alacak farkı var (fiş no: 2). İlgili Z raporlarında nakit + POS toplamını kontrol edin.');
  expect(metin()).toContain('1 sıfır tutarlı Z raporu fişlere eklenmedi.');
  expect(metin()).toContain("1 fişte hesap kodu boş satır var. Ayarlar'dan KDV oranı / kasa / POS hesap kodlarını tanımlayın.");
  expect(metin()).toContain("1 fişin Z raporları daha önce Excel'e aktarılmış (son aktarım 07.03.2025).");
  const satirlar = [...s.kap.querySelectorAll('.zr-fis-tablosu > tbody > tr')].map((r) => r.textContent);
  expect(satirlar[0]).toMatch(/^12.*Aktarıldı 07\.03\.2025/);
  expect(satirlar[1]).toMatch(/Aktarılmadı/);
  // the rows' cells and pills take their look from classes: an inline style on an element of
  // every row is memory the engine keeps
  expect([...s.kap.querySelectorAll('.zr-fis-tablosu > tbody > tr, .zr-fis-tablosu > tbody > tr [style]')].filter((e) => e.hasAttribute('style'))).toEqual([]);
  // only the unexported ones
  await act(async () => s.kap.querySelector('.zr-yalniz-aktarilmamis input').click());
  expect(s.kap.querySelector('.zr-fis-ozeti').textContent).toBe('1 fiş · 2 Z raporu · Borç 50,00\u00a0₺ · Alacak 60,00\u00a0₺');
  expect(metin()).not.toContain('daha önce Excel');
  // the lines open under the voucher and close again
  const dugme = s.kap.querySelector('.zr-fis-tablosu tbody button');
  await act(async () => dugme.click());
  expect([...s.kap.querySelectorAll('.zr-fis-satirlari tbody tr')].map((r) => r.firstChild.textContent)).toEqual(['100.01', '600.20', '391.20']);
  expect(dugme.textContent).toBe('Gizle');
});

it('a month whose reports are all exported says so when the tick hides them', async () => {
  const aktarim = { tarih: '2025-03-07T09:00:00.000Z', dosya: '/a.xls', fisNo: 2 };
  const ciz = (kayitlar) =>
    act(async () => s.kok.render(<MuhasebeFisleriEkrani firmaId="f" yil={2025} setYil={() => {}} ayarlar={ayarlariNormallestir({})} kayitlar={kayitlar} flashMesaj={() => {}} ayarlariKaydet={() => {}} aktarildiIsaretle={() => {}} />));
  const bos = () => s.kap.querySelector('.vt-bos-durum__metin')?.textContent;
  const tikli = [k('2025-03-05', '2', satir(120, 20), 70, 50, { aktarim }), k('2025-03-06', '3', satir(60, 10), 50, 10, { aktarim })];
  await ciz(tikli);
  expect(bos()).toBeUndefined();
  await act(async () => s.kap.querySelector('.zr-yalniz-aktarilmamis input').click());
  expect(bos()).toBe('Bu dönemde aktarılmamış Z raporu yok: dönemin 2 Z raporunun hepsi muhasebeye aktarılmış ve “Yalnızca aktarılmamış Z raporları” işaretli olduğu için gizleniyor.');
  await ciz([...tikli, k('2025-03-07', '4', [], 0, 0)]);
  expect(bos()).toBe('Bu dönemde yalnızca sıfır tutarlı Z raporu var; muhasebe fişi oluşmaz. Aktarılmış 2 Z raporu “Yalnızca aktarılmamış Z raporları” işaretli olduğu için gizleniyor.');
  await act(async () => s.kap.querySelector('.zr-yalniz-aktarilmamis input').click());
  expect(bos()).toBeUndefined();
  await ciz([]);
  expect(bos()).toBe('Bu dönemde Z raporu yok.');
});
