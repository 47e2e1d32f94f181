// @vitest-environment jsdom
// The close sequence over the drawn frame with the real leave question: a page the user did
// not change never holds the close, a changed one asks and stays on "Vazgeç".
import { describe, it, expect, vi } from 'vitest';
import { act } from 'react';
import { cerceveSinamasi } from './ortak/cerceveSinamasi.jsx';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { ayrilmaSorusu } from './ortak/degisiklikler.js';
import { kapanisDenetcisi, beklemedenKapatSorusu } from './kapanis.js';
import { onayIste } from './ortak/kitKoprusu.js';

const { bekle, kadar, bul, tikla, yaz, toastlar, ciz, ayarSekmesi } = cerceveSinamasi({ once: () => vi.useRealTimers() });

function kapanis() {
  const olaylar = [];
  const d = kapanisDenetcisi({
    ayrilmaSorusu,
    bildir: () => {},
    yedekAl: async () => {
      olaylar.push('yedek');
      return { yol: '/yedekler/kapanis.vzr' };
    },
    yedekHatasiSor: async () => false,
    yokEt: async () => olaylar.push('yokEt'),
  });
  return { d, olaylar };
}
const soru = () => document.querySelector('.vt-katman--onay:not([hidden]) .vt-pencere--onay');

async function firmaSec(ad) {
  // the previous picker has gone, so its rows are not the ones clicked
  await kadar(() => !document.querySelector('.vt-pencere--firma-sec'));
  await act(async () => document.querySelector('.vt-firma-karti').click());
  await kadar(() => document.querySelector('.vt-firma-secici__satir'));
  await tikla([...document.querySelectorAll('.vt-firma-secici__satir')].find((o) => o.querySelector('.vt-firma-secici__ad')?.textContent === ad));
  await kadar(() => document.querySelector('.vt-firma-karti__ad').textContent === ad && !document.querySelector('.zr-yukleniyor'));
  await bekle(50);
}

async function akaryakitEkle() {
  await act(async () => document.querySelector('.vt-firma-karti').click());
  await kadar(() => document.querySelector('.vt-pencere--firma-sec'));
  await tikla(bul('Yeni firma'));
  await kadar(() => document.querySelector('input[name="firmaAdi"]'));
  await act(async () => yaz(document.querySelector('input[name="firmaAdi"]'), 'Kurgu Petrol'));
  await act(async () => document.querySelector('input[value="akaryakit"]').click());
  await tikla(bul('Firmayı ekle'));
  await kadar(() => toastlar().some((t) => t.includes('eklendi')));
  await bekle(50);
}

describe('closing the window over the frame', () => {
  it('right after a firm switch and the removal of the active firm on the settings page: no question, backup, window goes', async () => {
    await ciz(sahteKabuk());
    await kadar(() => !document.querySelector('.zr-yukleniyor'));
    await akaryakitEkle();
    // the fuel station's settings page, back to the general firm, and to the fuel station again
    await firmaSec('Firma');
    await act(async () => document.getElementById('zr-ayar-sekme-firma').click());
    await firmaSec('Kurgu Petrol');
    for (const sekme of ['kdv', 'subeler', 'firma']) await act(async () => document.getElementById('zr-ayar-sekme-' + sekme).click());
    await tikla(bul('Bu firmayı listeden kaldır'));
    await act(async () => yaz(document.getElementById('zr-firma-kaldir-ad'), 'kurgu petrol'));
    await tikla(bul('Listeden kaldır'));
    await kadar(() => toastlar().some((t) => t.includes('listeden kaldırıldı')));
    // at once, while the removal dialog is still closing, and once it has gone
    for (const ms of [0, 400]) {
      await bekle(ms);
      const k = kapanis();
      const { engelle, sonuc } = k.d.istek();
      expect(engelle).toBe(true);
      expect(await act(() => sonuc)).toBe('kapandi');
      expect(k.olaylar).toEqual(['yedek', 'yokEt']);
      expect(soru()).toBeNull();
    }
  });

  it('with a changed settings field: the question is shown, "Vazgeç" keeps the window, the next close asks again', async () => {
    await ciz(sahteKabuk());
    await kadar(() => !document.querySelector('.zr-yukleniyor'));
    await ayarSekmesi('firma');
    await act(async () => yaz(document.querySelector('input[name="vergiDairesi"]'), 'Kadıköy'));
    await kadar(() => document.querySelector('.vt-menu__nokta'));
    const k = kapanis();
    const ilk = k.d.istek();
    await kadar(() => soru());
    expect(soru().textContent).toContain('Kaydetmeden çıkılsın mı?');
    // a second request meanwhile joins the question instead of closing past it
    expect(k.d.istek().engelle).toBe(true);
    await tikla(bul('Vazgeç', '.vt-pencere--onay button'));
    expect(await act(() => ilk.sonuc)).toBe('kaldi');
    expect(k.olaylar).toEqual([]);
    await kadar(() => !soru());
    expect(document.querySelector('input[name="vergiDairesi"]').value).toBe('Kadıköy');
    const ikinci = k.d.istek();
    await kadar(() => soru());
    await tikla(bul('Kaydetmeden çık', '.vt-pencere--onay button'));
    expect(await act(() => ikinci.sonuc)).toBe('kapandi');
    expect(k.olaylar).toEqual(['yedek', 'yokEt']);
  });

  it('a closing backup still running after 20 s: a further close asks, focus on "Vazgeç"; the answer decides', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-12-16T18:00:00Z'));
    await ciz(sahteKabuk());
    await kadar(() => !document.querySelector('.zr-yukleniyor'));
    const olaylar = [];
    const d = kapanisDenetcisi({
      ayrilmaSorusu,
      bildir: () => {},
      yedekAl: () => new Promise(() => {}), // a backup that never ends
      yedekHatasiSor: async () => false,
      beklemedenKapatSor: () => onayIste(beklemedenKapatSorusu()),
      yokEt: async () => olaylar.push('yokEt'),
    });
    d.istek();
    await kadar(() => d.durum() === 'yedekleniyor');
    vi.setSystemTime(new Date('2026-12-16T18:00:19Z'));
    d.istek();
    await bekle(50);
    expect(soru()).toBeNull();
    vi.setSystemTime(new Date('2026-12-16T18:00:20Z'));
    d.istek();
    await kadar(() => soru());
    expect(soru().textContent).toContain('Kapanış yedeği bitmedi');
    expect(document.activeElement.textContent.trim()).toBe('Vazgeç');
    await tikla(bul('Vazgeç', '.vt-pencere--onay button'));
    await kadar(() => !soru());
    expect(olaylar).toEqual([]);
    d.istek();
    await kadar(() => soru());
    await tikla(bul('Beklemeden kapat', '.vt-pencere--onay button'));
    await kadar(() => olaylar.length === 1);
    expect(olaylar).toEqual(['yokEt']);
  });
});
