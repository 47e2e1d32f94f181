// @vitest-environment jsdom
import { describe, it, expect, vi } from 'vitest';
import React, { act } from 'react';
import { kitliSahne, bekle, tikla, toastlar } from '../uygulamaKabugu/ortak/sinamaSahnesi.js';
import { kabukDeposu, DESTEK } from '../veriKoprusu/index.js';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { SorunBildirimiPenceresi } from './SorunBildirimiPenceresi.jsx';

const s = kitliSahne({ once: () => vi.restoreAllMocks() });

const alan = () => document.getElementById('zr-sorun-aciklama');
function yaz(deger) {
  Object.getOwnPropertyDescriptor(window.HTMLTextAreaElement.prototype, 'value').set.call(alan(), deger);
  alan().dispatchEvent(new Event('input', { bubbles: true }));
}

async function ac({ cevaplar = {} } = {}) {
  const kabuk = sahteKabuk({ cevaplar: { ekran_goruntusu: '/kok/sorun-bildirimleri/ZRaporu-sorun-20261216-120501.png', ...cevaplar } });
  const depo = kabukDeposu(kabuk.cagir, { destek: DESTEK });
  const kapanislar = [];
  let n = 0;
  vi.spyOn(window.Drovalis.destek, 'sorunKodu').mockImplementation(() => 'VT-20261216-1205-000' + n++);
  const ciz = (acik) =>
    act(async () => s.kok.render(<SorunBildirimiPenceresi acik={acik} kapaninca={(r) => kapanislar.push(r)} sayfa="Özet" surum="2.12.2" depo={depo} />));
  await ciz(true);
  await bekle(10);
  return { kabuk, kapanislar, ciz, gonder: () => tikla(document.querySelector('[data-sorun-gonder]')) };
}

describe('sorun bildirimi penceresi', () => {
  it('boş açıklama: alan hatası, odak alanda, ana makineye gidilmez', async () => {
    const p = await ac();
    yaz('   ');
    await bekle();
    await p.gonder();
    expect(document.querySelector('.vt-alan__hata').textContent).toBe('Ne olduğunu kısaca yazın.');
    expect(document.activeElement).toBe(alan());
    expect(p.kabuk.cagrilar).toEqual([]);
    // Typing clears the error.
    yaz('x');
    await bekle();
    expect(document.querySelector('.vt-alan__hata')).toBeNull();
  });

  it('maskelenen metin gösterilir; WhatsApp ile gönderim bildirimi ve pencere kapanır', async () => {
    const p = await ac();
    yaz('Bana ali@ornek.com.tr adresinden yazın');
    await bekle();
    expect(document.querySelector('.zr-sorun-gidecek').textContent).toBe('Gidecek metin: Bana •••• adresinden yazın');
    // Below the code's note, above the closing note.
    const gidecek = document.querySelector('.zr-sorun-gidecek');
    expect(gidecek.previousElementSibling.textContent).toBe('Kod iletide de yazar; destekle konuşurken bu kodu söyleyin.');
    expect(gidecek.nextElementSibling.textContent).toBe('Gönderdiğiniz bilgiler yalnız sorununuzu çözmek için kullanılır.');
    await tikla(document.querySelector('input[value="whatsapp"]'));
    await p.gonder();
    await bekle(10);
    const [[komut, { adres }]] = p.kabuk.cagrilar;
    expect(komut).toBe('baglanti_ac');
    expect(adres.startsWith(DESTEK.whatsapp + '?text=')).toBe(true);
    expect(decodeURIComponent(adres)).toContain('Bana •••• adresinden yazın');
    expect(toastlar()).toEqual(['Bildiriminiz hazırlandı, bildirim kodu VT-20261216-1205-0000; WhatsApp açılıyor.']);
    expect(p.kapanislar).toEqual(['kaydedildi']);
  });

  it('ekran görüntüsüyle önce klasör açılır; bildirim görüntüyü hatırlatır', async () => {
    const p = await ac();
    await tikla(document.querySelector('[data-sorun-goruntu]'));
    await bekle(10);
    expect(document.querySelector('[data-sorun-ek]').textContent).toContain('ZRaporu-sorun-20261216-120501.png');
    expect(document.querySelector('[data-sorun-goruntu]').textContent).toBe('Yeniden al');
    yaz('Liste boş görünüyor');
    await bekle();
    await p.gonder();
    await bekle(10);
    expect(p.kabuk.cagrilar.map(([k]) => k)).toEqual(['ekran_goruntusu', 'klasor_ac', 'baglanti_ac']);
    expect(decodeURIComponent(p.kabuk.cagrilar[2][1].adres)).toContain('Ekran görüntüsü: ZRaporu-sorun-20261216-120501.png (bu iletiye ekleyin)');
    expect(toastlar()).toEqual(['Bildiriminiz hazırlandı, bildirim kodu VT-20261216-1205-0000; e-posta uygulamanız açılıyor. Ekran görüntüsünü iletiye ekleyin.']);
  });

  it('açılamayan bağlantı: hata bildirimi, pencere içeriğiyle açık kalır; yeniden açılış yeni kod', async () => {
    const p = await ac({ cevaplar: { baglanti_ac: new Error('Bu bağlantı açılamaz'), ekran_goruntusu: new Error('Pencere bulunamadı') } });
    await tikla(document.querySelector('[data-sorun-goruntu]'));
    await bekle(10);
    expect(toastlar()).toEqual(['Ekran görüntüsü alınamadı: Pencere bulunamadı']);
    yaz('Kayıt olmadı');
    await bekle();
    await p.gonder();
    await bekle(10);
    expect(toastlar()[1]).toBe(
      'Gönderim uygulaması açılamadı: Bu bağlantı açılamaz. ' + DESTEK.eposta + ' adresine bildirim kodu VT-20261216-1205-0000 ile yazabilirsiniz.',
    );
    expect(p.kapanislar).toEqual([]);
    expect(alan().value).toBe('Kayıt olmadı');
    expect(document.querySelector('[data-sorun-kod]').textContent).toBe('VT-20261216-1205-0000');
    await p.ciz(false);
    await p.ciz(true);
    await bekle(10);
    expect(document.querySelector('[data-sorun-kod]').textContent).toBe('VT-20261216-1205-0001');
    expect(alan().value).toBe('');
  });
});
