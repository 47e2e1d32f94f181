import { describe, it, expect, vi, afterEach } from 'vitest';
import { belgeYukleyici } from './belgeYukleyici.js';
import { mesajTuru, yenidenDenemeGecikmesi, kayitMetniniCoz, ayarMetniniCoz, ozetKayitlariniBirlestir, ozetOkunamayanlari, okunamayanBelgeMaddesi, ilkBelgeDurumu, degisenBolumler, firmaDegisinceSekme, firmaDegisinceBolum, ilkAdimDurumu } from './belgeKurallari.js';
import { FIRMA_ALANLARI } from './ortak/firmaKimligi.js';

afterEach(() => vi.useRealTimers());

// A store whose reads wait until the test answers them, in any order.
function elleDepo() {
  const bekleyenler = [];
  return {
    bekleyenler,
    oku: (anahtar) => new Promise((coz, reddet) => bekleyenler.push({ anahtar, coz, reddet })),
    cevapla(anahtar, deger) {
      const i = bekleyenler.findIndex((b) => b.anahtar === anahtar);
      const [b] = bekleyenler.splice(i, 1);
      if (deger instanceof Error) b.reddet(deger.message);
      else b.coz(deger);
    },
  };
}

function kur(depo) {
  const yayin = { ayarlar: [], kayitlar: [] };
  const bildir = vi.fn();
  const y = belgeYukleyici({
    depo,
    anahtarlar: { ayarlar: (f) => f + '/ayar', kayitlar: (f, yil) => f + '/' + yil },
    yayinla: { ayarlar: (f, b) => yayin.ayarlar.push([f, b]), kayitlar: (f, yil, d) => yayin.kayitlar.push([f, yil, d]) },
    bildir,
  });
  return { y, yayin, bildir };
}

const bitir = () => new Promise((r) => setTimeout(r, 0));

describe('retry schedule', () => {
  it.each([
    [1, 3000], [5, 3000], [6, 15000], [40, 15000],
  ])('after %i failures the next read waits %i ms', (n, ms) => {
    expect(yenidenDenemeGecikmesi(n)).toBe(ms);
  });

  it('3 s while at most five failures, then 15 s; each file said at once, once; one pending retry only', async () => {
    vi.useFakeTimers();
    const oku = vi.fn(async () => {
      throw 'Okunamadı: Input/output error (os error 5)';
    });
    const { y, bildir } = kur({ oku });
    await y.sec('a', 2026);
    // both documents failed: two failures, one retry scheduled
    expect(y.hataSayisi()).toBe(2);
    expect(oku).toHaveBeenCalledTimes(2);
    const zamanlar = [];
    let onceki = Date.now();
    for (let i = 0; i < 4; i++) {
      await vi.advanceTimersToNextTimerAsync();
      zamanlar.push(Date.now() - onceki);
      onceki = Date.now();
    }
    // each retry is scheduled by the first failure of its round: counts 2, 4, 5 wait 3 s,
    // count 7 waits 15 s
    expect(zamanlar).toEqual([3000, 3000, 3000, 15000]);
    expect(y.hataSayisi()).toBe(10);
    // A file here, not a server: which one and why, at the first failure.
    expect(bildir.mock.calls).toEqual([
      ['“a/ayar” okunamadı: Okunamadı: Input/output error (os error 5). Dosyaya dokunulmadı; kendiliğinden yeniden denenir.', 'hata'],
      ['“a/2026” okunamadı: Okunamadı: Input/output error (os error 5). Dosyaya dokunulmadı; kendiliğinden yeniden denenir.', 'hata'],
    ]);
    expect(vi.getTimerCount()).toBe(1);
    y.kapat();
    expect(vi.getTimerCount()).toBe(0);
  });

  it('a success resets the counter, so a later run of failures is said again', async () => {
    vi.useFakeTimers();
    let bozuk = true;
    const oku = vi.fn(async (a) => {
      if (bozuk) throw 'hata';
      return a.endsWith('ayar') ? '{}' : '[]';
    });
    const { y, bildir } = kur({ oku });
    await y.sec('a', 2026);
    await vi.advanceTimersToNextTimerAsync();
    await vi.advanceTimersToNextTimerAsync();
    expect(y.hataSayisi()).toBe(6);
    bozuk = false;
    await vi.advanceTimersToNextTimerAsync();
    expect(y.hataSayisi()).toBe(0);
    expect(bildir).toHaveBeenCalledTimes(2);
    bozuk = true;
    await y.yenidenOku();
    for (let i = 0; i < 2; i++) await vi.advanceTimersToNextTimerAsync();
    expect(bildir).toHaveBeenCalledTimes(4);
    y.kapat();
  });

  it('a settings file that never reads is said at once and keeps its own count while the records read well', async () => {
    vi.useFakeTimers();
    const durumlar = [];
    const oku = vi.fn(async (a) => {
      if (a.endsWith('ayar')) throw 'Okunamadı: Permission denied (os error 13)';
      return '[]';
    });
    const bildir = vi.fn();
    const y = belgeYukleyici({
      depo: { oku },
      anahtarlar: { ayarlar: (f) => f + '/ayar', kayitlar: (f, yil) => f + '/' + yil, dosyaAdi: (a) => 'f_' + a.replace('/', '_') + '.json' },
      yayinla: { ayarlar: () => {}, kayitlar: () => {} },
      bildir,
      okumaDurumu: (belge, hata) => durumlar.push([belge, hata]),
    });
    await y.sec('a', 2026);
    for (let i = 0; i < 7; i++) await vi.advanceTimersToNextTimerAsync();
    expect(bildir.mock.calls).toEqual([['“f_a_ayar.json” okunamadı: Okunamadı: Permission denied (os error 13). Dosyaya dokunulmadı; kendiliğinden yeniden denenir.', 'hata']]);
    // the good records read did not reset the settings' count: the retries slowed down
    expect(y.hataSayisi()).toBe(8);
    expect(durumlar.filter(([b, h]) => b === 'ayarlar' && h).at(-1)).toEqual(['ayarlar', { dosya: 'f_a_ayar.json', hata: 'Okunamadı: Permission denied (os error 13)' }]);
    y.kapat();
  });
});

describe('damaged documents', () => {
  it('are reported at once and once, then read again on the usual schedule', async () => {
    vi.useFakeTimers();
    const oku = vi.fn(async (a) => (a.endsWith('ayar') ? '{"firmaAdi":' : '{"kayit":1}'));
    const { y, bildir } = kur({ oku });
    await y.sec('a', 2026);
    expect(bildir.mock.calls).toEqual([
      ['Ayar dosyası bozuk: JSON olarak okunamadı (a/ayar). Dosyaya dokunulmadı; düzeltildiğinde kendiliğinden okunur.', 'hata'],
      ['Kayıt dosyası bozuk: kayıt listesi değil (a/2026). Dosyaya dokunulmadı; düzeltildiğinde kendiliğinden okunur.', 'hata'],
    ]);
    await vi.advanceTimersToNextTimerAsync();
    expect(oku).toHaveBeenCalledTimes(4);
    expect(bildir).toHaveBeenCalledTimes(2);
    y.kapat();
  });
});

describe('stale reads', () => {
  it('a read that started before a save never republishes its older data', async () => {
    const depo = elleDepo();
    const { y, yayin } = kur(depo);
    y.sec('a', 2026);
    await bitir();
    depo.cevapla('a/ayar', '{"firmaAdi":"ilk"}');
    depo.cevapla('a/2026', '[]');
    await bitir();
    // a retry read starts, then the user saves, then the old read answers
    y.yenidenOku();
    await bitir();
    y.ayarYazildi();
    y.kayitYazildi();
    depo.cevapla('a/ayar', '{"firmaAdi":"eski"}');
    depo.cevapla('a/2026', '[{"anahtar":"eski"}]');
    await bitir();
    expect(yayin.ayarlar).toEqual([['a', { firmaAdi: 'ilk' }]]);
    expect(yayin.kayitlar).toEqual([['a', 2026, []]]);
  });

  it('an answer for another firm or year is dropped, the newest choice wins', async () => {
    const depo = elleDepo();
    const { y, yayin } = kur(depo);
    y.sec('a', 2026);
    y.sec('a', 2025);
    y.sec('b', 2025);
    await bitir();
    // answered out of order: the newest first
    depo.cevapla('b/ayar', '{"firmaAdi":"B"}');
    depo.cevapla('b/2025', '[1]');
    depo.cevapla('a/ayar', '{"firmaAdi":"A"}');
    depo.cevapla('a/2025', '[2]');
    depo.cevapla('a/2026', '[3]');
    await bitir();
    expect(yayin.ayarlar).toEqual([['b', { firmaAdi: 'B' }]]);
    expect(yayin.kayitlar).toEqual([['b', 2025, [1]]]);
  });

  it('a stale failure schedules no retry', async () => {
    vi.useFakeTimers();
    const depo = elleDepo();
    const { y } = kur(depo);
    y.sec('a', 2026);
    await Promise.resolve();
    y.sec('b', 2026);
    depo.cevapla('a/ayar', new Error('eski hata'));
    depo.cevapla('a/2026', new Error('eski hata'));
    await vi.advanceTimersByTimeAsync(0);
    expect(y.hataSayisi()).toBe(0);
    expect(vi.getTimerCount()).toBe(0);
    y.kapat();
  });
});

describe('the first state from what the start read', () => {
  const liste = [{ id: 'a', ad: 'A', tur: 'genel' }];
  const anahtarlar = { ayarAnahtari: (f) => f + '/ayar', kayitAnahtari: (f, yil) => f + '/' + yil };
  const ilk = (dosyalar) => ({ liste, aktif: 'a', yazi: (k) => (k in dosyalar ? { yazi: dosyalar[k] } : null) });
  const tamam = { 'a/ayar': '{"firmaAdi":"A Ltd."}', 'a/2026': '[1]', 'a/2025': '[2]' };
  it.each([
    ['everything in', tamam, { ayar: { firmaAdi: 'A Ltd.' }, kayitlar: [1], ozet: { 2025: [2] } }],
    ['no files yet: defaults, empty years', { 'a/ayar': null, 'a/2026': null, 'a/2025': null }, { ayar: null, kayitlar: [], ozet: { 2025: [] } }],
    // a damaged summary year is one the summary goes without, and names
    ['a damaged summary year', { ...tamam, 'a/2025': '{' }, { ayar: { firmaAdi: 'A Ltd.' }, kayitlar: [1], ozet: { 2025: null } }],
    ['a summary year that is no list', { ...tamam, 'a/2025': '{"kayitlar":[]}' }, { ayar: { firmaAdi: 'A Ltd.' }, kayitlar: [1], ozet: { 2025: null } }],
    ['a summary year with a byte-order mark', { ...tamam, 'a/2025': '\uFEFF[2]' }, { ayar: { firmaAdi: 'A Ltd.' }, kayitlar: [1], ozet: { 2025: [2] } }],
    // these the shell reads again itself, and says what is wrong
    ['damaged settings', { ...tamam, 'a/ayar': '[]' }, null],
    ['records that are not a list', { ...tamam, 'a/2026': '{}' }, null],
    ['a read not in (failed or late)', { 'a/ayar': '{}', 'a/2025': '[]' }, null],
  ])('%s', (_, dosyalar, belgeler) => {
    expect(ilkBelgeDurumu(ilk(dosyalar), { yil: 2026, buYil: 2026, ...anahtarlar })).toEqual({ liste, aktif: 'a', surum: null, belgeler });
  });

  it('the installed version, when it came with them, whatever the documents', () => {
    const surumuyla = (dosyalar) => ilkBelgeDurumu({ ...ilk(dosyalar), surum: '3.2.1' }, { yil: 2026, buYil: 2026, ...anahtarlar }).surum;
    expect([surumuyla(tamam), surumuyla({})]).toEqual(['3.2.1', '3.2.1']);
  });

  it('nothing read: nothing to start from', () => {
    expect(ilkBelgeDurumu(null, { yil: 2026, buYil: 2026, ...anahtarlar })).toBe(null);
  });

  it('a loader told what was read reads nothing for that choice, and reads the next one', async () => {
    const depo = elleDepo();
    const { y } = kur(depo);
    y.okunmusSec('a', 2026);
    y.sec('a', 2026);
    await bitir();
    expect(depo.bekleyenler).toEqual([]);
    y.sec('a', 2025);
    await bitir();
    expect(depo.bekleyenler.map((b) => b.anahtar)).toEqual(['a/2025']);
  });
});

describe('documents read from the host', () => {
  it.each([
    ['no file', null, []],
    ['an array', '[{"a":1}]', [{ a: 1 }]],
    ['a byte-order mark', '\uFEFF[]', []],
  ])('records: %s', (_, yazi, beklenen) => {
    expect(kayitMetniniCoz(yazi)).toEqual(beklenen);
  });

  it.each([
    ['not JSON', '[{', /JSON/],
    ['an object', '{"kayitlar":[]}', /kayıt listesi değil/],
    ['a number', '5', /kayıt listesi değil/],
    ['null', 'null', /kayıt listesi değil/],
  ])('records that are %s are a read error', (_, yazi, hata) => {
    expect(() => kayitMetniniCoz(yazi)).toThrow(hata);
  });

  it('settings must be an object', () => {
    expect(ayarMetniniCoz(null)).toBeNull();
    expect(ayarMetniniCoz('{"a":1}')).toEqual({ a: 1 });
    for (const yazi of ['[]', '"x"', 'null', '{']) expect(() => ayarMetniniCoz(yazi)).toThrow(/Ayar dosyası bozuk/);
  });

  it.each([
    ['all read', 2026, null, { 2025: [] }, []],
    ['last year damaged', 2026, null, { 2025: null }, ['a/2025']],
    ['the selected year (this year) unreadable', 2026, { dosya: 'a/2026' }, { 2025: [] }, ['a/2026']],
    ['both', 2026, { dosya: 'a/2026' }, { 2025: null }, ['a/2025', 'a/2026']],
    ['the selected year is last year', 2025, { dosya: 'a/2025' }, { 2026: null }, ['a/2025', 'a/2026']],
    // an older year on screen is no part of the summary, whatever became of its read
    ['an older year on screen unreadable', 2020, { dosya: 'a/2020' }, { 2025: [], 2026: [] }, []],
    ['before the summary years are in', 2026, null, {}, []],
  ])('the summary\'s unread documents: %s', (_, yil, kayitHatasi, okunanlar, beklenen) => {
    expect(ozetOkunamayanlari(2026, yil, kayitHatasi, okunanlar, (y) => 'a/' + y)).toEqual(beklenen);
  });

  it('the dashboards\' item for unread documents names each', () => {
    expect(okunamayanBelgeMaddesi(['f_a_zraporu-2026.json'])).toEqual({
      baslik: 'Bir belge okunamadı',
      metin: '“f_a_zraporu-2026.json” okunamadı; buradaki rakamlar ve denetimler onsuz hesaplandı.',
    });
    expect(okunamayanBelgeMaddesi(['f_a_zraporu-2026.json', 'f_a_fisler-2026.json'])).toEqual({
      baslik: '2 belge okunamadı',
      metin: '“f_a_zraporu-2026.json”, “f_a_fisler-2026.json” okunamadı; buradaki rakamlar ve denetimler onlarsız hesaplandı.',
    });
  });

  it('summary years: last year then this year, the selected one from memory', () => {
    const okunan = { 2025: ['g25'], 2026: ['d26'], 2024: ['x'] };
    expect(ozetKayitlariniBirlestir(2026, 2026, ['m26'], okunan)).toEqual(['g25', 'm26']);
    expect(ozetKayitlariniBirlestir(2026, 2024, ['m24'], okunan)).toEqual(['g25', 'd26']);
    expect(ozetKayitlariniBirlestir(2026, 2025, ['m25'], okunan)).toEqual(['m25', 'd26']);
  });
});

describe('kind of a toast', () => {
  it.each([
    ['Yedek alınamadı: disk dolu', undefined, 'hata'],
    ['Tam yedek alındı: /kok/yedekler/a.vzr', undefined, 'basari'],
    ['Bir bilgi', undefined, 'bilgi'],
    ['Excel hazırlanamadı', undefined, 'hata'],
    ['EXCEL HAZIRLANAMADI', undefined, 'hata'],
    ['KAYIT YAPILAMADI', undefined, 'hata'],
    ['AYARLAR KAYDEDİLDİ.', undefined, 'basari'],
    ['Kayıt silindi ama eşleme başarısız', undefined, 'hata'],
    ['Dosya açıldı.', undefined, 'basari'],
    ['Dosya açıldı mı', undefined, 'bilgi'],
    ['Fatura gönderilemedi', undefined, 'hata'],
    ['Kayıtlar hazır', undefined, 'basari'],
    ['Yedek alınamadı', 'basari', 'basari'],
    ['Kaydedildi.', 'uyari', 'uyari'],
    ['Kaydedildi.', 'bilinmeyen', 'basari'],
  ])('%j (%j) is %s', (metin, tur, beklenen) => {
    expect(mesajTuru(metin, tur)).toBe(beklenen);
  });
});

describe('settings changes and switching', () => {
  const bolumler = [{ id: 'sube', ad: "Şubeler ve ÖKC'ler", farkVarMi: (a, b) => JSON.stringify(a.okcs) !== JSON.stringify(b.okcs) }, { id: 'hesap', ad: 'Hesaplar', farkVarMi: () => false }];
  it.each([
    [{ firmaAdi: 'A', okcs: [] }, { firmaAdi: 'A', okcs: [] }, []],
    [{ firmaAdi: 'A', okcs: [1] }, { firmaAdi: 'A', okcs: [] }, ["Şubeler ve ÖKC'ler"]],
    [{ firmaAdi: 'A', okcs: [], vergiNo: '' }, { firmaAdi: 'A', okcs: [] }, []],
    [{ firmaAdi: 'B', okcs: [1], logo: 'x' }, { firmaAdi: 'A', okcs: [] }, ["Şubeler ve ÖKC'ler", 'Firma']],
  ])('%j against %j changes %j', (yeni, eski, beklenen) => {
    expect(degisenBolumler(yeni, eski, bolumler, FIRMA_ALANLARI)).toEqual(beklenen);
  });

  it('a page the new kind lacks returns to the summary; settings and common sections stay', () => {
    const genel = [{ id: 'ozet' }, { id: 'giris' }, { id: 'fis' }];
    expect(firmaDegisinceSekme('fatura', genel)).toBe('ozet');
    expect(firmaDegisinceSekme('giris', genel)).toBe('giris');
    expect(firmaDegisinceSekme('ayarlar', genel)).toBe('ayarlar');
    expect(firmaDegisinceBolum('yedek')).toBe('yedek');
    expect(firmaDegisinceBolum('subeler')).toBe('firma');
  });

  it('first steps count only registers beyond the samples', () => {
    expect(ilkAdimDurumu({ vergiNo: ' ', okcs: [{ sicilNo: '0001' }] }, [{ sicilNo: '0001' }], false)).toEqual({ firma: false, okc: false, zraporu: false });
    expect(ilkAdimDurumu({ vergiNo: '1234567890', okcs: [{ sicilNo: '0001' }, { sicilNo: 'AB12' }] }, [{ sicilNo: '0001' }], true)).toEqual({ firma: true, okc: true, zraporu: true });
    expect(ilkAdimDurumu({ okcs: [{ sicilNo: 'X' }] }, [], false).okc).toBe(true);
  });
});
