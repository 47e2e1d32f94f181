// Fuel dashboard and reports in the real window (not part of `make test`), with the year of
// 7,300 Z rows and 20,000 slips: the dashboard redrawn for "Yıl" and for "Bu ay", and the report
// table redrawn for each of the seven kinds, each timed from the click to two animation frames
// later (medians); the bare baseline is two animation frames after a click that changes nothing.
// Each time is split in phases: "betik" from the click until React has committed (the builders
// run in the render), "yerleşim" the style and layout forced right after, "kare" the rest up to
// the second frame (paint and the frame wait; the bare baseline is nearly all "kare"). The first
// click of each kind (nothing remembered yet) is printed as "ilk".
// Usage: ZR_PROGRAM=build/drovalis-zraporu node bench/akaryakit-rapor-pencere.mjs
import fs from 'node:fs';
import path from 'node:path';
import { kullaniciOlustur, oturumAc, kosulBekle } from '../e2e/yardimci/ortam.mjs';
import { akaryakitYili } from './akaryakit-rapor-veri.mjs';

const YIL = new Date().getFullYear();

// CPU time (ms) of this user's processes, by thread name: work counted on the processor, which a
// busy machine inflates far less than wall time.
function islemciSureleri(ev) {
  const isaret = Buffer.from(`HOME=${ev}\0`);
  const sonuc = {};
  for (const ad of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(ad)) continue;
    try {
      if (!fs.readFileSync(`/proc/${ad}/environ`).includes(isaret)) continue;
      const surec = fs.readFileSync(`/proc/${ad}/comm`, 'utf8').trim();
      for (const t of fs.readdirSync(`/proc/${ad}/task`)) {
        const ip = fs.readFileSync(`/proc/${ad}/task/${t}/comm`, 'utf8').trim();
        const ns = Number(fs.readFileSync(`/proc/${ad}/task/${t}/schedstat`, 'utf8').split(' ')[0]);
        const anahtar = surec + (ip === surec ? '' : '/' + ip.replace(/\d+$/, ''));
        sonuc[anahtar] = (sonuc[anahtar] || 0) + ns / 1e6;
      }
    } catch {}
  }
  return sonuc;
}
const islemciFarki = (once, sonra, bolen) => {
  const f = {};
  for (const [k, v] of Object.entries(sonra)) {
    const d = (v - (once[k] || 0)) / bolen;
    if (d >= 0.5) f[k] = d;
  }
  return f;
};
const islemciMetni = (f) =>
  Object.entries(f).sort((a, b) => b[1] - a[1]).slice(0, 5).map(([k, v]) => `${k} ${v.toFixed(0)}`).join(', ');
const TEKRAR = Number(process.env.TEKRAR || 7);

const k = await kullaniciOlustur();
try {
  const veri = path.join(k.veriKoku, 'veri');
  fs.mkdirSync(veri, { recursive: true });
  const { ayarlar, kayitlar, fisler } = akaryakitYili(YIL);
  const yaz = (ad, v) => fs.writeFileSync(path.join(veri, ad), JSON.stringify(v));
  yaz('firmalar.json', { aktif: 'p1', liste: [{ id: 'p1', ad: 'Ölçüm Petrol', tur: 'akaryakit' }] });
  yaz('f_p1_ayarlar.json', ayarlar);
  yaz(`f_p1_zraporu-${YIL}.json`, kayitlar.map((r) => ({ ...r, yil: String(YIL) })));
  yaz(`f_p1_fisler-${YIL}.json`, fisler);
  const o = await oturumAc({ kullanici: k });
  try {
    await o.wd('POST', '/timeouts', { script: 600000 });
    await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
    await kosulBekle(() => o.betik('return !!document.querySelector(".zr-ak-ozet svg.zr-yigin-grafik") && !document.querySelector(".zr-yukleniyor");'), { sure: 120000, aciklama: 'özet' });
    // A person reads the opening page before clicking; meanwhile the page fills in the year's
    // nets while idle. The "ilk" figures below are taken after that pause.
    await new Promise((r) => setTimeout(r, 2000));
    // The page's timer: `eylem` runs, then the phases are read off; medians per phase.
    await o.betik(`window.__parcaliOlc = async (eylem) => {
      const a = performance.now(); eylem();
      await null; await null;
      const b = performance.now(); void document.body.offsetHeight;
      const c = performance.now();
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      const d = performance.now();
      return { toplam: d - a, betik: b - a, yerlesim: c - b, kare: d - c, dugum: document.querySelectorAll('*').length };
    };
    window.__medyanlar = (l) => { const m = {}; for (const k of Object.keys(l[0])) { const v = l.map((x) => x[k]).sort((x, y) => x - y); m[k] = v[Math.floor(v.length / 2)]; } return m; };`);
    // click `ilk` then time clicks on `sonra`, alternating, `n` times
    const olc = async (kap, ilk, sonra, n) => {
      const once = islemciSureleri(k.ev);
      const p = JSON.parse(await olcSayfada(kap, ilk, sonra, n));
      p.islemci = islemciFarki(once, islemciSureleri(k.ev), n + 1);
      return p;
    };
    const olcSayfada = (kap, ilk, sonra, n) =>
      o.asenkronBetik(
        `const [kap, ilk, sonra, n, bitti] = arguments;
         const kare = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
         const bas = (ad) => [...document.querySelectorAll(kap + ' button')].find((b) => b.textContent.trim() === ad).click();
         (async () => {
           const t = []; let ilkOlcum;
           for (let i = 0; i <= n; i++) {
             bas(ilk); await kare();
             const p = await window.__parcaliOlc(() => bas(sonra)); if (i) t.push(p); else ilkOlcum = p;
           }
           bitti(JSON.stringify({ ...window.__medyanlar(t), ilk: ilkOlcum.toplam, ilkBetik: ilkOlcum.betik }));
         })();`,
        kap, ilk, sonra, n,
      );
    const tabanP = await olc('.zr-ak-ozet', 'Bu ay', 'Bu ay', TEKRAR);
    const taban = tabanP.toplam;
    const yil = await olc('.zr-ak-ozet', 'Bu ay', 'Yıl', TEKRAR);
    const ay = await olc('.zr-ak-ozet', 'Yıl', 'Bu ay', TEKRAR);
    await o.betik(`[...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === 'Raporlar').click();`);
    await kosulBekle(() => o.betik('return !!document.querySelector(".zr-akaryakit-raporlari .zr-rapor-tablosu");'), { sure: 60000, aciklama: 'raporlar' });
    await o.asenkronBetik(
      `const [bitti] = arguments;
       const kare = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
       const ay = (v) => { const el = document.querySelector('.zr-ay-kisayolu'); Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(el, v); el.dispatchEvent(new Event('change', { bubbles: true })); };
       window.__raporSec = (v) => { const el = document.querySelector('.zr-rapor-turu'); Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(el, v); el.dispatchEvent(new Event('change', { bubbles: true })); };
       (async () => {
         // the whole year selected: the worst case
         ay(''); await kare();
         const b = document.querySelector('.zr-rapor-bas'); const s = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
         s.call(b, '${YIL}-01-01'); b.dispatchEvent(new Event('input', { bubbles: true })); await kare();
         const e = document.querySelector('.zr-rapor-bit'); s.call(e, '${YIL}-12-31'); e.dispatchEvent(new Event('input', { bubbles: true })); await kare();
         bitti(null);
       })();`,
    );
    const turler = await o.betik(`return [...document.querySelectorAll('.zr-rapor-turu option')].map((x) => x.value);`);
    const raporlar = {};
    const n = Math.max(3, Math.ceil(TEKRAR / 2));
    for (const tur of turler) {
      const once = islemciSureleri(k.ev);
      const p = JSON.parse(
        await o.asenkronBetik(
          `const [tur, n, bitti] = arguments;
           const kare = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
           (async () => {
             const t = []; let ilkOlcum;
             for (let i = 0; i <= n; i++) {
               window.__raporSec(tur === 'gunluk' ? 'cins' : 'gunluk'); await kare();
               const p = await window.__parcaliOlc(() => window.__raporSec(tur)); if (i) t.push(p); else ilkOlcum = p;
             }
             bitti(JSON.stringify({ ...window.__medyanlar(t), ilk: ilkOlcum.toplam, ilkBetik: ilkOlcum.betik }));
           })();`,
          tur, n,
        ),
      );
      p.islemci = islemciFarki(once, islemciSureleri(k.ev), n + 1);
      raporlar[tur] = p;
    }
    const parca = (p) =>
      `betik ${p.betik.toFixed(1)} · yerleşim ${p.yerlesim.toFixed(1)} · kare ${p.kare.toFixed(1)} · ${p.dugum} düğüm` + (p.ilk === undefined ? '' : ` · ilk ${p.ilk.toFixed(1)} (betik ${p.ilkBetik.toFixed(1)})`) +
      (p.islemci ? `\n[ölçüm]     işlemci (ms, bir gidiş-dönüş): ${islemciMetni(p.islemci)}` : '');
    const satir = (ad, p) => console.log(`[ölçüm] ${ad.padEnd(34)} ${p.toplam.toFixed(1).padStart(6)} (${(p.toplam / taban).toFixed(2)}×)   ${parca(p)}   (hedef < 150)`);
    console.log(`[ölçüm] akaryakıt ${kayitlar.length} Z satırı, ${fisler.length} fiş; gerçek pencerede medyanlar (ms), taban (değişmeyen tıklama + iki kare) ${taban.toFixed(1)}   ${parca(tabanP)}`);
    satir('akaryakıt özeti Yıl', yil);
    satir('akaryakıt özeti Bu ay', ay);
    for (const [tur, v] of Object.entries(raporlar)) satir('akaryakıt raporu (tüm yıl) ' + tur, v);
  } finally {
    await o.kapat();
  }
} finally {
  await k.kapat();
}
