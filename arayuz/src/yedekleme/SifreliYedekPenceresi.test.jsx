// @vitest-environment jsdom
import { describe, it, expect, beforeAll, afterEach, vi } from 'vitest';
import React, { act } from 'react';
import { kitiYukle, sayfayiTemizle } from '../../kit/sinama-yardimcisi.mjs';
import { sahne } from '../uygulamaKabugu/ortak/sinamaSahnesi.js';
import { kabukDeposu } from '../veriKoprusu/depo.js';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import Uygulama from '../uygulamaKabugu/Uygulama.jsx';
import { yedeklemeyiSifirla } from './yedeklemeServisi.js';

let D;
beforeAll(() => {
  D = kitiYukle();
  window.scrollTo = () => {};
});
afterEach(() => {
  sayfayiTemizle(D);
  yedeklemeyiSifirla();
});
const s = sahne();
vi.setConfig({ testTimeout: 20000 });

const bekle = (ms = 0) => act(() => new Promise((r) => setTimeout(r, ms)));
async function kadar(kosul, sure = 3000) {
  const son = Date.now() + sure;
  while (!kosul()) {
    if (Date.now() > son) throw new Error('koşul gelmedi');
    await bekle(10);
  }
}
const bul = (metin, secici = 'button') => [...document.querySelectorAll(secici)].find((o) => o.textContent.trim() === metin);
const tikla = (o) => act(async () => o.click());
function yaz(girdi, deger) {
  Object.getOwnPropertyDescriptor(window.HTMLInputElement.prototype, 'value').set.call(girdi, deger);
  girdi.dispatchEvent(new Event('input', { bubbles: true }));
}
const toastlar = () => [...document.querySelectorAll('.vt-bildirim')].map((b) => b.textContent);
const pencere = () => document.querySelector('.zr-sifreli-yedek');

const BELGE = {
  tur: 'tam',
  uygulama: 'drovalis-zraporu',
  surum: 3,
  firmalar: [{ id: 'ist7', ad: 'Yol Petrol', tur: 'akaryakit' }],
  olusturma: '2026-11-19T09:05:07.120Z',
  dosyalar: { 'firmalar.json': '{"aktif":"ist7","liste":[{"id":"ist7","ad":"Yol Petrol","tur":"akaryakit"}]}' },
};

describe('restore from the settings page', () => {
  it('takes a safety backup, asks the password of an encrypted file; a wrong one keeps the dialog and changes nothing', async () => {
    let cozumler = 0;
    const kabuk = sahteKabuk({
      cevaplar: {
        yedek_dosyasi_sec: { ad: 'gonderilen.zryedek', sifreli: 'WlJZSwEBDwgBAA==' },
        sifreli_yedegi_ac: ({ veri, sifre }) => {
          cozumler += 1;
          expect(veri).toBe('WlJZSwEBDwgBAA==');
          if (sifre !== 'Doğru şifre') throw new Error('Yedek şifresi hatalı ya da dosya bozuk.');
          return JSON.stringify(BELGE);
        },
      },
    });
    await act(async () => s.kok.render(<Uygulama depo={kabukDeposu(kabuk.cagir)} />));
    await kadar(() => document.querySelector('.vt-firma-karti'));
    await tikla(bul('Ayarlar'));
    await act(async () => document.getElementById('zr-ayar-sekme-yedek').click());
    await kadar(() => bul('Yedek dosyası seç ve kayıtları al'));
    expect(document.body.textContent).not.toContain('henüz yok');
    await tikla(bul('Yedek dosyası seç ve kayıtları al'));
    await kadar(() => pencere() && !pencere().closest('[hidden]'));
    expect([...kabuk.klasorler.get('yedekler').keys()]).toHaveLength(1);
    expect(pencere().textContent).toContain('gonderilen.zryedek yedek şifresiyle şifrelenmiş. Gönderenin verdiği yedek şifresini yazın.');
    const alan = document.getElementById('zr-yedek-sifresi');
    expect([alan.type, alan.getAttribute('autocomplete')]).toEqual(['password', 'off']);
    expect(bul('Kayıtları al').disabled).toBe(true);
    const oncekiVeri = new Map(kabuk.veri);

    await act(async () => yaz(alan, 'yanlış'));
    await tikla(bul('Kayıtları al'));
    await kadar(() => pencere().querySelector('.vt-alan__hata'));
    expect(pencere().querySelector('.vt-alan__hata').textContent).toBe('Yedek şifresi hatalı ya da dosya bozuk.');
    expect(new Map(kabuk.veri)).toEqual(oncekiVeri);
    await act(async () => yaz(alan, 'Doğru şifre'));
    expect(pencere().querySelector('.vt-alan__hata')).toBeNull();
    await tikla(bul('Kayıtları al'));
    await kadar(() => toastlar().some((t) => t.includes('Tam yedek yüklendi')));
    expect(toastlar()).toContain('Tam yedek yüklendi: 0 Z raporu, 2 firma (19.11.2026).');
    expect(cozumler).toBe(2);
    expect(JSON.parse(kabuk.veri.get('firmalar.json')).liste.map((f) => f.id)).toEqual(['ana', 'ist7']);
  });
});
