(function () {
  // Small helpers shared by the kit's sections. Not for the application: the names may change.
  var sayac = 0;

  // Builds an element. ozellikler: "class", "text", on<event> functions, other attributes
  // (true → empty attribute, false/null/undefined → left out). cocuklar: nodes, texts or arrays.
  function el(etiket, ozellikler, cocuklar) {
    var oge = document.createElement(etiket);
    var o = ozellikler || {};
    Object.keys(o).forEach(function (ad) {
      var deger = o[ad];
      if (deger === undefined || deger === null || deger === false) return;
      if (ad === 'class') oge.className = deger;
      else if (ad === 'text') oge.textContent = String(deger);
      else if (ad.slice(0, 2) === 'on' && typeof deger === 'function') oge.addEventListener(ad.slice(2), deger);
      else oge.setAttribute(ad, deger === true ? '' : String(deger));
    });
    ekle(oge, cocuklar);
    return oge;
  }

  function ekle(oge, cocuklar) {
    if (cocuklar === undefined || cocuklar === null || cocuklar === false) return oge;
    if (Array.isArray(cocuklar)) {
      cocuklar.forEach(function (c) { ekle(oge, c); });
    } else if (typeof cocuklar === 'string' || typeof cocuklar === 'number') {
      oge.appendChild(document.createTextNode(String(cocuklar)));
    } else {
      oge.appendChild(cocuklar);
    }
    return oge;
  }

  function kimlik(onek) {
    sayac += 1;
    return (onek || 'vt') + '-' + sayac;
  }

  // An element given as itself, by id, or by selector.
  function bul(hedef) {
    if (!hedef) return null;
    if (typeof hedef === 'string') {
      return document.getElementById(hedef) || (/^[#.[]/.test(hedef) ? guvenliSorgu(hedef) : null);
    }
    return hedef.nodeType === 1 ? hedef : null;
  }

  function guvenliSorgu(secici) {
    try { return document.querySelector(secici); } catch (e) { return null; }
  }

  // Browser storage that never throws.
  var depo = {
    oku: function (anahtar) {
      try { return window.localStorage.getItem(anahtar); } catch (e) { return null; }
    },
    yaz: function (anahtar, deger) {
      try { window.localStorage.setItem(anahtar, deger); return true; } catch (e) { return false; }
    },
    sil: function (anahtar) {
      try { window.localStorage.removeItem(anahtar); return true; } catch (e) { return false; }
    },
  };

  function medya(sorgu) {
    try { return typeof window.matchMedia === 'function' && window.matchMedia(sorgu).matches; } catch (e) { return false; }
  }

  function medyaDinle(sorgu, fn) {
    if (typeof window.matchMedia !== 'function') return;
    try {
      var m = window.matchMedia(sorgu);
      if (typeof m.addEventListener === 'function') m.addEventListener('change', fn);
      else if (typeof m.addListener === 'function') m.addListener(fn);
    } catch (e) { /* no media queries: nothing to follow */ }
  }

  function azHareket() {
    return medya('(prefers-reduced-motion: reduce)');
  }

  // Rendered and not hidden by style. The engine's own check where it has one.
  function gorunur(oge) {
    if (!oge || !oge.isConnected) return false;
    if (typeof oge.checkVisibility === 'function') {
      return oge.checkVisibility({ visibilityProperty: true, checkVisibilityCSS: true });
    }
    for (var o = oge; o && o.nodeType === 1; o = o.parentElement) {
      if (o.hidden) return false;
      var s = window.getComputedStyle(o);
      if (s.display === 'none') return false;
      if (o === oge && s.visibility === 'hidden') return false;
    }
    return true;
  }

  var ODAKLANABILIR =
    'a[href], area[href], button:not([disabled]), input:not([disabled]):not([type="hidden"]), ' +
    'select:not([disabled]), textarea:not([disabled]), summary, iframe, [tabindex], [contenteditable=""], [contenteditable="true"]';

  function odaklanabilirMi(oge) {
    if (!oge || !oge.matches || !oge.matches(ODAKLANABILIR)) return false;
    if (oge.getAttribute('tabindex') === '-1') return false;
    if (oge.closest('[inert]')) return false;
    return gorunur(oge);
  }

  function odaklanabilirler(kok) {
    if (!kok) return [];
    return Array.prototype.filter.call(kok.querySelectorAll(ODAKLANABILIR), odaklanabilirMi);
  }

  function odakla(oge) {
    if (!oge || typeof oge.focus !== 'function') return;
    try { oge.focus({ preventScroll: true }); } catch (e) { oge.focus(); }
  }

  // An icon from the kit's drawings; an empty box while they are missing.
  function simge(ad, boyut, sinif) {
    var s = null;
    if (typeof Drovalis.simge === 'function') {
      try { s = Drovalis.simge(ad, { boyut: boyut, sinif: sinif }); } catch (e) { s = null; }
    }
    if (s && s.nodeType === 1) return s;
    var bos = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    bos.setAttribute('viewBox', '0 0 24 24');
    bos.setAttribute('class', 'vt-simge' + (boyut ? ' vt-simge--' + boyut : '') + (sinif ? ' ' + sinif : ''));
    bos.setAttribute('aria-hidden', 'true');
    bos.setAttribute('focusable', 'false');
    return bos;
  }

  // Where the kit puts a banner, card or strip: the given place, the page's marked place,
  // the content area, else the body.
  function yerBul(yer, isaret) {
    return bul(yer) || document.querySelector('[' + isaret + ']') || document.querySelector('.vt-icerik') || document.body;
  }

  function hazirOlunca(fn) {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', fn);
    else fn();
  }

  // DD.MM.YYYY through the kit's text functions, with a plain reading of YYYY-MM-DD meanwhile.
  function tarihGoster(t) {
    if (typeof Drovalis.tarih === 'function') return Drovalis.tarih(t);
    var m = /^(\d{4})-(\d{2})-(\d{2})/.exec(String(t || ''));
    return m ? m[3] + '.' + m[2] + '.' + m[1] : '';
  }

  function cagir(fn) {
    try { return fn(); } catch (e) { if (window.console) window.console.error(e); return undefined; }
  }

  Drovalis._ic = {
    el: el,
    ekle: ekle,
    kimlik: kimlik,
    bul: bul,
    depo: depo,
    medya: medya,
    medyaDinle: medyaDinle,
    azHareket: azHareket,
    gorunur: gorunur,
    odaklanabilirMi: odaklanabilirMi,
    odaklanabilirler: odaklanabilirler,
    odakla: odakla,
    simge: simge,
    yerBul: yerBul,
    hazirOlunca: hazirOlunca,
    tarihGoster: tarihGoster,
    cagir: cagir,
    DAR_EKRAN: '(max-width: 899.98px)',
    // the side menu is a drawer up to here (the style sheet's narrow shell)
    CEKMECE_MENU: '(max-width: 1099.98px)',
  };
})();
