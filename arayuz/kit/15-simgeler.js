(function () {
  // The kit's line icons (24 × 24, drawn in the current text colour) and the maker's logo.
  // The drawings come from simgeler.json and the logo files, carried into VERI at build time.
  var SVG_AD = 'http://www.w3.org/2000/svg';
  var veri = VERI.simgeler || {};
  var YOLLAR = veri.simgeler || {};
  var IZGARA = veri.izgara || 24;
  var CIZGI = String(veri.cizgi || 1.75);
  var logoBelgeleri = {};

  function yollar(ad) {
    var y = Object.prototype.hasOwnProperty.call(YOLLAR, ad) ? YOLLAR[ad] : null;
    return Array.isArray(y) ? y : [];
  }

  // The attributes of the outer <svg>, in a fixed order, for the element and the markup alike.
  function nitelikler(ad, o) {
    o = o || {};
    var sinif = 'vt-simge';
    if (typeof o.boyut === 'string' && o.boyut) sinif += ' vt-simge--' + o.boyut;
    if (o.sinif) sinif += ' ' + String(o.sinif);
    var olcu = typeof o.boyut === 'number' && o.boyut > 0 ? String(o.boyut) : String(IZGARA);
    var n = [
      ['class', sinif],
      ['viewBox', '0 0 ' + IZGARA + ' ' + IZGARA],
      ['width', olcu],
      ['height', olcu],
      ['fill', 'none'],
      ['stroke', 'currentColor'],
      ['stroke-width', CIZGI],
      ['stroke-linecap', 'round'],
      ['stroke-linejoin', 'round'],
      ['data-simge', String(ad)],
      ['focusable', 'false'],
    ];
    if (o.etiket) n.push(['role', 'img'], ['aria-label', String(o.etiket)]);
    else n.push(['aria-hidden', 'true']);
    return n;
  }

  // simge(ad, {boyut, sinif, etiket}) → a new <svg> element; an unknown name gives an empty one.
  function simge(ad, ozellikler) {
    var svg = document.createElementNS(SVG_AD, 'svg');
    nitelikler(ad, ozellikler).forEach(function (n) { svg.setAttribute(n[0], n[1]); });
    yollar(ad).forEach(function (d) {
      var yol = document.createElementNS(SVG_AD, 'path');
      yol.setAttribute('d', d);
      svg.appendChild(yol);
    });
    return svg;
  }

  function kacir(metin) {
    return String(metin).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
  }

  // The same icon as markup, for printable documents built as text.
  function simgeMetni(ad, ozellikler) {
    var acilis = '<svg xmlns="' + SVG_AD + '"' + nitelikler(ad, ozellikler).map(function (n) {
      return ' ' + n[0] + '="' + kacir(n[1]) + '"';
    }).join('') + '>';
    return acilis + yollar(ad).map(function (d) { return '<path d="' + kacir(d) + '"/>'; }).join('') + '</svg>';
  }

  function simgeVarMi(ad) {
    return yollar(ad).length > 0;
  }

  function simgeAdlari() {
    return Object.keys(YOLLAR).sort();
  }

  // "koyu": dark ink for light surfaces and print; "acik": light ink for dark surfaces.
  function logoTuru(tur) {
    return tur === 'acik' ? 'acik' : 'koyu';
  }

  function logoMetni(tur) {
    var l = VERI.logolar || {};
    return l[logoTuru(tur)] || '';
  }

  // logo(tur) → a new <svg> element of the logo. The text is the kit's own constant; it is
  // parsed once as XML (no script runs in such a document) and copied for every caller.
  function logo(tur) {
    var t = logoTuru(tur);
    if (!logoBelgeleri[t]) {
      var belge = null;
      try { belge = new DOMParser().parseFromString(logoMetni(t), 'image/svg+xml'); } catch (e) { belge = null; }
      var kok = belge && belge.documentElement;
      if (!kok || kok.localName !== 'svg' || kok.getElementsByTagName('parsererror').length) return null;
      logoBelgeleri[t] = kok;
    }
    return document.importNode(logoBelgeleri[t], true);
  }

  Drovalis.simge = simge;
  Drovalis.simgeMetni = simgeMetni;
  Drovalis.simgeVarMi = simgeVarMi;
  Drovalis.simgeAdlari = simgeAdlari;
  Drovalis.logo = logo;
  Drovalis.logoMetni = logoMetni;
})();
