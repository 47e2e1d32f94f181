// Fuel reports and dashboard over a year (7,300 Z rows, 20,000 slips; rule code in Node):
//   each of the seven reports with the whole year selected (selection, table and totals row),
//   the record's workbook, and the dashboard's view model for "Bu ay" (the month of the last
//   data) and "Yıl"; each against a bare baseline in the same run (one plain loop that sums
//   the eight amounts of every row and the amount of every slip).
// Usage: node bench/akaryakit-rapor.mjs [repeats]
import { performance } from 'node:perf_hooks';
import { akaryakitYili, medyanOlc, tabanDongusu } from './akaryakit-rapor-veri.mjs';
import {
  AKARYAKIT_RAPOR_TURLERI, akaryakitRaporu, akaryakitToplamSatiri, raporZSatirlari, raporFisleri,
} from '../arayuz/src/akaryakitIstasyonu/akaryakitRaporlari.js';
import { akaryakitOzetGorunumu } from '../arayuz/src/akaryakitIstasyonu/akaryakitOzeti.js';
import { akaryakitRaporKitabi } from '../arayuz/src/akaryakitIstasyonu/raporCiktilari.js';
import { eslesir } from '../arayuz/src/uygulamaKabugu/arama.js';

const TEKRAR = Number(process.argv[2] || 15);
const YIL = 2026;
const { ayarlar, kayitlar, fisler } = akaryakitYili(YIL);
const YILIN = { bas: YIL + '-01-01', bit: YIL + '-12-31', sube: 'hepsi', okc: 'hepsi', cins: 'hepsi', musteri: '' };

const duzDongu = () => tabanDongusu(kayitlar, fisler);

function rapor(tur) {
  const z = raporZSatirlari(kayitlar, ayarlar, YILIN);
  const f = tur === 'fisler' || tur === 'musteri' ? raporFisleri(fisler, YILIN, eslesir) : [];
  const r = akaryakitRaporu(tur, z, f, fisler, ayarlar);
  return [r.satirlar.length, akaryakitToplamSatiri(r.kolonlar, r.satirlar)];
}

const ozet = (donemId) => () => akaryakitOzetGorunumu({ kayitlar, fisler, ayarlar, donemId, bugun: YIL + '-12-31', yedekDurumu: null });

const medyan = (islev) => medyanOlc(islev, TEKRAR);
const taban = medyan(duzDongu);
const satir = (ad, p, hedef) =>
  console.log(`  ${ad.padEnd(44)} ${p.toFixed(1).padStart(7)} ms   taban ${taban.toFixed(1).padStart(6)} ms   oran ${(p / taban).toFixed(2).padStart(5)}×   (hedef < ${hedef} ms)`);
console.log(`Akaryakıt raporları: ${kayitlar.length} Z satırı, ${fisler.length} fiş; ${TEKRAR} tekrarın medyanı, Node ${process.version}`);
for (const t of AKARYAKIT_RAPOR_TURLERI) satir('rapor · ' + t.ad, medyan(() => rapor(t.id)), 150);
const tutanak = akaryakitRaporu('fisler', [], raporFisleri(fisler, YILIN), fisler, ayarlar);
let sure = [];
for (let i = 0; i < Math.max(3, Math.ceil(TEKRAR / 3)); i++) {
  const b = performance.now();
  await akaryakitRaporKitabi({ tur: 'fisler', rapor: tutanak, ayarlar, bas: YILIN.bas, bit: YILIN.bit, etiketler: [], musteriAdi: '' });
  sure.push(performance.now() - b);
}
sure.sort((a, b) => a - b);
satir('tutanak çalışma kitabı (20.000 fiş, bilgi)', sure[Math.floor(sure.length / 2)], 2000);
satir('özet · Bu ay', medyan(ozet('ay')), 150);
satir('özet · Yıl', medyan(ozet('yil')), 150);
