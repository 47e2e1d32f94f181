// The fuel station's totals and customers in the real window. Eleven Z reports of this month, one
// of whose rows a slip outgrows: the Z list's "Toplam KDV" card, its footer, the sum of its rows,
// and every Z-row report's total show the same amount (the sum of the rows as shown), the
// dashboard shows the list's sales and KDV in whole liras, and the reports say a row's net fell
// below zero. Then a customer typed in
// another spelling is saved as the memory spells it, the slip form warns of a slip larger than
// its Z row, a file's lines go the same way through the real file dialog with the oversized line
// marked in the plan, and the customer report shows one customer. Screenshots of every screen in
// both themes at 1280 and 980 px are kept in build/e2e-cikti/akaryakit-toplamlar.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { PROGRAM, kosulBekle, kullaniciOlustur, oturumAc, sonDosyalariKapat } from './yardimci/ortam.mjs';
import { TUS, acmaPenceresindeSec, bildirimBekle, ekranGoruntuleri, pencereler, tikla, tuslar } from './yardimci/etkilesim.mjs';

const SURE = { timeout: 300000 };
const CIKTI = path.join(path.dirname(PROGRAM), 'e2e-cikti', 'akaryakit-toplamlar');
const { CTRL, TAB } = TUS;
const iki = (n) => String(n).padStart(2, '0');
const simdi = new Date();
const YIL = simdi.getFullYear();
const AY = YIL + '-' + iki(simdi.getMonth() + 1);
const BUGUN = AY + '-' + iki(simdi.getDate());
const gunu = (t) => t.split('-').reverse().join('.');
const r2 = (x) => Math.round(x * 100 + Math.sign(x) * 1e-9) / 100;
// "1.234,56", "-967,05", "16.253,54 ₺" → kuruş
const kurus = (metin) => Math.round(Number(metin.replace(/\u2212/g, '-').replace(/[^\d,-]/g, '').replace(',', '.')) * 100);

const veri = (k, ad) => path.join(k.veriKoku, 'veri', ad);
const oku = (k, ad) => JSON.parse(fs.readFileSync(veri(k, ad), 'utf8'));
const AYARLAR = {
  vergiDairesi: '', vergiNo: '', adres: '', telefon: '', eposta: '', vatRate: 20, firmaAdi: 'Kurgu Petrol', logo: '',
  subeler: [{ id: 'merkez', kod: 'MRK', ad: 'Merkez Şube', cariKod: '120.01.001' }],
  okcs: [
    { sicilNo: '0132', ad: 'MRK 0132', subeId: 'merkez', cinsler: ['Benzin', 'Motorin'] },
    { sicilNo: '0340', ad: 'MRK 0340', subeId: 'merkez', cinsler: ['LPG'] },
  ],
};

function tohumla(k, { z, f = [], musteriler }) {
  fs.mkdirSync(path.join(k.veriKoku, 'veri'), { recursive: true });
  const yaz = (ad, v) => fs.writeFileSync(veri(k, ad), JSON.stringify(v));
  yaz('firmalar.json', { aktif: 'p1', liste: [{ id: 'p1', ad: 'Kurgu Petrol', tur: 'akaryakit' }] });
  yaz('f_p1_ayarlar.json', AYARLAR);
  yaz('f_p1_zraporu-' + YIL + '.json', z);
  yaz('f_p1_fisler-' + YIL + '.json', f);
  if (musteriler) yaz('f_p1_musteriler.json', musteriler);
  sonDosyalariKapat(k);
}

const zSatiri = (sicilNo, tarih, zNo, cinsi, miktar, tutar, tts = [0, 0]) => ({
  anahtar: [sicilNo, tarih, zNo, cinsi].join('__'), sicilNo, tarih, zNo, yil: String(YIL), cinsi, vatRateUsed: 20,
  miktarArti: String(miktar), tutarArti: String(tutar), ttsMiktar: tts[0] ? String(tts[0]) : '', ttsTutar: tts[1] ? String(tts[1]) : '',
  uttsMiktar: '', uttsTutar: '', testMiktar: '', testTutar: '',
});

// Eleven Z reports on this month's first days (up to today), nineteen rows, a slip on every row
// but the first; the slip on the sixth report's LPG row is larger than the row.
const FIYAT = { Benzin: 43.17, Motorin: 41.93, LPG: 21.49 };
function onBesGun() {
  const gunSayisi = Math.min(simdi.getDate(), 11);
  const z = [];
  const f = [];
  const kdvler = [];
  for (let i = 0; i < 11; i++) {
    const sicilNo = i % 3 === 2 ? '0340' : '0132';
    const tarih = AY + '-' + iki(1 + (i % gunSayisi));
    for (const cinsi of sicilNo === '0340' ? ['LPG'] : ['Benzin', 'Motorin']) {
      const j = z.length;
      const miktar = cinsi === 'LPG' ? 300 + 11 * i : 500 + 37 * i + (cinsi === 'Motorin' ? 400 : 0);
      const tutar = r2(miktar * FIYAT[cinsi]);
      const tts = cinsi === 'Motorin' && i % 4 === 1 ? [40, r2(40 * FIYAT[cinsi])] : [0, 0];
      z.push(zSatiri(sicilNo, tarih, String(100 + i), cinsi, miktar, tutar, tts));
      const fisMiktar = j === 0 ? 0 : cinsi === 'LPG' && i === 5 ? miktar + 45 : 10 + 3 * j;
      const fisTutar = r2(fisMiktar * FIYAT[cinsi]);
      if (fisMiktar) {
        f.push({
          id: 'f' + j, subeId: 'merkez', sicilNo, tarih, zNo: String(100 + i), cinsi, miktar: fisMiktar, tutar: fisTutar,
          fisNo: String(500 + j), musteri: ['Ada Nakliyat', 'Mavi Taksi', 'Yıldız İnşaat'][j % 3], plaka: '', aciklama: '',
        });
      }
      kdvler.push(((tutar - tts[1] - fisTutar) * 20) / 120);
    }
  }
  return { z, f, kdvler };
}

const sayfayaGit = (o, ad) => tikla(o, '.vt-menu__oge', ad);

// The chosen report's heading and its "KDV …" total.
async function raporKdvToplami(o, tur) {
  await o.betik(`const s = document.querySelector('.zr-rapor-turu'); s.value = arguments[0]; s.dispatchEvent(new Event('change', { bubbles: true }));`, tur);
  return kosulBekle(
    () =>
      o.betik(
        `const t = document.querySelector('.zr-rapor-tablosu');
         if (!t || t.dataset.tur !== arguments[0]) return null;
         const i = [...t.querySelectorAll('thead th')].findIndex((th) => /^KDV/.test(th.textContent));
         return { baslik: t.querySelectorAll('thead th')[i].textContent, toplam: t.querySelectorAll('tfoot td')[i].textContent };`,
        tur,
      ),
    { aciklama: tur + ' raporu' },
  );
}

test('bir on beş günde Z listesinin kartı, dip satırı, satırları, her Z satırı raporu aynı KDV toplamını gösterir; eksiye düşen net raporda söylenir', SURE, async () => {
  const k = await kullaniciOlustur();
  const { z, f, kdvler } = onBesGun();
  tohumla(k, { z, f });
  const o = await oturumAc({ kullanici: k });
  try {
    await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
    await kosulBekle(() => o.betik(`return !!document.querySelector('.zr-ak-ozet .zr-ozet-baslik') && !document.querySelector('.zr-yukleniyor');`), { aciklama: 'özet' });
    // the dashboard's boxes are in whole liras
    const kutu = (baslik, satir) =>
      kosulBekle(
        () =>
          o.betik(
            `const k = [...document.querySelectorAll('.zr-ak-kutu')].find((x) => x.querySelector('.zr-ak-kutu__baslik').textContent === arguments[0]);
             if (!k) return null;
             if (!arguments[1]) return k.querySelector('.zr-kutu-degeri').textContent;
             const dt = [...k.querySelectorAll('dt')].find((d) => d.textContent === arguments[1]);
             return dt ? dt.nextElementSibling.textContent : null;`,
            baslik,
            satir ?? null,
          ),
        { aciklama: baslik + ' kutusu' },
      );
    const ozetSatis = await kutu('Toplam satış (KDV dahil)');
    const ozetKdv = await kutu('Hesaplanan KDV (%20)', 'Z raporu ile');
    await ekranGoruntuleri(o, CIKTI, 'ozet', { kaydir: '.zr-ak-orta' });

    await sayfayaGit(o, 'Z raporu girişi');
    const liste = await kosulBekle(
      () =>
        o.betik(`const l = document.querySelector('.zr-z-listesi');
          const satirlar = l ? [...l.querySelectorAll('tbody td[data-etiket="KDV"]')].map((td) => td.textContent) : [];
          if (satirlar.length !== arguments[0]) return null;
          const kart = (ad) => [...l.querySelectorAll('span')].find((s) => s.textContent === ad).nextElementSibling.textContent;
          return { satirlar, kart: kart('Toplam KDV'), satis: kart('Toplam satış'), dip: l.querySelector('tfoot td[data-etiket="KDV"]').textContent };`, z.length),
      { aciklama: 'Z raporu listesi' },
    );
    // the total is the sum of the rows as shown, which here is not the unrounded sum rounded
    const beklenen = liste.satirlar.reduce((s, x) => s + kurus(x), 0);
    assert.notEqual(Math.round(kdvler.reduce((s, x) => s + x, 0) * 100), beklenen);
    assert.equal(kurus(liste.kart), beklenen, 'kart: ' + liste.kart);
    assert.equal(kurus(liste.dip), beklenen, 'dip satırı: ' + liste.dip);
    assert.equal(kurus(ozetSatis), Math.round(kurus(liste.satis) / 100) * 100, ozetSatis + ' / ' + liste.satis);
    assert.equal(kurus(ozetKdv), Math.round(beklenen / 100) * 100, 'özetin KDV kutusu: ' + ozetKdv);
    assert.equal(liste.satirlar.filter((x) => x.startsWith('-')).length, 1, liste.satirlar.join(' '));
    await ekranGoruntuleri(o, CIKTI, 'z-listesi', { gorunecek: '.zr-z-listesi' });

    await sayfayaGit(o, 'Raporlar');
    await kosulBekle(() => o.betik('return !!document.querySelector(".zr-akaryakit-raporlari .zr-rapor-tablosu");'), { aciklama: 'rapor tablosu' });
    const seritMetni = () => o.betik(`const s = document.querySelector('.zr-eksi-net'); return s ? [...s.querySelectorAll('p')].map((p) => p.textContent) : null;`);
    const lpg = z.find((x) => x.cinsi === 'LPG' && x.zNo === '105');
    for (const tur of ['muhasebe', 'detay', 'gunluk', 'okc', 'cins']) {
      const r = await raporKdvToplami(o, tur);
      assert.match(r.baslik, /^KDV tutarı?$/, tur);
      assert.equal(kurus(r.toplam), beklenen, tur + ': ' + r.toplam);
      assert.deepEqual(await seritMetni(), [
        'Neti eksiye düşen 1 Z raporu satırı var',
        gunu(lpg.tarih) + ' ÖKC 0340 Z-No 105 LPG: -45,00 L / -967,05\u00a0₺. Bu satırlar raporda eksi tutarla yer alır: düşümler ve faturaya dönüşen fişler Z raporundaki satıştan büyük. Fişleri ve Z raporunu denetleyin.',
      ], tur);
      if (tur === 'muhasebe') await ekranGoruntuleri(o, CIKTI, 'rapor-eksi-net');
    }
    // a slip report has no Z rows to warn of
    await raporKdvToplami(o, 'musteri');
    assert.equal(await seritMetni(), null);
  } finally {
    await o.kapat();
    await k.kapat();
  }
});

const ILK_AD = 'Deniz Nakliyat Ltd. Şti.';

test('müşteri başka yazımla yazılınca hafızadaki adla kaydedilir, fiş formu ve dosya aktarımı Z satırından büyük fişi söyler, müşteri özeti tek müşteri gösterir', SURE, async () => {
  const k = await kullaniciOlustur();
  tohumla(k, {
    z: [zSatiri('0132', BUGUN, '7', 'Benzin', 100, 4000), zSatiri('0132', BUGUN, '7', 'Motorin', 1000, 40000)],
    // a slip saved before the rule, in a third spelling
    f: [{ id: 'e1', subeId: 'merkez', sicilNo: '0132', tarih: BUGUN, zNo: '7', cinsi: 'Motorin', miktar: 10, tutar: 400, fisNo: '1', musteri: 'DENİZ NAKLİYAT LTD. ŞTİ.', plaka: '', aciklama: '' }],
    musteriler: [{ ad: ILK_AD, plakalar: ['35 DN 1'] }],
  });
  const o = await oturumAc({ kullanici: k });
  try {
    await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
    await kosulBekle(() => o.betik(`return !!document.querySelector('.vt-firma-karti');`), { aciklama: 'çerçeve' });

    // -- the slip form -------------------------------------------------------------------------
    await sayfayaGit(o, 'Fatura fişi girişi');
    await kosulBekle(() => o.betik(`return document.querySelector('#zr-fis-z')?.value === '7';`), { aciklama: 'fiş formunda Z-No' });
    await tikla(o, '#zr-fis-no');
    await tuslar(o, '11');
    await tikla(o, '#zr-fis-musteri');
    await tuslar(o, 'deniz nakliyat ltd. şti.');
    assert.equal(await o.betik(`return document.querySelector('#zr-fis-musteri').value;`), 'deniz nakliyat ltd. şti.');
    await tikla(o, 'input[aria-label="Benzin faturaya dönüşen miktar"]');
    await tuslar(o, '150', TAB, '6000');
    const uyari = 'Benzin: Z raporu satırının neti eksiye düşer: -50,00 L / -2.000,00\u00a0₺; düşümler ve fişler Z raporundaki satıştan büyük.';
    await kosulBekle(() => o.betik(`return document.querySelector('.zr-fis-eksi-net')?.textContent === arguments[0];`, uyari), { aciklama: 'fiş formunda eksi net uyarısı' });
    await ekranGoruntuleri(o, CIKTI, 'fis-formu-eksi-net');
    // a slip within the row: the warning goes
    await tikla(o, 'input[aria-label="Benzin faturaya dönüşen miktar"]');
    await tuslar(o, [CTRL, 'a'], '50', TAB, [CTRL, 'a'], '2000');
    await kosulBekle(() => o.betik(`return !document.querySelector('.zr-fis-eksi-net');`), { aciklama: 'uyarının kalkması' });
    await tuslar(o, [CTRL, 's']);
    await bildirimBekle(o, 'Fatura fişi kaydedildi ve ilgili Z raporundan otomatik düşüldü.');
    const formdan = oku(k, 'f_p1_fisler-' + YIL + '.json').find((x) => x.fisNo === '11');
    assert.deepEqual([formdan.cinsi, formdan.miktar, formdan.tutar, formdan.musteri], ['Benzin', 50, 2000, ILK_AD]);
    assert.deepEqual(oku(k, 'f_p1_musteriler.json'), [{ ad: ILK_AD, plakalar: ['35 DN 1'] }]);

    // -- the same through a file -----------------------------------------------------------------
    const dosya = path.join(o.ev, 'fişler.csv');
    fs.writeFileSync(dosya, [
      'Tarih;Z-Seri;Z-No;Fiş No;Cinsi;Miktar;Tutar;Müşteri',
      `${gunu(BUGUN)};0132;7;21;Motorin;20;800;deniz nakliyat LTD. şti.`,
      `${gunu(BUGUN)};0132;7;22;Benzin;80;3200;Öztürk Tarım A.Ş.`,
      `${gunu(BUGUN)};0132;7;23;Motorin;10;400;ÖZTÜRK TARIM A.Ş.`,
    ].join('\r\n'));
    await tikla(o, '.zr-fis-aktarimi button', 'Dosya seç');
    const ACMA = 'Aktarılacak Excel ya da CSV dosyasını seçin';
    for (let deneme = 0; deneme < 3; deneme++) {
      await acmaPenceresindeSec(o, ACMA, dosya);
      const kapandi = await kosulBekle(async () => (await pencereler(o, ACMA)).length === 0, { sure: 8000, aciklama: 'açma penceresi' }).catch(() => false);
      if (kapandi) break;
    }
    const adim = (n) => kosulBekle(() => o.betik(`return document.querySelector('.zr-fis-aktarimi')?.getAttribute('data-adim') === arguments[0];`, String(n)), { aciklama: 'adım ' + n });
    await adim(2);
    await tikla(o, '.zr-fis-aktarimi button', 'Kontrol et');
    await adim(3);
    const plan = await o.betik(`return [...document.querySelectorAll('.zr-aktarim-tablosu tbody tr')].map((tr) => [...tr.children].slice(0, 4).map((td) => td.textContent));`);
    assert.deepEqual(plan, [
      ['2', 'Sorun yok', 'Eklenir', '—'],
      ['3', 'Uyarılı', 'Eklenir', 'Z raporu satırının neti eksiye düşer: -30,00 L / -1.200,00\u00a0₺; düşümler ve fişler Z raporundaki satıştan büyük'],
      ['4', 'Sorun yok', 'Eklenir', '—'],
    ]);
    await ekranGoruntuleri(o, CIKTI, 'aktarim-plani', { gorunecek: '.zr-fis-aktarimi' });
    await tikla(o, '.zr-fis-aktarimi button', 'Aktar (3 satır)');
    await adim(4);
    const fisler = oku(k, 'f_p1_fisler-' + YIL + '.json');
    assert.deepEqual(
      fisler.filter((x) => ['21', '22', '23'].includes(x.fisNo)).map((x) => [x.fisNo, x.musteri]),
      [['21', ILK_AD], ['22', 'Öztürk Tarım A.Ş.'], ['23', 'Öztürk Tarım A.Ş.']],
    );
    assert.deepEqual(oku(k, 'f_p1_musteriler.json').map((m) => m.ad).sort(), [ILK_AD, 'Öztürk Tarım A.Ş.'].sort());

    // -- one customer in the report, whatever the spellings of its slips --------------------------
    await sayfayaGit(o, 'Raporlar');
    await kosulBekle(() => o.betik('return !!document.querySelector(".zr-akaryakit-raporlari .zr-rapor-tablosu");'), { aciklama: 'rapor tablosu' });
    await o.betik(`const s = document.querySelector('.zr-rapor-turu'); s.value = 'musteri'; s.dispatchEvent(new Event('change', { bubbles: true }));`);
    const musteriler = await kosulBekle(
      () => o.betik(`const t = document.querySelector('.zr-rapor-tablosu'); return t && t.dataset.tur === 'musteri' ? [...t.querySelectorAll('tbody tr')].map((tr) => [tr.children[0].textContent, tr.lastElementChild.textContent]) : null;`),
      { aciklama: 'müşteri özeti' },
    );
    assert.deepEqual(musteriler, [[ILK_AD, '3.200,00'], ['Öztürk Tarım A.Ş.', '3.600,00']]);
    await o.betik('document.querySelectorAll(".vt-bildirim__kapat").forEach((b) => b.click());');
    await kosulBekle(() => o.betik('return !document.querySelector(".vt-bildirim");'), { aciklama: 'bildirimlerin kapanması' });
    await ekranGoruntuleri(o, CIKTI, 'musteri-ozeti');
  } finally {
    await o.kapat();
    await k.kapat();
  }
});
