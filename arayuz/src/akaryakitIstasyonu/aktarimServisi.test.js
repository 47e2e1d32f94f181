import { describe, it, expect } from 'vitest';
import * as XLSX from '@e965/xlsx';
import { aktarimiYap, ornekDosyayiKaydet } from './aktarimServisi.js';
import { baslikSatiriBul, satirlariCoz, csvSatirlari } from './fisAktarimi.js';

const AYARLAR = { okcs: [{ sicilNo: '0132', subeId: 'm', cinsler: ['Motorin'] }] };
const BASLIK = 'Tarih;Z-Seri;Z-No;Fiş No;Cinsi;Miktar;Tutar;Müşteri;Araç Plaka No';

// n good lines spread over the given years (each with its Z report), plus one error line.
function dosya(n, yillar = ['2026']) {
  const satirlar = [BASLIK];
  for (let i = 0; i < n; i++) satirlar.push('14.03.' + yillar[i % yillar.length] + ';0132;7;' + (i + 1) + ';Motorin;1;40;Ada Nakliyat;34 ab ' + (i % 3));
  satirlar.push('14.03.2026;0999;7;x;Motorin;1;40;;');
  const cells = csvSatirlari(satirlar.join('\n'));
  const { baslikIndeksi, eslesme } = baslikSatiriBul(cells);
  return satirlariCoz(cells, baslikIndeksi, eslesme, AYARLAR);
}

// A store of years in memory with the hooks the body hands in; `bozuk` years fail to write.
function ortam({ yillar = ['2026'], ekranYili = '2026', yedek = '/y/TamYedek.vzr', cevap = false, bozuk = [] } = {}) {
  const belgeler = {};
  for (const y of yillar) belgeler[y] = { zSatirlari: [{ sicilNo: '0132', tarih: y + '-03-14', zNo: '7' }], fisler: [] };
  const o = { belgeler, yedekler: 0, sorular: [], yazilan: [], toastlar: [], kayitlar: [], hatirlanan: null };
  let id = 0;
  o.secenek = {
    ekranYili,
    yukle: async (ys) => Object.fromEntries(ys.map((y) => [y, structuredClone(belgeler[y] || { zSatirlari: [], fisler: [] })])),
    ekranaYaz: async (liste) => {
      if (bozuk.includes(ekranYili)) throw new Error('Disk dolu');
      belgeler[ekranYili].fisler = liste;
      o.yazilan.push(ekranYili);
    },
    yilaYaz: async (y, liste) => {
      if (bozuk.includes(y)) throw new Error('Disk dolu');
      belgeler[y].fisler = liste;
      o.yazilan.push(y);
    },
    yedekAl: async () => {
      o.yedekler++;
      return yedek;
    },
    sor: async (soru) => {
      o.sorular.push(soru);
      return cevap;
    },
    hatirla: async (c) => {
      o.hatirlanan = c;
    },
    kaydet: (kod, alanlar) => o.kayitlar.push({ kod, ...alanlar }),
    bildir: (metin, tur) => o.toastlar.push({ metin, tur }),
    yeniId: () => 'y' + ++id,
  };
  return o;
}

describe('carrying out an import', () => {
  it('backs up silently above 100 lines only; without a backup it asks and a refusal writes nothing', async () => {
    const cases = [
      // lines, backup path, answer → backups taken, questions, years written
      [100, '/y/a.vzr', false, 0, 0, ['2026']],
      [101, '/y/a.vzr', false, 1, 0, ['2026']],
      [101, null, false, 1, 1, []],
      [101, null, true, 1, 1, ['2026']],
    ];
    for (const [n, yedek, cevap, yedekler, sorular, yazilan] of cases) {
      const o = ortam({ yedek, cevap });
      const s = await aktarimiYap(dosya(n), o.secenek);
      expect([n, yedek, cevap, o.yedekler, o.sorular.length, o.yazilan]).toEqual([n, yedek, cevap, yedekler, sorular, yazilan]);
      expect(s === null).toBe(!yazilan.length);
      if (sorular) {
        expect(o.sorular[0]).toEqual({
          baslik: 'Güvenlik yedeği alınamadı. Yine de aktarılsın mı?',
          aciklama: '101 satır aktarılacak. Aktarmadan önce alınan yedek olmadan geri dönüş en son yedekten yapılır.',
          onayMetni: 'Yine de aktar',
          tehlikeli: true,
        });
      }
      if (!yazilan.length) expect([o.kayitlar, o.toastlar, o.hatirlanan]).toEqual([[], [], null]);
    }
  });

  it('a finished import writes each year, remembers customers, leaves an audit entry and a toast', async () => {
    const o = ortam({ yillar: ['2025', '2026'] });
    const s = await aktarimiYap(dosya(4, ['2025', '2026']), o.secenek);
    expect(s.yazilan).toEqual(['2025', '2026']);
    expect(o.yazilan).toEqual(['2025', '2026']);
    expect(o.belgeler['2025'].fisler.map((f) => f.fisNo)).toEqual(['1', '3']);
    expect(o.hatirlanan).toEqual([0, 1, 2].map((i) => ({ musteri: 'Ada Nakliyat', plaka: '34 AB ' + i })));
    expect(o.kayitlar).toEqual([{ kod: 'ice_aktarma.yapildi', kayit: 'Fatura fişleri', ayrinti: '4 eklendi, 0 güncellendi, 1 atlandı' }]);
    expect(o.toastlar).toEqual([{ metin: 'Aktarım bitti: 4 eklendi, 0 güncellendi, 1 atlandı.', tur: 'basari' }]);

    // the same file again: every slip updated, none added; the ids stay
    const idler = o.belgeler['2026'].fisler.map((f) => f.id);
    const ikinci = await aktarimiYap(dosya(4, ['2025', '2026']), o.secenek);
    expect(ikinci.plan.ozet).toMatchObject({ eklenecek: 0, guncellenecek: 4, hata: 1 });
    expect(o.belgeler['2026'].fisler.map((f) => f.id)).toEqual(idler);
    expect(o.toastlar.at(-1).metin).toBe('Aktarım bitti: 0 eklendi, 4 güncellendi, 1 atlandı.');
  });

  it('plans again on the data of this moment, not on what the check saw', async () => {
    const o = ortam();
    const cozulen = dosya(2);
    // a slip saved between the check and the import
    o.belgeler['2026'].fisler = [{ id: 'el', sicilNo: '0132', tarih: '2026-03-14', zNo: '7', fisNo: '1', cinsi: 'Motorin', miktar: 9, tutar: 9 }];
    const s = await aktarimiYap(cozulen, o.secenek);
    expect(s.plan.ozet).toMatchObject({ eklenecek: 1, guncellenecek: 1 });
    expect(o.belgeler['2026'].fisler.find((f) => f.id === 'el')).toMatchObject({ miktar: 1, tutar: 40 });
  });

  it('a failed write says exactly which years hold the import and gives no result', async () => {
    const cases = [
      // on screen, failing year → the toast
      ['2027', ['2026'], 'Aktarım sırasında hata: 2026 yılının fişleri yazılamadı: Disk dolu. Aktarılan yıllar: 2025. Aktarılamayan yıllar: 2026, 2027.'],
      ['2026', ['2025'], 'Aktarım sırasında hata: 2025 yılının fişleri yazılamadı: Disk dolu. Hiçbir yılın fişi değişmedi.'],
      ['2027', ['2027'], 'Fatura fişi kaydedilemedi: Disk dolu. Aktarılan yıllar: 2025, 2026. Aktarılamayan yıllar: 2027.'],
    ];
    for (const [ekranYili, bozuk, mesaj] of cases) {
      const o = ortam({ yillar: ['2025', '2026', '2027'], ekranYili, bozuk });
      expect(await aktarimiYap(dosya(6, ['2025', '2026', '2027']), o.secenek)).toBeNull();
      expect(o.toastlar).toEqual([{ metin: mesaj, tur: 'hata' }]);
      expect(o.hatirlanan).toBeNull();
      const yazilan = o.yazilan;
      expect(o.kayitlar).toEqual(
        yazilan.length ? [{ kod: 'ice_aktarma.yapildi', kayit: 'Fatura fişleri', ayrinti: 'yarıda kaldı; ' + mesaj.slice(mesaj.indexOf('Aktarılan')) }] : [],
      );
      for (const y of bozuk) expect(o.belgeler[y].fisler).toEqual([]);
    }
  });

  it('a year that cannot be read stops the import before anything is written', async () => {
    const o = ortam();
    o.secenek.yukle = async () => {
      throw new Error('2025 yılının Z raporları okunamadı: bozuk');
    };
    expect(await aktarimiYap(dosya(3), o.secenek)).toBeNull();
    expect(o.toastlar).toEqual([{ metin: 'Aktarım sırasında hata: 2025 yılının Z raporları okunamadı: bozuk', tur: 'hata' }]);
    expect([o.yazilan, o.yedekler, o.kayitlar]).toEqual([[], 0, []]);
  });
});

describe('the sample file', () => {
  it('is saved through the dialog with the sample headers; a cancel says nothing, a failure says so', async () => {
    const toastlar = [];
    const bildir = (metin, tur) => toastlar.push({ metin, tur });
    let kaydedilen;
    const depo = {
      dosyaKaydet: async (ad, b) => {
        kaydedilen = { ad, b };
        return '/ev/ornek.xlsx';
      },
    };
    expect(await ornekDosyayiKaydet({ depo, bildir, dosyaAdi: 'Fiş aktarımı örnek dosyası - 2026-03-14.xlsx' })).toBe('/ev/ornek.xlsx');
    expect(kaydedilen.ad).toBe('Fiş aktarımı örnek dosyası - 2026-03-14.xlsx');
    const kitap = XLSX.read(kaydedilen.b, { type: 'array', cellStyles: true });
    expect(kitap.SheetNames).toEqual(['Fişler']);
    const sayfa = kitap.Sheets['Fişler'];
    expect(XLSX.utils.sheet_to_json(sayfa, { header: 1 })).toEqual([
      ['Sıra No', 'Tarih', 'Z-Seri', 'Z-No', 'Fiş No', 'Araç Plaka No', 'Cinsi', 'Miktar', 'Birim Fiyat', 'Tutar', 'Müşteri', 'Açıklama'],
    ]);
    expect(sayfa['!cols'].map((c) => c.wch)).toEqual([8, 12, 10, 10, 10, 18, 12, 12, 12, 14, 28, 24]);
    expect(toastlar).toEqual([{ metin: 'Örnek dosya kaydedildi: /ev/ornek.xlsx', tur: 'basari' }]);

    depo.dosyaKaydet = async () => null;
    expect(await ornekDosyayiKaydet({ depo, bildir, dosyaAdi: 'a.xlsx' })).toBeNull();
    depo.dosyaKaydet = async () => {
      throw new Error('Yazılamadı: izin yok');
    };
    expect(await ornekDosyayiKaydet({ depo, bildir, dosyaAdi: 'a.xlsx' })).toBeNull();
    expect(toastlar.slice(1)).toEqual([{ metin: 'Örnek dosya kaydedilemedi: Yazılamadı: izin yok', tur: 'hata' }]);
  });
});
