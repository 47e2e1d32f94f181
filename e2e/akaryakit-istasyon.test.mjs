// A fuel station in the real window: a Z report typed with the keyboard, a slip bound to it
// that lowers the net, and a customer renamed into another one after a full backup, which
// rewrites the slips of two years. With ZR_AKARYAKIT_EKRAN=<folder> the run also leaves
// screenshots of the forms, lists and settings in both themes at both widths.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { kosulBekle, oturumAc, kullaniciOlustur } from './yardimci/ortam.mjs';
import { TUS, bildirimBekle, ekranGoruntuleri, odaktaki, tikla, tuslar } from './yardimci/etkilesim.mjs';

const SURE = { timeout: 300000 };
const EKRAN = process.env.ZR_AKARYAKIT_EKRAN;
const YIL = new Date().getFullYear();
const { ENTER, CTRL, TAB } = TUS;
const ASAGI = '\uE015';

const iki = (n) => String(n).padStart(2, '0');
function bugun() {
  const t = new Date();
  return t.getFullYear() + '-' + iki(t.getMonth() + 1) + '-' + iki(t.getDate());
}

const veri = (k, ad) => path.join(k.veriKoku, 'veri', ad);
const oku = (k, ad) => JSON.parse(fs.readFileSync(veri(k, ad), 'utf8'));
const yedekler = (k) => {
  try {
    return fs.readdirSync(path.join(k.veriKoku, 'yedekler')).filter((a) => a.endsWith('.vzr')).sort();
  } catch {
    return [];
  }
};

function tohumla(k) {
  fs.mkdirSync(path.join(k.veriKoku, 'veri'), { recursive: true });
  const yaz = (ad, v) => fs.writeFileSync(veri(k, ad), JSON.stringify(v));
  yaz('firmalar.json', { aktif: 'p1', liste: [{ id: 'p1', ad: 'Kurgu Petrol', tur: 'akaryakit' }] });
  yaz('f_p1_ayarlar.json', {
    vergiDairesi: '', vergiNo: '', adres: '', telefon: '', eposta: '', vatRate: 20, firmaAdi: 'Kurgu Petrol', logo: '',
    subeler: [{ id: 'merkez', kod: 'MRK', ad: 'Merkez Şube', cariKod: '120.01.001' }],
    okcs: [
      { sicilNo: '0132', ad: 'MRK 0132', subeId: 'merkez', cinsler: ['Benzin', 'Motorin'] },
      { sicilNo: '0340', ad: 'MRK 0340', subeId: 'merkez', cinsler: ['LPG'] },
    ],
  });
  yaz('f_p1_musteriler.json', [
    { ad: 'DENİZ PETROL', plakalar: ['35 B 2'] },
    { ad: 'deniz petrol', plakalar: [] },
  ]);
  yaz('f_p1_fisler-' + (YIL - 1) + '.json', [
    { id: 'e1', subeId: 'merkez', sicilNo: '0132', tarih: YIL - 1 + '-12-30', zNo: '40', cinsi: 'Motorin', miktar: 10, tutar: 400, fisNo: '3', musteri: 'deniz petrol', plaka: '', aciklama: '' },
    { id: 'e2', subeId: 'merkez', sicilNo: '0132', tarih: YIL - 1 + '-12-30', zNo: '40', cinsi: 'Benzin', miktar: 5, tutar: 200, fisNo: '4', musteri: 'Ada Nakliyat', plaka: '', aciklama: '' },
  ]);
}

async function sayfayaGit(o, ad) {
  await tikla(o, '.vt-menu__oge', ad);
  await o.betik('window.scrollTo(0, 0);');
}

const satirHucreleri = (o, liste) =>
  o.betik(
    `return [].map.call(document.querySelectorAll(arguments[0] + ' tbody tr'), function (tr) {
       return [].map.call(tr.children, function (td) { return td.textContent; });
     });`,
    liste,
  );

// The frame at 1280 px, then the Z report page with its form.
async function zRaporuFormu(o) {
  await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
  await kosulBekle(() => o.betik(`return !!document.querySelector('.vt-firma-karti');`), { aciklama: 'çerçeve' });
  await sayfayaGit(o, 'Z raporu girişi');
  await kosulBekle(() => o.betik(`return !!document.querySelector('#zr-z-no');`), { aciklama: 'Z raporu formu' });
}

test('klavyeyle Z raporu, ona bağlı fiş, iki yılın fişlerini yeniden yazan müşteri birleştirme', SURE, async () => {
  const k = await kullaniciOlustur();
  tohumla(k);
  const o = await oturumAc({ kullanici: k });
  try {
    // -- the Z report, typed -------------------------------------------------------------
    await zRaporuFormu(o);
    assert.equal(await o.betik(`return document.querySelector('#zr-z-tarih').value;`), bugun().split('-').reverse().join('.'));
    await tikla(o, '#zr-z-no');
    await tuslar(o, '41', ENTER);
    assert.equal(await odaktaki(o), 'Benzin Miktar (+)');
    await tuslar(o, '500', ENTER, '20000', ENTER, ENTER, ENTER, ENTER, ENTER, ENTER, ENTER);
    assert.equal(await odaktaki(o), 'Motorin Miktar (+)');
    await tuslar(o, '1000', ENTER, '=20000*2', ENTER, '100', ENTER, '4000');
    await tuslar(o, [CTRL, 's']);
    await bildirimBekle(o, 'Z raporu kaydedildi.');
    const z = oku(k, 'f_p1_zraporu-' + YIL + '.json');
    assert.deepEqual(
      z.map((r) => [r.anahtar, r.miktarArti, r.tutarArti, r.ttsMiktar, r.ttsTutar, r.vatRateUsed]),
      [
        ['0132__' + bugun() + '__41__Benzin', '500', '20000', '', '', 20],
        ['0132__' + bugun() + '__41__Motorin', '1000', '40000', '100', '4000', 20],
      ],
    );
    // the form is ready for the next report of the register
    await kosulBekle(() => o.betik(`return document.querySelector('#zr-z-no').value === '42';`), { aciklama: 'sonraki Z-No önerisi' });
    await ekranGoruntuleri(o, EKRAN, 'z-raporu');

    // -- a slip bound to it ----------------------------------------------------------------
    await sayfayaGit(o, 'Fatura fişi girişi');
    await kosulBekle(() => o.betik(`return document.querySelector('#zr-fis-z') && document.querySelector('#zr-fis-z').value === '41';`), {
      aciklama: 'fiş formunda Z-No',
    });
    await tikla(o, '#zr-fis-no');
    // a plate is upper-cased without Turkish rules: "i" becomes "I"
    await tuslar(o, '6', ENTER, 'FTR2026000123', ENTER, 'deniz petrol', ENTER, '34 bic 12', ENTER);
    assert.equal(await odaktaki(o), 'Benzin faturaya dönüşen miktar');
    await tuslar(o, ENTER, ENTER, '50', ENTER, '2000');
    await tuslar(o, [CTRL, ENTER]);
    await bildirimBekle(o, 'Fatura fişi kaydedildi ve ilgili Z raporundan otomatik düşüldü.');
    const f = oku(k, 'f_p1_fisler-' + YIL + '.json');
    assert.equal(f.length, 1);
    assert.deepEqual(
      [f[0].sicilNo, f[0].tarih, f[0].zNo, f[0].cinsi, f[0].miktar, f[0].tutar, f[0].fisNo, f[0].musteri, f[0].plaka, f[0].aciklama],
      ['0132', bugun(), '41', 'Motorin', 50, 2000, '6', 'deniz petrol', '34 BIC 12', 'FTR2026000123'],
    );
    await kosulBekle(() => (satirHucreleri(o, '.zr-fis-listesi')).then((h) => h.length === 1), { aciklama: 'girilen fişler' });
    await ekranGoruntuleri(o, EKRAN, 'fatura-fisi');
    await ekranGoruntuleri(o, EKRAN, 'fatura-fisi-listesi', { gorunecek: '.zr-fis-listesi' });

    // -- the net on the Z report list is lower by the slip --------------------------------------
    await sayfayaGit(o, 'Z raporu girişi');
    const satirlar = await kosulBekle(async () => {
      const h = await satirHucreleri(o, '.zr-z-listesi');
      return h.length === 2 ? h : null;
    }, { aciklama: 'Z raporu listesi' });
    const motorin = satirlar.find((h) => h[4] === 'Motorin');
    // 40000 sold − 4000 TTS − 2000 invoiced = 34000; KDV 34000 × 20 ⁄ 120
    assert.deepEqual(motorin.slice(5, 11), ['1.000,00', '40.000,00', '2.000,00', '850,00', '34.000,00', '5.666,67']);
    await ekranGoruntuleri(o, EKRAN, 'z-raporu-listesi', { gorunecek: '.zr-z-listesi' });
    const serit = await o.betik(`return document.querySelector('.zr-bu-ay').textContent;`);
    assert.match(serit, /Bu ayın net cirosu54\.000,00\u00a0₺/);

    // -- settings of the fuel kind -------------------------------------------------------------
    await tikla(o, '.vt-menu__oge', 'Ayarlar');
    for (const [sekme, ad] of [['KDV oranı', 'ayar-kdv'], ["Şubeler ve ÖKC'ler", 'ayar-subeler'], ['Müşteri hafızası', 'ayar-musteri']]) {
      await tikla(o, '[role="tab"]', sekme);
      await ekranGoruntuleri(o, EKRAN, ad);
    }

    // -- a customer renamed into another one ----------------------------------------------------
    await tikla(o, '[role="tab"]', 'Müşteri hafızası');
    await kosulBekle(() => o.betik(`return document.querySelector('.zr-ayar-musteri').textContent.indexOf('Birbirine çok benzeyen 1 ad çifti') >= 0;`), {
      aciklama: 'benzer adlar',
    });
    const onceki = yedekler(k);
    await o.betik(
      `var tr = [].find.call(document.querySelectorAll('.zr-ayar-musteri tbody tr'), function (t) { return t.children[0].textContent.indexOf('deniz petrol') === 0; });
       [].find.call(tr.querySelectorAll('button'), function (b) { return b.textContent === 'Düzenle'; }).click();`,
    );
    await kosulBekle(async () => (await odaktaki(o)) === 'deniz petrol için yeni ad', { aciklama: 'ad kutusu' });
    await tuslar(o, [CTRL, 'a'], 'DENİZ PETROL', ENTER);
    await bildirimBekle(o, '"deniz petrol" → "DENİZ PETROL" ile birleştirildi; 2 fiş güncellendi.');

    const sonraki = yedekler(k);
    assert.equal(sonraki.length, onceki.length + 1, 'birleştirmeden önce bir tam yedek');
    const yedek = JSON.parse(fs.readFileSync(path.join(k.veriKoku, 'yedekler', sonraki.find((a) => !onceki.includes(a))), 'utf8'));
    assert.equal(JSON.parse(yedek.dosyalar['f_p1_fisler-' + (YIL - 1) + '.json'])[0].musteri, 'deniz petrol', 'yedek eski adı tutar');
    assert.deepEqual(oku(k, 'f_p1_fisler-' + (YIL - 1) + '.json').map((x) => x.musteri), ['DENİZ PETROL', 'Ada Nakliyat']);
    assert.deepEqual(oku(k, 'f_p1_fisler-' + YIL + '.json').map((x) => x.musteri), ['DENİZ PETROL']);
    assert.deepEqual(oku(k, 'f_p1_musteriler.json'), [{ ad: 'DENİZ PETROL', plakalar: ['35 B 2', '34 BIC 12'] }]);

    // -- a fuel kind added with the keyboard ------------------------------------------------------
    // the read-only description is no Tab stop; after "Ekle" the focus is on the new kind
    await tikla(o, '[role="tab"]', "Şubeler ve ÖKC'ler");
    await tikla(o, '#zr-okc-sicil-1');
    await tuslar(o, TAB);
    assert.equal(await odaktaki(o), 'LPG cinsini kaldır');
    await tuslar(o, TAB);
    assert.equal(await odaktaki(o), '0340 için yakıt cinsi');
    await tuslar(o, ASAGI, TAB);
    assert.equal(await o.betik(`return document.activeElement.textContent.trim();`), 'Ekle');
    await tuslar(o, ENTER);
    await kosulBekle(() => o.betik(`return document.activeElement.getAttribute('data-cins');`).then((c) => c === 'Benzin'), { aciklama: 'yeni cinste odak' });
    assert.equal(await o.betik(`return document.activeElement.closest('#zr-okc-cinsler-1') !== null;`), true);
  } finally {
    await o.kapat();
    await k.kapat();
  }
});

// At 980 px the Z report form scrolls sideways under its held columns (the kind on the left, the
// net amount and the VAT on the right): every field that Tab and Enter reach is scrolled into
// view between them, to the right along the row and back to the left on the next row.
test('dar pencerede Z raporu formunda Tab ve Enter ile gelinen kutu tutulan sütunların altında kalmaz', SURE, async () => {
  const k = await kullaniciOlustur();
  tohumla(k);
  const o = await oturumAc({ kullanici: k });
  try {
    await zRaporuFormu(o);
    await kosulBekle(() => o.betik(`return !!document.querySelector('.zr-z-cinsleri input');`), { aciklama: 'yakıt cinsleri' });
    await o.wd('POST', '/window/rect', { width: 980, height: 820 });
    const gorunum = () =>
      o.betik(`var e = document.activeElement, h = e.closest('td'), k = e.closest('.vt-tablo-kaydirma');
        var kr = k.getBoundingClientRect(), sol = kr.left + k.clientLeft, sag = sol + k.clientWidth;
        [].forEach.call(h.parentElement.cells, function (c) {
          if (c === h || getComputedStyle(c).position !== 'sticky') return;
          var r = c.getBoundingClientRect();
          if (getComputedStyle(c).left !== 'auto') sol = Math.max(sol, r.right); else sag = Math.min(sag, r.left);
        });
        var r = e.getBoundingClientRect();
        return [e.getAttribute('aria-label'), r.left >= sol - 0.5 && r.right <= sag + 0.5, k.scrollWidth > k.clientWidth];`);
    await o.betik(`document.querySelector('.zr-z-cinsleri tbody input').focus();`);
    const gorulen = [];
    for (let i = 0; i < 9; i++) {
      await tuslar(o, TAB);
      await kosulBekle(async () => (await gorunum())[1], { sure: 3000, aciklama: 'görünen kutu ' + (await gorunum())[0] }).catch(() => null);
      gorulen.push(await gorunum());
    }
    assert.ok(gorulen.every((g) => g[2]), 'form kayar');
    assert.deepEqual(gorulen.filter((g) => !g[1]).map((g) => g[0]), []);
    assert.deepEqual(gorulen.map((g) => g[0]).slice(-3), ['Benzin Test tutar (-)', 'Motorin Miktar (+)', 'Motorin Tutar (+)']);
    // Enter moves on as Tab does, into a field the row scrolls to
    await tuslar(o, [TUS.SHIFT, TAB]);
    await tuslar(o, ENTER);
    await kosulBekle(async () => (await gorunum())[1], { sure: 3000, aciklama: 'Enter sonrası görünen kutu' });
  } finally {
    await o.kapat();
    await k.kapat();
  }
});

test('bozuk müşteri hafızası: fiş sayfası açılır, bozuk kayıt bildirilir, dosyaya dokunulmaz', SURE, async () => {
  for (const [metin, bozuk] of [
    ['[{}]', true],
    ['[null]', true],
    ['["Ada Nakliyat"]', false],
    ['[{"plakalar":["34 A 1"]}]', false],
  ]) {
    const k = await kullaniciOlustur();
    tohumla(k);
    fs.writeFileSync(veri(k, 'f_p1_musteriler.json'), metin);
    const o = await oturumAc({ kullanici: k });
    try {
      await kosulBekle(() => o.betik(`return !!document.querySelector('.vt-firma-karti');`), { aciklama: 'çerçeve' });
      await sayfayaGit(o, 'Fatura fişi girişi');
      await kosulBekle(() => o.betik(`return !!document.querySelector('#zr-fis-musteri');`), { aciklama: metin + ': fiş formu' });
      await tikla(o, '#zr-fis-musteri');
      await tuslar(o, 'Ad');
      if (bozuk) await bildirimBekle(o, 'Müşteri hafızasında (f_p1_musteriler.json) biçimi bozuk 1 kayıt atlandı');
      assert.equal(await o.betik(`return document.body.textContent.includes('Beklenmeyen bir hata oluştu');`), false, metin);
      assert.ok(await o.betik(`return !!document.querySelector('#zr-fis-musteri');`), metin);
      assert.equal(fs.readFileSync(veri(k, 'f_p1_musteriler.json'), 'utf8'), metin);
    } finally {
      await o.kapat();
      await k.kapat();
    }
  }
});
