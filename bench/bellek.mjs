// Memory of the web process in long use, in the real window: a loop of everyday actions (firm
// switches between a general firm and a fuel station, the lists and forms, a Z report saved from
// the keyboard, the Orka workbook through the real save dialog, "Şimdi tam yedek al", the
// dashboards and reports; a cycle of twenty, so every sample finds the same page). The web
// process's PSS, USS and RSS (the least of six readings over eight seconds: one reading moves
// with the collector's timing) are sampled every 100 actions, with the page's element count, its
// toasts, its console errors and the WebDriver requests made so far. Prints "[ölçüm] bellek 100
// <MB> 1000 <MB> oran <x> uss <MB> <MB> oran <x>" (PSS, then USS, after action 100 and after the
// last, and their ratios), then every sample. Runs side by side are compared by USS: PSS moves
// when another process sharing the libraries starts or ends.
// Usage: ZR_PROGRAM=$PWD/build/drovalis-zraporu node bench/bellek.mjs [actions]
//   JSC_* and WEBKIT_* variables of the environment reach the program (JSC_useGenerationalGC=true
//   brings back the engine's default collector).
//   BELLEK_EYLEMLER=firma,sayfa,kayit,orka,yedek runs only those kinds (to find what grows);
//   BELLEK_EYLEMLER=bos is the bare baseline: the same WebDriver traffic on a page left alone.
//   BELLEK_ARALIK=<n> samples every n actions; BELLEK_DINLEN=<s> samples once more after the
//   window was left alone s seconds at the end.
import fs from 'node:fs';
import path from 'node:path';
import { kullaniciOlustur, oturumAc, kosulBekle, sonDosyalariKapat, bekle } from '../e2e/yardimci/ortam.mjs';
import { kaydetmePenceresindeYaz, pencereler, tusBas, tuslar, xdotool, TUS } from '../e2e/yardimci/etkilesim.mjs';
import { genelYili } from './genel-veri.mjs';
import { akaryakitYili } from './akaryakit-rapor-veri.mjs';

const EYLEM = Number(process.argv[2] || 1000);
const ARALIK = Number(process.env.BELLEK_ARALIK || 100);
const TURLER = (process.env.BELLEK_EYLEMLER || 'firma,sayfa,kayit,orka,yedek').split(',');
const YIL = new Date().getFullYear();

// The web process's memory in MB: PSS (its share of pages it shares), USS (its private pages,
// which do not move when another process sharing its libraries ends) and RSS.
function bellek(pid) {
  const ozet = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  const alan = (ad) => Number(new RegExp(`^${ad}:\\s+(\\d+)`, 'm').exec(ozet)[1]) / 1024;
  const rss = Number(/^VmRSS:\s+(\d+)/m.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]) / 1024;
  return { pss: alan('Pss'), uss: alan('Private_Clean') + alan('Private_Dirty'), rss };
}

// A sample's memory as every line prints it.
const bellekMetni = (w) => `pss ${w.pss.toFixed(1)} uss ${w.uss.toFixed(1)} rss ${w.rss.toFixed(1)}`;

function veriYaz(veri) {
  fs.mkdirSync(veri, { recursive: true });
  const yaz = (ad, v) => fs.writeFileSync(path.join(veri, ad), JSON.stringify(v));
  // a general firm with a year of five registers
  for (const id of ['g1']) {
    const gecici = path.join(veri, 'gecici-' + id);
    genelYili(gecici, YIL);
    const ayarlar = JSON.parse(fs.readFileSync(path.join(gecici, 'f_ana_ayarlar.json'), 'utf8'));
    ayarlar.firmaAdi = 'Ölçüm Gıda';
    yaz(`f_${id}_ayarlar.json`, ayarlar);
    fs.renameSync(path.join(gecici, `f_ana_zraporu-${YIL}.json`), path.join(veri, `f_${id}_zraporu-${YIL}.json`));
    fs.rmSync(gecici, { recursive: true });
  }
  // a fuel station: a quarter of the bench year (1,825 Z rows) and 5,000 slips
  const { ayarlar, kayitlar, fisler } = akaryakitYili(YIL);
  yaz('f_p1_ayarlar.json', ayarlar);
  yaz(`f_p1_zraporu-${YIL}.json`, kayitlar.slice(0, 1825));
  yaz(`f_p1_fisler-${YIL}.json`, fisler.slice(0, 5000));
  yaz('firmalar.json', {
    aktif: 'g1',
    liste: [
      { id: 'g1', ad: 'Ölçüm Gıda', tur: 'genel' },
      { id: 'p1', ad: 'Ölçüm Petrol', tur: 'akaryakit' },
    ],
  });
}

// Page helpers, sent with every step: a step resolves once its page has drawn.
const YARDIMCI = `
  const kare = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  const bekleK = (kosul, sure = 60000) => new Promise((coz, red) => {
    const son = performance.now() + sure;
    const bak = () => { let d; try { d = kosul(); } catch (e) {} if (d) return coz(d); if (performance.now() > son) return red(new Error('bekleme: ' + kosul)); setTimeout(bak, 25); };
    bak();
  });
  const ciz = () => !document.querySelector('.zr-yukleniyor');
  const menu = (ad) => [...document.querySelectorAll('.vt-menu__oge')].find((b) => b.textContent.trim() === ad);
  async function git(ad, secici) {
    const b = await bekleK(() => menu(ad));
    b.click();
    await bekleK(() => menu(ad) && menu(ad).getAttribute('aria-current') === 'page' && ciz() && (!secici || document.querySelector(secici)));
    await kare();
  }
  async function firma(ad) {
    await bekleK(() => document.querySelector('.vt-firma-karti'));
    if (document.querySelector('.vt-firma-karti__ad').textContent === ad) return;
    document.querySelector('.vt-firma-karti').click();
    const satir = await bekleK(() => [...document.querySelectorAll('.vt-katman--acik .vt-firma-secici__satir')].find((s) => s.querySelector('.vt-firma-secici__ad').textContent === ad));
    satir.click();
    await bekleK(() => document.querySelector('.vt-firma-karti__ad').textContent === ad && ciz() && document.querySelector('.vt-icerik h1'));
    await kare();
  }
`;

async function adim(o, govde, ...args) {
  const r = await o.asenkronBetik(
    `const bitti = arguments[arguments.length - 1]; const a = [...arguments].slice(0, -1);
     ${YARDIMCI}
     (async () => { ${govde} })().then(() => bitti(null), (e) => bitti(String(e) + ' ' + (e && e.stack || '')));`,
    ...args,
  );
  if (r) throw new Error(r);
}

const k = await kullaniciOlustur();
// the engine's own switches reach the program, to compare one setting with another
for (const [a, v] of Object.entries(process.env)) if (a.startsWith('JSC_') || a.startsWith('WEBKIT_')) k.ortam[a] = v;
sonDosyalariKapat(k);
let satirlar = [];
try {
  veriYaz(path.join(k.veriKoku, 'veri'));
  const o = await oturumAc({ kullanici: k });
  // WebDriver requests are counted: each one costs the web process memory of its own (see "bos")
  const wdAsil = o.wd;
  let istek = 0;
  o.wd = (...a) => {
    istek++;
    return wdAsil(...a);
  };
  try {
    await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
    await o.wd('POST', '/timeouts', { script: 300000 });
    await kosulBekle(() => o.betik(`return !!document.querySelector('.vt-firma-karti') && !document.querySelector('.zr-yukleniyor');`), { sure: 60000 });
    // console errors and warnings of the page, counted (a message kept by the engine keeps its arguments)
    await o.betik(`window.__konsol = 0; for (const ad of ['error', 'warn']) { const e = console[ad].bind(console); console[ad] = (...a) => { window.__konsol++; e(...a); }; }`);
    const webSureci = () => {
      const l = k.webSurecleri();
      if (!l.length) throw new Error('web süreci yok');
      // the window's own web process is the largest one
      return l.map((pid) => ({ pid, ...bellek(pid) })).sort((a, b) => b.pss - a.pss)[0];
    };
    let disari = 0;
    let zNo = 0;

    // One cycle of twenty actions, so that every sample finds the same page; most are page
    // openings, as in a working day. Kinds left out by BELLEK_EYLEMLER are skipped (the cycle
    // is then shorter, and the count still counts only what ran).
    const dongu = [
      ['firma', () => adim(o, `await firma('Ölçüm Gıda'); await git('Özet');`)],
      ['sayfa', () => adim(o, `await firma('Ölçüm Gıda'); await git('Z raporu girişi', '.zr-z-formu');`)],
      [
        'kayit',
        async () => {
          await adim(o, `await firma('Ölçüm Gıda'); await git('Z raporu girişi', '.zr-z-formu');`);
          // a new Z number each time, a %20 amount, then Ctrl+S; the register already has a
          // report today, so the form asks once more
          const no = String(5000 + zNo++);
          await o.betik(`const z = document.getElementById('zr-form-zno'); z.focus(); z.select();`);
          await tuslar(o, no);
          await o.betik(`document.querySelector("input[aria-label$='%20']").focus();`);
          await tuslar(o, '1234,56', TUS.TAB, [TUS.CTRL, 's']);
          const dosya = `veri/f_g1_zraporu-${YIL}.json`;
          await kosulBekle(
            async () => {
              await o.betik(`const b = [...document.querySelectorAll('.vt-katman--acik .vt-dugme--birincil')].find((x) => x.closest('.vt-katman--acik').textContent.includes('yine de kaydedilsin')); if (b) b.click();`);
              // saved, and the form taken back to its empty state
              return (k.veriDosyasi(dosya) || '').includes(`__${no}"`) && (await o.betik(`return !document.querySelector('.vt-menu__nokta');`));
            },
            { sure: 30000, aralik: 200, aciklama: 'Z raporu kaydı' },
          );
        },
      ],
      ['sayfa', () => adim(o, `await firma('Ölçüm Gıda'); await git('Muhasebe fişleri', '.zr-fis-tablosu');`)],
      [
        'orka',
        async () => {
          await adim(o, `await firma('Ölçüm Gıda'); await git('Muhasebe fişleri', '.zr-fis-tablosu');`);
          // keys typed into the dialog on a loaded machine are now and then lost: a dialog
          // that saved nothing is cancelled and the export is done again under a new name
          for (let deneme = 1; ; deneme++) {
            const hedef = path.join(k.ev, `o${disari++}.xls`);
            await o.betik(`[...document.querySelectorAll('.zr-fis-islemleri button')].find((b) => b.textContent.includes("Excel'e aktar")).click();`);
            await kaydetmePenceresindeYaz(o, 'Excel dosyasını kaydet', hedef);
            const oldu = await kosulBekle(() => fs.existsSync(hedef), { aciklama: 'Orka dosyası', sure: 20000 }).then(() => true, () => false);
            if (oldu) break;
            if (deneme === 3) throw new Error('Orka dosyası üç denemede de yazılmadı');
            for (const p of await pencereler(k, 'Excel dosyasını kaydet')) {
              await xdotool(k, 'windowfocus', '--sync', p).catch(() => {});
              await tusBas(k, 'Escape').catch(() => {});
            }
            await kosulBekle(() => o.betik(`return [...document.querySelectorAll('.zr-fis-islemleri button')].some((b) => b.textContent.includes("Excel'e aktar") && !b.disabled);`), { sure: 120000, aciklama: "Excel'e aktar düğmesi" });
          }
          await kosulBekle(() => o.betik(`return [...document.querySelectorAll('.zr-fis-islemleri button')].some((b) => b.textContent.includes("Excel'e aktar") && !b.disabled);`), { sure: 120000, aciklama: "Excel'e aktar düğmesi" });
        },
      ],
      ['sayfa', () => adim(o, `await firma('Ölçüm Gıda'); await git('Raporlar');`)],
      ['sayfa', () => adim(o, `await firma('Ölçüm Gıda'); await git('Özet');`)],
      ['sayfa', () => adim(o, `await firma('Ölçüm Gıda'); await git('Z raporu girişi', '.zr-z-formu');`)],
      ['sayfa', () => adim(o, `await firma('Ölçüm Gıda'); await git('Muhasebe fişleri', '.zr-fis-tablosu');`)],
      ['sayfa', () => adim(o, `await firma('Ölçüm Gıda'); await git('Raporlar');`)],
      ['firma', () => adim(o, `await firma('Ölçüm Petrol'); await git('Özet');`)],
      ['sayfa', () => adim(o, `await firma('Ölçüm Petrol'); await git('Z raporu girişi');`)],
      ['sayfa', () => adim(o, `await firma('Ölçüm Petrol'); await git('Fatura fişi girişi');`)],
      ['sayfa', () => adim(o, `await firma('Ölçüm Petrol'); await git('Raporlar');`)],
      ['sayfa', () => adim(o, `await firma('Ölçüm Petrol'); await git('Özet');`)],
      ['sayfa', () => adim(o, `await firma('Ölçüm Petrol'); await git('Z raporu girişi');`)],
      ['sayfa', () => adim(o, `await firma('Ölçüm Petrol'); await git('Fatura fişi girişi');`)],
      ['sayfa', () => adim(o, `await firma('Ölçüm Petrol'); await git('Raporlar');`)],
      [
        'yedek',
        () =>
          adim(
            o,
            `await git('Ayarlar');
             const sekme = await bekleK(() => [...document.querySelectorAll('[role=tab]')].find((t) => t.textContent.trim() === 'Yedekleme ve veri'));
             sekme.click();
             const dugme = await bekleK(() => [...document.querySelectorAll('.zr-tam-yedek button')].find((b) => b.textContent.includes('Şimdi tam yedek al') && !b.disabled));
             dugme.click();
             await bekleK(() => [...document.querySelectorAll('.zr-tam-yedek button')].some((b) => b.textContent.includes('Alınıyor')), 5000).catch(() => {});
             await bekleK(() => [...document.querySelectorAll('.zr-tam-yedek button')].some((b) => b.textContent.includes('Şimdi tam yedek al') && !b.disabled));
             await kare();`,
          ),
      ],
      ['sayfa', () => adim(o, `await firma('Ölçüm Petrol'); await git('Özet');`)],
      // the bare baseline: the same WebDriver traffic on an unchanged page (not in the default mix)
      ['bos', () => adim(o, `await kare();`)],
    ].filter(([tur]) => TURLER.includes(tur));

    const t0 = Date.now();
    for (let n = 1; n <= EYLEM; n++) {
      const [tur, eylem] = dongu[(n - 1) % dongu.length];
      try {
        await eylem();
      } catch (e) {
        const durum = await o
          .betik(`return { h1: document.querySelector('.vt-icerik h1')?.textContent, bildirim: [...document.querySelectorAll('.vt-bildirim')].map((b) => b.textContent), katman: [...document.querySelectorAll('.vt-katman--acik')].map((b) => b.textContent.slice(0, 200)) };`)
          .catch((h) => h.message);
        throw new Error(`eylem ${n} (${tur}): ${e.message}\nsayfa: ${JSON.stringify(durum)}`);
      }
      if (n % ARALIK === 0 || n === EYLEM) {
        await bekle(3000);
        let w = webSureci();
        for (let i = 0; i < 5; i++) {
          await bekle(1000);
          const y = webSureci();
          if (y.pss < w.pss) w = y;
        }
        const sayfa = await o.betik(
          `return { dugum: document.getElementsByTagName('*').length, bildirim: document.querySelectorAll('.vt-bildirim').length, konsol: window.__konsol };`,
        );
        satirlar.push({ n, pss: w.pss, uss: w.uss, rss: w.rss, ...sayfa, istek, s: (Date.now() - t0) / 1000 });
        process.stderr.write(`[bellek] ${n} ${bellekMetni(w)} düğüm ${sayfa.dugum} bildirim ${sayfa.bildirim} konsol ${sayfa.konsol} istek ${istek} ${((Date.now() - t0) / 1000).toFixed(0)} s\n`);
      }
    }
    // BELLEK_DINLEN=<s>: one more sample after the window has been left alone that long
    // (whether what was taken is given back when the page is idle)
    const dinlen = Number(process.env.BELLEK_DINLEN || 0);
    if (dinlen > 0) {
      await bekle(dinlen * 1000);
      const w = webSureci();
      satirlar.push({ n: EYLEM, pss: w.pss, uss: w.uss, rss: w.rss, dugum: 0, bildirim: 0, konsol: 0, istek, s: (Date.now() - t0) / 1000, dinlendi: dinlen });
      process.stderr.write(`[bellek] ${dinlen} s dinlendikten sonra ${bellekMetni(w)}\n`);
    }
  } finally {
    await o.kapat();
  }
} finally {
  await k.kapat();
}
const ilk = satirlar.find((s) => s.n === ARALIK) || satirlar[0];
const son = satirlar.filter((x) => !x.dinlendi).at(-1);
console.log(
  `[ölçüm] bellek ${ilk.n} ${ilk.pss.toFixed(1)} ${son.n} ${son.pss.toFixed(1)} oran ${(son.pss / ilk.pss).toFixed(3)}` +
    ` uss ${ilk.uss.toFixed(1)} ${son.uss.toFixed(1)} oran ${(son.uss / ilk.uss).toFixed(3)}`,
);
for (const s of satirlar) console.log(`[ölçüm] bellek-ornek ${s.n}${s.dinlendi ? ' +' + s.dinlendi + 's-dinlenme' : ''} ${bellekMetni(s)} dugum ${s.dugum} bildirim ${s.bildirim} konsol ${s.konsol} istek ${s.istek} sure ${s.s.toFixed(0)}`);
