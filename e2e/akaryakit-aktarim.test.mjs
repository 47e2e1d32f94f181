// The slip import in the real window: a CSV chosen through the real GTK file dialog goes through
// the four steps to the end; the slips are in the list and on disk, the audit entry is written,
// and the error report is saved through the real save dialog. A large .xlsx is then read in a
// worker: the window keeps answering while it is read, and "İptal" during the read writes
// nothing. With ZR_AKTARIM_EKRAN=<folder>
// the run also leaves screenshots of every step in both themes at both widths.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { KAYNAK_KOKU, PROGRAM, kosulBekle, kullaniciOlustur, oturumAc, sonDosyalariKapat } from './yardimci/ortam.mjs';
import { acmaPenceresindeSec, kaydetmePenceresindeYaz, ekranGoruntuleri, pencereler } from './yardimci/etkilesim.mjs';

const XLSX = createRequire(path.join(KAYNAK_KOKU, 'arayuz/package.json'))('@e965/xlsx');
const EKRAN = process.env.ZR_AKTARIM_EKRAN;
const SURE = { timeout: 300000 };
const YIL = new Date().getFullYear();
const veri = (k, ad) => path.join(k.veriKoku, 'veri', ad);

function tohumla(k) {
  fs.mkdirSync(path.join(k.veriKoku, 'veri'), { recursive: true });
  const yaz = (ad, v) => fs.writeFileSync(veri(k, ad), JSON.stringify(v));
  yaz('firmalar.json', { aktif: 'p1', liste: [{ id: 'p1', ad: 'Kurgu Petrol', tur: 'akaryakit' }] });
  yaz('f_p1_ayarlar.json', {
    vergiDairesi: '', vergiNo: '', adres: '', telefon: '', eposta: '', vatRate: 20, firmaAdi: 'Kurgu Petrol', logo: '',
    subeler: [{ id: 'merkez', kod: 'MRK', ad: 'Merkez Şube', cariKod: '120.01.001' }],
    okcs: [{ sicilNo: '0132', ad: 'MRK 0132', subeId: 'merkez', cinsler: ['Benzin', 'Motorin'] }],
  });
  const z = (zNo, cinsi) => ({
    anahtar: ['0132', YIL + '-03-14', zNo, cinsi].join('__'), sicilNo: '0132', tarih: YIL + '-03-14', zNo, yil: String(YIL), cinsi,
    vatRateUsed: 20, miktarArti: '1000', tutarArti: '40000',
  });
  yaz('f_p1_zraporu-' + YIL + '.json', [z('7', 'Benzin'), z('7', 'Motorin')]);
  sonDosyalariKapat(k);
}

// A station's export: Windows-1254, semicolons, decimal commas, one line whose Z report is missing.
const CSV = [
  'Sıra No;Tarih;Z-Seri;Z-No;Fiş No;Araç Plaka No;Cinsi;Miktar;Birim Fiyat;Tutar;Müşteri;Açıklama',
  `1;14.03.${YIL};0132;7;101;34 abc 12;motorin;50;40;2.000,00;Şahin Nakliyat;`,
  `2;14.03.${YIL};0132;7;102;;Benzin;10,5;;420;;"fatura; ek"`,
  `3;14.03.${YIL};0132;9;103;;Motorin;5;;200;;`,
].join('\r\n');
// Lines of a large workbook: enough that reading it in one step on the page holds the window
// for a long time. The page's longest stretch without an answer during the reading is held
// against such a one-step read of the same bytes, timed in the same run (a loaded machine slows
// both).
const KITAP_SATIRI = 20000;
const TEK_ADIM_PAYI = 0.75;
const SHEETJS = () => {
  const klasor = path.join(path.dirname(PROGRAM), 'arayuz-dist/assets');
  const ad = fs.readdirSync(klasor).find((d) => /^xlsx-.*\.js$/.test(d));
  assert.ok(ad, 'SheetJS parçası yok: ' + klasor);
  return '/assets/' + ad;
};
function buyukKitap() {
  const seri = (Date.UTC(YIL, 2, 14) - Date.UTC(1899, 11, 30)) / 86400000;
  const satirlar = [['Tarih', 'Z-Seri', 'Z-No', 'Fiş No', 'Cinsi', 'Miktar', 'Tutar', 'Müşteri']];
  for (let i = 0; i < KITAP_SATIRI; i++) satirlar.push([seri, '0132', '7', String(1000 + i), i % 2 ? 'Benzin' : 'Motorin', 10, 400, 'Müşteri ' + (i % 50)]);
  const kitap = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(kitap, XLSX.utils.aoa_to_sheet(satirlar), 'Fişler');
  return XLSX.write(kitap, { type: 'buffer', bookType: 'xlsx', compression: true });
}

const cp1254 = (s) => Buffer.from([...s].map((c) => ({ ı: 0xfd, Ş: 0xde, ş: 0xfe, İ: 0xdd, ğ: 0xf0, ü: 0xfc, ö: 0xf6, ç: 0xe7 })[c] ?? c.charCodeAt(0)));

test("CSV gerçek dosya penceresiyle seçilir, dört adımda aktarılır; fişler listede, işlem geçmişinde, hata raporu kaydedilir; büyük .xlsx işçide okunur, pencere yanıt verir, iptal hiçbir şey yazmaz", SURE, async () => {
  const k = await kullaniciOlustur();
  tohumla(k);
  const o = await oturumAc({ kullanici: k });
  const tikla = (css, metin) =>
    kosulBekle(
      () =>
        o.betik(
          `const [css, metin] = arguments;
           const e = [...document.querySelectorAll(css)].find((x) => x.textContent.trim().startsWith(metin) && !x.disabled && x.getClientRects().length);
           if (!e) return false;
           e.click();
           return true;`,
          css,
          metin,
        ),
      { aciklama: `"${metin}"` },
    );
  const adim = (n) => kosulBekle(() => o.betik(`return document.querySelector('.zr-fis-aktarimi')?.getAttribute('data-adim') === arguments[0];`, String(n)), { aciklama: 'adım ' + n });
  const goruntu = (ad) => ekranGoruntuleri(o, EKRAN, 'aktarim-' + ad, { gorunecek: '.zr-fis-aktarimi' });
  try {
    await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
    const dosya = path.join(o.ev, 'istasyon fişleri.csv');
    fs.writeFileSync(dosya, cp1254(CSV));

    await tikla('.vt-menu__oge', 'Fatura fişi girişi');
    await adim(1);
    await goruntu('1-dosya');

    const sec = async (yol) => {
      await tikla('.zr-fis-aktarimi button', 'Dosya seç');
      // On a busy machine the location field may open after the first keys: then type again.
      const ACMA = 'Aktarılacak Excel ya da CSV dosyasını seçin';
      for (let deneme = 0; deneme < 3; deneme++) {
        await acmaPenceresindeSec(o, ACMA, yol);
        const kapandi = await kosulBekle(async () => (await pencereler(o, ACMA)).length === 0, { sure: 8000, aciklama: 'açma penceresi' }).catch(() => false);
        if (kapandi) break;
      }
    };
    await sec(dosya);
    await adim(2);
    const metin = await o.betik(`return document.querySelector('.zr-fis-aktarimi').textContent;`);
    assert.match(metin, /Başlık satırı: 1\. satır\./);
    assert.equal(await o.betik(`return document.querySelector('#zr-aktarim-alan-musteri').selectedOptions[0].textContent;`), 'Müşteri');
    await goruntu('2-eslesme');

    await tikla('.zr-fis-aktarimi button', 'Kontrol et');
    await adim(3);
    assert.equal(fs.existsSync(veri(k, 'f_p1_fisler-' + YIL + '.json')), false, 'kontrol hiçbir şey yazmaz');
    const satirlar = await o.betik(`return [...document.querySelectorAll('.zr-aktarim-tablosu tbody tr')].map((tr) => [...tr.children].slice(0, 4).map((td) => td.textContent));`);
    assert.deepEqual(satirlar, [
      ['2', 'Sorun yok', 'Eklenir', '—'],
      ['3', 'Sorun yok', 'Eklenir', '—'],
      ['4', 'Hatalı', 'Aktarılmaz', `14.03.${YIL} tarihinde ÖKC 0132 için Z-No 9 raporu girilmemiş (o gün girili Z-No: 7)`],
    ]);
    await goruntu('3-kontrol');

    await tikla('.zr-fis-aktarimi button', 'Aktar (2 satır)');
    await adim(4);
    await goruntu('4-sonuc');
    const fisler = JSON.parse(fs.readFileSync(veri(k, 'f_p1_fisler-' + YIL + '.json'), 'utf8'));
    assert.deepEqual(
      fisler.map((f) => [f.fisNo, f.cinsi, f.miktar, f.tutar, f.plaka, f.musteri, f.aciklama]),
      [['101', 'Motorin', 50, 2000, '34 ABC 12', 'Şahin Nakliyat', ''], ['102', 'Benzin', 10.5, 420, '', '', 'fatura; ek']],
    );
    const liste = await kosulBekle(async () => {
      const h = await o.betik(`return [...document.querySelectorAll('.zr-fis-listesi tbody tr')].map((tr) => tr.textContent);`);
      return h.length === 2 ? h : null;
    }, { aciklama: 'girilen fişler' });
    assert.ok(liste.some((t) => t.includes('Şahin Nakliyat')));
    const gecmis = await kosulBekle(() => {
      try {
        const g = JSON.parse(fs.readFileSync(veri(k, 'islem-gecmisi.json'), 'utf8'));
        return g.find((x) => x.kod === 'ice_aktarma.yapildi') || null;
      } catch {
        return null;
      }
    }, { aciklama: 'işlem geçmişi' });
    assert.deepEqual([gecmis.firmaId, gecmis.kayit, gecmis.ayrinti], ['p1', 'Fatura fişleri', '2 eklendi, 0 güncellendi, 1 atlandı']);
    assert.deepEqual(JSON.parse(fs.readFileSync(veri(k, 'f_p1_musteriler.json'), 'utf8')), [{ ad: 'Şahin Nakliyat', plakalar: ['34 ABC 12'] }]);

    // the error report through the real save dialog, read back
    const rapor = path.join(o.ev, 'hata raporu.xlsx');
    await tikla('.zr-fis-aktarimi button', 'Hata raporunu indir');
    await kaydetmePenceresindeYaz(o, 'Excel dosyasını kaydet', rapor);
    await kosulBekle(() => fs.existsSync(rapor) && fs.statSync(rapor).size > 0, { aciklama: 'hata raporu' });
    const s = XLSX.utils.sheet_to_json(XLSX.read(fs.readFileSync(rapor)).Sheets['Hata raporu'], { header: 1, defval: '' });
    assert.deepEqual(s.slice(0, 3).map((r) => r[0]), [
      'Fiş aktarımı hata raporu',
      'Kurgu Petrol',
      'Dosya: seçilen dosya · 1 satır (hatalı satırlar aktarılmaz, uyarılı satırlar aktarılır)',
    ]);
    assert.deepEqual(s.at(-1).slice(0, 2), [4, 'Hatalı']);

    // A large workbook through the same dialog. From the moment the reading shows until the
    // mapping step is drawn, a timer on the page notes the longest stretch it did not run (the
    // bytes' way from the dialog to the page is not the reading's); the first time it presses
    // "İptal" as soon as the reading shows.
    const kitapYolu = path.join(o.ev, 'istasyon fişleri.xlsx');
    const kitap = buyukKitap();
    fs.writeFileSync(kitapYolu, kitap);
    const fislerOnce = fs.readFileSync(veri(k, 'f_p1_fisler-' + YIL + '.json'), 'utf8');
    const izle = (iptal) =>
      o.betik(
        `const iz = (window.__okumaIzi = { iptal: arguments[0], goruldu: false, bitti: false, enUzun: 0 });
         const sihirbaz = document.querySelector('.zr-fis-aktarimi');
         let son = performance.now();
         const tik = () => {
           const t = performance.now();
           if (iz.goruldu) iz.enUzun = Math.max(iz.enUzun, t - son);
           const ilerleme = sihirbaz.querySelector('.zr-aktarim-ilerleme');
           if (ilerleme) {
             iz.goruldu = true;
             if (iz.iptal) {
               [...ilerleme.querySelectorAll('button')].find((d) => d.textContent.trim() === 'İptal').click();
               iz.iptal = false;
               iz.basildi = true;
             }
           } else if (iz.goruldu || sihirbaz.getAttribute('data-adim') === '2') iz.bitti = true;
           son = t;
           if (!iz.bitti) setTimeout(tik, 0);
         };
         tik();`,
        iptal,
      );
    const iz = () => kosulBekle(async () => {
      const x = await o.betik(`return window.__okumaIzi;`);
      return x.bitti ? x : null;
    }, { sure: 60000, aciklama: 'çalışma kitabının okunması' });
    await tikla('.zr-fis-aktarimi button', 'Yeni aktarım');
    await adim(1);
    await izle(true);
    await sec(kitapYolu);
    const iptalli = await iz();
    assert.equal(iptalli.basildi, true);
    await adim(1);
    assert.equal(await o.betik(`return document.querySelector('.zr-fis-aktarimi .vt-serit--hata');`), null, 'iptal bir hata değildir');
    assert.equal(fs.readFileSync(veri(k, 'f_p1_fisler-' + YIL + '.json'), 'utf8'), fislerOnce, 'iptal hiçbir şey yazmaz');

    await izle(false);
    await sec(kitapYolu);
    const okuma = await iz();
    await adim(2);
    assert.equal(okuma.goruldu, true, 'okuma sırasında ilerleme gösterilmedi');
    const tekAdim = await o.asenkronBetik(
      `const [adres, b64, bitti] = arguments;
       import(adres).then((X) => {
         const b = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
         const t = performance.now();
         const k = X.read(b, { type: 'array', dense: true });
         X.utils.sheet_to_json(k.Sheets[k.SheetNames[0]], { header: 1, raw: true, defval: '' });
         bitti(performance.now() - t);
       }, (h) => bitti(String(h)));`,
      SHEETJS(),
      kitap.toString('base64'),
    );
    assert.equal(typeof tekAdim, 'number', String(tekAdim));
    console.log(`[ölçüm] ${KITAP_SATIRI} satırlık .xlsx okunurken en uzun yanıtsız aralık ${okuma.enUzun.toFixed(0)} ms; sayfada tek adımda okuması ${tekAdim.toFixed(0)} ms`);
    assert.ok(okuma.enUzun < TEK_ADIM_PAYI * tekAdim, 'pencere okuma sırasında ' + okuma.enUzun.toFixed(0) + ' ms yanıt vermedi');
    assert.match(await o.betik(`return document.querySelector('.zr-fis-aktarimi').textContent;`), /Başlık satırı: 1\. satır\./);
    // the date arrives as a serial and shows as a day; the shown first line is the sheet's second row
    assert.equal(await o.betik(`return document.querySelector('#zr-aktarim-alan-tarih').closest('tr').lastElementChild.textContent;`), `14.03.${YIL}`);
  } catch (e) {
    const ekran = await o.betik(`return document.querySelector('.zr-fis-aktarimi')?.textContent ?? '';`).catch(() => '');
    throw new Error(e.message + '\nsihirbaz: ' + ekran.slice(0, 600));
  } finally {
    await o.kapat();
    await k.kapat();
  }
});
