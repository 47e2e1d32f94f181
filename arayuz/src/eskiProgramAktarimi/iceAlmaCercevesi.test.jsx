// @vitest-environment jsdom
// The import in the real frame over the fake host: two older stations keep their names, and
// an import that stopped halfway is offered again at the next start.
import { describe, it, expect } from 'vitest';
import { act } from 'react';
import { cerceveSinamasi } from '../uygulamaKabugu/ortak/cerceveSinamasi.jsx';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { yedeklemeyiSifirla } from '../yedekleme/yedeklemeServisi.js';

const { s, kadar, bul, tikla, ciz } = cerceveSinamasi({ sonra: yedeklemeyiSifirla });
const SELVORA = { yol: 'C:\\Selvora', tur: 'akaryakit', ad: 'Selvora', veri_dosyasi: 4, yedek: 0, gonderilecek: 0 };
const ESKI = {
  'firmalar.json': JSON.stringify({ aktif: 'a', liste: [{ id: 'a', ad: 'Öz Petrol' }, { id: 'b', ad: 'Kuzey Akaryakıt' }] }),
  'f_a_ayarlar.json': JSON.stringify({ subeler: [], okcs: [] }),
  'f_b_ayarlar.json': JSON.stringify({ okcs: [] }),
};
const teklif = () => [...document.querySelectorAll('.vt-pencere')].find((p) => p.textContent.includes('Eski programların verileri bulundu') && !p.closest('[hidden]'));

describe('import from the older fuel-station program in the frame', () => {
  it('a failed run is offered again at the next start; the finished one names both stations as the older program did', async () => {
    let bozuk = true;
    const kabuk = sahteKabuk({
      cevaplar: {
        eski_kokleri_tara: () => [SELVORA],
        eski_kok_dosyalari: () => ESKI,
        eski_klasoru_kopyala: () => 0,
        veri_yaz: ({ ad, icerik }, k) => {
          if (bozuk && /^f_(?!ana_).*_ayarlar\.json$/.test(ad)) return Promise.reject('Yazılamadı: No space left on device (os error 28)');
          k.veri.set(ad, icerik);
          return null;
        },
      },
    });
    await ciz(kabuk);
    await kadar(() => teklif());
    await tikla(bul('Verileri içe al'));
    await kadar(() => bul('Kapat'));
    expect(document.body.textContent).toContain('İçe alma yapılamadı');
    expect(JSON.parse(kabuk.veri.get('tasima.json')).bitmedi).toBe(true);
    await tikla(bul('Kapat'));

    // the next start: the offer comes back
    await act(async () => s.kok.render(null));
    bozuk = false;
    await ciz(kabuk);
    await kadar(() => teklif());
    await tikla(bul('Verileri içe al'));
    await kadar(() => bul('Tamam'));
    expect(document.body.textContent).toContain('İçe alma tamamlandı');
    const liste = JSON.parse(kabuk.veri.get('firmalar.json')).liste;
    expect(liste.map((f) => [f.ad, f.tur])).toEqual([['Öz Petrol', 'akaryakit'], ['Kuzey Akaryakıt', 'akaryakit']]);
    expect('bitmedi' in JSON.parse(kabuk.veri.get('tasima.json'))).toBe(false);
  });
});

