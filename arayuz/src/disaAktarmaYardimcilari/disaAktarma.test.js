// @vitest-environment jsdom
import { describe, it, expect, afterEach } from 'vitest';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import * as XLSX from '@e965/xlsx';
import { tabloSayfasi, sayfaEkle, yeniKitap, hucreAdresi, DONDUR } from './sayfa.js';
import { calismaKitabiYaz, kitapTuru } from './kitap.js';
import { raporDosyaAdiKurali } from './dosyaAdlari.js';
import { exceliKaydet, raporDosyaAdi } from './kaydetmeServisi.js';
import { yazdirmaBelgesi, htmlKacis, logoKaynagi } from './yazdirma.js';
import { kabukDeposu } from '../veriKoprusu/depo.js';
import { base64Baytlar } from '../veriKoprusu/base64.js';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { kitiYukle } from '../../kit/sinama-yardimcisi.mjs';

const KOLONLAR = [
  { ad: 'Tarih', tarih: true },
  'Açıklama',
  { ad: 'Tutar', sayi: true },
  { ad: 'Adet', sayi: true, adet: true },
  { ad: 'Not', genislik: 40 },
];

function ornekSayfa(ek = {}) {
  return tabloSayfasi({
    baslik: 'Z raporları',
    firma: 'Örnek Gıda',
    donem: 'Mart 2026',
    bilgiler: ['Şube: Merkez', ['ÖKC', 'AB123']],
    kolonlar: KOLONLAR,
    satirlar: [
      ['2026-03-01', '=1+1', 1234.5, 3, '2026-03-01'],
      ['2026-02-31', 'yanlış gün', -0.5, 0, 7],
    ],
    toplam: ['Toplam', '', 1234, 3],
    altSatirlar: ['Hazırlayan: —'],
    olusturma: new Date('2026-03-31T21:30:00Z'),
    ...ek,
  });
}

describe('tabloSayfasi', () => {
  it('lays out the title lines, the header row, data, total and the rows below', () => {
    const s = ornekSayfa();
    const deger = (ref) => (s[ref] ? s[ref].v : undefined);
    // title 0, firm 1, period 2, two info rows, creation line 5, header 6
    expect([1, 2, 3, 4, 5, 6].map((r) => deger('A' + r))).toEqual([
      'Z raporları',
      'Örnek Gıda',
      'Mart 2026',
      'Şube: Merkez',
      'ÖKC',
      'Oluşturma 01.04.2026 00:30',
    ]);
    expect(deger('B5')).toBe('AB123');
    expect(['A7', 'B7', 'C7', 'D7', 'E7'].map(deger)).toEqual(['Tarih', 'Açıklama', 'Tutar', 'Adet', 'Not']);
    expect(s[DONDUR]).toBe(7);
    expect(s.A10).toBeUndefined(); // the empty row before the total
    expect(['A11', 'C11', 'D11'].map(deger)).toEqual(['Toplam', 1234, 3]);
    expect(s.A13.v).toBe('Hazırlayan: —');
    expect(s['!ref']).toBe('A1:E13');
  });

  it.each([
    ['a day in a date column is a serial with the date format', 'A8', { t: 'n', v: 46082, z: 'dd.mm.yyyy' }],
    ['a day that does not exist stays text', 'A9', { t: 's', v: '2026-02-31' }],
    ['the same day text in another column stays text', 'E8', { t: 's', v: '2026-03-01' }],
    ['a text beginning with "=" stays text', 'B8', { t: 's', v: '=1+1' }],
    ['an amount', 'C8', { t: 'n', v: 1234.5, z: '#,##0.00' }],
    ['a count', 'D8', { t: 'n', v: 3, z: '#,##0' }],
    ['a number without sayi has no format', 'E9', { t: 'n', v: 7 }],
    ['the total row is formatted too', 'C11', { t: 'n', v: 1234, z: '#,##0.00' }],
  ])('%s', (_, ref, hucre) => {
    expect(ornekSayfa()[ref]).toEqual(hucre);
  });

  it.each([
    ['header length + 2 bounded to 12…28, or the column width', {}, [12, 12, 12, 12, 40]],
    ['explicit widths win', { genislikler: [10, 20, 30, 40, 50] }, [10, 20, 30, 40, 50]],
    ['a long header is capped', { kolonlar: ['Çok uzun bir sütun başlığı, otuz karakteri aşan'] }, [28]],
  ])('widths: %s', (_, ek, genislik) => {
    expect(ornekSayfa(ek)['!cols'].map((c) => c.wch)).toEqual(genislik);
  });

  it('without info lines the header is the fifth row and five rows freeze', () => {
    const s = tabloSayfasi({ kolonlar: ['A'], satirlar: [], olusturma: new Date('2026-03-01T12:00:00Z') });
    expect(s.A5.v).toBe('A');
    expect(s[DONDUR]).toBe(5);
    expect(s.A1.v).toBe('');
  });
});

describe('cell addresses without the spreadsheet library', () => {
  it('match the writer for single, double and triple column letters', () => {
    const yerler = [[0, 0], [0, 25], [6, 26], [99, 51], [0, 701], [1048575, 702], [3, 16383]];
    expect(yerler.map(([r, c]) => hucreAdresi(r, c))).toEqual(yerler.map(([r, c]) => XLSX.utils.encode_cell({ r, c })));
  });

  it('a sheet wider than 26 columns reads back whole', async () => {
    const kolonlar = Array.from({ length: 30 }, (_, i) => ({ ad: 'K' + i, sayi: true }));
    const k = yeniKitap();
    sayfaEkle(k, tabloSayfasi({ kolonlar, satirlar: [kolonlar.map((_, i) => i)] }), 'Geniş');
    const s = XLSX.read(await calismaKitabiYaz(k, 'xlsx'), { type: 'array', cellNF: true }).Sheets['Geniş'];
    expect(s['!ref']).toBe('A1:AD6');
    expect([s.AD5.v, s.AD6.v, s.AD6.z]).toEqual(['K29', 29, '#,##0.00']);
  });

  // The library is a large chunk of its own; a static import anywhere on the page would put it
  // back into every start.
  it('no page module imports SheetJS statically', () => {
    const kok = path.resolve(__dirname, '..');
    const statik = [];
    const gez = (klasor) => {
      for (const g of fs.readdirSync(klasor, { withFileTypes: true })) {
        const yol = path.join(klasor, g.name);
        if (g.isDirectory()) gez(yol);
        else if (/\.(js|jsx)$/.test(g.name) && !/\.test\.jsx?$|\.worker\.js$/.test(g.name)) {
          if (/^\s*import[^('"]*from\s*['"]@e965\/xlsx['"]/m.test(fs.readFileSync(yol, 'utf8'))) statik.push(path.relative(kok, yol));
        }
      }
    };
    gez(kok);
    expect(statik).toEqual([]);
  });
});

describe('sayfaEkle', () => {
  const kirk = 'Ç'.repeat(40);
  it.each([
    ['two sheets "Rapor"', ['Rapor', 'Rapor'], ['Rapor', 'Rapor (2)']],
    ['names differing only in case', ['Özet', 'ÖZET', 'özet'], ['Özet', 'ÖZET (2)', 'özet (3)']],
    ['forbidden characters and blanks', ['  a[b]:c*d?e/f\\g  '], ['a b c d e f g']],
    ['only forbidden characters', ['[]:*?/\\', ''], ['Sayfa', 'Sayfa (2)']],
    ['a 40-character name with a duplicate', [kirk, kirk], ['Ç'.repeat(31), 'Ç'.repeat(27) + ' (2)']],
  ])('%s', (_, adlar, beklenen) => {
    const k = yeniKitap();
    const alinan = adlar.map((ad) => sayfaEkle(k, tabloSayfasi({}), ad));
    expect(alinan).toEqual(beklenen);
    expect(k.SheetNames).toEqual(beklenen);
    expect(alinan.every((a) => a.length <= 31)).toBe(true);
  });
});

describe('raporDosyaAdi', () => {
  const kit = kitiYukle();
  const simdi = new Date('2026-03-31T21:30:00Z'); // already 1 April in Turkey
  it.each([
    ['a whole month', ['Muhasebe fişi', 'ÖRNEK GIDA PAZARLAMA LTD', '2026-03-01', '2026-03-31', 'xls'], 'Muhasebe fişi - Örnek Gıda - 2026-03.xls'],
    ['a month but one day', ['Z raporları', 'ÖRNEK GIDA', '2026-03-01', '2026-03-30', 'xlsx'], 'Z raporları - Örnek Gıda - 2026-03-30.xlsx'],
    ['February of a leap year', ['Özet', 'acar-inşaat a.ş.', '2028-02-01', '2028-02-29', 'xlsx'], 'Özet - Acar-İnşaat A.Ş. - 2028-02.xlsx'],
    ['no end: today in Turkish time', ['Rapor', 'Firma', '', '', 'xlsx'], 'Rapor - Firma - 2026-04-01.xlsx'],
    ['characters files cannot hold', ['Satış: "A/B"?', 'X<Y> | Z', '2026-03-01', '2026-03-31', 'xlsx'], 'Satış AB - Xy Z - 2026-03.xlsx'],
  ])('%s', (_, [icerik, firma, bas, bit, uz], beklenen) => {
    expect(raporDosyaAdiKurali(icerik, firma, bas, bit, uz, { dosyaAdi: kit.dosyaAdi, simdi })).toBe(beklenen);
    expect(raporDosyaAdiKurali(icerik, firma, bas, bit, uz, { simdi })).toBe(beklenen);
  });

  it('when the kit refuses (an odd end day), the plain rule still names the file', () => {
    expect(raporDosyaAdiKurali('Rapor', 'Firma', '', '31.03.2026', 'xlsx', { dosyaAdi: kit.dosyaAdi })).toBe('Rapor - Firma - 31.03.2026.xlsx');
  });

  afterEach(() => {
    delete window.Drovalis;
  });
  it('the page-level name uses the kit on the page', () => {
    window.Drovalis = { dosyaAdi: () => 'kitten.xlsx' };
    expect(raporDosyaAdi('a', 'b', '2026-03-01', '2026-03-31', 'xlsx')).toBe('kitten.xlsx');
  });
});

function sayfaXml(baytlar, n) {
  const p = XLSX.CFB.read(baytlar, { type: 'array' });
  const i = p.FullPaths.findIndex((x) => x.endsWith('xl/worksheets/sheet' + n + '.xml'));
  return new TextDecoder().decode(p.FileIndex[i].content);
}

describe('calismaKitabiYaz', () => {
  function kitap() {
    const k = yeniKitap();
    sayfaEkle(k, ornekSayfa(), 'Rapor');
    const ikinci = tabloSayfasi({ kolonlar: ['A'], satirlar: [['x']] });
    sayfaEkle(k, ikinci, 'Rapor');
    const donmayan = tabloSayfasi({ kolonlar: ['A'] });
    delete donmayan[DONDUR];
    sayfaEkle(k, donmayan, 'Düz');
    return k;
  }

  it('.xlsx: frozen header rows in each asking sheet, values and formats read back', async () => {
    const b = await calismaKitabiYaz(kitap(), 'xlsx');
    expect(sayfaXml(b, 1)).toContain(
      '<sheetView workbookViewId="0"><pane ySplit="7" topLeftCell="A8" activePane="bottomLeft" state="frozen"/><selection pane="bottomLeft"/></sheetView>',
    );
    expect(sayfaXml(b, 2)).toContain('<pane ySplit="5" topLeftCell="A6" activePane="bottomLeft" state="frozen"/>');
    expect(sayfaXml(b, 3)).not.toContain('<pane');
    const geri = XLSX.read(b, { type: 'array', cellNF: true, cellFormula: true });
    expect(geri.SheetNames).toEqual(['Rapor', 'Rapor (2)', 'Düz']);
    const s = geri.Sheets.Rapor;
    expect([s.A8.v, s.A8.z, s.C8.v, s.C8.z, s.D8.z]).toEqual([46082, 'dd.mm.yyyy', 1234.5, '#,##0.00', '#,##0']);
    expect(s.B8).toMatchObject({ t: 's', v: '=1+1' });
    expect(s.B8.f).toBeUndefined();
  });

  it('.xls: a BIFF8 compound file with the same cells and no formula', async () => {
    const b = await calismaKitabiYaz(kitap(), 'xls');
    expect(Array.from(b.slice(0, 8))).toEqual([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1]);
    const geri = XLSX.read(b, { type: 'array', cellFormula: true });
    expect(geri.SheetNames).toEqual(['Rapor', 'Rapor (2)', 'Düz']);
    const s = geri.Sheets.Rapor;
    expect([s.A8.v, s.C8.v, s.A1.v, s.B8.v, s.B8.f]).toEqual([46082, 1234.5, 'Z raporları', '=1+1', undefined]);
  });

  it.each([
    ['a.xls', 'xls'],
    ['A.XLS', 'xls'],
    ['a.xlsx', 'xlsx'],
    ['a.xls.txt', 'xlsx'],
    ['a', 'xlsx'],
  ])('%s is written as %s', (ad, tur) => {
    expect(kitapTuru(ad)).toBe(tur);
  });
});

describe('exceliKaydet', () => {
  function kur(cevaplar) {
    const kabuk = sahteKabuk({ cevaplar });
    const bildirimler = [];
    return { kabuk, depo: kabukDeposu(kabuk.cagir), bildirimler, bildir: (m, t) => bildirimler.push([t, m]) };
  }
  const kitap = () => {
    const k = yeniKitap();
    sayfaEkle(k, ornekSayfa(), 'Rapor');
    return k;
  };

  it.each([
    ['Rapor.xls', 'xls'],
    ['Rapor.xlsx', 'xlsx'],
  ])('%s goes to the save dialog as %s bytes with the proposed name', async (ad, tur) => {
    const t = kur({ dosya_kaydet: (a) => '/ev/' + a.varsayilanAd });
    expect(await exceliKaydet(kitap(), ad, t.bildir, false, t.depo)).toBe('/ev/' + ad);
    const [, arg] = t.kabuk.cagrilar.find(([k]) => k === 'dosya_kaydet');
    expect(arg.varsayilanAd).toBe(ad);
    const baytlar = base64Baytlar(arg.icerikB64);
    expect(baytlar[0]).toBe(tur === 'xls' ? 0xd0 : 0x50); // compound file / zip
    expect(XLSX.read(baytlar, { type: 'array' }).Sheets.Rapor.A8.v).toBe(46082);
    expect(t.bildirimler).toEqual([['basari', 'Excel kaydedildi: /ev/' + ad]]);
  });

  it('quiet, cancelled, failed dialog and a workbook that cannot be written', async () => {
    let t = kur({ dosya_kaydet: '/ev/a.xlsx' });
    expect(await exceliKaydet(kitap(), 'a.xlsx', t.bildir, true, t.depo)).toBe('/ev/a.xlsx');
    expect(t.bildirimler).toEqual([]);

    t = kur({ dosya_kaydet: null });
    expect(await exceliKaydet(kitap(), 'a.xlsx', t.bildir, false, t.depo)).toBe(null);
    expect(t.bildirimler).toEqual([]);

    t = kur({ dosya_kaydet: new Error('Yazılamadı: No space left on device (os error 28)') });
    expect(await exceliKaydet(kitap(), 'a.xlsx', t.bildir, false, t.depo)).toBe(null);
    expect(t.bildirimler).toEqual([['hata', 'Excel kaydedilemedi: Yazılamadı: No space left on device (os error 28)']]);

    t = kur({});
    expect(await exceliKaydet({ SheetNames: [], Sheets: {} }, 'a.xlsx', t.bildir, false, t.depo)).toBe(null);
    expect(t.bildirimler[0][0]).toBe('hata');
    expect(t.bildirimler[0][1]).toMatch(/^Excel hazırlanamadı: /);
    expect(t.kabuk.cagrilar.map(([k]) => k)).not.toContain('dosya_kaydet');
  });
});

describe('yazdirmaBelgesi', () => {
  const ayarlar = {
    firmaAdi: '<b>Ayşe & "Oğul"</b>',
    vergiDairesi: 'Kadıköy',
    vergiNo: '1234567890',
    adres: "Moda Cad. No:1 'Arka'",
    telefon: '0 216 000 00 00',
    eposta: 'a@ornek.com.tr',
    logo: 'data:image/png;base64,iVBORw0KGgo=',
  };
  const belge = (ek = {}) =>
    yazdirmaBelgesi({
      ayarlar,
      baslik: 'Aylık rapor',
      donem: 'Mart 2026',
      etiketler: ['Şube: "Merkez"'],
      ozetler: [{ etiket: 'Toplam', deger: "1.234,50 ₺" }],
      govde: '<table><tr><td class="num">1</td></tr></table>',
      simdi: new Date(2026, 2, 5, 9, 7),
      ...ek,
    });

  it('the policy lets exactly the page script run', () => {
    const h = belge();
    const betikler = [...h.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1]);
    expect(betikler).toHaveLength(1);
    const ozet = 'sha256-' + crypto.createHash('sha256').update(betikler[0]).digest('base64');
    const csp = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(h)[1];
    expect(csp).toBe(
      "default-src 'none'; script-src '" + ozet + "'; style-src 'unsafe-inline'; img-src data:; font-src data:; base-uri 'none'; form-action 'none'",
    );
  });

  it('every inserted value is escaped, quotes included; the parts stand in order', () => {
    const h = belge();
    expect(h).toContain('<title>Aylık rapor — &lt;b&gt;Ayşe &amp; &quot;Oğul&quot;&lt;/b&gt;</title>');
    expect(h).toContain('<div class="firma-adi">&lt;b&gt;Ayşe &amp; &quot;Oğul&quot;&lt;/b&gt;</div>');
    expect(h).toContain('Moda Cad. No:1 &#39;Arka&#39;');
    expect(h).toContain('Kadıköy V.D. · 1234567890');
    expect(h).toContain('0 216 000 00 00 · a@ornek.com.tr');
    expect(h).toContain('<span class="etiket">Şube: &quot;Merkez&quot;</span>');
    expect(h).not.toContain('<b>Ayşe');
    const sira = ['data-yazdir-islem="yazdir"', 'class="logo"', 'Z raporu / muhasebe aktarımı', '<h1>Aylık rapor</h1>', 'Mart 2026', 'class="ozet"', '<table>', 'Hazırlayan', 'Kontrol eden', 'Onaylayan', 'KDV, KDV dahil', 'Oluşturma: 05.03.2026 09:07', 'aria-label="Drovalis"', 'Z raporlarınız ve muhasebe fişleriniz tek ekranda; hatasız, hızlı, düzenli.', '<script>'];
    const yerler = sira.map((s) => h.indexOf(s));
    expect(yerler.every((y) => y >= 0)).toBe(true);
    expect([...yerler].sort((a, b) => a - b)).toEqual(yerler);
    expect(h).toContain('size: A4 portrait; margin: 14mm 12mm 16mm');
    expect(belge({ genis: true })).toContain('size: A4 landscape');
    expect(belge({ ayarlar: {} })).toContain('<div class="firma-adi">Firma</div>');
  });

  it.each([
    ['data:image/png;base64,iVBORw0KGgo=', true],
    ['data:image/jpeg;base64,/9j/4AAQ==', true],
    ['data:image/webp;base64,UklGRg', true],
    ['data:image/svg+xml;base64,PHN2Zz4=', false],
    ['data:image/png;base64,iVBOR"onerror="x', false],
    ['data:image/png;base64,abc===', false],
    ['https://ornek.com/logo.png', false],
    [null, false],
  ])('logo %s used: %s', (logo, kullanilir) => {
    expect(logoKaynagi(logo) !== '').toBe(kullanilir);
    expect(belge({ ayarlar: { ...ayarlar, logo } }).includes('class="logo"')).toBe(kullanilir);
  });

  it('htmlKacis', () => {
    expect(htmlKacis(`<a href="x" title='y'>&</a>`)).toBe('&lt;a href=&quot;x&quot; title=&#39;y&#39;&gt;&amp;&lt;/a&gt;');
    expect(htmlKacis(null)).toBe('');
  });
});
