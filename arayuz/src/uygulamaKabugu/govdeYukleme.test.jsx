// @vitest-environment jsdom
// The frame while a kind's code is still on its way: the body and a screen are held back here
// until the test lets them through.
import { describe, it, expect, vi, beforeAll, afterEach } from 'vitest';
import React, { act } from 'react';
import { kitiYukle, sayfayiTemizle } from '../../kit/sinama-yardimcisi.mjs';
import { sahne } from './ortak/sinamaSahnesi.js';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { kabukDeposu } from '../veriKoprusu/depo.js';
import Uygulama from './Uygulama.jsx';

const kapilar = vi.hoisted(() => {
  const kapi = () => {
    const k = { istendi: false };
    k.acik = new Promise((r) => (k.ac = r));
    return k;
  };
  return { govde: kapi(), raporlar: kapi() };
});
vi.mock('../genelIsletme/GenelIsletmeGovdesi.jsx', async (asil) => {
  kapilar.govde.istendi = true;
  await kapilar.govde.acik;
  return asil();
});
vi.mock('../genelIsletme/RaporlarEkrani.jsx', async (asil) => {
  kapilar.raporlar.istendi = true;
  await kapilar.raporlar.acik;
  return asil();
});

const s = sahne();
let D;
beforeAll(() => {
  D = kitiYukle();
  window.scrollTo = () => {};
});
afterEach(() => sayfayiTemizle(D));

const bekle = (ms = 10) => act(() => new Promise((r) => setTimeout(r, ms)));
async function kadar(kosul) {
  for (let i = 0; !kosul(); i++) {
    if (i > 800) throw new Error('koşul gelmedi');
    await bekle();
  }
}
const sec = (secici) => document.querySelector(secici);
const yukleniyor = () => !!sec('#icerik .zr-yukleniyor');

describe('a kind whose code is not in yet', () => {
  // generous limit for a loaded machine
  it('is asked for with the firm list, keeps the loading look and the ready mark until its page is drawn', { timeout: 30000 }, async () => {
    const dosyalar = {
      'firmalar.json': JSON.stringify({ aktif: 'ana', liste: [{ id: 'ana', ad: 'Ölçüm Gıda', tur: 'genel' }] }),
      'f_ana_ayarlar.json': JSON.stringify({ firmaAdi: 'Ölçüm Gıda Ltd.', okcs: [{ sicilNo: 'AB100001' }] }),
    };
    let ayarlariVer;
    const kabuk = sahteKabuk({
      cevaplar: {
        // the settings answer only when the test says, to see what was asked before them
        veri_oku: ({ ad }) => (ad === 'f_ana_ayarlar.json' ? new Promise((r) => (ayarlariVer = () => r(dosyalar[ad]))) : (dosyalar[ad] ?? null)),
      },
    });
    // the state of the page each time the ready mark is set
    const isaretteki = [];
    const izci = new MutationObserver(() => {
      if (document.documentElement.dataset.zrHazir === '1' && !isaretteki.length) isaretteki.push({ yukleniyor: yukleniyor(), ozet: !!sec('.zr-ozet-baslik') });
    });
    delete document.documentElement.dataset.zrHazir;
    izci.observe(document.documentElement, { attributes: true, attributeFilter: ['data-zr-hazir'] });

    await act(async () => s.kok.render(<Uygulama depo={kabukDeposu(kabuk.cagir)} />));
    await kadar(() => ayarlariVer);
    // the body's code was asked for as soon as the list named the kind, before the settings came
    expect(kapilar.govde.istendi).toBe(true);
    await act(async () => ayarlariVer());
    await kadar(() => sec('.vt-sayfa-basligi__alt').textContent.startsWith('Ölçüm Gıda Ltd.'));
    await bekle(30);
    expect([yukleniyor(), document.documentElement.dataset.zrHazir, isaretteki]).toEqual([true, undefined, []]);

    await act(async () => kapilar.govde.ac());
    await kadar(() => sec('.zr-ozet-baslik'));
    await kadar(() => isaretteki.length);
    izci.disconnect();
    expect(isaretteki).toEqual([{ yukleniyor: false, ozet: true }]);

    // A screen still on its way: the page shows the loading look, then the screen; the frame
    // around it stays.
    await kadar(() => kapilar.raporlar.istendi);
    await act(async () => [...document.querySelectorAll('.vt-menu__oge')].find((b) => b.textContent.trim() === 'Raporlar').click());
    await bekle(30);
    expect([yukleniyor(), sec('h1').textContent, !!sec('.vt-firma-karti')]).toEqual([true, 'Raporlar', true]);
    await act(async () => kapilar.raporlar.ac());
    await kadar(() => !yukleniyor());
    expect(sec('#icerik').textContent).toContain('Rapor');
  });
});
