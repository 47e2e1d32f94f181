import { describe, it, expect, vi } from 'vitest';
import { anahtarDosyaAdi, dosyaTuru, firmaAnahtari } from './anahtarlar.js';
import { baytlariBase64, base64Baytlar, DILIM } from './base64.js';
import { baglantiIzinliMi } from './baglantiDenetimi.js';
import { kabukDeposu, onizlemeDeposu, depoSec, WEB_SURUMU } from './depo.js';
import { DESTEK, URUN } from './urunKatalogu.js';
import { sahteKabuk as ortakSahteKabuk, HOST_KOMUTLARI } from './sahteKabuk.js';

const destek = {
  eposta: 'destek@ornek.com.tr',
  telefon: '0850 000 00 00',
  telefon_uri: 'tel:+908500000000',
  whatsapp: 'https://wa.ornek.net/908500000000',
  saatler: 'Hafta içi',
  site: 'https://destek.ornek.org',
};

// The host's own command list answers; a command the host does not have fails the call.
const sahteKabuk = (cevaplar = {}) => ortakSahteKabuk({ cevaplar });

describe('anahtar → dosya adı', () => {
  it.each([
    ['zr_firmalar', 'firmalar.json'],
    ['zr_surum', 'surum.txt'],
    ['zr_tasima', 'tasima.json'],
    ['zr_islem_gecmisi', 'islem-gecmisi.json'],
    ['zr_ana_ayarlar', 'f_ana_ayarlar.json'],
    ['zr_k3x9_musteriler', 'f_k3x9_musteriler.json'],
    ['zr_ana_zraporu_2026', 'f_ana_zraporu-2026.json'],
    ['zr_ana_fisler_2025', 'f_ana_fisler-2025.json'],
    // ids with other characters and malformed years fall through to the last rule
    ['zr_a-b_ayarlar', 'zr_a-b_ayarlar.json'],
    ['zr_a_b_ayarlar', 'zr_a_b_ayarlar.json'],
    ['zr_ana_zraporu_26', 'zr_ana_zraporu_26.json'],
    ['zr_ana_zraporu', 'zr_ana_zraporu.json'],
    ['zr_ana_ayarlar_2026', 'zr_ana_ayarlar_2026.json'],
    ['baska', 'baska.json'],
  ])('%s → %s', (anahtar, ad) => {
    expect(anahtarDosyaAdi(anahtar)).toBe(ad);
  });

  it('firm key builder appends the year only to the yearly kinds', () => {
    expect(firmaAnahtari('ana', 'zraporu', 2026)).toBe('zr_ana_zraporu_2026');
    expect(firmaAnahtari('ana', 'fisler', '2025')).toBe('zr_ana_fisler_2025');
    expect(firmaAnahtari('ana', 'ayarlar', 2026)).toBe('zr_ana_ayarlar');
    expect(anahtarDosyaAdi(firmaAnahtari('x1', 'musteriler', 2020))).toBe('f_x1_musteriler.json');
  });
});

describe('dosya adı → belge türü', () => {
  it.each([
    ['firmalar.json', { tur: 'firmalar' }],
    ['f_ana_ayarlar.json', { tur: 'ayarlar', firmaId: 'ana' }],
    ['f_ab12_musteriler.json', { tur: 'musteriler', firmaId: 'ab12' }],
    ['f_ana_zraporu-2026.json', { tur: 'zraporu', firmaId: 'ana', yil: '2026' }],
    ['f_q_fisler-2024.json', { tur: 'fisler', firmaId: 'q', yil: '2024' }],
    ['ayarlar.json', { tur: 'ayarlar', firmaId: 'ana' }],
    ['musteriler.json', { tur: 'musteriler', firmaId: 'ana' }],
    ['zraporu-2023.json', { tur: 'zraporu', firmaId: 'ana', yil: '2023' }],
    ['fisler-2025.json', { tur: 'fisler', firmaId: 'ana', yil: '2025' }],
    ['surum.txt', null],
    ['tasima.json', null],
    ['islem-gecmisi.json', null],
    ['f_a-b_ayarlar.json', null],
    ['fisler-25.json', null],
    ['f_ana_zraporu-2026.json.bak', null],
    ['', null],
  ])('%s', (ad, beklenen) => {
    expect(dosyaTuru(ad)).toEqual(beklenen);
  });
});

describe('base64 dilimleri', () => {
  it.each([0, 1, 2, 3, DILIM - 1, DILIM, DILIM + 1, 2 * DILIM + 5])('%i bayt', (n) => {
    const b = new Uint8Array(n);
    for (let i = 0; i < n; i++) b[i] = (i * 31 + 7) & 255;
    const b64 = baytlariBase64(b);
    expect(b64).toBe(Buffer.from(b).toString('base64'));
    // hex strings: a deep comparison of thousands of numbers costs seconds on a busy machine
    expect(Buffer.from(base64Baytlar(b64)).toString('hex')).toBe(Buffer.from(b).toString('hex'));
  });

  // A few slices are enough to catch a single call; megabytes would only time Node's btoa,
  // which loops in script (seconds for 3 MB) where the engine's is native.
  it('encodes a large file in slices, never past the engine argument limit', () => {
    const b = new Uint8Array(4 * DILIM + 11).fill(200);
    const asil = String.fromCharCode;
    let enBuyuk = 0;
    const casus = vi.spyOn(String, 'fromCharCode').mockImplementation(function (...a) {
      enBuyuk = Math.max(enBuyuk, a.length);
      return asil.apply(String, a);
    });
    try {
      expect(baytlariBase64(b)).toBe(Buffer.from(b).toString('base64'));
    } finally {
      casus.mockRestore();
    }
    expect(enBuyuk).toBe(DILIM);
  });
});

describe('destek bağlantısı denetimi', () => {
  it.each([
    ['mailto:destek@ornek.com.tr', true],
    ['mailto:destek@ornek.com.tr?subject=D%20Ezadez', true],
    ['mailto:destek@ornek.com.tr?subject=a b', false],
    ['mailto:destek@ornek.com.tr?', false],
    ['mailto:destekXornek.com.tr', false],
    ['mailto:baska@ornek.com.tr?subject=x', false],
    ['destek@ornek.com.tr', false],
    ['tel:+908500000000', true],
    ['tel:+9085000000001', false],
    ['https://wa.ornek.net/908500000000', true],
    ['https://wa.ornek.net/908500000000?text=Merhaba%2C', true],
    ['https://wa.ornek.net/9085000000001', false],
    ['https://destek.ornek.org', false],
    ['https://destek.ornek.org/', true],
    ['https://destek.ornek.org/sss?x=1', true],
    ['https://destek.ornek.org.kotu.com/', false],
    ['https://destek.ornekXorg/', false],
    ['', false],
    [undefined, false],
  ])('%s → %s', (adres, izinli) => {
    expect(baglantiIzinliMi(adres, destek)).toBe(izinli);
  });

  it('an empty contact switches its form off', () => {
    expect(baglantiIzinliMi('mailto:?subject=x', { ...destek, eposta: '' })).toBe(false);
    expect(baglantiIzinliMi('/', { ...destek, site: '' })).toBe(false);
    expect(baglantiIzinliMi('', { ...destek, telefon_uri: '' })).toBe(false);
  });
});

describe('kabuk deposu', () => {
  it('sends each operation as its host command with the argument names', async () => {
    const k = sahteKabuk({
      veri_oku: (a) => (a.ad === 'firmalar.json' ? '{"aktif":"ana"}' : null),
      yedek_yaz: '/veri/yedekler/a.vzr',
      uygulama_surumu: '2.12.2',
    });
    const d = kabukDeposu(k.cagir, { destek });
    expect(await d.oku('zr_firmalar')).toBe('{"aktif":"ana"}');
    expect(await d.oku('zr_ana_zraporu_2026')).toBeNull();
    expect(await d.yaz('zr_ana_ayarlar', '{}')).toBeUndefined();
    expect(await d.yedekYaz('yedekler', 'a.vzr', 'x')).toBe('/veri/yedekler/a.vzr');
    await d.eskiYedekleriTemizle('yedekler', 30);
    await d.klasorAc('sorun-bildirimleri');
    await d.yazdirmaAc('<html>');
    await d.tanilamaYaz();
    expect(await d.surum()).toBe('2.12.2');
    expect(k.cagrilar).toEqual([
      ['veri_oku', { ad: 'firmalar.json' }],
      ['veri_oku', { ad: 'f_ana_zraporu-2026.json' }],
      ['veri_yaz', { ad: 'f_ana_ayarlar.json', icerik: '{}' }],
      ['yedek_yaz', { klasor: 'yedekler', ad: 'a.vzr', icerik: 'x' }],
      ['eski_yedekleri_temizle', { klasor: 'yedekler', tut: 30 }],
      ['klasor_ac', { klasor: 'sorun-bildirimleri' }],
      ['yazdirma_ac', { html: '<html>' }],
      ['tanilama_yaz', { satir: '' }],
      ['uygulama_surumu', {}],
    ]);
    expect(k.bilinmeyenKomutlar).toEqual([]);
  });

  it('every operation names a command the host really has', async () => {
    const k = sahteKabuk({ baglanti_ac: null });
    const d = kabukDeposu(k.cagir, { destek });
    const argumanlar = { baglantiAc: ['https://destek.ornek.org/'], dosyaKaydet: ['a.xlsx', new Uint8Array([1])], sifreliYedegiAc: ['QQ==', 'p'] };
    for (const [ad, islem] of Object.entries(d)) {
      await Promise.resolve(islem(...(argumanlar[ad] || ['a', 'b', 'c']))).catch(() => {});
    }
    expect(k.bilinmeyenKomutlar).toEqual([]);
    const gonderilen = new Set(k.cagrilar.map(([komut]) => komut));
    expect(gonderilen.size).toBe(Object.keys(d).length);
    expect([...gonderilen].filter((c) => !HOST_KOMUTLARI.includes(c))).toEqual([]);
    // and the host has no command beyond the bridge's, but the update client's own three
    expect(HOST_KOMUTLARI.filter((c) => !gonderilen.has(c))).toEqual(['guncelleme_denetle', 'guncelleme_indir', 'guncelleme_kur']);
  });

  it("the older programs' operations send their argument names", async () => {
    const cagrilar = [];
    const d = kabukDeposu((komut, a) => {
      cagrilar.push([komut, a]);
      return komut === 'eski_klasoru_kopyala' ? 3 : null;
    });
    await d.eskiKokDosyalari('/eski');
    expect(await d.eskiKlasoruKopyala('/eski', 'yedek')).toBe(3);
    await d.eskiKokuGeriDonusumeTasi('/eski');
    expect(await d.eskiKokleriTara()).toEqual([]);
    expect(cagrilar).toEqual([
      ['eski_kok_dosyalari', { yol: '/eski' }],
      ['eski_klasoru_kopyala', { yol: '/eski', alt: 'yedek' }],
      ['eski_koku_geri_donusume_tasi', { yol: '/eski' }],
      ['eski_kokleri_tara', {}],
    ]);
  });

  it('the stand-in writes and prunes backups only in "yedekler", as the host does', async () => {
    const k = ortakSahteKabuk({ yedekler: { guncelleme: { 'durum.vzr': 'x' } } });
    for (const klasor of ['guncelleme', 'gunluk', '', '../yedekler', 'yedekler/alt']) {
      await expect(k.cagir('yedek_yaz', { klasor, ad: 'a.vzr', icerik: 'x' })).rejects.toBe('Geçersiz dosya adı');
      await expect(k.cagir('eski_yedekleri_temizle', { klasor, tut: 0 })).rejects.toBe('Geçersiz dosya adı');
    }
    expect([...k.klasorler.get('guncelleme').keys()]).toEqual(['durum.vzr']);
    expect(await k.cagir('yedek_yaz', { klasor: 'yedekler', ad: 'a.vzr', icerik: 'x' })).toBe('/sahte/kok/yedekler/a.vzr');
    expect(await k.cagir('eski_yedekleri_temizle', { klasor: 'yedekler', tut: 0 })).toBe(null);
    expect([...k.klasorler.get('yedekler').keys()]).toEqual([]);
  });

  it('passes host rejections through unchanged, except for diagnostics', async () => {
    const k = sahteKabuk({ veri_yaz: new Error('Yazılamadı: disk dolu (os error 28)'), tanilama_yaz: new Error('x') });
    const d = kabukDeposu(k.cagir, { destek });
    await expect(d.yaz('zr_firmalar', '{}')).rejects.toBe('Yazılamadı: disk dolu (os error 28)');
    await expect(d.tanilamaYaz('satır')).resolves.toBeUndefined();
  });

  it('a throwing shell interface becomes a rejection, not a synchronous throw', async () => {
    const d = kabukDeposu(() => {
      throw new Error('kapalı');
    });
    const p = d.veriKoku();
    expect(p).toBeInstanceOf(Promise);
    await expect(p).rejects.toThrow('kapalı');
  });

  it('a call is posted with the calling code, before any microtask, and in the order of the calls', () => {
    const gonderilen = [];
    const d = kabukDeposu((komut, a) => {
      gonderilen.push(komut + ' ' + (a.ad || ''));
      return new Promise(() => {});
    });
    d.oku('zr_firmalar');
    d.yaz('zr_ana_ayarlar', '{}');
    expect(gonderilen).toEqual(['veri_oku firmalar.json', 'veri_yaz f_ana_ayarlar.json']);
  });

  it('bytes: the Excel answer is decoded, an empty file gives no bytes, a cancel null, saving sends base64', async () => {
    let gelen = Buffer.from([0, 1, 2, 250]).toString('base64');
    const k = sahteKabuk({ excel_dosyasi_sec: () => gelen, dosya_kaydet: '/ev/a.xlsx' });
    const d = kabukDeposu(k.cagir, { destek });
    expect(Array.from(await d.excelDosyasiSec())).toEqual([0, 1, 2, 250]);
    gelen = '';
    expect(Array.from(await d.excelDosyasiSec())).toEqual([]);
    gelen = null;
    expect(await d.excelDosyasiSec()).toBeNull();

    const blob = new Blob([new Uint8Array([104, 105, 0, 255])]);
    expect(await d.dosyaKaydet('a.xlsx', blob)).toBe('/ev/a.xlsx');
    expect(k.cagrilar.at(-1)).toEqual(['dosya_kaydet', { varsayilanAd: 'a.xlsx', icerikB64: 'aGkA/w==' }]);
    await d.dosyaKaydet('b.xls', new Uint8Array([1]).buffer);
    expect(k.cagrilar.at(-1)[1].icerikB64).toBe('AQ==');
  });

  it('an encrypted backup goes as base64 with its password', async () => {
    const k = sahteKabuk({ sifreli_yedegi_ac: '{"tur":"tam"}' });
    const d = kabukDeposu(k.cagir, { destek });
    expect(await d.sifreliYedegiAc(new Uint8Array([90, 82, 89, 75]), 'gizli')).toBe('{"tur":"tam"}');
    expect(k.cagrilar[0]).toEqual(['sifreli_yedegi_ac', { veri: 'WlJZSw==', sifre: 'gizli' }]);
    await d.sifreliYedegiAc('WlJZSw==', 'p');
    expect(k.cagrilar[1][1].veri).toBe('WlJZSw==');
  });

  it('refuses a link before any host call; an allowed one goes as adres', async () => {
    const k = sahteKabuk();
    const d = kabukDeposu(k.cagir, { destek });
    await expect(d.baglantiAc('https://kotu.example/')).rejects.toThrow('Bu bağlantı açılamaz');
    await expect(d.baglantiAc()).rejects.toThrow('Bu bağlantı açılamaz');
    expect(k.cagrilar).toEqual([]);
    await d.baglantiAc('https://destek.ornek.org/');
    expect(k.cagrilar).toEqual([['baglanti_ac', { adres: 'https://destek.ornek.org/' }]]);
  });
});

describe('seçim ve önizleme', () => {
  it('uses the shell when window.kabuk is there, the preview store otherwise', async () => {
    const k = sahteKabuk({ veri_koku: '/ev/Belgeler/DrovalisApp/D Ezadez' });
    const pencere = { kabuk: { cagir: k.cagir } };
    expect(await depoSec(pencere, { destek }).veriKoku()).toBe('/ev/Belgeler/DrovalisApp/D Ezadez');
    expect(await depoSec({}, { destek }).veriKoku()).toBe('(önizleme)');
    expect(WEB_SURUMU).toBe(false);
  });

  it('the preview keeps documents by file name in browser storage', async () => {
    const d = onizlemeDeposu(undefined, { destek });
    await d.yaz('zr_ana_zraporu_2026', '[]');
    await d.yaz('zr_surum', '2.12.2');
    await d.yaz('zr_firmalar', '{}');
    expect(await d.oku('zr_ana_zraporu_2026')).toBe('[]');
    expect(await d.oku('zr_yok')).toBeNull();
    expect(await d.hepsiniOku()).toEqual({ 'f_ana_zraporu-2026.json': '[]', 'firmalar.json': '{}' });
    await expect(d.baglantiAc('https://destek.ornek.org')).rejects.toThrow('Bu bağlantı açılamaz');
  });

  it('the registry copy gives the support contacts and the product row', () => {
    expect(URUN.ad).toBe('D Ezadez');
    expect(URUN.simge).toBe('zraporu');
    for (const k of ['eposta', 'telefon', 'telefon_uri', 'whatsapp', 'saatler', 'site']) expect(typeof DESTEK[k]).toBe('string');
    expect(DESTEK.site.endsWith('/')).toBe(false);
  });
});
