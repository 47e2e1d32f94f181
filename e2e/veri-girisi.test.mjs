// Data entry as a user types it, key by key in the real window: amounts written the Turkish way
// or with the numpad's point, dates as day.month.year whatever the system's locale, impossible
// years refused. Every figure is checked in the file the program wrote.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { dosyaKullanicisi, kosulBekle, kullaniciOlustur, oturumAc } from './yardimci/ortam.mjs';
import { TUS, bildirimler, odaktaki, tuslar } from './yardimci/etkilesim.mjs';

const { CTRL, TAB, SIL } = TUS;
const YIL = new Date().getFullYear();
let k;
let o;

dosyaKullanicisi(async (yeni) => {
  k = yeni;
  o = await oturumAc({ kullanici: k });
  await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
  await o.betik(`[...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === 'Z raporu girişi').click();`);
  await kosulBekle(() => o.betik('return !!document.querySelector(".zr-z-formu");'), { aciklama: 'Z raporu formu' });
}, () => o);

const kayitlar = (yil = YIL) => {
  const m = k.veriDosyasi(`veri/f_ana_zraporu-${yil}.json`);
  return m ? JSON.parse(m) : [];
};

// The %20 line's amount cell, the card field or the date: focused, emptied with Ctrl+A, then typed.
const ALANLAR = {
  yirmi: `[...document.querySelectorAll('.zr-kalemler input.zr-tutar')].find((e) => / %20$/.test(e.getAttribute('aria-label') || ''))`,
  pos: `document.getElementById('zr-form-pos')`,
  tarih: `document.getElementById('zr-form-tarih')`,
  zno: `document.getElementById('zr-form-zno')`,
  nakit: `document.getElementById('zr-form-nakit')`,
};
async function alanaYaz(alan, metin) {
  await o.betik(`${ALANLAR[alan]}.focus();`);
  await tuslar(o, [CTRL, 'a'], SIL, metin);
}
const alan = (ad) => o.betik(`const e = ${ALANLAR[ad]}; return { deger: e.value, hatali: e.getAttribute('aria-invalid'), baslik: e.title };`);

async function kaydetVeBekle(sayi) {
  // an unlikely date or a second report of the day asks; this suite means them
  await sorularlaKaydet(() => true);
  await kosulBekle(() => kayitlar().length === sayi, { aciklama: sayi + ' kayıt' });
}

test('amounts typed key by key are stored exactly as typed; what cannot be read is kept and refused', async () => {
  for (const [yazilan, pos, beklenen, gorunen] of [
    ['1.453,05', '1453.05', 1453.05, '1.453,05'],
    ['1.453.000', '1.453.000', 1453000, '1.453.000,00'],
    ['=10/4', '2,5', 2.5, '2,50'],
  ]) {
    await alanaYaz('zno', String(100 + kayitlar().length));
    await alanaYaz('yirmi', yazilan);
    await alanaYaz('pos', pos);
    await tuslar(o, TAB);
    assert.equal((await alan('yirmi')).deger, gorunen);
    const once = kayitlar().length;
    await kaydetVeBekle(once + 1);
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
    await alanaYaz('yirmi', yazilan);
    await alanaYaz('pos', '12');
    await tuslar(o, TAB);
    assert.deepEqual(await alan('yirmi'), { deger: yazilan, hatali: 'true', baslik: hata });
    await tuslar(o, [CTRL, 's']);
    await kosulBekle(async () => (await bildirimler(o)).some((b) => b.startsWith('Okunamayan bir tutar var.')), { aciklama: 'tutar hatası bildirimi' });
  }
  assert.equal(kayitlar().length, sayi);
  await alanaYaz('yirmi', '');
  await alanaYaz('pos', '');
});

test('dates are day.month.year under any locale; impossible years are refused', async () => {
  for (const yazilan of ['07.12.2026', '7.12.26', '07122026']) {
    await alanaYaz('tarih', yazilan);
    await tuslar(o, TAB);
    assert.deepEqual(await alan('tarih'), { deger: '07.12.2026', hatali: null, baslik: 'Gün.ay.yıl, ör. 07.12.2026' }, yazilan);
  }
  await alanaYaz('zno', '9001');
  await alanaYaz('yirmi', '10');
  await alanaYaz('pos', '10');
  const once = kayitlar(2026).length;
  await tuslar(o, [CTRL, 's']);
  // outside the year on screen, or after today: one question, the focus on "Vazgeç"
  if (YIL !== 2026 || new Date() < new Date(2026, 11, 7)) {
    await kosulBekle(() => o.betik('return !!document.querySelector(".vt-katman--onay");'), { aciklama: 'tarih sorusu' });
    assert.equal(await o.betik('return document.activeElement.textContent;'), 'Vazgeç');
    await o.betik(`[...document.querySelectorAll('.vt-katman--onay button')].find((b) => b.textContent === 'Bu tarihle kaydet').click();`);
  }
  await kosulBekle(() => kayitlar(2026).length === once + 1, { aciklama: '2026 kaydı' });
  assert.ok(kayitlar(2026).some((r) => r.tarih === '2026-12-07' && r.zNo === '9001'));

  for (const [yazilan, hata] of [
    ['07.12.0026', 'Yıl 2000 ile 2099 arasında olmalı.'],
    ['07.12.142026', 'Yıl 2000 ile 2099 arasında olmalı.'],
    ['31.02.2026', 'Takvimde böyle bir gün yok.'],
  ]) {
    await alanaYaz('tarih', yazilan);
    await tuslar(o, TAB);
    assert.deepEqual(await alan('tarih'), { deger: yazilan, hatali: 'true', baslik: hata }, yazilan);
    assert.equal(await o.betik('return document.querySelector(".zr-tarih-hatasi")?.textContent;'), hata);
    await alanaYaz('zno', '9002');
    await tuslar(o, [CTRL, 's']);
  }
  await new Promise((r) => setTimeout(r, 500));
  assert.equal(k.veriDosyasi('veri/f_ana_zraporu-0026.json'), null);
  assert.ok(!kayitlar(2026).some((r) => r.zNo === '9002'));
  assert.notEqual(await odaktaki(o), null);
});

// A question still waiting: the layer answered last stays in the page while it fades out, so an
// answer marks its layer; one just opening has no open class yet, so that class cannot tell.
const SORU = '.vt-katman--onay:not([hidden]):not([data-yanitlandi])';

// Clicks the button `dugme` (a page expression over `b`) of the waiting question, marking it
// answered, and waits until that layer has left the page.
async function soruyuYanitla(dugme, ...args) {
  await o.betik(`const k = document.querySelector(${JSON.stringify(SORU)}); k.setAttribute('data-yanitlandi', ''); [...k.querySelectorAll('button')].find((b) => ${dugme}).click();`, ...args);
  await kosulBekle(() => o.betik(`return !document.querySelector('.vt-katman--onay[data-yanitlandi]');`), { aciklama: 'soru kapandı' });
}

// Answers a save's questions with "Vazgeç" or the confirm button until the page expression `son`
// holds; returns their titles.
async function sorulariYanitla(son, cevap) {
  const basliklar = [];
  for (;;) {
    const baslik = await kosulBekle(
      () => o.betik(`return document.querySelector(${JSON.stringify(SORU + ' .vt-pencere__baslik-metni')})?.textContent || ((${son}) ? '-' : '');`),
      { aciklama: 'soru ya da ' + son },
    );
    if (baslik === '-') return basliklar;
    basliklar.push(baslik);
    const evet = cevap(baslik);
    await soruyuYanitla(`arguments[0] ? b.textContent !== 'Vazgeç' && !b.getAttribute('aria-label') : b.textContent === 'Vazgeç'`, evet);
    if (!evet) return basliklar;
  }
}

// Saves with Ctrl+S and answers every question as `cevap` says; returns the titles.
async function sorularlaKaydet(cevap) {
  await tuslar(o, [CTRL, 's']);
  return sorulariYanitla("document.querySelector('.vt-bildirim')", cevap);
}

test('a Z-No that the register already used on another day asks once before saving', async () => {
  await o.betik(`document.querySelectorAll('.vt-bildirim').forEach((b) => b.remove());`);
  const gun = kayitlar()[0].tarih;
  const once = JSON.stringify(kayitlar());
  const dun = new Date(new Date(gun + 'T12:00:00').getTime() - 86400000);
  await alanaYaz('tarih', [dun.getDate(), dun.getMonth() + 1, dun.getFullYear()].map((n) => String(n).padStart(2, '0')).join('.'));
  await alanaYaz('zno', kayitlar()[0].zNo);
  await alanaYaz('yirmi', '5');
  await alanaYaz('pos', '5');
  const ZNO = 'Bu Z-No başka bir günde kayıtlı: yine de kaydedilsin mi?';
  const basliklar = await sorularlaKaydet((b) => b !== ZNO);
  assert.equal(basliklar.filter((b) => b === ZNO).length, 1, basliklar.join(' | '));
  assert.equal(JSON.stringify(kayitlar()), once);
  // the same day again with another number: the register has printed its Z report already
  await alanaYaz('tarih', gun.split('-').reverse().join('.'));
  await alanaYaz('zno', '555');
  const ayniGun = await sorularlaKaydet((b) => !b.startsWith('Bu ÖKC’nin o güne ait Z raporu var'));
  assert.ok(ayniGun.some((b) => b.startsWith('Bu ÖKC’nin o güne ait Z raporu var')), ayniGun.join(' | '));
  assert.equal(JSON.stringify(kayitlar()), once);
});

test('Enter on another row\'s "Düzenle" edits that row, not the selected one', async () => {
  await o.betik(`document.querySelectorAll('.vt-bildirim').forEach((b) => b.remove());`);
  // leave the half-typed form first: the leave question is answered
  const satirlar = await o.betik(`return [...document.querySelectorAll('.zr-z-tablosu tbody tr[data-anahtar]')].map((r) => r.getAttribute('data-anahtar'));`);
  assert.ok(satirlar.length >= 2, 'iki satır');
  await o.betik(`document.querySelector('.zr-z-tablosu tbody tr[data-anahtar]').click();`);
  await o.betik(`[...document.querySelectorAll('.zr-z-tablosu tbody tr[data-anahtar]')][1].querySelector('button').focus();`);
  await tuslar(o, '\uE007');
  const soru = await o.betik(`return document.querySelector('.vt-katman--onay .vt-pencere__baslik-metni')?.textContent || '';`);
  if (soru) await o.betik(`[...document.querySelectorAll('.vt-katman--onay button')].find((b) => b.textContent === 'Kaydetmeden çık').click();`);
  const [, , zNo] = satirlar[1].split('__');
  await kosulBekle(() => o.betik(`return document.querySelector('.zr-z-formu')?.textContent.includes(arguments[0]);`, '· Z-No ' + zNo + ' düzenleniyor'), {
    aciklama: 'ikinci satır düzenleniyor',
  });
  assert.equal(await o.betik('return document.getElementById("zr-form-zno").value;'), zNo);
});

test('leaving a typed Z report offers "Kaydet": the report is stored, then the page changes', async () => {
  await o.betik(`document.querySelectorAll('.vt-bildirim').forEach((b) => b.remove());`);
  const sayfayaGit = (ad) => o.betik(`[...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === arguments[0]).click();`, ad);
  // a fresh form: away and back (the record being edited is untouched, so nothing is asked)
  await sayfayaGit('Ayarlar');
  await kosulBekle(() => o.betik('return !document.querySelector(".zr-z-formu");'), { aciklama: 'ayarlar' });
  await sayfayaGit('Z raporu girişi');
  await kosulBekle(() => o.betik('return !!document.querySelector(".zr-z-formu");'), { aciklama: 'Z raporu formu yine' });
  // a new report, not the record the suite left open for editing
  await o.betik(`const f = document.querySelector('.zr-z-formu'); if (f.textContent.includes('düzenleniyor')) [...f.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Vazgeç').click();`);
  await kosulBekle(() => o.betik(`return !document.querySelector('.zr-z-formu').textContent.includes('düzenleniyor');`), { aciklama: 'yeni rapor formu' });
  await alanaYaz('tarih', '03.03.' + YIL);
  await alanaYaz('zno', '7777');
  await alanaYaz('yirmi', '1.453,05');
  await alanaYaz('pos', '453,05');
  await alanaYaz('nakit', '1000');
  await tuslar(o, TAB);
  const once = kayitlar().length;
  await sayfayaGit('Ayarlar');
  await kosulBekle(() => o.betik('return !!document.querySelector(".vt-katman--onay");'), { aciklama: 'ayrılma sorusu' });
  assert.deepEqual(
    await o.betik(`return [...document.querySelectorAll('.vt-katman--onay .vt-pencere__alt button')].map((b) => b.textContent);`),
    ['Vazgeç', 'Kaydet', 'Kaydetmeden çık'],
  );
  await soruyuYanitla(`b.textContent === 'Kaydet'`);
  // the save's own questions (an unlikely date, say) are answered as the user means them
  await sorulariYanitla("!document.querySelector('.zr-z-formu')", () => true);
  await kosulBekle(() => kayitlar().length === once + 1, { aciklama: 'ayrılırken kaydedilen rapor' });
  const r = kayitlar().find((x) => x.zNo === '7777');
  assert.ok(r, '7777 kaydı');
  assert.deepEqual([r.tarih, r.pos, r.nakit, r.kalemler.map((x) => x.tutar)], [YIL + '-03-03', 453.05, 1000, [1453.05]]);
  assert.equal(await o.betik('return !!document.querySelector(".zr-z-formu");'), false);
});

test('fuel settings saved are clean: the bar says nothing is unsaved and leaving asks nothing', async () => {
  const y = await kullaniciOlustur();
  const fs = await import('node:fs');
  const path = await import('node:path');
  const klasor = path.join(y.veriKoku, 'veri');
  fs.mkdirSync(klasor, { recursive: true });
  fs.writeFileSync(path.join(klasor, 'firmalar.json'), JSON.stringify({ aktif: 'p1', liste: [{ id: 'p1', ad: 'Kurgu Petrol', tur: 'akaryakit' }] }));
  fs.writeFileSync(
    path.join(klasor, 'f_p1_ayarlar.json'),
    JSON.stringify({ vatRate: 20, firmaAdi: 'Kurgu Petrol', subeler: [{ id: 'merkez', kod: 'MRK', ad: 'Merkez Şube', cariKod: '' }], okcs: [{ sicilNo: '0132', ad: 'MRK 0132', subeId: 'merkez', cinsler: ['Benzin'] }] }),
  );
  const p = await oturumAc({ kullanici: y });
  try {
    await p.wd('POST', '/window/rect', { width: 1280, height: 820 });
    await kosulBekle(() => p.betik(`return !!document.querySelector('.vt-firma-karti');`), { aciklama: 'çerçeve' });
    await p.betik(`[...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === 'Ayarlar').click();`);
    await kosulBekle(() => p.betik(`return !![...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.includes("Şubeler ve ÖKC'ler"));`), { aciklama: 'ayarlar' });
    await p.betik(`[...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.includes("Şubeler ve ÖKC'ler")).click();`);
    await kosulBekle(() => p.betik(`return !![...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Bu şubeye ÖKC ekle');`), { aciklama: 'şube kartı' });
    await p.betik(`[...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Bu şubeye ÖKC ekle').click();`);
    await kosulBekle(() => p.betik(`return !!document.getElementById('zr-okc-sicil-1');`), { aciklama: 'yeni ÖKC satırı' });
    // the new register's first field has the focus: typing goes straight into it
    await kosulBekle(async () => (await odaktaki(p)) === 'zr-okc-sicil-1', { aciklama: 'yeni ÖKC satırında odak' });
    await tuslar(p, '0500');
    await kosulBekle(() => p.betik(`return document.querySelector('.zr-kaydet-cubugu__durum').textContent.includes('Kaydedilmemiş değişiklik:');`), { aciklama: 'kirli durum' });
    await tuslar(p, [CTRL, 's']);
    await kosulBekle(async () => (await bildirimler(p)).includes('Ayarlar kaydedildi.'), { aciklama: 'kaydedildi' });
    await kosulBekle(() => JSON.parse(y.veriDosyasi('veri/f_p1_ayarlar.json')).okcs.some((x) => x.sicilNo === '0500'), { aciklama: 'dosyada yeni ÖKC' });
    await kosulBekle(() => p.betik(`return document.querySelector('.zr-kaydet-cubugu__durum').textContent === 'Kaydedilmemiş değişiklik yok.';`), {
      sure: 8000,
      aciklama: 'kaydedilince temiz durum satırı',
    });
    await p.betik(`[...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === 'Z raporu girişi').click();`);
    await kosulBekle(() => p.betik('return !!document.getElementById("zr-z-no");'), { aciklama: 'soru sorulmadan Z raporu girişi' });
    assert.equal(await p.betik('return !!document.querySelector(".vt-katman--onay");'), false);

    // a change left unsaved: the leave question offers "Kaydet", which saves and then leaves
    await p.betik(`[...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === 'Ayarlar').click();`);
    await kosulBekle(() => p.betik(`return !![...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.includes("Şubeler ve ÖKC'ler"));`), { aciklama: 'ayarlar yine' });
    await p.betik(`[...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.includes("Şubeler ve ÖKC'ler")).click();`);
    await kosulBekle(() => p.betik(`return !!document.getElementById('zr-okc-sicil-1');`), { aciklama: 'ÖKC satırı' });
    await p.betik(`document.getElementById('zr-okc-sicil-1').focus();`);
    await tuslar(p, [CTRL, 'a'], SIL, '0501');
    await p.betik(`[...document.querySelectorAll('.vt-menu__oge')].find((x) => x.textContent.trim() === 'Z raporu girişi').click();`);
    await kosulBekle(() => p.betik('return !!document.querySelector(".vt-katman--onay");'), { aciklama: 'ayrılma sorusu' });
    assert.deepEqual(
      await p.betik(`return [...document.querySelectorAll('.vt-katman--onay .vt-pencere__alt button')].map((b) => b.textContent);`),
      ['Vazgeç', 'Kaydet', 'Kaydetmeden çık'],
    );
    await p.betik(`[...document.querySelectorAll('.vt-katman--onay button')].find((b) => b.textContent === 'Kaydet').click();`);
    await kosulBekle(() => p.betik('return !!document.getElementById("zr-z-no");'), { aciklama: 'kaydedip Z raporu girişi' });
    assert.ok(JSON.parse(y.veriDosyasi('veri/f_p1_ayarlar.json')).okcs.some((x) => x.sicilNo === '0501'));
  } finally {
    await p.kapat();
    await y.kapat();
  }
});
