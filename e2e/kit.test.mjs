// The kit in the real web engine: the confirmation's focus and keys, toasts, the theme across a
// restart, and the dark tokens the engine really applies.
// With ZR_KIT_EKRAN=<folder> the run also leaves screenshots of the kit's pieces in both themes.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { kosulBekle, kullaniciOlustur, oturumAc, oturumla } from './yardimci/ortam.mjs';

const SURE = { timeout: 180000 };
const TUS = { Escape: '\uE00C', Tab: '\uE004', Enter: '\uE007' };

// A real key press through the engine's input path, to whatever holds the focus.
async function tusaBas(o, ad, shift = false) {
  const k = TUS[ad];
  const eylemler = shift
    ? [{ type: 'keyDown', value: '\uE008' }, { type: 'keyDown', value: k }, { type: 'keyUp', value: k }, { type: 'keyUp', value: '\uE008' }]
    : [{ type: 'keyDown', value: k }, { type: 'keyUp', value: k }];
  await o.wd('POST', '/actions', { actions: [{ type: 'key', id: 'klavye', actions: eylemler }] });
  await o.wd('DELETE', '/actions');
}

const odakMetni = (o) => o.betik('var a = document.activeElement; return a ? (a.id || a.textContent.trim()) : null;');

// The confirmation dialog's keys and focus, in the running page `o`.
async function onayPenceresi(o) {
  await o.betik(`
    var d = document.createElement('button');
    d.id = 'silDugmesi'; d.textContent = 'Sil';
    document.getElementById('root').appendChild(d);
    d.focus();
    window.__cevap = 'bekliyor';
    Drovalis.onay({ baslik: 'Silinsin mi?', aciklama: 'Geri alınamaz.', onayMetni: 'Sil', tehlikeli: true })
      .then(function (c) { window.__cevap = c; });`);
  assert.equal(await odakMetni(o), 'Vazgeç');
  assert.equal(await o.betik(`return document.getElementById('root').inert;`), true);
  // Tab from the last button wraps to the first one inside the dialog, Shift+Tab back again
  await tusaBas(o, 'Tab');
  assert.equal(await odakMetni(o), 'Sil');
  await tusaBas(o, 'Tab');
  assert.equal(await o.betik(`return document.activeElement.getAttribute('aria-label');`), 'Kapat');
  await tusaBas(o, 'Tab', true);
  assert.equal(await odakMetni(o), 'Sil');
  await tusaBas(o, 'Escape');
  await kosulBekle(async () => (await o.betik('return window.__cevap;')) === false, { aciklama: 'onayın yanıtı' });
  assert.equal(await odakMetni(o), 'silDugmesi');
  assert.equal(await o.betik(`return document.getElementById('root').inert;`), false);
  await kosulBekle(async () => (await o.betik(`return document.querySelectorAll('.vt-katman--onay').length;`)) === 0, {
    aciklama: 'onay katmanının kaldırılması',
  });

  // Enter right after opening answers "no" too
  await o.betik(`window.__cevap = 'bekliyor';
    Drovalis.onay({ baslik: 'Emin misiniz?' }).then(function (c) { window.__cevap = c; });`);
  await tusaBas(o, 'Enter');
  await kosulBekle(async () => (await o.betik('return window.__cevap;')) === false, { aciklama: 'Enter ile yanıt' });
}

// The fourth notification drops the oldest one that is not an error.
async function bildirimler(o) {
  const metinler = await o.betik(`
    Drovalis.bildir({ tur: 'hata', metin: 'Kaydedilemedi' });
    ['bir', 'iki', 'üç', 'dört'].forEach(function (m) { Drovalis.bildir({ tur: 'bilgi', metin: m }); });
    return Array.prototype.map.call(document.querySelectorAll('.vt-bildirimler .vt-bildirim'), function (b) { return b.textContent; });`);
  assert.deepEqual(metinler, ['Kaydedilemedi', 'iki', 'üç', 'dört']);
  // the live region reads the newest text
  await kosulBekle(async () => (await o.betik(`return document.querySelector('.vt-bildirimler [role=status]').textContent;`)) === 'dört', {
    aciklama: 'duyuru',
  });
}

// One user, two starts: the kit's dialog and notifications in the first, then the theme kept.
test('kit: onay penceresi, bildirimler; tema yeniden açılışta korunur ve koyu belirteçler gerçekten uygulanır', SURE, async (t) => {
  const k = await kullaniciOlustur();
  const zemin = (o) => o.betik('return getComputedStyle(document.body).backgroundColor;');
  try {
    const ilk = await oturumAc({ kullanici: k });
    await t.test('onay: odak "Vazgeç"te, Tab pencerede döner, Esc hayır der ve odak geri gelir', () => onayPenceresi(ilk));
    await t.test('dördüncü bildirim en eski hata olmayanı düşürür', () => bildirimler(ilk));
    assert.equal(await ilk.betik(`return document.documentElement.getAttribute('data-tema');`), 'sistem');
    assert.equal(await ilk.betik(`Drovalis.temaAyarla('acik'); return Drovalis.etkinTema();`), 'acik');
    assert.equal(await zemin(ilk), 'rgb(245, 247, 250)');
    assert.equal(await ilk.betik(`return Drovalis.temaAyarla('koyu');`), true);
    assert.equal(await zemin(ilk), 'rgb(7, 17, 31)');
    await ilk.pencereKapat();
    await kosulBekle(async () => (await k.pencereSayisi()) === 0, { aciklama: 'pencerenin kapanması' });
    await ilk.oturumuKapat();
    await kosulBekle(() => k.programSurecleri().length === 0, { aciklama: 'programın bitmesi' });

    const ikinci = await oturumAc({ kullanici: k });
    assert.equal(await ikinci.betik(`return document.documentElement.getAttribute('data-tema');`), 'koyu');
    assert.equal(await ikinci.betik('return Drovalis.tema();'), 'koyu');
    assert.equal(await zemin(ikinci), 'rgb(7, 17, 31)');
    assert.equal(await ikinci.betik(`return getComputedStyle(document.documentElement).getPropertyValue('--vt-urun').trim();`), '#F87171');
    // the kit's fonts are in use and carry Turkish letters and the lira sign
    const yazi = await ikinci.asenkronBetik(`
      var bitti = arguments[arguments.length - 1];
      Promise.all([document.fonts.load('600 14px "Plus Jakarta Sans"', 'ğİşı₺'), document.fonts.load('400 14px "JetBrains Mono"', '1.234,56 ₺')]).then(function () {
        bitti([document.fonts.check('600 14px "Plus Jakarta Sans"', 'ğİşı₺'), document.fonts.check('400 14px "JetBrains Mono"', '1.234,56 ₺')]);
      }, function (e) { bitti(String(e)); });`);
    assert.deepEqual(yazi, [true, true]);
    await ikinci.oturumuKapat();
  } finally {
    await k.kapat();
  }
});

// Screenshots for looking at the pieces; written only when a folder is given.
const CERCEVE = `<div class="vt-kabuk">
  <nav class="vt-kenar" id="kenar" aria-label="Menü">
    <div class="vt-marka"><div class="vt-marka__logo" data-vt-logo></div>
      <div class="vt-marka__urun"><span class="vt-urun-simge vt-urun-simge--dolu" id="us"></span><div><span class="vt-marka__ad">D Ezadez</span><span class="vt-marka__surum">Sürüm 2.12.2</span></div></div></div>
    <button class="vt-firma-karti"><span class="vt-firma-karti__bas">ÖG</span><span class="vt-firma-karti__yazi"><span class="vt-firma-karti__ad">Örnek Gıda Pazarlama Ltd. Şti.</span><span class="vt-firma-karti__alt">VKN 1234567890</span></span></button>
    <div class="vt-menu" id="menu"></div>
  </nav>
  <div class="vt-ana">
    <main class="vt-icerik" id="icerik">
      <div data-vt-serit-yeri></div>
      <header class="vt-sayfa-basligi"><div><h1 class="vt-sayfa-basligi__baslik">Özet</h1><p class="vt-sayfa-basligi__alt">Örnek Gıda · Genel işletme · 2026</p></div>
        <div class="vt-sayfa-basligi__islemler"><button class="vt-dugme vt-dugme--birincil" id="zgir">Z raporu gir</button></div></header>
      <div data-vt-ilk-adimlar-yeri></div>
      <section class="vt-kart"><div class="vt-kart__ust"><h3 class="vt-kart__baslik">Son Z raporları</h3><div style="display:flex;gap:8px"><input class="vt-girdi" placeholder="Ara" data-vt-ara style="width:220px"><button class="vt-dugme vt-dugme--cizgi">Excel'e aktar</button><button class="vt-dugme vt-dugme--metin">Tümü</button><button class="vt-dugme vt-dugme--tehlike">Sil</button></div></div>
        <div class="vt-sekmeler" role="tablist"><button role="tab" aria-selected="true" aria-controls="x1">Genel</button><button role="tab" aria-controls="x2">Güncelleme</button><button role="tab" aria-controls="x3">Hakkında</button></div>
        <div class="vt-tablo-kaydirma"><table class="vt-tablo"><thead><tr><th>Tarih</th><th>ÖKC</th><th>Z no</th><th style="text-align:right">Toplam</th></tr></thead>
        <tbody><tr><td>05.03.2026</td><td>AB 12345678</td><td>0412</td><td class="vt-sayi" style="text-align:right;font-family:var(--vt-yazi-sayi)">12.453,05 ₺</td></tr>
        <tr><td>04.03.2026</td><td>AB 12345678</td><td>0411</td><td style="text-align:right;font-family:var(--vt-yazi-sayi)">9.870,40 ₺</td></tr></tbody></table></div>
        <div class="vt-alan" style="margin-top:16px;max-width:360px"><label class="vt-alan__etiket">Vergi numarası <span class="vt-alan__zorunlu">*</span></label><input class="vt-girdi" value="123456789"><p class="vt-alan__hata">Vergi numarası 10 rakam olmalı.</p></div>
      </section>
      <div id="panel" style="margin-top:16px"></div>
      <div id="hakkinda" style="margin-top:16px"></div>
    </main>
  </div>
</div>`;

// Draws a sample frame with the kit's pieces (run inside the page).
function kitSahnesi(sahne, tema) {
  var q = new URLSearchParams({ sahne: sahne, tema: tema });
  document.getElementById('root').hidden = true;
  Drovalis._ic.acikKatmanlar().forEach(function (k) { Drovalis.kapat(k.kok, 'zorla'); });
  document.querySelectorAll('#vt-onizleme, .vt-katman, .vt-bildirim').forEach(function (e) { e.remove(); });
  var kap = document.createElement('div');
  kap.id = 'vt-onizleme';
  kap.innerHTML = CERCEVE;
  document.body.insertBefore(kap, document.body.firstChild);
  Drovalis.temaAyarla(q.get('tema') || 'acik');
  document.getElementById('us').appendChild(Drovalis.simge('zraporu'));
  Drovalis.logoYerlestir(document.querySelector('[data-vt-logo]'));
  var menu = document.getElementById('menu');
  menu.innerHTML = '<div class="vt-menu__grup"><p class="vt-menu__baslik">İşlemler</p><ul class="vt-menu__liste"><li><a class="vt-menu__oge" href="#" aria-current="page"><span class="i"></span><span class="vt-menu__ad">Özet</span></a></li><li><a class="vt-menu__oge" href="#"><span class="i"></span><span class="vt-menu__ad">Z raporları</span></a></li><li><a class="vt-menu__oge" href="#"><span class="i"></span><span class="vt-menu__ad">Muhasebe fişleri</span></a></li></ul></div><div class="vt-menu__grup"><p class="vt-menu__baslik">Program</p><ul class="vt-menu__liste"><li><a class="vt-menu__oge" href="#"><span class="i"></span><span class="vt-menu__ad">Ayarlar</span><span class="vt-menu__nokta"></span></a></li></ul></div>';
  var yerler=[].slice.call(menu.querySelectorAll('.i')); ['izgara','zraporu','defter','ayar'].forEach(function(ad,i){ yerler[i].replaceWith(Drovalis.simge(ad)); });
  Drovalis.kabuk.yardim('kenar', { kilavuz: function(){}, sorunBildir: function(){}, destek: function(){} });
  var sahne = q.get('sahne') || 'sayfa';
  var YENI = { surum: '2.13.0', tarih: '2026-04-02', notlar: [{ surum: '2.13.0', maddeler: ['Z raporu listesinde hızlı arama', { baslik: 'Yedek', aciklama: 'kapanışta daha hızlı alınır' }, 'Orka aktarımında KDV oranları düzeltildi'] }] };
  if (sahne === 'sayfa') {
    Drovalis.guncelleme.serit({ urun: 'D Ezadez', durum: { ad: 'yeni', yeni: YENI }, islemler: { guncelle: function(){}, kapanistaKur: function(){}, sonra: function(){} } });
    Drovalis.ilkAdimlar({ maddeler: [{ metin: 'Firma bilgilerini girin', tamam: true, tikla: function(){} }, { metin: "İlk ÖKC'yi ekleyin", tikla: function(){} }, { metin: 'İlk Z raporunu girin', tikla: function(){} }] });
    Drovalis.bildir({ tur: 'basari', metin: 'Kaydedildi.' });
    Drovalis.bildir({ tur: 'hata', metin: 'Firma listesi kaydedilemedi: Yazılamadı. Bağlantınızı denetleyip tekrar deneyin.' });
    Drovalis.bildir({ tur: 'uyari', metin: 'Bu ay için Z raporu eksik görünüyor.' });
  }
  if (sahne === 'panel' || sahne === 'hakkinda') {
    document.querySelector('.vt-sayfa-basligi').nextElementSibling.remove();
    document.querySelector('.vt-kart').remove();
    Drovalis.guncelleme.panel('panel', { urun: 'D Ezadez', platform: 'masaustu', durum: { ad: 'indiriliyor', kurulu: { surum: '2.12.2', tarih: '2026-03-05' }, sonDenetim: '2026-03-06T09:12:00Z', yeni: YENI, ilerleme: { inen: 1048576 * 7.4, toplam: 1048576 * 18.2 } }, islemler: { denetle: function(){}, vazgec: function(){} }, tercihler: { otomatik: true, yaz: function(){} }, ek: function(k){ k.textContent = 'Güncelleme kaynağı: https://indir.example.org/d-ezadez/latest.json'; }, ayrintilar: 'Program yeni sürümü denetler; denetimde yalnız uygulamanın adı, sürümü ve IP adresi gider.' });
    if (sahne === 'hakkinda') document.getElementById('panel').remove();
    Drovalis.hakkinda.panel('hakkinda', { urun: { ad: 'D Ezadez', simge: 'zraporu', kisaTanim: 'ÖKC Z raporu ve muhasebe fişi' }, surum: '2.12.2', tarih: '2026-03-05', platform: 'masaustu', yenilikler: ['Z raporu listesinde hızlı arama', 'Yedekler kapanışta alınır'], tumNotlarUrl: '#', destek: { eposta: 'destek@example.com', telefon: '0850 000 00 00', whatsapp: '0850 000 00 00', whatsappUrl: '#', saat: 'Hafta içi 09.00–18.00' }, disariGiden: ['Güncelleme denetimi: sürüm bilgisi', 'Destek e-postası: yalnız siz gönderirseniz'], aydinlatma: function(){}, lisanslar: 'Yazı tipleri SIL Open Font License 1.1 ile dağıtılır.', kilavuz: function(){}, sorunBildir: function(){} });
  }
  if (sahne === 'onay') {
    document.getElementById('zgir').focus();
    Drovalis.onay({ baslik: 'Z raporu silinsin mi?', aciklama: '05.03.2026 tarihli 0412 numaralı Z raporu silinecek. Bu işlem geri alınamaz.', onayMetni: 'Sil', tehlikeli: true });
  }
  if (sahne === 'firma') {
    Drovalis.firmaSec({ firmalar: [{ id: 'a', ad: 'Örnek Gıda Pazarlama Ltd. Şti.', vkn: '1234567890' }, { id: 'b', ad: 'Çınar Akaryakıt', vkn: '9988776655' }, { id: 'c', ad: 'Deniz Yapı' }], seciliId: 'a', yonetUrl: function(){}, yeniFirma: function(){} });
  }
  if (sahne === 'kisayol') Drovalis.kisayollariGoster([{ tus: 'Shift+Enter', is: 'Formda önceki kutuya döner' }]);
  if (sahne === 'yenilik') Drovalis.yenilikler({ surum: '2.13.0', notlar: [YENI.notlar[0], { surum: '2.12.2', tarih: '2026-03-05', maddeler: ['İlk sürüm'] }], platform: 'masaustu', zorla: true });
}

const EKRAN = process.env.ZR_KIT_EKRAN;
test('kit parçalarının ekran görüntüleri', { ...SURE, skip: !EKRAN }, () =>
  oturumla(async (o) => {
    fs.mkdirSync(EKRAN, { recursive: true });
    const sahne = 'var CERCEVE = ' + JSON.stringify(CERCEVE) + ';\n' + kitSahnesi.toString();
    for (const tema of ['acik', 'koyu']) {
      for (const ad of ['sayfa', 'panel', 'hakkinda', 'onay', 'firma', 'kisayol', 'yenilik']) {
        await o.betik(sahne + '\nkitSahnesi(arguments[0], arguments[1]);', ad, tema);
        await new Promise((r) => setTimeout(r, 700));
        fs.writeFileSync(path.join(EKRAN, `${ad}-${tema}.png`), await o.ekranGoruntusu());
      }
    }
  }));
