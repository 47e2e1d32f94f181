// @vitest-environment jsdom
import { describe, it, expect } from 'vitest';
import React, { act } from 'react';
import { sahne } from '../uygulamaKabugu/ortak/sinamaSahnesi.js';
import { EskiAktarimPenceresi } from './EskiAktarimPenceresi.jsx';
import { EskiProgramKarti } from './EskiProgramKarti.jsx';

const s = sahne();
const MUNELKA = { yol: 'C:\\Munelka', tur: 'genel', ad: 'Munelka', veri_dosyasi: 4, yedek: 2, gonderilecek: 1 };
const ciz = (el) => act(async () => s.kok.render(el));
const metin = () => document.body.textContent;

describe('the import dialog and the settings card', () => {
  it('draws each stage with its figures and buttons', async () => {
    const kaldirilan = [];
    let alindi = 0;
    const pencere = (durum) => <EskiAktarimPenceresi durum={durum} al={() => (alindi += 1)} kapat={() => {}} kaldir={(y) => kaldirilan.push(y)} />;

    await ciz(pencere({ asama: 'teklif', kokler: [MUNELKA] }));
    expect(metin()).toContain('Eski programların verileri bulundu');
    const hucreler = [...document.querySelectorAll('.zr-eski-kokler tbody td')].map((td) => td.textContent);
    expect(hucreler).toEqual(['Munelka', 'C:\\Munelka', '4', '3']);
    [...document.querySelectorAll('button')].find((b) => b.textContent === 'Verileri içe al').click();
    expect(alindi).toBe(1);

    await ciz(pencere({ asama: 'calisiyor', kokler: [MUNELKA] }));
    expect(metin()).toContain('Dosyalar okunuyor ve birleştiriliyor. Bu pencereyi kapatmayın.');
    expect(document.querySelector('.vt-pencere__alt')).toBe(null);

    await ciz(pencere({ asama: 'bitti', kokler: [MUNELKA], sonuc: { firma: 2, zRaporu: 14, ekKayit: 3, yedek: 5, tamYedek: '/k/yedekler/TamYedek_2026-12-16.vzr' } }));
    const rakamlar = [...document.querySelectorAll('.zr-eski-rakam')].map((d) => d.textContent);
    expect(rakamlar).toEqual(['Firma2', 'Z raporu14', 'Fiş / müşteri3', 'Kopyalanan yedek5']);
    expect(metin()).toContain('İçe almadan önce tam yedek alındı: TamYedek_2026-12-16.vzr');
    expect(document.querySelector('.zr-eski-dokunulmayan')).toBeNull();
    await ciz(pencere({ asama: 'bitti', kokler: [MUNELKA], sonuc: { firma: 1, zRaporu: 0, ekKayit: 0, yedek: 0, dokunulmayanlar: ['f_n1_zraporu-2025.json'] } }));
    expect(document.querySelector('.zr-eski-dokunulmayan').textContent).toBe('Bu programdaki şu belgeler bozuk olduğu için dokunulmadı; eski programdaki karşılıkları alınmadı: f_n1_zraporu-2025.json.');
    await ciz(pencere({ asama: 'bitti', kokler: [MUNELKA], sonuc: { firma: 2, zRaporu: 14, ekKayit: 3, yedek: 5, tamYedek: '/k/yedekler/TamYedek_2026-12-16.vzr' } }));
    [...document.querySelectorAll('.zr-eski-satirlar button')][0].click();
    expect(kaldirilan).toEqual(['C:\\Munelka']);

    await ciz(pencere({ asama: 'hata', kokler: [MUNELKA], hata: 'Yazılamadı: disk dolu' }));
    expect(document.querySelector('.vt-serit--hata').textContent).toBe('Veriler içe alınamadıYazılamadı: disk dolu');
    expect(metin()).toContain('Eski klasörlere dokunulmadı.');
  });

  it('the card: hidden with nothing to show, offer text, record text and "Eski klasör kalmadı."', async () => {
    const al = () => {};
    await ciz(<EskiProgramKarti eskiKokler={[]} tasimaBilgisi={null} onEskidenAl={al} />);
    expect(s.kap.textContent).toBe('');
    await ciz(<EskiProgramKarti eskiKokler={[MUNELKA]} tasimaBilgisi={null} onEskidenAl={al} onEskiKaldir={al} />);
    expect(s.kap.textContent).toContain('Bu bilgisayarda eski programların klasörleri bulundu.');
    expect(s.kap.textContent).toContain('Eski programdan veri al');
    expect(s.kap.textContent).not.toContain("Çöp Kutusu'na taşı");
    const kayit = { tarih: '2026-12-16T09:05:00.000Z', kaynaklar: [{ ad: 'Munelka' }, { ad: 'Selvora' }], esleme: [] };
    await ciz(<EskiProgramKarti eskiKokler={[MUNELKA]} tasimaBilgisi={kayit} onEskidenAl={al} onEskiKaldir={al} />);
    expect(s.kap.textContent).toMatch(/Veriler 16\.12\.2026 \d\d:05 tarihinde içe alındı \(Munelka, Selvora\)\./);
    expect(s.kap.textContent).toContain("Çöp Kutusu'na taşı");
    expect(s.kap.textContent).toContain('Eski programdan yeniden al');
    // An import that stopped halfway says so and offers no recycling of folders not yet taken in.
    await ciz(<EskiProgramKarti eskiKokler={[MUNELKA]} tasimaBilgisi={{ ...kayit, bitmedi: true }} onEskidenAl={al} onEskiKaldir={al} />);
    expect(s.kap.textContent).not.toContain('tarihinde içe alındı');
    expect(s.kap.textContent).toMatch(/16\.12\.2026 \d\d:05 tarihinde başlayan içe alma tamamlanmadı\./);
    expect(s.kap.textContent).not.toContain("Geri Dönüşüm Kutusu'na taşı");
    await ciz(<EskiProgramKarti eskiKokler={[]} tasimaBilgisi={kayit} onEskidenAl={al} />);
    expect(s.kap.textContent).toContain('Eski klasör kalmadı.');
    expect(s.kap.querySelector('button')).toBe(null);
  });
});
