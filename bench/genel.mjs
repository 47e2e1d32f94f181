// General-business benchmark in the real window (not part of `make test`):
//   a year of 5 registers (1,825 Z reports × 4 VAT lines): reading and parsing the year,
//   drawing the Z report page, the voucher screen for each grouping over the whole year;
//   the Orka workbook of a month and of a year against SheetJS writing the same rows bare, in
//   the program's own web engine; the dashboard of this year and the report screen with each
//   of its seven reports.
// Usage: ZR_PROGRAM=build/drovalis-zraporu node bench/genel.mjs
//   BOLUM=ozet,orka (okuma, liste, fis, ozet, rapor, orka, bilesen) runs only those parts.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';
import { kullaniciOlustur, oturumAc, kosulBekle } from '../e2e/yardimci/ortam.mjs';
import { ORKA_ISCISI_ADRESI } from '../e2e/yardimci/etkilesim.mjs';
import { genelYili } from './genel-veri.mjs';

const BURASI = path.dirname(fileURLToPath(import.meta.url));
const gerek = createRequire(path.join(BURASI, '../arayuz/package.json'));
const esbuild = gerek('esbuild');
const paket = await esbuild.build({
  entryPoints: [path.join(BURASI, 'genel-olcum-sayfa.js')],
  bundle: true,
  format: 'iife',
  write: false,
  nodePaths: [path.join(BURASI, '../arayuz/node_modules')],
  // the program's own code names its worker by its module's address; on this page that is the page's
  define: { 'process.env.NODE_ENV': '"production"', 'import.meta.url': 'document.baseURI' },
  jsx: 'automatic',
  minify: true,
  // the screens' drawings come in as text, their style sheets are the program's business
  plugins: [
    {
      name: 'ham',
      setup(b) {
        b.onResolve({ filter: /\?raw$/ }, (a) => ({ path: path.resolve(a.resolveDir, a.path.replace(/\?raw$/, '')), namespace: 'ham' }));
        b.onLoad({ filter: /.*/, namespace: 'ham' }, (a) => ({ contents: fs.readFileSync(a.path, 'utf8'), loader: 'text' }));
        b.onResolve({ filter: /\.css$/ }, () => ({ path: 'bos', namespace: 'bos' }));
        b.onLoad({ filter: /.*/, namespace: 'bos' }, () => ({ contents: '', loader: 'js' }));
      },
    },
  ],
});
const sayfaBetigi = paket.outputFiles[0].text;
const YIL = new Date().getFullYear();
const TEKRAR = Number(process.env.TEKRAR || 7);
// What shows that a page has drawn its content.
const SAYFA_SECICISI = {
  'Z raporu girişi': '.zr-z-tablosu tbody tr',
  'Muhasebe fişleri': '.zr-fis-tablosu tbody tr',
  Özet: '.zr-ozet-kutulari .zr-ozet-kutusu',
  Raporlar: '.zr-rapor-tablosu tbody tr',
};
const medyanAl = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const BOLUMLER = new Set((process.env.BOLUM || 'okuma,liste,fis,ozet,rapor,orka,bilesen').split(','));
const bolum = (ad) => BOLUMLER.has(ad);
// A page change in phases: the click's own handler, React's render and commit (done by the
// first microtask after it), the wait for the first frame, style and layout forced in that
// frame, and paint until the second frame.
const evreler = (x) => x.map((e) => e.evre);

const k = await kullaniciOlustur();
const yaz = (s) => console.log(s);
try {
  const veri = path.join(k.veriKoku, 'veri');
  const adet = genelYili(veri, YIL);
  const o = await oturumAc({ kullanici: k });
  try {
    await o.wd('POST', '/timeouts', { script: 600000 });
    await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
    const git = (ad) =>
      o.asenkronBetik(
        `const [ad, secici, bitti] = arguments;
         const t = performance.now();
         let tepki = null;
         [...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === ad).click();
         const tik = performance.now() - t;
         queueMicrotask(() => (tepki = performance.now() - t));
         const bak = () => document.querySelector(secici)
           ? requestAnimationFrame(() => {
               const a = performance.now(); void document.body.offsetHeight; const yerlesim = performance.now() - a;
               requestAnimationFrame(() => { const toplam = performance.now() - t; bitti({ toplam, evre: { tik, tepki: tepki ?? tik, bekleme: a - t - (tepki ?? tik), yerlesim, boya: toplam - (a - t) - yerlesim, dugum: document.querySelectorAll('#icerik *').length } }); });
             })
           : setTimeout(bak, 1);
         bak();`,
        ad,
        SAYFA_SECICISI[ad],
      );
    const sureler = (x) => x.map((e) => e.toplam);
    const evreMetni = (x) => {
      const e = evreler(x);
      const m = (a) => medyanAl(e.map((v) => v[a])).toFixed(1);
      return `(tıklama ${m('tik')}, React bitişi ${m('tepki')}, ilk kareye bekleme ${m('bekleme')}, yerleşim ${m('yerlesim')}, boyama+kare ${m('boya')}; ${e[0].dugum} düğüm)`;
    };
    await kosulBekle(() => o.betik('return !!document.querySelector(".vt-menu__oge");'), { aciklama: 'menü' });
    await git('Muhasebe fişleri');
    yaz(`[ölçüm] genel ${adet} Z raporu; medyanlar (ms), gerçek pencerede`);
    if (bolum('okuma')) {
      const okuma = await o.asenkronBetik(
        `const [ad, n, bitti] = arguments; const t = [];
         (async () => { for (let i = 0; i <= n; i++) { const a = performance.now(); JSON.parse(await window.kabuk.cagir('veri_oku', { ad })); if (i) t.push(performance.now() - a); }
           t.sort((x, y) => x - y); bitti(t[Math.floor(t.length / 2)]); })();`,
        `f_ana_zraporu-${YIL}.json`,
        TEKRAR,
      );
      yaz(`[ölçüm] genel yılı okuma+ayrıştırma ${okuma.toFixed(1)}`);
    }
    if (bolum('liste')) {
      const cizim = [];
      for (let i = 0; i < TEKRAR; i++) {
        cizim.push(await git('Z raporu girişi'));
        await git('Muhasebe fişleri');
      }
      yaz(`[ölçüm] genel Z raporu sayfası çizimi ${medyanAl(sureler(cizim)).toFixed(1)} ${evreMetni(cizim)}`);
    }
    const kayitlar = JSON.parse(fs.readFileSync(path.join(veri, `f_ana_zraporu-${YIL}.json`), 'utf8'));
    const ayarlar = JSON.parse(fs.readFileSync(path.join(veri, 'f_ana_ayarlar.json'), 'utf8'));
    await o.betik(sayfaBetigi);
    const kitap = JSON.parse(await o.betik('return window.zrGenelOlc(arguments[0], arguments[1], arguments[2]);', kayitlar, ayarlar, TEKRAR));
    if (bolum('fis')) {
      // the voucher screen over the whole year, one grouping after the other
      const fis = await o.asenkronBetik(
        `const [n, bitti] = arguments;
         const sec = (el, v) => { const s = Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set; s.call(el, v); el.dispatchEvent(new Event('change', { bubbles: true })); };
         const kare = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
         (async () => {
           const seciciler = [...document.querySelectorAll('.zr-fis-ekrani select')];
           sec(seciciler[0], ''); await kare();
           const gruplama = document.querySelector('.zr-fis-secenekleri select');
           const sonuc = {};
           for (const g of ['z', 'gun', 'ay', 'ayTum']) {
             const t = [];
             for (let i = 0; i <= n; i++) {
               sec(gruplama, g === 'z' ? 'gun' : 'z'); await kare();
               const a = performance.now(); sec(gruplama, g); await kare(); if (i) t.push(performance.now() - a);
             }
             t.sort((x, y) => x - y); sonuc[g] = t[Math.floor(t.length / 2)];
           }
           bitti(JSON.stringify(sonuc));
         })();`,
        TEKRAR,
      );
      for (const [g, v] of Object.entries(JSON.parse(fis))) yaz(`[ölçüm] genel fiş ekranı (tüm yıl) ${g} ${v.toFixed(1)}  (yalnız fisleriOlustur ${kitap['fis_' + g].toFixed(1)})`);
    }
    if (bolum('ozet')) {
      // the dashboard of this year, drawn afresh from another page each time
      const ozet = [];
      for (let i = 0; i < TEKRAR; i++) {
        ozet.push(await git('Özet'));
        await git('Muhasebe fişleri');
      }
      yaz(`[ölçüm] genel özet (bu yıl, ${adet} Z raporu) çizimi ${medyanAl(sureler(ozet)).toFixed(1)} ${evreMetni(ozet)}; tek tek ${sureler(ozet).map((v) => v.toFixed(0)).join(' ')}`);
      yaz(`[ölçüm] genel   yalnız ozetGorunumu: bu ay ${kitap.ozet_ay.toFixed(1)}, geçen ay ${kitap.ozet_gecen.toFixed(1)}, son 30 gün ${kitap.ozet_30.toFixed(1)}`);
    }
    if (bolum('rapor')) {
      // the report screen over the whole year, then each report kind chosen in turn; it opens on
      // the latest month, so the whole year is chosen once first (the screen keeps the choice)
      await git('Raporlar');
      await o.betik(`const s = document.querySelector('.zr-rapor-ekrani .zr-donem-suzgeci select'); Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(s, ''); s.dispatchEvent(new Event('change', { bubbles: true }));`);
      await git('Muhasebe fişleri');
      const raporSayfasi = [];
      for (let i = 0; i < TEKRAR; i++) {
        raporSayfasi.push(await git('Raporlar'));
        if (i < TEKRAR - 1) await git('Muhasebe fişleri');
      }
      const raporlar = await o.asenkronBetik(
        `const [n, bitti] = arguments;
         const sec = (el, v) => { const s = Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set; s.call(el, v); el.dispatchEvent(new Event('change', { bubbles: true })); };
         const kare = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
         (async () => {
           const tur = document.querySelector('.zr-rapor-turu');
           const turler = [...tur.options].map((o) => o.value);
           const sonuc = {};
           for (const t of turler) {
             const s = [];
             for (let i = 0; i <= n; i++) {
               sec(tur, t === turler[0] ? turler[1] : turler[0]); await kare();
               const a = performance.now(); sec(tur, t); await kare(); if (i) s.push(performance.now() - a);
             }
             s.sort((x, y) => x - y); sonuc[t] = s[Math.floor(s.length / 2)];
           }
           bitti(JSON.stringify(sonuc));
         })();`,
        TEKRAR,
      );
      yaz(`[ölçüm] genel raporlar sayfası çizimi (tüm yıl, Z raporu listesi) ${medyanAl(sureler(raporSayfasi)).toFixed(1)} ${evreMetni(raporSayfasi)}`);
      for (const [t, v] of Object.entries(JSON.parse(raporlar))) yaz(`[ölçüm] genel rapor ${t} ekranda ${v.toFixed(1)}  (yalnız raporOlustur ${kitap['rapor_' + t].toFixed(1)})`);
      await git('Muhasebe fişleri');
    }
    if (bolum('bilesen')) {
      const bilesen = JSON.parse(await o.betik('return window.zrGenelBilesen(arguments[0], arguments[1], arguments[2]);', kayitlar, ayarlar, TEKRAR));
      for (const [ad, x] of Object.entries(bilesen)) {
        if (typeof x === 'object') yaz(`[ölçüm] genel bileşen tek başına ${ad}: çizim ${x.cizim.toFixed(1)} + yerleşim ${x.yerlesim.toFixed(1)}`);
      }
      yaz(`[ölçüm] genel listeSatirlari (varsayılan ay) ${bilesen.listeSatirlari.toFixed(1)}`);
    }
    if (bolum('orka')) {
      // the worker's file as the program's own bundle names it
      const isciAdresi = await o.asenkronBetik(`const bitti = arguments[0]; (${ORKA_ISCISI_ADRESI})().then(bitti);`);
      const orka = JSON.parse(
        await o.asenkronBetik('window.zrGenelOrka(arguments[0], arguments[1], arguments[2], arguments[3], arguments[arguments.length - 1]);', kayitlar, ayarlar, isciAdresi, TEKRAR),
      );
      if (orka.hata) yaz('[ölçüm] genel Orka kitabı HATA ' + orka.hata);
      for (const ad of ['ay', 'yil']) {
        const x = orka[ad];
        if (!x) continue;
        yaz(
          `[ölçüm] genel Orka kitabı ${ad} ${x.satir} satır: program ${x.program.toFixed(1)} / SheetJS yalın ${x.yalin.toFixed(1)} = ${(x.program / x.yalin).toFixed(2)}×` +
            ` (yoğun satırlarla yalın ${x.yogun.toFixed(1)} = ${(x.program / x.yogun).toFixed(2)}×); ilk yazım program ${x.ilk.program.toFixed(0)}, yalın ${x.ilk.yalin.toFixed(0)}, yoğun ${x.ilk.yogun.toFixed(0)};` +
            ` sayfanın en uzun yanıtsız aralığı program ${x.enUzunBosluk.program.toFixed(0)} (tek başına ${x.yalnizBosluk.toFixed(0)}), yalın ${x.enUzunBosluk.yalin.toFixed(0)}; bayt ${x.boyut.program}/${x.boyut.yalin}`,
        );
      }
    }
  } finally {
    await o.kapat();
  }
} finally {
  await k.kapat();
}
