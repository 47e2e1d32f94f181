// A fuel station's year: 4 registers × 5 kinds × 365 days (7,300 Z rows) and 20,000 slips.
// Times, as medians, the three things a screen does with them, each against a bare baseline in
// the same run:
//   loading       parse both documents, index the slips, find the default period
//                 (baseline: JSON.parse of the same texts)
//   list page     the Z report list: select the year, net of every selected row, sums, sort,
//                 first page (baseline: one plain loop that sums the eight amounts of every row)
//   period sum.   the whole year's summary with its checks (baseline: the same plain loop)
// Usage: node bench/akaryakit.mjs [repeats]
import { performance } from 'node:perf_hooks';
import { akaryakitDonemOzeti, fisDizini, dizindenToplam, netHesapla, satirOrani, varsayilanDonem } from '../arayuz/src/akaryakitIstasyonu/net.js';
import { zSatirSec, zVarsayilanSira, Z_LISTESI_VARSAYILAN } from '../arayuz/src/akaryakitIstasyonu/zRaporlari.js';
import { akaryakitYili, medyanOlc, tabanDongusu } from './akaryakit-rapor-veri.mjs';
import { herhangiEslesir } from '../arayuz/src/uygulamaKabugu/arama.js';
import { sirala, sayfala } from '../arayuz/src/uygulamaKabugu/listeler.js';

const TEKRAR = Number(process.argv[2] || 15);
const YIL = 2026;
const { ayarlar, kayitlar, fisler } = akaryakitYili(YIL);
const zMetni = JSON.stringify(kayitlar);
const fisMetni = JSON.stringify(fisler);

const SUTUNLAR = { netTutar: { tur: 'sayi', deger: (s) => s.n.netTutar } };

function yukle() {
  const z = JSON.parse(zMetni);
  const f = JSON.parse(fisMetni);
  const dizin = fisDizini(f);
  return { z, f, dizin, donem: varsayilanDonem(YIL, z) };
}
function yukleTaban() {
  return [JSON.parse(zMetni), JSON.parse(fisMetni)];
}

// The list with the whole year selected (the worst case) and sorted by net amount.
function listeSayfasi() {
  const dizin = fisDizini(fisler);
  const durum = { ...Z_LISTESI_VARSAYILAN, bas: YIL + '-01-01', bit: YIL + '-12-31', sira: '-netTutar' };
  const secilen = zSatirSec(kayitlar, ayarlar, durum, herhangiEslesir).sort(zVarsayilanSira).map((r) => ({
    r,
    n: netHesapla(r, satirOrani(r, ayarlar), dizindenToplam(dizin, r.sicilNo, r.tarih, r.zNo, r.cinsi)),
  }));
  let toplam = 0;
  for (const s of secilen) toplam += s.n.netTutar;
  return [sayfala(sirala(secilen, durum.sira, SUTUNLAR), 0).dilim.length, toplam];
}

const duzDongu = () => tabanDongusu(kayitlar, fisler);

const donemOzeti = () => akaryakitDonemOzeti(kayitlar, fisler, ayarlar, YIL + '-01-01', YIL + '-12-31', YIL + 1 + '-01-01');

const medyan = (islev) => medyanOlc(islev, TEKRAR);

const satir = (ad, p, t) => console.log(`  ${ad.padEnd(16)} ${p.toFixed(1).padStart(7)} ms   taban ${t.toFixed(1).padStart(6)} ms   oran ${(p / t).toFixed(2)}×   (hedef < 200 ms)`);
console.log(`Akaryakıt: ${kayitlar.length} Z satırı, ${fisler.length} fiş (${((zMetni.length + fisMetni.length) / 1e6).toFixed(1)} MB JSON); ${TEKRAR} tekrarın medyanı, Node ${process.version}`);
const taban = medyan(duzDongu);
satir('yükleme', medyan(yukle), medyan(yukleTaban));
satir('liste sayfası', medyan(listeSayfasi), taban);
satir('dönem özeti', medyan(donemOzeti), taban);
