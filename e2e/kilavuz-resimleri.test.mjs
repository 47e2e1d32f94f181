// The pictures of the user's manual, taken from the real window so they stay true: a general
// business and a fuel station with some months of data, each page the manual shows at
// 1280 × 820 in the light theme. ZR_KILAVUZ_RESIMLERI=<folder> writes them there (the manual's
// own folder is kilavuz/ekranlar); otherwise they go to build/e2e-cikti/kilavuz-resimleri.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { PROGRAM, bekle, dosyaKullanicisi, kosulBekle, yenidenBaslat } from './yardimci/ortam.mjs';
import { pngBoyutu, tikla, yaz } from './yardimci/etkilesim.mjs';
import { KILAVUZ_RESIMLERI } from './kilavuz-resimleri.mjs';
import { paletliPng } from './yardimci/png-paleti.mjs';

const KLASOR = process.env.ZR_KILAVUZ_RESIMLERI || path.join(path.dirname(PROGRAM), 'e2e-cikti', 'kilavuz-resimleri');
const iki = (n) => String(n).padStart(2, '0');
const gunMetni = (t) => t.getFullYear() + '-' + iki(t.getMonth() + 1) + '-' + iki(t.getDate());
const simdi = new Date();
const YIL = simdi.getFullYear();
const BUGUN = gunMetni(simdi);
// From the first day of the month three months back up to today.
const ILK_GUN = new Date(YIL, Math.max(0, simdi.getMonth() - 3), 1, 12);
const r2 = (x) => Math.round(x * 100) / 100;

const GENEL_AYARLAR = {
  vergiDairesi: 'Konak', vergiNo: '1234567890', adres: 'Kıbrıs Şehitleri Cd. 40, İzmir', telefon: '0232 000 00 00', eposta: '',
  firmaAdi: 'Kurgu Market Ltd. Şti.', logo: '',
  subeler: [{ id: 'merkez', kod: 'MRK', ad: 'Merkez' }, { id: 'liman', kod: 'LMN', ad: 'Liman Şubesi' }],
  okcs: [
    { sicilNo: 'AB0001', ad: 'Merkez kasa 1', subeId: 'merkez' },
    { sicilNo: 'AB0002', ad: 'Liman kasa', subeId: 'liman' },
  ],
};

const AKARYAKIT_AYARLAR = {
  vergiDairesi: 'Konak', vergiNo: '1234567890', adres: 'Liman Cd. 12, İzmir', telefon: '0232 000 00 00', eposta: '', vatRate: 20,
  firmaAdi: 'Kurgu Petrol A.Ş.', logo: '',
  subeler: [{ id: 'merkez', kod: 'MRK', ad: 'Merkez Şube', cariKod: '120.01.001' }],
  okcs: [{ sicilNo: '0132', ad: 'MRK 0132', subeId: 'merkez', cinsler: ['Benzin', 'Motorin', 'LPG'] }],
};
const MUSTERILER = ['Ada Nakliyat', 'Deniz Lojistik Ltd. Şti.', 'Kuzey Tarım', 'Mavi Taksi'];

function genelKayit(sicilNo, subeId, tarih, zNo, tutarlar, pos) {
  const kalemler = Object.entries(tutarlar).map(([oran, tutar]) => {
    const kdv = r2((tutar * oran) / (100 + Number(oran)));
    return { matrahId: `h-${subeId}-${oran}-1`, oran: Number(oran), tutar, kdv, matrah: r2(tutar - kdv), kdvElle: false };
  });
  const toplam = r2(Object.values(tutarlar).reduce((a, b) => a + b, 0));
  return {
    anahtar: [sicilNo, tarih, zNo].join('__'), sicilNo, subeId, tarih, zNo: String(zNo), yil: String(YIL),
    kalemler, nakit: r2(toplam - pos), pos, aciklama: '', guncelleme: '',
  };
}

const akaryakitSatiri = (tarih, zNo, cinsi, miktar, tutar) => ({
  anahtar: ['0132', tarih, zNo, cinsi].join('__'), sicilNo: '0132', tarih, zNo: String(zNo), yil: String(YIL), cinsi, vatRateUsed: 20,
  miktarArti: String(miktar), tutarArti: String(tutar), ttsMiktar: '', ttsTutar: '', uttsMiktar: '', uttsTutar: '', testMiktar: '', testTutar: '',
});

function veriler() {
  const genel = [];
  const z = [];
  const f = [];
  const t = new Date(ILK_GUN);
  let g = 0;
  while (gunMetni(t) <= BUGUN) {
    const tarih = gunMetni(t);
    const dalga = 1 + 0.25 * Math.sin(g / 5);
    // the latest day of the Liman register is missing: the dashboard has something to point at
    genel.push(genelKayit('AB0001', 'merkez', tarih, 1200 + g, { 1: r2(1850.4 * dalga), 10: r2(920.15 * dalga), 20: r2(4310.9 * dalga) }, r2(3900 * dalga)));
    if (tarih !== BUGUN) genel.push(genelKayit('AB0002', 'liman', tarih, 300 + g, { 10: r2(640.3 * dalga), 20: r2(2210.75 * dalga) }, r2(1500 * dalga)));
    z.push(akaryakitSatiri(tarih, 100 + g, 'Benzin', Math.round(900 * dalga), Math.round(39000 * dalga)));
    z.push(akaryakitSatiri(tarih, 100 + g, 'Motorin', Math.round(1600 * dalga), Math.round(64000 * dalga)));
    z.push(akaryakitSatiri(tarih, 100 + g, 'LPG', Math.round(500 * dalga), Math.round(10000 * dalga)));
    if (g % 2 === 0) {
      const miktar = 40 + (g % 7) * 5;
      f.push({
        id: 'f' + g, subeId: 'merkez', sicilNo: '0132', tarih, zNo: String(100 + g), cinsi: 'Motorin', miktar, tutar: r2(miktar * 41.5),
        fisNo: String(1000 + g), musteri: MUSTERILER[(g / 2) % MUSTERILER.length], plaka: '35 AB ' + (100 + (g % 40)), aciklama: '',
      });
    }
    t.setDate(t.getDate() + 1);
    g++;
  }
  // The oldest month went to accounting already: its Z reports are locked.
  const ilkAy = gunMetni(ILK_GUN).slice(0, 7);
  for (const r of genel) {
    if (r.tarih.startsWith(ilkAy)) r.aktarim = { tarih: ilkAy + '-28T09:00:00.000Z', dosya: '/home/muhasebe/Orka/Muhasebe fişi.xls', fisNo: Number(r.zNo) };
  }
  return { genel, z, f };
}

let k;
let o;

function veriYaz(aktif) {
  const d = path.join(k.veriKoku, 'veri');
  fs.mkdirSync(d, { recursive: true });
  const { genel, z, f } = veriler();
  const dosya = (ad, v) => fs.writeFileSync(path.join(d, ad), JSON.stringify(v));
  dosya('firmalar.json', {
    aktif,
    liste: [
      { id: 'ana', ad: GENEL_AYARLAR.firmaAdi, tur: 'genel' },
      { id: 'p1', ad: AKARYAKIT_AYARLAR.firmaAdi, tur: 'akaryakit' },
    ],
  });
  dosya('f_ana_ayarlar.json', GENEL_AYARLAR);
  dosya(`f_ana_zraporu-${YIL}.json`, genel);
  dosya('f_p1_ayarlar.json', AKARYAKIT_AYARLAR);
  dosya(`f_p1_zraporu-${YIL}.json`, z);
  dosya(`f_p1_fisler-${YIL}.json`, f);
}

async function ac(aktif) {
  if (o) await o.kapat();
  o = null;
  await kosulBekle(() => k.programSurecleri().length === 0, { sure: 45000, aciklama: 'önceki pencere kapandı' });
  veriYaz(aktif);
  o = await yenidenBaslat(null, k, { hazir: 'return !!document.querySelector(".zr-ozet-baslik") && !document.querySelector(".zr-yukleniyor");', aciklama: 'özet' });
  await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
  await o.betik('window.Drovalis.temaAyarla("acik");');
  // the one-time question about update checks would stand above every picture (asked on the
  // first start only)
  if (await o.betik('return [].some.call(document.querySelectorAll(".vt-serit button"), function (b) { return b.textContent.trim() === "Hayır"; });'))
    await tikla(o, '.vt-serit button', 'Hayır');
}

const yazilanlar = new Set();
async function resim(ad, { hazir, gorunecek } = {}) {
  assert.ok(KILAVUZ_RESIMLERI.includes(ad), ad);
  if (hazir) await kosulBekle(() => o.betik(hazir), { aciklama: ad });
  await o.betik('window.scrollTo(0, 0); var m = document.querySelector("main, .vt-icerik"); if (m) m.scrollTop = 0;');
  // the card that holds `gorunecek`, from its heading
  if (gorunecek)
    await o.betik('var e = document.querySelector(arguments[0]); e = e && (e.closest(".vt-kart, section") || e); if (e) e.scrollIntoView({ block: "start" });', gorunecek);
  // the test user's home lies in a temporary folder; a reader's is /home/<name>
  await o.betik(
    'var w = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT); for (var n; (n = w.nextNode()); ) if (n.nodeValue.indexOf(arguments[0]) >= 0) n.nodeValue = n.nodeValue.split(arguments[0]).join("/home/ayse");',
    k.ev,
  );
  // no focus ring and no passing toast in a picture
  await o.betik('if (document.activeElement && document.activeElement.blur) document.activeElement.blur();');
  await o.betik('[].forEach.call(document.querySelectorAll(".vt-bildirim__kapat"), function (b) { b.click(); });');
  await o.asenkronBetik('var bitti = arguments[0]; requestAnimationFrame(function () { requestAnimationFrame(function () { bitti(); }); });');
  await bekle(400);
  const png = await o.ekranGoruntusu();
  assert.deepEqual(pngBoyutu(png), { en: 1280, boy: 820 }, ad);
  fs.mkdirSync(KLASOR, { recursive: true });
  // indexed colours: a few hundred KB for the whole manual instead of well over a megabyte
  fs.writeFileSync(path.join(KLASOR, ad), paletliPng(png));
  yazilanlar.add(ad);
}

const sayfa = (ad) => tikla(o, '.vt-menu__oge', ad);

dosyaKullanicisi((yeni) => (k = yeni), () => o);

test('genel işletmenin sayfaları', async () => {
  await ac('ana');
  await resim('genel-ozet.png', { hazir: 'return !!document.querySelector("svg.zr-gunluk-grafik");' });
  await sayfa('Z raporu girişi');
  await kosulBekle(() => o.betik('return document.body.textContent.includes("Girilen Z raporları");'), { aciklama: 'Z raporu girişi' });
  // a report half typed, the Turkish way: VAT, net and cash follow
  await yaz(o, '.zr-z-formu input[aria-label="KDV dahil tutar Yurtiçi Satışlar %20 %20"]', '1453,05');
  await yaz(o, '.zr-z-formu input[aria-label="KDV dahil tutar Yurtiçi Satışlar %10 %10"]', '518,4');
  await resim('genel-zraporu.png', { hazir: 'return document.querySelector(".zr-z-formu").textContent.includes("1.971,45");' });
  await sayfa('Muhasebe fişleri');
  await tikla(o, '.vt-pencere--onay button', 'Kaydetmeden çık');
  await resim('genel-muhasebe-fisleri.png', { hazir: 'return document.querySelectorAll("table tbody tr").length > 0;' });
  await sayfa('Raporlar');
  await resim('genel-raporlar.png', { hazir: 'return document.querySelectorAll(".zr-rapor-ekrani table tbody tr").length > 0;' });
  await sayfa('Ayarlar');
  await tikla(o, '[role="tab"]', 'Yedekleme ve veri');
  await resim('ayarlar-yedekleme.png', { hazir: 'return document.body.textContent.includes("Veri klasörü");' });
});

test('akaryakıt istasyonunun sayfaları', async () => {
  await ac('p1');
  await sayfa('Z raporu girişi');
  await resim('akaryakit-zraporu.png', { hazir: 'return document.body.textContent.includes("Girilen Z raporları");' });
  await sayfa('Fatura fişi girişi');
  await resim('akaryakit-fis-aktarimi.png', {
    hazir: 'return !!document.querySelector(".zr-aktarim-adimlar");',
    gorunecek: '.zr-aktarim-adimlar',
  });
  await sayfa('Raporlar');
  await o.betik(
    'var s = document.querySelector(".zr-rapor-turu"); var d = Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value"); d.set.call(s, "fisler"); s.dispatchEvent(new Event("change", { bubbles: true }));',
  );
  await resim('akaryakit-raporlar.png', { hazir: 'return document.querySelectorAll(".zr-rapor-tablosu tbody tr").length > 0;' });
});

test('kılavuzun bütün resimleri yazıldı', () => {
  assert.deepEqual([...yazilanlar].sort(), [...KILAVUZ_RESIMLERI].sort());
});
