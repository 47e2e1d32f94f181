// @vitest-environment jsdom
import { describe, it, expect, vi } from 'vitest';
import React, { act } from 'react';
import { cerceveSinamasi } from './ortak/cerceveSinamasi.jsx';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { tabloyuEtiketle } from './tabloEtiketiServisi.js';
import { kabukDeposu } from '../veriKoprusu/depo.js';
import { ondenOku } from './ondenOkumaServisi.js';
import Uygulama from './Uygulama.jsx';

const { s: sahne, bekle, kadar, bul, tikla, yaz, toastlar, ciz, ayarSekmesi } = cerceveSinamasi({ once: () => vi.useRealTimers() });

// Chooses the firm named `ad` through the firm card's picker; `acilinca()` runs once its rows are up.
async function secicidenSec(ad, acilinca) {
  await act(async () => document.querySelector('.vt-firma-karti').click());
  // the rows of the picker now open, not of one still closing
  await kadar(() => document.querySelector('.vt-katman--acik .vt-firma-secici__satir'));
  if (acilinca) acilinca();
  await tikla([...document.querySelectorAll('.vt-katman--acik .vt-firma-secici__satir')].find((o) => o.querySelector('.vt-firma-secici__ad').textContent === ad));
}

describe('the frame on a first start', () => {
  it('draws the default firm, writes the default list and titles the page', async () => {
    const kabuk = sahteKabuk();
    await ciz(kabuk);
    await kadar(() => !document.querySelector('.zr-yukleniyor'));
    expect(kabuk.veri.get('firmalar.json')).toBe('{"aktif":"ana","liste":[{"id":"ana","ad":"Firma","tur":"genel"}]}');
    expect(document.title).toBe('Özet · D Ezadez');
    expect(document.querySelector('.vt-firma-karti').getAttribute('aria-label')).toBe('Firma: Firma. Değiştirmek için seçin.');
    expect([...document.querySelectorAll('.vt-menu__grup .vt-menu__ad')].map((o) => o.textContent).slice(0, 5)).toEqual(['Özet', 'Z raporu girişi', 'Muhasebe fişleri', 'Raporlar', 'Ayarlar']);
    expect([...document.querySelectorAll('.vt-alt-cubuk__etiket')].map((o) => o.textContent)).toEqual(['Özet', 'Z raporu', 'Fişler', 'Raporlar', 'Menü']);
    expect(document.querySelector('.zr-ozet-baslik')).not.toBeNull();
    expect(document.getElementById('zr-ilk-adimlar')).not.toBeNull();
    // no settings file is written until the user saves
    expect([...kabuk.veri.keys()]).toEqual(['firmalar.json']);
    await tikla(bul('Ayarlar'));
    expect(document.title).toBe('Ayarlar · D Ezadez');
  });
});

describe('keys and help', () => {
  it('F1 opens the manual; a failure says why', async () => {
    let hata = null;
    const kabuk = sahteKabuk({ cevaplar: { kilavuz_ac: () => (hata ? Promise.reject(hata) : null) } });
    await ciz(kabuk);
    const olay = new KeyboardEvent('keydown', { key: 'F1', cancelable: true, bubbles: true });
    await act(async () => document.body.dispatchEvent(olay));
    expect(olay.defaultPrevented).toBe(true);
    expect(kabuk.cagrilar.filter(([k]) => k === 'kilavuz_ac')).toHaveLength(1);
    hata = 'Kılavuz bulunamadı';
    await act(async () => document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'F1', bubbles: true })));
    await kadar(() => toastlar().length > 0);
    expect(toastlar()).toContain('Kullanım kılavuzu açılamadı: Kılavuz bulunamadı');

    // No program for the page: where it lies, and its folder on request.
    const yol = '/usr/share/drovalis-zraporu/kilavuz/index.html';
    hata = 'Bu bilgisayarda bunu açacak bir uygulama tanımlı değil. Kılavuz şurada: ' + yol;
    await act(async () => document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'F1', bubbles: true })));
    await kadar(() => document.querySelector('.vt-katman--onay:not([hidden]) .vt-pencere--onay'));
    const pencere = document.querySelector('.vt-katman--onay:not([hidden]) .vt-pencere--onay');
    expect(pencere.querySelector('h2').textContent).toBe('Kullanım kılavuzu açılamadı');
    expect(pencere.querySelector('.vt-pencere__metin').textContent).toBe(
      'Bu bilgisayarda bunu açacak bir uygulama tanımlı değil. Kılavuzu bir web tarayıcısıyla açabilirsiniz. Kılavuz şurada: ' + yol,
    );
    await tikla(bul('Klasörü aç', '.vt-pencere--onay button'));
    await kadar(() => kabuk.cagrilar.some(([k, a]) => k === 'kilavuz_ac' && a && a.klasor === true));
  });

  it('when the folder does not open either, the path stands as text to select, with a button that copies it', async () => {
    const yol = '/usr/share/drovalis-zraporu/kilavuz/index.html';
    const kabuk = sahteKabuk({
      cevaplar: {
        kilavuz_ac: (a) => Promise.reject(a && a.klasor ? 'Bu bilgisayarda bunu açacak bir uygulama tanımlı değil' : 'Bu bilgisayarda bunu açacak bir uygulama tanımlı değil. Kılavuz şurada: ' + yol),
      },
    });
    await ciz(kabuk);
    const acik = () => [...document.querySelectorAll('.vt-katman--onay:not([hidden]) .vt-pencere--onay')].pop() || null;
    await act(async () => document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'F1', bubbles: true })));
    await kadar(() => acik());
    await tikla(bul('Klasörü aç', '.vt-pencere--onay button'));
    await kadar(() => acik() && acik().classList.contains('zr-yol-penceresi'));
    const p = acik();
    expect(p.querySelector('h2').textContent).toBe('Kullanım kılavuzu açılamadı');
    expect([...p.querySelectorAll('.vt-pencere__govde p')].map((e) => e.textContent)).toEqual([
      'Klasör de açılamadı: Bu bilgisayarda bunu açacak bir uygulama tanımlı değil. Yolu kopyalayıp bir web tarayıcısının adres çubuğuna yapıştırarak kılavuzu açabilirsiniz.',
      'Kılavuz şurada:',
      yol,
    ]);
    expect(p.getAttribute('aria-describedby').split(' ').map((k) => document.getElementById(k).textContent)[1]).toBe(yol);
    expect(document.activeElement.textContent).toBe('Yolu kopyala');
    expect(toastlar().some((t) => t.startsWith('Klasör açılamadı'))).toBe(false);

    const yazilan = [];
    let ret = false;
    Object.defineProperty(navigator, 'clipboard', {
      configurable: true,
      value: { writeText: (m) => (ret ? Promise.reject(new Error('NotAllowedError')) : (yazilan.push(m), Promise.resolve())) },
    });
    try {
      await tikla(bul('Yolu kopyala', '.zr-yol-penceresi button'));
      await kadar(() => toastlar().includes('Yol panoya kopyalandı.'));
      expect(yazilan).toEqual([yol]);
      // a clipboard that refuses: the path is selected for Ctrl+C
      ret = true;
      await tikla(bul('Yolu kopyala', '.zr-yol-penceresi button'));
      await kadar(() => toastlar().includes('Yol panoya kopyalanamadı; yol seçildi, Ctrl+C ile kopyalayabilirsiniz.'));
      expect(String(window.getSelection())).toBe(yol);
      // the window stays until it is closed
      expect(acik()).toBe(p);
      await tikla(bul('Kapat', '.zr-yol-penceresi button'));
      await kadar(() => !document.querySelector('.zr-yol-penceresi'));
    } finally {
      delete navigator.clipboard;
    }
  });

  it('hiding the first-steps card offers it again in the help area', async () => {
    const kabuk = sahteKabuk();
    await ciz(kabuk);
    await kadar(() => document.getElementById('zr-ilk-adimlar'));
    const yardimOgesi = () => document.querySelector('[data-yardim="ilk-adimlar"]').closest('li');
    expect(yardimOgesi().hidden).toBe(true);
    await tikla(bul('Bu kartı gizle'));
    expect(document.getElementById('zr-ilk-adimlar')).toBeNull();
    expect(localStorage.getItem('vzr-ilk-adimlar-gizli-yerel')).toBe('1');
    await kadar(() => !yardimOgesi().hidden);
    await tikla(document.querySelector('[data-yardim="ilk-adimlar"]'));
    await kadar(() => document.getElementById('zr-ilk-adimlar'));
    expect(localStorage.getItem('vzr-ilk-adimlar-gizli-yerel')).toBe('0');
  });
});

describe('after the page process ended', () => {
  it('the reloaded page says so once, whether the host tells it before or after it is ready', async () => {
    const MESAJ = 'Pencerenin içeriği beklenmedik biçimde kapandı ve yeniden açıldı.';
    window.__zrWebSureciBitti = true;  // told before the frame was drawn
    await ciz(sahteKabuk());
    await kadar(() => toastlar().some((t) => t.startsWith(MESAJ)));
    expect(window.__zrWebSureciBitti).toBe(false);
    expect(toastlar().filter((t) => t.startsWith(MESAJ))).toHaveLength(1);
    // told after: the host's event
    window.__zrWebSureciBitti = true;
    await act(async () => window.dispatchEvent(new Event('zr-web-sureci-bitti')));
    await kadar(() => toastlar().filter((t) => t.startsWith(MESAJ)).length === 2);
    // an event without the host's mark shows nothing
    await act(async () => window.dispatchEvent(new Event('zr-web-sureci-bitti')));
    expect(toastlar().filter((t) => t.startsWith(MESAJ))).toHaveLength(2);
  });
});

describe('firms', () => {
  it('adds a fuel station, switches back, removes one with its typed name', async () => {
    const kabuk = sahteKabuk();
    await ciz(kabuk);
    await kadar(() => !document.querySelector('.zr-yukleniyor'));
    await act(async () => document.querySelector('.vt-firma-karti').click());
    await kadar(() => document.querySelector('.vt-pencere--firma-sec'));
    await tikla(bul('Yeni firma'));
    await kadar(() => document.querySelector('input[name="firmaAdi"]'));
    await tikla(bul('Firmayı ekle'));
    expect(document.querySelector('.vt-alan__hata').textContent).toContain('Firma adını yazın.');
    await act(async () => yaz(document.querySelector('input[name="firmaAdi"]'), '  Kurgu Petrol  '));
    await act(async () => document.querySelector('input[value="akaryakit"]').click());
    await tikla(bul('Firmayı ekle'));
    await kadar(() => toastlar().some((t) => t.includes('eklendi')));
    expect(toastlar()).toContain('"Kurgu Petrol" firması (Akaryakıt istasyonu) eklendi. Şubeler ve ÖKC\'ler sekmesinden tanımları girin.');
    const liste = JSON.parse(kabuk.veri.get('firmalar.json'));
    expect(liste.liste.map((f) => [f.ad, f.tur])).toEqual([['Firma', 'genel'], ['Kurgu Petrol', 'akaryakit']]);
    expect(liste.aktif).toBe(liste.liste[1].id);
    expect(document.title).toBe('Ayarlar · D Ezadez');
    // the fuel station's slip page, then back to the general firm: the page returns to the summary
    await tikla(bul('Fatura fişi girişi'));
    expect(document.title).toBe('Faturaya dönüştürülecek fiş girişi · D Ezadez');
    await act(async () => document.querySelector('.vt-firma-karti').click());
    // the picker just opened: the one before may still be closing
    await kadar(() => document.querySelector('.vt-katman--acik .vt-firma-secici__satir'));
    const satir = [...document.querySelectorAll('.vt-katman--acik .vt-firma-secici__satir')].find((o) => o.textContent.includes('Firma') && !o.textContent.includes('Kurgu'));
    await tikla(satir);
    await kadar(() => JSON.parse(kabuk.veri.get('firmalar.json')).aktif === 'ana');
    expect(document.title).toBe('Özet · D Ezadez');
    // remove the fuel station from the settings page
    await ayarSekmesi('firma');
    await kadar(() => bul('Bu firmayı listeden kaldır'));
    await tikla(bul('Bu firmayı listeden kaldır'));
    const onayAlani = document.getElementById('zr-firma-kaldir-ad');
    const dugme = bul('Listeden kaldır');
    expect(dugme.disabled).toBe(true);
    await act(async () => yaz(onayAlani, 'FİRMA'));
    expect(bul('Listeden kaldır').disabled).toBe(false);
    await tikla(bul('Listeden kaldır'));
    // this removes the active one ("Firma"): the fuel station becomes active
    await kadar(() => toastlar().some((t) => t.includes('listeden kaldırıldı')));
    const son = JSON.parse(kabuk.veri.get('firmalar.json'));
    expect(son.liste.map((f) => f.ad)).toEqual(['Kurgu Petrol']);
    expect(son.aktif).toBe(son.liste[0].id);
    expect([...kabuk.klasorler.get('yedekler').keys()]).toHaveLength(1);
    // the firm's documents stay
    expect(toastlar()).toContain('"Firma" firması listeden kaldırıldı. Güvenlik yedeği alındı.');
  });

  it('the last firm cannot be removed; adding with unsaved settings asks first', async () => {
    const kabuk = sahteKabuk();
    await ciz(kabuk);
    await kadar(() => !document.querySelector('.zr-yukleniyor'));
    await ayarSekmesi('firma');
    expect(bul('Bu firmayı listeden kaldır')).toBeUndefined();
    await act(async () => yaz(document.querySelector('input[name="firmaAdi"]'), 'Değişmiş Ad'));
    await kadar(() => document.querySelector('.vt-menu__nokta'));
    await tikla(bul('Yeni firma'));
    await kadar(() => document.querySelector('.vt-pencere--onay'));
    expect(document.querySelector('.vt-pencere--onay').textContent).toContain('Kaydetmeden çıkılsın mı?');
    await tikla(bul('Vazgeç'));
    await bekle(20);
    expect(document.querySelector('.vt-cekmece').closest('.vt-katman').hidden).toBe(true);
    expect(document.querySelector('input[name="firmaAdi"]').value).toBe('Değişmiş Ad');
  });
});

describe('a firm switch', () => {
  it('draws the new firm in one go; a slow read shows the loading look after a moment; the last choice wins', async () => {
    const liste = { aktif: 'a', liste: ['a', 'b', 'c'].map((id) => ({ id, ad: 'Firma ' + id.toUpperCase(), tur: 'genel' })) };
    const tutulan = new Map();
    const kabuk = sahteKabuk({
      dosyalar: Object.fromEntries([['firmalar.json', JSON.stringify(liste)], ...['a', 'b', 'c'].map((id) => ['f_' + id + '_ayarlar.json', JSON.stringify({ firmaAdi: 'Firma ' + id.toUpperCase() + ' Ltd.' })])]),
      cevaplar: {
        // b's settings answer only when the test says (once the picker is up)
        veri_oku: (a, k) => (a.ad === 'f_b_ayarlar.json' && tutulan.has('tut') ? new Promise((r) => tutulan.set(a.ad, () => r(k.veri.get(a.ad)))) : k.veri.has(a.ad) ? k.veri.get(a.ad) : null),
      },
    });
    await ciz(kabuk);
    await kadar(() => document.querySelector('.zr-ozet-baslik'));
    const altBaslik = () => document.querySelector('.vt-sayfa-basligi__alt').textContent;
    const kart = () => document.querySelector('.vt-firma-karti__ad').textContent;
    const yukleniyor = [];
    const izci = new MutationObserver(() => yukleniyor.push(!!document.querySelector('#icerik .zr-yukleniyor')));
    izci.observe(document.body, { childList: true, subtree: true });
    const sec = (ad, tut = false) => secicidenSec(ad, tut ? () => tutulan.set('tut', true) : null);

    await sec('Firma C');
    await kadar(() => altBaslik().startsWith('Firma C Ltd.'));
    expect([yukleniyor.includes(true), kart()]).toEqual([false, 'Firma C Ltd.']);

    // b's settings are slow: the old firm stays for a moment, then b with the loading look
    await sec('Firma B', true);
    await kadar(() => tutulan.has('f_b_ayarlar.json'));
    expect(kart()).toBe('Firma C Ltd.');
    await kadar(() => kart().startsWith('Firma B') && document.querySelector('#icerik .zr-yukleniyor'));
    tutulan.delete('tut');
    await act(async () => tutulan.get('f_b_ayarlar.json')());
    await kadar(() => altBaslik().startsWith('Firma B Ltd.'));

    // a choice overtaken while it waits does nothing: a held b, then a
    tutulan.clear();
    await sec('Firma C');
    await kadar(() => altBaslik().startsWith('Firma C Ltd.'));
    await sec('Firma B', true);
    await kadar(() => tutulan.has('f_b_ayarlar.json'));
    tutulan.delete('tut');
    await sec('Firma A');
    await kadar(() => altBaslik().startsWith('Firma A Ltd.'));
    await act(async () => tutulan.get('f_b_ayarlar.json')());
    await bekle(250);
    izci.disconnect();
    expect([kart(), altBaslik().startsWith('Firma A Ltd.'), JSON.parse(kabuk.veri.get('firmalar.json')).aktif]).toEqual(['Firma A Ltd.', true, 'a']);
  });
});

describe('the focus after the firm picker', () => {
  it('goes back to the firm card once the chosen firm is drawn, and at once when the choice changes nothing', async () => {
    const liste = { aktif: 'a', liste: ['a', 'b'].map((id) => ({ id, ad: 'Firma ' + id.toUpperCase(), tur: 'genel' })) };
    const kabuk = sahteKabuk({
      dosyalar: Object.fromEntries([['firmalar.json', JSON.stringify(liste)], ...['a', 'b'].map((id) => ['f_' + id + '_ayarlar.json', JSON.stringify({ firmaAdi: 'Firma ' + id.toUpperCase() + ' Ltd.' })])]),
    });
    await ciz(kabuk);
    await kadar(() => document.querySelector('.zr-ozet-baslik'));
    const kart = () => document.querySelector('.vt-firma-karti');
    for (const [ad, altBaslik] of [['Firma B', 'Firma B Ltd.'], ['Firma B', 'Firma B Ltd.'], ['Firma A', 'Firma A Ltd.']]) {
      kart().focus();
      await secicidenSec(ad);
      await kadar(() => document.querySelector('.vt-sayfa-basligi__alt').textContent.startsWith(altBaslik) && document.activeElement === kart());
    }
  });
});

describe('a switch to a fuel station', () => {
  it('draws its summary once, with the slips and customers read by the switch; a slip that failed to read ahead is read by the page', async () => {
    const yil = new Date().getFullYear();
    const bugun = new Date().toISOString().slice(0, 10);
    const fis = (musteri) => JSON.stringify([{ id: 'f1', tarih: bugun, sicilNo: '0132', zNo: '1', cinsi: 'Motorin', miktar: 10, tutar: 400, musteri }]);
    const liste = { aktif: 'a', liste: [{ id: 'a', ad: 'Firma A', tur: 'genel' }, { id: 'b', ad: 'İstasyon B', tur: 'akaryakit' }, { id: 'c', ad: 'İstasyon C', tur: 'akaryakit' }] };
    const okunan = [];
    let cIlkOkuma = true;
    const kabuk = sahteKabuk({
      dosyalar: {
        'firmalar.json': JSON.stringify(liste),
        'f_a_ayarlar.json': JSON.stringify({ firmaAdi: 'Firma A Ltd.' }),
        'f_b_ayarlar.json': JSON.stringify({ firmaAdi: 'İstasyon B' }),
        'f_c_ayarlar.json': JSON.stringify({ firmaAdi: 'İstasyon C' }),
        ['f_b_fisler-' + yil + '.json']: fis('Deniz Petrol'),
        ['f_c_fisler-' + yil + '.json']: fis('Ada Nakliyat'),
      },
      cevaplar: {
        veri_oku: (a, k) => {
          okunan.push(a.ad);
          if (a.ad === 'f_c_fisler-' + yil + '.json' && cIlkOkuma) {
            cIlkOkuma = false;
            throw new Error('Disk meşgul');
          }
          return k.veri.has(a.ad) ? k.veri.get(a.ad) : null;
        },
      },
    });
    await ciz(kabuk);
    await kadar(() => document.querySelector('.zr-ozet-baslik'));
    const musteriler = () => document.querySelector('.zr-ak-musteriler')?.textContent || '';
    const cizimler = [];
    const izci = new MutationObserver(() => {
      if (document.querySelector('.zr-ak-ozet')) cizimler.push({ yukleniyor: !!document.querySelector('#icerik .zr-yukleniyor'), musteri: musteriler() });
    });
    izci.observe(document.body, { childList: true, subtree: true, characterData: true });
    await secicidenSec('İstasyon B');
    await kadar(() => musteriler().includes('Deniz Petrol'));
    await bekle(50);
    // every draw of the fuel summary already had the slip; the page read nothing of its own
    expect([cizimler.length > 0, cizimler.filter((c) => c.yukleniyor || !c.musteri.includes('Deniz Petrol'))]).toEqual([true, []]);
    expect(okunan.filter((a) => a === 'f_b_fisler-' + yil + '.json' || a === 'f_b_musteriler.json').sort()).toEqual(['f_b_fisler-' + yil + '.json', 'f_b_musteriler.json']);

    // c's slips fail to read ahead: the page reads them itself
    await secicidenSec('İstasyon C');
    await kadar(() => musteriler().includes('Ada Nakliyat'));
    izci.disconnect();
    expect(okunan.filter((a) => a === 'f_c_fisler-' + yil + '.json').length).toBe(2);
  });
});

describe('settings', () => {
  it('saves with Ctrl+S, renames the firm and lists what changed', async () => {
    const kabuk = sahteKabuk();
    await ciz(kabuk);
    await kadar(() => !document.querySelector('.zr-yukleniyor'));
    await ayarSekmesi('firma');
    expect(document.querySelector('input[name="telefon"]').placeholder).toBe('0 216 000 00 00');
    await act(async () => yaz(document.querySelector('input[name="firmaAdi"]'), 'Örnek Gıda Ltd.'));
    expect(document.querySelector('.zr-kaydet-cubugu__durum').textContent).toBe('Kaydedilmemiş değişiklik: Firma');
    await act(async () => window.dispatchEvent(new KeyboardEvent('keydown', { key: 's', ctrlKey: true })));
    await kadar(() => kabuk.veri.has('f_ana_ayarlar.json'));
    expect(JSON.parse(kabuk.veri.get('f_ana_ayarlar.json')).firmaAdi).toBe('Örnek Gıda Ltd.');
    await kadar(() => JSON.parse(kabuk.veri.get('firmalar.json')).liste[0].ad === 'Örnek Gıda Ltd.');
    expect(document.querySelector('.zr-kaydet-cubugu__durum').textContent).toBe('Kaydedilmemiş değişiklik yok.');
    expect(document.querySelector('.vt-firma-karti__ad').textContent).toBe('Örnek Gıda Ltd.');
    await kadar(() => kabuk.veri.has('islem-gecmisi.json'));
    const islem = JSON.parse(kabuk.veri.get('islem-gecmisi.json')).pop();
    expect([islem.kod, islem.kayit, islem.ayrinti]).toEqual(['ayar.degisti', 'Firma ayarları', 'değişen: Firma']);
  });

  it('a refused field loses its error as soon as it is valid; the strip goes with the last one', async () => {
    const kabuk = sahteKabuk();
    await ciz(kabuk);
    await kadar(() => !document.querySelector('.zr-yukleniyor'));
    await ayarSekmesi('firma');
    const alan = (ad) => document.querySelector('input[name="' + ad + '"]');
    const hatalar = () => [...document.querySelectorAll('.zr-ayarlar .vt-alan--hatali')].map((a) => [a.querySelector('input').name, a.querySelector('.vt-alan__hata').textContent.trim()]);
    const serit = () => document.querySelector('.zr-ayarlar .vt-serit--hata');
    await act(async () => yaz(alan('vergiNo'), '12345'));
    await act(async () => yaz(alan('eposta'), 'a@b'));
    await tikla(bul('Kaydet'));
    await kadar(() => hatalar().length === 2);
    expect(hatalar()).toEqual([['vergiNo', 'Vergi numarası 10 rakam olmalı.'], ['eposta', 'E-posta adresi geçerli değil.']]);
    expect(serit().textContent).toContain('Firma bilgilerinde düzeltilecek alan var.');
    // still wrong: the error stays, telling what is wrong now
    await act(async () => yaz(alan('vergiNo'), '123456789012'));
    expect(hatalar()[0][0]).toBe('vergiNo');
    await act(async () => yaz(alan('vergiNo'), '1234567890'));
    expect(hatalar()).toEqual([['eposta', 'E-posta adresi geçerli değil.']]);
    expect(serit()).not.toBeNull();
    await act(async () => yaz(alan('eposta'), 'muhasebe@ornek.com.tr'));
    expect(hatalar()).toEqual([]);
    expect(serit()).toBeNull();
    expect(kabuk.veri.has('f_ana_ayarlar.json')).toBe(false);
  });

  it('the about panel opens all release notes through a link the check lets through', async () => {
    const kabuk = sahteKabuk();
    await ciz(kabuk);
    await kadar(() => !document.querySelector('.zr-yukleniyor'));
    await ayarSekmesi('hakkinda');
    await kadar(() => bul('Bütün sürüm notları', 'a'));
    await tikla(bul('Bütün sürüm notları', 'a'));
    await kadar(() => kabuk.cagrilar.some(([k]) => k === 'baglanti_ac'));
    const [, { adres }] = kabuk.cagrilar.find(([k]) => k === 'baglanti_ac');
    expect(adres).toMatch(/^https:\/\/[^/]+\/d-ezadez\/surum-notlari$/);
    expect(toastlar().filter((t) => t.includes('açılamadı'))).toEqual([]);
  });

  it('a failed save keeps the edits and says why', async () => {
    const kabuk = sahteKabuk({ cevaplar: { veri_yaz: (a, k) => (a.ad === 'f_ana_ayarlar.json' ? Promise.reject('Yazılamadı: No space left on device (os error 28)') : k.veri.set(a.ad, a.icerik) && null) } });
    await ciz(kabuk);
    await kadar(() => !document.querySelector('.zr-yukleniyor'));
    await ayarSekmesi('firma');
    await act(async () => yaz(document.querySelector('input[name="firmaAdi"]'), 'Yeni'));
    await tikla(bul('Kaydet'));
    await kadar(() => toastlar().some((t) => t.includes('kaydedilemedi')));
    expect(toastlar()).toContain('Ayarlar kaydedilemedi: Yazılamadı: No space left on device (os error 28)');
    expect(document.querySelector('input[name="firmaAdi"]').value).toBe('Yeni');
    expect(document.querySelector('.zr-kaydet-cubugu__durum').textContent).toBe('Kaydedilmemiş değişiklik: Firma');
  });
});

describe('reading documents', () => {
  it('a retried read does not rebuild a drawn page', async () => {
    let kayitHatasi = true;
    const kabuk = sahteKabuk({
      dosyalar: { 'firmalar.json': '{"aktif":"ana","liste":[{"id":"ana","ad":"Firma","tur":"genel"}]}' },
      cevaplar: {
        veri_oku: (a, k) => {
          if (/zraporu-\d{4}/.test(a.ad) && kayitHatasi && a.ad.includes(String(new Date().getFullYear()))) return Promise.reject('Okunamadı: Input/output error (os error 5)');
          return k.veri.has(a.ad) ? k.veri.get(a.ad) : null;
        },
      },
    });
    await ciz(kabuk);
    await kadar(() => !document.querySelector('.zr-yukleniyor'));
    await ayarSekmesi('firma');
    const alan = document.querySelector('input[name="firmaAdi"]');
    await act(async () => yaz(alan, 'Yazılan'));
    kayitHatasi = false;
    await bekle(3300);
    expect(document.querySelector('input[name="firmaAdi"]')).toBe(alan);
    expect(alan.value).toBe('Yazılan');
  });

  it('settings the host cannot read: said at once, restore at hand, the pages come once the file reads', async () => {
    let okunamaz = true;
    const yedek = { tur: 'aylik', firmaId: 'ana', firma: 'Firma', donem: '2024-03', zRaporlari: [] };
    const kabuk = sahteKabuk({
      dosyalar: { 'firmalar.json': '{"aktif":"ana","liste":[{"id":"ana","ad":"Firma","tur":"genel"}]}', 'f_ana_ayarlar.json': '{"firmaAdi":"Firma"}' },
      cevaplar: {
        veri_oku: (a, k) => {
          if (a.ad === 'f_ana_ayarlar.json' && okunamaz) return Promise.reject('Dosya okunamadı: stream did not contain valid UTF-8');
          return k.veri.has(a.ad) ? k.veri.get(a.ad) : null;
        },
        yedek_dosyasi_sec: { ad: 'Mart.vzr', metin: JSON.stringify(yedek) },
      },
    });
    await ciz(kabuk);
    await kadar(() => document.querySelector('.zr-ayar-okunamadi'));
    expect(toastlar()).toContain('“f_ana_ayarlar.json” okunamadı: Dosya okunamadı: stream did not contain valid UTF-8. Dosyaya dokunulmadı; kendiliğinden yeniden denenir.');
    expect(document.querySelector('.zr-ayar-okunamadi [role="alert"]').textContent).toContain('Firma ayarları okunamadı');
    await tikla(bul('Yedek dosyası seç ve kayıtları al'));
    await kadar(() => toastlar().some((t) => t.includes('dönemi yüklendi')));
    expect(kabuk.veri.get('f_ana_ayarlar.json')).toBe('{"firmaAdi":"Firma"}');
    okunamaz = false;
    await kadar(() => !document.querySelector('.zr-ayar-okunamadi') && !document.querySelector('.zr-yukleniyor'), 8000);
    expect(document.querySelector('.zr-ozet-baslik')).not.toBeNull();
  });

  it.each([
    // the first render is the firm's page, from the answers the start already had
    ['all read ahead', {}, false],
    // one that does not read: the frame reads for itself and says so, as without the reads ahead
    ['damaged settings', { 'f_ana_ayarlar.json': '{"firmaAdi":' }, true],
  ])('a start with its reads ahead: %s', async (_, bozuk, okunamadi) => {
    const yil = new Date().getFullYear();
    const kabuk = sahteKabuk({
      dosyalar: {
        'firmalar.json': '{"aktif":"ana","liste":[{"id":"ana","ad":"Firma","tur":"genel"}]}',
        'f_ana_ayarlar.json': '{"firmaAdi":"Önden Gıda Ltd.","vergiNo":"1234567890"}',
        ['f_ana_zraporu-' + (yil - 1) + '.json']: '[]',
        ...bozuk,
      },
    });
    const onden = ondenOku(kabukDeposu(kabuk.cagir), { yil });
    await onden.hazir(5000);
    const gorulen = [];
    const izci = new MutationObserver(() => gorulen.push(!!document.querySelector('#icerik .zr-yukleniyor')));
    izci.observe(document.body, { childList: true, subtree: true });
    await act(async () => sahne.kok.render(<Uygulama depo={onden.depo} ondenBitir={onden.bitir} ilkDurum={onden.ilkDurum} />));
    await kadar(() => document.querySelector('.zr-ozet-baslik') || document.querySelector('.zr-ayar-okunamadi'));
    izci.disconnect();
    const okunanlar = kabuk.cagrilar.filter(([k]) => k === 'veri_oku').map(([, a]) => a.ad);
    if (okunamadi) {
      expect([!!document.querySelector('.zr-ayar-okunamadi'), toastlar().some((t) => t.includes('f_ana_ayarlar.json'))]).toEqual([true, true]);
    } else {
      expect([gorulen.includes(true), document.querySelector('.vt-sayfa-basligi__alt').textContent.startsWith('Önden Gıda Ltd.')]).toEqual([false, true]);
      // each document read once, by the start, and the installed version asked for once too
      expect(okunanlar.filter((a) => a.startsWith('f_ana_')).sort()).toEqual(['f_ana_ayarlar.json', 'f_ana_zraporu-' + (yil - 1) + '.json', 'f_ana_zraporu-' + yil + '.json']);
      expect(kabuk.cagrilar.filter(([k]) => k === 'uygulama_surumu').length).toBe(1);
      expect(document.documentElement.dataset.zrHazir).toBe('1');
    }
  });

  // Beside the error toast the dashboard said "henüz Z raporu yok" and "Sorun yok" (or "Her şey
  // yolunda") as if the year were empty and in order.
  it.each([
    ['a general business, this year\'s Z reports unreadable', 'genel', (y) => 'f_x_zraporu-' + y + '.json', 'okunamaz'],
    ['a general business, this year\'s Z reports damaged', 'genel', (y) => 'f_x_zraporu-' + y + '.json', 'bozuk'],
    ['a general business, last year\'s Z reports unreadable', 'genel', (y) => 'f_x_zraporu-' + (y - 1) + '.json', 'okunamaz'],
    ['a fuel station, this year\'s Z reports unreadable', 'akaryakit', (y) => 'f_x_zraporu-' + y + '.json', 'okunamaz'],
    ['a fuel station, this year\'s slips unreadable', 'akaryakit', (y) => 'f_x_fisler-' + y + '.json', 'okunamaz'],
  ])('the dashboard of %s names the file where it would say nothing is wrong', async (_, tur, dosyaOf, nasil) => {
    const yil = new Date().getFullYear();
    const dosya = dosyaOf(yil);
    let okunur = false;
    const kabuk = sahteKabuk({
      dosyalar: {
        'firmalar.json': JSON.stringify({ aktif: 'x', liste: [{ id: 'x', ad: 'Deneme', tur }] }),
        'f_x_ayarlar.json': '{"firmaAdi":"Deneme"}',
        ...(nasil === 'bozuk' ? { [dosya]: '[{"anahtar":' } : {}),
      },
      cevaplar: {
        veri_oku: (a, k) => {
          if (a.ad === dosya && nasil === 'okunamaz' && !okunur) return Promise.reject('Okunamadı: giriş/çıkış hatası (Input/output error, os error 5)');
          return k.veri.has(a.ad) ? k.veri.get(a.ad) : null;
        },
      },
    });
    await ciz(kabuk);
    const dikkat = () => document.querySelector(tur === 'genel' ? '.zr-dikkat-karti' : '.zr-ak-dikkat');
    await kadar(() => dikkat() && dikkat().textContent.includes('okunamadı'));
    const ozet = document.querySelector(tur === 'genel' ? '.zr-ozet' : '.zr-ak-ozet').textContent;
    expect(dikkat().textContent).toContain('Bir belge okunamadı“' + dosya + '” okunamadı; buradaki rakamlar ve denetimler onsuz hesaplandı.');
    for (const yanlis of ['Sorun yok', 'Her şey yolunda', 'henüz Z raporu yok']) expect(ozet).not.toContain(yanlis);
    if (tur === 'genel') {
      expect(document.querySelector('.zr-dikkat-rozeti').textContent).toBe('Belge okunamadı');
      expect(document.querySelector('.zr-ozet-alt').textContent).toContain(' · Z raporları tam okunamadı');
    }
    // The year on screen is read again on its own: once it reads, the dashboard says all is well.
    if (dosya.includes(String(yil)) && nasil === 'okunamaz') {
      okunur = true;
      await kadar(() => !dikkat().textContent.includes('okunamadı'), 8000);
      expect(dikkat().textContent).toContain(tur === 'genel' ? 'Sorun yok' : 'Her şey yolunda');
    }
  });

  it('a records file that is not an array is never saved over', async () => {
    const yil = new Date().getFullYear();
    const kabuk = sahteKabuk({ dosyalar: { 'firmalar.json': '{"aktif":"ana","liste":[{"id":"ana","ad":"Firma","tur":"genel"}]}', ['f_ana_zraporu-' + yil + '.json']: '{"yanlis":true}' } });
    await ciz(kabuk);
    await kadar(() => !document.querySelector('.zr-yukleniyor'));
    expect(kabuk.veri.get('f_ana_zraporu-' + yil + '.json')).toBe('{"yanlis":true}');
    expect(kabuk.cagrilar.filter(([k, a]) => k === 'veri_yaz' && a.ad.includes('zraporu'))).toEqual([]);
  });
});

describe('narrow tables', () => {
  it('labels body and footer cells with their heading; spanning cells get none', () => {
    document.body.insertAdjacentHTML(
      'beforeend',
      `<table id="t"><thead><tr><th colspan="2">Üst</th><th>x</th></tr><tr><th>Tarih</th><th aria-label="Z no">Z</th><th>  Toplam
        tutar </th></tr></thead><tbody><tr><td>1</td><td>2</td><td>3</td></tr><tr><td colspan="2" data-etiket="eski">a</td><td>b</td></tr></tbody><tfoot><tr><td>t</td><td></td><td>9</td></tr></tfoot></table>`
    );
    tabloyuEtiketle(document.getElementById('t'));
    const etiketler = [...document.querySelectorAll('#t tbody td, #t tfoot td')].map((h) => h.getAttribute('data-etiket'));
    expect(etiketler).toEqual(['Tarih', 'Z no', 'Toplam tutar', null, 'Toplam tutar', 'Tarih', 'Z no', 'Toplam tutar']);
  });
});
