// @vitest-environment jsdom
// The strip and the settings panel wired to a live client over a stand-in shell.
import { describe, it, expect } from 'vitest';
import React, { act } from 'react';
import { kitliSahne, bekle, tikla } from '../uygulamaKabugu/ortak/sinamaSahnesi.js';
import { GuncellemeSekmesi } from '../ayarlarSayfasi/sekmeler.jsx';
import { guncellemeBaslat, useGuncellemeBolumu } from './index.js';

const s = kitliSahne({
  sonra: () => {
    delete window.kabuk;
    localStorage.clear();
  },
});

function kabukKur(denetimler) {
  const cagrilar = [];
  const kanallar = [];
  let indirme = null;
  window.kabuk = {
    kanal: (f) => (kanallar.push(f), { __kanal: kanallar.length }),
    cagir: async (komut) => {
      cagrilar.push(komut);
      if (komut === 'guncelleme_denetle') return denetimler.shift() ?? null;
      if (komut === 'guncelleme_indir') return new Promise((coz) => (indirme = coz));
      return null;
    },
  };
  return { cagrilar, ilerle: (inen, toplam) => kanallar.at(-1)({ inen, toplam }), bitir: () => act(async () => indirme(null)) };
}

const serit = () => document.getElementById('vt-guncelleme-seridi');
const seritDurumu = () => serit() && serit().getAttribute('data-durum');
const panelKutusu = () => document.querySelector('.vt-guncelleme-paneli .vt-guncelleme-durumu');
const dugme = (kok, islem) => kok.querySelector(`[data-islem="${islem}"]`);

function Sekme({ baglanti }) {
  const g = useGuncellemeBolumu(baglanti);
  return <GuncellemeSekmesi p={{ guncellemeBolumu: g, surumBilgisi: { yuklu: '2.12.2' } }} />;
}

describe('şerit ve panel', () => {
  it('izin şeridi → yeni sürüm; “Daha sonra” o durumu gizler, daha yeni sürüm yeniden gösterir; panel açıkken şerit yok, panel canlı durumu çizer', async () => {
    document.body.insertAdjacentHTML('afterbegin', '<main class="vt-icerik"><div data-vt-serit-yeri></div><h1>Özet</h1></main>');
    const h = kabukKur([{ surum: '2.12.3', tarih: '2026-12-01T00:00:00Z', notlar: '- Hızlı yedek', surumler: [] }, { surum: '2.12.4', tarih: '', notlar: '', surumler: [] }]);
    const b = guncellemeBaslat({ kurulu: () => '2.12.2', tamYedekAl: async () => '/y.vzr', tanilamaYaz: async () => {} });
    b.seritCiz();
    expect(seritDurumu()).toBe('izin');
    expect(serit().parentNode.hasAttribute('data-vt-serit-yeri')).toBe(true);
    await tikla(dugme(serit(), 'izinEvet'));
    await bekle();
    expect(seritDurumu()).toBe('yeni');
    expect(serit().textContent).toContain('Hızlı yedek');
    await tikla(dugme(serit(), 'sonra'));
    expect(serit()).toBeNull();
    await act(() => b.istemci.islemler.denetle());
    expect(serit().querySelector('.vt-serit__baslik').textContent).toBe('Yeni sürüm hazır: D Ezadez 2.12.4');

    // Settings › Güncelleme: the panel takes over, follows the download, and hands back.
    await act(async () => s.kok.render(<Sekme baglanti={b} />));
    expect(serit()).toBeNull();
    expect(panelKutusu().getAttribute('data-durum')).toBe('yeni');
    expect(document.querySelector('.zr-guncelleme-kaynagi')).not.toBeNull();
    await tikla(dugme(panelKutusu(), 'kapanistaKur'));
    await bekle();
    h.ilerle(1048576, 2097152);
    expect(panelKutusu().getAttribute('data-durum')).toBe('indiriliyor');
    expect(panelKutusu().querySelector('.vt-serit__metin').textContent).toBe('%50 · 1,0 MB / 2,0 MB');
    await h.bitir();
    expect(panelKutusu().getAttribute('data-durum')).toBe('kapanista');
    expect(b.istemci.kapanistaBekliyor()).toBe(true);
    await act(async () => s.kok.render(null));
    expect(seritDurumu()).toBe('kapanista');
    b.seritiGizle();
    expect(serit()).toBeNull();
  });

  it('şeritten başlayan indirme bilgi iletisiyle ilerlemenin yerini söyler; onaysız indirme olmaz', async () => {
    document.body.insertAdjacentHTML('afterbegin', '<main class="vt-icerik"><div data-vt-serit-yeri></div></main>');
    const h = kabukKur([{ surum: '2.12.3', tarih: '', notlar: '', surumler: [] }]);
    const b = guncellemeBaslat({ kurulu: () => '2.12.2', tamYedekAl: async () => '/y.vzr', tanilamaYaz: async () => {} });
    await act(() => b.istemci.islemler.denetle());
    await tikla(dugme(serit(), 'guncelle'));
    await bekle();
    const onay = document.querySelector('.vt-pencere--onay');
    expect(onay.textContent).toContain('D Ezadez 2.12.3 kurulsun mu?');
    await tikla(onay.querySelector('.vt-dugme--birincil'));
    await bekle();
    expect(b.istemci.durum().ad).toBe('indiriliyor');
    expect(serit()).toBeNull();
    expect([...document.querySelectorAll('.vt-bildirim')].map((x) => x.textContent).join('|')).toContain("Güncelleme indiriliyor; ilerlemesi Ayarlar › Güncelleme'de görünür.");
    expect(h.cagrilar).toEqual(['guncelleme_denetle', 'guncelleme_indir']);
  });

  it('izin sorusuna “Hayır”: tek “Kaydedildi.” bildirimi, şerit kalkar', async () => {
    document.body.insertAdjacentHTML('afterbegin', '<main class="vt-icerik"><div data-vt-serit-yeri></div><h1>Özet</h1></main>');
    kabukKur([]);
    const b = guncellemeBaslat({ kurulu: () => '2.12.2', tamYedekAl: async () => '/y.vzr', tanilamaYaz: async () => {} });
    b.seritCiz();
    expect(seritDurumu()).toBe('izin');
    await tikla(dugme(serit(), 'izinHayir'));
    await bekle(50);
    const kaydedildi = [...document.querySelectorAll('.vt-bildirim')].filter((t) => t.textContent.includes('Kaydedildi.'));
    expect(kaydedildi).toHaveLength(1);
    expect(serit()).toBeNull();
  });

  it('panelde izin sorusuna “Hayır”: tek “Kaydedildi.” bildirimi', async () => {
    kabukKur([]);
    const b = guncellemeBaslat({ kurulu: () => '2.12.2', tamYedekAl: async () => '/y.vzr', tanilamaYaz: async () => {} });
    await act(async () => s.kok.render(<Sekme baglanti={b} />));
    expect(panelKutusu().getAttribute('data-durum')).toBe('izin');
    await tikla(dugme(document.querySelector('.vt-guncelleme-paneli'), 'izinHayir'));
    await bekle(50);
    const kaydedildi = [...document.querySelectorAll('.vt-bildirim')].filter((t) => t.textContent.includes('Kaydedildi.'));
    expect(kaydedildi).toHaveLength(1);
  });

  it('kabuk yoksa güncelleme istemcisi kurulmaz', () => {
    expect(guncellemeBaslat({ kurulu: () => '2.12.2', tamYedekAl: async () => null })).toBeNull();
  });
});
