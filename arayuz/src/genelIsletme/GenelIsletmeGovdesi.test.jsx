// @vitest-environment jsdom
import { describe, it, expect, beforeAll, beforeEach } from 'vitest';
import React, { act } from 'react';
import { sahne } from '../uygulamaKabugu/ortak/sinamaSahnesi.js';
import { GenelIsletmeGovdesi, genelEkranlariHazirla } from './GenelIsletmeGovdesi.jsx';
import { ayarlariNormallestir } from './ayarlar.js';
import { listeBelleginiBosalt } from '../uygulamaKabugu/listeler.js';
import { ayrilmaSorusu, herhangiKirli } from '../uygulamaKabugu/ortak/index.js';
import { BOS_FORM_NOTU } from '../uygulamaKabugu/ortak/kayitKarari.js';
import { KILIT_MESAJI } from './zRaporu.js';

const s = sahne();
const degerAyarla = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
const bekle = () => act(() => new Promise((r) => setTimeout(r, 0)));

let sorular;
let durum;
function bag(ek = {}) {
  return {
    ayarlar: ayarlariNormallestir({ firmaAdi: 'Örnek' }),
    kayitlar: durum.kayitlar,
    kayitlariKaydet: async (d) => {
      durum.kayitlar = d;
      durum.kaydedilen.push(d);
      return true;
    },
    kayitYukleniyor: false,
    yil: new Date().getFullYear(),
    setYil: () => {},
    flashMesaj: (m, t) => durum.mesajlar.push([t, m]),
    aktifFirma: 'f1',
    setSekme: (x) => durum.sekmeler.push(x),
    ayarlariKaydet: () => {},
    yetkiler: { onaylama: true },
    depo: { oku: async () => null, yaz: async () => {} },
    ...ek,
  };
}

async function ciz(sekme = 'giris', ek = {}) {
  await act(async () => s.kok.render(<GenelIsletmeGovdesi b={bag(ek)} sekme={sekme} />));
}

async function yaz(el, metin) {
  await act(async () => {
    el.focus();
    degerAyarla.call(el, metin);
    el.setSelectionRange(metin.length, metin.length);
    el.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

// the screens the body loads on first use, in before the pages are drawn
beforeAll(() => genelEkranlariHazirla());
beforeEach(() => {
  listeBelleginiBosalt();
  durum = { kayitlar: [], kaydedilen: [], mesajlar: [], sekmeler: [] };
  sorular = [];
  window.Drovalis = { onay: async (q) => (sorular.push(q), true), bildir: () => {} };
});

describe('Z report entry', () => {
  it('splits the amounts, derives the cash and saves the record', async () => {
    await ciz();
    const zNo = s.kap.querySelector('input[placeholder="ör. 1147"]');
    await yaz(zNo, '1147');
    const tutar20 = s.kap.querySelector('input[aria-label^="KDV dahil tutar Yurtiçi Satışlar %20"]');
    await yaz(tutar20, '1453,05');
    const pos = s.kap.querySelector('#zr-form-pos');
    await yaz(pos, '=400+53,05');
    const metin = s.kap.querySelector('.zr-z-formu').textContent;
    expect(metin).toContain('242,18');
    expect(metin).toContain('1.210,87');
    expect(s.kap.querySelector('#zr-form-nakit').value).toBe('1.000,00');
    expect(s.kap.querySelector('.zr-fark').textContent).toBe('0,00\u00a0₺');
    await act(async () => s.kap.querySelector('.zr-z-formu button[type="submit"]').click());
    await bekle();
    expect(durum.kaydedilen).toHaveLength(1);
    const [r] = durum.kaydedilen[0];
    expect(r).toMatchObject({ sicilNo: '0001', subeId: 'merkez', zNo: '1147', nakit: 1000, pos: 453.05 });
    expect(r.kalemler).toEqual([{ matrahId: 'h-merkez-20-3', oran: 20, tutar: 1453.05, kdv: 242.18, matrah: 1210.87, kdvElle: false }]);
    expect(durum.mesajlar).toEqual([['basari', 'Z raporu kaydedildi.']]);
  });

  it('a refused save leaves its error toasts only until the next save succeeds', { timeout: 30000 }, async () => {
    const acik = [];
    window.Drovalis.bildir = ({ metin, tur }) => {
      const t = { metin, tur, kapat: () => acik.splice(acik.indexOf(t), 1) };
      acik.push(t);
      return t;
    };
    await ciz();
    await yaz(s.kap.querySelector('input[placeholder="ör. 1147"]'), '7');
    const tutar20 = s.kap.querySelector('input[aria-label^="KDV dahil tutar Yurtiçi Satışlar %20"]');
    const kaydet = () => act(async () => s.kap.querySelector('.zr-z-formu button[type="submit"]').click());
    await yaz(tutar20, '=10/0');
    await kaydet();
    await yaz(tutar20, '12,345');
    await kaydet();
    expect(acik.map((t) => t.metin)).toEqual([
      'Hesaplanamayan bir formül var. Kırmızı kutudaki formülü düzeltin ya da silin.',
      'Okunamayan bir tutar var. Kırmızı kutudaki tutarı düzeltin ya da silin.',
    ]);
    expect(durum.kaydedilen).toHaveLength(0);
    await yaz(tutar20, '12,34');
    await yaz(s.kap.querySelector('#zr-form-pos'), '12,34');
    await kaydet();
    await bekle();
    expect(durum.kaydedilen).toHaveLength(1);
    expect(acik).toEqual([]);
  });

  it('the leave question offers "Kaydet": it runs the form\'s own save and leaves only after it went through', { timeout: 30000 }, async () => {
    const acik = [];
    window.Drovalis.bildir = ({ metin }) => (acik.push(metin), { kapat: () => {} });
    window.Drovalis.onay = async (q) => (sorular.push(q), q.ikinciMetin ? 'ikinci' : true);
    await ciz();
    const zNo = s.kap.querySelector('input[placeholder="ör. 1147"]');
    // the form takes what it started from at the first key
    await act(async () => zNo.dispatchEvent(new KeyboardEvent('keydown', { key: '1', bubbles: true })));
    await yaz(zNo, '1147');
    const tutar20 = s.kap.querySelector('input[aria-label^="KDV dahil tutar Yurtiçi Satışlar %20"]');
    // an amount that cannot be read: the save refuses, the page stays
    await yaz(tutar20, '12,345');
    expect(await act(() => ayrilmaSorusu())).toBe(false);
    expect(sorular.map((q) => q.ikinciMetin)).toEqual(['Kaydet']);
    expect(acik).toEqual(['Okunamayan bir tutar var. Kırmızı kutudaki tutarı düzeltin ya da silin.']);
    // cash and card that do not add up: nothing to save yet, and the reason is said
    await yaz(tutar20, '100');
    await yaz(s.kap.querySelector('#zr-form-pos'), '150');
    expect(await act(() => ayrilmaSorusu())).toBe(false);
    expect(acik[1]).toBe('Kaydedilmedi: Nakit ve POS eksi olamaz.');
    await yaz(s.kap.querySelector('#zr-form-pos'), '');
    expect(durum.kaydedilen).toHaveLength(0);
    expect(await act(() => ayrilmaSorusu())).toBe(true);
    await bekle();
    expect(durum.kaydedilen).toHaveLength(1);
    expect(durum.kaydedilen[0][0]).toMatchObject({ zNo: '1147', nakit: 100, pos: 0 });
    // saved: the form is clean and leaving asks nothing
    sorular = [];
    expect(await act(() => ayrilmaSorusu())).toBe(true);
    expect(sorular).toEqual([]);
  });

  it('Ctrl+S reaches the form while closed layers wait hidden on the page; a red amount is named even when the totals block', async () => {
    const acik = [];
    window.Drovalis.bildir = ({ metin }) => (acik.push(metin), { kapat: () => {} });
    const kapali = document.createElement('div');
    kapali.hidden = true;
    kapali.innerHTML = '<section role="dialog" aria-modal="true"></section>';
    document.body.appendChild(kapali);
    try {
      await ciz();
      await yaz(s.kap.querySelector('input[placeholder="ör. 1147"]'), '7');
      await yaz(s.kap.querySelector('input[aria-label^="KDV dahil tutar Yurtiçi Satışlar %20"]'), '12,345');
      await yaz(s.kap.querySelector('#zr-form-pos'), '12');
      await act(async () => document.dispatchEvent(new KeyboardEvent('keydown', { key: 's', ctrlKey: true, bubbles: true })));
      await bekle();
      expect(acik).toEqual(['Okunamayan bir tutar var. Kırmızı kutudaki tutarı düzeltin ya da silin.']);
      expect(durum.kaydedilen).toHaveLength(0);
    } finally {
      kapali.remove();
    }
  });

  it('a record opened for editing after leaving a typed form unsaved is clean', async () => {
    const yil = new Date().getFullYear();
    durum.kayitlar = [
      { anahtar: '0001__' + yil + '-01-05__7', sicilNo: '0001', subeId: 'merkez', tarih: yil + '-01-05', zNo: '7', yil: String(yil), kalemler: [{ matrahId: 'h-merkez-20-3', oran: 20, tutar: 120, kdv: 20, matrah: 100, kdvElle: false }], nakit: 120, pos: 0, aciklama: '', guncelleme: '' },
    ];
    await ciz();
    const zNo = s.kap.querySelector('input[placeholder="ör. 1147"]');
    await act(async () => zNo.dispatchEvent(new KeyboardEvent('keydown', { key: '9', bubbles: true })));
    await yaz(zNo, '9');
    expect(herhangiKirli()).toBe(true);
    await act(async () => s.kap.querySelector('tr[data-anahtar] button').click());
    await bekle();
    expect(s.kap.querySelector('.zr-z-formu').textContent).toContain('Z-No 7 düzenleniyor');
    expect(herhangiKirli()).toBe(false);
  });

  it('a form holding only its proposals is stored by no key; the save button asks once and stores a day without sales', async () => {
    const yil = new Date().getFullYear();
    const bildirilen = [];
    window.Drovalis.bildir = ({ metin }) => bildirilen.push(metin);
    durum.kayitlar = [
      { anahtar: '0001__' + yil + '-01-05__7', sicilNo: '0001', subeId: 'merkez', tarih: yil + '-01-05', zNo: '7', yil: String(yil), kalemler: [{ matrahId: 'h-merkez-20-3', oran: 20, tutar: 120, kdv: 20, matrah: 100, kdvElle: false }], nakit: 120, pos: 0, aciklama: '', guncelleme: '' },
    ];
    await ciz();
    expect(s.kap.querySelector('#zr-form-zno').value).toBe('8');
    const nakit = s.kap.querySelector('#zr-form-nakit');
    await act(async () => nakit.focus());
    await act(async () => nakit.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true })));
    await act(async () => document.dispatchEvent(new KeyboardEvent('keydown', { key: 's', ctrlKey: true, bubbles: true, cancelable: true })));
    await bekle();
    expect([durum.kaydedilen, sorular, bildirilen]).toEqual([[], [], [BOS_FORM_NOTU, BOS_FORM_NOTU]]);
    await act(async () => s.kap.querySelector('.zr-z-formu button[type="submit"]').click());
    await bekle();
    expect(sorular.map((q) => q.baslik)).toEqual(['Z raporu sıfır tutarla kaydedilsin mi?']);
    expect(durum.kaydedilen).toHaveLength(1);
    expect(durum.kaydedilen[0].find((r) => r.zNo === '8')).toMatchObject({ kalemler: [], nakit: 0, pos: 0 });
  });

  it('the key of an exported record is locked at once: the strip says how to unlock, the save gives the lock message and asks nothing', async () => {
    const yil = new Date().getFullYear();
    const bildirilen = [];
    window.Drovalis.bildir = ({ metin, tur }) => bildirilen.push([tur, metin]);
    durum.kayitlar = [
      { anahtar: '0001__' + yil + '-01-05__7', sicilNo: '0001', subeId: 'merkez', tarih: yil + '-01-05', zNo: '7', yil: String(yil), kalemler: [{ matrahId: 'h-merkez-20-3', oran: 20, tutar: 120, kdv: 20, matrah: 100, kdvElle: false }], nakit: 120, pos: 0, aciklama: '', guncelleme: '', aktarim: { tarih: yil + '-01-06T09:00:00.000Z', dosya: '/ev/a.xls', fisNo: 7 } },
    ];
    await ciz();
    await yaz(s.kap.querySelector('#zr-form-tarih'), '05.01.' + yil);
    await yaz(s.kap.querySelector('#zr-form-zno'), '7');
    const form = s.kap.querySelector('.zr-z-formu');
    expect(form.querySelector('.zr-kilit-seridi').textContent).toContain('Z-No 7 muhasebeye aktarılmış; kayıt kilitli');
    expect(form.textContent).toContain('“Aktarımı geri al”');
    expect(form.textContent).not.toContain('Kaydederseniz eski kaydın üzerine yazılır.');
    await yaz(s.kap.querySelector('input[aria-label^="KDV dahil tutar Yurtiçi Satışlar %20"]'), '200');
    await act(async () => form.querySelector('button[type="submit"]').click());
    await bekle();
    expect([sorular, durum.kaydedilen, bildirilen]).toEqual([[], [], [['uyari', KILIT_MESAJI]]]);
  });

  it('blocks a save while cash and card do not add up, and names the rule', async () => {
    await ciz();
    await yaz(s.kap.querySelector('input[placeholder="ör. 1147"]'), '5');
    await yaz(s.kap.querySelector('input[aria-label^="KDV dahil tutar Yurtiçi Satışlar %20"]'), '100');
    await yaz(s.kap.querySelector('#zr-form-pos'), '150');
    expect(s.kap.querySelector('.zr-kayit-engeli').textContent).toBe('Nakit ve POS eksi olamaz.');
    expect(s.kap.querySelector('.zr-tahsilat-uyari').textContent).toContain('POS, Z raporu toplamından büyük olamaz; nakit eksiye düşüyor.');
    expect(s.kap.querySelector('.zr-z-formu button[type="submit"]').disabled).toBe(true);
  });

  it('an exported record is locked: no edit, no delete, and a badge says so', async () => {
    const yil = new Date().getFullYear();
    durum.kayitlar = [
      { anahtar: '0001__' + yil + '-01-05__7', sicilNo: '0001', subeId: 'merkez', tarih: yil + '-01-05', zNo: '7', yil: String(yil), kalemler: [{ matrahId: null, oran: 20, tutar: 120, kdv: 20, matrah: 100, kdvElle: false }], nakit: 120, pos: 0, aciklama: '', guncelleme: '', aktarim: { tarih: yil + '-01-06T09:00:00.000Z', dosya: '/ev/a.xls', fisNo: 7 } },
    ];
    await ciz();
    const satir = s.kap.querySelector('tr[data-anahtar]');
    expect(satir.textContent).toContain('Aktarıldı 06.01.' + yil);
    const [duzenle] = [...satir.querySelectorAll('button')];
    expect(duzenle.disabled).toBe(true);
    expect(satir.textContent).not.toContain('Sil');
    // the keyboard route is refused as well
    const tablo = s.kap.querySelector('.zr-z-tablosu');
    await act(async () => satir.click());
    await act(async () => tablo.dispatchEvent(new KeyboardEvent('keydown', { key: 'Delete', bubbles: true })));
    await bekle();
    await act(async () => tablo.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true })));
    expect(durum.kaydedilen).toEqual([]);
    expect(durum.mesajlar.map((m) => m[0])).toEqual(['uyari', 'uyari']);
  });

  it('the summary and reports pages are their screens; the summary takes "today" from the bag', async () => {
    await ciz('ozet', { simdi: () => new Date(2024, 1, 10, 12) });
    expect(s.kap.querySelector('.zr-ozet-baslik').textContent).toBe('Şubat 2024 özeti');
    await ciz('raporlar');
    expect(s.kap.querySelector('.zr-rapor-ekrani h2').textContent).toBe('Raporlar');
  });
});
