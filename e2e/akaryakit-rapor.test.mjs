// The fuel dashboard and reports in the real window: the dashboard with no data, one day and a
// year (its chart, figures, attention list and per-register table), screenshots of both screens
// in both themes at 1280 and 980 px (kept in build/e2e-cikti/akaryakit-rapor for a person to
// look at), and the record "Tutanak" saved through the real dialog, then read back by SheetJS
// and by LibreOffice.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { KAYNAK_KOKU, PROGRAM, bekle, dosyaKullanicisi, kosulBekle, yenidenBaslat } from './yardimci/ortam.mjs';
import { ekranGoruntuleri, ekranKaydet, kaydetmePenceresindeYaz, tikla } from './yardimci/etkilesim.mjs';
import { libreOfficeSatirlari } from './yardimci/libreoffice.mjs';

const XLSX = createRequire(path.join(KAYNAK_KOKU, 'arayuz/package.json'))('@e965/xlsx');
const CIKTI = path.join(path.dirname(PROGRAM), 'e2e-cikti', 'akaryakit-rapor');
const iki = (n) => String(n).padStart(2, '0');
const gunMetni = (t) => t.getFullYear() + '-' + iki(t.getMonth() + 1) + '-' + iki(t.getDate());
const simdi = new Date();
const YIL = simdi.getFullYear();
const BUGUN = gunMetni(simdi);
const AYIN_GUNU = new Date(YIL, simdi.getMonth() + 1, 0).getDate();
const MUSTERILER = ['Ada Nakliyat', 'Deniz Petrol Ltd', 'Kuzey Lojistik', 'Mavi Taksi', 'Yıldız İnşaat', 'Öztürk Tarım'];

let k;
let o;

const AYARLAR = {
  vergiDairesi: 'Konak', vergiNo: '1234567890', adres: 'Liman Cd. 12, İzmir', telefon: '0232 000 00 00', eposta: '', vatRate: 20, firmaAdi: 'Kurgu Petrol', logo: '',
  subeler: [{ id: 'merkez', kod: 'MRK', ad: 'Merkez Şube', cariKod: '120.01.001' }, { id: 'yol', kod: 'YOL', ad: 'Yol Şubesi', cariKod: '' }],
  okcs: [
    { sicilNo: '0132', ad: 'MRK 0132', subeId: 'merkez', cinsler: ['Benzin', 'Motorin'] },
    { sicilNo: '0340', ad: 'YOL 0340', subeId: 'yol', cinsler: ['LPG'] },
  ],
};

const satir = (sicilNo, tarih, zNo, cinsi, miktar, tutar) => ({
  anahtar: [sicilNo, tarih, zNo, cinsi].join('__'), sicilNo, tarih, zNo, yil: String(YIL), cinsi, vatRateUsed: 20,
  miktarArti: String(miktar), tutarArti: String(tutar), ttsMiktar: '', ttsTutar: '', uttsMiktar: '', uttsTutar: '', testMiktar: '', testTutar: '',
});

// Every day of the year up to today; register 0340 leaves out the two days before today.
function yilVerisi() {
  const z = [];
  const f = [];
  const t = new Date(YIL, 0, 1, 12);
  let g = 0;
  while (gunMetni(t) <= BUGUN) {
    const tarih = gunMetni(t);
    const dalga = 1 + 0.3 * Math.sin(g / 9);
    z.push(satir('0132', tarih, String(100 + g), 'Benzin', Math.round(900 * dalga), Math.round(39000 * dalga)));
    z.push(satir('0132', tarih, String(100 + g), 'Motorin', Math.round(1600 * dalga), Math.round(64000 * dalga)));
    const eksik = new Date(simdi.getFullYear(), simdi.getMonth(), simdi.getDate() - 2, 12);
    if (tarih < gunMetni(eksik) || tarih === BUGUN) z.push(satir('0340', tarih, String(500 + g), 'LPG', Math.round(700 * dalga), Math.round(14000 * dalga)));
    if (g % 3 === 0) {
      f.push({
        id: 'f' + g, subeId: 'merkez', sicilNo: '0132', tarih, zNo: String(100 + g), cinsi: 'Motorin', miktar: 40 + (g % 7) * 5, tutar: (40 + (g % 7) * 5) * 41.5,
        fisNo: g % 30 === 0 ? '' : String(1000 + g), musteri: MUSTERILER[(g / 3) % MUSTERILER.length], plaka: '35 AB ' + (100 + (g % 50)), aciklama: '',
      });
    }
    t.setDate(t.getDate() + 1);
    g++;
  }
  return { z, f };
}

function veriYaz({ z = [], f = [] } = {}) {
  const d = path.join(k.veriKoku, 'veri');
  fs.mkdirSync(d, { recursive: true });
  const yaz = (ad, v) => fs.writeFileSync(path.join(d, ad), JSON.stringify(v));
  yaz('firmalar.json', { aktif: 'p1', liste: [{ id: 'p1', ad: 'Kurgu Petrol', tur: 'akaryakit' }] });
  yaz('f_p1_ayarlar.json', AYARLAR);
  yaz(`f_p1_zraporu-${YIL}.json`, z);
  yaz(`f_p1_fisler-${YIL}.json`, f);
}

async function ac() {
  o = await yenidenBaslat(o, k, {
    hazir: 'return !!document.querySelector(".zr-ak-ozet .zr-ozet-baslik") && !document.querySelector(".zr-yukleniyor");',
    aciklama: 'akaryakıt özeti',
  });
}

const ekran = (ad) => ekranKaydet(o, CIKTI, ad);

const ozet = () =>
  o.betik(`const g = document.querySelector('svg.zr-yigin-grafik');
    return {
      baslik: document.querySelector('.zr-ak-ozet .zr-ozet-baslik').textContent,
      kutular: [...document.querySelectorAll('.zr-ak-kutu')].map((x) => x.querySelector('.zr-kutu-degeri').textContent),
      dilimler: g ? g.querySelectorAll('.zr-dilim').length : null,
      parcalar: g ? g.querySelectorAll('.zr-yigin-parca').length : 0,
      etiketler: g ? [...g.querySelectorAll('.zr-dilim-etiketi')].map((t) => t.textContent) : [],
      eksen: g ? [...g.querySelectorAll('.zr-izgara text')].map((t) => t.textContent) : [],
      lejant: [...document.querySelectorAll('.zr-lejant > span')].map((s) => s.textContent),
      dikkat: [...document.querySelectorAll('.zr-dikkat-listesi li')].map((li) => [li.dataset.ton, li.querySelector('div > div').textContent]),
      okc: [...document.querySelectorAll('.zr-okc-tablosu tbody tr')].map((tr) => [...tr.children].slice(0, 4).map((td) => td.textContent)),
      bos: document.querySelector('.zr-grafik-bos')?.textContent || null,
      musteriler: document.querySelectorAll('.zr-ak-musteriler li').length,
      tasma: document.documentElement.scrollWidth > document.documentElement.clientWidth,
    };`);

dosyaKullanicisi((yeni) => (k = yeni), () => o);

test('the dashboard with no data and with one day', async () => {
  veriYaz();
  await ac();
  const bos = await ozet();
  assert.equal(bos.dilimler, null);
  assert.equal(bos.bos, 'Bu dönemde Z raporu yok.');
  assert.deepEqual(bos.dikkat, [['iyi', 'Her şey yolunda'], ['iyi', 'Otomatik yedek']]);
  assert.deepEqual(bos.okc, [['0132', 'Merkez Şube', '0', '—'], ['0340', 'Yol Şubesi', '0', '—']]);
  assert.equal(bos.musteriler, 0);
  await ekran('bos');

  veriYaz({ z: [satir('0132', BUGUN, '1', 'Benzin', 1000, 40000)] });
  await ac();
  const bir = await ozet();
  assert.equal(bir.dilimler, AYIN_GUNU);
  assert.equal(bir.parcalar, 1);
  assert.deepEqual(bir.lejant, ['Benzin']);
  assert.deepEqual(bir.eksen, ['0', '10 bin', '20 bin', '30 bin', '40 bin']);
  assert.equal(bir.kutular[0], '40.000\u00a0₺');
  assert.equal(bir.okc[0][2], '1');
  await ekran('bir-gun');
});

test('the dashboard and the reports with a year of data', async () => {
  const { z, f } = yilVerisi();
  veriYaz({ z, f });
  await ac();
  const ay = await ozet();
  assert.equal(ay.dilimler, AYIN_GUNU);
  assert.deepEqual(ay.lejant, ['Benzin', 'Motorin', 'LPG']);
  assert.ok(ay.parcalar >= 2 * simdi.getDate() && ay.parcalar <= 3 * simdi.getDate(), String(ay.parcalar));
  assert.equal(ay.eksen.length, 5);
  if (AYIN_GUNU > 10) assert.deepEqual(ay.etiketler.slice(0, 3), ['1', '5', '10']);
  assert.equal(ay.dikkat.at(-1)[1], 'Otomatik yedek');
  assert.ok(ay.okc.length === 2 && ay.okc.every((r) => Number(r[2]) > 0));
  assert.equal(ay.musteriler, Math.min(5, new Set(f.filter((x) => x.tarih.slice(0, 7) === BUGUN.slice(0, 7)).map((x) => x.musteri)).size));
  assert.equal(ay.tasma, false);
  await ekran('yil-verisi');
  await ekranGoruntuleri(o, CIKTI, 'ozet', { kaydir: '.zr-ak-okc' });

  await tikla(o, '.zr-ak-ozet button', 'Yıl');
  await kosulBekle(async () => (await ozet()).dilimler === 12, { aciklama: 'yıl dilimleri' });
  const yil = await ozet();
  assert.equal(yil.baslik, YIL + ' yılı özeti');
  assert.deepEqual(yil.etiketler, ['Oca', 'Şub', 'Mar', 'Nis', 'May', 'Haz', 'Tem', 'Ağu', 'Eyl', 'Eki', 'Kas', 'Ara']);
  await ekran('yil-dilimleri');

  await tikla(o, '.vt-menu__oge', 'Raporlar');
  await kosulBekle(() => o.betik('return !!document.querySelector(".zr-akaryakit-raporlari .zr-rapor-tablosu");'), { aciklama: 'rapor tablosu' });
  const muhasebe = await o.betik(`return {
    uyari: document.querySelector('.zr-cari-kodsuz')?.textContent || '',
    basliklar: [...document.querySelectorAll('.zr-rapor-tablosu thead th')].map((t) => t.textContent),
    ipucu: document.querySelector('.zr-rapor-ipucu').textContent,
  };`);
  assert.match(muhasebe.uyari, /Cari hesap kodu tanımlanmamış: Yol Şubesi/);
  assert.deepEqual(muhasebe.basliklar, ['Tarih', 'Cari hesap kodu', 'Z-Seri', 'Z-No', 'Cinsi', 'Net miktar', 'Net tutar', 'KDV tutar']);
  assert.match(muhasebe.ipucu, / satır · Dönem: 01\.\d\d\.\d{4} – \d\d\.\d\d\.\d{4}   \|   Şube: Tümü/);
  await ekranGoruntuleri(o, CIKTI, 'raporlar');

  // the widest table: one page of rows on screen, the whole selection in the row count
  await o.betik(`const s = document.querySelector('.zr-rapor-turu'); s.value = 'detay'; s.dispatchEvent(new Event('change', { bubbles: true }));`);
  await kosulBekle(() => o.betik('return document.querySelector(".zr-rapor-tablosu").dataset.tur === "detay";'), { aciklama: 'Z raporu detayı' });
  const detay = await o.betik(`return {
    sutun: document.querySelectorAll('.zr-rapor-tablosu thead th').length,
    satir: document.querySelectorAll('.zr-rapor-tablosu tbody tr').length,
    toplam: Number(document.querySelector('.zr-rapor-ipucu').textContent.split(' ')[0]),
  };`);
  assert.equal(detay.sutun, 18);
  assert.equal(detay.satir, Math.min(50, detay.toplam));
  await ekranGoruntuleri(o, CIKTI, 'detay');

  await o.betik(`const s = document.querySelector('.zr-rapor-turu'); s.value = 'fisler'; s.dispatchEvent(new Event('change', { bubbles: true }));`);
  await kosulBekle(() => o.betik('return !!document.querySelector(".zr-rapor-musteri") && document.querySelector(".zr-rapor-tablosu").dataset.tur === "fisler";'), { aciklama: 'tutanak' });
  const satirSayisi = Number((await o.betik('return document.querySelector(".zr-rapor-ipucu").textContent;')).split(' ')[0]);
  assert.ok(satirSayisi > 0);
  await ekranGoruntuleri(o, CIKTI, 'tutanak');
  const hedef = path.join(k.ev, 'tutanak.xlsx');
  await tikla(o, '.zr-akaryakit-raporlari button', "Excel'e aktar");
  await kaydetmePenceresindeYaz(o, 'Excel dosyasını kaydet', hedef);
  await kosulBekle(() => fs.existsSync(hedef) && fs.statSync(hedef).size > 0, { aciklama: 'tutanak dosyası' });
  await bekle(300);

  // SheetJS: the sheet, its rows, widths and frozen header
  const kitap = XLSX.read(fs.readFileSync(hedef), { type: 'buffer', cellStyles: true });
  assert.deepEqual(kitap.SheetNames, ['Tutanak']);
  const s = kitap.Sheets.Tutanak;
  const satirlar = XLSX.utils.sheet_to_json(s, { header: 1, blankrows: true, defval: '' });
  assert.equal(satirlar[0][0], 'Faturaya Dönüştürülen ÖKC Fişi Tutanağı');
  assert.equal(satirlar[1][0], 'Kurgu Petrol');
  assert.match(satirlar[2][0], /^Dönem: 01\.\d\d\.\d{4} – \d\d\.\d\d\.\d{4}$/);
  assert.match(satirlar[3][0], /^Müşteri adı: .+, .+/);
  assert.deepEqual(satirlar[5], ['S.N', 'Fiş Tarihi', 'Z-Seri', 'Z-No', 'Fiş No', 'Araç Plaka No', 'Yakıt Cinsi', 'Miktarı (Lt.)', 'Birim Fiyatı', 'Tutarı (TL.)']);
  assert.equal(satirlar[6][0], 1);
  assert.equal(satirlar[5 + satirSayisi][0], satirSayisi);
  const toplam = satirlar[7 + satirSayisi];
  assert.equal(toplam[0], '');
  assert.ok(toplam[7] > 0 && toplam[8] === '' && toplam[9] > 0);
  assert.deepEqual(satirlar.slice(9 + satirSayisi).map((r) => r[6]), ['Kaşe :', '', 'İmza :']);
  assert.deepEqual(s['!cols'].map((c) => c.wch), [5, 11, 8, 8, 8, 18, 12, 12, 10, 13]);
  const zip = XLSX.CFB.read(fs.readFileSync(hedef), { type: 'buffer' });
  const xml = zip.FileIndex[zip.FullPaths.findIndex((x) => x.endsWith('xl/worksheets/sheet1.xml'))].content.toString();
  assert.match(xml, /<pane ySplit="6" topLeftCell="A7" activePane="bottomLeft" state="frozen"\/>/);

  // LibreOffice: the same cells
  const csv = libreOfficeSatirlari(hedef, 'Tutanak');
  assert.equal(csv[0].split(',')[0], 'Faturaya Dönüştürülen ÖKC Fişi Tutanağı');
  assert.match(csv[3], /^"?Müşteri adı: /);
  assert.equal(csv[5], 'S.N,Fiş Tarihi,Z-Seri,Z-No,Fiş No,Araç Plaka No,Yakıt Cinsi,Miktarı (Lt.),Birim Fiyatı,Tutarı (TL.)');
  assert.match(csv[6], /^1,\d\d\/\d\d\/\d{4},0132,\d+,/);
  assert.equal(csv.at(-1), ',,,,,,İmza :,,,');
  assert.equal(csv.at(-3), ',,,,,,Kaşe :,,,');
});
