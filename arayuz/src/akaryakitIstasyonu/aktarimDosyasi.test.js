import { describe, it, expect } from 'vitest';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import * as XLSX from '@e965/xlsx';
import { csvSatirlari, dosyaSatirlari } from './aktarimDosyasi.js';
import { baslikSatiriBul, satirlariCoz, aktarimPlani } from './fisAktarimi.js';

describe('CSV text', () => {
  it('splits tricky inputs into lines of trimmed cells', () => {
    const cases = [
      ['byte-order mark', '\ufeffTarih;Tutar', [['Tarih', 'Tutar']]],
      ['quoted delimiter', '"a;b";c', [['a;b', 'c']]],
      ['doubled quotes', '"say ""hi""";""""', [['say "hi"', '"']]],
      ['a quote after blanks is an ordinary character', 'a;  "b;c"', [['a', '"b', 'c"']]],
      ['a quote inside a field is an ordinary character', 'a"b;c"', [['a"b', 'c"']]],
      ['text after a closing quote belongs to the field', '"ab" cd;e', [['ab cd', 'e']]],
      ['empty quoted field', '"";x', [['', 'x']]],
      ['CR, LF and CR LF', 'a\rb\nc\r\nd', [['a'], ['b'], ['c'], ['d']]],
      ['line breaks inside quotes', '"a\r\nb";"c\rd"\ne', [['a\r\nb', 'c\rd'], ['e']]],
      ['last line without a break', 'a;b\nc;d', [['a', 'b'], ['c', 'd']]],
      ['last line with a break', 'a;b\n', [['a', 'b']]],
      ['trailing delimiter', 'a;\n;', [['a', ''], ['', '']]],
      ['blank lines', 'a\n\n  \nb', [['a'], [''], [''], ['b']]],
      ['unclosed quote runs to the end', '"abc\nd;e', [['abc\nd;e']]],
      ['cells trimmed, inner blanks kept', ' a b ;"  c  " ', [['a b', 'c']]],
      ['empty text', '', []],
    ];
    for (const [ad, metin, beklenen] of cases) expect([ad, csvSatirlari(metin)]).toEqual([ad, beklenen]);
  });

  it('chooses the delimiter from the first non-blank line, quoted stretches aside', () => {
    const cases = [
      ['Tarih;Z-Seri;Z-No;Cinsi;Miktar;Tutar', ';'],
      ['a,b,c;d;e', ';'],
      ['a,b,c,d;e;f', ','],
      ['a\tb\tc,d', '\t'],
      ['a\tb,c', '\t'],
      ['"x;y;z",b', ','],
      ['\n  \na,b;c,d', ','],
      ['tek', ';'],
    ];
    for (const [ilk, ayirici] of cases) {
      const satirlar = csvSatirlari(ilk + '\n1' + ayirici + '2');
      expect([ilk, satirlar[satirlar.length - 1]]).toEqual([ilk, ['1', '2']]);
    }
  });
});

// Windows-1254 bytes of a text (ASCII and the Turkish letters).
const CP1254 = { Ç: 0xc7, ç: 0xe7, Ğ: 0xd0, ğ: 0xf0, İ: 0xdd, ı: 0xfd, Ö: 0xd6, ö: 0xf6, Ş: 0xde, ş: 0xfe, Ü: 0xdc, ü: 0xfc };
const cp1254 = (metin) => Uint8Array.from([...metin].map((c) => CP1254[c] ?? c.charCodeAt(0)));

describe('file bytes', () => {
  it('decodes strict UTF-8, else Windows-1254', async () => {
    const metin = 'Müşteri;Açıklama\nÇağrı Işıkgöz;İğdır şubesi ü';
    const beklenen = [['Müşteri', 'Açıklama'], ['Çağrı Işıkgöz', 'İğdır şubesi ü']];
    const utf8 = new TextEncoder().encode(metin);
    expect(await dosyaSatirlari(cp1254(metin))).toEqual(beklenen);
    expect(await dosyaSatirlari(utf8)).toEqual(beklenen);
    expect(await dosyaSatirlari(Uint8Array.from([0xef, 0xbb, 0xbf, ...utf8]))).toEqual(beklenen);
    expect(await dosyaSatirlari(utf8.buffer)).toEqual(beklenen);
    expect(await dosyaSatirlari(new Uint8Array(0))).toEqual([]);
  });

  const KITAP = [
    ['Tarih', 'Z-Seri', 'Z-No', 'Cinsi', 'Miktar', 'Tutar', 'Müşteri'],
    [46095, '0132', '7', 'Motorin', 10.5, 472.5, 'Şahin Nakliyat'],
    ['', '', '', '', '', '', ''],
    [46096, '0132', 8, 'Benzin', 2, 90, ''],
  ];

  function kitapBaytlari(sayfa, bookType, ekSayfa) {
    const kitap = XLSX.utils.book_new();
    XLSX.utils.book_append_sheet(kitap, sayfa, 'Fişler');
    if (ekSayfa) XLSX.utils.book_append_sheet(kitap, XLSX.utils.aoa_to_sheet([['başka']]), 'İkinci');
    return new Uint8Array(XLSX.write(kitap, { type: 'array', bookType }));
  }

  it('reads the first sheet of xlsx, xlsm and xls workbooks with raw values', async () => {
    for (const tur of ['xlsx', 'xlsm', 'biff8']) {
      const sayfa = XLSX.utils.aoa_to_sheet(KITAP);
      sayfa.F2 = { t: 'n', v: 472.5, f: 'E2*45' };
      expect([tur, await dosyaSatirlari(kitapBaytlari(sayfa, tur, true))]).toEqual([tur, KITAP]);
    }
  });

  it('a workbook in the 1904 date system reads its dates on the right day; numbers stay as they are', async () => {
    for (const tur of ['xlsx', 'biff8']) {
      for (const d1904 of [true, false]) {
        const sayfa = XLSX.utils.aoa_to_sheet([KITAP[0], [new Date(Date.UTC(2026, 2, 14)), '0132', 7, 'Motorin', 1462, 472.5, '']], { date1904: d1904 });
        const kitap = XLSX.utils.book_new();
        XLSX.utils.book_append_sheet(kitap, sayfa, 'Fişler');
        kitap.Workbook = { WBProps: { date1904: d1904 } };
        const satirlar = await dosyaSatirlari(new Uint8Array(XLSX.write(kitap, { type: 'array', bookType: tur })));
        const b = baslikSatiriBul(satirlar);
        const [s] = satirlariCoz(satirlar, b.baslikIndeksi, b.eslesme, AYARLAR);
        expect([tur, d1904, s.aday && s.aday.tarih, s.aday && s.aday.miktar, satirlar[1][0]]).toEqual([tur, d1904, '2026-03-14', 1462, 46095]);
      }
    }
  });

  it('keeps sheet row numbers when the used range starts lower down', async () => {
    const asagida = XLSX.utils.aoa_to_sheet(KITAP, { origin: 'A4' });
    asagida['!ref'] = 'A4:G7';
    const basliklilar = XLSX.utils.aoa_to_sheet([['Fiş dökümü'], ['Mart 2026'], [], ...KITAP]);
    for (const sayfa of [asagida, basliklilar]) {
      const satirlar = await dosyaSatirlari(kitapBaytlari(sayfa, 'xlsx'));
      const b = baslikSatiriBul(satirlar);
      expect(b.baslikIndeksi + 1).toBe(4);
      expect(satirlariCoz(satirlar, b.baslikIndeksi, b.eslesme, AYARLAR).map((s) => [s.excelSatir, s.ham[0]])).toEqual([[5, 46095], [7, 46096]]);
    }
    expect((await dosyaSatirlari(kitapBaytlari(asagida, 'xlsx'))).slice(0, 3)).toEqual([[], [], []]);
    expect(await dosyaSatirlari(kitapBaytlari(XLSX.utils.aoa_to_sheet([]), 'xlsx'))).toEqual([]);
  });

  it('error cells carry their text into the line checks', async () => {
    const sayfa = XLSX.utils.aoa_to_sheet(KITAP.slice(0, 2));
    sayfa.F2 = { t: 'e', v: 7, f: '1/0' };
    for (const tur of ['xlsx', 'biff8']) {
      const satirlar = await dosyaSatirlari(kitapBaytlari(sayfa, tur));
      expect(satirlar[1][5]).toBe('#DIV/0!');
      expect(satirlariCoz(satirlar, 0, baslikSatiriBul(satirlar).eslesme, AYARLAR)[0].hatalar).toEqual(['Tutar okunamadı: “#DIV/0!”']);
    }
  });

  it('a damaged workbook ends in a Turkish error', async () => {
    const kitap = kitapBaytlari(XLSX.utils.aoa_to_sheet(KITAP), 'xlsx');
    for (const b of [Uint8Array.from([0x50, 0x4b, 3, 4, 9, 9, 9]), kitap.slice(0, kitap.length >> 1), Uint8Array.from([0xd0, 0xcf, 0x11, 0xe0, 1, 2])]) {
      await expect(dosyaSatirlari(b)).rejects.toThrow(/^Çalışma kitabı okunamadı: /);
    }
  });
});

const AYARLAR = { okcs: [{ sicilNo: '0132', subeId: 'merkez', cinsler: ['Benzin', 'Motorin'] }] };

const sofficeVar = (() => {
  try {
    execFileSync('soffice', ['--version'], { stdio: 'ignore', timeout: 60000 });
    return true;
  } catch {
    return false;
  }
})();

describe('a workbook saved by another spreadsheet program', () => {
  it.skipIf(!sofficeVar)('plans the same as the CSV it was made from', async () => {
    const klasor = fs.mkdtempSync(path.join(os.tmpdir(), 'fis-aktarimi-'));
    try {
      const csv =
        'Tarih;Z-Seri;Z-No;Fiş No;Cinsi;Miktar;Tutar;Müşteri\n' +
        '14/03/2026;0132;7;101;Motorin;10.5;472.5;Şahin Nakliyat\n' +
        '15/03/2026;0132;8;;benzin;2;90;Gül Işık\n' +
        '15/03/2026;0132;9;;Motorin;1;45;\n';
      fs.writeFileSync(path.join(klasor, 'fisler.csv'), csv);
      execFileSync(
        'soffice',
        ['--headless', '--infilter=CSV:59,34,76,1,1/4/2/2/3/2/4/2', '--convert-to', 'xlsx', '--outdir', klasor, path.join(klasor, 'fisler.csv')],
        { env: { ...process.env, HOME: klasor }, stdio: 'ignore', timeout: 120000 },
      );
      const kitap = await dosyaSatirlari(fs.readFileSync(path.join(klasor, 'fisler.xlsx')));
      expect(kitap[1][0]).toBe(46095);
      expect(kitap[1][1]).toBe('0132');
      const yillar = { 2026: { zSatirlari: [{ sicilNo: '0132', tarih: '2026-03-14', zNo: '7' }, { sicilNo: '0132', tarih: '2026-03-15', zNo: '8' }], fisler: [] } };
      const planla = (satirlar) => {
        const b = baslikSatiriBul(satirlar);
        let n = 0;
        return aktarimPlani(satirlariCoz(satirlar, b.baslikIndeksi, b.eslesme, AYARLAR), yillar, { yeniId: () => 'y' + ++n });
      };
      const kitapPlani = planla(kitap);
      expect(kitapPlani.satirlar.map((s) => [s.durum, s.islem])).toEqual([['tamam', 'ekle'], ['tamam', 'ekle'], ['hata', null]]);
      expect(kitapPlani.yeniListeler).toEqual(planla(await dosyaSatirlari(new TextEncoder().encode(csv))).yeniListeler);
    } finally {
      fs.rmSync(klasor, { recursive: true, force: true });
    }
  }, 150000);
});
