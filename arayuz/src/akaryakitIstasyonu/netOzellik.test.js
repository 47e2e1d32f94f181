import { describe, it, expect } from 'vitest';
import { satirNeti, akaryakitDonemOzeti } from './net.js';
import { yuvarla2 } from '../uygulamaKabugu/ortak/sayilar.js';
import { uretec } from './sinamaUreteci.js';

const kurus = (n) => Math.round(n * 100) || 0;

function rastgeleVeri(rnd) {
  const siciller = ['0132', '0315', '0359'];
  const cinsler = ['Benzin', 'Motorin', 'Motorin 2', 'LPG'];
  const tutar = () => (rnd() < 0.15 ? '' : (Math.floor(rnd() * 500000) / 100).toFixed(rnd() < 0.5 ? 2 : 1));
  const kayitlar = [];
  const fisler = [];
  for (let g = 1; g <= 6; g++) {
    const tarih = '2026-03-0' + g;
    for (const sicilNo of siciller) {
      const zNo = String(100 + g);
      for (const cinsi of cinsler) {
        const r = {
          anahtar: [sicilNo, tarih, zNo, cinsi].join('__'),
          sicilNo, tarih, zNo, yil: '2026', cinsi,
          vatRateUsed: rnd() < 0.3 ? 10 : 20,
          miktarArti: tutar(), tutarArti: tutar(), ttsMiktar: tutar(), ttsTutar: tutar(),
          uttsMiktar: tutar(), uttsTutar: tutar(), testMiktar: tutar(), testTutar: tutar(),
        };
        if (rnd() < 0.1) r.faturaTutar = tutar();
        kayitlar.push(r);
        const adet = Math.floor(rnd() * 4);
        for (let i = 0; i < adet; i++) {
          fisler.push({
            id: 'f' + fisler.length, sicilNo, tarih,
            zNo: rnd() < 0.1 ? String(200 + g) : zNo,
            cinsi: rnd() < 0.1 ? 'Motorin 3' : cinsi,
            miktar: Math.floor(rnd() * 10000) / 100,
            tutar: Math.floor(rnd() * 100000) / 100,
            fisNo: rnd() < 0.2 ? '' : String(i), musteri: ['', 'Ada', 'Deniz'][Math.floor(rnd() * 3)],
          });
        }
      }
    }
  }
  return { kayitlar, fisler };
}

const sayi = (v) => (v === '' || v === undefined ? 0 : Number(v));

describe('net, her ÖKC, cins ve gün için kuruşu kuruşuna', () => {
  it.each(Array.from({ length: 25 }, (_, i) => i + 1))('tohum %i', (tohum) => {
    const { kayitlar, fisler } = rastgeleVeri(uretec(tohum));
    const ayarlar = { vatRate: 20, okcs: [] };
    let toplamNet = 0;
    let toplamKdv = 0;
    const gunler = {};
    for (const r of kayitlar) {
      const bagli = fisler.filter((f) => f.sicilNo === r.sicilNo && f.tarih === r.tarih && f.zNo === r.zNo && f.cinsi === r.cinsi);
      const fm = bagli.reduce((a, f) => a + f.miktar, 0);
      const ft = bagli.reduce((a, f) => a + f.tutar, 0) + sayi(r.faturaTutar);
      const n = satirNeti(r, fisler, ayarlar);
      expect(kurus(n.netTutar)).toBe(kurus(sayi(r.tutarArti) - sayi(r.ttsTutar) - sayi(r.uttsTutar) - sayi(r.testTutar) - ft));
      expect(kurus(n.netMiktar)).toBe(kurus(sayi(r.miktarArti) - sayi(r.ttsMiktar) - sayi(r.uttsMiktar) - sayi(r.testMiktar) - fm));
      expect(kurus(n.dagilim.net.tutar + n.dagilim.fatura.tutar + n.dagilim.tts.tutar + n.dagilim.utts.tutar + n.dagilim.test.tutar)).toBe(kurus(n.dagilim.toplam.tutar));
      // the summary adds each row as the screens show it
      toplamNet += yuvarla2(n.netTutar);
      toplamKdv += yuvarla2(n.kdv);
      gunler[r.tarih] = (gunler[r.tarih] || 0) + yuvarla2(n.netTutar);
    }
    const o = akaryakitDonemOzeti(kayitlar, fisler, ayarlar, '2026-03-01', '2026-03-31', '2026-03-07');
    expect(kurus(o.netTutar)).toBe(kurus(toplamNet));
    expect(kurus(o.kdv)).toBe(kurus(toplamKdv));
    for (const [g, v] of Object.entries(gunler)) expect(kurus(o.gun[g].tutar)).toBe(kurus(v));
    const okcToplam = Object.values(o.okc).reduce((a, x) => a + x.netTutar, 0);
    const cinsToplam = Object.values(o.cins).reduce((a, x) => a + x.tutar, 0);
    expect(kurus(okcToplam)).toBe(kurus(toplamNet));
    expect(kurus(cinsToplam)).toBe(kurus(toplamNet));
    expect(kurus(o.dagilim.net.tutar)).toBe(kurus(toplamNet));
    expect(kurus(o.fisTutar)).toBe(kurus(fisler.reduce((a, f) => a + f.tutar, 0)));
    expect(o.musteriler.reduce((a, m) => a + m.adet, 0)).toBe(fisler.length);
    // Slips bound to no row (another Z number or kind) reduce nothing.
    const anahtarlar = new Set(kayitlar.map((r) => r.anahtar));
    const bagli = fisler.filter((f) => anahtarlar.has([f.sicilNo, f.tarih, f.zNo, f.cinsi].join('__')));
    const eski = kayitlar.reduce((a, r) => a + sayi(r.faturaTutar), 0);
    expect(kurus(o.dagilim.fatura.tutar)).toBe(kurus(bagli.reduce((a, f) => a + f.tutar, 0) + eski));
  });
});
