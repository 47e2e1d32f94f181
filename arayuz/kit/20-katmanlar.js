(function () {
  // Modal layers with a focus trap, the confirmation dialog, toasts, banners, the phone menu
  // and the keys that go with them.
  var yigin = []; // open layers, oldest first; the last one is the only usable one
  var kitinInertleri = [];
  var SESSIZ_ETIKETLER = { SCRIPT: 1, STYLE: 1, LINK: 1, TEMPLATE: 1, META: 1, NOSCRIPT: 1 };

  function ic() { return Drovalis._ic; }
  function el(a, b, c) { return Drovalis._ic.el(a, b, c); }

  function ust() { return yigin.length ? yigin[yigin.length - 1] : null; }

  // A layer taken off the page without being closed must not leave the rest of the page inert.
  function ayikla() {
    var kalan = yigin.filter(function (k) { return k.kok.isConnected; });
    if (kalan.length === yigin.length) return;
    yigin = kalan;
    if (menu && !menu.kok.isConnected) menu = null;
    inertYenile();
  }

  function kayitBul(kok) {
    for (var i = 0; i < yigin.length; i++) if (yigin[i].kok === kok) return yigin[i];
    return null;
  }

  function katmanBul(hedef) {
    var o = ic().bul(hedef);
    return o ? o.closest('.vt-katman') : null;
  }

  // ---- Inert: only the top layer can be used ----

  function inertYenile() {
    kitinInertleri.forEach(function (o) { o.removeAttribute('inert'); });
    kitinInertleri = [];
    var u = ust();
    if (!u) return;
    for (var o = u.kok; o && o !== document.body && o.parentElement; o = o.parentElement) {
      Array.prototype.forEach.call(o.parentElement.children, function (k) {
        if (k === o || SESSIZ_ETIKETLER[k.tagName] || k.hasAttribute('inert')) return;
        if (k.classList.contains('vt-bildirimler') || k.classList.contains('vt-kenar-karartma')) return;
        k.setAttribute('inert', '');
        kitinInertleri.push(k);
      });
    }
  }

  // ---- Opening and closing ----

  function ilkOdakBul(pencere, secenek) {
    var o = secenek && ic().bul(secenek);
    if (o && pencere.contains(o)) return o;
    var adaylar = [
      pencere.querySelector('[data-vt-ilk-odak], [autofocus]'),
      ic().odaklanabilirler(pencere).filter(function (x) { return /^(INPUT|SELECT|TEXTAREA)$/.test(x.tagName); })[0],
      ic().odaklanabilirler(pencere)[0],
    ];
    for (var i = 0; i < adaylar.length; i++) if (adaylar[i] && ic().odaklanabilirMi(adaylar[i])) return adaylar[i];
    return pencere;
  }

  function ac(hedef, secenekler) {
    ayikla();
    var kok = katmanBul(hedef);
    if (!kok) return null;
    var acikKayit = kayitBul(kok);
    if (acikKayit) return acikKayit;
    secenekler = secenekler || {};
    var pencere = kok.querySelector('.vt-pencere, .vt-cekmece') || kok;
    if (!pencere.hasAttribute('role')) pencere.setAttribute('role', 'dialog');
    if (!pencere.hasAttribute('aria-modal')) pencere.setAttribute('aria-modal', 'true');
    if (!pencere.hasAttribute('tabindex')) pencere.setAttribute('tabindex', '-1');

    clearTimeout(kok._vtGizleme);
    kok.style.zIndex = String(60 + yigin.length);
    kok.hidden = false;
    var etkin = document.activeElement;
    var kayit = {
      kok: kok,
      pencere: pencere,
      secenekler: secenekler,
      oncekiOdak: etkin && etkin !== document.body ? etkin : null,
      kapat: function (neden) { return kapat(kok, neden); },
    };
    yigin.push(kayit);
    inertYenile();
    // Let the engine paint the closed state first, so the change animates.
    var kare = window.requestAnimationFrame || function (f) { return setTimeout(f, 16); };
    kare(function () {
      kare(function () {
        if (kayitBul(kok) !== kayit) return;
        kok.classList.add('vt-katman--acik');
        sinifiKoru(kayit);
      });
    });
    ic().odakla(ilkOdakBul(pencere, secenekler.ilkOdak));
    kok.dispatchEvent(new CustomEvent('vt-acildi', { bubbles: true }));
    return kayit;
  }

  // The page's own code may rewrite the layer's class attribute while it is open (a
  // component drawing its class again): the kit's open class is put back at once.
  function sinifiKoru(kayit) {
    if (typeof MutationObserver !== 'function') return;
    var kok = kayit.kok;
    kayit.sinifGozcusu = new MutationObserver(function () {
      if (kayitBul(kok) === kayit && !kok.classList.contains('vt-katman--acik')) kok.classList.add('vt-katman--acik');
    });
    kayit.sinifGozcusu.observe(kok, { attributes: true, attributeFilter: ['class'] });
  }

  function kapat(hedef, neden) {
    if (menu && ic().bul(hedef) === menu.kok) return menuKapat();
    var kok = katmanBul(hedef);
    var kayit = kok && kayitBul(kok);
    if (!kayit) return false;
    if (kayit.menu) { menuKapat(); return true; }
    neden = neden || 'kapat';

    // A changed protected form asks first, except when its owner closes it: after a save
    // ("kaydedildi", "react") or after the question was answered ("zorla").
    if (neden !== 'kaydedildi' && neden !== 'zorla' && neden !== 'react') {
      var koruma = typeof Drovalis.katmanKorumasi === 'function' ? Drovalis.katmanKorumasi(kok) : null;
      if (koruma && ic().cagir(function () { return koruma.degisti(); })) {
        if (kayit.soru) return false; // one question at a time
        var oncekiUst = ust();
        kayit.soru = { katman: null };
        var soru = kayit.soru;
        Promise.resolve(koruma.sor()).then(function (evet) {
          if (kayit.soru === soru) kayit.soru = null;
          if (evet && kayitBul(kok) === kayit) kapat(kok, 'zorla');
        }, function () { if (kayit.soru === soru) kayit.soru = null; });
        if (ust() !== oncekiUst) soru.katman = ust();
        return false;
      }
    }

    // The owner may close the layer while its leave question is still open: that question
    // then goes too, so nothing the owner thinks closed stays on the screen.
    if (kayit.soru) {
      var soruKatmani = kayit.soru.katman;
      kayit.soru = null;
      if (soruKatmani && kayitBul(soruKatmani.kok) === soruKatmani) kapat(soruKatmani.kok, 'vazgec');
    }

    var enUstteydi = ust() === kayit;
    if (kayit.sinifGozcusu) kayit.sinifGozcusu.disconnect();
    kok.classList.remove('vt-katman--acik');
    yigin.splice(yigin.indexOf(kayit), 1);
    var odakIcerdeydi = kok.contains(document.activeElement);
    var odagiCikar = function () {
      if (odakIcerdeydi && document.activeElement && document.activeElement.blur) document.activeElement.blur();
    };
    // `sonra`: given back later, the focus is not taken from where it went meanwhile
    var geriVer = function (sonra) {
      inertYenile();
      var bos = !document.activeElement || document.activeElement === document.body;
      if (sonra && !bos) return;
      if (kayit.oncekiOdak && kayit.oncekiOdak.isConnected && (enUstteydi || odakIcerdeydi)) {
        ic().odakla(kayit.oncekiOdak);
      } else {
        odagiCikar();
      }
    };
    if (neden === 'secildi' && typeof kayit.secenekler.secilinceBirak === 'function') {
      // The choice replaces the page: it stays inert and the focus stays away until its owner
      // says the new page is drawn (or a second has passed). Made usable and focused at once, the
      // old page was restyled whole only to be dropped.
      odagiCikar();
      var birakildi = false;
      var sure = null;
      var birak = function () {
        if (birakildi) return;
        clearTimeout(sure);
        // A layer opened meanwhile (the question before a switch) keeps the focus; the owner's
        // call once it is answered gives it back.
        if (ust()) {
          inertYenile();
          return;
        }
        birakildi = true;
        geriVer(true);
      };
      sure = setTimeout(birak, 1000);
      ic().cagir(function () { kayit.secenekler.secilinceBirak(birak); });
    } else {
      geriVer();
    }
    if (typeof kayit.secenekler.kapaninca === 'function') {
      ic().cagir(function () { kayit.secenekler.kapaninca(neden); });
    }
    kok.dispatchEvent(new CustomEvent('vt-kapandi', { bubbles: true, detail: { neden: neden } }));

    var gizle = function () {
      if (kayitBul(kok)) return; // opened again meanwhile
      kok.hidden = true;
      if (kayit.secenekler.kaldir && kok.parentNode) kok.parentNode.removeChild(kok);
    };
    if (ic().azHareket()) gizle();
    else kok._vtGizleme = setTimeout(gizle, 200);
    return true;
  }

  // ---- Confirmation ----

  function onay(s) {
    s = s || {};
    var baslikKimlik = ic().kimlik('vt-onay-baslik');
    var metinKimlik = ic().kimlik('vt-onay-metin');
    var kok;
    var kapatici = function (neden) { return function () { kapat(kok, neden); }; };
    var vazgec = el('button', { type: 'button', class: 'vt-dugme vt-dugme--cizgi', text: 'Vazgeç', onclick: kapatici('vazgec') });
    var onayla = el('button', {
      type: 'button',
      class: 'vt-dugme ' + (s.tehlikeli ? 'vt-dugme--tehlike' : 'vt-dugme--birincil'),
      text: s.onayMetni || 'Onayla',
      onclick: kapatici('onay'),
    });
    var pencere = el('div', {
      class: 'vt-pencere vt-pencere--onay vt-pencere--kucuk',
      role: 'alertdialog',
      'aria-modal': 'true',
      'aria-labelledby': baslikKimlik,
      'aria-describedby': s.aciklama ? metinKimlik : null,
      tabindex: '-1',
    }, [
      el('header', { class: 'vt-pencere__baslik' }, [
        el('h2', { id: baslikKimlik, class: 'vt-pencere__baslik-metni', text: s.baslik || 'Onaylıyor musunuz?' }),
        el('button', { type: 'button', class: 'vt-dugme vt-dugme--simge vt-dugme--metin', 'aria-label': 'Kapat', onclick: kapatici('kapat') },
          ic().simge('carpi')),
      ]),
      s.aciklama ? el('div', { class: 'vt-pencere__govde' }, el('p', { id: metinKimlik, class: 'vt-pencere__metin', text: s.aciklama })) : null,
      el('footer', { class: 'vt-pencere__alt' }, s.ikinciMetin
        ? [vazgec, el('button', { type: 'button', class: 'vt-dugme vt-dugme--birincil', text: s.ikinciMetin, onclick: kapatici('ikinci') }), onayla]
        : [vazgec, onayla]),
    ]);
    kok = el('div', { class: 'vt-katman vt-katman--onay', lang: 'tr', hidden: true }, [
      el('div', { class: 'vt-karartma', onclick: kapatici('vazgec') }),
      pencere,
    ]);
    document.body.appendChild(kok);
    return new Promise(function (coz) {
      // With a second choice (ikinciMetin) that choice answers 'ikinci'; otherwise true or false.
      ac(kok, { ilkOdak: vazgec, kaldir: true, kapaninca: function (neden) { coz(s.ikinciMetin && neden === 'ikinci' ? 'ikinci' : neden === 'onay'); } });
    });
  }

  // ---- Toasts ----

  // Kinds, durations and limits of toasts (kit-bildirim.json, carried in by the build); banners
  // share the kinds and their icons.
  function B() { return VERI.kitBildirim; }
  function turu(t) { return Object.prototype.hasOwnProperty.call(B().turler, t) ? t : B().varsayilanTur; }
  function turSimgesi(t) { return B().turler[turu(t)].simge; }
  function hepKalir(t) { return B().turler[turu(t)].kalici === true; }
  function acilDuyuru(t) { return B().turler[turu(t)].canli === 'assertive'; }
  var kap = null;

  function kapsayici() {
    if (kap && kap.isConnected) return kap;
    kap = document.querySelector('.vt-bildirimler');
    if (!kap) {
      kap = el('div', { class: 'vt-bildirimler', lang: 'tr' }, [
        el('div', { class: 'vt-gizli', role: 'status', 'aria-live': 'polite', 'data-vt-duyuru': 'nazik' }),
        el('div', { class: 'vt-gizli', role: 'alert', 'aria-live': 'assertive', 'data-vt-duyuru': 'acil' }),
      ]);
      document.body.appendChild(kap);
    }
    return kap;
  }

  // Emptying the region first makes the same text be read again.
  function duyur(metin, acil) {
    if (!document.body || !metin) return;
    var bolge = kapsayici().querySelector('[data-vt-duyuru="' + (acil ? 'acil' : 'nazik') + '"]');
    bolge.textContent = '';
    setTimeout(function () { bolge.textContent = metin; }, B().duyuruGecikmesi);
  }

  function bildirimKalici(acik) {
    var anahtar = B().kaliciAnahtari;
    if (acik === true) ic().depo.yaz(anahtar, '1');
    else if (acik === false) ic().depo.sil(anahtar);
    var durum = ic().depo.oku(anahtar) === '1';
    if (acik === true || acik === false) {
      Array.prototype.forEach.call(document.querySelectorAll('input[data-vt-bildirim-kalici]'), function (k) { k.checked = durum; });
    }
    return durum;
  }

  function bildirimSuresi(metin, tur) {
    if (hepKalir(tur) || bildirimKalici()) return null;
    var n = String(metin === undefined || metin === null ? '' : metin).length;
    var d = B().sure;
    return Math.min(d.enCok, Math.max(d.enAz, d.taban + d.karakterBasina * n));
  }

  function bildir(s) {
    if (typeof s === 'string') s = { metin: s };
    s = s || {};
    var tur = turu(s.tur);
    var metin = String(s.metin === undefined || s.metin === null ? '' : s.metin);
    var kalici = hepKalir(tur) || s.kalici === true || bildirimKalici();
    var liste = kapsayici();
    var zamanlayici = null;
    var oge;
    var kapatFn = function () {
      clearTimeout(zamanlayici);
      if (oge.parentNode) oge.parentNode.removeChild(oge);
    };
    oge = el('div', { class: 'vt-bildirim vt-bildirim--' + tur, 'data-kalici': kalici ? '1' : null }, [
      el('span', { class: 'vt-bildirim__simge' }, ic().simge(turSimgesi(tur))),
      el('div', { class: 'vt-bildirim__metin', text: metin }),
      el('button', { type: 'button', class: 'vt-bildirim__kapat', 'aria-label': B().kapatEtiketi, onclick: kapatFn }, ic().simge('carpi')),
    ]);
    liste.appendChild(oge);

    var gecici = Array.prototype.filter.call(liste.querySelectorAll('.vt-bildirim'), function (b) {
      return b.getAttribute('data-kalici') !== '1';
    });
    while (gecici.length > B().enFazlaGecici) {
      var eski = gecici.shift();
      eski.parentNode.removeChild(eski);
    }
    duyur(metin, acilDuyuru(tur));

    if (!kalici) {
      var sure = Math.max(bildirimSuresi(metin, tur) || B().sure.enAz, typeof s.sure === 'number' && isFinite(s.sure) ? s.sure : 0);
      var uzerinde = false;
      var odakta = false;
      var baslat = function () {
        clearTimeout(zamanlayici);
        if (!uzerinde && !odakta) zamanlayici = setTimeout(kapatFn, sure);
      };
      oge.addEventListener('mouseenter', function () { uzerinde = true; clearTimeout(zamanlayici); });
      oge.addEventListener('mouseleave', function () { uzerinde = false; baslat(); });
      oge.addEventListener('focusin', function () { odakta = true; clearTimeout(zamanlayici); });
      oge.addEventListener('focusout', function (e) {
        if (e.relatedTarget && oge.contains(e.relatedTarget)) return;
        odakta = false;
        baslat();
      });
      baslat();
    }
    return { oge: oge, kapat: kapatFn };
  }

  // ---- Banners ----

  function seritGoster(s) {
    s = s || {};
    var tur = turu(s.tur);
    var kimlik = s.kimlik || 'vt-serit';
    seritGizle(kimlik);
    var serit;
    var maddeler = Array.isArray(s.maddeler) ? s.maddeler.slice(0, 3) : [];
    var islemler = Array.isArray(s.islemler) ? s.islemler : [];
    serit = el('section', { id: kimlik, class: 'vt-serit vt-serit--' + tur, lang: 'tr', 'aria-label': s.baslik || null }, [
      el('span', { class: 'vt-serit__simge' }, ic().simge(turSimgesi(tur))),
      el('div', { class: 'vt-serit__govde' }, [
        s.baslik ? el('p', { class: 'vt-serit__baslik', text: s.baslik }) : null,
        s.metin ? el('p', { class: 'vt-serit__metin', text: s.metin }) : null,
        maddeler.length ? el('ul', { class: 'vt-serit__maddeler' }, maddeler.map(function (m) { return el('li', { text: m }); })) : null,
      ]),
      islemler.length ? el('div', { class: 'vt-serit__islemler' }, islemler.map(function (i) {
        var birincil = i.birincil || i.tur === 'birincil';
        var fn = i.tikla || i.islem;
        return el('button', {
          type: 'button',
          class: 'vt-dugme vt-dugme--kucuk ' + (birincil ? 'vt-dugme--birincil' : 'vt-dugme--cizgi'),
          text: i.metin,
          onclick: function () { if (typeof fn === 'function') fn(serit); },
        });
      })) : null,
    ]);
    var yer = ic().yerBul(s.yer, 'data-vt-serit-yeri');
    yer.insertBefore(serit, yer.firstChild);
    if (!s.sessiz) duyur(s.baslik || s.metin, tur === 'hata');
    return serit;
  }

  function seritGizle(hedef) {
    var o = ic().bul(hedef);
    if (o && o.parentNode) o.parentNode.removeChild(o);
  }

  // ---- Phone menu ----

  var menu = null; // the phone menu's record while it is open

  function menuAc() {
    if (menu || !ic().medya(ic().CEKMECE_MENU)) return false;
    var kabuk = document.querySelector('.vt-kabuk');
    var kenar = kabuk && kabuk.querySelector('.vt-kenar');
    if (!kenar) return false;
    var karartma = kabuk.querySelector('.vt-kenar-karartma');
    if (!karartma) {
      karartma = el('div', { class: 'vt-kenar-karartma', onclick: function () { menuKapat(); } });
      kabuk.appendChild(karartma);
    }
    var eklenen = [];
    [['role', 'dialog'], ['aria-modal', 'true'], ['aria-label', 'Menü']].forEach(function (a) {
      if (!kenar.hasAttribute(a[0])) { kenar.setAttribute(a[0], a[1]); eklenen.push(a[0]); }
    });
    var etkin = document.activeElement;
    menu = { kok: kenar, pencere: kenar, menu: true, eklenen: eklenen, secenekler: {}, oncekiOdak: etkin && etkin !== document.body ? etkin : null };
    kabuk.classList.add('vt-kabuk--menu-acik');
    yigin.push(menu);
    inertYenile();
    Array.prototype.forEach.call(document.querySelectorAll('[data-vt-menu-ac]'), function (d) { d.setAttribute('aria-expanded', 'true'); });
    var ilk = ic().odaklanabilirler(kenar)[0];
    ic().odakla(ilk || kenar);
    return true;
  }

  function menuKapat() {
    if (!menu) return false;
    var m = menu;
    menu = null;
    var kabuk = m.kok.closest('.vt-kabuk');
    if (kabuk) kabuk.classList.remove('vt-kabuk--menu-acik');
    m.eklenen.forEach(function (a) { m.kok.removeAttribute(a); });
    var i = yigin.indexOf(m);
    if (i >= 0) yigin.splice(i, 1);
    inertYenile();
    Array.prototype.forEach.call(document.querySelectorAll('[data-vt-menu-ac]'), function (d) { d.setAttribute('aria-expanded', 'false'); });
    if (m.oncekiOdak && m.oncekiOdak.isConnected && ic().odaklanabilirMi(m.oncekiOdak)) ic().odakla(m.oncekiOdak);
    return true;
  }

  // ---- Keys ----

  function yaziAlaniMi(o) {
    if (!o || o.nodeType !== 1) return false;
    if (o.isContentEditable || o.tagName === 'TEXTAREA' || o.tagName === 'SELECT') return true;
    if (o.tagName !== 'INPUT') return false;
    return !/^(checkbox|radio|button|submit|reset|range|color|file|image)$/.test(o.type);
  }

  function sekmeDongusu(e, u) {
    var liste = ic().odaklanabilirler(u.pencere);
    e.preventDefault();
    if (!liste.length) { ic().odakla(u.pencere); return; }
    var etkin = document.activeElement;
    var i = liste.indexOf(etkin);
    var icerde = u.pencere.contains(etkin);
    var sonraki;
    if (e.shiftKey) sonraki = !icerde || i <= 0 ? liste[liste.length - 1] : liste[i - 1];
    else sonraki = !icerde || i < 0 || i === liste.length - 1 ? liste[0] : liste[i + 1];
    ic().odakla(sonraki);
  }

  function aramaKutusu() {
    var u = ust();
    var kok = u ? u.pencere : document;
    var adaylar = kok.querySelectorAll('[data-vt-ara]');
    for (var i = 0; i < adaylar.length; i++) if (ic().gorunur(adaylar[i]) && !adaylar[i].closest('[inert]')) return adaylar[i];
    return null;
  }

  function formuGonder(e) {
    var etkin = document.activeElement;
    var form = etkin && etkin.closest ? etkin.closest('form') : null;
    var u = ust();
    if (!form && u) form = u.pencere.tagName === 'FORM' ? u.pencere : u.pencere.querySelector('form') || u.pencere.closest('form');
    if (!form) return;
    e.preventDefault();
    var dugme = form.querySelector('button[type="submit"], input[type="submit"], button:not([type])');
    if (dugme && dugme.disabled) return; // saving already
    if (typeof form.requestSubmit === 'function') {
      try { form.requestSubmit(dugme || undefined); return; } catch (hata) { /* old engines */ }
    }
    form.dispatchEvent(new Event('submit', { bubbles: true, cancelable: true }));
  }

  function tus(e) {
    if (e.defaultPrevented || e.isComposing) return;
    ayikla();
    var u = ust();
    if (e.key === 'Escape') {
      if (u) {
        e.preventDefault();
        if (u.menu) menuKapat(); else kapat(u.kok, 'esc');
        return;
      }
      if (ic().acilirKapat && ic().acilirKapat(true)) { e.preventDefault(); return; }
    }
    if (e.key === 'Tab' && u && !e.ctrlKey && !e.altKey && !e.metaKey) { sekmeDongusu(e, u); return; }

    if (e.key === 'F1' && !e.ctrlKey && !e.altKey) {
      var kilavuz = document.querySelector('[data-vt-kilavuz]');
      if (kilavuz) { e.preventDefault(); kilavuz.click(); }
      return;
    }
    var harf = (e.key || '').toLowerCase();
    var ctrlF = (e.ctrlKey || e.metaKey) && !e.altKey && !e.shiftKey && harf === 'f';
    var egik = e.key === '/' && !e.ctrlKey && !e.metaKey && !e.altKey && !yaziAlaniMi(e.target) &&
      ic().depo.oku('vt-tek-tus') !== 'kapali';
    if (ctrlF || egik) {
      var kutu = aramaKutusu();
      if (!kutu || (ctrlF && document.activeElement === kutu)) return; // the browser's own find
      e.preventDefault();
      ic().odakla(kutu);
      if (typeof kutu.select === 'function') kutu.select();
      return;
    }
    if ((e.ctrlKey || e.metaKey) && !e.altKey && (harf === 's' || e.key === 'Enter')) formuGonder(e);
  }

  // Focus that lands outside the top window is brought back into it.
  function odakGeldi(e) {
    ayikla();
    var u = ust();
    if (!u || !e.target || e.target === document || e.target === window) return;
    if (u.pencere.contains(e.target)) return;
    if (e.target.closest && e.target.closest('.vt-bildirimler')) return;
    ic().odakla(ic().odaklanabilirler(u.pencere)[0] || u.pencere);
  }

  document.addEventListener('keydown', tus);
  document.addEventListener('focusin', odakGeldi);
  ic().hazirOlunca(function () {
    if (document.body) kapsayici();
    var kalici = bildirimKalici();
    Array.prototype.forEach.call(document.querySelectorAll('input[data-vt-bildirim-kalici]'), function (k) { k.checked = kalici; });
  });

  Drovalis.ac = ac;
  Drovalis.kapat = kapat;
  Drovalis.onay = onay;
  Drovalis.bildir = bildir;
  Drovalis.bildirimSuresi = bildirimSuresi;
  Drovalis.bildirimKalici = bildirimKalici;
  Drovalis.seritGoster = seritGoster;
  Drovalis.seritGizle = seritGizle;
  Drovalis.menuAc = menuAc;
  Drovalis.menuKapat = menuKapat;
  Drovalis._ic.duyur = duyur;
  Drovalis._ic.acikKatmanlar = function () { ayikla(); return yigin.slice(); };
})();
