import { describe, it, expect } from 'vitest';
import * as XLSX from '@e965/xlsx';
import { dosyayiHazirla, hucreGorunumu, suzgecSecenekleri, suzgecle, sonucKutusu, hataRaporuKitabi, MESAJLAR } from './aktarimSihirbazi.js';
import { satirlariCoz, aktarimPlani } from './fisAktarimi.js';

const metin = (s) => new TextEncoder().encode(s);
const kitap = (satirlar, tur = 'xlsx') => {
  const k = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(k, XLSX.utils.aoa_to_sheet(satirlar), 'A');
  return new Uint8Array(XLSX.write(k, { bookType: tur, type: 'array' }));
};
function parolali() {
  const c = XLSX.CFB.utils.cfb_new();
  XLSX.CFB.utils.cfb_add(c, '/EncryptionInfo', new Uint8Array([4, 0, 4, 0, 0x40, 0, 0, 0, ...new Array(200).fill(0)]));
  XLSX.CFB.utils.cfb_add(c, '/EncryptedPackage', new Uint8Array(600));
  return new Uint8Array(XLSX.CFB.write(c, { type: 'array' }));
}
const PNG = Uint8Array.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 0x49, 0x48, 0x44, 0x52]);
const BASLIK = 'Tarih;Z-Seri;Z-No;Cinsi;Miktar;Tutar';

describe('reading the chosen file', () => {
  it('bad input ends in one clear message', async () => {
    const cases = [
      ['empty file', new Uint8Array(0), MESAJLAR.bos],
      ['no bytes at all', null, MESAJLAR.bos],
      ['an image', PNG, MESAJLAR.okunamadi],
      ['a zip that is no workbook', Uint8Array.from([0x50, 0x4b, 3, 4, 9, 9, 9]), MESAJLAR.okunamadi],
      ['password-protected workbook', parolali(), 'Çalışma kitabı parolayla korunuyor; parolasız bir kopyası seçilmeli.'],
      ['header only', metin(BASLIK + '\n;;\n'), MESAJLAR.satirYok],
      ['empty sheet', kitap([]), MESAJLAR.satirYok],
      ['too many CSV lines', metin(BASLIK + '\n' + '1;2;3;4;5;6\n'.repeat(12)), 'Dosya çok büyük: bir aktarımda en çok 10 satır alınır. Dosyayı parçalara bölüp ayrı ayrı aktarın.'],
      ['too many sheet rows', kitap([['Tarih', 'Tutar'], ...Array.from({ length: 20 }, () => [1, 2])]), 'Dosya çok büyük: bir aktarımda en çok 10 satır alınır. Dosyayı parçalara bölüp ayrı ayrı aktarın.'],
    ];
    for (const [ad, veri, mesaj] of cases) expect([ad, await dosyayiHazirla(veri, { enCok: 10 })]).toEqual([ad, { hata: mesaj }]);
  });

  it('a readable file gives the header, its names, the preset mapping and the first data line', async () => {
    const cases = [
      ['CSV', metin('Rapor\n\n' + BASLIK + ';Plaka\n;;\n14.03.2026;0132;7;Motorin;1;40;34 AB 1'), 2, 4],
      ['sheet starting lower down', (() => {
        const k = XLSX.utils.book_new();
        XLSX.utils.book_append_sheet(k, XLSX.utils.aoa_to_sheet([BASLIK.split(';').concat('Plaka'), [46095, '0132', 7, 'Motorin', 1, 40, '34 AB 1']], { origin: 'A4' }), 'A');
        return new Uint8Array(XLSX.write(k, { bookType: 'biff8', type: 'array' }));
      })(), 3, 4],
    ];
    for (const [ad, veri, baslik, ilk] of cases) {
      const h = await dosyayiHazirla(veri, { ad: 'fisler.csv' });
      expect([ad, h.baslikIndeksi, h.ilkVeri, h.ad, h.basliklar]).toEqual([ad, baslik, ilk, 'fisler.csv', ['Tarih', 'Z-Seri', 'Z-No', 'Cinsi', 'Miktar', 'Tutar', 'Plaka']]);
      expect(h.eslesme).toMatchObject({ tarih: 0, sicilNo: 1, zNo: 2, cinsi: 3, miktar: 4, tutar: 5, plaka: 6, fisNo: null });
    }
    // no header that names a date and an amount: the first line is the header, nothing mapped
    const h = await dosyayiHazirla(metin('a;b\n1;2'));
    expect([h.baslikIndeksi, h.basliklar, h.eslesme.tarih, h.eslesme.tutar]).toEqual([0, ['a', 'b'], null, null]);
  });

  it('reads a large file in slices with progress and stops when asked', async () => {
    const veri = metin(BASLIK + '\n' + '14.03.2026;0132;7;Motorin;1;40\n'.repeat(10000));
    const adimlar = [];
    const h = await dosyayiHazirla(veri, { dilim: 50000, ilerleme: (i) => adimlar.push(i) });
    expect(h.satirlar.length).toBe(10001);
    expect(adimlar.length).toBeGreaterThan(1);
    expect(adimlar.every((a, i) => i === 0 || a.yapilan > adimlar[i - 1].yapilan)).toBe(true);
    let n = 0;
    expect(await dosyayiHazirla(veri, { dilim: 50000, iptalMi: () => ++n > 2 })).toBeNull();
  });
});

describe('what the steps show', () => {
  it('raw cells as the tables show them', () => {
    const cases = [
      ['tarih', 46095, '14.03.2026'],
      ['tarih', 12, '12'],
      ['tarih', '14.3.2026', '14.3.2026'],
      ['miktar', 12.5, '12,50'],
      ['tutar', 1234.5, '1.234,50'],
      ['zNo', 7, '7'],
      ['musteri', '  ', '—'],
      ['fisNo', undefined, '—'],
    ];
    for (const [alan, deger, beklenen] of cases) expect([alan, deger, hucreGorunumu(alan, deger)]).toEqual([alan, deger, beklenen]);
  });

  const AYARLAR = { okcs: [{ sicilNo: '0132', cinsler: ['Motorin'] }] };
  const satirlar = [
    ['Tarih', 'Z-Seri', 'Z-No', 'Cinsi', 'Miktar', 'Tutar'],
    [46095, '0132', '7', 'Motorin', 1, 40],
    ['14.03.2026', '0132', '7', 'Motorin', 0, 40],
    ['31.02.2026', '0132', '7', 'Motorin', 1, 40],
  ];
  const eslesme = { tarih: 0, sicilNo: 1, zNo: 2, cinsi: 3, miktar: 4, tutar: 5, fisNo: null, plaka: null, musteri: null, birimFiyat: null, aciklama: null };
  const plan = aktarimPlani(satirlariCoz(satirlar, 0, eslesme, AYARLAR), { 2026: { zSatirlari: [{ sicilNo: '0132', tarih: '2026-03-14', zNo: '7' }], fisler: [] } });

  it('filters with their counts and the result box', () => {
    expect(suzgecSecenekleri(plan).map((s) => s.ad)).toEqual(['Tümü (3)', 'Hatalı ve uyarılı (2)', 'Hatalı (1)', 'Uyarılı (1)', 'Sorun yok (1)']);
    expect(suzgecle(plan, 'sorunlu').map((s) => s.excelSatir)).toEqual([3, 4]);
    expect(sonucKutusu(plan)).toEqual({
      tur: 'uyari',
      metin: '2 fiş eklendi, 0 fiş güncellendi, 1 satır atlandı. Atlanan satırları düzeltip dosyayı yeniden aktarabilirsiniz; aktarılmış fişler çoğalmaz.',
    });
    expect(sonucKutusu({ ozet: { eklenecek: 0, guncellenecek: 3, hata: 0 } })).toEqual({ tur: 'basari', metin: '0 fiş eklendi, 3 fiş güncellendi, 0 satır atlandı.' });
  });

  it('the error report: title, firm, the file line ("seçilen dosya" without a name) and the lines not in order', () => {
    const k = hataRaporuKitabi({ plan, basliklar: satirlar[0], eslesme, firmaAdi: 'Kurgu Petrol', dosyaAdi: null });
    const okunan = XLSX.read(XLSX.write(k, { bookType: 'xlsx', type: 'array' }), { type: 'array' });
    expect(okunan.SheetNames).toEqual(['Hata raporu']);
    const s = XLSX.utils.sheet_to_json(okunan.Sheets['Hata raporu'], { header: 1, raw: false, defval: '' });
    expect(s.slice(0, 3).map((r) => r[0])).toEqual([
      'Fiş aktarımı hata raporu',
      'Kurgu Petrol',
      'Dosya: seçilen dosya · 2 satır (hatalı satırlar aktarılmaz, uyarılı satırlar aktarılır)',
    ]);
    const govde = s.slice(s.findIndex((r) => r[0] === 'Satır') + 1);
    expect(govde.map((r) => r.slice(0, 4))).toEqual([
      ['3', 'Uyarılı', 'Miktar boş; yalnız tutar düşülür', '14.03.2026'],
      ['4', 'Hatalı', 'Tarih okunamadı: “31.02.2026”', '31.02.2026'],
    ]);
  });
});
