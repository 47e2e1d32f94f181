import { describe, it, expect } from 'vitest';
import { listeSatirlari, listeToplamlari, varsayilanDonem, aktarimRozeti } from './kancalar.js';
import { ayarlariNormallestir } from './ayarlar.js';
import { ZRAPORU_LISTESI_VARSAYILAN as V, SINIR_YOK } from '../uygulamaKabugu/listeler.js';
import { gunMetni } from '../uygulamaKabugu/tarihler.js';

const ayarlar = ayarlariNormallestir({
  subeler: [{ id: 'm', kod: 'MRK', ad: 'Merkez', matrahHesaplari: [] }, { id: 'k', kod: 'KDK', ad: 'Kadıköy', matrahHesaplari: [] }],
  okcs: [{ sicilNo: '0001', subeId: 'm' }, { sicilNo: '0002', subeId: 'k' }],
});
const z = (sicil, sube, tarih, zNo, tutarlar, ek = {}) => ({
  anahtar: sicil + '__' + tarih + '__' + zNo, sicilNo: sicil, subeId: sube, tarih, zNo,
  kalemler: Object.entries(tutarlar).map(([oran, tutar]) => ({ matrahId: null, oran: Number(oran), tutar, kdv: 0, matrah: tutar, kdvElle: false })),
  nakit: Object.values(tutarlar).reduce((s, x) => s + x, 0), pos: 0, ...ek,
});
const kayitlar = [
  z('0001', 'm', '2025-02-10', '5', { 20: 100 }),
  z('0002', 'k', '2025-03-02', '9', { 1: 50, 20: 0 }),
  z('0001', 'm', '2025-03-02', '7', { 20: 30.1 }),
  z('0001', 'm', '2025-03-02', '10', { 20: 0.2 }),
  z('0001', 'm', '2024-12-31', '4', { 20: 1 }),
];
const zler = (d) => listeSatirlari(kayitlar, { ...V, ...d }, ayarlar, 2025).map((k) => k.sicilNo + '/' + k.zNo);

describe('the Z report list', () => {
  it.each([
    // state, visible rows in order
    [{}, ['0001/10', '0001/7', '0002/9']],
    [{ bas: SINIR_YOK, bit: SINIR_YOK }, ['0001/10', '0001/7', '0002/9', '0001/5', '0001/4']],
    [{ bas: '2025-01-01', bit: SINIR_YOK }, ['0001/10', '0001/7', '0002/9', '0001/5']],
    [{ bas: '2024-01-01' }, ['0001/10', '0001/7', '0002/9']],
    [{ sube: 'k', bas: SINIR_YOK }, ['0002/9']],
    [{ okc: '0001' }, ['0001/10', '0001/7']],
    [{ oran: '20' }, ['0001/10', '0001/7']],
    [{ ara: 'kadıköy' }, ['0002/9']],
    [{ ara: 'MRK 0001 7' }, ['0001/7']],
    [{ sira: 'zNo' }, ['0001/7', '0002/9', '0001/10']],
    [{ sira: '-oran20' }, ['0001/7', '0001/10', '0002/9']],
  ])('%j', (durum, beklenen) => {
    expect(zler(durum)).toEqual(beklenen);
  });

  it('defaults to the latest month of the year, totals the whole filtered list', () => {
    expect(varsayilanDonem(kayitlar, 2025)).toEqual({ bas: '2025-03-01', bit: '2025-03-31' });
    expect(varsayilanDonem(kayitlar, 2023)).toEqual({ bas: '', bit: '' });
    const t = listeToplamlari(listeSatirlari(kayitlar, V, ayarlar, 2025), ayarlar);
    expect(t).toMatchObject({ tutar: 80.3, nakit: 80.3, pos: 0, oranlar: { 0: 0, 1: 50, 10: 0, 20: 30.3 } });
  });

  it.each([
    [{ kalemler: [], nakit: 0, pos: 0 }, 'Sıfır · aktarılmaz', 'Sıfır tutarlı Z raporu muhasebe fişlerine eklenmez'],
    [{ nakit: 5, pos: 0, kalemler: [{ tutar: 5 }], aktarim: { tarih: '2025-03-07T08:00:00.000Z', dosya: '/ev/a.xls', fisNo: 12 } }, 'Aktarıldı 07.03.2025', '/ev/a.xls · Fiş 12'],
    [{ nakit: 5, pos: 0, kalemler: [{ tutar: 5 }], aktarim: null }, 'Aktarılmadı', ''],
  ])('badge of %j', (k, metin, baslik) => {
    expect(aktarimRozeti(k, gunMetni)).toMatchObject({ metin, baslik });
  });
});
