import { describe, it, expect, vi } from 'vitest';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { kabukDeposu, DESTEK } from '../veriKoprusu/index.js';
import { aradakiNotlar, YERLESIK_NOTLAR } from '../surumNotlari/index.js';
import {
  temaGecisi,
  hataIsleyicisi,
  hataYoksayilsinMi,
  sorunKoduUret,
  yedekSorunKodu,
  surumDenetimi,
} from './baslangic.js';

// A start against the fake host; the backup is written through the host's backup command.
async function baslat({ dosyalar = {}, cevaplar = {}, yedekHatasi = null } = {}) {
  const kabuk = sahteKabuk({ dosyalar, cevaplar });
  const depo = kabukDeposu(kabuk.cagir, { destek: DESTEK });
  const kayitlar = [];
  const pencereler = [];
  const bildirimler = [];
  const yedekAl = async () => {
    if (yedekHatasi) return { hata: yedekHatasi };
    const yol = await depo.yedekYaz('yedekler', 'Yedek - D Ezadez - 2026-12-16 1205.vzr', JSON.stringify(await depo.hepsiniOku()));
    return { yol };
  };
  const bilgi = await surumDenetimi({
    depo,
    yedekAl,
    islemKaydet: async (kod, alanlar) => kayitlar.push([kod, alanlar]),
    yenilikler: (s) => pencereler.push(s),
    bildir: (metin, tur) => bildirimler.push([tur, metin]),
    urunAdi: 'D Ezadez',
  });
  const yedekler = [...(kabuk.klasorler.get('yedekler')?.keys() ?? [])];
  return { kabuk, bilgi, kayitlar, pencereler, bildirimler, yedekler, surumDosyasi: kabuk.veri.get('surum.txt') };
}

describe('sürüm denetimi', () => {
  it('ilk kurulum: yalnız surum.txt yazılır', async () => {
    const r = await baslat({ dosyalar: { 'firmalar.json': '{"aktif":"ana","liste":[]}' } });
    expect(r.bilgi).toEqual({ yuklu: '2.12.2', onceki: '' });
    expect(r.surumDosyasi).toBe('2.12.2');
    expect([r.yedekler, r.kayitlar, r.pencereler, r.bildirimler]).toEqual([[], [], [], []]);
  });

  it('boş surum.txt ilk kurulum sayılır', async () => {
    const r = await baslat({ dosyalar: { 'surum.txt': ' \n' } });
    expect(r.surumDosyasi).toBe('2.12.2');
    expect([r.yedekler, r.kayitlar, r.pencereler, r.bildirimler]).toEqual([[], [], [], []]);
  });

  it('aynı sürüm: hiçbir şey yazılmaz', async () => {
    const r = await baslat({ dosyalar: { 'surum.txt': '2.12.2' } });
    expect(r.bilgi).toEqual({ yuklu: '2.12.2', onceki: '2.12.2' });
    expect(r.kabuk.cagrilar.map(([k]) => k)).toEqual(['uygulama_surumu', 'veri_oku']);
    expect([r.kayitlar, r.pencereler, r.bildirimler]).toEqual([[], [], []]);
  });

  it('eski sürüm: bir yedek, bir işlem kaydı, yenilikler penceresi, başarı bildirimi; sonra dosya yeni sürüm', async () => {
    const r = await baslat({ dosyalar: { 'surum.txt': '2.11.0 ', 'firmalar.json': '{"aktif":"ana"}' } });
    expect(r.bilgi).toEqual({ yuklu: '2.12.2', onceki: '2.11.0' });
    expect(r.yedekler).toHaveLength(1);
    expect(JSON.parse(r.kabuk.klasorler.get('yedekler').get(r.yedekler[0]))).toEqual({ 'firmalar.json': '{"aktif":"ana"}' });
    expect(r.kayitlar).toEqual([['guncelleme.kuruldu', { kayit: 'D Ezadez', ayrinti: '2.11.0 → 2.12.2' }]]);
    expect(r.pencereler).toEqual([{ surum: '2.12.2', platform: 'masaustu', notlar: aradakiNotlar(YERLESIK_NOTLAR, '2.11.0', '2.12.2', 'masaustu') }]);
    expect(r.pencereler[0].notlar.map((n) => n.surum)).toEqual(['2.12.2', '2.12.0']);
    expect(r.bildirimler).toEqual([['basari', '2.11.0 sürümünden 2.12.2 sürümüne güncellendi. Verileriniz korundu; güvenlik yedeği alındı.']]);
    expect(r.surumDosyasi).toBe('2.12.2');
    // The backup comes before the entry and the version file is written last.
    const sira = r.kabuk.cagrilar.map(([k, a]) => k + (a.ad ? ':' + a.ad : '')).filter((k) => /yedek_yaz|surum\.txt/.test(k));
    expect(sira).toEqual(['veri_oku:surum.txt', 'yedek_yaz:Yedek - D Ezadez - 2026-12-16 1205.vzr', 'veri_yaz:surum.txt']);
  });

  it('eski sürümde yedek alınamazsa hata bildirimi; kayıt ve pencere yine de', async () => {
    const r = await baslat({ dosyalar: { 'surum.txt': '2.12.1' }, yedekHatasi: 'Yazılamadı: No space left on device (os error 28)' });
    expect(r.bildirimler).toEqual([['hata', 'Yedek alınamadı: Yazılamadı: No space left on device (os error 28)']]);
    expect(r.kayitlar).toHaveLength(1);
    expect(r.pencereler).toHaveLength(1);
    expect(r.surumDosyasi).toBe('2.12.2');
  });

  it.each([
    ['okunamayan surum.txt', { veri_oku: new Error('Okunamadı: Permission denied (os error 13)') }, { yuklu: '2.12.2', onceki: '' }],
    ['sürüm sorulamadı', { uygulama_surumu: new Error('yanıt yok') }, { yuklu: '', onceki: '' }],
  ])('%s: denetim sessizce biter, dosyaya dokunulmaz', async (_ad, cevaplar, bilgi) => {
    const r = await baslat({ dosyalar: { 'surum.txt': '2.11.0' }, cevaplar });
    expect(r.bilgi).toEqual(bilgi);
    expect(r.surumDosyasi).toBe('2.11.0');
    expect([r.yedekler, r.kayitlar, r.pencereler, r.bildirimler]).toEqual([[], [], [], []]);
  });

  it('surum.txt yazılamazsa denetim bir sonraki açılışta yeniden çalışır', async () => {
    const r = await baslat({ dosyalar: { 'surum.txt': '2.11.0' }, cevaplar: { veri_yaz: new Error('Yazılamadı: Read-only file system (os error 30)') } });
    expect(r.kayitlar).toHaveLength(1);
    expect(r.surumDosyasi).toBe('2.11.0');
  });
});

describe('genel hata işleyicisi', () => {
  it('her farklı ileti bir bildirim; boş, aynı ve ağ iletileri yok sayılır', () => {
    const bildirimler = [];
    const konsol = [];
    let n = 0;
    const isle = hataIsleyicisi({
      bildir: (m, t) => bildirimler.push([t, m]),
      konsol: (...a) => konsol.push(a),
      kodUret: () => 'VT-20261216-1205-000' + n++,
    });
    const girdiler = [
      new TypeError("Cannot read properties of undefined (reading 'ad')"),
      new TypeError("Cannot read properties of undefined (reading 'ad')"),
      'TypeError: Failed to fetch',
      new Error('NetworkError when attempting to fetch resource.'),
      'Load failed',
      new Error('Oturum kapandı'),
      '',
      null,
      undefined,
      new Error(''),
      'düz metin hatası',
      { message: 'ileti alanı olan değer' },
      42,
      "Cannot read properties of undefined (reading 'ad')",
    ];
    expect(girdiler.map((g) => isle(g))).toEqual([
      'VT-20261216-1205-0000', null, null, null, null, null, null, null, null, null,
      'VT-20261216-1205-0001', 'VT-20261216-1205-0002', 'VT-20261216-1205-0003', 'VT-20261216-1205-0004',
    ]);
    expect(bildirimler[0]).toEqual([
      'hata',
      'Beklenmeyen bir hata oluştu; işlem tamamlanmamış olabilir. Hata kodu: VT-20261216-1205-0000. Sorun sürerse “Sorun bildir” ile iletin.',
    ]);
    expect(bildirimler).toHaveLength(5);
    expect(konsol[0]).toEqual(['[VT-20261216-1205-0000]', girdiler[0]]);
  });

  it.each([
    ['', '', true],
    ['a', 'a', true],
    ['a', 'b', false],
    ['x Failed to fetch y', '', true],
    ['failed to fetch', '', false],
    ['Oturum kapandı.', '', true],
  ])('yok sayma %j (son %j): %s', (mesaj, son, beklenen) => {
    expect(hataYoksayilsinMi(mesaj, son)).toBe(beklenen);
  });

  it('sorun kodu kitten, kit yoksa dakikaya kadar UTC zamanından', () => {
    const an = new Date('2026-12-16T21:05:59Z');
    expect(sorunKoduUret({ destek: { sorunKodu: () => 'VT-20261216-2105-ABCD' } }, an)).toBe('VT-20261216-2105-ABCD');
    expect(sorunKoduUret(null, an)).toBe('VT-202612162105');
    expect(sorunKoduUret({ destek: { sorunKodu: () => { throw new Error('x'); } } }, an)).toBe('VT-202612162105');
    expect(yedekSorunKodu(new Date('2027-01-02T03:04:05Z'))).toBe('VT-202701020304');
  });
});

describe('eski tema tercihi', () => {
  it.each([
    [{ eski: null, kitTemasiVar: false, kitVar: true, sistemKoyu: false }, { ayarla: null, sil: false }],
    [{ eski: 'koyu', kitTemasiVar: false, kitVar: true, sistemKoyu: false }, { ayarla: 'koyu', sil: true }],
    [{ eski: 'koyu', kitTemasiVar: false, kitVar: true, sistemKoyu: true }, { ayarla: null, sil: true }],
    [{ eski: 'acik', kitTemasiVar: false, kitVar: true, sistemKoyu: true }, { ayarla: 'acik', sil: true }],
    [{ eski: 'acik', kitTemasiVar: false, kitVar: true, sistemKoyu: false }, { ayarla: null, sil: true }],
    [{ eski: 'sistem', kitTemasiVar: false, kitVar: true, sistemKoyu: true }, { ayarla: null, sil: true }],
    [{ eski: 'koyu', kitTemasiVar: true, kitVar: true, sistemKoyu: false }, { ayarla: null, sil: true }],
    [{ eski: 'koyu', kitTemasiVar: false, kitVar: false, sistemKoyu: false }, { ayarla: null, sil: true }],
    [{ eski: 'mor', kitTemasiVar: false, kitVar: true, sistemKoyu: false }, { ayarla: null, sil: true }],
  ])('%j → %j', (girdi, beklenen) => {
    expect(temaGecisi(girdi)).toEqual(beklenen);
  });
});

describe('ilk kare çizilince', () => {
  it('iki kareden sonra; kare çizmeyen pencerede en çok süre dolunca', async () => {
    const { kareCizilince } = await import('./baslangicServisi.js');
    vi.useFakeTimers();
    try {
      const kareler = [];
      const pencere = { requestAnimationFrame: (f) => kareler.push(f) };
      let cizildi = false;
      kareCizilince(200, pencere).then(() => (cizildi = true));
      kareler.shift()();
      await vi.advanceTimersByTimeAsync(0);
      expect(cizildi).toBe(false);
      kareler.shift()();
      await vi.advanceTimersByTimeAsync(0);
      expect([cizildi, vi.getTimerCount()]).toEqual([true, 0]);

      let dolu = false;
      kareCizilince(200, { requestAnimationFrame: () => {} }).then(() => (dolu = true));
      await vi.advanceTimersByTimeAsync(199);
      expect(dolu).toBe(false);
      await vi.advanceTimersByTimeAsync(1);
      expect(dolu).toBe(true);
    } finally {
      vi.useRealTimers();
    }
  });
});
