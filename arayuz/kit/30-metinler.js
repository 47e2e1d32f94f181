  (function () {
    // Text functions shared by the kit and the application: Turkish case rules that do not
    // depend on the computer's language, search folding, collation, number and date texts,
    // and the rule that names every file the program offers to save.

    function kucukHarf(s) {
      return String(s).replace(/I/g, 'ı').replace(/İ/g, 'i').toLowerCase();
    }

    function buyukHarf(s) {
      return String(s).replace(/i/g, 'İ').replace(/ı/g, 'I').toUpperCase();
    }

    function aramaMetni(s) {
      if (s === null || s === undefined) return '';
      return kucukHarf(s)
        .normalize('NFD')
        .replace(/[\u0300-\u036f]/g, '')
        .replace(/ı/g, 'i')
        .replace(/\s+/g, ' ')
        .trim();
    }

    // Built on the first comparison: the Turkish collation tables are costly to load, and the
    // first frame sorts nothing.
    var harmanlayici;

    function harmanlayiciAl() {
      if (harmanlayici !== undefined) return harmanlayici;
      harmanlayici = null;
      try {
        if (typeof Intl !== 'undefined' && Intl.Collator) {
          harmanlayici = new Intl.Collator('tr', { sensitivity: 'base', numeric: true });
        }
      } catch (e) {
        harmanlayici = null;
      }
      return harmanlayici;
    }

    function karsilastir(a, b) {
      var x = a === null || a === undefined ? '' : String(a);
      var y = b === null || b === undefined ? '' : String(b);
      if (harmanlayiciAl()) return harmanlayici.compare(x, y);
      return x.localeCompare(y, 'tr');
    }

    var BAS_HARF = /^[A-Za-z0-9ÇĞİÖŞÜçğıöşüÂÎÛâîû]/;

    function basHarfler(ad) {
      var kelimeler = String(ad === null || ad === undefined ? '' : ad)
        .trim()
        .split(/\s+/)
        .filter(function (k) {
          return BAS_HARF.test(k);
        });
      if (kelimeler.length === 0) return '';
      var sonuc;
      if (kelimeler.length >= 2) sonuc = Array.from(kelimeler[0])[0] + Array.from(kelimeler[1])[0];
      else sonuc = Array.from(kelimeler[0]).slice(0, 2).join('');
      return buyukHarf(sonuc);
    }

    function metinDoldur(kalip, degerler) {
      var d = degerler || {};
      return String(kalip === null || kalip === undefined ? '' : kalip).replace(/\{([a-z_]+)\}/g, function (tam, ad) {
        if (!Object.prototype.hasOwnProperty.call(d, ad)) return tam;
        var v = d[ad];
        return v === null || v === undefined ? '' : String(v);
      });
    }

    var AYLAR = ['Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran', 'Temmuz', 'Ağustos', 'Eylül', 'Ekim', 'Kasım', 'Aralık'];

    function tarihMi(d) {
      return Object.prototype.toString.call(d) === '[object Date]';
    }

    function iki(n) {
      return (n < 10 ? '0' : '') + n;
    }

    // A day text is that calendar day of the local calendar, never UTC midnight.
    function tarihOku(d) {
      if (d === null || d === undefined || d === '') return null;
      var t;
      if (tarihMi(d)) t = new Date(d.getTime());
      else if (typeof d === 'number') t = new Date(d);
      else {
        var s = String(d);
        var g = /^(\d{4})-(\d{2})-(\d{2})$/.exec(s);
        if (g) {
          // An impossible day ("2026-02-31", month 13) is no date, never the next month's.
          var yil = Number(g[1]), ay = Number(g[2]), gun = Number(g[3]);
          if (ay < 1 || ay > 12 || gun < 1 || gun > gunSayisi(yil, ay)) return null;
          t = new Date(yil, ay - 1, gun);
        } else t = new Date(s);
      }
      return isNaN(t.getTime()) ? null : t;
    }

    function tarih(d) {
      var t = tarihOku(d);
      if (!t) return '';
      return iki(t.getDate()) + '.' + iki(t.getMonth() + 1) + '.' + t.getFullYear();
    }

    function tarihSaat(d) {
      var t = tarihOku(d);
      if (!t) return '';
      return tarih(t) + ' ' + iki(t.getHours()) + ':' + iki(t.getMinutes());
    }

    function tarihUzun(d) {
      var t = tarihOku(d);
      if (!t) return '';
      return t.getDate() + ' ' + AYLAR[t.getMonth()] + ' ' + t.getFullYear();
    }

    // Rounds half away from zero on the decimal text, so 1.005 becomes 1.01 as written. The
    // shortest decimal text of the number is shifted by hand: no exponent strings, which
    // break for large and tiny values.
    function ondalikMetni(mutlak) {
      var yazi = String(mutlak);
      var e = yazi.indexOf('e');
      if (e < 0) return yazi;
      var us = Number(yazi.slice(e + 1));
      var rakam = yazi.slice(0, e).replace('.', '');
      var nokta = (yazi.indexOf('.') < 0 ? e : yazi.indexOf('.')) + us;
      if (nokta <= 0) return '0.' + new Array(1 - nokta).join('0') + rakam;
      if (nokta >= rakam.length) return rakam + new Array(nokta - rakam.length + 1).join('0');
      return rakam.slice(0, nokta) + '.' + rakam.slice(nokta);
    }

    // Text of the absolute value rounded to `ondalik` places, digits only ("1234.50").
    function yuvarlaMetin(mutlak, ondalik) {
      var parca = ondalikMetni(mutlak).split('.');
      var tam = parca[0];
      var kesir = (parca[1] || '') + new Array(ondalik + 2).join('0');
      var kalan = kesir.slice(0, ondalik);
      var yukari = Number(kesir.charAt(ondalik)) >= 5;
      var rakamlar = (tam + kalan).split('');
      if (yukari) {
        var i = rakamlar.length - 1;
        for (; i >= 0; i--) {
          if (rakamlar[i] === '9') rakamlar[i] = '0';
          else { rakamlar[i] = String(Number(rakamlar[i]) + 1); break; }
        }
        if (i < 0) rakamlar.unshift('1');
      }
      var bitisik = rakamlar.join('');
      var tamKisim = bitisik.slice(0, bitisik.length - ondalik).replace(/^0+(?=\d)/, '') || '0';
      return ondalik ? tamKisim + '.' + bitisik.slice(bitisik.length - ondalik) : tamKisim;
    }

    function sayiMetni(n, ondalik, sifirlariAt) {
      if (n === null || n === undefined || n === '') return '';
      var sayi = typeof n === 'number' ? n : Number(n);
      if (!isFinite(sayi)) return '';
      var od = Math.max(0, Math.min(20, Math.floor(Number(ondalik) || 0)));
      var yazi = yuvarlaMetin(Math.abs(sayi), od);
      var parca = yazi.split('.');
      var tam = parca[0].replace(/\B(?=(\d{3})+(?!\d))/g, '.');
      var kesir = parca[1] || '';
      if (sifirlariAt) kesir = kesir.replace(/0+$/, '');
      var sonuc = kesir ? tam + ',' + kesir : tam;
      // A minus sign only for a value that is not zero once rounded.
      return sayi < 0 && /[1-9]/.test(yazi) ? '-' + sonuc : sonuc;
    }

    function kisaAd(ad) {
      var kelimeler = String(ad === null || ad === undefined ? '' : ad)
        .trim()
        .split(/\s+/)
        .filter(Boolean)
        .slice(0, 2);
      return kelimeler
        .map(function (k) {
          var harfler = Array.from(kucukHarf(k));
          for (var i = 0; i < harfler.length; i++) {
            if (i === 0 || harfler[i - 1] === '.' || harfler[i - 1] === '-') harfler[i] = buyukHarf(harfler[i]);
          }
          return harfler.join('');
        })
        .join(' ');
    }

    function dosyaHatasi(kod) {
      var h = new Error(kod);
      h.kod = kod;
      return h;
    }

    function parcaTemizle(s) {
      if (s === null || s === undefined) return '';
      return String(s)
        .replace(/[\\/:*?"<>|\u0000-\u001f]/g, '')
        .replace(/\s+/g, ' ')
        .trim();
    }

    var SAAT_FARKI = 3 * 3600 * 1000;
    var ISO_AN = /^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,9}))?)?(Z|([+-])(\d{2}):(\d{2}))$/;

    function gunSayisi(yil, ay) {
      return new Date(Date.UTC(yil, ay, 0)).getUTCDate();
    }

    // Strict ISO moment; the platform parser is not used because it accepts far more.
    function isoAnOku(s) {
      var g = ISO_AN.exec(s);
      if (!g) return null;
      var yil = Number(g[1]), ay = Number(g[2]), gun = Number(g[3]);
      var sa = Number(g[4]), dk = Number(g[5]), sn = g[6] ? Number(g[6]) : 0;
      if (ay < 1 || ay > 12 || gun < 1 || gun > gunSayisi(yil, ay) || sa > 23 || dk > 59 || sn > 59) return null;
      var ms = g[7] ? Number((g[7] + '00').slice(0, 3)) : 0;
      var an = Date.UTC(yil, ay - 1, gun, sa, dk, sn, ms);
      if (g[8] !== 'Z') {
        var fsa = Number(g[10]), fdk = Number(g[11]);
        if (fsa > 23 || fdk > 59) return null;
        var fark = (fsa * 60 + fdk) * 60000;
        an -= g[9] === '+' ? fark : -fark;
      }
      return an;
    }

    function anOku(z) {
      var ms;
      if (tarihMi(z)) ms = z.getTime();
      else if (typeof z === 'number') ms = z;
      else if (typeof z === 'string') ms = isoAnOku(z);
      else ms = null;
      if (ms === null || !isFinite(ms)) return null;
      var t = new Date(ms + SAAT_FARKI);
      return isNaN(t.getTime()) ? null : t;
    }

    var DONEM = /^\d{4}-(0[1-9]|1[0-2])$/;
    var GUN = /^\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])$/;

    function dosyaAdi(secenekler) {
      var s = secenekler || {};
      var icerik = parcaTemizle(s.icerik);
      if (!icerik) throw dosyaHatasi('VT_DOSYA_ADI_ICERIK');
      var uzanti = parcaTemizle(s.uzanti).replace(/^\./, '');
      if (!/^[A-Za-z0-9]{1,10}$/.test(uzanti)) throw dosyaHatasi('VT_DOSYA_ADI_UZANTI');
      uzanti = uzanti.toLowerCase();

      var tarihParcasi;
      var t;
      if (s.donem !== undefined && s.donem !== null && s.donem !== '') {
        if (typeof s.donem === 'string') {
          if (!DONEM.test(s.donem)) throw dosyaHatasi('VT_DOSYA_ADI_TARIH');
          tarihParcasi = s.donem;
        } else {
          t = anOku(s.donem);
          if (!t) throw dosyaHatasi('VT_DOSYA_ADI_TARIH');
          tarihParcasi = t.getUTCFullYear() + '-' + iki(t.getUTCMonth() + 1);
        }
      } else if (typeof s.zaman === 'string' && GUN.test(s.zaman)) {
        if (s.saat) throw dosyaHatasi('VT_DOSYA_ADI_TARIH');
        tarihParcasi = s.zaman;
      } else {
        t = s.zaman === undefined || s.zaman === null ? anOku(Date.now()) : anOku(s.zaman);
        if (!t) throw dosyaHatasi('VT_DOSYA_ADI_TARIH');
        tarihParcasi = t.getUTCFullYear() + '-' + iki(t.getUTCMonth() + 1) + '-' + iki(t.getUTCDate());
        if (s.saat) tarihParcasi += ' ' + iki(t.getUTCHours()) + iki(t.getUTCMinutes());
      }

      var firma = parcaTemizle(s.kisaAd);
      if (!firma) firma = parcaTemizle(kisaAd(parcaTemizle(s.firma)));
      var parcalar = [icerik, parcaTemizle(s.urun), firma, tarihParcasi].filter(Boolean);
      return parcalar.join(' - ') + '.' + uzanti;
    }

    function dondur(o) {
      if (o && typeof o === 'object') {
        Object.keys(o).forEach(function (k) {
          dondur(o[k]);
        });
        Object.freeze(o);
      }
      return o;
    }

    Drovalis.metinler = dondur(JSON.parse(JSON.stringify(VERI.davranisMetinleri || {})));
    Drovalis.kucukHarf = kucukHarf;
    Drovalis.buyukHarf = buyukHarf;
    Drovalis.aramaMetni = aramaMetni;
    Drovalis.karsilastir = karsilastir;
    Drovalis.basHarfler = basHarfler;
    Drovalis.metinDoldur = metinDoldur;
    Drovalis.tarih = tarih;
    Drovalis.tarihSaat = tarihSaat;
    Drovalis.tarihUzun = tarihUzun;
    Drovalis.sayiMetni = sayiMetni;
    Drovalis.kisaAd = kisaAd;
    Drovalis.dosyaAdi = dosyaAdi;
  })();
