// A full backup of 10 firms × 5 years in the real program ("Şimdi tam yedek al" on the settings
// page, click to toast) against the bare host calls of the same work: `veri_hepsini_oku` and
// `yedek_yaz` of the same backup text, called from the page. Prints "[ölçüm] yedek ...".
// Usage: ZR_PROGRAM=... node bench/ortak-yedek.mjs [repeats]
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { kullaniciOlustur, oturumAc, kosulBekle } from '../e2e/yardimci/ortam.mjs';

const TEKRAR = Number(process.argv[2] || 5);
const medyan = (a) => {
  const s = [...a].sort((x, y) => x - y);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const k = await kullaniciOlustur();
try {
  const veri = path.join(k.veriKoku, 'veri');
  const uretim = execFileSync('node', [new URL('./ortak-veri-uret.mjs', import.meta.url).pathname, veri], { encoding: 'utf8' }).trim();
  const o = await oturumAc({ kullanici: k });
  try {
    await o.wd('POST', '/timeouts', { script: 600000 });
    await o.betik(`[...document.querySelectorAll('.vt-menu__oge')].find((e) => e.textContent.includes('Ayarlar')).click();`);
    await kosulBekle(() => o.betik(`return !!document.querySelector('#zr-ayar-sekme-yedek');`), { aciklama: 'ayarlar' });
    await o.betik(`document.querySelector('#zr-ayar-sekme-yedek').click();`);
    await kosulBekle(() => o.betik(`return !!document.querySelector('.zr-tam-yedek .vt-dugme--birincil');`), { aciklama: 'yedek kartı' });

    const programda = () =>
      o.asenkronBetik(`
        const bitti = arguments[arguments.length - 1];
        // A new toast, not a higher count: an older one may leave as the new one comes.
        const bildirimler = () => [...document.querySelectorAll('.vt-bildirim__metin')].filter((e) => /^(Tam yedek alındı|Yedek alınamadı)/.test(e.textContent));
        const once = new Set(bildirimler());
        const dugme = document.querySelector('.zr-tam-yedek .vt-dugme--birincil');
        const t = performance.now();
        const g = new MutationObserver(() => {
          if (bildirimler().some((e) => !once.has(e))) { g.disconnect(); bitti(performance.now() - t); }
        });
        g.observe(document.body, { childList: true, subtree: true, characterData: true });
        dugme.click();`);
    // The baseline's text is the page's own full backup of the same documents, made once and kept
    // in the page: carrying 20 MB through WebDriver on every round would time the driver instead.
    const yalin = () =>
      o.asenkronBetik(
        `const bitti = arguments[arguments.length - 1];
         const icerik = window.__zrTabanMetni;
         const t = performance.now();
         window.kabuk.cagir('veri_hepsini_oku', {})
           .then(() => window.kabuk.cagir('yedek_yaz', { klasor: 'yedekler', ad: 'olcum-taban.bin', icerik }))
           .then(() => bitti(performance.now() - t), (e) => bitti('hata ' + e));`,
      );

    await programda(); // warm-up
    const boy = await o.asenkronBetik(`
      const bitti = arguments[arguments.length - 1];
      window.kabuk.cagir('veri_hepsini_oku', {}).then((dosyalar) => {
        window.__zrTabanMetni = JSON.stringify({ tur: 'tam', uygulama: 'D Ezadez', surum: 3, olusturma: new Date().toISOString(), dosyalar });
        bitti(window.__zrTabanMetni.length);
      }, (e) => bitti('hata ' + e));`);
    if (typeof boy !== 'number') throw new Error('taban metni hazırlanamadı: ' + boy);
    const yedekler = () => k.klasorListesi('yedekler').filter((a) => a.endsWith('.vzr'));
    await yalin();
    const p = [];
    const t = [];
    for (let i = 0; i < TEKRAR; i++) {
      p.push(await programda());
      t.push(await yalin());
    }
    if (t.some((x) => typeof x !== 'number') || p.some((x) => typeof x !== 'number')) throw new Error('ölçüm alınamadı: ' + JSON.stringify({ p, t }));
    const pm = medyan(p);
    const tm = medyan(t);
    console.log(
      `[ölçüm] yedek program ${pm.toFixed(1)} ms taban ${tm.toFixed(1)} ms oran ${(pm / tm).toFixed(2)} yedek ${boy} karakter (${uretim}; ${yedekler().length} yedek dosyası)`,
    );
  } finally {
    await o.kapat();
  }
} finally {
  await k.kapat();
}
