// @vitest-environment jsdom
import { describe, it, expect, beforeEach } from 'vitest';
import { zRaporuIslemleri } from './zRaporuServisi.js';
import { islemGecmisiBagla, islemGecmisiBekle, islemAdi, islemTuru } from '../islemGecmisi/index.js';

// A document store in memory; `bozuk` names keys whose writes fail.
function bellekDeposu(ilk = {}) {
  const v = new Map(Object.entries(ilk));
  const bozuk = new Set();
  return {
    v,
    bozuk,
    oku: async (a) => (v.has(a) ? v.get(a) : null),
    yaz: async (a, metin) => {
      if (bozuk.has(a)) throw new Error('Yazılamadı: disk dolu (os error 28)');
      v.set(a, metin);
    },
  };
}

const k = (sicil, tarih, z, ek = {}) => ({ anahtar: sicil + '__' + tarih + '__' + z, sicilNo: sicil, subeId: 'm', tarih, zNo: z, yil: tarih.slice(0, 4), kalemler: [], nakit: 1, pos: 0, aciklama: '', guncelleme: '', ...ek });

function kabuk(depo, { yil = 2025, kayitlar = [], aktifFirma = 'f1' } = {}) {
  const s = { yil, kayitlar, aktifFirma, mesajlar: [], yazimlar: 0, kayitYukleniyor: false };
  s.bag = () => ({
    yil: s.yil,
    kayitlar: s.kayitlar,
    aktifFirma: s.aktifFirma,
    kayitYukleniyor: s.kayitYukleniyor,
    flashMesaj: (m, t) => s.mesajlar.push([t, m]),
    // like the shell: publishes first, then writes
    kayitlariKaydet: async (dizi) => {
      s.kayitlar = dizi;
      s.yazimlar++;
      try {
        await depo.yaz('zr_' + s.aktifFirma + '_zraporu_' + s.yil, JSON.stringify(dizi));
        return true;
      } catch (h) {
        s.mesajlar.push(['hata', 'Kayıt yapılamadı: ' + h.message]);
        return false;
      }
    },
  });
  s.islemler = zRaporuIslemleri(s.bag, depo);
  return s;
}

beforeEach(() => {
  window.Drovalis = { onay: async () => true, bildir: () => {} };
});

describe('saving into another year', () => {
  it('moves an edited record and leaves it in one year only', async () => {
    const depo = bellekDeposu({ zr_f1_zraporu_2024: JSON.stringify([k('0002', '2024-05-01', '1')]) });
    const eski = k('0001', '2025-01-02', '10');
    const s = kabuk(depo, { kayitlar: [eski, k('0001', '2025-01-03', '11')] });
    expect(await s.islemler.zRaporuKaydet(k('0001', '2024-12-31', '10'), eski.anahtar)).toBe(true);
    expect(JSON.parse(depo.v.get('zr_f1_zraporu_2024')).map((x) => x.anahtar)).toEqual(['0002__2024-05-01__1', '0001__2024-12-31__10']);
    expect(s.kayitlar.map((x) => x.zNo)).toEqual(['11']);
    expect(s.mesajlar.at(-1)).toEqual(['basari', 'Z raporu 2024 yılı dosyasına kaydedildi. Görmek için yılı 2024 yapın.']);
  });

  it('when the loaded year cannot be written, the other year is put back', async () => {
    const onceki = JSON.stringify([k('0002', '2024-05-01', '1')]);
    const depo = bellekDeposu({ zr_f1_zraporu_2024: onceki });
    depo.bozuk.add('zr_f1_zraporu_2025');
    const eski = k('0001', '2025-01-02', '10');
    const s = kabuk(depo, { kayitlar: [eski] });
    expect(await s.islemler.zRaporuKaydet(k('0001', '2024-12-31', '10'), eski.anahtar)).toBe(false);
    expect(depo.v.get('zr_f1_zraporu_2024')).toBe(onceki);
    expect(s.mesajlar.at(-1)).toEqual(['hata', 'Z raporu 2024 yılına taşınamadı; iki yıl da eski haliyle duruyor.']);
  });

  it('when neither write goes through, it says exactly where the record is', async () => {
    const depo = bellekDeposu({ zr_f1_zraporu_2024: '[]' });
    const eski = k('0001', '2025-01-02', '10');
    const s = kabuk(depo, { kayitlar: [eski] });
    const yaz = depo.yaz;
    let n = 0;
    depo.yaz = async (a, m) => {
      if (++n > 1) throw new Error('Yazılamadı: salt okunur (os error 30)');
      return yaz(a, m);
    };
    expect(await s.islemler.zRaporuKaydet(k('0001', '2024-12-31', '10'), eski.anahtar)).toBe(false);
    expect(s.mesajlar.at(-1)[1]).toBe(
      'Z raporu 2024 yılı dosyasına yazıldı ama 2025 yılındaki eski kaydı silinemedi ve geri alınamadı (Yazılamadı: salt okunur (os error 30)). Kayıt şu an iki yılda da var; 2025 yılındaki eski kaydı silin.',
    );
  });

  it('a locked record is never written over, in either year', async () => {
    const depo = bellekDeposu({ zr_f1_zraporu_2024: JSON.stringify([k('0001', '2024-12-31', '10', { aktarim: { tarih: 'x', dosya: 'd', fisNo: 10 } })]) });
    const s = kabuk(depo, { kayitlar: [k('0001', '2025-01-02', '9', { aktarim: { tarih: 'x' } })] });
    expect(await s.islemler.zRaporuKaydet(k('0001', '2024-12-31', '10'), null)).toBe(false);
    expect(await s.islemler.zRaporuKaydet(k('0001', '2025-01-02', '9'), null)).toBe(false);
    expect(await s.islemler.zRaporuSil('0001__2025-01-02__9')).toBe(false);
    const kilit = 'Muhasebeye aktarılmış Z raporu kilitlidir: değiştirilemez ve silinemez. Önce “Aktarımı geri al” ile aktarımı geri alın.';
    expect(s.mesajlar.map((m) => m[1])).toEqual([kilit, kilit, kilit]);
    expect(s.yazimlar).toBe(0);
  });
});

describe('export marks', () => {
  const ciftler = [['0001__2025-03-05__1147', 1147]];

  it('a failed save leaves the loaded records unmarked', async () => {
    const depo = bellekDeposu();
    depo.bozuk.add('zr_f1_zraporu_2025');
    const s = kabuk(depo, { kayitlar: [k('0001', '2025-03-05', '1147')] });
    expect(await s.islemler.aktarildiIsaretle(ciftler, '/ev/a.xls', { firmaId: 'f1', yil: 2025 })).toBe(false);
    expect(s.kayitlar[0].aktarim).toBeUndefined();
    expect(s.mesajlar.some(([, m]) => m.includes('işaretlendi'))).toBe(false);
    // The workbook exists; the notice says so and that its vouchers are still unmarked.
    expect(s.mesajlar.at(-1)).toEqual(['hata', 'Excel kaydedildi: /ev/a.xls. Ancak Z raporlarının "aktarıldı" işareti kaydedilemedi; fişleri bu dosyada olan raporlar hâlâ işaretsiz ve bir sonraki dışa aktarmada yeniden yer alır.']);

    // Another firm's year, written straight to its document.
    const d2 = bellekDeposu({ zr_f1_zraporu_2025: JSON.stringify([k('0001', '2025-03-05', '1147')]) });
    d2.bozuk.add('zr_f1_zraporu_2025');
    const s2 = kabuk(d2, { aktifFirma: 'f2', yil: 2026 });
    expect(await s2.islemler.aktarildiIsaretle(ciftler, '/ev/a.xls', { firmaId: 'f1', yil: 2025 })).toBe(false);
    expect(s2.mesajlar).toEqual([['hata', 'Excel kaydedildi: /ev/a.xls. Ancak Z raporlarının "aktarıldı" işareti kaydedilemedi (Yazılamadı: disk dolu (os error 28)); fişleri bu dosyada olan raporlar hâlâ işaretsiz ve bir sonraki dışa aktarmada yeniden yer alır.']]);
  });

  it('go to the firm and year of the exported vouchers even after a switch', async () => {
    const depo = bellekDeposu({ zr_f1_zraporu_2025: JSON.stringify([k('0001', '2025-03-05', '1147'), k('0001', '2025-03-06', '1148')]) });
    const s = kabuk(depo, { aktifFirma: 'f2', yil: 2026, kayitlar: [k('0001', '2026-01-01', '1')] });
    expect(await s.islemler.aktarildiIsaretle(ciftler, '/ev/a.xls', { firmaId: 'f1', yil: 2025 })).toBe(true);
    const yazilan = JSON.parse(depo.v.get('zr_f1_zraporu_2025'));
    expect(yazilan[0].aktarim).toMatchObject({ dosya: '/ev/a.xls', fisNo: 1147 });
    expect(yazilan[1]).not.toHaveProperty('aktarim');
    expect(s.kayitlar[0]).not.toHaveProperty('aktarim');
    expect(s.yazimlar).toBe(0);
    expect(s.mesajlar.at(-1)).toEqual(['basari', 'Excel kaydedildi: /ev/a.xls — 1 Z raporu "aktarıldı" olarak işaretlendi.']);
  });
});

it('undo of an export and delete write the loaded year', async () => {
  const depo = bellekDeposu();
  islemGecmisiBagla(depo);
  const kilitli = k('0001', '2025-03-05', '1147', { aktarim: { tarih: 't', dosya: 'd', fisNo: 1 } });
  const s = kabuk(depo, { kayitlar: [kilitli, k('0001', '2025-03-06', '1148')] });
  expect(await s.islemler.aktarimiGeriAl(kilitli)).toBe(true);
  expect(s.kayitlar[0].aktarim).toBeNull();
  expect(await s.islemler.zRaporuSil(kilitli.anahtar)).toBe(true);
  expect(s.kayitlar.map((x) => x.zNo)).toEqual(['1148']);
  expect(s.mesajlar.map((m) => m[1])).toEqual(['Aktarım geri alındı.', 'Z raporu silindi.']);
  // The undo's question promises an audit entry: it is written, before the deletion's.
  await islemGecmisiBekle();
  const gunluk = JSON.parse(depo.v.get('zr_islem_gecmisi'));
  expect(gunluk.map((g) => [g.kod, g.kayit])).toEqual([['aktarim.geri_alindi', 'Z raporu'], ['kayit.silindi', 'Z raporu']]);
  expect(gunluk[0].ayrinti).toContain('1147');
  expect(gunluk[0].ayrinti.endsWith('(d)')).toBe(true);
  expect([islemAdi('aktarim.geri_alindi'), islemTuru('aktarim.geri_alindi')]).toEqual(['Aktarım geri alındı', 'kayit']);
  islemGecmisiBagla(null);
});
