// Geometry of the dashboard's charts: sparkline points, the value scale and the slots of the
// daily and monthly charts. Pure numbers; the components only draw them.
import { olcekEtiketi } from '../uygulamaKabugu/ortak/olcekEtiketi.js';
import { AYLAR_KISA, gunCoz } from '../uygulamaKabugu/tarihler.js';

const bir = (n) => Math.round(n * 10) / 10;

export function egriNoktalari(degerler, genislik = 96, yukseklik = 28) {
  const n = degerler.length;
  if (n < 2) return [];
  const enAz = Math.min(...degerler);
  const enCok = Math.max(...degerler);
  return degerler.map((v, i) => ({
    x: bir((i / (n - 1)) * (genislik - 4) + 2),
    y: bir(enCok === enAz ? yukseklik - 3 - (yukseklik - 6) / 2 : yukseklik - 3 - ((v - enAz) / (enCok - enAz)) * (yukseklik - 6)),
  }));
}

export function degerOlcegi(enBuyuk) {
  const m = Math.max(1, enBuyuk);
  const adim = 10 ** Math.max(3, Math.floor(Math.log10(m)));
  const ust = Math.ceil(m / adim) * adim;
  return { ust, cizgiler: [0, 0.25, 0.5, 0.75, 1].map((p) => ({ deger: ust * p, etiket: olcekEtiketi(ust * p) })) };
}

export function gunEtiketiVarMi(i, n) {
  if (i === n - 1) return true;
  if (n <= 12) return true;
  return i % (n <= 31 ? 5 : 7) === 0;
}

export function gunEtiketi(gun) {
  const c = gunCoz(gun);
  return c ? c.gun + ' ' + AYLAR_KISA[c.ay - 1] : gun;
}

export const GUNLUK = Object.freeze({ genislik: 760, yukseklik: 240, sol: 62, sag: 12, ust: 14, alt: 34 });
export const AYLIK = Object.freeze({ genislik: 1100, yukseklik: 220, sol: 66, sag: 16, ust: 14, alt: 30 });

// One slot per day: a card bar at the bottom and cash above it, 2 px apart when both show.
export function gunlukCubuklar(gunler, ust) {
  const g = GUNLUK;
  const alanG = g.genislik - g.sol - g.sag;
  const alanY = g.yukseklik - g.ust - g.alt;
  const w = alanG / Math.max(1, gunler.length);
  const cubuk = Math.min(28, 0.72 * w);
  const taban = g.yukseklik - g.alt;
  return gunler.map((d, i) => {
    const pos = Math.max(0, d.pos) / ust * alanY;
    const nakit = Math.max(0, d.nakit) / ust * alanY;
    const bosluk = pos > 0 && nakit > 0 ? 2 : 0;
    const x = g.sol + i * w + (w - cubuk) / 2;
    return {
      x: bir(x), genislik: bir(cubuk), slotX: bir(g.sol + i * w), slotG: bir(w), orta: bir(g.sol + i * w + w / 2),
      pos: { y: bir(taban - pos), yukseklik: bir(pos) },
      nakit: { y: bir(taban - pos - bosluk - nakit), yukseklik: bir(nakit) },
    };
  });
}

export function aylikNoktalar(aylar, ust, alan) {
  const g = AYLIK;
  const alanG = g.genislik - g.sol - g.sag;
  const alanY = g.yukseklik - g.ust - g.alt;
  const n = aylar.length;
  return aylar.map((a, i) => ({
    x: bir(n === 1 ? g.sol + alanG / 2 : g.sol + (alanG * i) / (n - 1)),
    y: bir(g.yukseklik - g.alt - (Math.max(0, Number(a[alan]) || 0) / ust) * alanY),
  }));
}
