// @vitest-environment jsdom
import { describe, it, expect, vi } from 'vitest';
import React, { act } from 'react';
import { cerceveSinamasi } from '../uygulamaKabugu/ortak/cerceveSinamasi.jsx';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { yedeklemeyiSifirla } from './yedeklemeServisi.js';

const { bekle, kadar, bul, tikla, yaz, toastlar, ciz, ayarSekmesi } = cerceveSinamasi({ sonra: yedeklemeyiSifirla });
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
    await ciz(kabuk);
    await ayarSekmesi('yedek');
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
