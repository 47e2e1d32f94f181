// Click-to-drawn times of the frame in the real window with 20 firms and a settings document of
// 50 branches and 200 registers: switching firm through the firm picker, and opening the
// settings page. Prints "[ölçüm] kabuk firma-gecisi <ms> ayarlar-acilisi <ms> …-dom <ms>" (medians):
// to the painted page (the change, then two frames), and to the change in the page alone; then
// the median of the switches whose target is a fuel station ("akaryakita-gecis"), which the
// overall median mostly hides (one firm in four).
// Usage: ZR_PROGRAM=... node bench/kabuk-gecis.mjs [repeats]
import fs from 'node:fs';
import path from 'node:path';
import { kullaniciOlustur, oturumAc, kosulBekle } from '../e2e/yardimci/ortam.mjs';

const TEKRAR = Number(process.argv[2] || 15);

function ayarlar(i) {
  const subeler = Array.from({ length: 50 }, (_, s) => ({ id: 's' + s, ad: 'Şube ' + (s + 1), adres: 'Cadde ' + s + ', İstanbul' }));
  const okcs = Array.from({ length: 200 }, (_, r) => ({ sicilNo: 'AB' + String(100000 + r), sube: 's' + (r % 50), marka: 'Örnek', model: 'Y' + (r % 7) }));
  return { firmaAdi: 'Ölçüm Firması ' + (i + 1), vergiNo: String(1000000000 + i), vergiDairesi: 'Kadıköy', subeler, okcs };
}

const k = await kullaniciOlustur();
let cikti;
try {
  const veri = path.join(k.veriKoku, 'veri');
  fs.mkdirSync(veri, { recursive: true });
  const liste = Array.from({ length: 20 }, (_, i) => ({ id: 'olcum' + i, ad: 'Ölçüm Firması ' + (i + 1), tur: i % 4 === 3 ? 'akaryakit' : 'genel' }));
  fs.writeFileSync(path.join(veri, 'firmalar.json'), JSON.stringify({ aktif: 'olcum0', liste }));
  liste.forEach((f, i) => fs.writeFileSync(path.join(veri, 'f_' + f.id + '_ayarlar.json'), JSON.stringify(ayarlar(i))));
  const o = await oturumAc({ kullanici: k });
  try {
    await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
    await o.wd('POST', '/timeouts', { script: 600000 });
    await kosulBekle(() => o.betik(`return !!document.querySelector('.vt-firma-karti') && !document.querySelector('.zr-yukleniyor');`));
    cikti = await o.asenkronBetik(
      `const [tekrar, akaryakitlar, bitti] = arguments;
       const kare = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
       // Resolves at the DOM change that satisfies the condition (not at the next frame).
       const bekle = (kosul) => new Promise((r) => {
         if (kosul()) return r();
         const g = new MutationObserver(() => { if (kosul()) { g.disconnect(); r(); } });
         g.observe(document.body, { childList: true, subtree: true, characterData: true, attributes: true });
       });
       const medyan = (l) => { l.sort((a, b) => a - b); return l[l.length >> 1]; };
       const ad = () => document.querySelector('.vt-firma-karti__ad').textContent;
       const drawn = () => !document.querySelector('.zr-yukleniyor') && document.querySelector('.vt-icerik h1');
       (async () => {
         const gecis = [], ayar = [], gecisDom = [], ayarDom = [], akaryakita = [];
         for (let i = 0; i < tekrar; i++) {
           // to the summary first, so each settings opening starts from another page
           document.querySelector('.vt-menu__oge').click();
           await kare();
           document.querySelector('.vt-firma-karti').click();
           await bekle(() => document.querySelector('.vt-firma-secici__satir'));
           await kare();
           const hedef = 'Ölçüm Firması ' + (((i + 1) % 20) + 1);
           const satir = [...document.querySelectorAll('.vt-firma-secici__satir')].find((s) => s.querySelector('.vt-firma-secici__ad').textContent === hedef);
           const t0 = performance.now();
           satir.click();
           await bekle(() => ad() === hedef && drawn());
           gecisDom.push(performance.now() - t0);
           await kare();
           gecis.push(performance.now() - t0);
           if (akaryakitlar.includes(hedef)) akaryakita.push(performance.now() - t0);
           await new Promise((r) => setTimeout(r, 150));
           const a0 = performance.now();
           [...document.querySelectorAll('.vt-menu__oge')].find((b) => b.textContent.trim() === 'Ayarlar').click();
           await bekle(() => document.querySelector('.zr-ayar-paneli'));
           ayarDom.push(performance.now() - a0);
           await kare();
           ayar.push(performance.now() - a0);
           await new Promise((r) => setTimeout(r, 150));
         }
         bitti('firma-gecisi ' + medyan(gecis).toFixed(1) + ' ayarlar-acilisi ' + medyan(ayar).toFixed(1) +
           ' firma-gecisi-dom ' + medyan(gecisDom).toFixed(1) + ' ayarlar-acilisi-dom ' + medyan(ayarDom).toFixed(1) +
           (akaryakita.length ? ' akaryakita-gecis ' + medyan(akaryakita).toFixed(1) : ''));
       })().catch((e) => bitti('hata ' + e));`,
      TEKRAR,
      liste.filter((f) => f.tur === 'akaryakit').map((f) => f.ad),
    );
  } finally {
    await o.kapat();
  }
} finally {
  await k.kapat();
}
console.log(`[ölçüm] kabuk ${cikti}`);
