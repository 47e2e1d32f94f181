// The scripts the host hands to the page (src/kabuk/betikler), run as the page runs them: in a
// script context of their own with a fake message channel in place of the web view's.
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { describe, expect, it } from 'vitest';

import { betikDenetleyicisi, betikleriDenetle } from './betik-denetimi.mjs';
import { KOK } from './surum.mjs';

const oku = (ad) => fs.readFileSync(path.join(KOK, 'src/kabuk/betikler', ad), 'utf8');
const TASIMA = oku('uzunMetinTasima.js');
const KOPRU = oku('kabukKoprusu.js');
const ANAHTAR = 'a'.repeat(64);

function tasima() {
  const baglam = vm.createContext({});
  vm.runInContext(TASIMA, baglam);
  return vm.runInContext('uzunMetinTasimasi()', baglam);
}

// A page with the bridge as the host injects it (guvenlik.cpp: both files in one function, the
// key in place). Each message the bridge posts waits in `gelen` for the test to answer it.
function sayfa({ ust = true } = {}) {
  const gelen = [];
  const pencere = {};
  const baglam = vm.createContext({ window: pencere, console });
  const SayfaninSozu = vm.runInContext('Promise', baglam);  // the page's own promises, as a view's answers are
  pencere.webkit = {
    messageHandlers: {
      kabuk: { postMessage: (ileti) => new SayfaninSozu((coz, reddet) => gelen.push({ ileti, coz, reddet })) },
    },
  };
  pencere.top = ust ? pencere : {};
  vm.runInContext(('(function () {\n' + TASIMA + KOPRU + '})();\n').replace('@ANAHTAR@', ANAHTAR), baglam);
  const istek = (i) => JSON.parse(Array.isArray(gelen[i].ileti) ? gelen[i].ileti[0] : gelen[i].ileti);
  const cevapla = (i, zarf) => gelen[i].coz(Array.isArray(zarf) ? zarf : JSON.stringify(zarf));
  return { pencere, kabuk: pencere.kabuk, gelen, istek, cevapla };
}

const bekle = () => new Promise((coz) => setTimeout(coz, 0));

describe('uzun metinlerin taşınması (sayfa yanı)', () => {
  const t = tasima();
  const uzun = 'ş'.repeat(t.UZUN);

  it.each([
    ['kısa metinler isteğin içinde', { ad: 'a.json', icerik: 'x' }, null],
    ['sınırın bir altı içinde', { icerik: 'x'.repeat(t.UZUN - 1) }, null],
    ['sınırdaki metin yanında', { ad: 'a.json', icerik: uzun }, { yerler: { icerik: 1 }, kalan: { ad: 'a.json' } }],
    ['iki uzun metin sırasıyla', { b: uzun, a: 'k', c: uzun + '!' }, { yerler: { b: 1, c: 2 }, kalan: { a: 'k' } }],
    ['yarım vekilli metin içinde kalır', { icerik: '\ud800' + 'x'.repeat(t.UZUN) }, null],
    ['dizi bağımsız değişken ayrılmaz', [uzun], null],
  ])('%s', (_, argumanlar, beklenen) => {
    const a = t.ayir(argumanlar);
    if (!beklenen) return expect(a).toBeNull();
    expect(a.yerler).toEqual(beklenen.yerler);
    expect(a.kalan).toEqual(beklenen.kalan);
    expect(a.metinler.map((m) => m.length)).toEqual(Object.keys(beklenen.yerler).map((k) => argumanlar[k].length));
  });

  it('ileti: uzun metin yoksa tek JSON metni, varsa metin ve yanındakiler; üyeler aynı sırada', () => {
    expect(t.ileti({ komut: 'veri_oku' }, undefined)).toBe('{"komut":"veri_oku","argumanlar":{}}');
    const ileti = t.ileti({ anahtar: 'k', komut: 'veri_yaz' }, { ad: 'a.json', icerik: uzun });
    expect(ileti).toHaveLength(2);
    expect(ileti[0]).toBe('{"anahtar":"k","komut":"veri_yaz","argumanlar":{"ad":"a.json"},"ekler":{"icerik":1}}');
    expect(ileti[1]).toBe(uzun);
  });

  it('yanıt: parçalar çözülüp birleşir, zarf olduğu gibi okunur', () => {
    const metin = 'Kadıköy ₺ 😀 "tırnak" \\ satır\n'.repeat(3);
    const parcalar = [metin.slice(0, 9), metin.slice(9, 40), metin.slice(40)].map((p) =>
      JSON.stringify(p).replace(/[\u007f-\uffff]/g, (c) => '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0')),
    );
    expect(parcalar.every((p) => /^[\x20-\x7e]*$/.test(p))).toBe(true);
    expect(t.yanit(parcalar)).toEqual({ tamam: true, deger: metin });
    expect(t.yanit('{"tamam":false,"hata":"Geçersiz dosya adı"}')).toEqual({ tamam: false, hata: 'Geçersiz dosya adı' });
  });
});

describe('window.kabuk köprüsü', () => {
  it('komut anahtarla gider, değerle çözülür ya da hata metniyle reddedilir', async () => {
    const s = sayfa();
    const okundu = s.kabuk.cagir('veri_oku', { ad: 'firmalar.json' });
    const hatali = s.kabuk.cagir('veri_yaz', { ad: '../x', icerik: '' });
    expect(s.istek(0)).toEqual({ anahtar: ANAHTAR, ust: true, komut: 'veri_oku', argumanlar: { ad: 'firmalar.json' } });
    s.cevapla(0, { tamam: true, deger: '{"aktif":"ana"}' });
    s.cevapla(1, { tamam: false, hata: 'Geçersiz dosya adı' });
    await expect(okundu).resolves.toBe('{"aktif":"ana"}');
    await expect(hatali).rejects.toBe('Geçersiz dosya adı');
  });

  it('uzun metin isteğin yanında gider, parçalı uzun yanıt tek metin olur', async () => {
    const s = sayfa();
    const yedek = 'ğ'.repeat(70000);
    const yazildi = s.kabuk.cagir('yedek_yaz', { ad: 'TamYedek.vzr', icerik: yedek });
    expect(s.gelen[0].ileti).toHaveLength(2);
    expect(s.gelen[0].ileti[1]).toBe(yedek);
    expect(s.istek(0)).toMatchObject({ argumanlar: { ad: 'TamYedek.vzr' }, ekler: { icerik: 1 } });
    s.cevapla(0, [JSON.stringify('ğ'.repeat(40000)), JSON.stringify('ğ'.repeat(30000))]);
    await expect(yazildi).resolves.toBe(yedek);
  });

  it('yarım karakterli metin gönderilmez, Türkçe neden dosyanın adıyla söylenir', async () => {
    const s = sayfa();
    await expect(s.kabuk.cagir('veri_yaz', { ad: 'firmalar.json', icerik: 'a\udc00' })).rejects.toMatch(
      /^firmalar\.json kaydedilemedi: metinde yarım kalmış bir karakter var/,
    );
    await expect(s.kabuk.cagir('veri_hepsini_oku', { anahtarlar: { '\ud800': 1 } })).rejects.toMatch(
      /^İstek gönderilemedi \(veri_hepsini_oku\)/,
    );
    expect(s.gelen).toHaveLength(0);
  });

  it('ilerleme kanalı iletileri sırayla dinleyicisine verir, komut yanıtlanınca kapanır', async () => {
    const s = sayfa();
    const duyulan = [];
    const kanal = s.kabuk.kanal((i) => duyulan.push(i));
    const indirildi = s.kabuk.cagir('guncelleme_indir', { ilerleme: kanal });
    const kimlik = s.istek(0).argumanlar.ilerleme.__kanal;
    s.kabuk._kanal(kimlik, { inen: 1 });
    s.kabuk._kanal(kimlik, { inen: 2 });
    s.cevapla(0, { tamam: true, deger: null });
    await indirildi;
    s.kabuk._kanal(kimlik, { inen: 3 });
    expect(duyulan).toEqual([{ inen: 1 }, { inen: 2 }]);
    expect(() => s.kabuk.kanal('dinleyici değil')).toThrow('listener must be a function');
  });

  it('kapatma isteği: engelleyen dinleyici pencereyi tutar, engellenmezse pencere yok edilir', async () => {
    const s = sayfa();
    let engelle = true;
    const birakilacak = s.kabuk.pencere.kapatmaIsteginiDinle((olay) => engelle && olay.engelle());
    s.kabuk.pencere.kapatmaIsteginiDinle(() => {});
    expect(s.gelen.map((g, i) => s.istek(i).komut)).toEqual(['plugin:event|listen']);
    s.cevapla(0, { tamam: true, deger: null });
    const birak = await birakilacak;

    s.kabuk._olay('pencere-kapatma-istegi', {});
    await bekle();
    expect(s.gelen).toHaveLength(1);
    engelle = false;
    s.kabuk._olay('pencere-kapatma-istegi', { sorusuz: true });
    await bekle();
    expect(s.istek(1)).toMatchObject({ komut: 'plugin:window|destroy', argumanlar: {} });
    birak();
    expect(s.gelen).toHaveLength(2);  // the other listener still listens
  });

  it('yalnız üst çerçevede kurulur; sayfa onu değiştiremez', () => {
    expect(sayfa({ ust: false }).pencere.kabuk).toBeUndefined();
    const s = sayfa();
    expect(Object.isFrozen(s.kabuk)).toBe(true);
    expect(Object.getOwnPropertyDescriptor(s.pencere, 'kabuk')).toMatchObject({ writable: false, configurable: false });
  });
});

describe('ölçüm betiği', () => {
  it('hazır işaretinden iki kare sonra ilk çizimi, sonra 500 veri_oku çağrısının parti medyanını bildirir', async () => {
    const iletiler = [];
    let cagri = 0;
    let saat = 0;
    const belge = {
      documentElement: { dataset: { zrHazir: '1' } },
      addEventListener() {},
    };
    const pencere = {
      webkit: { messageHandlers: { olcum: { postMessage: (m) => iletiler.push(m) } } },
      addEventListener() {},
      kabuk: {
        cagir: (komut, argumanlar) => {
          expect([komut, argumanlar.ad]).toEqual(['veri_oku', 'olcum.json']);
          cagri++;
          saat += 0.5;
          return Promise.resolve(null);
        },
      },
    };
    pencere.top = pencere;
    const baglam = vm.createContext({
      window: pencere,
      document: belge,
      requestAnimationFrame: (fn) => setTimeout(fn, 0),
      performance: { now: () => saat, timeOrigin: 1000, getEntriesByType: () => [] },
      MutationObserver: class {},
    });
    vm.runInContext(oku('olcumBetigi.js'), baglam);
    for (let i = 0; i < 50 && !iletiler.some((m) => m.startsWith('gidis-donus ')); i++) await bekle();
    expect(iletiler[0]).toBe('ilk-cizim');
    expect(iletiler[1]).toMatch(/^ayrinti baslangic 1000\.0 \| belge 0\.0 \| isaret /);
    expect(cagri).toBe(500);
    expect(iletiler.at(-1)).toBe('gidis-donus 0.5');
  });
});

describe('betiklerin denetimi (ESLint)', () => {
  it('betiklerde ESLint uyarısı yok', async () => {
    const sonuclar = await betikleriDenetle();
    expect(sonuclar.length).toBeGreaterThanOrEqual(4);
    expect(sonuclar.flatMap((s) => s.messages.map((m) => `${path.relative(KOK, s.filePath)}:${m.line} ${m.message}`))).toEqual([]);
  });

  it('kurallar işler: sayfaya sızan ad ve tanımsız değişken yakalanır', async () => {
    const [sonuc] = await betikDenetleyicisi().lintText('function sizan() { "use strict"; return tanimsiz; }\n', {
      filePath: path.join(KOK, 'src/kabuk/betikler/ornek.js'),
    });
    expect(sonuc.messages.map((m) => m.ruleId).sort()).toEqual(['no-implicit-globals', 'no-undef', 'no-unused-vars']);
  });
});
