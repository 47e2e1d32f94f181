// @vitest-environment jsdom
import { describe, it, expect, beforeAll, afterEach, vi } from 'vitest';
import { kitiYukle, sayfayiTemizle, bekle } from './sinama-yardimcisi.mjs';

let D;
let SUNUCU;

beforeAll(() => {
  D = kitiYukle();
  SUNUCU = D.guncelleme.sunucu;
});

afterEach(() => sayfayiTemizle(D));

const HEPSI = ['denetle', 'guncelle', 'kapanistaKur', 'sonra', 'vazgec', 'yenidenBaslat', 'tekrar', 'sorunBildir', 'izinEvet', 'izinHayir', 'aydinlatma'];
const islemler = (adlar = HEPSI) => Object.fromEntries(adlar.map((a) => [a, vi.fn()]));
const YENI = { surum: '2.13.0', tarih: '2026-04-02' };
const kutu = (kok = document) => kok.querySelector('.vt-guncelleme-durumu');
const ozet = (k) => ({
  durum: k.getAttribute('data-durum'),
  rol: k.getAttribute('role'),
  tur: [...k.classList].find((c) => /^vt-serit--(bilgi|basari|uyari|hata)$/.test(c)),
  baslik: k.querySelector('.vt-serit__baslik').textContent,
  metin: k.querySelector('.vt-serit__metin')?.textContent ?? '',
  dugmeler: [...k.querySelectorAll('.vt-serit__islemler button')].map((b) => b.textContent + '|' + b.getAttribute('data-islem')),
});

describe('byte texts', () => {
  it.each([
    [0, '0 B'], [1023, '1.023 B'], [1024, '1 KB'], [524288, '512 KB'], [1048575, '1.024 KB'],
    [1048576, '1,0 MB'], [1572864, '1,5 MB'], [2097152, '2,0 MB'], [157286400, '150,0 MB'],
  ])('%d bytes → %s', (n, metin) => {
    expect(D.guncelleme.bayt(n)).toBe(metin);
  });
});

describe('state box in the panel', () => {
  const ciz = (durum, adlar) => {
    document.body.innerHTML = '<div id="p"></div>';
    D.guncelleme.panel('p', { urun: 'D Ezadez', platform: 'masaustu', durum: { kurulu: { surum: '2.12.2' }, ...durum }, islemler: islemler(adlar) });
    return ozet(kutu());
  };

  it.each([
    [{ ad: 'izin' }, 'bilgi', 'Güncellemeler kendiliğinden denetlensin mi?',
      () => `Güncelleme denetimi: ${SUNUCU}'ye uygulama adı, sürümü ve bilgisayarınızın IP adresi. Kurulum yalnız siz isterseniz olur.`,
      ['Evet, denetle|izinEvet', 'Hayır|izinHayir', 'Aydınlatma metni|aydinlatma']],
    [{ ad: 'kapali' }, 'uyari', 'Güncelleme denetimi kapalı',
      () => 'Yeni sürümleri görmek için aşağıdan açın ya da “Güncellemeleri denetle”ye basın.', []],
    [{ ad: 'denetleniyor' }, 'bilgi', 'Güncellemeler denetleniyor…', () => '', []],
    [{ ad: 'guncel' }, 'basari', 'En güncel sürümü kullanıyorsunuz.', () => '', []],
    [{ ad: 'yeni', yeni: YENI }, 'bilgi', 'Yeni sürüm hazır: D Ezadez 2.13.0',
      () => 'Yayın tarihi 02.04.2026. Güncelleme yalnız siz isterseniz kurulur; önce yedek alınır, verileriniz korunur.',
      ['Şimdi güncelle|guncelle', 'Kapanışta kur|kapanistaKur']],
    [{ ad: 'yeni', yeni: { surum: '2.13.0' } }, 'bilgi', 'Yeni sürüm hazır: D Ezadez 2.13.0',
      () => 'Yayın tarihi —. Güncelleme yalnız siz isterseniz kurulur; önce yedek alınır, verileriniz korunur.',
      ['Şimdi güncelle|guncelle', 'Kapanışta kur|kapanistaKur']],
    [{ ad: 'indiriliyor', yeni: YENI, ilerleme: { inen: 1048576, toplam: 2097152 } }, 'bilgi', 'D Ezadez 2.13.0 indiriliyor',
      () => '%50 · 1,0 MB / 2,0 MB', ['Vazgeç|vazgec']],
    [{ ad: 'indiriliyor', yeni: YENI, ilerleme: { inen: 524288, toplam: 0 } }, 'bilgi', 'D Ezadez 2.13.0 indiriliyor',
      () => '%0 · 512 KB / —', ['Vazgeç|vazgec']],
    [{ ad: 'hazir', yeni: YENI }, 'bilgi', 'D Ezadez 2.13.0 kurulmaya hazır',
      () => 'Program kapanıp yeniden açılacak; kurulumdan önce yedek alınır.',
      ['Yeniden başlat ve kur|yenidenBaslat', 'Kapanışta kur|kapanistaKur']],
    [{ ad: 'kapanista', yeni: YENI }, 'bilgi', 'D Ezadez 2.13.0 program kapanınca kurulacak', () => '',
      ['Şimdi kur|yenidenBaslat', 'Vazgeç|vazgec']],
    [{ ad: 'kuruluyor', yeni: YENI }, 'bilgi', 'Güncelleme kuruluyor…', () => 'Program birazdan yeniden açılacak.', []],
    [{ ad: 'hata', hata: { tur: 'denetim' } }, 'hata', 'Güncellemeler denetlenemedi',
      () => `${SUNUCU}'ye ulaşılamadı. İnternet bağlantınızı denetleyip tekrar deneyin.`, ['Tekrar dene|tekrar', 'Sorun bildir|sorunBildir']],
    [{ ad: 'hata', hata: { tur: 'bilinmeyen' } }, 'hata', 'Güncellemeler denetlenemedi',
      () => `${SUNUCU}'ye ulaşılamadı. İnternet bağlantınızı denetleyip tekrar deneyin.`, ['Tekrar dene|tekrar', 'Sorun bildir|sorunBildir']],
    [{ ad: 'hata', hata: { tur: 'indirme' } }, 'hata', 'Güncelleme indirilemedi',
      () => 'Bağlantı kesildi ya da dosya eksik indi. Tekrar deneyin.', ['Tekrar dene|tekrar', 'Sorun bildir|sorunBildir']],
    [{ ad: 'hata', hata: { tur: 'dogrulama' } }, 'hata', 'Güncelleme doğrulanamadı',
      () => 'İndirilen paketin imzası ya da özeti tutmadı; paket kurulmadı. Tekrar deneyin; sürerse sorun bildirin.', ['Tekrar dene|tekrar', 'Sorun bildir|sorunBildir']],
    [{ ad: 'hata', hata: { tur: 'yedek' } }, 'hata', 'Kurulum öncesi yedek alınamadı',
      () => 'Verileriniz korunsun diye güncelleme kurulmadı. Yedek klasörünün yazılabilir olduğunu denetleyip tekrar deneyin.', ['Tekrar dene|tekrar', 'Sorun bildir|sorunBildir']],
    [{ ad: 'hata', hata: { tur: 'kurulum' } }, 'hata', 'Güncelleme kurulamadı',
      () => 'Program önceki sürümle çalışmaya devam ediyor. Tekrar deneyin; sürerse sorun bildirin.', ['Tekrar dene|tekrar', 'Sorun bildir|sorunBildir']],
    [{ ad: 'hata', hata: { tur: 'kurulum', baslik: 'Özel', metin: 'Kendi metni' } }, 'hata', 'Özel', () => 'Kendi metni',
      ['Tekrar dene|tekrar', 'Sorun bildir|sorunBildir']],
  ])('%j', (durum, tur, baslik, metin, dugmeler) => {
    expect(ciz(durum)).toEqual({ durum: durum.ad, rol: tur === 'hata' ? 'alert' : 'status', tur: 'vt-serit--' + tur, baslik, metin: metin(), dugmeler });
  });

  it('offers only the buttons whose action was given, with the fallbacks', () => {
    expect(ciz({ ad: 'hazir', yeni: YENI }, ['guncelle']).dugmeler).toEqual(['Yeniden başlat ve kur|guncelle']);
    expect(ciz({ ad: 'kapanista', yeni: YENI }, ['guncelle']).dugmeler).toEqual(['Şimdi kur|guncelle']);
    // without `tekrar`, "Tekrar dene" checks again
    expect(ciz({ ad: 'hata', hata: { tur: 'indirme' } }, ['denetle']).dugmeler).toEqual(['Tekrar dene|denetle']);
    expect(ciz({ ad: 'yeni', yeni: YENI }, []).dugmeler).toEqual([]);
  });

  it('the progress bar shows the bytes, empty while the total is unknown', () => {
    ciz({ ad: 'indiriliyor', yeni: YENI, ilerleme: { inen: 1048576, toplam: 2097152 } });
    expect([document.querySelector('progress').value, document.querySelector('progress').max]).toEqual([1048576, 2097152]);
    ciz({ ad: 'indiriliyor', yeni: YENI, ilerleme: { inen: 524288 } });
    expect([document.querySelector('progress').value, document.querySelector('progress').max]).toEqual([0, 1]);
  });
});

describe('panel', () => {
  const notlar = (n) => [{ surum: '2.13.0', maddeler: ['Web: yalnız web', ...Array.from({ length: n }, (_, i) => 'Madde ' + (i + 1))] }];

  it('draws the version card and the new version notes, six at first', () => {
    document.body.innerHTML = '<div id="p"><p>eski</p></div>';
    D.guncelleme.panel('p', {
      urun: 'D Ezadez', platform: 'masaustu', islemler: islemler(),
      durum: { ad: 'yeni', kurulu: { surum: '2.12.2', tarih: '2026-03-05' }, sonDenetim: null, yeni: { ...YENI, notlar: notlar(8) } },
      ayrintilar: 'Program yeni sürümü denetler.',
    });
    const dd = [...document.querySelectorAll('.vt-tanimlar dd')].map((d) => d.textContent);
    expect(dd).toEqual(['Sürüm 2.12.2 · 05.03.2026', 'Henüz denetlenmedi']);
    expect(document.querySelector('.vt-kart__ust button').textContent).toBe('Güncellemeleri denetle');
    const maddeler = () => [...document.querySelectorAll('.vt-guncelleme-paneli__yenilikler li')].map((l) => l.textContent);
    expect(maddeler().length).toBe(6);
    const tumu = [...document.querySelectorAll('button')].find((b) => b.textContent === 'Tümünü göster (8)');
    tumu.click();
    expect(maddeler()).toEqual(Array.from({ length: 8 }, (_, i) => 'Madde ' + (i + 1)));
    expect(document.querySelector('details summary').textContent).toBe('Ayrıntılar');
    expect(document.getElementById('p').textContent).not.toContain('eski');
  });

  it.each([
    ['nothing', () => undefined, 'guncel'],
    ['a new state', () => Promise.resolve({ ad: 'yeni', yeni: YENI }), 'yeni'],
  ])('checking: the action answering %s', async (_, cevap, beklenen) => {
    document.body.innerHTML = '<div id="p"></div>';
    let coz;
    const denetle = vi.fn(() => new Promise((r) => { coz = () => r(cevap()); }));
    D.guncelleme.panel('p', { urun: 'D Ezadez', durum: { ad: 'guncel', kurulu: { surum: '2.12.2' } }, islemler: { denetle } });
    const dugme = document.querySelector('.vt-kart__ust button');
    dugme.click();
    expect(kutu().getAttribute('data-durum')).toBe('denetleniyor');
    expect(dugme.disabled).toBe(true);
    expect(dugme.textContent).toBe('Denetleniyor…');
    await bekle();
    coz();
    await bekle();
    await bekle();
    expect(kutu().getAttribute('data-durum')).toBe(beklenen);
    expect(dugme.disabled).toBe(false);
  });

  it('a failing check shows its kind; a failing install defaults to "kurulum"', async () => {
    document.body.innerHTML = '<div id="p"></div>';
    const p = D.guncelleme.panel('p', {
      urun: 'D Ezadez', durum: { ad: 'yeni', yeni: YENI },
      islemler: { denetle: () => Promise.reject({ tur: 'dogrulama' }), guncelle: () => Promise.reject(new Error('x')) },
    });
    document.querySelector('[data-islem="guncelle"]').click();
    await bekle();
    expect(ozet(kutu()).baslik).toBe('Güncelleme kurulamadı');
    await p.denetle();
    expect(ozet(kutu()).baslik).toBe('Güncelleme doğrulanamadı');
  });

  // "Yeniden başlat ve kur" (hazir) and "Şimdi kur" (kapanista) failing without a kind: an
  // install failure, shown in the panel and in the strip, not an unreachable server.
  it.each([['hazir', 'yenidenBaslat'], ['kapanista', 'yenidenBaslat']])('a kindless failure of %s › %s is "kurulum"', async (ad, islem) => {
    document.body.innerHTML = '<main class="vt-icerik"><div id="p"></div></main>';
    D.guncelleme.panel('p', { urun: 'D Ezadez', durum: { ad, yeni: YENI }, islemler: { [islem]: () => Promise.reject(new Error('')) } });
    document.querySelector(`[data-islem="${islem}"]`).click();
    await bekle();
    expect(ozet(kutu()).baslik).toBe('Güncelleme kurulamadı');
    document.body.innerHTML = '<main class="vt-icerik"></main>';
    D.guncelleme.serit({ urun: 'D Ezadez', durum: { ad, yeni: YENI }, islemler: { [islem]: () => Promise.reject(undefined) } });
    document.querySelector(`[data-islem="${islem}"]`).click();
    await bekle();
    expect(document.getElementById('vt-guncelleme-seridi')?.getAttribute('data-durum')).toBe('hata');
    expect(ozet(kutu()).baslik).toBe('Güncelleme kurulamadı');
  });

  it('the check button is disabled while busy or without a check action', () => {
    document.body.innerHTML = '<div id="p"></div>';
    const p = D.guncelleme.panel('p', { urun: 'D Ezadez', durum: { ad: 'guncel' }, islemler: { denetle: vi.fn() } });
    const dugme = () => document.querySelector('.vt-kart__ust button');
    for (const [ad, kapali] of [['indiriliyor', true], ['kuruluyor', true], ['hata', false], ['yeni', false]]) {
      p.guncelle({ ad, yeni: YENI });
      expect([ad, dugme().disabled]).toEqual([ad, kapali]);
    }
    D.guncelleme.panel('p', { urun: 'D Ezadez', durum: { ad: 'guncel' }, islemler: {} });
    expect(dugme().disabled).toBe(true);
  });

  it('guncelle keeps an error only when the partial state carries one', () => {
    document.body.innerHTML = '<div id="p"></div>';
    const p = D.guncelleme.panel('p', { urun: 'D Ezadez', durum: { ad: 'hata', hata: { tur: 'yedek' } }, islemler: {} });
    p.guncelle({ ad: 'hata', hata: { tur: 'indirme' } });
    expect(ozet(kutu()).baslik).toBe('Güncelleme indirilemedi');
    p.guncelle({ ad: 'hata' });
    expect(ozet(kutu()).baslik).toBe('Güncellemeler denetlenemedi');
  });

  it('the preference box saves, and reverts with an error toast when saving fails', async () => {
    document.body.innerHTML = '<div id="p"></div>';
    const yaz = vi.fn().mockResolvedValueOnce().mockRejectedValueOnce(new Error('x'));
    const ek = vi.fn((kap) => kap.append('Güncelleme kaynağı: https://example.org'));
    D.guncelleme.panel('p', { urun: 'D Ezadez', durum: { ad: 'guncel' }, islemler: {}, tercihler: { otomatik: false, yaz }, ek });
    const kutucuk = document.querySelector('.vt-guncelleme-paneli input[type="checkbox"]');
    expect(kutucuk.closest('label').textContent).toContain('Güncellemeleri kendiliğinden denetle');
    expect(document.getElementById(kutucuk.getAttribute('aria-describedby')).textContent).toBe(
      'Açılışta ve program açık kaldıkça 6 saatte bir denetler. Yeni sürüm yalnız siz istediğinizde indirilir ve kurulur. ' +
      `Güncelleme denetimi: ${SUNUCU}'ye uygulama adı, sürümü ve bilgisayarınızın IP adresi.`);
    expect(document.querySelector('.vt-guncelleme-paneli__ek').textContent).toBe('Güncelleme kaynağı: https://example.org');
    kutucuk.click();
    expect(kutucuk.disabled).toBe(true);
    await bekle(); await bekle(); await bekle();
    expect(yaz).toHaveBeenCalledWith('otomatik', true);
    expect([kutucuk.checked, kutucuk.disabled]).toEqual([true, false]);
    expect(document.querySelector('.vt-kaydedildi').textContent).toBe('Kaydedildi.');
    kutucuk.click();
    await bekle(); await bekle(); await bekle();
    expect([kutucuk.checked, kutucuk.disabled]).toEqual([true, false]);
    expect(document.querySelector('.vt-bildirim--hata').textContent).toBe('Kaydedilemedi. Tekrar deneyin.');
  });
});

describe('strip', () => {
  const serit = (durum, ek = {}) => D.guncelleme.serit({ urun: 'D Ezadez', platform: 'masaustu', durum, islemler: islemler(), ...ek });

  it.each([
    [{ ad: 'izin' }, true], [{ ad: 'yeni', yeni: YENI }, true], [{ ad: 'hazir', yeni: YENI }, true], [{ ad: 'kapanista', yeni: YENI }, true],
    [{ ad: 'hata', hata: { tur: 'kurulum' } }, true], [{ ad: 'hata', hata: { tur: 'denetim' } }, false], [{ ad: 'hata' }, false],
    [{ ad: 'guncel' }, false], [{ ad: 'denetleniyor' }, false], [{ ad: 'indiriliyor', yeni: YENI }, false], [{ ad: 'kapali' }, false],
  ])('%j draws a strip: %s', (durum, cizilir) => {
    document.body.innerHTML = '<main class="vt-icerik"><h1>Özet</h1></main>';
    const s = serit(durum);
    expect(!!s).toBe(cizilir);
    if (cizilir) {
      expect(s.id).toBe('vt-guncelleme-seridi');
      expect(s.classList.contains('vt-serit--ust')).toBe(true);
      expect(document.querySelector('.vt-icerik').firstChild).toBe(s);
    }
  });

  it('offers "Daha sonra" and up to three note items for a new version', () => {
    const s = serit({ ad: 'yeni', yeni: { ...YENI, notlar: [{ surum: '2.13.0', maddeler: ['a', 'Web: x', { baslik: 'b', aciklama: 'c' }, 'd', 'e'] }] } });
    expect(ozet(s).dugmeler).toEqual(['Şimdi güncelle|guncelle', 'Kapanışta kur|kapanistaKur', 'Daha sonra|sonra']);
    expect([...s.querySelectorAll('li')].map((l) => l.textContent)).toEqual(['a', 'b: c', 'd']);
    s.querySelector('[data-islem="sonra"]').click();
    expect(document.getElementById('vt-guncelleme-seridi')).toBeNull();
  });

  it('a new strip replaces the old; none while the panel is on the page; drawing the panel removes it', () => {
    serit({ ad: 'izin' });
    serit({ ad: 'yeni', yeni: YENI });
    expect(document.querySelectorAll('#vt-guncelleme-seridi').length).toBe(1);
    document.body.insertAdjacentHTML('beforeend', '<div id="p"></div>');
    D.guncelleme.panel('p', { urun: 'D Ezadez', durum: { ad: 'yeni', yeni: YENI }, islemler: islemler() });
    expect(document.getElementById('vt-guncelleme-seridi')).toBeNull();
    expect(serit({ ad: 'yeni', yeni: YENI })).toBeNull();
    expect([...document.querySelectorAll('button')].filter((b) => b.textContent === 'Şimdi güncelle').length).toBe(1);
  });

  it('an action answering a state redraws the strip with it', async () => {
    const s = D.guncelleme.serit({ urun: 'D Ezadez', durum: { ad: 'yeni', yeni: YENI }, islemler: { kapanistaKur: () => Promise.resolve({ ad: 'kapanista', yeni: YENI }) } });
    s.querySelector('[data-islem="kapanistaKur"]').click();
    await bekle();
    expect(document.getElementById('vt-guncelleme-seridi').getAttribute('data-durum')).toBe('kapanista');
  });
});

describe('install confirmation', () => {
  it('asks with the version in the title and the focus on "Vazgeç"', async () => {
    const soz = D.guncelleme.kurulumOnayi({ urun: 'D Ezadez', surum: '2.13.0', platform: 'masaustu' });
    const p = document.querySelector('.vt-pencere--onay');
    expect(p.querySelector('h2').textContent).toBe('D Ezadez 2.13.0 kurulsun mu?');
    expect(p.querySelector('.vt-pencere__metin').textContent).toBe('Önce verilerinizin yedeği alınır, sonra program kapanıp yeni sürümle açılır. Açık formlarınızı kaydedin.');
    expect(document.activeElement.textContent).toBe('Vazgeç');
    const onayla = [...p.querySelectorAll('button')].find((b) => b.textContent === 'Şimdi güncelle');
    expect(onayla.className).toContain('vt-dugme--birincil');
    onayla.click();
    await expect(soz).resolves.toBe(true);
  });
});

describe('about panel', () => {
  const doldur = (ek = {}) => {
    document.body.innerHTML = '<div id="h"></div>';
    return D.hakkinda.panel('h', {
      urun: { ad: 'D Ezadez', simge: 'zraporu', kisaTanim: 'ÖKC Z raporu ve muhasebe fişi' },
      surum: '2.12.2', tarih: '2026-03-05', platform: 'masaustu',
      yenilikler: ['Hız artırıldı', 'Web: yalnız web'],
      tumNotlarUrl: 'https://example.org/notlar',
      destek: { eposta: 'destek@example.com', telefon: '0850 000 00 00', whatsapp: '0850 000 00 00', whatsappUrl: 'https://wa.example.net/1', saat: 'Hafta içi 09.00–18.00' },
      disariGiden: ['Güncelleme denetimi', 'Destek e-postası'],
      aydinlatma: vi.fn(), lisanslar: 'Yazı tipleri SIL Open Font License 1.1 ile.', kilavuz: vi.fn(), sorunBildir: vi.fn(),
      ...ek,
    });
  };

  it('draws identity, notes, support, privacy and licences', () => {
    const h = doldur();
    const o = h.oge;
    expect(o.classList.contains('vt-hakkinda')).toBe(true);
    expect(o.querySelector('.vt-hakkinda__ad').textContent).toBe('D Ezadez');
    expect(o.querySelector('.vt-hakkinda__surum').textContent).toBe('Sürüm 2.12.2 · 05.03.2026 · Masaüstü');
    expect(o.querySelector('.vt-urun-simge--buyuk')).not.toBeNull();
    expect([...o.querySelectorAll('.vt-hakkinda__bolum-basligi')].map((b) => b.textContent))
      .toEqual(['Yenilikler', 'Drovalis destek', 'Gizlilik', 'Lisanslar']);
    expect([...o.querySelectorAll('.vt-yenilikler__maddeler li')].map((l) => l.textContent)).toEqual(['Hız artırıldı']);
    const bag = [...o.querySelectorAll('a')].map((a) => [a.textContent, a.getAttribute('href'), a.getAttribute('target')]);
    expect(bag).toEqual([
      ['Bütün sürüm notları', 'https://example.org/notlar', '_blank'],
      ['destek@example.com', 'mailto:destek@example.com', null],
      ['0850 000 00 00', 'tel:08500000000', null],
      ['0850 000 00 00', 'https://wa.example.net/1', '_blank'],
    ]);
    expect([...o.querySelectorAll('.vt-hakkinda__etiket')].map((e) => e.textContent)).toEqual(['E-posta', 'Telefon', 'WhatsApp', 'Çalışma saatleri']);
    expect(o.querySelector('ol.vt-hakkinda__giden').children.length).toBe(2);
    expect([...o.querySelectorAll('button')].map((b) => b.textContent)).toEqual(['Aydınlatma metni', 'Kullanım kılavuzu', 'Sorun bildir', 'Bilgileri kopyala']);
    expect(h.tanilama()).toBe('D Ezadez · Sürüm 2.12.2 · Masaüstü · ' + navigator.userAgent);
  });

  it('leaves out empty parts: no notes shows "—", no support rows, labelled data-out items as a bulleted list', () => {
    const o = doldur({ yenilikler: [], destek: {}, disariGiden: [{ etiket: 'Güncelleme', metin: 'sürüm bilgisi' }], aydinlatma: null, lisanslar: null, tarih: null }).oge;
    expect(o.querySelector('.vt-hakkinda__surum').textContent).toBe('Sürüm 2.12.2 · Masaüstü');
    expect([...o.querySelectorAll('.vt-hakkinda__bolum-basligi')].map((b) => b.textContent)).toEqual(['Yenilikler', 'Gizlilik']);
    expect(o.querySelector('.vt-hakkinda__bolum p').textContent).toBe('—');
    expect(o.querySelector('ul.vt-hakkinda__giden strong').textContent).toBe('Güncelleme');
  });

  it('"Bilgileri kopyala" copies the line, or shows it when the clipboard refuses', async () => {
    const h = doldur();
    const yaz = vi.fn().mockResolvedValueOnce().mockRejectedValueOnce(new Error('izin yok'));
    Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText: yaz } });
    const dugme = [...h.oge.querySelectorAll('button')].find((b) => b.textContent === 'Bilgileri kopyala');
    dugme.click();
    await bekle(); await bekle();
    expect(yaz).toHaveBeenCalledWith(h.tanilama());
    expect(document.querySelector('.vt-bildirim--basari').textContent).toBe('Bilgiler panoya kopyalandı.');
    dugme.click();
    await bekle(); await bekle();
    expect(document.querySelector('.vt-bildirim--bilgi').textContent).toBe(h.tanilama());
  });
});

describe('update server in the texts', () => {
  it('names the host of the build setting the program asks', async () => {
    const { guncellemeAdresi } = await import('../araclar/kit-olustur.mjs');
    const fs = await import('node:fs');
    const path = await import('node:path');
    const yol = path.resolve(process.cwd(), '..', 'cmake', 'arayuz.cmake');
    const ayar = /set\(ZR_GUNCELLEME_ADRESI\s+"([^"]+)"/.exec(fs.readFileSync(yol, 'utf8'))[1];
    expect(guncellemeAdresi({})).toBe(ayar);
    expect(guncellemeAdresi({ ZR_GUNCELLEME_ADRESI: 'https://guncelleme.ornek.test/x/latest.json' })).toBe('https://guncelleme.ornek.test/x/latest.json');
    expect(D.guncelleme.adres).toBe(process.env.ZR_GUNCELLEME_ADRESI || ayar);
    expect(SUNUCU).toBe(new URL(D.guncelleme.adres).hostname);
    expect(D.metinler.disari_giden_veri.guncelleme).toContain('{sunucu}');
  });
});
