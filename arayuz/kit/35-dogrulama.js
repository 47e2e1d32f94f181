  (function () {
    // Field rules that stop a save only on a clear format error and ask when a check digit
    // does not fit, and the protection that asks before a changed form is left.

    function ileti(anahtar) {
      var g = (VERI.davranisMetinleri && VERI.davranisMetinleri.dogrulama) || {};
      return g[anahtar] || '';
    }

    function soruluIleti(anahtar) {
      return ileti(anahtar) + ' ' + ileti('soru');
    }

    function sonuc(durum, deger, gosterim, metin) {
      return { durum: durum, deger: deger, gosterim: gosterim, ileti: metin || '' };
    }

    function bos() {
      return sonuc('bos', '', '', '');
    }

    function metin(v) {
      return v === null || v === undefined ? '' : String(v);
    }

    function vknTutar(r) {
      var toplam = 0;
      for (var i = 0; i < 9; i++) {
        var t = (Number(r.charAt(i)) + 9 - i) % 10;
        var x = (t * Math.pow(2, 9 - i)) % 9;
        if (t !== 0 && x === 0) x = 9;
        toplam += x;
      }
      return (10 - (toplam % 10)) % 10 === Number(r.charAt(9));
    }

    function vkn(girdi) {
      var r = metin(girdi).replace(/\s+/g, '');
      if (!r) return bos();
      if (!/^\d{10}$/.test(r)) return sonuc('bicim', metin(girdi).trim(), metin(girdi).trim(), ileti('vkn_bicim'));
      if (vknTutar(r)) return sonuc('gecerli', r, r, '');
      return sonuc('kontrol', r, r, soruluIleti('vkn_kontrol'));
    }

    function tcknTutar(r) {
      var d = r.split('').map(Number);
      var tek = d[0] + d[2] + d[4] + d[6] + d[8];
      var cift = d[1] + d[3] + d[5] + d[7];
      var onuncu = (((tek * 7 - cift) % 10) + 10) % 10;
      var toplam = 0;
      for (var i = 0; i < 10; i++) toplam += d[i];
      return onuncu === d[9] && toplam % 10 === d[10];
    }

    function tckn(girdi) {
      var r = metin(girdi).replace(/\s+/g, '');
      if (!r) return bos();
      if (!/^[1-9]\d{10}$/.test(r)) return sonuc('bicim', metin(girdi).trim(), metin(girdi).trim(), ileti('tckn_bicim'));
      if (tcknTutar(r)) return sonuc('gecerli', r, r, '');
      return sonuc('kontrol', r, r, soruluIleti('tckn_kontrol'));
    }

    // Ten digits without the trunk 0, or null when the text is not a Turkish number.
    function telefonHaneleri(girdi) {
      var r = metin(girdi).trim().replace(/[\s().\-]/g, '');
      if (r.charAt(0) === '+') {
        if (r.slice(1, 3) !== '90') return null;
        r = r.slice(3);
      } else if (r.slice(0, 4) === '0090') {
        r = r.slice(4);
      } else if (/^\d{12}$/.test(r) && r.slice(0, 2) === '90') {
        r = r.slice(2);
      } else if (r.charAt(0) === '0') {
        r = r.slice(1);
      }
      return /^[1-9]\d{9}$/.test(r) ? r : null;
    }

    function telefonGosterim(h) {
      return '0 (' + h.slice(0, 3) + ') ' + h.slice(3, 6) + ' ' + h.slice(6, 8) + ' ' + h.slice(8, 10);
    }

    function telefon(girdi) {
      var k = metin(girdi).trim();
      if (!k) return bos();
      var h = telefonHaneleri(k);
      if (!h) return sonuc('bicim', k, k, ileti('telefon_bicim'));
      return sonuc('gecerli', h, telefonGosterim(h), '');
    }

    function cepTelefonu(girdi) {
      var k = metin(girdi).trim();
      if (!k) return bos();
      var h = telefonHaneleri(k);
      if (!h || h.charAt(0) !== '5') return sonuc('bicim', k, k, ileti('cep_telefonu_bicim'));
      return sonuc('gecerli', h, telefonGosterim(h), '');
    }

    var EPOSTA = /^[^\s@<>]+@(?:[^\s@<>.]+\.)+[^\s@<>.]{2,}$/;

    function eposta(girdi) {
      var k = metin(girdi)
        .trim()
        .replace(/[A-Z]/g, function (h) {
          return h.toLowerCase();
        });
      if (!k) return bos();
      if (k.length > 254 || !EPOSTA.test(k)) return sonuc('bicim', k, k, ileti('eposta_bicim'));
      return sonuc('gecerli', k, k, '');
    }

    function ibanTutar(r) {
      var dizi = r.slice(4) + r.slice(0, 4);
      var kalan = 0;
      for (var i = 0; i < dizi.length; i++) {
        var c = dizi.charAt(i);
        var s = /\d/.test(c) ? c : String(c.charCodeAt(0) - 55);
        for (var j = 0; j < s.length; j++) kalan = (kalan * 10 + Number(s.charAt(j))) % 97;
      }
      return kalan === 1;
    }

    function iban(girdi) {
      var k = metin(girdi).trim();
      var r = k.replace(/\s+/g, '').toUpperCase();
      if (!r) return bos();
      if (!/^TR\d{24}$/.test(r)) return sonuc('bicim', k, k, ileti('iban_bicim'));
      var gosterim = r.replace(/(.{4})(?=.)/g, '$1 ');
      if (ibanTutar(r)) return sonuc('gecerli', r, gosterim, '');
      return sonuc('kontrol', r, gosterim, soruluIleti('iban_kontrol'));
    }

    function onayla(secenek) {
      if (typeof Drovalis.onay !== 'function') return Promise.resolve(false);
      try {
        return Promise.resolve(Drovalis.onay(secenek)).then(function (e) {
          return e === true;
        });
      } catch (e) {
        return Promise.resolve(false);
      }
    }

    function yineDeKaydet(s) {
      if (!s || s.durum === 'gecerli' || s.durum === 'bos') return Promise.resolve(true);
      if (s.durum !== 'kontrol') return Promise.resolve(false);
      var soru = ileti('soru');
      var aciklama = metin(s.ileti);
      if (soru && aciklama.slice(-soru.length) === soru) aciklama = aciklama.slice(0, -soru.length).trim();
      return onayla({ baslik: soru, aciklama: aciklama, onayMetni: ileti('yine_de_kaydet'), tehlikeli: false });
    }

    // ---- change protection ----

    var korumalar = [];

    function kaydetmeMetni(anahtar) {
      var g = (VERI.davranisMetinleri && VERI.davranisMetinleri.kaydetme) || {};
      return g[anahtar] || '';
    }

    function degerler(form) {
      var sonucListe = [];
      var ogeler = form.querySelectorAll('input, select, textarea');
      for (var i = 0; i < ogeler.length; i++) {
        var o = ogeler[i];
        var disi = o.closest ? o.closest('[data-kayit-disi]') : null;
        if (disi && disi !== form && form.contains(disi)) continue;
        var tur = (o.type || '').toLowerCase();
        var tag = o.tagName;
        if (tag === 'INPUT' && (tur === 'button' || tur === 'submit' || tur === 'reset' || tur === 'image')) sonucListe.push('');
        else if (tag === 'INPUT' && (tur === 'checkbox' || tur === 'radio')) sonucListe.push(o.checked ? '1' : '0');
        else if (tag === 'SELECT' && o.multiple) {
          var s = '';
          for (var j = 0; j < o.options.length; j++) s += o.options[j].selected ? '1' : '0';
          sonucListe.push(s);
        } else sonucListe.push(String(o.value));
      }
      return sonucListe;
    }

    function ayni(a, b) {
      if (a.length !== b.length) return false;
      for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
      return true;
    }

    function degisiklikKorumasi(hedef, secenek) {
      if (typeof document === 'undefined') return null;
      var form = typeof hedef === 'string' ? document.getElementById(hedef) : hedef;
      if (!form || form.nodeType !== 1) return null;
      for (var i = 0; i < korumalar.length; i++) {
        if (korumalar[i].form === form) return korumalar[i];
      }
      var sec = secenek || {};
      var taban = degerler(form);
      var katman = form.closest ? form.closest('.vt-katman') : null;
      var tutamac = {
        form: form,
        katman: katman,
        degisti: function () {
          return !ayni(degerler(form), taban);
        },
        sifirla: function () {
          taban = degerler(form);
        },
        birak: function () {
          var yer = korumalar.indexOf(tutamac);
          if (yer >= 0) korumalar.splice(yer, 1);
          tutamac.katman = null;
        },
        sor: function () {
          if (!tutamac.degisti()) return Promise.resolve(true);
          return onayla({
            baslik: sec.baslik || kaydetmeMetni('ayrilma_baslik'),
            aciklama: sec.aciklama || kaydetmeMetni('ayrilma_aciklama'),
            onayMetni: sec.onayMetni || kaydetmeMetni('ayrilma_onay'),
            tehlikeli: true,
          });
        },
      };
      korumalar.push(tutamac);
      return tutamac;
    }

    function katmanKorumasi(katman) {
      for (var i = 0; i < korumalar.length; i++) {
        if (korumalar[i].katman && korumalar[i].katman === katman) return korumalar[i];
      }
      return null;
    }

    function sayfadaMi(t) {
      return t.form.isConnected !== false && document.documentElement.contains(t.form);
    }

    function degisenler(yalnizKatmanDisi) {
      return korumalar.filter(function (t) {
        if (!sayfadaMi(t)) return false;
        if (yalnizKatmanDisi && t.katman) return false;
        try {
          return t.degisti();
        } catch (e) {
          return false;
        }
      });
    }

    var soruyor = null;

    function ayrilmadanSor() {
      var liste = degisenler(false);
      if (liste.length === 0) return Promise.resolve(true);
      if (soruyor) return soruyor;
      soruyor = liste[0].sor().then(
        function (evet) {
          soruyor = null;
          if (evet) {
            degisenler(false).forEach(function (t) {
              t.sifirla();
            });
          }
          return evet;
        },
        function () {
          soruyor = null;
          return false;
        }
      );
      return soruyor;
    }

    // A followed link of the menus leaves the page: ask first when a page form has changed.
    var serbest = null;

    function baglantiTiklamasi(olay) {
      if (serbest && olay.target && serbest.contains(olay.target)) return;
      if (olay.defaultPrevented || olay.button !== 0 || olay.ctrlKey || olay.metaKey || olay.shiftKey || olay.altKey) return;
      var a = olay.target && olay.target.closest ? olay.target.closest('a[href]') : null;
      if (!a) return;
      if (a.hasAttribute('download') || (a.target && a.target !== '_self')) return;
      if (!a.closest('.vt-kenar, .vt-alt-cubuk, [data-vt-ayrilma-sor]')) return;
      var liste = degisenler(true);
      if (liste.length === 0) return;
      olay.preventDefault();
      olay.stopPropagation();
      liste[0].sor().then(function (evet) {
        if (!evet) return;
        degisenler(true).forEach(function (t) {
          t.sifirla();
        });
        // Click again so that the page's own handlers (or the browser) follow the link.
        serbest = a;
        try {
          a.click();
        } finally {
          serbest = null;
        }
      });
    }

    function ayrilirken(olay) {
      if (degisenler(false).length === 0) return undefined;
      olay.preventDefault();
      olay.returnValue = '';
      return '';
    }

    if (typeof document !== 'undefined' && document.addEventListener) {
      document.addEventListener('click', baglantiTiklamasi, true);
    }
    if (typeof window !== 'undefined' && window.addEventListener) {
      window.addEventListener('beforeunload', ayrilirken);
    }

    Drovalis.dogrula = {
      vkn: vkn,
      tckn: tckn,
      telefon: telefon,
      eposta: eposta,
      iban: iban,
      cepTelefonu: cepTelefonu,
    };
    // The masking of support texts needs the bare check-digit test.
    Drovalis._ic.tcknGecerliMi = function (r) {
      return /^[1-9]\d{10}$/.test(String(r)) && tcknTutar(String(r));
    };
    Drovalis.yineDeKaydet = yineDeKaydet;
    Drovalis.degisiklikKorumasi = degisiklikKorumasi;
    Drovalis.katmanKorumasi = katmanKorumasi;
    Drovalis.ayrilmadanSor = ayrilmadanSor;
  })();
