// Slip-import benchmark in the real window (not part of `make test`): a 50,000-line CSV and a
// 50,000-line .xlsx workbook are dropped on the wizard, read, checked and planned against a
// year of Z reports and 10,000 stored slips. Printed for each: the time to the mapping step and
// to the check result, the longest stretch the page did not answer meanwhile (a timer ticking
// every 0 ms) and the longest gap between its frames, whether the progress bar was shown, and
// a bare baseline of the same run: for the CSV, splitting the same text into lines and cells
// with String.split; for the workbook, SheetJS reading the same bytes on the page in one step.
// Usage: ZR_PROGRAM=build/drovalis-zraporu node bench/akaryakit-aktarim.mjs
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { kullaniciOlustur, oturumAc, kosulBekle, KAYNAK_KOKU, PROGRAM } from '../e2e/yardimci/ortam.mjs';

const XLSX = createRequire(path.join(KAYNAK_KOKU, 'arayuz/package.json'))('@e965/xlsx');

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

const BASLIK = ['Sıra No', 'Tarih', 'Z-Seri', 'Z-No', 'Fiş No', 'Araç Plaka No', 'Cinsi', 'Miktar', 'Birim Fiyat', 'Tutar', 'Müşteri', 'Açıklama'];
// every 50th line names a Z report that was not entered
const zNo = (i) => (i % 50 === 49 ? '9999' : String((i % gunler.length) + 1));

function csv() {
  const l = [BASLIK.join(';')];
  for (let i = 0; i < SATIR; i++) {
    const [y, a, d] = gunler[i % gunler.length].split('-');
    l.push([i + 1, d + '.' + a + '.' + y, OKCLER[i % 2], zNo(i), i + 1, '34 ab ' + (i % 900), CINSLER[i % 2].toLowerCase(), '10,00', '40', '400,00', 'Müşteri ' + (i % 300), ''].join(';'));
  }
  return l.join('\r\n');
}

// The same lines as a workbook would hold them: dates as date serials, numbers as numbers.
function xlsx() {
  const gun0 = Date.UTC(1899, 11, 30);
  const l = [BASLIK];
  for (let i = 0; i < SATIR; i++) {
    const seri = (Date.parse(gunler[i % gunler.length] + 'T00:00:00Z') - gun0) / 86400000;
    l.push([i + 1, seri, OKCLER[i % 2], zNo(i), String(i + 1), '34 ab ' + (i % 900), CINSLER[i % 2].toLowerCase(), 10, 40, 400, 'Müşteri ' + (i % 300), '']);
  }
  const kitap = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(kitap, XLSX.utils.aoa_to_sheet(l), 'Fişler');
  return Buffer.from(XLSX.write(kitap, { type: 'buffer', bookType: 'xlsx', compression: true }));
}
// The page's own SheetJS chunk, for the bare baseline in the same engine.
const SHEETJS = '/assets/' + fs.readdirSync(path.join(path.dirname(PROGRAM), 'arayuz-dist/assets')).find((d) => /^xlsx-.*\.js$/.test(d));

const OLCUM = `const [b64, ad, sheetJs, bitti] = arguments;
  const bayt = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
  // the window's answer: a timer that should tick all the time, and the frames it draws
  let son = performance.now(), enUzun = 0, kare = performance.now(), enUzunKare = 0, calis = true, ilerleme = false;
  const tik = () => { const t = performance.now(); enUzun = Math.max(enUzun, t - son); son = t; if (document.querySelector('.zr-aktarim-ilerleme')) ilerleme = true; if (calis) setTimeout(tik, 0); };
  const cerceve = (t) => { enUzunKare = Math.max(enUzunKare, t - kare); kare = t; if (calis) requestAnimationFrame(cerceve); };
  tik();
  requestAnimationFrame(cerceve);
  const sifirla = () => { const b = [enUzun, enUzunKare]; enUzun = 0; enUzunKare = 0; son = kare = performance.now(); return b; };
  const bekle = (adim) => new Promise((coz) => { const b = () => document.querySelector('.zr-fis-aktarimi').getAttribute('data-adim') === adim ? coz() : setTimeout(b, 1); b(); });
  (async () => {
    const t0 = performance.now();
    const dosya = new File([bayt], ad);
    const e = new Event('drop', { bubbles: true, cancelable: true });
    Object.defineProperty(e, 'dataTransfer', { value: { files: [dosya] } });
    document.querySelector('.zr-aktarim-birakma').dispatchEvent(e);
    await bekle('2');
    const okuma = performance.now() - t0;
    const [okumaBoslugu, okumaKaresi] = sifirla();
    const t1 = performance.now();
    [...document.querySelectorAll('.zr-fis-aktarimi button')].find((x) => x.textContent.trim() === 'Kontrol et').click();
    await bekle('3');
    const kontrol = performance.now() - t1;
    const [kontrolBoslugu, kontrolKaresi] = sifirla();
    calis = false;
    const sayaclar = [...document.querySelectorAll('.zr-aktarim-sayaclar > div')].map((d) => d.textContent);
    let yalin, n;
    if (sheetJs) {
      // bare baseline: SheetJS reads the same bytes on the page in one step
      const X = await import(sheetJs);
      const t2 = performance.now();
      const kitap = X.read(bayt, { type: 'array', dense: true });
      n = X.utils.sheet_to_json(kitap.Sheets[kitap.SheetNames[0]], { header: 1, raw: true, defval: '' }).length;
      yalin = performance.now() - t2;
    } else {
      // bare baseline: the same text split into lines and cells
      const t2 = performance.now();
      n = new TextDecoder().decode(bayt).split(/\\r\\n/).map((s) => s.split(';')).length;
      yalin = performance.now() - t2;
    }
    bitti(JSON.stringify({ okuma, okumaBoslugu, okumaKaresi, kontrol, kontrolBoslugu, kontrolKaresi, ilerleme, sayaclar, yalin, n }));
  })().catch((h) => bitti(JSON.stringify({ hata: String(h && h.stack || h) })));`;

async function olc(o, { ad, bayt, sheetJs = null }) {
  // back to the first step: from the check through the mapping, "Başka dosya seç"
  for (const [adim, dugme] of [['3', 'Geri'], ['2', 'Başka dosya seç']]) {
    await o.betik(
      `const [adim, dugme] = arguments;
       if (document.querySelector('.zr-fis-aktarimi')?.getAttribute('data-adim') !== adim) return;
       [...document.querySelectorAll('.zr-fis-aktarimi button')].find((x) => x.textContent.trim() === dugme).click();`,
      adim,
      dugme,
    );
  }
  await kosulBekle(() => o.betik(`return document.querySelector('.zr-fis-aktarimi')?.getAttribute('data-adim') === '1';`), { aciklama: 'sihirbaz' });
  const r = JSON.parse(await o.asenkronBetik(OLCUM, bayt.toString('base64'), ad, sheetJs));
  if (r.hata) throw new Error(r.hata);
  const toplam = r.okuma + r.kontrol;
  const tur = sheetJs ? '.xlsx' : 'CSV';
  console.log(`[ölçüm] ${tur}: okuma → eşleştirme adımı ${r.okuma.toFixed(0)} ms (en uzun yanıtsız aralık ${r.okumaBoslugu.toFixed(0)} ms, en uzun kare aralığı ${r.okumaKaresi.toFixed(0)} ms)`);
  console.log(`[ölçüm] ${tur}: kontrol → kontrol sonucu ${r.kontrol.toFixed(0)} ms (en uzun yanıtsız aralık ${r.kontrolBoslugu.toFixed(0)} ms, en uzun kare aralığı ${r.kontrolKaresi.toFixed(0)} ms)`);
  console.log(`[ölçüm] ${tur}: okuma + kontrol + plan ${toplam.toFixed(0)} ms; ilerleme gösterildi: ${r.ilerleme ? 'evet' : 'hayır'}`);
  const yalin = sheetJs ? 'sayfada tek adımda SheetJS okuması' : 'yalın bölme (split)';
  console.log(`[ölçüm] ${tur}: ${yalin} ${r.yalin.toFixed(0)} ms (${r.n} satır) → ${(toplam / r.yalin).toFixed(1)}×`);
  console.log(`[ölçüm] ${tur}: sayaçlar: ${r.sayaclar.join(' · ')}`);
}

const k = await kullaniciOlustur();
try {
  tohumla(k);
  const metin = csv();
  const kitap = xlsx();
  const o = await oturumAc({ kullanici: k });
  try {
    await o.wd('POST', '/timeouts', { script: 600000 });
    await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
    await kosulBekle(() => o.betik(`return !!document.querySelector('.vt-menu__oge');`), { aciklama: 'menü' });
    await o.betik(`[...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === 'Fatura fişi girişi').click();`);
    console.log(`[ölçüm] fiş aktarımı ${SATIR} satır: CSV ${(metin.length / 1e6).toFixed(1)} MB, .xlsx ${(kitap.length / 1e6).toFixed(1)} MB; ${gunler.length * 4} Z raporu satırı, 10000 kayıtlı fiş; gerçek pencerede`);
    await olc(o, { ad: 'fisler.csv', bayt: Buffer.from(metin, 'utf8') });
    await olc(o, { ad: 'fisler.xlsx', bayt: kitap, sheetJs: SHEETJS });
  } finally {
    await o.kapat();
  }
} finally {
  await k.kapat();
}
