import { describe, it, expect } from 'vitest';
import * as XLSX from '@e965/xlsx';
import { raporuAktar, raporYazdirmaBelgesi, raporuYazdir } from './raporlarServisi.js';
import { sayfaninYeri, sayfaYeriAciklamasi } from '../disaAktarmaYardimcilari/index.js';
import { raporOlustur, raporKayitlari, raporEtiketleri, yazdirmaOzetleri } from './raporlar.js';
import { ayarlariNormallestir } from './ayarlar.js';

const ayarlar = ayarlariNormallestir({
  firmaAdi: 'ÖRNEK GIDA PAZARLAMA LTD',
  subeler: [{ id: 'm', kod: 'MRK', ad: 'Merkez', matrahHesaplari: [] }, { id: 'k', kod: 'KDK', ad: 'Kadıköy', matrahHesaplari: [] }],
  okcs: [{ sicilNo: '0001', subeId: 'm' }, { sicilNo: '0002', subeId: 'k' }],
});
const z = (sicilNo, subeId, tarih, zNo) => ({ sicilNo, subeId, tarih, zNo, kalemler: [{ oran: 20, tutar: 120, kdv: 20, matrah: 100 }], nakit: 120, pos: 0, aciklama: '' });
const kayitlar = [z('0001', 'm', '2025-03-06', '10'), z('0001', 'm', '2025-03-05', '9'), z('0002', 'k', '2025-02-05', '3'), z('0001', 'm', '2025-03-06', '9')];
const suzgec = { bas: '2025-03-01', bit: '2025-03-31', sube: 'hepsi', okc: 'hepsi' };

it('the screen takes the period, branch and register, ordered by date, serial and Z number', () => {
  expect(raporKayitlari(kayitlar, suzgec).map((k) => k.tarih + '/' + k.zNo)).toEqual(['2025-03-05/9', '2025-03-06/9', '2025-03-06/10']);
  expect(raporKayitlari(kayitlar, { bas: '', bit: '', sube: 'k', okc: 'hepsi' }).map((k) => k.zNo)).toEqual(['3']);
  expect(raporKayitlari(kayitlar, { bas: '2025-03-06', bit: '', sube: 'hepsi', okc: '0002' })).toEqual([]);
  expect(raporEtiketleri(ayarlar, { ...suzgec, sube: 'k', okc: '0002' })).toEqual(['Dönem: 01.03.2025 – 31.03.2025', 'Şube: Kadıköy', 'ÖKC: 0002']);
});

describe('export', () => {
  const aktar = async (id, secilen, bas = '2025-03-01', bit = '2025-03-31') => {
    const s = { adlar: [], mesajlar: [] };
    s.yol = await raporuAktar({
      id, rapor: raporOlustur(id, secilen, ayarlar), kayitlar: secilen, ayarlar, bas, bit, etiketler: raporEtiketleri(ayarlar, { bas, bit }),
      bildir: (m, t) => s.mesajlar.push([t, m]),
      depo: { dosyaKaydet: async (ad, b) => { s.adlar.push(ad); s.kitap = XLSX.read(b, { type: 'array' }); return '/ev/' + ad; } },
    });
    return s;
  };

  it('the list gets one more sheet per branch with Z reports in the selection', async () => {
    const s = await aktar('liste', raporKayitlari(kayitlar, suzgec));
    expect(s.kitap.SheetNames).toEqual(['Rapor', 'MRK']);
    const satirlar = XLSX.utils.sheet_to_json(s.kitap.Sheets.MRK, { header: 1, raw: true });
    expect(satirlar[0]).toEqual(['Z Raporu Listesi · Merkez']);
    expect(satirlar.at(-1).slice(0, 5)).toEqual(['TOPLAM', '', '', '', 0]);
    expect(s.adlar).toEqual(['Z Raporu Listesi - Örnek Gıda - 2025-03.xlsx']);
    expect(s.mesajlar).toEqual([['basari', 'Excel kaydedildi: /ev/Z Raporu Listesi - Örnek Gıda - 2025-03.xlsx']]);
  });

  it('other kinds have the one sheet, named by the name before its note and the end date', async () => {
    const s = await aktar('kdv', kayitlar, '2025-02-01', '2025-03-15');
    expect(s.kitap.SheetNames).toEqual(['Rapor']);
    expect(s.adlar).toEqual(['KDV Oranı Özeti - Örnek Gıda - 2025-03-15.xlsx']);
    const satirlar = XLSX.utils.sheet_to_json(s.kitap.Sheets.Rapor, { header: 1, raw: true });
    expect(satirlar[2]).toEqual(['Dönem: 01.02.2025 – 15.03.2025   |   Şube: Tümü   |   ÖKC: Tümü']);
  });
});

describe('print', () => {
  it('the VAT report shows the row count and three sums; the list prints wide', () => {
    const r = raporOlustur('kdv', kayitlar, ayarlar);
    expect(yazdirmaOzetleri(r)).toEqual([
      { etiket: 'Satır Sayısı', deger: String(r.satirlar.length) },
      { etiket: 'Matrah', deger: '400,00\u00a0₺' },
      { etiket: 'Hesaplanan KDV', deger: '80,00\u00a0₺' },
      { etiket: 'Toplam (KDV dahil)', deger: '480,00\u00a0₺' },
    ]);
    expect(yazdirmaOzetleri(raporOlustur('liste', kayitlar, ayarlar)).map((o) => o.etiket)).toEqual(['Satır Sayısı', 'Toplam (KDV dahil)', 'Matrah', 'KDV', 'Nakit']);
    const belge = raporYazdirmaBelgesi({ id: 'liste', rapor: raporOlustur('liste', kayitlar, ayarlar), ayarlar, ...suzgec, etiketler: ['Şube: Tümü'] });
    expect(belge).toContain('Z Raporu Listesi');
    expect(belge).toContain('<td class="num">480,00</td>');
    expect(belge).toContain('<td>06.03.2025</td>');
    expect(belge).toContain('<body class="genis">');
    expect(raporYazdirmaBelgesi({ id: 'kdv', rapor: r, ayarlar, ...suzgec, etiketler: [] })).toContain('<body>');
  });

  it('a print that cannot open says why', async () => {
    const mesajlar = [];
    await raporuYazdir({ id: 'kdv', rapor: raporOlustur('kdv', kayitlar, ayarlar), ayarlar, ...suzgec, etiketler: [] }, (m, t) => mesajlar.push([t, m]), {
      yazdirmaAc: async () => { throw new Error('Dosya yazılamadı'); },
    });
    expect(mesajlar).toEqual([['hata', 'Yazdırma sayfası açılamadı: Dosya yazılamadı']]);
  });

  it('where the host says a stored page lies', () => {
    const yol = '/ev/a/Belgeler/DrovalisApp/D Ezadez/raporlar/rapor-20261217-013000.html';
    const durumlar = [
      ['Bu bilgisayarda bunu açacak bir uygulama tanımlı değil. Rapor şuraya kaydedildi: ' + yol,
        { neden: 'Bu bilgisayarda bunu açacak bir uygulama tanımlı değil', yol, tur: 'rapor' }],
      // a path that itself holds the marker's words: the last one counts
      ['x. Kılavuz şurada: /a/. Kılavuz şurada: b/index.html', { neden: 'x. Kılavuz şurada: /a/', yol: 'b/index.html', tur: 'kilavuz' }],
      ['Is a directory (os error 21)', null],
      ['. Rapor şuraya kaydedildi: ', null],
      [undefined, null],
    ];
    for (const [metin, beklenen] of durumlar) expect(sayfaninYeri(metin), String(metin)).toEqual(beklenen);
    expect(sayfaYeriAciklamasi(durumlar[0][1])).toBe(
      'Bu bilgisayarda bunu açacak bir uygulama tanımlı değil. Sayfayı bir web tarayıcısıyla açıp oradan yazdırabilir ya da PDF olarak kaydedebilirsiniz. Rapor şuraya kaydedildi: ' + yol,
    );
  });
});
