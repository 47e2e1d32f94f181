(function () {
  // What the kit draws for updates (panel, strip, install question) and the about card.
  // The product owns the update state; the kit only draws it and runs the given actions.
  function ic() { return Drovalis._ic; }
  function el(a, b, c) { return Drovalis._ic.el(a, b, c); }

  var SERIT_KIMLIK = 'vt-guncelleme-seridi';
  var TUR_SIMGE = { basari: 'onay-daire', bilgi: 'bilgi', uyari: 'uyari', hata: 'uyari' };

  function sunucu() { return Drovalis.guncelleme.sunucu; }

  function sunucuAdi(adres) {
    var m = /^[a-z][a-z0-9+.-]*:\/\/([^/?#:]+)/i.exec(String(adres || ''));
    return m ? m[1].toLowerCase() : '';
  }

  // The kit's fixed texts (davranis-metinleri.json, carried in by the build).
  function metinler() { return VERI.davranisMetinleri; }
  function G() { return metinler().ortak_ekranlar.guncelleme; }
  function H() { return metinler().ortak_ekranlar.hakkinda; }

  function veriCumlesi() {
    return doldur(metinler().disari_giden_veri.guncelleme, { sunucu: sunucu() });
  }

  // Error kinds; an unknown kind counts as "denetim".
  function hataMetni(tur) {
    var h = G().hatalar[tur];
    return [h.baslik, doldur(h.metin, { sunucu: sunucu() })];
  }

  function hataTuru(h) { return h && Object.prototype.hasOwnProperty.call(G().hatalar, h.tur) ? h.tur : 'denetim'; }

  function sayi(n, ondalik) {
    if (typeof Drovalis.sayiMetni === 'function') return Drovalis.sayiMetni(n, ondalik, false);
    var parcalar = Math.abs(n).toFixed(ondalik).split('.');
    parcalar[0] = parcalar[0].replace(/\B(?=(\d{3})+(?!\d))/g, '.');
    return parcalar.join(',');
  }

  function bayt(n) {
    n = Number(n) || 0;
    if (n >= 1048576) return sayi(n / 1048576, 1) + ' MB';
    if (n >= 1024) return sayi(n / 1024, 0) + ' KB';
    return sayi(n, 0) + ' B';
  }

  function doldur(sablon, degerler) {
    if (typeof Drovalis.metinDoldur === 'function') return Drovalis.metinDoldur(sablon, degerler);
    return sablon.replace(/\{([a-z_]+)\}/g, function (t, ad) { return Object.prototype.hasOwnProperty.call(degerler, ad) ? String(degerler[ad]) : t; });
  }

  // The banner kind of each state this program uses.
  var DURUM_TURLERI = {
    izin: 'bilgi', kapali: 'uyari', denetleniyor: 'bilgi', guncel: 'basari', yeni: 'bilgi',
    indiriliyor: 'bilgi', hazir: 'bilgi', kapanista: 'bilgi', kuruluyor: 'bilgi',
  };

  // Title, text and kind of a state; null for a state the kit does not know.
  function durumMetni(d, urun) {
    var yeni = d.yeni || {};
    var ilerleme = d.ilerleme || {};
    var inen = Number(ilerleme.inen) || 0;
    var toplam = Number(ilerleme.toplam) || 0;
    var degerler = {
      urun: urun || d.urun || '',
      surum: yeni.surum || '',
      tarih: (yeni.tarih && ic().tarihGoster(yeni.tarih)) || '—',
      yuzde: '%' + (toplam > 0 ? Math.round((inen / toplam) * 100) : 0),
      inen: bayt(inen),
      toplam: toplam > 0 ? bayt(toplam) : '—',
      veri: veriCumlesi(),
    };
    if (d.ad === 'hata') {
      var h = d.hata || {};
      var varsayilan = hataMetni(hataTuru(h));
      return { tur: 'hata', baslik: h.baslik || varsayilan[0], metin: h.metin || varsayilan[1] };
    }
    var tur = DURUM_TURLERI[d.ad];
    var t = G().durumlar[d.ad];
    if (!tur || !t) return null;
    return { tur: tur, baslik: doldur(t.baslik, degerler).replace(/\s+$/, ''), metin: doldur(t.metin, degerler) };
  }

  // Buttons of a state: [text key, style, action names (first given wins), icon].
  function durumDugmeleri(ad, yer) {
    switch (ad) {
      case 'izin': return [['izinEvet', 'birincil', ['izinEvet']], ['izinHayir', 'cizgi', ['izinHayir']], ['aydinlatma', 'metin', ['aydinlatma']]];
      case 'yeni': return [['guncelle', 'birincil', ['guncelle'], 'indir'], ['kapanistaKur', 'cizgi', ['kapanistaKur']]]
        .concat(yer === 'serit' ? [['sonra', 'metin', ['sonra']]] : []);
      case 'indiriliyor': return [['vazgec', 'cizgi', ['vazgec']]];
      case 'hazir': return [['yenidenBaslat', 'birincil', ['yenidenBaslat', 'guncelle']], ['kapanistaKur', 'cizgi', ['kapanistaKur']]];
      case 'kapanista': return [['simdiKur', 'cizgi', ['yenidenBaslat', 'guncelle']], ['vazgec', 'metin', ['vazgec']]];
      case 'hata': return [['tekrar', 'cizgi', yer === 'panel' ? ['tekrar', 'denetle'] : ['tekrar']], ['sorunBildir', 'metin', ['sorunBildir']]];
      default: return [];
    }
  }

  // The state box shared by the panel and the strip. calistir(actionName) runs a button.
  function durumKutusu(d, urun, islemler, yer, calistir) {
    var m = durumMetni(d, urun);
    if (!m) return null;
    var donuyor = d.ad === 'denetleniyor' || d.ad === 'kuruluyor';
    var govde = [
      el('p', { class: 'vt-serit__baslik', text: m.baslik }),
      m.metin ? el('p', { class: 'vt-serit__metin', text: m.metin }) : null,
    ];
    if (d.ad === 'indiriliyor') {
      var il = d.ilerleme || {};
      var toplam = Number(il.toplam) || 0;
      var cubuk = el('progress', { class: 'vt-ilerleme', 'aria-label': 'İndirme ilerlemesi' });
      cubuk.max = toplam > 0 ? toplam : 1;
      cubuk.value = toplam > 0 ? Math.min(Number(il.inen) || 0, toplam) : 0;
      govde.push(cubuk);
    }
    if (yer === 'serit' && d.ad === 'yeni') {
      var maddeler = yeniMaddeler(d).slice(0, 3);
      if (maddeler.length) govde.push(el('ul', { class: 'vt-serit__maddeler' }, maddeler.map(function (x) { return el('li', { text: maddeYazisi(x) }); })));
    }
    var dugmeler = durumDugmeleri(d.ad, yer).map(function (b) {
      var ad = b[2].filter(function (a) { return typeof islemler[a] === 'function'; })[0];
      if (!ad) return null;
      return el('button', {
        type: 'button',
        class: 'vt-dugme vt-dugme--kucuk vt-dugme--' + b[1],
        'data-islem': ad,
        onclick: function () { calistir(ad); },
      }, [b[3] ? ic().simge(b[3]) : null, G().dugmeler[b[0]]]);
    }).filter(Boolean);
    return el('div', {
      class: 'vt-serit vt-serit--' + m.tur + ' vt-guncelleme-durumu',
      role: m.tur === 'hata' ? 'alert' : 'status',
      'data-durum': d.ad,
    }, [
      el('span', { class: 'vt-serit__simge' }, donuyor ? el('span', { class: 'vt-donen', 'aria-hidden': 'true' }) : ic().simge(TUR_SIMGE[m.tur])),
      el('div', { class: 'vt-serit__govde' }, govde),
      dugmeler.length ? el('div', { class: 'vt-serit__islemler' }, dugmeler) : null,
    ]);
  }

  // The new version's notes for the platform, as one flat list of items.
  function yeniMaddeler(d, platform) {
    var n = d.yeni && d.yeni.notlar;
    var bolumler;
    if (typeof n === 'string') {
      bolumler = [{ maddeler: n.split(/\r?\n/).map(function (s) { return s.replace(/^\s*[-*•]\s*/, '').trim(); }).filter(Boolean) }];
    } else if (Array.isArray(n)) {
      bolumler = n.length && n[0] && Array.isArray(n[0].maddeler) ? n : [{ maddeler: n }];
    } else {
      bolumler = [];
    }
    return ic().notlariSuz(bolumler, platform || d.platform || 'masaustu').reduce(function (a, b) { return a.concat(b.maddeler); }, []);
  }

  function maddeYazisi(m) {
    if (m && typeof m === 'object') return String(m.baslik || '') + ':' + (m.aciklama ? ' ' + m.aciklama : '');
    return String(m);
  }

  function hataDurumu(e, varsayilanTur) {
    var h = e && typeof e === 'object' ? e : {};
    return { ad: 'hata', hata: { tur: Object.prototype.hasOwnProperty.call(G().hatalar, h.tur) ? h.tur : varsayilanTur, baslik: h.baslik, metin: h.metin } };
  }

  // A failure without a kind: the install buttons' is an install failure, the others' a check's.
  function varsayilanHataTuru(ad) { return ad === 'guncelle' || ad === 'yenidenBaslat' ? 'kurulum' : 'denetim'; }

  function seridiKaldir() {
    var eski = document.getElementById(SERIT_KIMLIK);
    if (eski && eski.parentNode) eski.parentNode.removeChild(eski);
  }

  // ---- Panel (Settings › Güncelleme) ----

  function panel(kapsayici, s) {
    var kap = ic().bul(kapsayici);
    if (!kap) return null;
    s = s || {};
    var islemler = s.islemler || {};
    var platform = s.platform || 'masaustu';
    var durum = Object.assign({}, s.durum || { ad: 'guncel' });
    var tumunuGoster = false;

    var denetleDugmesi = el('button', { type: 'button', class: 'vt-dugme vt-dugme--cizgi vt-dugme--kucuk', onclick: denetle });
    var kuruluDeger = el('dd', {});
    var sonDeger = el('dd', {});
    var durumYeri = el('div', { class: 'vt-guncelleme-paneli__durum', 'aria-live': 'polite' });
    var yenilikYeri = el('div', { class: 'vt-guncelleme-paneli__yenilikler' });

    function ciz() {
      seridiKaldir(); // "Şimdi güncelle" never appears twice
      var mesgul = durum.ad === 'denetleniyor' || durum.ad === 'indiriliyor' || durum.ad === 'kuruluyor';
      denetleDugmesi.textContent = '';
      ic().ekle(denetleDugmesi, [ic().simge('yenile'), durum.ad === 'denetleniyor' ? G().denetleniyor_dugme : G().denetle]);
      denetleDugmesi.disabled = mesgul || typeof islemler.denetle !== 'function';

      var kurulu = durum.kurulu || {};
      var kt = kurulu.tarih ? ic().tarihGoster(kurulu.tarih) : '';
      kuruluDeger.textContent = H().surum + ' ' + (kurulu.surum || '') + (kt ? ' · ' + kt : '');
      var sd = durum.sonDenetim && typeof Drovalis.tarihSaat === 'function' ? Drovalis.tarihSaat(durum.sonDenetim) : '';
      sonDeger.textContent = sd || G().henuz_denetlenmedi;

      durumYeri.textContent = '';
      var kutu = durumKutusu(durum, s.urun, islemler, 'panel', calistir);
      if (kutu) durumYeri.appendChild(kutu);

      yenilikYeri.textContent = '';
      if (durum.ad === 'yeni') {
        var maddeler = yeniMaddeler(durum, platform);
        if (maddeler.length) {
          var gorunen = tumunuGoster ? maddeler : maddeler.slice(0, 6);
          yenilikYeri.appendChild(el('h4', { class: 'vt-kart__alt-baslik', text: G().yenilikler }));
          yenilikYeri.appendChild(el('ul', { class: 'vt-yenilikler__maddeler' }, gorunen.map(ic().maddeOgesi)));
          if (gorunen.length < maddeler.length) {
            yenilikYeri.appendChild(el('button', {
              type: 'button', class: 'vt-dugme vt-dugme--metin vt-dugme--kucuk',
              text: G().tumunu_goster + ' (' + maddeler.length + ')',
              onclick: function () { tumunuGoster = true; ciz(); },
            }));
          }
        }
      }
    }

    function yeniDurum(d) {
      durum = Object.assign({}, durum, d);
      if (!d.hata) delete durum.hata; // an old error never outlives a new state
      ciz();
    }

    function calistir(ad) {
      if (ad === 'denetle') { denetle(); return; }
      var sonuc;
      try {
        sonuc = islemler[ad]();
      } catch (e) {
        yeniDurum(hataDurumu(e, varsayilanHataTuru(ad)));
        return;
      }
      Promise.resolve(sonuc).then(function (d) {
        if (d && d.ad) yeniDurum(d);
      }, function (e) {
        yeniDurum(hataDurumu(e, varsayilanHataTuru(ad)));
      });
    }

    function denetle() {
      if (typeof islemler.denetle !== 'function') return Promise.resolve();
      yeniDurum({ ad: 'denetleniyor' });
      return Promise.resolve().then(function () { return islemler.denetle(); }).then(function (d) {
        if (d && d.ad) yeniDurum(d);
        // An answer of nothing means "no update", unless the product already showed another state.
        else if (durum.ad === 'denetleniyor') yeniDurum({ ad: 'guncel' });
      }, function (e) {
        yeniDurum(hataDurumu(e, 'denetim'));
      });
    }

    var kartlar = [
      el('section', { class: 'vt-kart vt-ayar-karti' }, [
        el('header', { class: 'vt-kart__ust' }, [el('h3', { class: 'vt-kart__baslik', text: G().kart_surum }), denetleDugmesi]),
        el('dl', { class: 'vt-tanimlar' }, [el('dt', { text: G().kurulu_surum }), kuruluDeger, el('dt', { text: G().son_denetim }), sonDeger]),
        durumYeri,
        yenilikYeri,
      ]),
    ];

    var tercihler = s.tercihler || {};
    var ekYeri = null;
    if (typeof tercihler.otomatik === 'boolean') {
      var yardimKimlik = ic().kimlik('vt-otomatik-yardim');
      var kutu = el('input', { type: 'checkbox', class: 'vt-onay-kutusu', 'aria-describedby': yardimKimlik });
      kutu.checked = tercihler.otomatik;
      var kaydedildi = el('span', { class: 'vt-kaydedildi', role: 'status' });
      kutu.addEventListener('change', function () {
        var yeni = kutu.checked;
        kutu.disabled = true;
        kaydedildi.textContent = '';
        var yaz = typeof tercihler.yaz === 'function' ? tercihler.yaz : function () {};
        Promise.resolve().then(function () { return yaz('otomatik', yeni); }).then(function () {
          kaydedildi.textContent = metinler().ortak_ekranlar.ayarlar.kaydedildi;
        }, function () {
          kutu.checked = !yeni;
          Drovalis.bildir({ tur: 'hata', metin: metinler().ortak_ekranlar.ayarlar.kaydedilemedi });
        }).then(function () { kutu.disabled = false; });
      });
      ekYeri = el('div', { class: 'vt-guncelleme-paneli__ek' });
      kartlar.push(el('section', { class: 'vt-kart vt-ayar-karti' }, [
        el('header', { class: 'vt-kart__ust' }, el('h3', { class: 'vt-kart__baslik', text: G().tercihler })),
        el('label', { class: 'vt-secim' }, [kutu, el('span', { text: G().otomatik }), kaydedildi]),
        el('p', {
          id: yardimKimlik, class: 'vt-alan__yardim',
          text: G().otomatik_yardim + ' ' + veriCumlesi(),
        }),
        ekYeri,
      ]));
    }
    if (s.ek) {
      var ekKap = ekYeri || el('div', { class: 'vt-guncelleme-paneli__ek' });
      if (!ekYeri) kartlar[0].appendChild(ekKap);
      if (typeof s.ek === 'function') ic().cagir(function () { s.ek(ekKap); });
      else if (s.ek.nodeType) ekKap.appendChild(s.ek);
    }
    if (s.ayrintilar) {
      kartlar.push(el('details', { class: 'vt-ayrintilar vt-kart' }, [
        el('summary', { text: G().ayrintilar }),
        typeof s.ayrintilar === 'string' ? el('p', { text: s.ayrintilar }) : s.ayrintilar,
      ]));
    }

    var oge = el('div', { class: 'vt-guncelleme-paneli', lang: 'tr' }, kartlar);
    kap.textContent = '';
    kap.appendChild(oge);
    ciz();
    return {
      oge: oge,
      guncelle: function (kismi) { yeniDurum(kismi || {}); },
      denetle: denetle,
    };
  }

  // ---- Strip above the content ----

  var SERIT_DURUMLARI = { izin: 1, yeni: 1, hazir: 1, kapanista: 1, hata: 1 };

  function serit(s) {
    s = s || {};
    seridiKaldir();
    var d = s.durum || {};
    if (!SERIT_DURUMLARI[d.ad]) return null;
    if (d.ad === 'hata' && hataTuru(d.hata) === 'denetim') return null; // those show only in the panel
    if (document.querySelector('.vt-guncelleme-paneli')) return null;
    var islemler = s.islemler || {};
    var kutu = durumKutusu(d, s.urun, islemler, 'serit', function (ad) {
      var sonuc;
      try { sonuc = islemler[ad](); } catch (e) { sonuc = Promise.reject(e); }
      if (ad === 'sonra') seridiKaldir();
      Promise.resolve(sonuc).then(function (yeni) {
        if (yeni && yeni.ad) serit(Object.assign({}, s, { durum: yeni }));
      }, function (e) {
        serit(Object.assign({}, s, { durum: hataDurumu(e, varsayilanHataTuru(ad)) }));
      });
    });
    kutu.id = SERIT_KIMLIK;
    kutu.classList.add('vt-serit--ust');
    kutu.setAttribute('lang', 'tr');
    var yer = ic().yerBul(s.yer, 'data-vt-serit-yeri');
    yer.insertBefore(kutu, yer.firstChild);
    ic().duyur(kutu.querySelector('.vt-serit__baslik').textContent, d.ad === 'hata');
    return kutu;
  }

  function kurulumOnayi(s) {
    s = s || {};
    var m = G().kurulum_onayi;
    return Drovalis.onay({
      baslik: doldur(m.baslik, { urun: s.urun || '', surum: s.surum || '' }),
      aciklama: m.metin,
      onayMetni: m.onay,
    });
  }

  // ---- About panel ----

  function baglanti(metin, adres, yeniPencere) {
    return el('a', { href: adres, class: 'vt-baglanti', target: yeniPencere ? '_blank' : null, rel: yeniPencere ? 'noopener noreferrer' : null, text: metin });
  }

  function eylem(metin, hedef, sinif) {
    if (typeof hedef === 'string') return el('a', { href: hedef, class: sinif, target: '_blank', rel: 'noopener noreferrer', text: metin });
    return el('button', { type: 'button', class: sinif, text: metin, onclick: function () { hedef(); } });
  }

  function bolum(baslik, icerik) {
    return el('section', { class: 'vt-hakkinda__bolum' }, [el('h4', { class: 'vt-hakkinda__bolum-basligi', text: baslik }), icerik]);
  }

  function hakkindaPaneli(kapsayici, s) {
    var kap = ic().bul(kapsayici);
    if (!kap) return null;
    s = s || {};
    var urun = s.urun || {};
    var platformAdi = s.platform === 'web' ? H().web : H().masaustu;
    var tarih = s.tarih ? ic().tarihGoster(s.tarih) : '';

    function tanilama() {
      var ua = (window.navigator && window.navigator.userAgent) || '';
      return [urun.ad, s.surum ? H().surum + ' ' + s.surum : '', platformAdi, ua].filter(Boolean).join(' · ');
    }

    var simgeKutusu = el('span', { class: 'vt-urun-simge vt-urun-simge--buyuk vt-urun-simge--dolu', 'aria-hidden': 'true' },
      ic().simge(urun.simge || 'zraporu'));
    var parcalar = [
      el('div', { class: 'vt-hakkinda__kimlik' }, [
        simgeKutusu,
        el('div', {}, [
          el('h3', { class: 'vt-hakkinda__ad', text: urun.ad || '' }),
          el('p', { class: 'vt-hakkinda__surum', text: H().surum + ' ' + (s.surum || '') + (tarih ? ' · ' + tarih : '') + ' · ' + platformAdi }),
          urun.kisaTanim ? el('p', { class: 'vt-hakkinda__tanim', text: urun.kisaTanim }) : null,
        ]),
      ]),
    ];

    var yenilik = ic().notlariSuz([{ maddeler: Array.isArray(s.yenilikler) ? s.yenilikler : [] }], s.platform || 'masaustu');
    var yenilikMaddeleri = yenilik.length ? yenilik[0].maddeler : [];
    parcalar.push(bolum(H().yenilikler, [
      yenilikMaddeleri.length ? el('ul', { class: 'vt-yenilikler__maddeler' }, yenilikMaddeleri.map(ic().maddeOgesi)) : el('p', { text: '—' }),
      s.tumNotlarUrl ? el('p', {}, baglanti(H().tum_notlar, s.tumNotlarUrl, true)) : null,
    ]));

    var d = s.destek || {};
    var satirlar = [];
    function destekSatiri(simgeAdi, etiket, deger) {
      satirlar.push(el('li', { class: 'vt-hakkinda__destek-satiri' }, [
        ic().simge(simgeAdi), el('span', { class: 'vt-hakkinda__etiket', text: etiket }), el('span', { class: 'vt-hakkinda__deger' }, deger),
      ]));
    }
    if (d.eposta) destekSatiri('eposta', H().eposta, baglanti(d.eposta, 'mailto:' + d.eposta));
    if (d.telefon) destekSatiri('tel', H().telefon, baglanti(d.telefon, 'tel:' + String(d.telefon).replace(/[^\d+]/g, '')));
    if (d.whatsapp && d.whatsappUrl) destekSatiri('wa', H().whatsapp, baglanti(d.whatsapp, d.whatsappUrl, true));
    else if (d.whatsapp) destekSatiri('wa', H().whatsapp, d.whatsapp);
    if (d.saat) destekSatiri('saat', H().saatler, d.saat);
    if (satirlar.length) parcalar.push(bolum(H().destek_baslik, el('ul', { class: 'vt-hakkinda__destek' }, satirlar)));

    var giden = Array.isArray(s.disariGiden) ? s.disariGiden.filter(Boolean) : [];
    if (giden.length || s.aydinlatma) {
      var nesneli = giden.some(function (g) { return typeof g === 'object'; });
      var gidenListe = giden.length ? el(nesneli ? 'ul' : 'ol', { class: 'vt-hakkinda__giden' }, giden.map(function (g) {
        if (typeof g === 'object') return el('li', {}, [el('strong', { text: String(g.etiket || '') }), g.metin ? ' ' + g.metin : '']);
        return el('li', { text: String(g) });
      })) : null;
      parcalar.push(bolum(H().gizlilik, [
        el('p', { text: metinler().disari_giden_veri.giris }),
        gidenListe,
        s.aydinlatma ? el('p', {}, eylem(H().aydinlatma, s.aydinlatma, 'vt-baglanti vt-dugme--metin')) : null,
      ]));
    }
    if (s.lisanslar) {
      parcalar.push(bolum(H().lisanslar, typeof s.lisanslar === 'string' ? el('p', { class: 'vt-hakkinda__lisans', text: s.lisanslar }) : s.lisanslar));
    }

    var dugmeler = [];
    if (s.kilavuz) dugmeler.push(eylem(H().kilavuz, s.kilavuz, 'vt-dugme vt-dugme--cizgi vt-dugme--kucuk'));
    if (typeof s.sorunBildir === 'function') dugmeler.push(eylem(H().sorun_bildir, s.sorunBildir, 'vt-dugme vt-dugme--cizgi vt-dugme--kucuk'));
    dugmeler.push(el('button', {
      type: 'button', class: 'vt-dugme vt-dugme--metin vt-dugme--kucuk', text: H().bilgileri_kopyala,
      onclick: function () {
        var satir = tanilama();
        var pano = window.navigator && window.navigator.clipboard;
        var yedek = function () { Drovalis.bildir({ tur: 'bilgi', metin: satir }); };
        if (!pano || typeof pano.writeText !== 'function') { yedek(); return; }
        Promise.resolve().then(function () { return pano.writeText(satir); }).then(function () {
          Drovalis.bildir({ tur: 'basari', metin: H().kopyalandi });
        }, yedek);
      },
    }));
    parcalar.push(el('div', { class: 'vt-hakkinda__dugmeler' }, dugmeler));

    var oge = el('section', { class: 'vt-kart vt-hakkinda', lang: 'tr' }, parcalar);
    kap.textContent = '';
    kap.appendChild(oge);
    return { oge: oge, tanilama: tanilama };
  }

  Drovalis.guncelleme = {
    // The build's update endpoint and its host name, from the host's own build setting.
    adres: VERI.guncellemeAdresi || '',
    sunucu: sunucuAdi(VERI.guncellemeAdresi),
    panel: panel,
    serit: serit,
    kurulumOnayi: kurulumOnayi,
    notlariSuz: function (notlar, platform) { return Drovalis._ic.notlariSuz(notlar, platform); },
    bayt: bayt,
  };
  Drovalis.hakkinda = { panel: hakkindaPaneli };
})();
