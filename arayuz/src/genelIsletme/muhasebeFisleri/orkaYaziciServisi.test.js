import { describe, it, expect, afterEach, vi } from 'vitest';
import * as XLSX from '@e965/xlsx';
import { fisleriOlustur } from './fisler.js';
import { orkaBaytlari, satirSayisi } from './orkaYaziciServisi.js';
import { ORKA_SAYFA_ADI } from './orka.js';
import { ayarlariNormallestir } from '../ayarlar.js';

const ayarlar = ayarlariNormallestir({
  subeler: [{ id: 'm', kod: 'MRK', ad: 'Merkez', matrahHesaplari: [] }],
  okcs: [{ sicilNo: 'AB0001', subeId: 'm' }],
});
// Three days of one register: every voucher has cash, card, sales and VAT, so four lines.
const fisler = fisleriOlustur(
  [1, 2, 3].map((g) => ({
    anahtar: 'AB0001__2025-03-0' + g + '__' + g, sicilNo: 'AB0001', subeId: 'm', tarih: '2025-03-0' + g, zNo: String(g), yil: '2025',
    kalemler: [{ oran: 20, tutar: 120, kdv: 20, matrah: 100 }], nakit: 100, pos: 20, aciklama: '', guncelleme: '',
  })),
  ayarlar,
  { gruplama: 'z' },
);

const hucreler = (baytlar) => XLSX.utils.sheet_to_json(XLSX.read(baytlar, { type: 'array' }).Sheets[ORKA_SAYFA_ADI], { header: 1 });

// The engine's Worker in place of the program's: it writes nothing itself, answers what the case
// tells it, and says it was used.
function sahteIsciKur(davranis, kullanilan) {
  vi.stubGlobal('Worker', function () {
    if (davranis === 'kurulamaz') throw new Error('yasak');
    const isci = {
      terminate: () => kullanilan.push('bitti'),
      postMessage: (m) => {
        kullanilan.push('işçi');
        queueMicrotask(() => {
          if (davranis === 'baslamaz') isci.onerror({ preventDefault() {} });
          else if (davranis === 'okunamaz') isci.onmessageerror({});
          else if (davranis === 'yazamaz') isci.onmessage({ data: { hata: 'bozuk' } });
          else isci.onmessage({ data: { baytlar: XLSX.write({ SheetNames: ['İşçi'], Sheets: { İşçi: XLSX.utils.aoa_to_sheet([[m.fisler.length]]) } }, { bookType: 'biff8', type: 'array' }) } });
        });
      },
    };
    return isci;
  });
}

afterEach(() => vi.unstubAllGlobals());

describe('where the Orka workbook is written', () => {
  it('counts voucher lines', () => expect(satirSayisi(fisler)).toBe(12));

  // sayfadaEnCok: the largest line count still written on the page.
  it.each([
    ['a small workbook on the page, the worker never started', 12, 'yazar', 'sayfa', []],
    ['a large one in the worker, which is ended afterwards', 11, 'yazar', 'işçi', ['işçi', 'bitti']],
    ['a worker the engine refuses: back to the page', 11, 'kurulamaz', 'sayfa', []],
    ['a worker that fails to start: back to the page', 11, 'baslamaz', 'sayfa', ['işçi', 'bitti']],
    ['an answer that cannot be read: back to the page', 11, 'okunamaz', 'sayfa', ['işçi', 'bitti']],
  ])('%s', async (_ad, sayfadaEnCok, davranis, yer, beklenen) => {
    vi.stubGlobal('window', { kabuk: {} });
    const kullanilan = [];
    sahteIsciKur(davranis, kullanilan);
    const baytlar = await orkaBaytlari(fisler, '', { sayfadaEnCok });
    expect(baytlar).toBeInstanceOf(Uint8Array);
    expect(kullanilan).toEqual(beklenen);
    if (yer === 'sayfa') expect(hucreler(baytlar)).toHaveLength(13);
    else expect(XLSX.read(baytlar, { type: 'array' }).SheetNames).toEqual(['İşçi']);
  });

  it('a workbook the worker cannot write fails, and is not tried again on the page', async () => {
    vi.stubGlobal('window', { kabuk: {} });
    const kullanilan = [];
    sahteIsciKur('yazamaz', kullanilan);
    await expect(orkaBaytlari(fisler, '', { sayfadaEnCok: 0 })).rejects.toThrow('bozuk');
    expect(kullanilan).toEqual(['işçi', 'bitti']);
  });

  it('outside the program window (no host) everything is written on the page', async () => {
    const kullanilan = [];
    sahteIsciKur('yazar', kullanilan);
    const baytlar = await orkaBaytlari(fisler, '', { sayfadaEnCok: 0 });
    expect(kullanilan).toEqual([]);
    expect(hucreler(baytlar)[1].slice(0, 3)).toEqual(['100.01', 'Mahsup', 'Kasa']);
  });
});
