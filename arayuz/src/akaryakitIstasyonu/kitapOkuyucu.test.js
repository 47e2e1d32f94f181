import { describe, it, expect, vi, beforeAll, beforeEach, afterEach } from 'vitest';
import * as XLSX from '@e965/xlsx';
import { dosyaSatirlari, kitapSatirlari, kitapSatirlariOku } from './aktarimDosyasi.js';
import { kitapOkumayaBasla } from './kitapOkuyucu.js';
import { dosyayiHazirla } from './aktarimSihirbazi.js';

// The page reader is watched: a worker that fails must never hand the file to it.
vi.mock('./aktarimDosyasi.js', async (asil) => {
  const m = await asil();
  return { ...m, kitapSatirlari: vi.fn(m.kitapSatirlari) };
});

// The engine's Worker, in place of the program's: the real worker module, run in this thread;
// messages cross by structured clone, the bytes handed over, each way on a later turn, as
// between the page and a worker.
let olusanlar;
class IsciBenzeri {
  constructor() {
    this.bitti = false;
    this.aldigi = [];
    olusanlar.push(this);
  }
  postMessage(veri, aktar) {
    const kopya = structuredClone(veri, { transfer: aktar });
    this.aldigi.push(kopya);
    setTimeout(() => {
      if (this.bitti) return;
      self.postMessage = (m) => {
        const c = structuredClone(m);
        setTimeout(() => !this.bitti && this.onmessage && this.onmessage({ data: c }));
      };
      self.onmessage({ data: kopya });
    });
  }
  terminate() {
    this.bitti = true;
  }
}
// A worker that takes the bytes and never answers until told to.
class SessizIsci extends IsciBenzeri {
  postMessage(veri, aktar) {
    this.aldigi.push(structuredClone(veri, { transfer: aktar }));
  }
}

beforeAll(async () => {
  globalThis.self = {};
  await import('./aktarimDosyasi.worker.js');
});
beforeEach(() => {
  olusanlar = [];
  kitapSatirlari.mockClear();
  vi.stubGlobal('Worker', IsciBenzeri);
});
afterEach(() => vi.unstubAllGlobals());

// The workers the reader makes come from `yap` (which may throw, as an engine refusing one).
const iscilerBuradan = (yap) => vi.stubGlobal('Worker', function () {
  return yap();
});

function kitapBaytlari(sayfa, bookType) {
  const kitap = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(kitap, sayfa, 'Fişler');
  XLSX.utils.book_append_sheet(kitap, XLSX.utils.aoa_to_sheet([['başka']]), 'İkinci');
  return new Uint8Array(XLSX.write(kitap, { type: 'array', bookType }));
}

const SATIRLAR = [
  ['Tarih', 'Z-Seri', 'Z-No', 'Cinsi', 'Miktar', 'Tutar'],
  [46095, '0132', '7', 'Motorin', 10.5, 472.5],
  [],
  [46096, '0132', 8, 'Benzin', 2, 90],
];
function hataliSayfa(origin) {
  const sayfa = XLSX.utils.aoa_to_sheet(SATIRLAR, { origin });
  const r = XLSX.utils.decode_cell(origin).r;
  sayfa['!ref'] = origin + ':' + XLSX.utils.encode_cell({ r: r + 3, c: 5 });
  sayfa[XLSX.utils.encode_cell({ r: r + 1, c: 5 })] = { t: 'e', v: 7, f: '1/0' };
  sayfa[XLSX.utils.encode_cell({ r: r + 3, c: 5 })] = { t: 'n', v: 90, f: 'E4*45' };
  return sayfa;
}
// An error newer than the codes SheetJS knows: its text lives only in the sheet's XML.
function tasmaHatali() {
  const zip = XLSX.CFB.read(kitapBaytlari(XLSX.utils.aoa_to_sheet(SATIRLAR.slice(0, 2)), 'xlsx'), { type: 'array' });
  const sayfa = zip.FileIndex[zip.FullPaths.findIndex((p) => p.endsWith('/xl/worksheets/sheet1.xml'))];
  const xml = new TextDecoder().decode(sayfa.content).replace('<c r="F2"><v>472.5</v></c>', '<c r="F2" t="e"><v>#SPILL!</v></c>');
  expect(xml).toContain('#SPILL!');
  sayfa.content = new TextEncoder().encode(xml);
  return new Uint8Array(XLSX.CFB.write(zip, { type: 'array', fileType: 'zip' }));
}
const buyuk = () => XLSX.utils.aoa_to_sheet([SATIRLAR[0], ...Array.from({ length: 12000 }, (_, i) => [46000 + (i % 300), '0132', String(i), 'Benzin', i / 4, i * 10])]);

describe('reading a workbook in a worker', { timeout: 30000 }, () => {
  it('gives the same lines as the page reader: dates as numbers, error cells as text, rows above the used range empty', async () => {
    const baslamadi = 'Çalışma kitabı okunamadı: okuma işi başlatılamadı.';
    const durdu = 'Çalışma kitabı okunamadı: okuma işi yarıda kaldı.';
    const cases = [
      ['xlsx with an error cell and a formula', kitapBaytlari(hataliSayfa('A1'), 'xlsx')],
      ['xls (BIFF8)', kitapBaytlari(hataliSayfa('A1'), 'biff8')],
      ['used range from row 4', kitapBaytlari(hataliSayfa('A4'), 'xlsx')],
      ['empty sheet', kitapBaytlari(XLSX.utils.aoa_to_sheet([]), 'xlsx')],
      ['an error SheetJS has no code for', tasmaHatali()],
      ['12,000 lines, sent back in parts', kitapBaytlari(buyuk(), 'xlsx')],
    ];
    for (const [ad, b] of cases) {
      const sayfada = await dosyaSatirlari(b.slice());
      const okuma = kitapOkumayaBasla(b);
      expect(b.byteLength).toBe(0); // handed over, not copied
      expect([ad, await okuma.sonuc]).toEqual([ad, sayfada]);
      expect([ad, olusanlar.at(-1).bitti]).toEqual([ad, true]);
    }
    expect(kitapSatirlariOku(XLSX, kitapBaytlari(hataliSayfa('A4'), 'xlsx'))).toEqual([
      [], [], [], SATIRLAR[0], [46095, '0132', '7', 'Motorin', 10.5, '#DIV/0!'], [], [46096, '0132', 8, 'Benzin', 2, 90],
    ]);
    expect(kitapSatirlariOku(XLSX, tasmaHatali())[1][5]).toBe('#SPILL!');
    // the row cap holds in the worker too: one past the header and the limit
    const sinirli = await kitapOkumayaBasla(kitapBaytlari(buyuk(), 'xlsx'), { enCok: 10 }).sonuc;
    expect(sinirli.length).toBe(12);
  });

  it('a damaged or protected workbook fails in the worker with the page reader\'s Turkish text', async () => {
    const kitap = kitapBaytlari(XLSX.utils.aoa_to_sheet(SATIRLAR), 'xlsx');
    const parolali = (() => {
      const c = XLSX.CFB.utils.cfb_new();
      XLSX.CFB.utils.cfb_add(c, '/EncryptionInfo', new Uint8Array([4, 0, 4, 0, 0x40, 0, 0, 0, ...new Array(200).fill(0)]));
      XLSX.CFB.utils.cfb_add(c, '/EncryptedPackage', new Uint8Array(600));
      return new Uint8Array(XLSX.CFB.write(c, { type: 'array' }));
    })();
    for (const b of [Uint8Array.from([0x50, 0x4b, 3, 4, 9, 9, 9]), kitap.slice(0, kitap.length >> 1), Uint8Array.from([0xd0, 0xcf, 0x11, 0xe0, 1, 2]), parolali]) {
      const sayfada = await dosyaSatirlari(b.slice()).catch((e) => e.message);
      expect(sayfada).toMatch(/^Çalışma kitabı (okunamadı: |parolayla korunuyor)/);
      await expect(kitapOkumayaBasla(b).sonuc).rejects.toThrow(sayfada);
    }
  });

  it('cancel ends the worker and takes nothing; the next file gets a fresh worker', async () => {
    const b = kitapBaytlari(hataliSayfa('A1'), 'xlsx');
    vi.stubGlobal('Worker', SessizIsci);
    const okuma = kitapOkumayaBasla(b.slice());
    okuma.iptal();
    expect(await okuma.sonuc).toBeNull();
    expect(olusanlar[0].bitti).toBe(true);
    // a cancel that comes after the answer changes nothing
    vi.stubGlobal('Worker', IsciBenzeri);
    const gec = kitapOkumayaBasla(b.slice());
    await new Promise((r) => setTimeout(r, 50));
    gec.iptal();
    expect(await gec.sonuc).not.toBeNull();
    const sonraki = await kitapOkumayaBasla(b.slice()).sonuc;
    expect(sonraki).toEqual(await dosyaSatirlari(b.slice()));
    expect(olusanlar.length).toBe(3);
    expect(olusanlar.every((i) => i.bitti)).toBe(true);
  });

  it('a worker that cannot start or dies reports a Turkish error and the page does not read instead', async () => {
    const b = () => kitapBaytlari(hataliSayfa('A1'), 'xlsx');
    const olur = (yap) => () => {
      const i = new SessizIsci();
      setTimeout(() => yap(i), 5);
      return i;
    };
    const baslamadi = 'Çalışma kitabı okunamadı: okuma işi başlatılamadı.';
    const durdu = 'Çalışma kitabı okunamadı: okuma işi yarıda kaldı.';
    const cases = [
      ['the constructor throws', () => { throw new Error('SecurityError'); }, baslamadi],
      ['the script fails', olur((i) => i.onerror({ preventDefault() {} })), durdu],
      ['an answer that cannot be read', olur((i) => i.onmessageerror({})), durdu],
      ['an answer with neither lines nor error', olur((i) => i.onmessage({ data: {} })), durdu],
      ['it dies after sending part of the lines', olur((i) => { i.onmessage({ data: { parca: [['a']] } }); i.onerror({}); }), durdu],
    ];
    for (const [ad, isciYap, metin] of cases) {
      iscilerBuradan(isciYap);
      const okuma = kitapOkumayaBasla(b());
      expect([ad, await okuma.sonuc.catch((e) => e.message)]).toEqual([ad, metin]);
      // through the wizard's reading the same text is shown, not "file unreadable"
      const ilerleme = [];
      const hazir = await dosyayiHazirla(b(), { ilerleme: (i) => ilerleme.push(i), kitapOku: (v, enCok) => kitapOkumayaBasla(v, { enCok }).sonuc });
      expect([ad, hazir, ilerleme]).toEqual([ad, { hata: metin }, [{ belirsiz: true }]]);
    }
    expect(olusanlar.every((i) => i.bitti)).toBe(true);
    expect(kitapSatirlari).not.toHaveBeenCalled();
  });

  it('without workers the page reads the workbook itself', async () => {
    const b = kitapBaytlari(hataliSayfa('A4'), 'biff8');
    vi.stubGlobal('Worker', undefined);
    expect(await kitapOkumayaBasla(b).sonuc).toEqual(await dosyaSatirlari(b));
    const okuma = kitapOkumayaBasla(b);
    okuma.iptal();
    expect(await okuma.sonuc).toBeNull();
    expect(kitapSatirlari).toHaveBeenCalledTimes(2);
  });
});
