// A fuel station's year for the benchmarks: 4 registers × 5 kinds × 365 days (7,300 Z rows)
// and 20,000 slips, from a fixed seed so every run times the same data.
import { ayarlariNormallestir } from '../arayuz/src/akaryakitIstasyonu/ayarlar.js';

export const CINSLER = ['Benzin', 'Motorin', 'Motorin 2', 'LPG', 'Fuel Oil'];
export const SICILLER = ['0132', '0315', '0359', '0340'];

function gunler(yil) {
  const l = [];
  const t = new Date(yil, 0, 1, 12);
  while (t.getFullYear() === yil) {
    l.push(yil + '-' + String(t.getMonth() + 1).padStart(2, '0') + '-' + String(t.getDate()).padStart(2, '0'));
    t.setDate(t.getDate() + 1);
  }
  return l;
}

export function akaryakitYili(yil) {
  let tohum = 7;
  const rnd = () => ((tohum = (tohum * 1103515245 + 12345) % 2147483648) / 2147483648);
  const tutar = () => (Math.floor(rnd() * 5000000) / 100).toFixed(2);
  const ayarlar = ayarlariNormallestir({
    firmaAdi: 'Ölçüm Petrol',
    subeler: [{ id: 'm', kod: 'MRK', ad: 'Merkez Şube', cariKod: '' }],
    okcs: SICILLER.map((s) => ({ sicilNo: s, subeId: 'm', cinsler: CINSLER })),
  });
  const kayitlar = [];
  gunler(yil).forEach((tarih, g) => {
    for (const sicilNo of SICILLER) {
      for (const cinsi of CINSLER) {
        kayitlar.push({
          anahtar: [sicilNo, tarih, String(1000 + g), cinsi].join('__'), sicilNo, tarih, zNo: String(1000 + g), yil: String(yil), cinsi, vatRateUsed: 20,
          miktarArti: tutar(), tutarArti: tutar(), ttsMiktar: tutar(), ttsTutar: tutar(), uttsMiktar: '', uttsTutar: '', testMiktar: '', testTutar: '',
        });
      }
    }
  });
  const fisler = Array.from({ length: 20000 }, (_, i) => {
    const r = kayitlar[Math.floor(rnd() * kayitlar.length)];
    return {
      id: 'f' + i, subeId: 'm', sicilNo: r.sicilNo, tarih: r.tarih, zNo: r.zNo, cinsi: r.cinsi,
      miktar: Math.floor(rnd() * 10000) / 100, tutar: Math.floor(rnd() * 100000) / 100, fisNo: String(i), musteri: 'Müşteri ' + (i % 300), plaka: '34 AB ' + (i % 999), aciklama: '',
    };
  });
  return { ayarlar, kayitlar, fisler };
}

export function medyanOlc(islev, tekrar) {
  for (let i = 0; i < 3; i++) islev();
  const l = [];
  for (let i = 0; i < tekrar; i++) {
    const b = performance.now();
    islev();
    l.push(performance.now() - b);
  }
  l.sort((a, b) => a - b);
  return l[Math.floor(l.length / 2)];
}

// The bare baseline: one plain loop over the eight amounts of every row and every slip's amount.
const ALANLAR = ['miktarArti', 'tutarArti', 'ttsMiktar', 'ttsTutar', 'uttsMiktar', 'uttsTutar', 'testMiktar', 'testTutar'];
export function tabanDongusu(kayitlar, fisler) {
  let t = 0;
  for (const r of kayitlar) for (const a of ALANLAR) t += Number(r[a]) || 0;
  for (const f of fisler) t += f.tutar;
  return t;
}
