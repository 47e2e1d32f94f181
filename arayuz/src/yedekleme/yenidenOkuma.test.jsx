// @vitest-environment jsdom
// Restore and import in the frame: last year's Z reports they write show on the dashboard and
// the first-steps card without a restart; a damaged stored year is left as it was.
import { describe, it, expect } from 'vitest';
import { cerceveSinamasi } from '../uygulamaKabugu/ortak/cerceveSinamasi.jsx';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { yedeklemeyiSifirla } from './yedeklemeServisi.js';

const { kadar, bul, tikla, toastlar, ciz, ayarSekmesi } = cerceveSinamasi({ sonra: yedeklemeyiSifirla });
const gecenYil = new Date().getFullYear() - 1;
const z = (zNo) => ({ anahtar: 'A1__' + gecenYil + '-03-1' + zNo + '__' + zNo, sicilNo: 'A1', tarih: gecenYil + '-03-1' + zNo, zNo, kalemler: [], nakit: 100, pos: 0, aciklama: '' });
const LISTE = '{"aktif":"ana","liste":[{"id":"ana","ad":"Ada Gıda","tur":"genel"}]}';
const zAdimiTamam = () => document.querySelector('[data-kimlik="zraporu"]')?.classList.contains('vt-ilk-adimlar__madde--tamam');

async function ozeteDon() {
  await tikla(bul('Özet'));
  await kadar(() => document.querySelector('[data-kimlik="zraporu"]'));
}

describe('last year written by a restore or an import', () => {
  it('a restored monthly backup of last year shows in the first-steps card at once', async () => {
    const yedek = { tur: 'aylik', firmaId: 'ana', firma: 'Ada Gıda', donem: gecenYil + '-03', zRaporlari: [z('1'), z('2')] };
    const kabuk = sahteKabuk({
      dosyalar: { 'firmalar.json': LISTE, 'f_ana_ayarlar.json': '{"firmaAdi":"Ada Gıda"}' },
      cevaplar: { yedek_dosyasi_sec: { ad: 'Mart.vzr', metin: JSON.stringify(yedek) } },
    });
    await ciz(kabuk);
    await kadar(() => document.querySelector('[data-kimlik="zraporu"]'));
    expect(zAdimiTamam()).toBe(false);
    await ayarSekmesi('yedek');
    await tikla(bul('Yedek dosyası seç ve kayıtları al'));
    await kadar(() => toastlar().some((t) => t.includes('dönemi yüklendi')));
    expect(JSON.parse(kabuk.veri.get('f_ana_zraporu-' + gecenYil + '.json'))).toHaveLength(2);
    await ozeteDon();
    await kadar(() => zAdimiTamam());
  });

  it('an import into the active firm (mapped by an earlier import) shows last year at once', async () => {
    const kok = { yol: 'C:\\Munelka', tur: 'genel', ad: 'Munelka', veri_dosyasi: 2, yedek: 0, gonderilecek: 0 };
    const kabuk = sahteKabuk({
      dosyalar: {
        'firmalar.json': LISTE,
        'f_ana_ayarlar.json': '{"firmaAdi":"Ada Gıda"}',
        'tasima.json': JSON.stringify({ tarih: '2026-01-01T00:00:00.000Z', kaynaklar: [kok], esleme: [{ kaynak: kok.yol, tur: 'genel', eskiId: 'ana', yeniId: 'ana', ad: 'Ada Gıda' }] }),
      },
      cevaplar: {
        eski_kokleri_tara: () => [kok],
        eski_kok_dosyalari: () => ({ 'ayarlar.json': '{"firmaAdi":"Ada Gıda"}', ['zraporu-' + gecenYil + '.json']: JSON.stringify([z('3')]) }),
        eski_klasoru_kopyala: () => 0,
      },
    });
    await ciz(kabuk);
    await kadar(() => document.querySelector('[data-kimlik="zraporu"]'));
    expect(zAdimiTamam()).toBe(false);
    await ayarSekmesi('yedek');
    await kadar(() => bul('Eski programdan yeniden al'));
    await tikla(bul('Eski programdan yeniden al'));
    await kadar(() => bul('Tamam'));
    expect(JSON.parse(kabuk.veri.get('f_ana_zraporu-' + gecenYil + '.json'))).toHaveLength(1);
    await tikla(bul('Tamam'));
    await ozeteDon();
    await kadar(() => zAdimiTamam());
  });
});

describe('restoring over what is stored', () => {
  it('a damaged stored year stays as it was and is named; an identical exported record without a key is not counted as locked', async () => {
    const buYil = gecenYil + 1;
    const ihrac = { sicilNo: 'A1', tarih: gecenYil + '-05-02', zNo: '9', kalemler: [], nakit: 100, pos: 0, aciklama: '', aktarim: { tarih: '2025-06-01T00:00:00.000Z', dosya: 'Orka.xls', fisNo: 9 } };
    const bozuk = '{"kayitlar":[]}';
    const yedek = {
      tur: 'tam',
      uygulama: 'drovalis-zraporu',
      surum: 3,
      firmalar: [{ id: 'ana', ad: 'Ada Gıda', tur: 'genel' }],
      olusturma: '2026-11-19T09:05:07.120Z',
      dosyalar: {
        ['f_ana_zraporu-' + gecenYil + '.json']: JSON.stringify([ihrac]),
        ['f_ana_zraporu-' + buYil + '.json']: JSON.stringify([z('4')]),
      },
    };
    const kabuk = sahteKabuk({
      dosyalar: {
        'firmalar.json': LISTE,
        'f_ana_ayarlar.json': '{"firmaAdi":"Ada Gıda"}',
        ['f_ana_zraporu-' + gecenYil + '.json']: JSON.stringify([ihrac]),
        ['f_ana_zraporu-' + buYil + '.json']: bozuk,
      },
      cevaplar: { yedek_dosyasi_sec: { ad: 'Tam.vzr', metin: JSON.stringify(yedek) } },
    });
    await ciz(kabuk);
    await ayarSekmesi('yedek');
    await tikla(bul('Yedek dosyası seç ve kayıtları al'));
    await kadar(() => toastlar().some((t) => t.startsWith('Tam yedek yüklendi')));
    const ozet = toastlar().find((t) => t.startsWith('Tam yedek yüklendi'));
    expect(ozet).toBe('Tam yedek yüklendi: 1 Z raporu, 1 firma (19.11.2026). Kayıtlı “f_ana_zraporu-' + buYil + '.json” bozuk olduğu için dokunulmadı; yedekteki karşılığı alınmadı.');
    expect(kabuk.veri.get('f_ana_zraporu-' + buYil + '.json')).toBe(bozuk);
    expect(JSON.parse(kabuk.veri.get('f_ana_zraporu-' + gecenYil + '.json'))).toEqual([ihrac]);
  });
});
