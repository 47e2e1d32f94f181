// @vitest-environment jsdom
import { describe, it, expect, beforeAll, beforeEach, afterEach } from 'vitest';
import React, { act, useState } from 'react';
import { sahne } from '../uygulamaKabugu/ortak/sinamaSahnesi.js';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { kabukDeposu } from '../veriKoprusu/depo.js';
import { listeBelleginiBosalt } from '../uygulamaKabugu/listeler.js';
import { gunMetni } from '../uygulamaKabugu/tarihler.js';
import { herhangiKirli, ayrilmaSorusu } from '../uygulamaKabugu/ortak/degisiklikler.js';
import { AkaryakitGovdesi, akaryakitEkranlariHazirla } from './AkaryakitGovdesi.jsx';
import { ayarlariNormallestir } from './ayarlar.js';
import { AYAR_BOLUMLERI } from './bolumler.jsx';
import { BOS_FORM_NOTU } from '../uygulamaKabugu/ortak/kayitKarari.js';
import { AyarlarSayfasi } from '../ayarlarSayfasi/index.js';

const s = sahne();
const YIL = new Date().getFullYear();
const gun = (ay, g) => YIL + '-' + String(ay).padStart(2, '0') + '-' + String(g).padStart(2, '0');

let toastlar;
let onaylar;
let onayCevabi;
let yedekler;

// the screens the body loads on first use, in before the pages are drawn
beforeAll(() => akaryakitEkranlariHazirla());
beforeEach(() => {
  toastlar = [];
  onaylar = [];
  onayCevabi = true;
  yedekler = [];
  listeBelleginiBosalt();
  window.scrollTo = () => {};
  window.Drovalis = {
    onay: async (o) => {
      onaylar.push(o);
      return onayCevabi;
    },
    bildir: (o) => toastlar.push(o),
  };
});
afterEach(() => {
  delete window.Drovalis;
});

const AYARLAR = ayarlariNormallestir({
  vatRate: 20,
  subeler: [{ id: 'm', kod: 'MRK', ad: 'Merkez Şube', cariKod: '' }],
  okcs: [{ sicilNo: '0132', subeId: 'm', cinsler: ['Benzin', 'Motorin'] }],
});

// A shell in miniature: the year's Z reports in memory, written through the store like the real one.
function Kabuk({ depo, sekme, ilkKayitlar = [], ayarlar = AYARLAR }) {
  const [kayitlar, setKayitlar] = useState(ilkKayitlar);
  const [yil, setYil] = useState(YIL);
  const [bolum, setBolum] = useState('kdv');
  const b = {
    ayarlar,
    kayitlar,
    yil,
    setYil,
    kayitYukleniyor: false,
    aktifFirma: 'f1',
    flashMesaj: (metin, tur) => toastlar.push({ metin, tur }),
    kayitlariKaydet: async (liste) => {
      setKayitlar(liste);
      await depo.yaz('zr_f1_zraporu_' + yil, JSON.stringify(liste));
      return true;
    },
    tamYedekAl: async (sessiz) => {
      yedekler.push(sessiz);
      return '/sahte/kok/yedekler/TamYedek_1.vzr';
    },
    depo,
    AyarlarSayfasi,
    ayarlarProps: { ayarlar, kayitlar, yil, bolum, setBolum, ayarBolumleri: AYAR_BOLUMLERI, onKaydet: async () => true },
  };
  return <AkaryakitGovdesi b={b} sekme={sekme} />;
}

const degerAyarla = (el, v) => {
  const proto = el.tagName === 'SELECT' ? HTMLSelectElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(proto, 'value').set.call(el, v);
  el.dispatchEvent(new Event(el.tagName === 'SELECT' ? 'change' : 'input', { bubbles: true }));
};
const bekle = () => act(async () => new Promise((r) => setTimeout(r, 0)));
async function yaz(secici, v) {
  const el = s.kap.querySelector(secici);
  if (!el) throw new Error('yok: ' + secici);
  await act(async () => degerAyarla(el, v));
}
async function tikla(metin) {
  const d = [...s.kap.querySelectorAll('button')].find((x) => x.textContent.trim() === metin);
  if (!d) throw new Error('düğme yok: ' + metin);
  await act(async () => d.click());
  await bekle();
}
const hucreler = () => [...s.kap.querySelectorAll('.zr-z-listesi tbody tr')].map((tr) => [...tr.children].map((td) => td.textContent));
const belge = (k, ad) => JSON.parse(k.veri.get(ad));
// Elements of the record lists' rows and the amount boxes that carry an inline style. The engine
// keeps the memory of every element that had one, and these are drawn by the hundred at each
// opening, so they take their look from classes.
const satirStilleri = () =>
  [...s.kap.querySelectorAll('.zr-kayit-tablosu:not(.zr-z-cinsleri) :is(tbody, tfoot) [style], input.zr-tutar[style], td.zr-tutar-hucresi[style]')].map((e) => e.outerHTML.slice(0, 80));

async function ciz(k, sekme, ilk, ayarlar) {
  await act(async () => s.kok.render(<Kabuk depo={kabukDeposu(k.cagir)} sekme={sekme} ilkKayitlar={ilk} ayarlar={ayarlar} />));
  await bekle();
}

describe('Z raporu ve bağlı fiş', { timeout: 30000 }, () => {
  it('formdan girilen rapor listede; bağlanan fiş neti düşürür', async () => {
    const k = sahteKabuk();
    await ciz(k, 'giris');
    await yaz('#zr-z-tarih', gunMetni(gun(1, 5)));
    await yaz('#zr-z-no', ' 41 ');
    await yaz('[aria-label="Motorin Miktar (+)"]', '1000');
    await yaz('[aria-label="Motorin Tutar (+)"]', '40000');
    await yaz('[aria-label="Motorin TTS tutar (-)"]', '=2000*2');
    await tikla('Z raporunu kaydet');
    const z = belge(k, 'f_f1_zraporu-' + YIL + '.json');
    expect(z.map((r) => [r.anahtar, r.tutarArti, r.ttsTutar])).toEqual([
      ['0132__' + gun(1, 5) + '__41__Benzin', '', ''],
      ['0132__' + gun(1, 5) + '__41__Motorin', '40000', '4000'],
    ]);
    expect(toastlar.at(-1)).toEqual({ metin: 'Z raporu kaydedildi.', tur: 'basari' });
    const kayitlar = z;

    await ciz(k, 'fatura', kayitlar);
    await yaz('#zr-fis-tarih', gunMetni(gun(1, 5)));
    expect(s.kap.querySelector('#zr-fis-z').value).toBe('41');
    await yaz('[aria-label="Motorin faturaya dönüşen miktar"]', '50');
    await yaz('[aria-label="Motorin faturaya dönüşen tutar"]', '2000');
    await yaz('#zr-fis-musteri', ' Deniz Petrol ');
    await yaz('#zr-fis-plaka', '34  bic 12 ');
    await tikla('Fatura fişini kaydet');
    const f = belge(k, 'f_f1_fisler-' + YIL + '.json');
    expect(f).toHaveLength(1);
    expect(f[0]).toMatchObject({ sicilNo: '0132', zNo: '41', cinsi: 'Motorin', miktar: 50, tutar: 2000, musteri: 'Deniz Petrol', plaka: '34 BIC 12' });
    expect(belge(k, 'f_f1_musteriler.json')).toEqual([{ ad: 'Deniz Petrol', plakalar: ['34 BIC 12'] }]);
    expect(s.kap.querySelectorAll('.zr-kayit-tablosu tbody tr')).toHaveLength(1);
    expect(satirStilleri()).toEqual([]);

    await ciz(k, 'giris', kayitlar);
    const motorin = hucreler().find((h) => h[4] === 'Motorin');
    // sold 40000, TTS 4000, slip 2000 → net 34000, KDV 34000 × 20 ⁄ 120
    expect(motorin.slice(5, 11)).toEqual(['1.000,00', '40.000,00', '2.000,00', '950,00', '34.000,00', '5.666,67']);
    expect(satirStilleri()).toEqual([]);
  });

  it('another register proposes its own Z-No and leaves the empty form clean; a repeated Z-No asks once', async () => {
    const ayarlar = ayarlariNormallestir({
      ...AYARLAR,
      okcs: [...AYARLAR.okcs, { sicilNo: '0340', subeId: 'm', cinsler: ['LPG'] }],
    });
    const satir = (sicilNo, zNo, cinsi) => ({ anahtar: sicilNo + '__' + gun(1, 4) + '__' + zNo + '__' + cinsi, sicilNo, tarih: gun(1, 4), zNo, yil: String(YIL), cinsi, vatRateUsed: 20, tutarArti: '5' });
    const k = sahteKabuk();
    await ciz(k, 'giris', [satir('0132', '3303', 'Benzin'), satir('0340', '873', 'LPG')], ayarlar);
    expect(s.kap.querySelector('#zr-z-no').value).toBe('3304');
    const secim = s.kap.querySelector('#zr-z-okc');
    await act(async () => secim.dispatchEvent(new Event('pointerdown', { bubbles: true })));
    await yaz('#zr-z-okc', '0340');
    expect(s.kap.querySelector('#zr-z-no').value).toBe('874');
    expect(herhangiKirli()).toBe(false);
    await yaz('[aria-label="LPG Tutar (+)"]', '9');
    expect(herhangiKirli()).toBe(true);

    await yaz('#zr-z-tarih', gunMetni(gun(1, 6)));
    await yaz('#zr-z-no', '873');
    onayCevabi = false;
    await tikla('Z raporunu kaydet');
    expect(onaylar.map((o) => o.baslik)).toEqual(['Bu Z-No başka bir günde kayıtlı: yine de kaydedilsin mi?']);
    expect(k.veri.has('f_f1_zraporu-' + YIL + '.json')).toBe(false);
  });

  it('yalnız önerilerle duran form tuşla kaydedilmez; kaydet düğmesi bir kez sorar ve boş günü yazar', async () => {
    const k = sahteKabuk();
    const eski = [{ anahtar: '0132__' + gun(1, 5) + '__41__Benzin', sicilNo: '0132', tarih: gun(1, 5), zNo: '41', yil: String(YIL), cinsi: 'Benzin', vatRateUsed: 20, tutarArti: '5' }];
    await ciz(k, 'giris', eski);
    expect(s.kap.querySelector('#zr-z-no').value).toBe('42');
    const son = [...s.kap.querySelectorAll('.zr-z-formu input.zr-tutar')].at(-1);
    await act(async () => son.focus());
    await act(async () => son.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true })));
    await act(async () => document.dispatchEvent(new KeyboardEvent('keydown', { key: 's', ctrlKey: true, bubbles: true, cancelable: true })));
    await bekle();
    expect(k.veri.has('f_f1_zraporu-' + YIL + '.json')).toBe(false);
    expect(onaylar).toEqual([]);
    expect(toastlar.map((t) => t.metin)).toEqual([BOS_FORM_NOTU, BOS_FORM_NOTU]);
    await tikla('Z raporunu kaydet');
    expect(onaylar.map((o) => o.baslik)).toEqual(['Z raporu sıfır tutarla kaydedilsin mi?']);
    const z = belge(k, 'f_f1_zraporu-' + YIL + '.json').filter((r) => r.zNo === '42');
    expect(z.map((r) => [r.cinsi, r.tutarArti, r.miktarArti])).toEqual([['Benzin', '', ''], ['Motorin', '', '']]);
  });

  it('kayıtlı rapor yeniden girilince değiştirmeden önce sorar; vazgeçilirse yazmaz', async () => {
    const k = sahteKabuk();
    const eski = [{ anahtar: '0132__' + gun(1, 5) + '__41__Benzin', sicilNo: '0132', tarih: gun(1, 5), zNo: '41', yil: String(YIL), cinsi: 'Benzin', vatRateUsed: 20, tutarArti: '5' }];
    await ciz(k, 'giris', eski);
    await yaz('#zr-z-tarih', gunMetni(gun(1, 5)));
    await yaz('#zr-z-no', '41');
    await yaz('[aria-label="Benzin Tutar (+)"]', '9');
    onayCevabi = false;
    await tikla('Z raporunu kaydet');
    expect(onaylar.map((o) => o.baslik)).toEqual(['Kayıtlı Z raporu değiştirilsin mi?']);
    expect(k.veri.has('f_f1_zraporu-' + YIL + '.json')).toBe(false);
    onayCevabi = true;
    await tikla('Z raporunu kaydet');
    expect(belge(k, 'f_f1_zraporu-' + YIL + '.json').find((r) => r.cinsi === 'Benzin').tutarArti).toBe('9');
  });

  it('okunamayan bir litre, Z raporunda da fişte de miktar olarak söylenir; tutar hatası tutar olarak', async () => {
    const k = sahteKabuk();
    const z = [{ anahtar: '0132__' + gun(1, 5) + '__41__Benzin', sicilNo: '0132', tarih: gun(1, 5), zNo: '41', yil: String(YIL), cinsi: 'Benzin', vatRateUsed: 20, tutarArti: '5' }];
    const MIKTAR = 'Okunamayan bir miktar var. Kırmızı kutudaki miktarı düzeltin ya da silin.';
    const TUTAR = 'Okunamayan bir tutar var. Kırmızı kutudaki tutarı düzeltin ya da silin.';
    await ciz(k, 'giris');
    await yaz('#zr-z-no', '42');
    await yaz('[aria-label="Benzin UTTS miktar (-)"]', '650,505');
    expect(s.kap.querySelector('[aria-label="Benzin UTTS miktar (-)"]').title).toBe('Miktarda en çok iki ondalık olur; litreyi 650,50 gibi yazın.');
    await tikla('Z raporunu kaydet');
    expect(toastlar.at(-1).metin).toBe(MIKTAR);
    await yaz('[aria-label="Benzin Tutar (+)"]', '12a');
    await tikla('Z raporunu kaydet');
    expect(toastlar.at(-1).metin).toBe(TUTAR);
    await act(async () => s.kok.render(null));
    await ciz(k, 'fatura', z);
    await yaz('#zr-fis-tarih', gunMetni(gun(1, 5)));
    await yaz('[aria-label="Benzin faturaya dönüşen miktar"]', '1,2,3');
    await tikla('Fatura fişini kaydet');
    expect(toastlar.at(-1).metin).toBe(MIKTAR);
    expect(k.veri.has('f_f1_zraporu-' + YIL + '.json') || k.veri.has('f_f1_fisler-' + YIL + '.json')).toBe(false);
  });

  it('ayrılırken "Kaydet" formun kendi kaydını soruları ile çalıştırır; kaydedilmezse sayfada kalınır', async () => {
    const eski = [{ anahtar: '0132__' + gun(1, 4) + '__41__Benzin', sicilNo: '0132', tarih: gun(1, 4), zNo: '41', yil: String(YIL), cinsi: 'Benzin', vatRateUsed: 20, tutarArti: '5' }];
    const k = sahteKabuk();
    await ciz(k, 'giris', eski);
    // the form's own questions are answered by onayCevabi, the leave question by "Kaydet"
    window.Drovalis.onay = async (o) => (onaylar.push(o), o.ikinciMetin ? 'ikinci' : onayCevabi);
    const ilk = s.kap.querySelector('#zr-z-no');
    await act(async () => ilk.dispatchEvent(new KeyboardEvent('keydown', { key: '4', bubbles: true })));
    await yaz('#zr-z-tarih', gunMetni(gun(1, 6)));
    await yaz('#zr-z-no', '41');
    await yaz('[aria-label="Benzin Tutar (+)"]', '12,345');
    expect(await act(() => ayrilmaSorusu())).toBe(false);
    expect(toastlar.map((t) => t.metin)).toEqual(['Okunamayan bir tutar var. Kırmızı kutudaki tutarı düzeltin ya da silin.']);
    await yaz('[aria-label="Benzin Tutar (+)"]', '100');
    onayCevabi = false;
    expect(await act(() => ayrilmaSorusu())).toBe(false);
    expect(onaylar.map((o) => o.ikinciMetin || o.baslik)).toEqual(['Kaydet', 'Kaydet', 'Bu Z-No başka bir günde kayıtlı: yine de kaydedilsin mi?']);
    expect(k.veri.has('f_f1_zraporu-' + YIL + '.json')).toBe(false);
    onayCevabi = true;
    expect(await act(() => ayrilmaSorusu())).toBe(true);
    await bekle();
    expect(belge(k, 'f_f1_zraporu-' + YIL + '.json').find((r) => r.tarih === gun(1, 6) && r.cinsi === 'Benzin').tutarArti).toBe('100');
    expect(herhangiKirli()).toBe(false);

    // the slip form the same way
    await ciz(k, 'fatura', belge(k, 'f_f1_zraporu-' + YIL + '.json'));
    await act(async () => s.kap.querySelector('#zr-fis-musteri').dispatchEvent(new KeyboardEvent('keydown', { key: 'D', bubbles: true })));
    await yaz('#zr-fis-tarih', gunMetni(gun(1, 6)));
    await yaz('[aria-label="Benzin faturaya dönüşen tutar"]', '50');
    expect(herhangiKirli()).toBe(true);
    expect(await act(() => ayrilmaSorusu())).toBe(true);
    await bekle();
    expect(belge(k, 'f_f1_fisler-' + YIL + '.json').map((f) => [f.zNo, f.cinsi, f.tutar])).toEqual([['41', 'Benzin', 50]]);
  });

  it('başka yılın tarihiyle girilen rapor kendi yılının belgesine yazılır', async () => {
    const k = sahteKabuk({ dosyalar: { ['f_f1_zraporu-' + (YIL - 1) + '.json']: '[]' } });
    await ciz(k, 'giris');
    await yaz('#zr-z-tarih', gunMetni(YIL - 1 + '-12-31'));
    await yaz('#zr-z-no', '7');
    await yaz('[aria-label="Benzin Tutar (+)"]', '100');
    await tikla('Z raporunu kaydet');
    expect(belge(k, 'f_f1_zraporu-' + (YIL - 1) + '.json').map((r) => r.anahtar)).toEqual([
      '0132__' + (YIL - 1) + '-12-31__7__Benzin',
      '0132__' + (YIL - 1) + '-12-31__7__Motorin',
    ]);
    expect(k.veri.has('f_f1_zraporu-' + YIL + '.json')).toBe(false);
  });
});

describe('başka yılın fişi', { timeout: 30000 }, () => {
  it('kendi yılının fiş belgesine yazılır, ekrandaki yılın belgesine dokunulmaz', async () => {
    const once = YIL - 1 + '-12-31';
    const k = sahteKabuk({ dosyalar: { ['f_f1_fisler-' + (YIL - 1) + '.json']: '[{"id":"eski","tarih":"' + (YIL - 1) + '-01-02"}]' } });
    const z = [{ anahtar: '0132__' + once + '__9__Motorin', sicilNo: '0132', tarih: once, zNo: '9', yil: String(YIL - 1), cinsi: 'Motorin', vatRateUsed: 20, tutarArti: '500' }];
    await ciz(k, 'fatura', z);
    await yaz('#zr-fis-tarih', gunMetni(once));
    await yaz('[aria-label="Motorin faturaya dönüşen tutar"]', '100');
    await tikla('Fatura fişini kaydet');
    expect(belge(k, 'f_f1_fisler-' + (YIL - 1) + '.json').map((f) => [f.id === 'eski' ? 'eski' : 'yeni', f.tarih])).toEqual([
      ['eski', YIL - 1 + '-01-02'],
      ['yeni', once],
    ]);
    expect(k.veri.has('f_f1_fisler-' + YIL + '.json')).toBe(false);
    expect(toastlar.at(-1)).toEqual({ metin: 'Fatura fişi ' + (YIL - 1) + ' yılının fişlerine kaydedildi.', tur: 'basari' });
  });
});

describe('okunamayan belgeler', { timeout: 30000 }, () => {
  it('fişler okunamazsa boş sayılmaz: kayıt reddedilir, dosyaya dokunulmaz', async () => {
    const ad = 'f_f1_fisler-' + YIL + '.json';
    const k = sahteKabuk({
      dosyalar: { [ad]: '[{"id":"x"}]' },
      cevaplar: { veri_oku: ({ ad: a }, kb) => (a === ad ? Promise.reject('Okunamadı: G/Ç hatası') : kb.veri.get(a) ?? null) },
    });
    const z = [{ anahtar: '0132__' + gun(1, 5) + '__41__Motorin', sicilNo: '0132', tarih: gun(1, 5), zNo: '41', yil: String(YIL), cinsi: 'Motorin', vatRateUsed: 20, tutarArti: '500' }];
    await ciz(k, 'fatura', z);
    expect(s.kap.textContent).toContain('Fatura fişleri okunamadı');
    await yaz('#zr-fis-tarih', gunMetni(gun(1, 5)));
    await yaz('[aria-label="Motorin faturaya dönüşen tutar"]', '100');
    await tikla('Fatura fişini kaydet');
    // A read that failed says so, not "wait a few seconds".
    expect(toastlar.at(-1)).toEqual({ metin: 'Fatura fişleri okunamadı: Okunamadı: G/Ç hatası. Dosyaya dokunulmadı; düzeltilince kendiliğinden yeniden okunur.', tur: 'hata' });
    expect(k.veri.get(ad)).toBe('[{"id":"x"}]');
  });
});

describe('müşteri adını değiştirme', { timeout: 30000 }, () => {
  const fisAd = (y) => 'f_f1_fisler-' + y + '.json';
  const fisler = (y, adlar) => JSON.stringify(adlar.map((m, i) => ({ id: y + '-' + i, tarih: y + '-03-0' + (i + 1), sicilNo: '0132', zNo: '1', cinsi: 'Benzin', miktar: 1, tutar: 1, musteri: m })));
  const dosyalar = () => ({
    'f_f1_musteriler.json': JSON.stringify([{ ad: 'DENİZ PETROL', plakalar: ['34 A 1'] }, { ad: 'deniz petrol', plakalar: ['35 B 2'] }]),
    [fisAd(YIL - 1)]: fisler(YIL - 1, ['deniz petrol', 'Ada']),
    [fisAd(YIL)]: fisler(YIL, [' deniz petrol ', 'DENİZ PETROL']),
    'f_f2_fisler-2020.json': fisler(2020, ['deniz petrol']),
  });

  async function adlandir(k) {
    await ciz(k, 'ayarlar');
    await tikla('Müşteri hafızası');
    const satir = [...s.kap.querySelectorAll('.zr-ayar-musteri tbody tr')].find((tr) => tr.children[0].textContent.startsWith('deniz petrol'));
    await act(async () => [...satir.querySelectorAll('button')].find((d) => d.textContent === 'Düzenle').click());
    await yaz('[aria-label="deniz petrol için yeni ad"]', 'DENİZ PETROL');
    await tikla('Kaydet');
  }

  it('başka bir kayda birleşir; önce yedek alınır, bütün yılların fişleri yeniden yazılır', async () => {
    const k = sahteKabuk({ dosyalar: dosyalar() });
    await adlandir(k);
    expect(yedekler).toEqual([true]);
    expect(belge(k, 'f_f1_musteriler.json')).toEqual([{ ad: 'DENİZ PETROL', plakalar: ['34 A 1', '35 B 2'] }]);
    expect(belge(k, fisAd(YIL - 1)).map((f) => f.musteri)).toEqual(['DENİZ PETROL', 'Ada']);
    expect(belge(k, fisAd(YIL)).map((f) => f.musteri)).toEqual(['DENİZ PETROL', 'DENİZ PETROL']);
    expect(belge(k, 'f_f2_fisler-2020.json')[0].musteri).toBe('deniz petrol');
    expect(toastlar.at(-1)).toEqual({ metin: '"deniz petrol" → "DENİZ PETROL" ile birleştirildi; 2 fiş güncellendi.', tur: 'basari' });
  });

  it('yarıda kalırsa hangi yılların yazıldığını ve alınan yedeği söyler', async () => {
    const k = sahteKabuk({
      dosyalar: dosyalar(),
      cevaplar: {
        veri_yaz: ({ ad, icerik }, kb) => {
          if (ad === fisAd(YIL)) return Promise.reject('Yazılamadı: Disk dolu');
          kb.veri.set(ad, icerik);
          return null;
        },
      },
    });
    await adlandir(k);
    const son = toastlar.at(-1);
    expect(son.tur).toBe('hata');
    expect(son.metin).toContain(YIL + ' yılı: Yazılamadı: Disk dolu');
    expect(son.metin).toContain('Güncellenen yıllar: ' + (YIL - 1) + '.');
    expect(son.metin).toContain('TamYedek_1.vzr');
    expect(belge(k, fisAd(YIL - 1))[0].musteri).toBe('DENİZ PETROL');
  });
});

describe('raporlar ve özet', { timeout: 30000 }, () => {
  const satir = (tarih, zNo, cinsi, arti) => ({
    anahtar: ['0132', tarih, zNo, cinsi].join('__'), sicilNo: '0132', tarih, zNo, yil: String(YIL), cinsi, vatRateUsed: 20,
    miktarArti: arti[0], tutarArti: arti[1], ttsMiktar: '', ttsTutar: '', uttsMiktar: '', uttsTutar: '', testMiktar: '', testTutar: '',
  });
  const kayitlar = [satir(gun(2, 3), '7', 'Motorin', ['1000', '40000']), satir(gun(2, 3), '7', 'Benzin', ['', ''])];
  const fisDosyasi = {
    ['f_f1_fisler-' + YIL + '.json']: JSON.stringify([
      { id: 'a', subeId: 'm', sicilNo: '0132', tarih: gun(2, 3), zNo: '7', cinsi: 'Motorin', miktar: 50, tutar: 2000, fisNo: '', musteri: 'Ada Ltd', plaka: '', aciklama: '' },
    ]),
  };

  it('the reports tab: the transfer of the latest month, the missing code banner, the record and its print', async () => {
    const k = sahteKabuk({ dosyalar: fisDosyasi, cevaplar: { yazdirma_ac: () => '/sahte/kok/raporlar/rapor-1.html' } });
    await ciz(k, 'raporlar', kayitlar);
    expect(s.kap.querySelector('.zr-rapor-bas').value).toBe(gunMetni(gun(2, 1)));
    expect(s.kap.querySelector('.zr-ay-kisayolu').value).toBe('1');
    const satirlar = () => [...s.kap.querySelectorAll('.zr-rapor-tablosu tbody tr')].map((tr) => [...tr.children].map((td) => td.textContent));
    expect(satirlar()).toEqual([['03.02.' + YIL, '', '132', '7', 'Motorin', '950,00', '38.000,00', '6.333,33']]);
    expect(s.kap.querySelector('.zr-cari-kodsuz').textContent).toContain('Cari hesap kodu tanımlanmamış: Merkez Şube');
    expect([...s.kap.querySelectorAll('.zr-rapor-tablosu th')].map((th) => th.textContent)).toContain('Cari hesap kodu');
    await yaz('.zr-rapor-turu', 'fisler');
    expect(s.kap.querySelector('.zr-cari-kodsuz')).toBeNull();
    expect(s.kap.querySelector('.zr-rapor-musteri')).not.toBeNull();
    expect(satirlar()[0].slice(0, 6)).toEqual(['1', '03.02.' + YIL, '0132', '7', '', 'Ada Ltd']);
    await tikla('Yazdır');
    const [, arg] = k.cagrilar.find(([c]) => c === 'yazdirma_ac');
    expect(arg.html).toContain('<table class="tut">');
    expect(arg.html).toContain('Ada Ltd');
    await yaz('.zr-rapor-musteri', 'yok böyle');
    expect(s.kap.textContent).toContain('Bu filtre ve rapor türü için veri bulunamadı.');
  });

  it('the dashboard opens on this month with its figures and an attention list that ends with the backup', async () => {
    const k = sahteKabuk({ dosyalar: fisDosyasi });
    await ciz(k, 'ozet', kayitlar);
    expect(s.kap.querySelector('.zr-ozet-baslik').textContent).toMatch(/ özeti$/);
    expect(s.kap.querySelectorAll('.zr-ak-kutu')).toHaveLength(3);
    expect([...s.kap.querySelectorAll('.zr-dikkat-listesi li')].at(-1).textContent).toContain('Otomatik yedek');
    expect(s.kap.querySelectorAll('.zr-okc-tablosu tbody tr')).toHaveLength(1);
    await tikla('Yıl');
    expect(s.kap.querySelector('.zr-ozet-baslik').textContent).toBe(YIL + ' yılı özeti');
    expect(s.kap.querySelectorAll('svg.zr-yigin-grafik .zr-dilim')).toHaveLength(12);
    expect(s.kap.querySelectorAll('svg.zr-yigin-grafik .zr-yigin-parca')).toHaveLength(1);
    expect(s.kap.querySelector('.zr-ak-musteriler').textContent).toContain('Ada Ltd');
  });
});

describe('a station with many registers', { timeout: 30000 }, () => {
  it('the summary lists every register once the page has settled, in the settings order, on every period', async () => {
    const okcs = Array.from({ length: 61 }, (_, i) => ({ sicilNo: 'AB' + String(100 + i), subeId: 'm', cinsler: ['Motorin'] }));
    const ayarlar = ayarlariNormallestir({ ...AYARLAR, okcs });
    await ciz(sahteKabuk(), 'ozet', [], ayarlar);
    const siciller = () => [...s.kap.querySelectorAll('.zr-okc-tablosu tbody tr')].map((tr) => tr.children[0].textContent);
    // the rows below the fold come after the first paint
    for (let i = 0; i < 50 && siciller().length < okcs.length; i++) await act(() => new Promise((r) => setTimeout(r, 20)));
    expect(siciller()).toEqual(okcs.map((o) => o.sicilNo));
    await tikla('Yıl');
    expect(siciller()).toEqual(okcs.map((o) => o.sicilNo));
  });
});

describe('bozuk müşteri hafızası', { timeout: 30000 }, () => {
  it.each([
    ['[{}]', 1],
    ['[null]', 1],
    ['["Ada Nakliyat"]', 0],
    ['[{"plakalar":["34 a 1"]}]', 0],
    ['[{"ad":"Kuzey","plakalar":"34 B 2"},7]', 1],
  ])('%s: fiş sayfası açılır, öneri alanı çalışır, bozuk kayıt bildirilir', async (metin, bozuk) => {
    const k = sahteKabuk({ dosyalar: { 'f_f1_musteriler.json': metin } });
    await ciz(k, 'fatura', []);
    expect(s.kap.querySelector('#zr-fis-musteri')).not.toBeNull();
    await yaz('#zr-fis-musteri', 'Ad');
    await bekle();
    const uyarilar = toastlar.filter((t) => t.metin.includes('Müşteri hafızası'));
    if (bozuk) expect(uyarilar).toEqual([{ metin: 'Müşteri hafızasında (f_f1_musteriler.json) biçimi bozuk ' + bozuk + ' kayıt atlandı; okunabilenler kullanılıyor. Bir müşteri kaydedilince dosya bu biçimde yeniden yazılır.', tur: 'uyari' }]);
    else expect(uyarilar).toEqual([]);
    expect(k.veri.get('f_f1_musteriler.json')).toBe(metin);
  });

  it('liste olmayan müşteri hafızası bildirilir, dosyaya dokunulmaz', async () => {
    const k = sahteKabuk({ dosyalar: { 'f_f1_musteriler.json': '{"ad":"Tek"}' } });
    await ciz(k, 'fatura', []);
    expect(toastlar.filter((t) => t.tur === 'hata').map((t) => t.metin)).toEqual([
      'Müşteri hafızası (f_f1_musteriler.json) okunamadı: Belge bir liste değil. Dosyaya dokunulmadı; fişler müşteri önerisi olmadan girilebilir, kendiliğinden yeniden denenir.',
    ]);
    expect(k.veri.get('f_f1_musteriler.json')).toBe('{"ad":"Tek"}');
  });
});
