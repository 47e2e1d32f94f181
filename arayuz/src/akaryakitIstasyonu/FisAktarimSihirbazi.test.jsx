// @vitest-environment jsdom
import { describe, it, expect, beforeAll, beforeEach, afterEach } from 'vitest';
import React, { act } from 'react';
import { sahne } from '../uygulamaKabugu/ortak/sinamaSahnesi.js';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { kabukDeposu } from '../veriKoprusu/depo.js';
import { listeBelleginiBosalt } from '../uygulamaKabugu/listeler.js';
import { AkaryakitGovdesi, akaryakitEkranlariHazirla } from './AkaryakitGovdesi.jsx';
import { ayarlariNormallestir } from './ayarlar.js';
import * as XLSX from '@e965/xlsx';

const s = sahne();
const YIL = new Date().getFullYear();
const FISLER = 'f_f1_fisler-' + YIL + '.json';
const AYARLAR = ayarlariNormallestir({ vatRate: 20, okcs: [{ sicilNo: '0132', subeId: '', cinsler: ['Motorin'] }] });
const Z = [{ anahtar: '0132__' + YIL + '-03-14__7__Motorin', sicilNo: '0132', tarih: YIL + '-03-14', zNo: '7', yil: String(YIL), cinsi: 'Motorin', vatRateUsed: 20, miktarArti: '1000', tutarArti: '40000' }];
const CSV = ['Tarih;Z-Seri;Z-No;Fiş No;Cinsi;Miktar;Tutar;Müşteri', `14.03.${YIL};0132;7;1;motorin;10;400;Ada Nakliyat`, `14.03.${YIL};0132;8;2;Motorin;5;200;`].join('\r\n');
const b64 = (t) => Buffer.from(t, 'utf8').toString('base64');

let toastlar;
// the screens the body loads on first use, in before the pages are drawn
beforeAll(() => akaryakitEkranlariHazirla());
beforeEach(() => {
  toastlar = [];
  listeBelleginiBosalt();
  window.scrollTo = () => {};
  window.Drovalis = { onay: async () => true, bildir: (o) => toastlar.push(o) };
});
afterEach(() => {
  delete window.Drovalis;
});

const bekle = (ms = 0) => act(async () => new Promise((r) => setTimeout(r, ms)));
async function kosul(f, n = 100) {
  for (let i = 0; i < n; i++) {
    if (f()) return;
    await bekle(20);
  }
  throw new Error('koşul gelmedi');
}
async function tikla(metin) {
  const d = [...s.kap.querySelectorAll('button')].find((x) => x.textContent.trim().startsWith(metin) && !x.disabled);
  if (!d) throw new Error('düğme yok: ' + metin);
  await act(async () => d.click());
  await bekle();
}
const sihirbaz = () => s.kap.querySelector('.zr-fis-aktarimi');
const adim = () => Number(sihirbaz().getAttribute('data-adim'));

async function ciz(k) {
  const depo = kabukDeposu(k.cagir);
  const b = {
    ayarlar: AYARLAR, kayitlar: Z, yil: YIL, setYil: () => {}, kayitYukleniyor: false, aktifFirma: 'f1', depo,
    flashMesaj: (metin, tur) => toastlar.push({ metin, tur }),
    kayitlariKaydet: async () => true,
    tamYedekAl: async () => '/sahte/kok/yedekler/TamYedek_1.vzr',
  };
  await act(async () => s.kok.render(<AkaryakitGovdesi b={b} sekme="fatura" />));
  await bekle();
}

describe('the slip-import wizard on the slip page', { timeout: 30000 }, () => {
  it('a file from the dialog is mapped, checked without writing, imported, and its slips are listed', async () => {
    const k = sahteKabuk({ cevaplar: { excel_dosyasi_sec: () => b64(CSV) } });
    await ciz(k);
    expect(sihirbaz().textContent).toContain('Adım 1 / 4 · Dosya');
    await tikla('Dosya seç');
    await kosul(() => adim() === 2);
    // no name from the dialog: the line starts with the header line
    expect(sihirbaz().textContent).toContain('Başlık satırı: 1. satır.');
    expect(s.kap.querySelector('#zr-aktarim-alan-cinsi').value).toBe('4');
    await tikla('Kontrol et');
    await kosul(() => adim() === 3);
    expect(k.veri.has(FISLER)).toBe(false);
    expect(sihirbaz().textContent).toContain('Bu adımda hiçbir şey kaydedilmedi');
    const satirlar = [...s.kap.querySelectorAll('.zr-aktarim-tablosu tbody tr')].map((tr) => [...tr.children].slice(0, 3).map((td) => td.textContent));
    expect(satirlar).toEqual([['2', 'Sorun yok', 'Eklenir'], ['3', 'Hatalı', 'Aktarılmaz']]);
    await tikla('Aktar (1 satır)');
    await kosul(() => adim() === 4);
    const yazilan = JSON.parse(k.veri.get(FISLER));
    expect(yazilan.map((f) => [f.zNo, f.cinsi, f.miktar, f.tutar, f.musteri])).toEqual([['7', 'Motorin', 10, 400, 'Ada Nakliyat']]);
    expect(JSON.parse(k.veri.get('f_f1_musteriler.json'))).toEqual([{ ad: 'Ada Nakliyat', plakalar: [] }]);
    expect(sihirbaz().textContent).toContain('1 fiş eklendi, 0 fiş güncellendi, 1 satır atlandı.');
    expect(toastlar.at(-1)).toEqual({ metin: 'Aktarım bitti: 1 eklendi, 0 güncellendi, 1 atlandı.', tur: 'basari' });
    expect([...s.kap.querySelectorAll('.zr-fis-listesi tbody tr')].length).toBe(1);

    // the same file again only updates
    await tikla('Yeni aktarım');
    await tikla('Dosya seç');
    await kosul(() => adim() === 2);
    await tikla('Kontrol et');
    await kosul(() => adim() === 3);
    await tikla('Aktar (1 satır)');
    await kosul(() => adim() === 4);
    expect(sihirbaz().textContent).toContain('0 fiş eklendi, 1 fiş güncellendi, 1 satır atlandı.');
    expect(JSON.parse(k.veri.get(FISLER)).map((f) => f.id)).toEqual(yazilan.map((f) => f.id));
  });

  it('an empty file says so, a cancelled dialog says nothing, a failed dialog says why', async () => {
    let cevap = '';
    const k = sahteKabuk({ cevaplar: { excel_dosyasi_sec: () => (cevap instanceof Error ? Promise.reject(cevap) : cevap) } });
    await ciz(k);
    const kutu = () => s.kap.querySelector('.zr-fis-aktarimi .vt-serit--hata');
    await tikla('Dosya seç');
    await kosul(() => kutu());
    expect(kutu().textContent).toBe('Dosya alınamadıSeçilen dosya boş.');
    cevap = null;
    await tikla('Dosya seç');
    expect(kutu()).toBeNull();
    cevap = new Error('Dosya okunamadı: izin yok');
    await tikla('Dosya seç');
    await kosul(() => kutu());
    expect(kutu().textContent).toBe('Dosya alınamadıDosya açılamadı: Dosya okunamadı: izin yok');
    expect(adim()).toBe(1);
  });

  it('a failed write keeps the wizard on the check and the list shows nothing that was not written', async () => {
    const k = sahteKabuk({
      cevaplar: {
        excel_dosyasi_sec: () => b64(CSV),
        veri_yaz: (a, kabuk) => {
          if (a.ad === FISLER) throw new Error('Yazılamadı: disk dolu');
          kabuk.veri.set(a.ad, a.icerik);
          return null;
        },
      },
    });
    await ciz(k);
    await tikla('Dosya seç');
    await kosul(() => adim() === 2);
    await tikla('Kontrol et');
    await kosul(() => adim() === 3);
    await tikla('Aktar (1 satır)');
    await kosul(() => toastlar.length > 0);
    expect(toastlar).toEqual([{ metin: 'Fatura fişi kaydedilemedi: Yazılamadı: disk dolu. Hiçbir yılın fişi değişmedi.', tur: 'hata' }]);
    expect(adim()).toBe(3);
    expect(s.kap.querySelectorAll('.zr-fis-listesi tbody tr').length).toBe(0);
    expect(k.veri.has('f_f1_musteriler.json')).toBe(false);
  });

  it('a workbook is read in a worker: open-ended progress, "İptal" ends it, a dead worker is reported', async () => {
    const kitap = XLSX.utils.book_new();
    XLSX.utils.book_append_sheet(kitap, XLSX.utils.aoa_to_sheet(CSV.split('\r\n').map((l) => l.split(';'))), 'Fişler');
    const xlsx = Buffer.from(XLSX.write(kitap, { type: 'array', bookType: 'xlsx' })).toString('base64');
    const isciler = [];
    globalThis.Worker = class {
      constructor(adres, secenek) {
        Object.assign(this, { adres: String(adres), secenek, bitti: false, aldigi: null });
        isciler.push(this);
      }
      postMessage(v) {
        this.aldigi = v;
      }
      terminate() {
        this.bitti = true;
      }
    };
    try {
      const k = sahteKabuk({ cevaplar: { excel_dosyasi_sec: () => xlsx } });
      await ciz(k);
      const ilerleme = () => s.kap.querySelector('.zr-aktarim-ilerleme');
      const kutu = () => s.kap.querySelector('.zr-fis-aktarimi .vt-serit--hata');
      await tikla('Dosya seç');
      await kosul(() => ilerleme());
      expect([isciler.length, isciler[0].secenek, /aktarimDosyasi\.worker\.js/.test(isciler[0].adres)]).toEqual([1, { type: 'module' }, true]);
      expect(isciler[0].aldigi.baytlar.byteLength).toBeGreaterThan(0);
      expect(ilerleme().textContent).toContain('Okunuyor…');
      expect([!!ilerleme().querySelector('.vt-donen'), ilerleme().querySelector('progress')]).toEqual([true, null]);
      await tikla('İptal');
      await kosul(() => !ilerleme());
      expect([isciler[0].bitti, adim(), kutu(), k.veri.has(FISLER)]).toEqual([true, 1, null, false]);

      // the next file gets a fresh worker; this one dies
      await tikla('Dosya seç');
      await kosul(() => isciler.length === 2 && isciler[1].aldigi);
      await act(async () => isciler[1].onerror({ preventDefault() {} }));
      await kosul(() => kutu());
      expect(kutu().textContent).toBe('Dosya alınamadıÇalışma kitabı okunamadı: okuma işi yarıda kaldı.');
      expect([isciler[1].bitti, adim()]).toEqual([true, 1]);

      // and a worker that answers takes the wizard on to the mapping
      await tikla('Dosya seç');
      await kosul(() => isciler.length === 3 && isciler[2].aldigi);
      const satirlar = CSV.split('\r\n').map((l) => l.split(';'));
      await act(async () => {
        isciler[2].onmessage({ data: { parca: satirlar } });
        isciler[2].onmessage({ data: { bitti: satirlar.length } });
      });
      await kosul(() => adim() === 2);
      expect(s.kap.querySelector('#zr-aktarim-alan-musteri').value).toBe('7');
    } finally {
      delete globalThis.Worker;
    }
  });
});
