// @vitest-environment jsdom
import { describe, it, expect, beforeAll, afterEach } from 'vitest';
import React, { act } from 'react';
import { kitiYukle } from '../../kit/sinama-yardimcisi.mjs';
import { sahne, bekle } from '../uygulamaKabugu/ortak/sinamaSahnesi.js';
import { kabukDeposu } from '../veriKoprusu/depo.js';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { IslemGecmisi } from './IslemGecmisi.jsx';

const s = sahne();
let kit;
beforeAll(() => {
  kit = kitiYukle();
});
afterEach(() => {
  delete window.Drovalis;
});


function girdiler(n) {
  const k = [];
  for (let i = 0; i < n; i++) {
    const zaman = new Date(Date.UTC(2026, 2, 1 + (i % 28), 9, i % 60)).toISOString();
    k.push({ zaman, kod: i % 10 === 0 ? 'yedek.geri_yuklendi' : 'kayit.silindi', firmaId: 'ana', kayit: 'Z raporu ' + i, ayrinti: i === 7 ? 'İSTANBUL şubesi' : '', firmaAdi: 'Örnek' });
  }
  return k;
}

async function ciz(dosyalar, cevaplar) {
  const kabuk = sahteKabuk({ dosyalar, cevaplar });
  const bildirimler = [];
  act(() => {
    s.kok.render(<IslemGecmisi depo={kabukDeposu(kabuk.cagir)} bildir={(m, t) => bildirimler.push([t, m])} />);
  });
  return { kabuk, bildirimler };
}

const satirlar = () => [...s.kap.querySelectorAll('tbody tr')];
const durum = () => s.kap.querySelector('.vt-bos-durum__metin')?.textContent;
function degistir(el, deger) {
  const ayarla = Object.getOwnPropertyDescriptor(Object.getPrototypeOf(el), 'value').set;
  ayarla.call(el, deger);
  el.dispatchEvent(new Event(el.tagName === 'SELECT' ? 'change' : 'input', { bubbles: true }));
}

describe('the audit viewer', { timeout: 20000 }, () => {
  it('pages 50 rows, filters by category and search, and goes back to the first page', async () => {
    await ciz({ 'islem-gecmisi.json': JSON.stringify(girdiler(120)) });
    await bekle();
    expect(satirlar()).toHaveLength(50);
    expect(s.kap.querySelector('.vt-sayfalama').textContent).toContain('1–50 / 120');
    const [ilk] = satirlar();
    expect([...ilk.children].map((td) => td.textContent)).toEqual(['28.03.2026 ' + ilk.children[0].textContent.slice(11), 'Kayıt silindi', 'Örnek', expect.stringMatching(/^Z raporu /), '']);
    expect(ilk.children[1].title).toBe('kayit.silindi');
    await act(async () => [...s.kap.querySelectorAll('.vt-sayfalama button')][1].click());
    expect(s.kap.querySelector('.vt-sayfalama').textContent).toContain('51–100 / 120');
    await act(async () => degistir(s.kap.querySelector('select'), 'yedek'));
    expect(satirlar()).toHaveLength(12);
    expect(s.kap.querySelector('.vt-sayfalama')).toBe(null);
    expect(satirlar().every((tr) => tr.children[1].textContent === 'Yedek geri yüklendi')).toBe(true);
    await act(async () => degistir(s.kap.querySelector('select'), ''));
    const ara = s.kap.querySelector('input[type="search"]');
    await act(async () => {
      degistir(ara, 'istanbul');
      ara.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    });
    expect(satirlar().map((tr) => tr.children[3].textContent)).toEqual(['Z raporu 7']);
  });

  it('empty states: no entries, a search without match, filters without match', async () => {
    await ciz({});
    expect(s.kap.textContent).toContain('Yükleniyor…');
    await bekle();
    expect(durum()).toBe('Henüz kayıt yok.');
    expect(s.kap.querySelector('.vt-tablo-arac__islemler button').disabled).toBe(true);
    await act(async () => degistir(s.kap.querySelector('select'), 'ayar'));
    expect(durum()).toBe('Bu süzgeçlerle kayıt bulunamadı.');
    await act(async () => s.kap.querySelector('.vt-bos-durum__islemler button').click());
    expect(durum()).toBe('Henüz kayıt yok.');
    expect(s.kap.querySelector('select').value).toBe('');
  });

  it('a damaged log: one error toast, an alert, an empty list, and the file stays as it was', async () => {
    const { kabuk, bildirimler } = await ciz({ 'islem-gecmisi.json': '{"bozuk":true}' });
    await bekle();
    expect(bildirimler).toHaveLength(1);
    expect(bildirimler[0][0]).toBe('hata');
    expect(bildirimler[0][1]).toMatch(/^İşlem geçmişi dosyası bozuk/);
    expect(s.kap.querySelector('.vt-serit--hata')).not.toBe(null);
    expect(kabuk.veri.get('islem-gecmisi.json')).toBe('{"bozuk":true}');
    expect(kabuk.cagrilar.map(([k]) => k)).toEqual(['veri_oku']);
  });

  it('exports every match through the save dialog', async () => {
    window.Drovalis = kit;
    let birak;
    const tutulan = new Promise((r) => (birak = r));
    const { kabuk, bildirimler } = await ciz({ 'islem-gecmisi.json': JSON.stringify(girdiler(60)) }, { dosya_kaydet: async () => (await tutulan, '/ev/a.xlsx') });
    await bekle();
    const dugme = s.kap.querySelector('.vt-tablo-arac__islemler button');
    await act(async () => dugme.click());
    // The workbook library loads on first use; the dialog is held until the bytes reach it.
    for (let i = 0; i < 500 && !kabuk.cagrilar.some(([k]) => k === 'dosya_kaydet'); i++) await bekle(10);
    expect(dugme.textContent).toBe('Aktarılıyor…');
    expect(dugme.disabled).toBe(true);
    await act(async () => birak());
    for (let i = 0; i < 500 && dugme.textContent !== "Excel'e aktar"; i++) await bekle(10);
    expect(dugme.textContent).toBe("Excel'e aktar");
    expect(bildirimler).toEqual([['basari', "60 satır Excel'e aktarıldı: /ev/a.xlsx"]]);
    expect(kabuk.cagrilar.filter(([k]) => k === 'dosya_kaydet')).toHaveLength(1);
  });
});
