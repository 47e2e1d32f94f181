// A year of a general business with five registers: 1,825 Z reports of four VAT lines each,
// and the settings that name the registers. Writes f_ana_ayarlar.json and
// f_ana_zraporu-<year>.json into the given folder.
import fs from 'node:fs';
import path from 'node:path';

const yuvarla2 = (n) => Math.round((n + Number.EPSILON) * 100) / 100;
const kdv = (t, r) => yuvarla2(t * (r / (100 + r)));

export function genelYili(klasor, yil) {
  const ORANLAR = [0, 1, 10, 20];
  const ayarlar = {
    firmaAdi: 'Ölçüm Gıda',
    subeler: [
      { id: 'merkez', kod: 'MRK', ad: 'Merkez', matrahHesaplari: ORANLAR.map((o, i) => ({ id: 'm' + o, oran: o, kod: '600.' + String(o).padStart(2, '0'), ad: 'Satış %' + o, sira: i })) },
      { id: 'sube2', kod: 'KDK', ad: 'Kadıköy', matrahHesaplari: ORANLAR.map((o) => ({ id: 'k' + o, oran: o, kod: '600.K' + o, ad: 'Kadıköy %' + o })) },
    ],
    okcs: ['0001', '0002', '0003', 'K0004', 'K0005'].map((s, i) => ({ sicilNo: s, ad: '', subeId: i < 3 ? 'merkez' : 'sube2' })),
  };
  let tohum = 12345;
  const r = () => ((tohum = (tohum * 1664525 + 1013904223) >>> 0) / 2 ** 32);
  const kayitlar = [];
  const gun = new Date(Date.UTC(yil, 0, 1));
  for (let g = 0; g < 365; g++) {
    const t = new Date(gun.getTime() + g * 86400000).toISOString().slice(0, 10);
    ayarlar.okcs.forEach((o, i) => {
      const on = i < 3 ? 'm' : 'k';
      const kalemler = ORANLAR.map((oran) => {
        const tutar = Math.round(r() * 500000) / 100;
        const v = kdv(tutar, oran);
        return { matrahId: on + oran, oran, tutar, kdv: v, matrah: yuvarla2(tutar - v), kdvElle: false };
      });
      const T = kalemler.reduce((s, k) => s + k.tutar, 0);
      const pos = yuvarla2(T * r());
      kayitlar.push({
        anahtar: o.sicilNo + '__' + t + '__' + (1000 + g), sicilNo: o.sicilNo, subeId: o.subeId, tarih: t, zNo: String(1000 + g), yil: String(yil),
        kalemler, nakit: yuvarla2(T - pos), pos, aciklama: '', guncelleme: '2026-01-01T00:00:00.000Z',
      });
    });
  }
  fs.mkdirSync(klasor, { recursive: true });
  fs.writeFileSync(path.join(klasor, 'f_ana_ayarlar.json'), JSON.stringify(ayarlar));
  fs.writeFileSync(path.join(klasor, `f_ana_zraporu-${yil}.json`), JSON.stringify(kayitlar));
  return kayitlar.length;
}
