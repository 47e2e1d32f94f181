// Fuel dashboard and reports in the real window (not part of `make test`), with the year of
// 7,300 Z rows and 20,000 slips: the dashboard redrawn for "Yıl" and for "Bu ay", and the report
// table redrawn for each of the seven kinds, each timed from the click to two animation frames
// later (medians); the bare baseline is two animation frames after a click that changes nothing.
// Usage: ZR_PROGRAM=build/drovalis-zraporu node bench/akaryakit-rapor-pencere.mjs
import fs from 'node:fs';
import path from 'node:path';
import { kullaniciOlustur, oturumAc, kosulBekle } from '../e2e/yardimci/ortam.mjs';
import { akaryakitYili } from './akaryakit-rapor-veri.mjs';

const YIL = new Date().getFullYear();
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
    // click `ilk` then time clicks on `sonra`, alternating, `n` times
    const olc = (kap, ilk, sonra, n) =>
      o.asenkronBetik(
        `const [kap, ilk, sonra, n, bitti] = arguments;
         const kare = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
         const bas = (ad) => [...document.querySelectorAll(kap + ' button')].find((b) => b.textContent.trim() === ad).click();
         (async () => {
           const t = [];
           for (let i = 0; i <= n; i++) {
             bas(ilk); await kare();
             const a = performance.now(); bas(sonra); await kare(); if (i) t.push(performance.now() - a);
           }
           t.sort((x, y) => x - y); bitti(t[Math.floor(t.length / 2)]);
         })();`,
        kap, ilk, sonra, n,
      );
    const taban = await olc('.zr-ak-ozet', 'Bu ay', 'Bu ay', TEKRAR);
    const yil = await olc('.zr-ak-ozet', 'Bu ay', 'Yıl', TEKRAR);
    const ay = await olc('.zr-ak-ozet', 'Yıl', 'Bu ay', TEKRAR);
    await o.betik(`[...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === 'Raporlar').click();`);
    await kosulBekle(() => o.betik('return !!document.querySelector(".zr-akaryakit-raporlari .zr-rapor-tablosu");'), { sure: 60000, aciklama: 'raporlar' });
    const raporlar = JSON.parse(
      await o.asenkronBetik(
        `const [n, bitti] = arguments;
         const kare = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
         const sec = (v) => { const el = document.querySelector('.zr-rapor-turu'); Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(el, v); el.dispatchEvent(new Event('change', { bubbles: true })); };
         const ay = (v) => { const el = document.querySelector('.zr-ay-kisayolu'); Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(el, v); el.dispatchEvent(new Event('change', { bubbles: true })); };
         (async () => {
           const sonuc = {};
           const turler = [...document.querySelectorAll('.zr-rapor-turu option')].map((x) => x.value);
           // the whole year selected: the worst case
           ay(''); await kare();
           const b = document.querySelector('.zr-rapor-bas'); const s = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
           s.call(b, '${YIL}-01-01'); b.dispatchEvent(new Event('input', { bubbles: true })); await kare();
           const e = document.querySelector('.zr-rapor-bit'); s.call(e, '${YIL}-12-31'); e.dispatchEvent(new Event('input', { bubbles: true })); await kare();
           for (const tur of turler) {
             const t = [];
             for (let i = 0; i <= n; i++) {
               sec(tur === 'gunluk' ? 'cins' : 'gunluk'); await kare();
               const a = performance.now(); sec(tur); await kare(); if (i) t.push(performance.now() - a);
             }
             t.sort((x, y) => x - y); sonuc[tur] = t[Math.floor(t.length / 2)];
           }
           bitti(JSON.stringify(sonuc));
         })();`,
        Math.max(3, Math.ceil(TEKRAR / 2)),
      ),
    );
    console.log(`[ölçüm] akaryakıt ${kayitlar.length} Z satırı, ${fisler.length} fiş; gerçek pencerede medyanlar (ms), taban (değişmeyen tıklama + iki kare) ${taban.toFixed(1)}`);
    console.log(`[ölçüm] akaryakıt özeti Yıl ${yil.toFixed(1)} (${(yil / taban).toFixed(2)}×), Bu ay ${ay.toFixed(1)} (${(ay / taban).toFixed(2)}×)   (hedef < 150)`);
    for (const [tur, v] of Object.entries(raporlar)) console.log(`[ölçüm] akaryakıt raporu (tüm yıl) ${tur} ${v.toFixed(1)} (${(v / taban).toFixed(2)}×)   (hedef < 150)`);
  } finally {
    await o.kapat();
  }
} finally {
  await k.kapat();
}
