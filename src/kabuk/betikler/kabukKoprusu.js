// The page's bridge to the host, `window.kabuk`: commands with their invoke key, progress
// channels, the window's close request and the process plugin. Injected by the host at document
// start of the main frame (src/kabuk/guvenlik.cpp, which writes in the invoke key below),
// in one function with uzunMetinTasima.js, which carries the long texts.
/* global uzunMetinTasimasi */
(function () {
  'use strict';
  if (window.top !== window || window.kabuk) return;
  var kanal = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.kabuk;
  if (!kanal) return;
  var gonder = kanal.postMessage.bind(kanal);
  var ANAHTAR = '@ANAHTAR@';
  var KAPATMA = 'pencere-kapatma-istegi';
  var tasima = uzunMetinTasimasi();

  // Progress channels: the page passes one as an argument; the shell hands each message to its
  // listener in order, and the channel goes when the command answers.
  var kanallar = new Map();
  var sonrakiKanal = 1;
  function kanalAc(dinleyici) {
    if (typeof dinleyici !== 'function') throw new TypeError('listener must be a function');
    var kimlik = sonrakiKanal++;
    kanallar.set(kimlik, dinleyici);
    return Object.freeze({ __kanal: kimlik });
  }
  function kanalKimlikleri(argumanlar) {
    var bulunan = [];
    if (argumanlar && typeof argumanlar === 'object') {
      Object.keys(argumanlar).forEach(function (k) {
        var d = argumanlar[k];
        if (d && typeof d === 'object' && kanallar.has(d.__kanal)) bulunan.push(d.__kanal);
      });
    }
    return bulunan;
  }

  // Half of a surrogate pair cannot travel as UTF-8 (the host would see no request at all): the
  // page hears in Turkish what could not be saved.
  function yarimKarakterVar(d, derinlik) {
    if (typeof d === 'string') return !d.isWellFormed();
    if (!d || typeof d !== 'object' || derinlik > 64) return false;
    return Object.keys(d).some(function (k) { return yarimKarakterVar(k, 0) || yarimKarakterVar(d[k], derinlik + 1); });
  }
  function yarimKarakterHatasi(komut, argumanlar) {
    var ad = argumanlar && typeof argumanlar.ad === 'string' && argumanlar.ad.isWellFormed() ? argumanlar.ad : '';
    return (ad ? ad + ' kaydedilemedi' : 'İstek gönderilemedi (' + komut + ')') +
      ': metinde yarım kalmış bir karakter var (eşi olmayan UTF-16 vekili; örneğin ikiye bölünmüş bir emoji).';
  }

  function cagir(komut, argumanlar) {
    var govde;
    var kanalar = kanalKimlikleri(argumanlar);
    function birak() { kanalar.forEach(function (k) { kanallar.delete(k); }); }
    if (yarimKarakterVar(argumanlar, 0)) {
      birak();
      return Promise.reject(yarimKarakterHatasi(String(komut), argumanlar));
    }
    try {
      govde = tasima.ileti({ anahtar: ANAHTAR, ust: window.top === window, komut: String(komut) }, argumanlar);
    } catch (e) {
      birak();
      return Promise.reject(String(e && e.message || e));
    }
    return gonder(govde).then(function (gelen) {
      birak();
      var c = tasima.yanit(gelen);
      if (c.tamam) return c.deger;
      throw c.hata;
    }, function (e) {
      birak();
      throw e;
    });
  }

  var kapatmaDinleyicileri = [];
  var kapatmaKaydi = null;

  function kapatmaIsteginiDinle(fn) {
    if (typeof fn !== 'function') return Promise.reject('listener must be a function');
    kapatmaDinleyicileri.push(fn);
    if (!kapatmaKaydi) kapatmaKaydi = cagir('plugin:event|listen', { olay: KAPATMA });
    return kapatmaKaydi.then(function () {
      return function birak() {
        var i = kapatmaDinleyicileri.indexOf(fn);
        if (i < 0) return;
        kapatmaDinleyicileri.splice(i, 1);
        if (kapatmaDinleyicileri.length === 0) {
          kapatmaKaydi = null;
          cagir('plugin:event|unlisten', { olay: KAPATMA }).catch(function () {});
        }
      };
    });
  }

  // The shell holds the close back while the page listens; the window goes only when no
  // listener prevented it.
  // `sorusuz`: nobody is there to answer (the session is ending); the page closes without asking.
  function kapatmaIstegi(ayrinti) {
    var engellendi = false;
    var olay = { engelle: function () { engellendi = true; }, sorusuz: !!(ayrinti && ayrinti.sorusuz) };
    var sira = Promise.resolve();
    kapatmaDinleyicileri.slice().forEach(function (fn) {
      sira = sira.then(function () { return fn(olay); }).catch(function (e) { console.error(e); });
    });
    return sira.then(function () {
      if (!engellendi) return cagir('plugin:window|destroy', {});
    });
  }

  var kabuk = {
    cagir: cagir,
    kanal: kanalAc,
    pencere: Object.freeze({
      kapatmaIsteginiDinle: kapatmaIsteginiDinle,
      kapat: function () { return cagir('plugin:window|close', {}); },
      yokEt: function () { return cagir('plugin:window|destroy', {}); },
      basligiAyarla: function (baslik) { return cagir('plugin:window|set_title', { title: String(baslik) }); }
    }),
    surec: Object.freeze({
      cik: function (kod) { return cagir('plugin:process|exit', { code: kod | 0 }); },
      yenidenBaslat: function () { return cagir('plugin:process|restart', {}); }
    }),
    _kanal: function (kimlik, ileti) {
      var dinleyici = kanallar.get(kimlik);
      if (dinleyici) try { dinleyici(ileti); } catch (e) { console.error(e); }
    },
    _olay: function (ad, ayrinti) {
      if (ad === KAPATMA) kapatmaIstegi(ayrinti);
    }
  };
  Object.defineProperty(window, 'kabuk', { value: Object.freeze(kabuk), writable: false, configurable: false, enumerable: false });
})();
