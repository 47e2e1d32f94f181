// @vitest-environment jsdom
import { describe, it, expect, afterEach } from 'vitest';
import React, { act } from 'react';
import { sahne, bekle } from '../uygulamaKabugu/ortak/sinamaSahnesi.js';
import { kabukDeposu } from '../veriKoprusu/depo.js';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { TamYedekKarti } from './TamYedekKarti.jsx';
import { tamYedekBagla, yedeklemeyiSifirla } from './yedeklemeServisi.js';

const s = sahne();
afterEach(() => yedeklemeyiSifirla());

function kur(cevaplar) {
  let birak;
  const tutulan = new Promise((r) => (birak = r));
  const kabuk = sahteKabuk({
    dosyalar: { 'firmalar.json': '{"aktif":"ana","liste":[{"id":"ana","ad":"Firma","tur":"genel"}]}' },
    cevaplar: { veri_koku: '/ev/Belgeler/DrovalisApp/D Ezadez', yedek_yaz: async (a) => (await tutulan, '/ev/yedekler/' + a.ad), ...cevaplar },
  });
  const bildirimler = [];
  const depo = kabukDeposu(kabuk.cagir);
  tamYedekBagla({ depo, bildir: (m, t) => bildirimler.push([t, m]) });
  return { kabuk, depo, bildirimler, birak };
}

const rakamlar = () => [...s.kap.querySelectorAll('.zr-tam-yedek__rakamlar > div')].map((d) => d.textContent);

describe('the full backup card', { timeout: 20000 }, () => {
  it('shows the folder and version, takes a backup with its busy state, then shows this session’s time', async () => {
    const t = kur();
    await act(async () => s.kok.render(<TamYedekKarti depo={t.depo} />));
    await bekle();
    expect(s.kap.textContent).toContain('/ev/Belgeler/DrovalisApp/D Ezadez/yedekler klasörüne yedeklenir (son 30 yedek saklanır)');
    expect(rakamlar()).toEqual(['Son tam yedek (bu oturum)Henüz alınmadı', 'Veri klasörü/ev/Belgeler/DrovalisApp/D Ezadez', 'Sürüm2.12.2']);
    const dugme = s.kap.querySelector('.vt-dugme--birincil');
    await act(async () => dugme.click());
    expect([dugme.textContent, dugme.disabled]).toEqual(['Alınıyor…', true]);
    await act(async () => t.birak());
    await bekle();
    expect([dugme.textContent, dugme.disabled]).toEqual(['Şimdi tam yedek al', false]);
    expect(rakamlar()[0]).toMatch(/^Son tam yedek \(bu oturum\)\d\d\.\d\d\.\d{4} \d\d:\d\d$/);
    expect(t.bildirimler).toEqual([['basari', expect.stringMatching(/^Tam yedek alındı: \/ev\/yedekler\/.+\.vzr$/)]]);
    await act(async () => s.kap.querySelectorAll('.vt-dugme--cizgi')[1].click());
    expect(t.kabuk.cagrilar.at(-1)).toEqual(['klasor_ac', { klasor: 'yedekler' }]);
  });

  it('a failed backup leaves the alert with the host’s text; unknown folder and version read "—"', async () => {
    const t = kur({
      yedek_yaz: new Error('Yazılamadı: Permission denied (os error 13)'),
      veri_koku: new Error('x'),
      uygulama_surumu: new Error('y'),
    });
    await act(async () => s.kok.render(<TamYedekKarti depo={t.depo} />));
    await bekle();
    expect(rakamlar().slice(1)).toEqual(['Veri klasörü—', 'Sürüm—']);
    expect(s.kap.textContent).toContain('yedekler klasörüne yedeklenir');
    await act(async () => s.kap.querySelector('.vt-dugme--birincil').click());
    await bekle();
    const uyari = s.kap.querySelector('.vt-serit--hata');
    expect(uyari.textContent).toBe('Son yedek alınamadıYazılamadı: Permission denied (os error 13)');
    expect(t.bildirimler).toEqual([['hata', 'Yedek alınamadı: Yazılamadı: Permission denied (os error 13)']]);
  });
});
