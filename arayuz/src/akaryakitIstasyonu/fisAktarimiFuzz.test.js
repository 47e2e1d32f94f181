import { describe, it, expect } from 'vitest';
import { csvSatirlari, dosyaSatirlari } from './aktarimDosyasi.js';
import { baslikSatiriBul, satirlariCoz, aktarimPlani, hataRaporuTablosu, ORNEK_BASLIKLAR } from './fisAktarimi.js';
import { uretec } from './sinamaUreteci.js';

const AYARLAR = { okcs: [{ sicilNo: '0132', subeId: 'merkez', cinsler: ['Benzin', 'Motorin'] }, { sicilNo: '0340', cinsler: ['LPG'] }] };
const YILLAR = {
  2026: {
    zSatirlari: [{ sicilNo: '0132', tarih: '2026-03-14', zNo: '7' }, { sicilNo: '0340', tarih: '2026-03-14', zNo: '1' }, null],
    fisler: [
      { id: 'a', sicilNo: '0132', tarih: '2026-03-14', zNo: '7', cinsi: 'Motorin', miktar: 1, tutar: 1, fisNo: '7' },
      { id: 'b', sicilNo: '0340', tarih: '2026-03-14', zNo: '1', cinsi: 'LPG', miktar: '0,5', tutar: 1, fisNo: '', plaka: null },
      null,
    ],
  },
};
const PARCALAR = [
  ';', ',', '\t', '"', '""', '\r', '\n', '\r\n', ' ', '\ufeff', '0132', '0340', '7', '1', '14.03.2026', '2026-03-14', '31.02.2026',
  'Motorin', 'lpg', 'Benzin 2', '1.234,50', '0.500', '-5', '12a', 'TL', '₺', 'Şahin', 'İĞDIR', '=1+1', '#N/A', '',
];

function planiDenetle(satirlar) {
  const { baslikIndeksi, basliklar, eslesme } = baslikSatiriBul(satirlar);
  const cozulen = satirlariCoz(satirlar, baslikIndeksi, eslesme, AYARLAR);
  let n = 0;
  const plan = aktarimPlani(cozulen, YILLAR, { yeniId: () => 'y' + ++n });
  expect(plan.satirlar.length).toBe(cozulen.length);
  for (const s of plan.satirlar) {
    expect(['tamam', 'uyari', 'hata']).toContain(s.durum);
    expect(s.durum === 'hata').toBe(s.islem === null);
    if (s.durum !== 'tamam') expect(s.nedenler.length).toBeGreaterThan(0);
  }
  const o = plan.ozet;
  expect(o.tamam + o.uyari + o.hata).toBe(o.toplam);
  expect(o.eklenecek + o.guncellenecek).toBe(o.tamam + o.uyari);
  // Only 2026 has Z reports: its new list keeps both stored slips and holds every added one.
  expect(Object.keys(plan.yeniListeler)).toEqual(o.eklenecek + o.guncellenecek ? ['2026'] : []);
  if (plan.yeniListeler[2026]) expect(plan.yeniListeler[2026].length).toBe(2 + o.eklenecek);
  hataRaporuTablosu(plan, basliklar, eslesme);
}

describe('random files', () => {
  it('random bytes and random cells never throw and every line gets a status', async () => {
    const rnd = uretec(20260314);
    const tam = (n) => Math.floor(rnd() * n);
    for (let i = 0; i < 200; i++) {
      const bayt = Uint8Array.from({ length: tam(400) }, () => tam(256));
      planiDenetle(await dosyaSatirlari(bayt));
      if (i % 10 === 0) {
        // Bytes that claim to be a workbook: lines, or the one Turkish error of a damaged workbook.
        const kitap = Uint8Array.from([...(i % 20 ? [0x50, 0x4b, 3, 4] : [0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1]), ...bayt]);
        let satirlar = null;
        try {
          satirlar = await dosyaSatirlari(kitap);
        } catch (e) {
          expect(e.message).toMatch(/^Çalışma kitabı /);
        }
        if (satirlar) planiDenetle(satirlar);
      }

      let metin = i % 2 ? ORNEK_BASLIKLAR.join(PARCALAR[tam(3)]) + '\n' : '';
      for (let k = tam(60); k > 0; k--) metin += PARCALAR[tam(PARCALAR.length)];
      const satirlar = csvSatirlari(metin);
      expect(satirlar.every((s) => Array.isArray(s) && s.length > 0 && s.every((h) => typeof h === 'string'))).toBe(true);
      planiDenetle(satirlar);

      const hucre = () => [tam(1e6) - 5e5, rnd() * 1e5, NaN, Infinity, true, null, undefined, new Date(tam(4e12)), PARCALAR[tam(PARCALAR.length)]][tam(9)];
      planiDenetle([
        ['Tarih', 'Z-Seri', 'Z-No', 'Cinsi', 'Miktar', 'Tutar', 'Birim Fiyat', 'Plaka', 'Müşteri'],
        ...Array.from({ length: tam(15) }, () => Array.from({ length: tam(11) }, hucre)),
      ]);
    }
  }, 60000);
});
