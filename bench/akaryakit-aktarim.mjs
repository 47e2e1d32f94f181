// Slip-import benchmark in the real window (not part of `make test`): a 50,000-line CSV is
// dropped on the wizard, read, checked and planned against a year of Z reports and 10,000
// stored slips. Printed: the time to the mapping step and to the check result, the longest
// stretch the page did not answer meanwhile (a timer ticking every 0 ms), whether the
// progress bar was shown, and a bare baseline of the same run: splitting the same text into
// lines and cells with String.split.
// Usage: ZR_PROGRAM=build/drovalis-zraporu node bench/akaryakit-aktarim.mjs
import fs from 'node:fs';
import path from 'node:path';
import { kullaniciOlustur, oturumAc, kosulBekle } from '../e2e/yardimci/ortam.mjs';

const YIL = new Date().getFullYear();
const SATIR = Number(process.env.SATIR || 50000);
const iki = (n) => String(n).padStart(2, '0');
const gunler = [];
for (let t = Date.UTC(YIL, 0, 1); t < Date.UTC(YIL + 1, 0, 1); t += 86400000) {
  const d = new Date(t);
  gunler.push(YIL + '-' + iki(d.getUTCMonth() + 1) + '-' + iki(d.getUTCDate()));
}
const CINSLER = ['Benzin', 'Motorin'];
const OKCLER = ['0132', '0340'];

function tohumla(k) {
  const v = path.join(k.veriKoku, 'veri');
  fs.mkdirSync(v, { recursive: true });
  const yaz = (ad, x) => fs.writeFileSync(path.join(v, ad), JSON.stringify(x));
  yaz('firmalar.json', { aktif: 'p1', liste: [{ id: 'p1', ad: 'Ölçüm Petrol', tur: 'akaryakit' }] });
  yaz('f_p1_ayarlar.json', {
    vergiDairesi: '', vergiNo: '', adres: '', telefon: '', eposta: '', vatRate: 20, firmaAdi: 'Ölçüm Petrol', logo: '',
    subeler: [{ id: 'm', kod: 'MRK', ad: 'Merkez', cariKod: '' }],
    okcs: OKCLER.map((s) => ({ sicilNo: s, ad: s, subeId: 'm', cinsler: CINSLER })),
  });
  const z = [];
  gunler.forEach((g, i) => {
    for (const s of OKCLER) for (const c of CINSLER) z.push({ anahtar: [s, g, String(i + 1), c].join('__'), sicilNo: s, tarih: g, zNo: String(i + 1), yil: String(YIL), cinsi: c, vatRateUsed: 20, miktarArti: '9000', tutarArti: '360000' });
  });
  yaz('f_p1_zraporu-' + YIL + '.json', z);
  const fisler = [];
  for (let i = 0; i < 10000; i++) {
    const g = i % gunler.length;
    fisler.push({ id: 'k' + i, subeId: 'm', sicilNo: OKCLER[i % 2], tarih: gunler[g], zNo: String(g + 1), cinsi: CINSLER[i % 2], miktar: 10, tutar: 400, fisNo: String(i + 1), musteri: 'Müşteri ' + (i % 300), plaka: '34 AB ' + (i % 900), aciklama: '' });
  }
  yaz('f_p1_fisler-' + YIL + '.json', fisler);
}

function csv() {
  const l = ['Sıra No;Tarih;Z-Seri;Z-No;Fiş No;Araç Plaka No;Cinsi;Miktar;Birim Fiyat;Tutar;Müşteri;Açıklama'];
  for (let i = 0; i < SATIR; i++) {
    const g = i % gunler.length;
    const [y, a, d] = gunler[g].split('-');
    // every 50th line names a Z report that was not entered
    const zNo = i % 50 === 49 ? '9999' : String(g + 1);
    l.push([i + 1, d + '.' + a + '.' + y, OKCLER[i % 2], zNo, i + 1, '34 ab ' + (i % 900), CINSLER[i % 2].toLowerCase(), '10,00', '40', '400,00', 'Müşteri ' + (i % 300), ''].join(';'));
  }
  return l.join('\r\n');
}

const k = await kullaniciOlustur();
try {
  tohumla(k);
  const metin = csv();
  const o = await oturumAc({ kullanici: k });
  try {
    await o.wd('POST', '/timeouts', { script: 600000 });
    await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
    await kosulBekle(() => o.betik(`return !!document.querySelector('.vt-menu__oge');`), { aciklama: 'menü' });
    await o.betik(`[...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === 'Fatura fişi girişi').click();`);
    await kosulBekle(() => o.betik(`return document.querySelector('.zr-fis-aktarimi')?.getAttribute('data-adim') === '1';`), { aciklama: 'sihirbaz' });
    const r = JSON.parse(
      await o.asenkronBetik(
        `const [metin, bitti] = arguments;
         const bayt = new TextEncoder().encode(metin);
         // the window's answer: a timer that should tick all the time
         let son = performance.now(), enUzun = 0, calis = true, ilerleme = false;
         const tik = () => { const t = performance.now(); enUzun = Math.max(enUzun, t - son); son = t; if (document.querySelector('.zr-aktarim-ilerleme')) ilerleme = true; if (calis) setTimeout(tik, 0); };
         tik();
         const bekle = (adim) => new Promise((coz) => { const b = () => document.querySelector('.zr-fis-aktarimi').getAttribute('data-adim') === adim ? coz() : setTimeout(b, 1); b(); });
         (async () => {
           const t0 = performance.now();
           const dosya = new File([bayt], 'fisler.csv');
           const e = new Event('drop', { bubbles: true, cancelable: true });
           Object.defineProperty(e, 'dataTransfer', { value: { files: [dosya] } });
           document.querySelector('.zr-aktarim-birakma').dispatchEvent(e);
           await bekle('2');
           const okuma = performance.now() - t0;
           const okumaBoslugu = enUzun; enUzun = 0; son = performance.now();
           const t1 = performance.now();
           [...document.querySelectorAll('.zr-fis-aktarimi button')].find((x) => x.textContent.trim() === 'Kontrol et').click();
           await bekle('3');
           const kontrol = performance.now() - t1;
           calis = false;
           const sayaclar = [...document.querySelectorAll('.zr-aktarim-sayaclar > div')].map((d) => d.textContent);
           // bare baseline: the same text split into lines and cells
           const t2 = performance.now();
           const cozulen = new TextDecoder().decode(bayt).split(/\\r\\n/).map((s) => s.split(';'));
           const yalin = performance.now() - t2;
           bitti(JSON.stringify({ okuma, okumaBoslugu, kontrol, kontrolBoslugu: enUzun, ilerleme, sayaclar, yalin, n: cozulen.length }));
         })().catch((h) => bitti(JSON.stringify({ hata: String(h && h.stack || h) })));`,
        metin,
      ),
    );
    if (r.hata) throw new Error(r.hata);
    const toplam = r.okuma + r.kontrol;
    console.log(`[ölçüm] fiş aktarımı ${SATIR} satırlık CSV (${(metin.length / 1e6).toFixed(1)} MB), ${gunler.length * 4} Z raporu satırı, 10000 kayıtlı fiş; gerçek pencerede`);
    console.log(`[ölçüm] okuma → eşleştirme adımı ${r.okuma.toFixed(0)} ms (en uzun yanıtsız aralık ${r.okumaBoslugu.toFixed(0)} ms)`);
    console.log(`[ölçüm] kontrol → kontrol sonucu ${r.kontrol.toFixed(0)} ms (en uzun yanıtsız aralık ${r.kontrolBoslugu.toFixed(0)} ms)`);
    console.log(`[ölçüm] okuma + kontrol + plan ${toplam.toFixed(0)} ms; ilerleme gösterildi: ${r.ilerleme ? 'evet' : 'hayır'}`);
    console.log(`[ölçüm] yalın bölme (split) ${r.yalin.toFixed(0)} ms → ${(toplam / r.yalin).toFixed(1)}×`);
    console.log(`[ölçüm] sayaçlar: ${r.sayaclar.join(' · ')}`);
  } finally {
    await o.kapat();
  }
} finally {
  await k.kapat();
}
