// The kit's text rules in the real web engine, and support addresses built by the kit taken by
// the host's own link check and handed unchanged to the desktop's default handler (a recorder).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { KAYNAK_KOKU, bekle, kosulBekle } from './yardimci/ortam.mjs';
import { kaydediciliOturum } from './yardimci/kaydedici.mjs';

const TURLER = ['x-scheme-handler/mailto', 'x-scheme-handler/https', 'x-scheme-handler/tel'];

const oturum = kaydediciliOturum(TURLER);

const katalog = JSON.parse(fs.readFileSync(path.join(KAYNAK_KOKU, 'arayuz/public/drovalis-kit/urunler.json'), 'utf8'));

test('metin kuralları gerçek tarayıcı motorunda', async () => {
  const { o } = oturum;
  const s = await o.betik(`
    var D = window.Drovalis;
    return {
      sira: ['Zeytin', 'çay', 'Ceviz', 'ıhlamur', 'İncir', 'Dut', 'Şube 10', 'Şube 2', 'Ölçü', 'Ot'].sort(D.karsilastir),
      esit: D.karsilastir('ayşe', 'Ayşe'),
      arama: [D.aramaMetni('ÇINAR'), D.aramaMetni('  IŞIK   Ödemiş '), D.aramaMetni('İstanbul')],
      bas: [D.basHarfler('izmir'), D.basHarfler('(Kapalı) Merkez Şube')],
      kisa: D.kisaAd('ACAR-İNŞAAT A.Ş.'),
      sayi: [D.sayiMetni(-0.001, 2), D.sayiMetni(1234567.891, 2)],
      dosya: D.dosyaAdi({ icerik: 'Yedek', urun: 'D Ezadez', zaman: '2026-03-01T21:30:00Z', saat: true, uzanti: 'vzr' }),
      gizle: [
        D.gizle('Şifremi unuttum'),
        D.gizle('şifrem 4821'),
        D.gizle('PIN: ab12cd'),
        D.gizle('C:\\\\Users\\\\Ayşe Yılmaz\\\\Desktop açılmıyor'),
        D.gizle('Tutar 1.453,05 TL, tarih 05.11.2026, VKN 1234567890'),
        D.gizle('FTR40217695830 ali@ornek.com.tr Tel: 0532 123 45 67'),
      ],
      dogrula: [D.dogrula.vkn('1234567890').durum, D.dogrula.tckn('10000000146').durum, D.dogrula.telefon('+90 (555) 000 00 00').gosterim],
    };
  `);
  assert.deepEqual(s.sira, ['Ceviz', 'çay', 'Dut', 'ıhlamur', 'İncir', 'Ot', 'Ölçü', 'Şube 2', 'Şube 10', 'Zeytin']);
  assert.equal(s.esit, 0);
  assert.deepEqual(s.arama, ['cinar', 'isik odemis', 'istanbul']);
  assert.deepEqual(s.bas, ['İZ', 'MŞ']);
  assert.equal(s.kisa, 'Acar-İnşaat A.Ş.');
  assert.deepEqual(s.sayi, ['0,00', '1.234.567,89']);
  assert.equal(s.dosya, 'Yedek - D Ezadez - 2026-03-02 0030.vzr');
  assert.deepEqual(s.gizle, [
    'Şifremi unuttum',
    'şifrem ••••',
    'PIN: ••••',
    'C:\\Users\\•••\\Desktop açılmıyor',
    'Tutar 1.453,05 TL, tarih 05.11.2026, VKN ••••',
    'FTR40217695830 •••• Tel: ••••',
  ]);
  assert.deepEqual(s.dogrula, ['gecerli', 'gecerli', '0 (555) 000 00 00']);
});

test('takımın kurduğu destek adresleri ana makinenin denetiminden geçer', async () => {
  const { o, acilanlar } = oturum;
  const onceki = acilanlar().length;
  const sonuc = await o.asenkronBetik(`
    var bitti = arguments[arguments.length - 1];
    var D = window.Drovalis;
    var d = arguments[0];
    window.kabuk.cagir('uygulama_surumu', {}).then(function (surum) {
      var ad = 'D Ezadez';
      var kod = D.destek.sorunKodu();
      var govde = ['Merhaba,', '', D.gizle('Şifre: 1234 "tırnak" & %100 ✓ ali@ornek.com'), '', 'Sayfa: Özet', 'Ortam: Masaüstü uygulaması, Linux'].join('\\n');
      var kabul = [
        D.destek.epostaAdresi(d.eposta, D.destek.konu(ad, surum)),
        D.destek.epostaAdresi(d.eposta, D.destek.sorunKonusu(ad, surum, kod), govde),
        D.destek.whatsappAdresi(d.whatsapp, D.destek.whatsappMetni(ad, surum)),
        D.destek.whatsappAdresi(d.whatsapp, [D.destek.sorunWhatsappBasi(ad, surum, kod), 'Açıklama', '', 'Sayfa: -'].join('\\n')),
      ];
      var ret = [
        D.destek.epostaAdresi(d.eposta, D.destek.konu(ad, '2.12.1')),
        D.destek.whatsappAdresi(d.whatsapp, D.destek.sorunWhatsappBasi(ad, surum, kod) + '\\r\\nx'),
      ];
      var cevaplar = [];
      var zincir = Promise.resolve();
      kabul.concat(ret).forEach(function (adres) {
        zincir = zincir.then(function () {
          return window.kabuk.cagir('baglanti_ac', { adres: adres }).then(
            function (v) { cevaplar.push({ ok: true, v: v }); },
            function (e) { cevaplar.push({ ok: false, e: e }); }
          );
        });
      });
      zincir.then(function () { bitti({ kabul: kabul, cevaplar: cevaplar }); });
    }, function (e) { bitti({ hata: String(e) }); });
  `, katalog.destek);
  assert.equal(sonuc.hata, undefined);
  assert.deepEqual(sonuc.cevaplar, [
    { ok: true, v: null },
    { ok: true, v: null },
    { ok: true, v: null },
    { ok: true, v: null },
    { ok: false, e: 'Bu bağlantı açılamaz' },
    { ok: false, e: 'Bu bağlantı açılamaz' },
  ]);
  assert.ok(sonuc.kabul[0].startsWith('mailto:' + katalog.destek.eposta + '?subject='));
  await kosulBekle(() => acilanlar().length >= onceki + 4, { aciklama: 'dört açılış' });
  await bekle(300);
  assert.deepEqual(acilanlar().slice(onceki).sort(), [...sonuc.kabul].sort());
});
