(function () {
  // Ready-made screens: firm picker, what's new, first steps, the help area and the shortcuts window.
  function ic() { return Drovalis._ic; }
  function el(a, b, c) { return Drovalis._ic.el(a, b, c); }

  // The kit's fixed texts (davranis-metinleri.json, carried in by the build).
  function M() { return VERI.davranisMetinleri; }

  function aramaMetni(s) {
    if (typeof Drovalis.aramaMetni === 'function') return Drovalis.aramaMetni(s);
    return String(s === undefined || s === null ? '' : s).toLocaleLowerCase('tr').replace(/\s+/g, ' ').trim();
  }

  function karsilastir(a, b) {
    if (typeof Drovalis.karsilastir === 'function') return Drovalis.karsilastir(a, b);
    return String(a).localeCompare(String(b), 'tr');
  }

  function basHarfler(ad) {
    return typeof Drovalis.basHarfler === 'function' ? Drovalis.basHarfler(ad) : String(ad || '').slice(0, 2).toLocaleUpperCase('tr');
  }

  // A window in a layer that is taken off the page once closed.
  function pencereKur(s) {
    var baslikKimlik = ic().kimlik('vt-pencere-baslik');
    var kok;
    var pencere = el('div', {
      class: 'vt-pencere' + (s.sinif ? ' ' + s.sinif : ''),
      role: 'dialog',
      'aria-modal': 'true',
      'aria-labelledby': baslikKimlik,
      tabindex: '-1',
    }, [
      el('header', { class: 'vt-pencere__baslik' }, [
        el('h2', { id: baslikKimlik, class: 'vt-pencere__baslik-metni', text: s.baslik }),
        el('button', {
          type: 'button', class: 'vt-dugme vt-dugme--simge vt-dugme--metin', 'aria-label': 'Kapat',
          onclick: function () { Drovalis.kapat(kok, 'kapat'); },
        }, ic().simge('carpi')),
      ]),
      el('div', { class: 'vt-pencere__govde' }, s.govde),
      s.alt ? el('footer', { class: 'vt-pencere__alt' }, s.alt) : null,
    ]);
    kok = el('div', { class: 'vt-katman vt-katman--ust', lang: 'tr', hidden: true }, [el('div', { class: 'vt-karartma' }), pencere]);
    document.body.appendChild(kok);
    return { kok: kok, pencere: pencere };
  }

  // ---- Recent firms ----

  function sonListe(anahtar) {
    try {
      var d = JSON.parse(ic().depo.oku(anahtar || 'vt-son-firmalar'));
      return Array.isArray(d) ? d.filter(function (x) { return typeof x === 'string'; }) : [];
    } catch (e) {
      return [];
    }
  }

  function firmaKullanildi(id, anahtar) {
    if (id === undefined || id === null || id === '') return;
    id = String(id);
    var liste = sonListe(anahtar).filter(function (x) { return x !== id; });
    liste.unshift(id);
    ic().depo.yaz(anahtar || 'vt-son-firmalar', JSON.stringify(liste.slice(0, 5)));
  }

  // ---- Firm picker ----

  function firmaSec(s) {
    s = s || {};
    var firmalar = (Array.isArray(s.firmalar) ? s.firmalar : []).filter(function (f) {
      return f && f.id !== undefined && f.id !== null && f.id !== '';
    });
    var tumu = firmalar.slice().sort(function (a, b) { return karsilastir(a.ad || '', b.ad || ''); });
    var kimlikle = {};
    firmalar.forEach(function (f) { kimlikle[String(f.id)] = f; });
    var son = sonListe(s.sonKullanilanlarAnahtari).filter(function (id) { return kimlikle[id]; }).slice(0, 5)
      .map(function (id) { return kimlikle[id]; });

    var listeKimlik = ic().kimlik('vt-firma-listesi');
    var secilen = null;
    var satirlar = []; // [{ oge, firma }]
    var etkin = 0;
    var bosDuyuruldu = false;
    var katman;

    var kutu = el('input', {
      type: 'text',
      class: 'vt-girdi vt-arama vt-firma-secici__ara',
      role: 'combobox',
      'aria-label': 'Firma ara: ad ya da VKN',
      'aria-autocomplete': 'list',
      'aria-expanded': 'true',
      'aria-controls': listeKimlik,
      placeholder: 'Ad ya da VKN yazın',
      autocomplete: 'off',
      spellcheck: 'false',
      autocapitalize: 'off',
      'data-vt-ilk-odak': '',
    });
    var liste = el('div', { id: listeKimlik, class: 'vt-firma-secici__liste', role: 'listbox', 'aria-label': 'Firmalar' });
    var bos = el('p', { class: 'vt-firma-secici__bos', hidden: true, text: 'Bu aramayla firma bulunamadı.' });

    function sec(firma) {
      secilen = firma;
      Drovalis.kapat(katman.kok, 'secildi');
    }

    function etkinlestir(i) {
      if (!satirlar.length) { kutu.removeAttribute('aria-activedescendant'); return; }
      etkin = Math.max(0, Math.min(satirlar.length - 1, i));
      satirlar.forEach(function (r, j) {
        r.oge.setAttribute('aria-selected', j === etkin ? 'true' : 'false');
        r.oge.classList.toggle('vt-firma-secici__satir--etkin', j === etkin);
      });
      var o = satirlar[etkin].oge;
      kutu.setAttribute('aria-activedescendant', o.id);
      if (typeof o.scrollIntoView === 'function') o.scrollIntoView({ block: 'nearest' });
    }

    function satir(f) {
      var secili = s.seciliId !== undefined && s.seciliId !== null && String(f.id) === String(s.seciliId);
      var vkn = f.vkn ? String(f.vkn) : '';
      var oge = el('div', {
        id: ic().kimlik('vt-firma-satir'),
        class: 'vt-firma-secici__satir' + (secili ? ' vt-firma-secici__satir--secili' : ''),
        role: 'option',
        'aria-selected': 'false',
        onmousedown: function (e) { e.preventDefault(); }, // the focus stays in the field
        onclick: function () { sec(f); },
      }, [
        el('span', { class: 'vt-firma-secici__bas', 'aria-hidden': 'true', text: basHarfler(f.ad || '') }),
        el('span', { class: 'vt-firma-secici__yazi' }, [
          el('span', { class: 'vt-firma-secici__ad', text: f.ad || '' }),
          vkn ? el('span', { class: 'vt-firma-secici__vkn' }, [el('span', { class: 'vt-gizli', text: 'VKN ' }), vkn]) : null,
        ]),
        secili ? el('span', { class: 'vt-firma-secici__isaret' }, [ic().simge('onay'), el('span', { class: 'vt-gizli', text: ', şu an seçili' })]) : null,
      ]);
      satirlar.push({ oge: oge, firma: f });
      return oge;
    }

    function grup(baslik, firmalarGrubu) {
      var k = ic().kimlik('vt-firma-grup');
      return el('div', { class: 'vt-firma-secici__grup', role: 'group', 'aria-labelledby': k }, [
        el('div', { id: k, class: 'vt-firma-secici__grup-basligi', role: 'presentation', text: baslik }),
        firmalarGrubu.slice(0, 500).map(satir),
      ]);
    }

    function ciz() {
      var deger = kutu.value;
      var sorgu = aramaMetni(deger);
      var rakamSorgu = /^[\d\s]+$/.test(deger) ? deger.replace(/\D/g, '') : '';
      satirlar = [];
      liste.textContent = '';
      if (!sorgu) {
        if (son.length) liste.appendChild(grup('Son kullanılanlar', son));
        if (tumu.length) liste.appendChild(grup('Tüm firmalar (A–Z)', tumu));
      } else {
        var bulunan = tumu.filter(function (f) {
          if (aramaMetni(f.ad || '').indexOf(sorgu) >= 0) return true;
          return rakamSorgu !== '' && String(f.vkn || '').replace(/\D/g, '').indexOf(rakamSorgu) >= 0;
        });
        if (bulunan.length) liste.appendChild(grup('Tüm firmalar (A–Z)', bulunan));
      }
      liste.hidden = satirlar.length === 0;
      kutu.setAttribute('aria-expanded', satirlar.length ? 'true' : 'false');
      var bosGoster = !!sorgu && satirlar.length === 0;
      bos.hidden = !bosGoster;
      if (bosGoster && !bosDuyuruldu) { ic().duyur(bos.textContent); bosDuyuruldu = true; }
      if (!bosGoster) bosDuyuruldu = false;
      etkinlestir(0);
    }

    kutu.addEventListener('input', ciz);
    kutu.addEventListener('keydown', function (e) {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      if (e.key === 'ArrowDown') { e.preventDefault(); etkinlestir(etkin + 1); }
      else if (e.key === 'ArrowUp') { e.preventDefault(); etkinlestir(etkin - 1); }
      else if (e.key === 'Enter') {
        e.preventDefault();
        if (satirlar[etkin]) sec(satirlar[etkin].firma);
      }
    });

    var alt = [el('span', { class: 'vt-firma-secici__ipucu', text: '↑ ↓ ile gezinin, Enter ile seçin' })];
    if (typeof s.yonetUrl === 'string' && s.yonetUrl) {
      alt.push(el('a', { class: 'vt-dugme vt-dugme--cizgi', href: s.yonetUrl, text: 'Firmaları yönet' }));
    } else if (typeof s.yonetUrl === 'function') {
      alt.push(el('button', {
        type: 'button', class: 'vt-dugme vt-dugme--cizgi', text: 'Firmaları yönet',
        onclick: function () { Drovalis.kapat(katman.kok, 'kapat'); s.yonetUrl(); },
      }));
    }
    if (typeof s.yeniFirma === 'function') {
      alt.push(el('button', {
        type: 'button', class: 'vt-dugme vt-dugme--birincil',
        onclick: function () { Drovalis.kapat(katman.kok, 'kapat'); s.yeniFirma(); },
      }, [ic().simge('arti'), 'Yeni firma']));
    }

    katman = pencereKur({
      baslik: 'Firma seçin',
      sinif: 'vt-pencere--firma-sec',
      govde: [kutu, liste, bos],
      alt: el('div', { class: 'vt-firma-secici__alt' }, alt),
    });
    ciz();
    return new Promise(function (coz) {
      Drovalis.ac(katman.kok, {
        ilkOdak: kutu,
        kaldir: true,
        // s.secilinceBirak(birak): a choice changes the caller's page, which calls birak() once
        // the new one is drawn
        secilinceBirak: typeof s.secilinceBirak === 'function' ? s.secilinceBirak : null,
        kapaninca: function () {
          if (secilen) firmaKullanildi(secilen.id, s.sonKullanilanlarAnahtari);
          coz(secilen);
        },
      });
    });
  }

  // ---- Release notes for one platform ----

  var ONEK = {
    masaustu: /^web\s*:/i,
    web: /^(masaüstü|masaustu)\s*:/i,
  };

  function maddeMetni(m) {
    if (m && typeof m === 'object') return String(m.baslik || '') + ':';
    return String(m === undefined || m === null ? '' : m);
  }

  function notlariSuz(notlar, platform) {
    var desen = ONEK[platform];
    return (Array.isArray(notlar) ? notlar : []).map(function (n) {
      var maddeler = (n && Array.isArray(n.maddeler) ? n.maddeler : []).filter(function (m) {
        if (m === null || m === undefined || m === '') return false;
        return !desen || !desen.test(maddeMetni(m).trim());
      });
      return { surum: n && n.surum, tarih: n && n.tarih, maddeler: maddeler };
    }).filter(function (n) { return n.maddeler.length > 0; });
  }

  function maddeOgesi(m) {
    if (m && typeof m === 'object') {
      return el('li', {}, [el('strong', { text: String(m.baslik || '') + ':' }), m.aciklama ? ' ' + m.aciklama : '']);
    }
    return el('li', { text: String(m) });
  }

  // ---- What's new ----

  function yenilikler(s) {
    s = s || {};
    var surum = s.surum ? String(s.surum) : '';
    if (!surum) return Promise.resolve(false);
    if (!s.zorla && ic().depo.oku('vt-yenilikler') === surum) return Promise.resolve(false);
    var notlar = Array.isArray(s.notlar) ? s.notlar : Array.isArray(s.maddeler) ? [{ surum: surum, maddeler: s.maddeler }] : [];
    var kalan = notlariSuz(notlar, s.platform);
    ic().depo.yaz('vt-yenilikler', surum);
    if (!kalan.length) return Promise.resolve(false);

    var govde = kalan.map(function (n) {
      var baslik = 'Sürüm ' + (n.surum || surum);
      if (kalan.length > 1) {
        var t = n.tarih ? ic().tarihGoster(n.tarih) : '';
        if (t) baslik += ' · ' + t;
      }
      return el('section', { class: 'vt-yenilikler__surum' }, [
        el('h3', { class: 'vt-yenilikler__baslik', text: baslik }),
        el('ul', { class: 'vt-yenilikler__maddeler' }, n.maddeler.map(maddeOgesi)),
      ]);
    });
    var katman;
    var tamam = el('button', {
      type: 'button', class: 'vt-dugme vt-dugme--birincil', text: 'Tamam',
      onclick: function () { Drovalis.kapat(katman.kok, 'tamam'); },
    });
    katman = pencereKur({ baslik: 'Bu sürümde neler var', sinif: 'vt-pencere--yenilikler', govde: govde, alt: tamam });
    return new Promise(function (coz) {
      Drovalis.ac(katman.kok, { ilkOdak: tamam, kaldir: true, kapaninca: function () { coz(true); } });
    });
  }

  // ---- First steps ----

  function ilkAdimlar(s) {
    s = s || {};
    var kimlik = s.kimlik || 'vt-ilk-adimlar';
    var maddeler;
    var baslikKimlik = ic().kimlik('vt-ilk-adimlar-baslik');
    var liste = el('ol', { class: 'vt-ilk-adimlar__liste' });
    var durum = el('p', { class: 'vt-ilk-adimlar__durum', hidden: true, text: M().ilk_adimlar.hazir });
    var kart;

    function sayiDenetle(m) {
      if (!Array.isArray(m) || m.length < 3 || m.length > 5) throw new Error('VT_ILK_ADIMLAR_SAYI');
    }

    function tamamMi() {
      return maddeler.every(function (m) { return !!m.tamam; });
    }

    function ciz() {
      liste.textContent = '';
      maddeler.forEach(function (m, i) {
        var icerik = [el('span', { class: 'vt-ilk-adimlar__metin', text: m.metin }),
          m.tamam ? el('span', { class: 'vt-gizli', text: ' (' + M().ilk_adimlar.tamamlandi + ')' }) : null,
          ic().simge('sag', null, 'vt-ilk-adimlar__ok')];
        var eylem = m.adres
          ? el('a', { class: 'vt-ilk-adimlar__eylem', href: m.adres }, icerik)
          : el('button', {
            type: 'button', class: 'vt-ilk-adimlar__eylem',
            onclick: function () { if (typeof m.tikla === 'function') m.tikla(m); },
          }, icerik);
        liste.appendChild(el('li', { class: 'vt-ilk-adimlar__madde' + (m.tamam ? ' vt-ilk-adimlar__madde--tamam' : ''), 'data-kimlik': m.kimlik || null }, [
          el('span', { class: 'vt-ilk-adimlar__isaret', 'aria-hidden': 'true' }, m.tamam ? ic().simge('onay') : String(i + 1)),
          eylem,
        ]));
      });
      var bitti = tamamMi();
      var onceBitmisti = kart.hidden;
      kart.hidden = bitti;
      durum.hidden = !bitti;
      liste.hidden = bitti;
      if (bitti && !onceBitmisti) ic().duyur(M().ilk_adimlar.hazir);
    }

    sayiDenetle(s.maddeler);
    maddeler = s.maddeler.slice();
    var eski = document.getElementById(kimlik);
    if (eski && eski.parentNode) eski.parentNode.removeChild(eski);
    kart = el('section', { id: kimlik, class: 'vt-ilk-adimlar vt-kart', 'aria-labelledby': baslikKimlik, lang: 'tr' }, [
      el('header', { class: 'vt-ilk-adimlar__ust' }, [
        el('h2', { id: baslikKimlik, class: 'vt-ilk-adimlar__baslik', text: M().ilk_adimlar.baslik }),
        el('button', {
          type: 'button', class: 'vt-dugme vt-dugme--metin vt-dugme--kucuk', text: M().ilk_adimlar.gizle,
          onclick: function () {
            if (kart.parentNode) kart.parentNode.removeChild(kart);
            if (typeof s.gizle === 'function') s.gizle();
          },
        }),
      ]),
      durum,
      liste,
    ]);
    ciz();
    var yer = ic().yerBul(s.yer, 'data-vt-ilk-adimlar-yeri');
    yer.insertBefore(kart, yer.firstChild);

    return {
      oge: kart,
      guncelle: function (yeni) { sayiDenetle(yeni); maddeler = yeni.slice(); ciz(); },
      kaldir: function () { if (kart.parentNode) kart.parentNode.removeChild(kart); },
      tamamlandi: tamamMi,
    };
  }

  // ---- Shortcuts window ----

  function kisayollariGoster(ek) {
    var K = M().kisayollar;
    var satirlar = K.satirlar.slice()
      .concat(Array.isArray(ek) ? ek.filter(function (r) { return r && r.tus; }) : []);
    var yardimKimlik = ic().kimlik('vt-tek-tus-yardim');
    var kutu = el('input', { type: 'checkbox', class: 'vt-onay-kutusu', 'aria-describedby': yardimKimlik });
    kutu.checked = ic().depo.oku('vt-tek-tus') !== 'kapali';
    kutu.addEventListener('change', function () {
      if (kutu.checked) ic().depo.sil('vt-tek-tus');
      else ic().depo.yaz('vt-tek-tus', 'kapali');
    });
    var tablo = el('table', { class: 'vt-tablo vt-kisayollar__tablo' }, [
      el('caption', { class: 'vt-gizli', text: K.baslik }),
      el('thead', {}, el('tr', {}, [el('th', { scope: 'col', text: K.tus }), el('th', { scope: 'col', text: K.is })])),
      el('tbody', {}, satirlar.map(function (r) {
        return el('tr', {}, [el('td', {}, el('kbd', { class: 'vt-tus', text: r.tus })), el('td', { text: r.is || '' })]);
      })),
    ]);
    var katman;
    var tamam = el('button', {
      type: 'button', class: 'vt-dugme vt-dugme--birincil', text: K.tamam,
      onclick: function () { Drovalis.kapat(katman.kok, 'tamam'); },
    });
    katman = pencereKur({
      baslik: K.baslik,
      sinif: 'vt-pencere--kisayollar',
      govde: [
        el('div', { class: 'vt-tablo-kaydirma' }, tablo),
        el('div', { class: 'vt-kisayollar__tercih' }, [
          el('label', { class: 'vt-secim' }, [kutu, el('span', { text: K.tek_tus })]),
          el('p', {
            id: yardimKimlik, class: 'vt-alan__yardim',
            text: K.tek_tus_yardim,
          }),
        ]),
      ],
      alt: tamam,
    });
    return Drovalis.ac(katman.kok, { ilkOdak: tamam, kaldir: true });
  }

  // ---- Help area of the side menu ----

  function yardim(kapsayici, s) {
    var kap = ic().bul(kapsayici);
    if (!kap) return null;
    s = s || {};
    var eski = kap.querySelector('.vt-yardim');
    if (eski) eski.parentNode.removeChild(eski);
    var baslikKimlik = ic().kimlik('vt-yardim-baslik');
    var kisayolHedefi = s.kisayollar === undefined ? true : s.kisayollar;
    var Y = M().ortak_ekranlar.yardim_alani;
    var ogeler = [
      ['kilavuz', Y.kilavuz, 'kilavuz', s.kilavuz],
      ['ilk-adimlar', Y.ilk_adimlar, 'sihirbaz', s.ilkAdimlar],
      ['kisayollar', Y.kisayollar, 'kod', kisayolHedefi],
      ['video', Y.video, 'video', s.video],
      ['sorun', Y.sorun, 'uyari', s.sorunBildir],
      ['destek', Y.destek, 'destek', s.destek],
    ];
    var ilkAdimlarOgesi = null;
    var liste = el('ul', { class: 'vt-menu__liste' });
    ogeler.forEach(function (o) {
      var hedef = o[3];
      if (!hedef) return;
      var icerik = [ic().simge(o[2]), el('span', { class: 'vt-menu__ad', text: o[1] })];
      var eylem;
      if (typeof hedef === 'string') {
        eylem = el('a', { class: 'vt-menu__oge', href: hedef, target: '_blank', rel: 'noopener noreferrer', 'data-yardim': o[0] }, icerik);
      } else {
        eylem = el('button', {
          type: 'button', class: 'vt-menu__oge', 'data-yardim': o[0],
          onclick: function () {
            if (typeof hedef === 'function') hedef();
            else if (hedef === true && o[0] === 'kisayollar') kisayollariGoster(s.kisayolEk);
          },
        }, icerik);
      }
      var li = el('li', {}, eylem);
      if (o[0] === 'ilk-adimlar') { li.hidden = true; ilkAdimlarOgesi = li; }
      liste.appendChild(li);
    });
    var oge = el('div', { class: 'vt-yardim vt-menu__grup', role: 'group', 'aria-labelledby': baslikKimlik }, [
      el('p', { id: baslikKimlik, class: 'vt-menu__baslik', text: Y.baslik }),
      liste,
    ]);
    kap.appendChild(oge);
    return {
      oge: oge,
      ilkAdimlarGoster: function (goster) { if (ilkAdimlarOgesi) ilkAdimlarOgesi.hidden = !goster; },
    };
  }

  Drovalis.firmaSec = firmaSec;
  Drovalis.firmaKullanildi = firmaKullanildi;
  Drovalis.yenilikler = yenilikler;
  Drovalis.ilkAdimlar = ilkAdimlar;
  Drovalis.kisayollariGoster = kisayollariGoster;
  Drovalis.kabuk = Drovalis.kabuk || {};
  Drovalis.kabuk.yardim = yardim;
  Drovalis._ic.notlariSuz = notlariSuz;
  Drovalis._ic.maddeOgesi = maddeOgesi;
})();
