// @vitest-environment jsdom
import { describe, it, expect, beforeAll, afterEach, vi } from 'vitest';
import { kitiYukle, sayfayiTemizle, bekle, tus } from './sinama-yardimcisi.mjs';

let D;

beforeAll(() => {
  D = kitiYukle();
});

afterEach(() => sayfayiTemizle(D));

// the newest match: a closed window stays on the page for 200 ms
const son = (secici) => [...document.querySelectorAll(secici)].pop() || null;
const yaz = (kutu, deger) => {
  kutu.value = deger;
  kutu.dispatchEvent(new Event('input', { bubbles: true }));
};

describe('firm picker', () => {
  const FIRMALAR = [
    { id: 'b', ad: 'Zeytin Gıda', vkn: '1234567890' },
    { id: 'a', ad: 'Çınar Yapı', vkn: '9988776655' },
    { id: 'c', ad: 'Cam Evi' },
    { ad: 'Kimliksiz' },
    { id: 'd', ad: 'Deniz Akaryakıt', vkn: '5512345000' },
  ];
  const ANAHTAR = 'vzr-son-firmalar-yerel';
  const gruplar = () => [...document.querySelectorAll('.vt-firma-secici__grup')].map((g) => [
    g.querySelector('.vt-firma-secici__grup-basligi').textContent,
    [...g.querySelectorAll('.vt-firma-secici__ad')].map((a) => a.textContent),
  ]);
  const ac = (ek = {}) => D.firmaSec({ firmalar: FIRMALAR, sonKullanilanlarAnahtari: ANAHTAR, seciliId: 'a', ...ek });

  it('lists recent firms first, then all by Turkish order; the search field has the focus', () => {
    localStorage.setItem(ANAHTAR, JSON.stringify(['d', 'yok', 'a']));
    ac();
    const kutu = document.activeElement;
    expect(kutu.getAttribute('role')).toBe('combobox');
    expect(kutu.getAttribute('aria-label')).toBe('Firma ara: ad ya da VKN');
    expect(kutu.placeholder).toBe('Ad ya da VKN yazın');
    expect([kutu.getAttribute('autocomplete'), kutu.getAttribute('spellcheck')]).toEqual(['off', 'false']);
    expect(document.querySelector('.vt-pencere h2').textContent).toBe('Firma seçin');
    // a recent firm appears in both groups
    expect(gruplar()).toEqual([
      ['Son kullanılanlar', ['Deniz Akaryakıt', 'Çınar Yapı']],
      ['Tüm firmalar (A–Z)', ['Cam Evi', 'Çınar Yapı', 'Deniz Akaryakıt', 'Zeytin Gıda']],
    ]);
    const secili = [...document.querySelectorAll('.vt-firma-secici__satir--secili')];
    expect(secili.length).toBe(2);
    expect(secili[0].textContent).toContain(', şu an seçili');
    expect(document.querySelector('.vt-firma-secici__vkn').textContent).toBe('VKN 5512345000');
    expect(document.querySelector('.vt-firma-secici__ipucu').textContent).toBe('↑ ↓ ile gezinin, Enter ile seçin');
  });

  it.each([
    ['12 34', ['Zeytin Gıda', 'Deniz Akaryakıt'].sort()],
    ['1a', []],
    ['CINAR', ['Çınar Yapı']],
    ['  deniz  ', ['Deniz Akaryakıt']],
    ['ev', ['Cam Evi']],
  ])('searching %j finds %j', (sorgu, beklenen) => {
    ac();
    yaz(document.activeElement, sorgu);
    const bulunan = [...document.querySelectorAll('.vt-firma-secici__ad')].map((a) => a.textContent).sort();
    expect(bulunan).toEqual(beklenen.slice().sort());
    expect(document.querySelector('.vt-firma-secici__bos').hidden).toBe(beklenen.length > 0);
    expect(document.querySelector('.vt-firma-secici__liste').hidden).toBe(beklenen.length === 0);
  });

  it('Down, Up and Enter choose; the choice leads the recent list', async () => {
    localStorage.setItem(ANAHTAR, 'bozuk{');
    const soz = ac();
    const kutu = document.activeElement;
    tus('ArrowUp');
    tus('ArrowDown');
    tus('ArrowDown');
    const etkin = document.getElementById(kutu.getAttribute('aria-activedescendant'));
    expect(etkin.getAttribute('aria-selected')).toBe('true');
    expect(etkin.textContent).toContain('Deniz');
    tus('Enter');
    await expect(soz).resolves.toEqual(FIRMALAR[4]);
    expect(JSON.parse(localStorage.getItem(ANAHTAR))).toEqual(['d']);
  });

  it('a click on a row chooses it; Escape answers null', async () => {
    const soz = ac();
    const satir = [...document.querySelectorAll('.vt-firma-secici__satir')].find((s) => s.textContent.includes('Zeytin'));
    satir.dispatchEvent(new MouseEvent('mousedown', { bubbles: true, cancelable: true }));
    satir.click();
    await expect(soz).resolves.toEqual(FIRMALAR[0]);
    const ikinci = ac();
    tus('Escape');
    await expect(ikinci).resolves.toBeNull();
  });

  it('with secilinceBirak a choice keeps the page inert and the focus away until the caller lets go; closing without one gives them back', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    try {
      const sayfa = document.body.appendChild(Object.assign(document.createElement('div'), { id: 'sayfa' }));
      const acan = sayfa.appendChild(Object.assign(document.createElement('button'), { textContent: 'Firma' }));
      const baska = document.body.appendChild(Object.assign(document.createElement('input'), { id: 'baska' }));
      const durum = () => [sayfa.hasAttribute('inert'), document.activeElement === acan];
      // 'baskaOdak': the focus went elsewhere meanwhile, and a late let-go does not take it;
      // 'soru': a layer opened meanwhile keeps the page inert until it closes and the caller lets go
      for (const nasil of ['secim', 'kendiliginden', 'baskaOdak', 'soru', 'esc']) {
        acan.focus();
        let birak = null;
        const soz = ac({ secilinceBirak: (b) => (birak = b) });
        if (nasil === 'esc') tus('Escape');
        // the newest picker's row: a closed one stays on the page for a moment
        else [...document.querySelectorAll('.vt-firma-secici__satir')].filter((s) => s.textContent.includes('Çınar')).pop().click();
        await expect(soz).resolves.toEqual(nasil === 'esc' ? null : FIRMALAR[1]);
        if (nasil === 'esc') {
          expect([nasil, birak, ...durum()]).toEqual([nasil, null, false, true]);
          continue;
        }
        expect([nasil, ...durum()]).toEqual([nasil, true, false]);
        if (nasil === 'baskaOdak') baska.focus();
        if (nasil === 'soru') {
          document.body.insertAdjacentHTML('beforeend', '<div class="vt-katman" id="soru" hidden><div class="vt-karartma"></div><div class="vt-pencere"><button>Evet</button></div></div>');
          D.ac('soru');
          birak();
          vi.advanceTimersByTime(1000);
          expect([nasil, ...durum()]).toEqual([nasil, true, false]);
          D.kapat('soru', 'zorla');
          document.getElementById('soru').remove();
        }
        if (nasil === 'secim' || nasil === 'soru') birak();
        else vi.advanceTimersByTime(1000);
        expect([nasil, ...durum()]).toEqual([nasil, false, nasil !== 'baskaOdak']);
      }
      sayfa.remove();
      baska.remove();
    } finally {
      vi.useRealTimers();
    }
  });

  it('the recent list holds at most five, most recent first', () => {
    ['1', '2', '3', '4', '5', '6', '3'].forEach((id) => D.firmaKullanildi(id, ANAHTAR));
    expect(JSON.parse(localStorage.getItem(ANAHTAR))).toEqual(['3', '6', '5', '4', '2']);
    D.firmaKullanildi('x');
    expect(JSON.parse(localStorage.getItem('vt-son-firmalar'))).toEqual(['x']);
  });

  it('"Firmaları yönet" and "Yeni firma" close with null, then call their action', async () => {
    const yonet = vi.fn();
    const yeni = vi.fn();
    const soz = ac({ yonetUrl: yonet, yeniFirma: yeni });
    const [y, n] = document.querySelectorAll('.vt-firma-secici__alt button');
    expect(n.className).toContain('vt-dugme--birincil');
    expect(n.textContent).toBe('Yeni firma');
    y.click();
    await expect(soz).resolves.toBeNull();
    expect(yonet).toHaveBeenCalledOnce();
    const ikinci = ac({ yonetUrl: '#/ayarlar', yeniFirma: yeni });
    expect(son('.vt-firma-secici__alt a').getAttribute('href')).toBe('#/ayarlar');
    son('.vt-firma-secici__alt button').click();
    await expect(ikinci).resolves.toBeNull();
    expect(yeni).toHaveBeenCalledOnce();
  });
});

describe("what's new", () => {
  const NOTLAR = [
    { surum: '2.12.2', tarih: '2026-03-05', maddeler: ['Hız artırıldı', { baslik: 'Yedek', aciklama: 'kapanışta alınır' }, 'Web: tarayıcıda oturum'] },
    { surum: '2.12.1', maddeler: ['Masaüstü: pencere boyutu', 'WEB : yalnız web'] },
  ];

  it('shows the platform-filtered notes once per version', async () => {
    const soz = D.yenilikler({ surum: '2.12.2', notlar: NOTLAR, platform: 'masaustu' });
    expect(document.querySelector('.vt-pencere h2').textContent).toBe('Bu sürümde neler var');
    expect([...document.querySelectorAll('.vt-yenilikler__baslik')].map((h) => h.textContent))
      .toEqual(['Sürüm 2.12.2 · 05.03.2026', 'Sürüm 2.12.1']);
    const maddeler = [...document.querySelectorAll('.vt-yenilikler__maddeler li')].map((l) => l.textContent);
    expect(maddeler).toEqual(['Hız artırıldı', 'Yedek: kapanışta alınır', 'Masaüstü: pencere boyutu']);
    expect(document.querySelector('.vt-yenilikler__maddeler strong').textContent).toBe('Yedek:');
    expect(document.activeElement.textContent).toBe('Tamam');
    document.activeElement.click();
    await expect(soz).resolves.toBe(true);
    expect(localStorage.getItem('vt-yenilikler')).toBe('2.12.2');
    await expect(D.yenilikler({ surum: '2.12.2', notlar: NOTLAR, platform: 'masaustu' })).resolves.toBe(false);
    const zorla = D.yenilikler({ surum: '2.12.2', maddeler: ['Tek madde'], platform: 'masaustu', zorla: true });
    expect(son('.vt-yenilikler__baslik').textContent).toBe('Sürüm 2.12.2');
    tus('Escape');
    await expect(zorla).resolves.toBe(true);
  });

  it('opens nothing without a version, and stores a version whose items are all for the web', async () => {
    await expect(D.yenilikler({ notlar: NOTLAR })).resolves.toBe(false);
    await expect(D.yenilikler({ surum: '3.0.0', maddeler: ['Web: yalnız tarayıcı', 'web:x'], platform: 'masaustu' })).resolves.toBe(false);
    expect(document.querySelector('.vt-katman')).toBeNull();
    expect(localStorage.getItem('vt-yenilikler')).toBe('3.0.0');
  });

  it.each([
    ['masaustu', ['a', 'Masaüstü: b', 'MASAUSTU: c', 'webkit düzeltmesi']],
    ['web', ['a', 'Web: d', 'webkit düzeltmesi']],
  ])('the %s filter', (platform, beklenen) => {
    const kalan = D.guncelleme.notlariSuz([
      { surum: '1', maddeler: ['a', 'Masaüstü: b', 'MASAUSTU: c', 'Web: d', 'webkit düzeltmesi'] },
      { surum: '2', maddeler: [{ baslik: platform === 'web' ? 'masaustu' : 'Web' }] },
    ], platform);
    expect(kalan.map((n) => n.surum)).toEqual(['1']);
    expect(kalan[0].maddeler).toEqual(beklenen);
  });
});

describe('first steps', () => {
  const maddeler = (tamamlar) => [
    { kimlik: 'firma', metin: 'Firma bilgilerini girin', tamam: tamamlar[0], tikla: vi.fn() },
    { kimlik: 'okc', metin: "İlk ÖKC'yi ekleyin", tamam: tamamlar[1], adres: '#okc' },
    { kimlik: 'z', metin: 'İlk Z raporunu girin', tamam: tamamlar[2], tikla: vi.fn() },
  ];

  it('refuses fewer than 3 or more than 5 items', () => {
    expect(() => D.ilkAdimlar({ maddeler: maddeler([]).slice(0, 2) })).toThrow('VT_ILK_ADIMLAR_SAYI');
    const alti = [...maddeler([]), ...maddeler([])];
    expect(() => D.ilkAdimlar({ maddeler: alti })).toThrow('VT_ILK_ADIMLAR_SAYI');
  });

  it('draws done and open items, hides itself when all are done and comes back when one opens', () => {
    document.body.innerHTML = '<div class="vt-icerik"><p>x</p><div data-vt-ilk-adimlar-yeri><p>y</p></div></div>';
    const m = maddeler([true, false, false]);
    const kart = D.ilkAdimlar({ kimlik: 'zr-ilk-adimlar', maddeler: m });
    expect(kart.oge.id).toBe('zr-ilk-adimlar');
    expect(kart.oge.parentElement.hasAttribute('data-vt-ilk-adimlar-yeri')).toBe(true);
    expect(kart.oge.querySelector('h2').textContent).toBe('İlk adımlar');
    const satirlar = [...kart.oge.querySelectorAll('li')];
    expect(satirlar[0].textContent).toContain('(Tamamlandı)');
    expect(satirlar[1].querySelector('.vt-ilk-adimlar__isaret').textContent).toBe('2');
    expect(satirlar[1].querySelector('a').getAttribute('href')).toBe('#okc');
    satirlar[2].querySelector('button').click();
    expect(m[2].tikla).toHaveBeenCalledOnce();
    expect(kart.tamamlandi()).toBe(false);
    kart.guncelle(maddeler([true, true, true]));
    expect(kart.tamamlandi()).toBe(true);
    expect(kart.oge.hidden).toBe(true);
    expect(kart.oge.querySelector('.vt-ilk-adimlar__durum').hidden).toBe(false);
    kart.guncelle(maddeler([true, false, true]));
    expect(kart.oge.hidden).toBe(false);
    // a second card with the same id replaces the first
    D.ilkAdimlar({ kimlik: 'zr-ilk-adimlar', maddeler: m });
    expect(document.querySelectorAll('#zr-ilk-adimlar').length).toBe(1);
  });

  it('"Bu kartı gizle" removes the card and calls gizle', () => {
    const gizle = vi.fn();
    const kart = D.ilkAdimlar({ maddeler: maddeler([false, false, false]), gizle });
    expect(kart.oge.parentElement).toBe(document.body);
    [...kart.oge.querySelectorAll('button')].find((b) => b.textContent === 'Bu kartı gizle').click();
    expect(kart.oge.isConnected).toBe(false);
    expect(gizle).toHaveBeenCalledOnce();
  });
});

describe('help area and shortcuts', () => {
  it('lists the given targets in the fixed order, shortcuts by default, first steps hidden until asked', () => {
    document.body.innerHTML = '<nav id="kenar"></nav>';
    const sorun = vi.fn();
    const y = D.kabuk.yardim('kenar', { kilavuz: vi.fn(), ilkAdimlar: vi.fn(), sorunBildir: sorun, destek: 'https://destek.example.org', video: null });
    expect(y.oge.getAttribute('role')).toBe('group');
    expect(document.getElementById(y.oge.getAttribute('aria-labelledby')).textContent).toBe('Yardım');
    const ogeler = () => [...y.oge.querySelectorAll('[data-yardim]')].map((o) => [o.getAttribute('data-yardim'), o.textContent, !o.closest('li').hidden]);
    expect(ogeler()).toEqual([
      ['kilavuz', 'Kullanım kılavuzu', true],
      ['ilk-adimlar', 'İlk adımlar', false],
      ['kisayollar', 'Klavye kısayolları', true],
      ['sorun', 'Sorun bildir', true],
      ['destek', 'Drovalis destek', true],
    ]);
    const destek = y.oge.querySelector('[data-yardim="destek"]');
    expect([destek.tagName, destek.getAttribute('target')]).toEqual(['A', '_blank']);
    y.ilkAdimlarGoster(true);
    expect(ogeler()[1][2]).toBe(true);
    y.oge.querySelector('[data-yardim="sorun"]').click();
    expect(sorun).toHaveBeenCalledOnce();
  });

  it('the shortcuts window lists the kit rows then the extra ones and keeps the "/" preference', () => {
    document.body.innerHTML = '<nav id="kenar"></nav>';
    D.kabuk.yardim('kenar', { kisayolEk: [{ tus: 'Shift+Enter', is: 'Formda önceki kutuya döner' }] });
    document.querySelector('[data-yardim="kisayollar"]').click();
    expect(document.querySelector('.vt-pencere h2').textContent).toBe('Klavye kısayolları');
    expect([...document.querySelectorAll('.vt-pencere th')].map((t) => t.textContent)).toEqual(['Tuş', 'İş']);
    const tuslar = [...document.querySelectorAll('.vt-pencere tbody tr')].map((r) => r.cells[0].textContent);
    expect(tuslar).toEqual(['F1', 'Ctrl+F ya da “/”', 'Ctrl+S, Ctrl+Enter', 'Esc', '↑ ↓ Enter Esc', 'Shift+Enter']);
    expect(document.activeElement.textContent).toBe('Tamam');
    const kutu = document.querySelector('.vt-pencere input[type="checkbox"]');
    expect(kutu.checked).toBe(true);
    expect(kutu.closest('label').textContent).toBe('“/” kısayolu açık');
    expect(document.getElementById(kutu.getAttribute('aria-describedby')).textContent).toMatch(/^Kapatırsanız “\/” tuşuna/);
    kutu.click();
    expect(localStorage.getItem('vt-tek-tus')).toBe('kapali');
    kutu.click();
    expect(localStorage.getItem('vt-tek-tus')).toBeNull();
  });

  it('data-vt-kisayollar opens the window', async () => {
    document.body.innerHTML = '<button data-vt-kisayollar>?</button>';
    localStorage.setItem('vt-tek-tus', 'kapali');
    document.querySelector('button').click();
    expect(document.querySelector('.vt-pencere--kisayollar input').checked).toBe(false);
    tus('Escape');
    await bekle();
  });
});
