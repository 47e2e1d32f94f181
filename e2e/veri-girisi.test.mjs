// Data entry as a user types it, key by key in the real window: amounts written the Turkish way
// or with the numpad's point, dates as day.month.year whatever the system's locale, impossible
// years refused, date filters that read a date only once it is typed, no stray key that stores a
// report nobody typed, exported records locked in the form, and every VAT reachable with Tab.
// Every figure is checked in the file the program wrote. Each case has its own user and data.
// With ZR_VERI_EKRAN=<folder> the run leaves screenshots of the screens it types into.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { kosulBekle, kullaniciOlustur, oturumAc, bekle } from './yardimci/ortam.mjs';
import { TUS, bildirimler, bildirimBekle, ekranGoruntuleri, odaktaki, tikla, tuslar } from './yardimci/etkilesim.mjs';

const { CTRL, TAB, SIL, ENTER, SHIFT } = TUS;
const SURE = { timeout: 300000 };
const EKRAN = process.env.ZR_VERI_EKRAN || '';
const YIL = new Date().getFullYear();
const iki = (n) => String(n).padStart(2, '0');
const gun = (ay, g, yil = YIL) => yil + '-' + iki(ay) + '-' + iki(g);
const gorunen = (g) => g.split('-').reverse().join('.');

const BOS_FORM_NOTU = 'Formda yazılan bir şey yok; kaydedilmedi. Satışı olmayan bir günü kaydetmek için “Z raporunu kaydet” düğmesine basın.';
const SIFIR_SORUSU = 'Z raporu sıfır tutarla kaydedilsin mi?';
const KILIT_MESAJI = 'Muhasebeye aktarılmış Z raporu kilitlidir: değiştirilemez ve silinemez. Önce “Aktarımı geri al” ile aktarımı geri alın.';

// --- users, their data and their window --------------------------------------------------

const GENEL_FIRMA = { aktif: 'ana', liste: [{ id: 'ana', ad: 'Firma', tur: 'genel' }] };
const genelZ = (tarih, zNo, tutar, ek = {}) => ({
  anahtar: '0001__' + tarih + '__' + zNo,
  sicilNo: '0001',
  subeId: 'merkez',
  tarih,
  zNo: String(zNo),
  yil: tarih.slice(0, 4),
  kalemler: [{ matrahId: null, oran: 20, tutar, kdv: Math.round((tutar / 6) * 100) / 100, matrah: Math.round((tutar - tutar / 6) * 100) / 100, kdvElle: false }],
  nakit: tutar,
  pos: 0,
  aciklama: '',
  guncelleme: '',
  ...ek,
});

const AKARYAKIT_FIRMA = { aktif: 'p1', liste: [{ id: 'p1', ad: 'Kurgu Petrol', tur: 'akaryakit' }] };
const AKARYAKIT_AYARLARI = {
  vergiDairesi: '', vergiNo: '', adres: '', telefon: '', eposta: '', vatRate: 20, firmaAdi: 'Kurgu Petrol', logo: '',
  subeler: [{ id: 'merkez', kod: 'MRK', ad: 'Merkez Şube', cariKod: '120.01.001' }],
  okcs: [{ sicilNo: '0132', ad: 'MRK 0132', subeId: 'merkez', cinsler: ['Benzin'] }],
};
const akaryakitZ = (tarih, zNo) => ({
  anahtar: '0132__' + tarih + '__' + zNo + '__Benzin', sicilNo: '0132', tarih, zNo: String(zNo), yil: tarih.slice(0, 4), cinsi: 'Benzin', vatRateUsed: 20,
  miktarArti: '100', tutarArti: '4000', ttsMiktar: '', ttsTutar: '', uttsMiktar: '', uttsTutar: '', testMiktar: '', testTutar: '',
});

// A fresh user with `dosyalar` (name → value) in its `veri` folder and the program open at
// 1280×820 on the page `sayfa`; `fn(o, k)` runs, then the program and the user go.
async function oturumla(dosyalar, sayfa, fn) {
  const k = await kullaniciOlustur();
  const klasor = path.join(k.veriKoku, 'veri');
  fs.mkdirSync(klasor, { recursive: true });
  for (const [ad, v] of Object.entries(dosyalar)) fs.writeFileSync(path.join(klasor, ad), JSON.stringify(v));
  let o = null;
  try {
    o = await oturumAc({ kullanici: k });
    await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
    await kosulBekle(() => o.betik(`return !!document.querySelector('.vt-firma-karti');`), { aciklama: 'çerçeve' });
    await sayfayaGit(o, sayfa);
    await fn(o, k);
  } finally {
    await o?.kapat();
    await k.kapat();
  }
}

const SAYFA_HAZIR = {
  'Z raporu girişi': '.zr-z-formu',
  'Fatura fişi girişi': '.zr-fis-listesi',
  'Muhasebe fişleri': '.zr-fis-ekrani',
  Raporlar: '.zr-rapor-ipucu',
};
async function sayfayaGit(o, ad) {
  await tikla(o, '.vt-menu__oge', ad);
  await kosulBekle(() => o.betik('return !!document.querySelector(arguments[0]);', SAYFA_HAZIR[ad]), { aciklama: ad });
  await o.betik('window.scrollTo(0, 0);');
}

const belge = (k, ad) => {
  const m = k.veriDosyasi('veri/' + ad);
  return m ? JSON.parse(m) : [];
};

// --- questions -------------------------------------------------------------------------------

const bildirimleriKapat = (o) => o.betik(`document.querySelectorAll('.vt-bildirim').forEach((b) => b.remove());`);

// A question still waiting: the layer answered last stays in the page while it fades out, so an
// answer marks its layer; one just opening has no open class yet, so that class cannot tell.
const SORU = '.vt-katman--onay:not([hidden]):not([data-yanitlandi])';

// The waiting question once it can be answered: open, its buttons on the page and enabled, the
// focus in it. Its title and where the focus is; '' while it opens, or while there is none and
// the page expression `son` does not hold ('-' when it does).
const soruDurumu = (o, son = 'false') =>
  o.betik(
    `const k = document.querySelector(${JSON.stringify(SORU)});
     if (!k) return (${son}) ? '-' : '';
     const dugmeler = [...k.querySelectorAll('.vt-pencere__alt button')];
     const hazir = k.classList.contains('vt-katman--acik') && k.contains(document.activeElement) && dugmeler.length >= 2 && dugmeler.every((b) => !b.disabled);
     return hazir ? { baslik: k.querySelector('.vt-pencere__baslik-metni').textContent, odak: document.activeElement.textContent } : '';`,
  );

// Clicks the button `dugme` (a page expression over `b`) of the waiting question, marking it
// answered, and waits until that layer has left the page.
async function soruyuYanitla(o, dugme, ...args) {
  await o.betik(`const k = document.querySelector(${JSON.stringify(SORU)}); k.setAttribute('data-yanitlandi', ''); [...k.querySelectorAll('.vt-pencere__alt button')].find((b) => ${dugme}).click();`, ...args);
  await kosulBekle(() => o.betik(`return !document.querySelector('.vt-katman--onay[data-yanitlandi]');`), { aciklama: 'soru kapandı' });
}

// Answers a save's questions with "Vazgeç" or the confirm button (`cevap(baslik)`) until the page
// expression `son` holds; returns [title, focused button] of each.
async function sorulariYanitla(o, son, cevap) {
  const sorular = [];
  for (;;) {
    const d = await kosulBekle(() => soruDurumu(o, son), { aciklama: 'soru ya da ' + son });
    if (d === '-') return sorular;
    sorular.push([d.baslik, d.odak]);
    const evet = cevap(d.baslik);
    await soruyuYanitla(o, `arguments[0] ? b.textContent !== 'Vazgeç' : b.textContent === 'Vazgeç'`, evet);
    if (!evet) return sorular;
  }
}

// Ctrl+S, then every question answered as `cevap` says until a toast shows; returns the questions.
async function sorularlaKaydet(o, cevap) {
  await bildirimleriKapat(o);
  await tuslar(o, [CTRL, 's']);
  return sorulariYanitla(o, "document.querySelector('.vt-bildirim')", cevap);
}


// --- the general form's fields ----------------------------------------------------------------

const ALANLAR = {
  on: `[...document.querySelectorAll('.zr-kalemler input.zr-tutar')].find((e) => / %10$/.test(e.getAttribute('aria-label') || ''))`,
  yirmi: `[...document.querySelectorAll('.zr-kalemler input.zr-tutar')].find((e) => / %20$/.test(e.getAttribute('aria-label') || ''))`,
  kdvYirmi: `document.querySelector('.zr-kalemler input[aria-label="KDV %20"]')`,
  pos: `document.getElementById('zr-form-pos')`,
  tarih: `document.getElementById('zr-form-tarih')`,
  zno: `document.getElementById('zr-form-zno')`,
  nakit: `document.getElementById('zr-form-nakit')`,
};
const odakla = (o, ad) => o.betik(`${ALANLAR[ad]}.focus();`);
// Focused, emptied with Ctrl+A, then typed.
async function alanaYaz(o, ad, metin) {
  await odakla(o, ad);
  await tuslar(o, [CTRL, 'a'], SIL, metin);
}
const alan = (o, ad) => o.betik(`const e = ${ALANLAR[ad]}; return { deger: e.value, hatali: e.getAttribute('aria-invalid'), baslik: e.title };`);

// ==========================================================================================

test('amounts typed key by key are stored exactly as typed; what cannot be read is kept and refused', SURE, () =>
  oturumla({}, 'Z raporu girişi', async (o, k) => {
    const kayitlar = () => belge(k, `f_ana_zraporu-${YIL}.json`);
    for (const [yazilan, pos, beklenen, gosterilen] of [
      ['1.453,05', '1453.05', 1453.05, '1.453,05'],
      ['1.453.000', '1.453.000', 1453000, '1.453.000,00'],
      ['=10/4', '2,5', 2.5, '2,50'],
    ]) {
      await alanaYaz(o, 'zno', String(100 + kayitlar().length));
      await alanaYaz(o, 'yirmi', yazilan);
      await alanaYaz(o, 'pos', pos);
      await tuslar(o, TAB);
      assert.equal((await alan(o, 'yirmi')).deger, gosterilen);
      const once = kayitlar().length;
      // an unlikely date or a second report of the day asks; this case means them
      await sorularlaKaydet(o, () => true);
      await kosulBekle(() => kayitlar().length === once + 1, { aciklama: once + 1 + ' kayıt' });
      const son = kayitlar().find((r) => r.pos === beklenen);
      assert.ok(son, yazilan + ' kaydı');
      assert.deepEqual(son.kalemler.map((x) => [x.oran, x.tutar]), [[20, beklenen]]);
    }

    const sayi = kayitlar().length;
    for (const [yazilan, hata] of [
      ['12,345', 'Tutarda en çok iki ondalık olur; kuruşu iki rakamla yazın.'],
      ['1453.055', 'Tutarda en çok iki ondalık olur; kuruşu iki rakamla yazın.'],
      ['12a5', 'Tutara yalnız rakam, nokta ve virgül yazılır.'],
      ['1,2,3', 'Tutarda bir virgül olur.'],
    ]) {
      await alanaYaz(o, 'yirmi', yazilan);
      await alanaYaz(o, 'pos', '12');
      await tuslar(o, TAB);
      assert.deepEqual(await alan(o, 'yirmi'), { deger: yazilan, hatali: 'true', baslik: hata });
      await tuslar(o, [CTRL, 's']);
      await kosulBekle(async () => (await bildirimler(o)).some((b) => b.startsWith('Okunamayan bir tutar var.')), { aciklama: 'tutar hatası bildirimi' });
    }
    assert.equal(kayitlar().length, sayi);
  }),
);

test('dates are day.month.year under any locale; impossible years are refused', SURE, () =>
  oturumla({}, 'Z raporu girişi', async (o, k) => {
    const kayitlar = (yil) => belge(k, `f_ana_zraporu-${yil}.json`);
    for (const yazilan of ['07.12.2026', '7.12.26', '07122026']) {
      await alanaYaz(o, 'tarih', yazilan);
      await tuslar(o, TAB);
      assert.deepEqual(await alan(o, 'tarih'), { deger: '07.12.2026', hatali: null, baslik: 'Gün.ay.yıl, ör. 07.12.2026' }, yazilan);
    }
    await alanaYaz(o, 'zno', '9001');
    await alanaYaz(o, 'yirmi', '10');
    await alanaYaz(o, 'pos', '10');
    // outside the year on screen, or after today: one question, the focus on "Vazgeç"
    const sorular = await sorularlaKaydet(o, () => true);
    if (YIL !== 2026 || new Date() < new Date(2026, 11, 7)) assert.equal(sorular.length, 1, JSON.stringify(sorular));
    for (const [, odak] of sorular) assert.equal(odak, 'Vazgeç');
    await kosulBekle(() => kayitlar(2026).some((r) => r.tarih === '2026-12-07' && r.zNo === '9001'), { aciklama: '2026 kaydı' });

    for (const [yazilan, hata] of [
      ['07.12.0026', 'Yıl 2000 ile 2099 arasında olmalı.'],
      ['07.12.142026', 'Yıl 2000 ile 2099 arasında olmalı.'],
      ['31.02.2026', 'Takvimde böyle bir gün yok.'],
    ]) {
      await alanaYaz(o, 'tarih', yazilan);
      await tuslar(o, TAB);
      assert.deepEqual(await alan(o, 'tarih'), { deger: yazilan, hatali: 'true', baslik: hata }, yazilan);
      assert.equal(await o.betik('return document.querySelector(".zr-tarih-hatasi")?.textContent;'), hata);
      await alanaYaz(o, 'zno', '9002');
      await tuslar(o, [CTRL, 's']);
    }
    await bekle(500);
    assert.equal(k.veriDosyasi('veri/f_ana_zraporu-0026.json'), null);
    assert.ok(!kayitlar(2026).some((r) => r.zNo === '9002'));
    assert.notEqual(await odaktaki(o), null);
  }),
);

test('a Z-No that the register already used on another day asks once before saving', SURE, () => {
  const kayitli = [genelZ(gun(12, 3), 41, 120), genelZ(gun(12, 4), 42, 120)];
  return oturumla({ 'firmalar.json': GENEL_FIRMA, [`f_ana_zraporu-${YIL}.json`]: kayitli }, 'Z raporu girişi', async (o, k) => {
    const once = k.veriDosyasi(`veri/f_ana_zraporu-${YIL}.json`);
    await alanaYaz(o, 'tarih', gorunen(gun(12, 2)));
    await alanaYaz(o, 'zno', '41');
    await alanaYaz(o, 'yirmi', '5');
    await alanaYaz(o, 'pos', '5');
    const ZNO = 'Bu Z-No başka bir günde kayıtlı: yine de kaydedilsin mi?';
    const sorular = await sorularlaKaydet(o, (b) => b !== ZNO);
    assert.equal(sorular.filter(([b]) => b === ZNO).length, 1, JSON.stringify(sorular));
    assert.equal(k.veriDosyasi(`veri/f_ana_zraporu-${YIL}.json`), once);
    // the same day again with another number: the register has printed its Z report already
    await alanaYaz(o, 'tarih', gorunen(gun(12, 3)));
    await alanaYaz(o, 'zno', '555');
    const ayniGun = await sorularlaKaydet(o, (b) => !b.startsWith('Bu ÖKC’nin o güne ait Z raporu var'));
    assert.ok(ayniGun.some(([b]) => b.startsWith('Bu ÖKC’nin o güne ait Z raporu var')), JSON.stringify(ayniGun));
    assert.equal(k.veriDosyasi(`veri/f_ana_zraporu-${YIL}.json`), once);
  });
});

test('Enter on another row\'s "Düzenle" edits that row, not the selected one', SURE, () => {
  const kayitli = [genelZ(gun(12, 3), 41, 120), genelZ(gun(12, 4), 42, 120)];
  return oturumla({ 'firmalar.json': GENEL_FIRMA, [`f_ana_zraporu-${YIL}.json`]: kayitli }, 'Z raporu girişi', async (o) => {
    const satirlar = await o.betik(`return [...document.querySelectorAll('.zr-z-tablosu tbody tr[data-anahtar]')].map((r) => r.getAttribute('data-anahtar'));`);
    assert.equal(satirlar.length, 2);
    await o.betik(`document.querySelector('.zr-z-tablosu tbody tr[data-anahtar]').click();`);
    await o.betik(`[...document.querySelectorAll('.zr-z-tablosu tbody tr[data-anahtar]')][1].querySelector('button').focus();`);
    await tuslar(o, ENTER);
    const [, , zNo] = satirlar[1].split('__');
    await kosulBekle(() => o.betik(`return document.querySelector('.zr-z-formu')?.textContent.includes(arguments[0]);`, '· Z-No ' + zNo + ' düzenleniyor'), {
      aciklama: 'ikinci satır düzenleniyor',
    });
    assert.equal(await o.betik('return document.getElementById("zr-form-zno").value;'), zNo);
  });
});

test('leaving a typed Z report offers "Kaydet": the report is stored, then the page changes', SURE, () =>
  oturumla({}, 'Z raporu girişi', async (o, k) => {
    const kayitlar = () => belge(k, `f_ana_zraporu-${YIL}.json`);
    await alanaYaz(o, 'tarih', '03.03.' + YIL);
    await alanaYaz(o, 'zno', '7777');
    await alanaYaz(o, 'yirmi', '1.453,05');
    await alanaYaz(o, 'pos', '453,05');
    await alanaYaz(o, 'nakit', '1000');
    await tuslar(o, TAB);
    await tikla(o, '.vt-menu__oge', 'Ayarlar');
    const d = await kosulBekle(() => soruDurumu(o), { aciklama: 'ayrılma sorusu' });
    assert.deepEqual(d, { baslik: 'Kaydetmeden çıkılsın mı?', odak: 'Vazgeç' });
    assert.deepEqual(
      await o.betik(`return [...document.querySelectorAll('.vt-katman--onay .vt-pencere__alt button')].map((b) => b.textContent);`),
      ['Vazgeç', 'Kaydet', 'Kaydetmeden çık'],
    );
    await soruyuYanitla(o, `b.textContent === 'Kaydet'`);
    // the save's own questions (an unlikely date, say) are answered as the user means them
    await sorulariYanitla(o, "!document.querySelector('.zr-z-formu')", () => true);
    await kosulBekle(() => kayitlar().length === 1, { aciklama: 'ayrılırken kaydedilen rapor' });
    const [r] = kayitlar();
    assert.deepEqual([r.zNo, r.tarih, r.pos, r.nakit, r.kalemler.map((x) => x.tutar)], ['7777', YIL + '-03-03', 453.05, 1000, [1453.05]]);
  }),
);

test('fuel settings saved are clean: the bar says nothing is unsaved and leaving asks nothing', SURE, () =>
  oturumla({ 'firmalar.json': AKARYAKIT_FIRMA, 'f_p1_ayarlar.json': AKARYAKIT_AYARLARI }, 'Z raporu girişi', async (o, k) => {
    const ayarlar = () => belge(k, 'f_p1_ayarlar.json');
    const ayarlaraGit = async () => {
      await o.betik(`[...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === 'Ayarlar').click();`);
      const sekme = `[...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.includes("Şubeler ve ÖKC'ler"))`;
      await kosulBekle(() => o.betik(`return !!${sekme};`), { aciklama: 'ayarlar' });
      await o.betik(`${sekme}.click();`);
      await kosulBekle(() => o.betik(`return !![...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Bu şubeye ÖKC ekle');`), { aciklama: 'şube kartı' });
    };
    await ayarlaraGit();
    await o.betik(`[...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Bu şubeye ÖKC ekle').click();`);
    // the new register's first field has the focus: typing goes straight into it
    await kosulBekle(async () => (await odaktaki(o)) === 'zr-okc-sicil-1', { aciklama: 'yeni ÖKC satırında odak' });
    await tuslar(o, '0500');
    await kosulBekle(() => o.betik(`return document.querySelector('.zr-kaydet-cubugu__durum').textContent.includes('Kaydedilmemiş değişiklik:');`), { aciklama: 'kirli durum' });
    await tuslar(o, [CTRL, 's']);
    await bildirimBekle(o, 'Ayarlar kaydedildi.');
    await kosulBekle(() => ayarlar().okcs.some((x) => x.sicilNo === '0500'), { aciklama: 'dosyada yeni ÖKC' });
    await kosulBekle(() => o.betik(`return document.querySelector('.zr-kaydet-cubugu__durum').textContent === 'Kaydedilmemiş değişiklik yok.';`), {
      sure: 8000,
      aciklama: 'kaydedilince temiz durum satırı',
    });
    await o.betik(`[...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === 'Z raporu girişi').click();`);
    await kosulBekle(() => o.betik('return !!document.getElementById("zr-z-no");'), { aciklama: 'soru sorulmadan Z raporu girişi' });
    assert.equal(await o.betik('return !!document.querySelector(".vt-katman--onay");'), false);

    // a change left unsaved: the leave question offers "Kaydet", which saves and then leaves
    await ayarlaraGit();
    await kosulBekle(() => o.betik(`return !!document.getElementById('zr-okc-sicil-1');`), { aciklama: 'ÖKC satırı' });
    await o.betik(`document.getElementById('zr-okc-sicil-1').focus();`);
    await tuslar(o, [CTRL, 'a'], SIL, '0501');
    await o.betik(`[...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === 'Z raporu girişi').click();`);
    assert.deepEqual(await kosulBekle(() => soruDurumu(o), { aciklama: 'ayrılma sorusu' }), { baslik: 'Kaydetmeden çıkılsın mı?', odak: 'Vazgeç' });
    await soruyuYanitla(o, `b.textContent === 'Kaydet'`);
    await kosulBekle(() => o.betik('return !!document.getElementById("zr-z-no");'), { aciklama: 'kaydedip Z raporu girişi' });
    assert.ok(ayarlar().okcs.some((x) => x.sicilNo === '0501'));
  }),
);

// --- no stray key stores a report --------------------------------------------------------------

// The save row's button, clicked for real.
const kaydetDugmesi = (o) => tikla(o, '.zr-z-formu button[type="submit"]');
// Waits `ms` and answers whether `belgeAdi` still holds `once` and no question opened.
async function hicbirSeyOlmadi(o, k, belgeAdi, once, ms = 700) {
  await bekle(ms);
  assert.equal(k.veriDosyasi('veri/' + belgeAdi), once);
  assert.equal(await o.betik(`return !!document.querySelector(${JSON.stringify(SORU)});`), false);
}

// The save button, for real, on a form without amounts: the question comes with the focus on
// "Vazgeç", and Enter there declines it.
async function sifirSorusundaVazgec(o, k, belgeAdi, once, tur) {
  await kaydetDugmesi(o);
  assert.deepEqual(await kosulBekle(() => soruDurumu(o), { aciklama: 'sıfır sorusu' }), { baslik: SIFIR_SORUSU, odak: 'Vazgeç' });
  await ekranGoruntuleri(o, EKRAN, tur + '-sifir-sorusu');
  await o.betik(`document.querySelector(${JSON.stringify(SORU)}).setAttribute('data-yanitlandi', '');`);
  await tuslar(o, ENTER);
  await hicbirSeyOlmadi(o, k, belgeAdi, once);
}

test('general: Enter on the last field and Ctrl+S store nothing on an untouched form, nor right after a save; a report without amounts asks once', SURE, () => {
  const dosya = `f_ana_zraporu-${YIL}.json`;
  return oturumla({ 'firmalar.json': GENEL_FIRMA, [dosya]: [genelZ(gun(12, 1), 7, 120)] }, 'Z raporu girişi', async (o, k) => {
    const kayitlar = () => belge(k, dosya);
    const once = k.veriDosyasi('veri/' + dosya);
    // the form proposes the next day and Z-No; Enter on its last field, then Ctrl+S
    assert.deepEqual([(await alan(o, 'tarih')).deger, (await alan(o, 'zno')).deger], [gorunen(gun(12, 2)), '8']);
    await odakla(o, 'nakit');
    await tuslar(o, ENTER);
    await hicbirSeyOlmadi(o, k, dosya, once);
    await tuslar(o, [CTRL, 's']);
    await hicbirSeyOlmadi(o, k, dosya, once);
    assert.ok((await bildirimler(o)).includes(BOS_FORM_NOTU), JSON.stringify(await bildirimler(o)));

    // a report typed and saved with Enter on the last field; the Ctrl+S that follows stores nothing
    await alanaYaz(o, 'yirmi', '240');
    await odakla(o, 'nakit');
    await tuslar(o, ENTER);
    await kosulBekle(() => kayitlar().length === 2, { aciklama: 'Enter ile kaydedilen rapor' });
    await kosulBekle(async () => (await alan(o, 'zno')).deger === '9', { aciklama: 'sonraki öneri' });
    const sonra = k.veriDosyasi('veri/' + dosya);
    await tuslar(o, [CTRL, 's']);
    await hicbirSeyOlmadi(o, k, dosya, sonra);
    await tuslar(o, [CTRL, ENTER]);
    await hicbirSeyOlmadi(o, k, dosya, sonra);

    // the save button on the untouched form asks, the focus on "Vazgeç"; Enter there declines
    await sifirSorusundaVazgec(o, k, dosya, sonra, 'genel');

    // a Z-No typed, no amount: Ctrl+S asks once, and the day without sales is stored
    await alanaYaz(o, 'zno', '20');
    const sorular = await sorularlaKaydet(o, () => true);
    assert.deepEqual(sorular, [[SIFIR_SORUSU, 'Vazgeç']]);
    await kosulBekle(() => kayitlar().some((r) => r.zNo === '20'), { aciklama: 'sıfır tutarlı rapor' });
    const r = kayitlar().find((x) => x.zNo === '20');
    assert.deepEqual([r.tarih, r.kalemler, r.nakit, r.pos], [gun(12, 3), [], 0, 0]);
    assert.equal(kayitlar().length, 3);
  });
});

test('fuel: Enter on the last field and Ctrl+S store nothing on an untouched form, nor right after a save; a report without amounts asks once', SURE, () => {
  const dosya = `f_p1_zraporu-${YIL}.json`;
  const dosyalar = { 'firmalar.json': AKARYAKIT_FIRMA, 'f_p1_ayarlar.json': AKARYAKIT_AYARLARI, [dosya]: [akaryakitZ(gun(12, 1), 41)] };
  return oturumla(dosyalar, 'Z raporu girişi', async (o, k) => {
    const satirlar = () => belge(k, dosya);
    const sonAlan = `document.querySelector('[aria-label="Benzin Test tutar (-)"]')`;
    const once = k.veriDosyasi('veri/' + dosya);
    assert.deepEqual(await o.betik(`return [document.getElementById('zr-z-tarih').value, document.getElementById('zr-z-no').value];`), [gorunen(gun(12, 2)), '42']);
    await o.betik(`${sonAlan}.focus();`);
    await tuslar(o, ENTER);
    await hicbirSeyOlmadi(o, k, dosya, once);
    await tuslar(o, [CTRL, 's']);
    await hicbirSeyOlmadi(o, k, dosya, once);
    assert.ok((await bildirimler(o)).includes(BOS_FORM_NOTU), JSON.stringify(await bildirimler(o)));

    // typed with the keyboard and saved by Enter on the last field; the Ctrl+S after it is nothing
    await o.betik(`document.querySelector('[aria-label="Benzin Miktar (+)"]').focus();`);
    await tuslar(o, '500', ENTER, '20000', ENTER, ENTER, ENTER, ENTER, ENTER, ENTER);
    assert.equal(await odaktaki(o), 'Benzin Test tutar (-)');
    await tuslar(o, ENTER);
    await kosulBekle(() => satirlar().length === 2, { aciklama: 'Enter ile kaydedilen rapor' });
    await kosulBekle(() => o.betik(`return document.getElementById('zr-z-no').value === '43';`), { aciklama: 'sonraki öneri' });
    const sonra = k.veriDosyasi('veri/' + dosya);
    assert.deepEqual(satirlar().find((r) => r.zNo === '42').tutarArti, '20000');
    await tuslar(o, [CTRL, 's']);
    await hicbirSeyOlmadi(o, k, dosya, sonra);

    await sifirSorusundaVazgec(o, k, dosya, sonra, 'akaryakit');

    await o.betik(`document.getElementById('zr-z-no').focus();`);
    await tuslar(o, [CTRL, 'a'], SIL, '50');
    const sorular = await sorularlaKaydet(o, () => true);
    assert.deepEqual(sorular, [[SIFIR_SORUSU, 'Vazgeç']]);
    await kosulBekle(() => satirlar().some((r) => r.zNo === '50'), { aciklama: 'sıfır tutarlı rapor' });
    const r = satirlar().find((x) => x.zNo === '50');
    assert.deepEqual([r.tarih, r.cinsi, r.miktarArti, r.tutarArti], [gun(12, 3), 'Benzin', '', '']);
  });
});

// --- date fields read a date once it is typed ------------------------------------------------

// Focuses the field, Ctrl+A, then `metin` key by key; answers what the field showed after each key.
async function tarihTusTus(o, secici, metin) {
  await o.betik(`${secici}.focus();`);
  await tuslar(o, [CTRL, 'a']);
  const gorulen = [];
  for (const t of metin) {
    await tuslar(o, t);
    gorulen.push(await o.betik('return document.activeElement.value;'));
  }
  return gorulen;
}

// The date field labelled `etiket` inside `kap`.
const tarihAlani = (kap, etiket) =>
  `[...document.querySelectorAll(${JSON.stringify(kap + ' .vt-alan')})].find((a) => a.querySelector('.vt-alan__etiket')?.textContent.trim() === ${JSON.stringify(etiket)}).querySelector('input')`;

// Types the three ways of 01.11.YIL into the field and checks that no key rewrites what was
// typed, that the field shows the day once left, and that the screen's count `sayac` (a page
// expression giving a text with the count as its first number) becomes `beklenen`.
async function ucYazimla(o, secici, sayac, beklenen) {
  for (const yazilan of ['01.11.' + YIL, '0111' + YIL, '1.11.' + String(YIL).slice(2)]) {
    const gorulen = await tarihTusTus(o, secici, yazilan);
    for (let i = 1; i < gorulen.length; i++) assert.ok(gorulen[i].startsWith(gorulen[i - 1]), yazilan + ': ' + JSON.stringify(gorulen));
    assert.equal(gorulen.at(-1), yazilan.length === 8 ? '01.11.' + YIL : yazilan, yazilan);
    await tuslar(o, TAB);
    assert.deepEqual(await o.betik(`const e = ${secici}; return [e.value, e.getAttribute('aria-invalid')];`), ['01.11.' + YIL, null], yazilan);
    await kosulBekle(async () => Number(/\d+/.exec(await o.betik(`return ${sayac};`))?.[0]) === beklenen, { aciklama: yazilan + ' → ' + beklenen });
  }
}

// Every day of October to December, one report (or row, or slip) a day.
const sonUcAy = () => {
  const gunler = [];
  for (const [ay, n] of [[10, 31], [11, 30], [12, 31]]) for (let g = 1; g <= n; g++) gunler.push(gun(ay, g));
  return gunler;
};

test('general: every date filter takes a date typed key by key, reads it once complete or left, and refuses one of another year', SURE, () => {
  const kayitlar = sonUcAy().map((t, i) => genelZ(t, 100 + i, 120));
  return oturumla({ 'firmalar.json': GENEL_FIRMA, [`f_ana_zraporu-${YIL}.json`]: kayitlar }, 'Z raporu girişi', async (o) => {
    // the list opens on December: 31 reports; from 01.11 on, 61; up to 01.11, one
    const liste = (etiket) => tarihAlani('.zr-z-listesi', etiket);
    const listeSayisi = `document.querySelector('.zr-z-listesi tfoot').textContent`;
    assert.equal(Number(/\d+/.exec(await o.betik(`return ${listeSayisi};`))[0]), 31);
    await ucYazimla(o, liste('Başlangıç tarihi'), listeSayisi, 61);
    await ucYazimla(o, liste('Bitiş tarihi'), listeSayisi, 1);
    // a day of another year is said to be one at once, below the field, and the list keeps its bound
    await tarihTusTus(o, liste('Bitiş tarihi'), '01.11.' + (YIL - 1));
    const hata = 'Tarih ' + YIL + ' yılında olmalı; başka yıl için önce “Yıl”ı değiştirin.';
    assert.deepEqual(await o.betik(`return [${liste('Bitiş tarihi')}.title, document.querySelector('.zr-formul-onizleme .zr-tarih-hatasi')?.textContent];`), [hata, hata]);
    await ekranGoruntuleri(o, EKRAN, 'genel-liste-tarih-hatasi', { gorunecek: '.zr-z-listesi' });
    await tuslar(o, TAB);
    assert.deepEqual(await o.betik(`const e = ${liste('Bitiş tarihi')}; return [e.value, e.getAttribute('aria-invalid'), e.title];`), ['01.11.' + (YIL - 1), 'true', hata]);
    assert.equal(Number(/\d+/.exec(await o.betik(`return ${listeSayisi};`))[0]), 1);

    await sayfayaGit(o, 'Muhasebe fişleri');
    const fisler = `document.querySelector('.zr-fis-ekrani tfoot').textContent`;
    await ucYazimla(o, tarihAlani('.zr-donem-suzgeci', 'Başlangıç tarihi'), fisler, 61);
    await ucYazimla(o, tarihAlani('.zr-donem-suzgeci', 'Bitiş tarihi'), fisler, 1);

    await sayfayaGit(o, 'Raporlar');
    const rapor = `document.querySelector('.zr-rapor-ipucu').textContent`;
    await ucYazimla(o, tarihAlani('.zr-donem-suzgeci', 'Başlangıç tarihi'), rapor, 61);
    await ucYazimla(o, tarihAlani('.zr-donem-suzgeci', 'Bitiş tarihi'), rapor, 1);
    assert.ok((await o.betik(`return ${rapor};`)).includes('Dönem: 01.11.' + YIL + ' – 01.11.' + YIL));
  });
});

test('fuel: every date filter takes a date typed key by key and reads it once complete or left', SURE, () => {
  const gunler = sonUcAy();
  const satirlar = gunler.map((t, i) => akaryakitZ(t, 100 + i));
  const fisler = gunler.map((t, i) => ({
    id: 'f' + i, subeId: 'merkez', sicilNo: '0132', tarih: t, zNo: String(100 + i), cinsi: 'Benzin', miktar: 1, tutar: 40, fisNo: String(i + 1), musteri: '', plaka: '', aciklama: '',
  }));
  const dosyalar = { 'firmalar.json': AKARYAKIT_FIRMA, 'f_p1_ayarlar.json': AKARYAKIT_AYARLARI, [`f_p1_zraporu-${YIL}.json`]: satirlar, [`f_p1_fisler-${YIL}.json`]: fisler };
  return oturumla(dosyalar, 'Z raporu girişi', async (o) => {
    const zListesi = `document.querySelector('.zr-z-listesi tfoot').textContent`;
    await ucYazimla(o, `document.getElementById('zr-zl-bas')`, zListesi, 61);
    await ucYazimla(o, `document.getElementById('zr-zl-bit')`, zListesi, 1);

    await sayfayaGit(o, 'Fatura fişi girişi');
    const fisListesi = `document.querySelector('.zr-fis-listesi tfoot').textContent`;
    await ucYazimla(o, `document.getElementById('zr-fl-bas')`, fisListesi, 61);
    await ucYazimla(o, `document.getElementById('zr-fl-bit')`, fisListesi, 1);

    await sayfayaGit(o, 'Raporlar');
    const rapor = `document.querySelector('.zr-rapor-ipucu').textContent`;
    await ucYazimla(o, `document.querySelector('.zr-rapor-bas')`, rapor, 61);
    await ucYazimla(o, `document.querySelector('.zr-rapor-bit')`, rapor, 1);
    assert.ok((await o.betik(`return ${rapor};`)).includes('Dönem: 01.11.' + YIL + ' – 01.11.' + YIL));
  });
});

// --- an exported record is locked in the form ------------------------------------------------

test('the key of an exported record: the form says at once that it is locked and how to unlock it; saving gives the lock message and no overwrite question', SURE, () => {
  const dosya = `f_ana_zraporu-${YIL}.json`;
  const aktarilmis = genelZ(gun(12, 1), 7, 120, { aktarim: { tarih: gun(12, 2) + 'T09:00:00.000Z', dosya: '/ev/Belgeler/aktarim.xls', fisNo: 7 } });
  return oturumla({ 'firmalar.json': GENEL_FIRMA, [dosya]: [aktarilmis, genelZ(gun(12, 2), 8, 60)] }, 'Z raporu girişi', async (o, k) => {
    const once = k.veriDosyasi('veri/' + dosya);
    await alanaYaz(o, 'tarih', gorunen(gun(12, 1)));
    await alanaYaz(o, 'zno', '7');
    const serit = await kosulBekle(() => o.betik(`return document.querySelector('.zr-z-formu .zr-kilit-seridi')?.textContent;`), { aciklama: 'kilit şeridi' });
    assert.ok(serit.includes('Bu ÖKC için ' + gorunen(gun(12, 1)) + ' tarihli Z-No 7 muhasebeye aktarılmış; kayıt kilitli'), serit);
    assert.ok(serit.includes('“Aktarımı geri al”'), serit);
    assert.ok(!(await o.betik(`return document.querySelector('.zr-z-formu').textContent;`)).includes('Kaydederseniz eski kaydın üzerine yazılır.'));
    await alanaYaz(o, 'yirmi', '500');
    await tuslar(o, TAB);
    await ekranGoruntuleri(o, EKRAN, 'genel-kilitli-kayit');
    assert.deepEqual(await sorularlaKaydet(o, () => true), []);
    await bildirimBekle(o, KILIT_MESAJI);
    await hicbirSeyOlmadi(o, k, dosya, once, 300);
    // the other record of the register, not exported: the overwrite strip and question as before
    await alanaYaz(o, 'tarih', gorunen(gun(12, 2)));
    await alanaYaz(o, 'zno', '8');
    await kosulBekle(() => o.betik(`return document.querySelector('.zr-z-formu').textContent.includes('Kaydederseniz eski kaydın üzerine yazılır.');`), { aciklama: 'üzerine yazma şeridi' });
    assert.equal(await o.betik(`return !!document.querySelector('.zr-kilit-seridi');`), false);
    const sorular = await sorularlaKaydet(o, () => false);
    assert.deepEqual(sorular, [['Kayıtlı Z raporunun üzerine yazılsın mı?', 'Vazgeç']]);
    assert.equal(k.veriDosyasi('veri/' + dosya), once);
  });
});

// --- every VAT is reachable from the keyboard ---------------------------------------------------

test('Tab from a gross amount reaches its computed VAT, where typing overrides it; Enter passes computed VAT cells by', SURE, () =>
  oturumla({}, 'Z raporu girişi', async (o, k) => {
    await alanaYaz(o, 'zno', '31');
    await alanaYaz(o, 'on', '110');
    await tuslar(o, TAB);
    assert.equal(await odaktaki(o), 'KDV %10');
    assert.equal((await alan(o, 'on')).deger, '110,00');
    // back to the gross amount; Enter goes past its computed VAT to the next line
    await tuslar(o, [SHIFT, TAB]);
    await tuslar(o, ENTER);
    assert.match(await odaktaki(o), /^KDV dahil tutar .* %20$/);
    await tuslar(o, [CTRL, 'a'], SIL, '120', TAB);
    assert.equal(await odaktaki(o), 'KDV %20');
    assert.deepEqual(await alan(o, 'kdvYirmi'), { deger: '20,00', hatali: null, baslik: 'Otomatik hesaplandı; düzeltmek için üzerine yazın' });
    // Tab selects the cell's text: what is typed replaces it
    await tuslar(o, '19,50');
    await tuslar(o, TAB);
    assert.deepEqual(await alan(o, 'kdvYirmi'), { deger: '19,50', hatali: null, baslik: 'Elle girildi (= ile hesap yapılabilir)' });
    await ekranGoruntuleri(o, EKRAN, 'genel-elle-kdv', { gorunecek: '.zr-kalemler' });
    const sorular = await sorularlaKaydet(o, () => true);
    assert.equal(sorular.length, 0, JSON.stringify(sorular));
    await kosulBekle(() => belge(k, `f_ana_zraporu-${YIL}.json`).length === 1, { aciklama: 'kayıt' });
    const [r] = belge(k, `f_ana_zraporu-${YIL}.json`);
    assert.deepEqual(
      r.kalemler.map((x) => [x.oran, x.tutar, x.kdv, x.matrah, x.kdvElle]),
      [
        [10, 110, 10, 100, false],
        [20, 120, 19.5, 100.5, true],
      ],
    );
    assert.equal(r.nakit, 230);
  }),
);
