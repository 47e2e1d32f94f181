import { describe, it, expect } from 'vitest';
import { logoBoyutu, taslakGuncelle, ayniBelgeMi, sekmeListesi, kirliSekmeler, durumSatiri, hakkindaBaglantisi, tumNotlarAdresi } from './ayarKurallari.js';
import { baglantiIzinliMi } from '../veriKoprusu/baglantiDenetimi.js';
import { URUN, DESTEK } from '../veriKoprusu/urunKatalogu.js';
import { FIRMA_ALANLARI } from '../uygulamaKabugu/ortak/firmaKimligi.js';

describe('logo scale', () => {
  it.each([
    [2000, 400, 480, 96],
    [300, 100, 300, 100],
    [100, 1000, 20, 200],
    [481, 200, 480, 200],
    [1000, 1, 480, 1],
  ])('%i × %i is stored as %i × %i', (en, boy, e, b) => {
    expect(logoBoyutu(en, boy)).toEqual({ en: e, boy: b });
  });
});

describe('working copy', () => {
  const kayitli = { firmaAdi: 'A', okcs: [{ sicilNo: '1' }] };
  const yeni = { firmaAdi: 'A', okcs: [{ sicilNo: '1' }, { sicilNo: '2' }] };
  it.each([
    ['after its own save it takes the saved settings', { ...kayitli, firmaAdi: 'taslak' }, true, yeni],
    ['a restore with unsaved edits keeps the edits', { ...kayitli, firmaAdi: 'taslak' }, false, { ...kayitli, firmaAdi: 'taslak' }],
    ['a restore without edits takes the new settings', { okcs: [{ sicilNo: '1' }], firmaAdi: 'A' }, false, yeni],
  ])('%s', (_, taslak, kendiKaydi, beklenen) => {
    expect(taslakGuncelle({ taslak, oncekiKayitli: kayitli, yeniKayitli: yeni, kendiKaydi, esitMi: ayniBelgeMi })).toEqual(beklenen);
  });
});

describe('tabs and dirty state', () => {
  const bolumler = [
    { id: 'hesap', ad: 'Hesaplar', farkVarMi: (a, b) => a.hesap !== b.hesap },
    { id: 'musteri', ad: 'Müşteri hafızası', aninda: true, farkVarMi: () => true },
  ];
  const sekmeler = sekmeListesi(bolumler);

  it('common tabs around the kind’s sections, in order', () => {
    expect(sekmeler.map((s) => s.ad)).toEqual(['Genel', 'Hesaplar', 'Müşteri hafızası', 'Gizlilik', 'Firma', 'İşlem geçmişi', 'Yedekleme ve veri', 'Güncelleme', 'Hakkında']);
  });

  it.each([
    [{ firmaAdi: 'A', hesap: 1 }, { firmaAdi: 'A', hesap: 1 }, 'Kaydedilmemiş değişiklik yok.'],
    [{ firmaAdi: 'A', hesap: 1, vergiNo: '' }, { firmaAdi: 'A', hesap: 1 }, 'Kaydedilmemiş değişiklik yok.'],
    [{ firmaAdi: 'B', hesap: 2 }, { firmaAdi: 'A', hesap: 1 }, 'Kaydedilmemiş değişiklik: Hesaplar, Firma'],
    [{ firmaAdi: 'A', hesap: 1, logo: 'data:' }, { firmaAdi: 'A', hesap: 1 }, 'Kaydedilmemiş değişiklik: Firma'],
  ])('%j against %j', (taslak, kayitli, satir) => {
    expect(durumSatiri(kirliSekmeler(sekmeler, taslak, kayitli, FIRMA_ALANLARI))).toBe(satir);
  });
});

describe('about panel', () => {
  const yollar = { eposta: 'mailto:d@x?subject=k', telefon: 'tel:+90850', whatsapp: 'https://wa.example.net/90?text=m', whatsappTaban: 'https://wa.example.net/90' };
  it.each([
    ['mailto:d@x', yollar.eposta],
    ['tel:0850', yollar.telefon],
    ['https://wa.example.net/90', yollar.whatsapp],
    ['https://destek.example.org', 'https://destek.example.org'],
  ])('%s is opened as %s', (adres, beklenen) => {
    expect(hakkindaBaglantisi(adres, yollar)).toBe(beklenen);
  });
});

describe('the link to all release notes', () => {
  it('passes the link check with the registry as shipped, and never falls back to the bare site', () => {
    const adres = tumNotlarAdresi(URUN, DESTEK);
    expect(adres).toBe(DESTEK.site + '/d-ezadez/surum-notlari');
    expect(baglantiIzinliMi(adres, DESTEK)).toBe(true);
    expect(baglantiIzinliMi(DESTEK.site, DESTEK)).toBe(false);
  });
  it.each([
    [{ id: 'd-ezadez', indirme: 'https://destek.example.org/indir/d-ezadez' }, 'https://destek.example.org/indir/d-ezadez'],
    [{ id: 'd-ezadez', indirme: 'https://baska.example.com/notlar' }, 'https://destek.example.org/d-ezadez/surum-notlari'],
    [{ id: '../x' }, ''],
  ])('%j → %s', (urun, beklenen) => {
    expect(tumNotlarAdresi(urun, { site: 'https://destek.example.org' })).toBe(beklenen);
  });
  it('no support site: no link', () => {
    expect(tumNotlarAdresi({ id: 'd-ezadez' }, { site: '' })).toBe('');
  });
});
