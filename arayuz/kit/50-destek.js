  (function () {
    // Support message texts in the exact forms the host accepts before it opens a link, and
    // the masking that keeps personal data out of the user's free text.

    var ASCII_HARITA = {
      'ç': 'c', 'Ç': 'C', 'ğ': 'g', 'Ğ': 'G', 'ı': 'i', 'İ': 'I', 'ö': 'o', 'Ö': 'O', 'ş': 's', 'Ş': 'S',
      'ü': 'u', 'Ü': 'U', 'â': 'a', 'Â': 'A', 'î': 'i', 'Î': 'I', 'û': 'u', 'Û': 'U',
    };

    function metin(v) {
      return v === null || v === undefined ? '' : String(v);
    }

    function asciiAd(ad) {
      return metin(ad)
        .replace(/[çÇğĞıİöÖşŞüÜâÂîÎûÛ]/g, function (h) {
          return ASCII_HARITA[h];
        })
        .replace(/[^\x20-\x7e]/g, '')
        .split(' ')
        .filter(Boolean)
        .join(' ');
    }

    function hata(kod) {
      var h = new Error(kod);
      h.kod = kod;
      return h;
    }

    var SURUM = /^\d{1,5}\.\d{1,5}\.\d{1,5}$/;
    var KOD = /^VT-\d{8}-\d{4}-[0-9A-F]{4}$/;

    // The calls without a version are the kit's older form; a given version must be exact.
    function surumParcasi(surum) {
      if (surum === undefined || surum === null) return '';
      if (typeof surum !== 'string' || !SURUM.test(surum)) throw hata('VT_DESTEK_SURUM_GECERSIZ');
      return ' ' + surum;
    }

    function kodDenetle(kod) {
      if (typeof kod !== 'string' || !KOD.test(kod)) throw hata('VT_DESTEK_KOD_GECERSIZ');
      return kod;
    }

    function konu(ad, surum) {
      return asciiAd(ad) + surumParcasi(surum) + ' destek talebi';
    }

    function whatsappMetni(ad, surum) {
      return 'Merhaba, ' + metin(ad).trim() + surumParcasi(surum) + ' için destek istiyorum.';
    }

    function rastgele16() {
      try {
        var c = typeof crypto !== 'undefined' ? crypto : typeof window !== 'undefined' ? window.crypto : null;
        if (c && typeof c.getRandomValues === 'function') {
          var dizi = new Uint16Array(1);
          c.getRandomValues(dizi);
          return dizi[0];
        }
      } catch (e) {
        /* the ordinary generator below */
      }
      return Math.floor(Math.random() * 65536);
    }

    function iki(n) {
      return (n < 10 ? '0' : '') + n;
    }

    function sorunKodu(an) {
      var t = an === undefined || an === null ? new Date() : new Date(Object.prototype.toString.call(an) === '[object Date]' ? an.getTime() : an);
      if (isNaN(t.getTime())) t = new Date();
      var yil = String(t.getUTCFullYear());
      while (yil.length < 4) yil = '0' + yil;
      var hex = rastgele16().toString(16).toUpperCase();
      while (hex.length < 4) hex = '0' + hex;
      return (
        'VT-' + yil.slice(-4) + iki(t.getUTCMonth() + 1) + iki(t.getUTCDate()) + '-' +
        iki(t.getUTCHours()) + iki(t.getUTCMinutes()) + '-' + hex
      );
    }

    function sorunKonusu(ad, surum, kod) {
      var s = surumParcasi(surum);
      return asciiAd(ad) + s + ' sorun bildirimi ' + kodDenetle(kod);
    }

    function sorunWhatsappBasi(ad, surum, kod) {
      var s = surumParcasi(surum);
      return 'Merhaba, ' + metin(ad).trim() + s + ' sorun bildirimi ' + kodDenetle(kod) + '.';
    }

    function epostaAdresi(adres, konuMetni, govde) {
      var a = 'mailto:' + metin(adres) + '?subject=' + encodeURIComponent(metin(konuMetni));
      if (govde !== undefined && govde !== null) a += '&body=' + encodeURIComponent(String(govde));
      return a;
    }

    function whatsappAdresi(baglanti, yazi) {
      return metin(baglanti) + '?text=' + encodeURIComponent(metin(yazi));
    }

    // ---- masking ----

    var GIZLI = '••••';
    var GIZLI_AD = '•••';
    var HARF_RAKAM = /[\p{L}\p{N}]/u;
    var HARF = /\p{L}/u;

    function harfMi(c) {
      return !!c && HARF.test(c);
    }

    // Private-use characters carry the protected parts through the later steps.
    var IMLEC_TABAN = 0xe001;
    var IMLEC_SON = 0xf8ff;

    var I = '[iıİI]';
    var PENCERE_YOLU = new RegExp(
      '((?:\\\\\\\\\\?\\\\)?[A-Za-z]:[\\\\/](?:[Uu][Ss][Ee][Rr][Ss]|[Kk][Uu][Ll][Ll][Aa][Nn]' + I + '[Cc]' + I + '[Ll][Aa][Rr])[\\\\/]' +
        '|/home/|/Users/)' +
        '(?:([^\\\\/\\s:]+(?: [^\\\\/\\s:]+)*)(?=[\\\\/])|([^\\\\/\\s:]+))',
      'g'
    );
    var KAPANIS = /[.,;:!?)\]"'“”‘’«»]+$/;

    function yollariGizle(s) {
      return s.replace(PENCERE_YOLU, function (tam, onek, arada, sonda) {
        if (arada !== undefined) return onek + GIZLI_AD;
        var kalan = KAPANIS.exec(sonda);
        return onek + GIZLI_AD + (kalan ? kalan[0] : '');
      });
    }

    var EPOSTA_PARCA = '[^\\s@<>\\[\\]{}()"\'“”‘’«»,;:]+';
    var EPOSTA = new RegExp(EPOSTA_PARCA + '@' + EPOSTA_PARCA + '\\.\\p{L}{2,}', 'gu');

    var IBAN = /(?<![\p{L}\p{N}])[Tt][Rr] ?\d{2}(?: ?\d){22}(?!\d)/gu;

    var TELEFON = new RegExp(
      '(?<!\\d)(?:(?:\\+90|0090|90|0)[ .\\-]?)?' +
        '(?:\\(0?[23458]\\d\\d\\)|[23458]\\d\\d)[ .\\-]?' +
        '(?:\\d{3}[ .\\-]\\d{2}[ .\\-]\\d{2}|\\d{3}[ .\\-]?\\d{4})' +
        '(?!\\d)',
      'g'
    );
    var TELEFON_SOZCUK = /^(?:tel|telefon|telefonum|cep|gsm|faks|fax|mobil)$/;

    function telefonlariGizle(s) {
      return s.replace(TELEFON, function (tam, yer) {
        var bas = yer;
        while (bas > 0 && harfMi(s.charAt(bas - 1))) bas--;
        if (bas === yer) return GIZLI;
        // Both case rules: the Turkish one reads "MOBİL" as mobil, the plain one "MOBIL".
        var sozcuk = s.slice(bas, yer);
        var turkce = Drovalis.kucukHarf ? Drovalis.kucukHarf(sozcuk) : sozcuk;
        return TELEFON_SOZCUK.test(turkce) || TELEFON_SOZCUK.test(sozcuk.toLowerCase()) ? GIZLI : tam;
      });
    }

    var PARA = '(?: ?(?:₺|TL|TRY))';
    var KORUNAN = new RegExp(
      '(?<![\\p{L}\\p{N}])(?:' +
        'VT-\\d{8}-\\d{4}-[0-9A-F]{4}' +
        '|\\d{4}-\\d{2}-\\d{2}' +
        '|\\d{1,2}[./]\\d{1,2}[./](?:\\d{4}|\\d{2})' +
        '|₺ ?(?:\\d{1,3}(?:\\.\\d{3})+(?:,\\d{1,2})?|\\d{1,9}(?:,\\d{1,2})?)' +
        '|\\d{1,3}(?:\\.\\d{3})+(?:,\\d{1,2})?' + PARA + '?' +
        '|\\d{1,9},\\d{1,2}' + PARA + '?' +
        '|\\d{1,9}' + PARA +
        ')(?![\\p{L}\\p{N}])',
      'gu'
    );

    var ETIKET = new RegExp(
      '(?<!\\p{L})(?:' +
        '[şsŞS]' + I + 'fre\\p{L}*' +
        '|parola\\p{L}*' +
        '|passw(?:or)?d\\p{L}*' +
        '|p' + I + 'n\\p{L}*(?: ?(?:kod\\p{L}*|numara\\p{L}*|no(?!\\p{L})))?' +
        '|puk\\p{L}*(?: ?kod\\p{L}*)?' +
        '|(?:' + I + 'şlem|doğrulama|onay|sms|güvenl' + I + 'k) ?kod\\p{L}*' +
        ")(?:['’]\\p{L}+)?",
      'giu'
    );
    var AYRAC = /^(?:([ \t]*[:=][ \t]*)|([ \t]*[-–—][ \t]*)|( (?:is|olarak) )|([ \t]+)|(?=\d))/iu;
    var BILINEN = new RegExp(
      '^(?:' +
        '(?:sifre|parola)(?:m|n|si|miz|niz|mi|yi|ler|leri|lar|lari)?' +
        '|password|passwd' +
        '|pin(?:im|in|i|imiz|iniz)?(?: ?(?:kod|kodu|kodum|kodun|kodumuz|kodunuz|numara(?:m|n|si|miz|niz)?|no))?' +
        '|puk(?: ?(?:kod|kodu|kodum))?' +
        '|(?:islem|dogrulama|onay|sms|guvenlik) ?(?:kod|kodu|kodum|kodun|kodumuz|kodunuz)' +
        ')$'
    );
    var ACILIS = /^["'“‘«([{]*/;
    var SONRAKI_NOKTALAMA = /[.,;:!?)\]}"'”’»]*$/;

    function bilinenEtiket(e) {
      var yalin = e.replace(/['’]\p{L}+$/u, '');
      var a = Drovalis.aramaMetni ? Drovalis.aramaMetni(yalin) : yalin.toLowerCase();
      return BILINEN.test(a);
    }

    // The masked form of a value after a spoken label, or null when it stays.
    function degerGizle(deger) {
      if (/[\ue000-\uf8ff]/.test(deger)) return null;
      var bas = ACILIS.exec(deger)[0];
      var govde = deger.slice(bas.length);
      var son = SONRAKI_NOKTALAMA.exec(govde)[0];
      govde = govde.slice(0, govde.length - son.length);
      var sayi = /^(\d+)((?:['’]\p{L}+)?)$/u.exec(govde);
      if (sayi) {
        if (sayi[1].length < 4 || sayi[1].length > 12) return null;
        return bas + GIZLI + sayi[2] + son;
      }
      if (/^\p{L}+(?:['’\-]\p{L}+)*$/u.test(govde)) return null;
      if (!HARF_RAKAM.test(govde)) return null;
      return bas + GIZLI + son;
    }

    function etiketleriGizle(s) {
      var cikti = '';
      var yer = 0;
      var m;
      ETIKET.lastIndex = 0;
      while ((m = ETIKET.exec(s))) {
        var etiketSonu = m.index + m[0].length;
        var kalan = s.slice(etiketSonu);
        var a = AYRAC.exec(kalan);
        if (!a) continue;
        var degerBasi = etiketSonu + a[0].length;
        var d = /^\S+/.exec(s.slice(degerBasi));
        if (!d) continue;
        var degerSonu = degerBasi + d[0].length;
        var yeni = null;
        if (a[1] !== undefined) yeni = GIZLI;
        else if (bilinenEtiket(m[0])) yeni = degerGizle(d[0]);
        if (yeni === null) {
          // The value stayed: it may itself be the next label.
          ETIKET.lastIndex = degerBasi > m.index ? degerBasi : m.index + 1;
          continue;
        }
        cikti += s.slice(yer, degerBasi) + yeni;
        yer = degerSonu;
        ETIKET.lastIndex = degerSonu;
      }
      return cikti + s.slice(yer);
    }

    var KART = /(?<![\p{L}\p{N}])\d(?:[ \-]?\d){12,18}(?!\d)/gu;

    function rakamlariGizle(s) {
      return s.replace(/\d+/g, function (r, yer) {
        if (r.length === 10) return GIZLI;
        if (r.length !== 11 || r.charAt(0) === '0') return r;
        var harfDegiyor = harfMi(s.charAt(yer - 1)) || harfMi(s.charAt(yer + r.length));
        if (!harfDegiyor) return GIZLI;
        var gecerli = Drovalis._ic && Drovalis._ic.tcknGecerliMi ? Drovalis._ic.tcknGecerliMi(r) : false;
        return gecerli ? GIZLI : r;
      });
    }

    function gizle(yazi) {
      var s = metin(yazi).replace(/[\ue000-\uf8ff]/g, '');
      s = yollariGizle(s);
      s = s.replace(EPOSTA, GIZLI);
      s = s.replace(IBAN, GIZLI);
      s = telefonlariGizle(s);
      var korunanlar = [];
      s = s.replace(KORUNAN, function (tam) {
        if (IMLEC_TABAN + korunanlar.length > IMLEC_SON) return tam;
        korunanlar.push(tam);
        return String.fromCharCode(IMLEC_TABAN + korunanlar.length - 1);
      });
      s = etiketleriGizle(s);
      s = s.replace(KART, GIZLI);
      s = rakamlariGizle(s);
      return s.replace(/[\ue001-\uf8ff]/g, function (c) {
        var k = korunanlar[c.charCodeAt(0) - IMLEC_TABAN];
        return k === undefined ? '' : k;
      });
    }

    Drovalis.gizle = gizle;
    Drovalis.destek = {
      asciiAd: asciiAd,
      konu: konu,
      whatsappMetni: whatsappMetni,
      sorunKodu: sorunKodu,
      sorunKonusu: sorunKonusu,
      sorunWhatsappBasi: sorunWhatsappBasi,
      epostaAdresi: epostaAdresi,
      whatsappAdresi: whatsappAdresi,
    };
  })();
