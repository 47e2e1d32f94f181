(function () {
  // Theme, logo, the page-wide bindings by attribute, tabs and the care of tables and long names.
  var TEMALAR = ['acik', 'koyu', 'sistem'];
  var KOYU_SORGU = '(prefers-color-scheme: dark)';
  var kok = document.documentElement;
  var bellekteki = null; // the last choice, for when storage refuses to keep it

  function ic() { return Drovalis._ic; }

  function tema() {
    var d = ic().depo.oku('vt-tema');
    if (d === null && bellekteki) d = bellekteki;
    return TEMALAR.indexOf(d) >= 0 ? d : 'sistem';
  }

  function etkinTema() {
    var t = tema();
    if (t === 'sistem') return ic().medya(KOYU_SORGU) ? 'koyu' : 'acik';
    return t;
  }

  function temaDenetimleriniEsle(t) {
    Array.prototype.forEach.call(document.querySelectorAll('[data-vt-tema]'), function (d) {
      if (d.type === 'radio') d.checked = d.value === t;
      else if ('value' in d) d.value = t;
    });
  }

  function temaDuyur() {
    var olay = new CustomEvent('vt-tema', { detail: { tema: tema(), etkin: etkinTema() } });
    kok.dispatchEvent(olay);
  }

  function temaAyarla(t) {
    if (TEMALAR.indexOf(t) < 0) return false;
    bellekteki = t;
    ic().depo.yaz('vt-tema', t);
    kok.setAttribute('data-tema', t);
    temaDenetimleriniEsle(t);
    temaDuyur();
    return true;
  }

  // Each copy in its own shadow root, so the gradient ids of two copies cannot clash.
  function logoKopyasi(tur, sinif) {
    var kap = ic().el('span', { class: 'vt-logo' + (sinif ? ' ' + sinif : ''), role: 'img', 'aria-label': 'Drovalis' });
    var svg = typeof Drovalis.logo === 'function' ? ic().cagir(function () { return Drovalis.logo(tur); }) : null;
    var golge = kap.attachShadow ? kap.attachShadow({ mode: 'open' }) : kap;
    var stil = document.createElement('style');
    stil.textContent = ':host{display:inline-block;line-height:0}svg{width:100%;height:100%;display:block}';
    golge.appendChild(stil);
    if (svg && svg.nodeType === 1) {
      svg.setAttribute('aria-hidden', 'true');
      golge.appendChild(svg);
    }
    return kap;
  }

  function logoYerlestir(hedef, tur) {
    var oge = ic().bul(hedef);
    if (!oge) return null;
    tur = tur || oge.getAttribute('data-vt-logo') || 'tema';
    oge.textContent = '';
    if (tur === 'acik' || tur === 'koyu') {
      oge.appendChild(logoKopyasi(tur));
    } else {
      // The light theme shows the dark-ink drawing, the dark theme the light-ink one.
      oge.appendChild(logoKopyasi('koyu', 'vt-logo--acik-temada'));
      oge.appendChild(logoKopyasi('acik', 'vt-logo--koyu-temada'));
    }
    return oge;
  }

  // ---- Tabs ----

  function sekmeleri(liste) {
    return Array.prototype.filter.call(liste.querySelectorAll('[role="tab"]'), function (s) {
      return s.closest('.vt-sekmeler') === liste;
    });
  }

  function sekmeSec(sekme, odakla) {
    var liste = sekme.closest('.vt-sekmeler');
    if (!liste) return;
    sekmeleri(liste).forEach(function (s) {
      var secili = s === sekme;
      s.setAttribute('aria-selected', secili ? 'true' : 'false');
      s.setAttribute('tabindex', secili ? '0' : '-1');
      var panel = document.getElementById(s.getAttribute('aria-controls') || '');
      if (panel) panel.hidden = !secili;
    });
    if (odakla) ic().odakla(sekme);
    sekme.dispatchEvent(new CustomEvent('vt-sekme', { bubbles: true, detail: { sekme: sekme, kimlik: sekme.id } }));
  }

  function sekmeTusu(e) {
    var sekme = e.target.closest && e.target.closest('.vt-sekmeler [role="tab"]');
    if (!sekme || e.altKey || e.ctrlKey || e.metaKey) return;
    var gorunen = sekmeleri(sekme.closest('.vt-sekmeler')).filter(function (s) { return !s.hidden && !s.disabled; });
    var i = gorunen.indexOf(sekme);
    var yeni = null;
    if (e.key === 'ArrowRight') yeni = gorunen[(i + 1) % gorunen.length];
    else if (e.key === 'ArrowLeft') yeni = gorunen[(i - 1 + gorunen.length) % gorunen.length];
    else if (e.key === 'Home') yeni = gorunen[0];
    else if (e.key === 'End') yeni = gorunen[gorunen.length - 1];
    if (!yeni) return;
    e.preventDefault();
    sekmeSec(yeni, true);
  }

  // ---- Drop-downs and sections (data-vt-acilir) ----

  var acikAcilir = null; // { menu, dugme } of the open drop-down menu

  function acilirMenuMu(hedef) {
    return hedef.classList.contains('vt-acilir-menu') || hedef.getAttribute('role') === 'menu';
  }

  function acilirKapat(odakDonsun) {
    if (!acikAcilir) return false;
    var a = acikAcilir;
    acikAcilir = null;
    a.menu.hidden = true;
    a.dugme.setAttribute('aria-expanded', 'false');
    if (odakDonsun) ic().odakla(a.dugme);
    return true;
  }

  function acilirDegistir(dugme) {
    var hedef = document.getElementById(dugme.getAttribute('data-vt-acilir'));
    if (!hedef) return;
    var acilacak = hedef.hidden;
    if (acikAcilir && acikAcilir.menu !== hedef) acilirKapat(false);
    hedef.hidden = !acilacak;
    dugme.setAttribute('aria-expanded', acilacak ? 'true' : 'false');
    if (acilirMenuMu(hedef)) {
      acikAcilir = acilacak ? { menu: hedef, dugme: dugme } : null;
      if (acilacak) {
        var ilk = ic().odaklanabilirler(hedef)[0];
        if (ilk) ic().odakla(ilk);
      }
    }
  }

  // ---- Password fields ----

  function sifreDegistir(dugme) {
    var hedefAdi = dugme.getAttribute('data-vt-sifre-goster');
    var alan = (hedefAdi && document.getElementById(hedefAdi)) ||
      (dugme.parentElement && dugme.parentElement.querySelector('input[type="password"], input[data-vt-sifre]'));
    if (!alan) return;
    var gosterilecek = alan.type === 'password';
    alan.setAttribute('data-vt-sifre', '');
    alan.type = gosterilecek ? 'text' : 'password';
    dugme.textContent = gosterilecek ? 'Gizle' : 'Göster';
    dugme.setAttribute('aria-label', gosterilecek ? 'Şifreyi gizle' : 'Şifreyi göster');
    dugme.setAttribute('aria-pressed', gosterilecek ? 'true' : 'false');
  }

  // ---- Clicks by attribute (also for elements added later) ----

  function tiklama(e) {
    if (e.defaultPrevented || e.button) return;
    var t = e.target && e.target.nodeType === 1 ? e.target : e.target && e.target.parentElement;
    if (!t) return;
    var o;
    if ((o = t.closest('[data-vt-kisayollar]'))) {
      e.preventDefault();
      if (typeof Drovalis.kisayollariGoster === 'function') Drovalis.kisayollariGoster();
    } else if ((o = t.closest('[data-vt-ac]'))) {
      e.preventDefault();
      Drovalis.ac(o.getAttribute('data-vt-ac'));
    } else if ((o = t.closest('[data-vt-kapat]')) && o.closest('.vt-katman')) {
      e.preventDefault();
      Drovalis.kapat(o.closest('.vt-katman'), 'dugme');
    } else if ((o = t.closest('.vt-katman > .vt-karartma'))) {
      Drovalis.kapat(o.parentElement, 'dugme');
    } else if ((o = t.closest('[data-vt-menu-ac]'))) {
      e.preventDefault();
      Drovalis.menuAc();
    } else if ((o = t.closest('[data-vt-menu-kapat]'))) {
      e.preventDefault();
      Drovalis.menuKapat();
    } else if ((o = t.closest('[data-vt-sifre-goster]'))) {
      e.preventDefault();
      sifreDegistir(o);
    } else if ((o = t.closest('.vt-sekmeler [role="tab"]'))) {
      sekmeSec(o, false);
    } else if ((o = t.closest('[data-vt-acilir]'))) {
      e.preventDefault();
      acilirDegistir(o);
      return;
    }
    // An open drop-down closes on a click outside it or on an action inside it.
    if (acikAcilir && !acikAcilir.dugme.contains(t)) {
      if (!acikAcilir.menu.contains(t) || t.closest('a[href], button, [role="menuitem"]')) acilirKapat(false);
    }
    // Following a link in the phone menu closes the menu.
    if (t.closest('.vt-kabuk--menu-acik .vt-kenar a[href]')) Drovalis.menuKapat();
  }

  function degisiklik(e) {
    var t = e.target;
    if (!t || t.nodeType !== 1) return;
    if (t.hasAttribute('data-vt-tema')) {
      if (t.type === 'radio' && !t.checked) return;
      temaAyarla(t.value);
    } else if (t.hasAttribute('data-vt-bildirim-kalici') && typeof Drovalis.bildirimKalici === 'function') {
      Drovalis.bildirimKalici(!!t.checked);
    }
  }

  function odakGirdi(e) {
    if (!acikAcilir) return;
    var t = e.target;
    if (!acikAcilir.menu.contains(t) && !acikAcilir.dugme.contains(t)) acilirKapat(false);
  }

  // ---- Scrolling tables and truncated names ----

  var KESILEN = '.vt-menu__ad, .vt-firma-karti__ad, .vt-firma-secici__ad, .vt-ust-cubuk__ad, .vt-alt-cubuk__etiket';
  var bakimBekliyor = false;

  function tabloAdi(tablo) {
    if (!tablo) return '';
    if (tablo.getAttribute('aria-label')) return tablo.getAttribute('aria-label');
    var lb = tablo.getAttribute('aria-labelledby');
    if (lb) {
      return lb.split(/\s+/).map(function (k) { var o = document.getElementById(k); return o ? o.textContent : ''; })
        .join(' ').replace(/\s+/g, ' ').trim();
    }
    return tablo.caption ? tablo.caption.textContent.replace(/\s+/g, ' ').trim() : '';
  }

  function kaydirmaKutusu(kutu) {
    var kayiyor = kutu.scrollWidth > kutu.clientWidth + 1;
    var bizim = kutu.hasAttribute('data-vt-kaydirma');
    if (!bizim && kutu.hasAttribute('tabindex')) return; // the page set its own tab stop
    if (kayiyor && ic().odaklanabilirler(kutu).length === 0) {
      if (bizim) return;
      kutu.setAttribute('data-vt-kaydirma', '');
      kutu.setAttribute('tabindex', '0');
      var ad = tabloAdi(kutu.querySelector('table'));
      if (ad && !kutu.hasAttribute('role')) {
        kutu.setAttribute('role', 'region');
        kutu.setAttribute('aria-label', ad);
        kutu.setAttribute('data-vt-kaydirma', 'bolge');
      }
    } else if (bizim) {
      if (kutu.getAttribute('data-vt-kaydirma') === 'bolge') {
        kutu.removeAttribute('role');
        kutu.removeAttribute('aria-label');
      }
      kutu.removeAttribute('tabindex');
      kutu.removeAttribute('data-vt-kaydirma');
    }
  }

  // Hidden, or clipped to a point the way visually hidden text is.
  function gorselGizli(o) {
    if (!ic().gorunur(o)) return true;
    if (!document.documentElement.clientWidth) return false; // no layout to measure
    var r = o.getBoundingClientRect();
    return r.width <= 1 || r.height <= 1;
  }

  function baslikSatiri(tablo) {
    var thead = tablo.tHead;
    if (!thead) return;
    var gizli = gorselGizli(thead);
    Array.prototype.forEach.call(thead.querySelectorAll('a[href], button, input, select, textarea, [tabindex]'), function (o) {
      var saklanan = o.getAttribute('data-vt-eski-sira');
      if (gizli && saklanan === null) {
        o.setAttribute('data-vt-eski-sira', o.hasAttribute('tabindex') ? o.getAttribute('tabindex') : '');
        o.setAttribute('tabindex', '-1');
      } else if (!gizli && saklanan !== null) {
        if (saklanan === '') o.removeAttribute('tabindex'); else o.setAttribute('tabindex', saklanan);
        o.removeAttribute('data-vt-eski-sira');
      }
    });
  }

  function kesilenAd(o) {
    var bizim = o.hasAttribute('data-vt-ipucu');
    if (!bizim && o.hasAttribute('title')) return; // a tooltip the page set itself
    if (o.scrollWidth > o.clientWidth + 1) {
      o.setAttribute('title', o.textContent.replace(/\s+/g, ' ').trim());
      o.setAttribute('data-vt-ipucu', '');
    } else if (bizim) {
      o.removeAttribute('title');
      o.removeAttribute('data-vt-ipucu');
    }
  }

  function tabloBakimi() {
    bakimBekliyor = false;
    Array.prototype.forEach.call(document.querySelectorAll('.vt-tablo-kaydirma'), kaydirmaKutusu);
    Array.prototype.forEach.call(document.querySelectorAll('table.vt-tablo'), baslikSatiri);
    Array.prototype.forEach.call(document.querySelectorAll(KESILEN), kesilenAd);
  }

  function bakimIste() {
    if (bakimBekliyor) return;
    bakimBekliyor = true;
    (window.requestAnimationFrame || function (f) { return setTimeout(f, 16); })(tabloBakimi);
  }

  // ---- Fonts ----

  // The faces a page draws first, asked for as soon as the kit runs: otherwise each is fetched
  // only when the first layout meets its text, and the page is laid out again as each arrives.
  // The sample text takes both subsets (Latin and Latin-extended) of every face.
  var ILK_YUZLER = [
    '400 1em "Plus Jakarta Sans"', '500 1em "Plus Jakarta Sans"', '600 1em "Plus Jakarta Sans"',
    '700 1em "Plus Jakarta Sans"', '400 1em "DM Serif Display"', '700 1em "JetBrains Mono"',
  ];

  function yaziTipleriniIste() {
    var f = document.fonts;
    if (!f || typeof f.load !== 'function') return;
    ILK_YUZLER.forEach(function (y) {
      try { f.load(y, 'Aa\u011f\u20ba').catch(function () {}); } catch (e) { /* an engine without the font API */ }
    });
  }

  // ---- Start ----

  kok.setAttribute('data-tema', tema());
  yaziTipleriniIste();

  document.addEventListener('click', tiklama);
  document.addEventListener('change', degisiklik);
  document.addEventListener('keydown', sekmeTusu);
  document.addEventListener('focusin', odakGirdi);
  window.addEventListener('resize', bakimIste);
  ic().medyaDinle(KOYU_SORGU, temaDuyur);
  ic().medyaDinle(ic().CEKMECE_MENU, function (m) {
    if (!m.matches && typeof Drovalis.menuKapat === 'function') Drovalis.menuKapat();
  });
  ic().medyaDinle(ic().DAR_EKRAN, bakimIste);

  ic().hazirOlunca(function () {
    Array.prototype.forEach.call(document.querySelectorAll('[data-vt-logo]'), function (o) {
      if (!o.firstChild) logoYerlestir(o);
    });
    temaDenetimleriniEsle(tema());
    Array.prototype.forEach.call(document.querySelectorAll('.vt-sekmeler'), function (liste) {
      var s = sekmeleri(liste);
      var secili = s.filter(function (x) { return x.getAttribute('aria-selected') === 'true'; })[0] || s[0];
      if (secili) sekmeSec(secili, false);
    });
    Array.prototype.forEach.call(document.querySelectorAll('[data-vt-menu-ac]'), function (d) {
      d.setAttribute('aria-expanded', 'false');
    });
    if (typeof MutationObserver === 'function') {
      new MutationObserver(bakimIste).observe(document.body, {
        childList: true, subtree: true, attributes: true, attributeFilter: ['hidden', 'class', 'style', 'open'],
      });
    }
    bakimIste();
  });

  Drovalis.tema = tema;
  Drovalis.temaAyarla = temaAyarla;
  Drovalis.etkinTema = etkinTema;
  Drovalis.logoYerlestir = logoYerlestir;
  Drovalis._ic.acilirKapat = acilirKapat;
  Drovalis._ic.sekmeSec = sekmeSec;
})();
