import { describe, it, expect } from 'vitest';
import { kabukDeposu } from '../veriKoprusu/depo.js';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { tamYedekAl, yedeklemeyiSifirla } from '../yedekleme/yedeklemeServisi.js';
import {
  eskiKokuDonustur,
  tasimaYedegi,
  tasimaKaydiOlustur,
  tasimaKaydiCoz,
  yerTutucuyuCikar,
  aktarimAyrintisi,
} from './kurallar.js';
import { eskiProgramAktarimi } from './eskiAktarimServisi.js';
import { kimlikHaritasiOlustur, yedegiBirlestir } from '../yedekleme/geriYukleme.js';
import { FIRMA_TURLERI } from '../uygulamaKabugu/firmaTurleri.jsx';

const MUNELKA = { yol: 'C:\\Munelka', tur: 'genel', ad: 'Munelka', veri_dosyasi: 2, yedek: 1, gonderilecek: 0 };
const SELVORA = { yol: 'C:\\Selvora', tur: 'akaryakit', ad: 'Selvora', veri_dosyasi: 3, yedek: 0, gonderilecek: 0 };

function sayac(onek = 'y') {
  let n = 0;
  return () => onek + ++n;
}

const zr = (anahtar, toplam, aktarim) => ({ anahtar, tarih: '2025-03-0' + anahtar, sicilNo: 'AB1', toplam, ...(aktarim ? { aktarim } : {}) });

describe('eskiKokuDonustur', () => {
  it('tek firmalı eski klasör: ayarlardaki ad, yeni kimlikli belgeler, türsüz belge alınmaz', () => {
    const d = eskiKokuDonustur(
      MUNELKA,
      {
        'ayarlar.json': '{"firmaAdi":"Kuru Kahveci"}',
        'zraporu-2025.json': '[]',
        'notlar.json': '{}',
        'tasima.json': '{}',
      },
      sayac()
    );
    expect(d.firmalar).toEqual([{ id: 'y1', ad: 'Kuru Kahveci', tur: 'genel', eskiId: 'ana', kaynak: 'C:\\Munelka' }]);
    expect(d.dosyalar).toEqual({ 'f_y1_ayarlar.json': '{"firmaAdi":"Kuru Kahveci"}', 'f_y1_zraporu-2025.json': '[]' });
  });

  it('firma listesi önce, yalnız dosya adından bilinen firma sonra; eşlemedeki kimlik yeniden kullanılır', () => {
    const d = eskiKokuDonustur(
      SELVORA,
      {
        'firmalar.json': '{"aktif":"a1","liste":[{"id":"a1","ad":"Öz Petrol"},{"id":"a2","ad":""}]}',
        'f_a1_fisler-2024.json': '[]',
        'f_a1_musteriler.json': '[]',
        'f_x9_zraporu-2024.json': '[]',
      },
      sayac(),
      { 'akaryakit:a1': 'eski1', 'genel:a2': 'baska' }
    );
    expect(d.firmalar.map((f) => [f.id, f.ad, f.eskiId])).toEqual([
      ['eski1', 'Öz Petrol', 'a1'],
      ['y1', 'Selvora', 'a2'],
      ['y2', 'x9', 'x9'],
    ]);
    expect(Object.keys(d.dosyalar).sort()).toEqual(['f_eski1_fisler-2024.json', 'f_eski1_musteriler.json', 'f_y2_zraporu-2024.json']);
  });

  it('ayarı bozuk ya da adsız klasör programın adını alır', () => {
    expect(eskiKokuDonustur(MUNELKA, { 'ayarlar.json': '{bozuk' }, sayac()).firmalar[0].ad).toBe('Munelka');
    expect(eskiKokuDonustur(MUNELKA, {}, sayac()).firmalar[0].ad).toBe('Munelka');
  });
});

describe('tasimaYedegi ve tasima kaydı', () => {
  it('iki klasörün "ana" firmaları türle ayrılır; kayıt önceki eşlemeyi yerinde günceller', () => {
    const g = eskiKokuDonustur(MUNELKA, { 'ayarlar.json': '{"firmaAdi":"A"}' }, sayac('g'));
    const a = eskiKokuDonustur(SELVORA, { 'ayarlar.json': '{"firmaAdi":"B"}' }, sayac('a'));
    const belge = tasimaYedegi([g, a], new Date('2026-12-16T10:00:00Z'));
    expect(belge).toMatchObject({ tur: 'tam', uygulama: 'drovalis-zraporu', surum: 3, kaynak: 'tasima', olusturma: '2026-12-16T10:00:00.000Z' });
    expect(belge.firmalar).toEqual([
      { id: 'g1', ad: 'A', tur: 'genel' },
      { id: 'a1', ad: 'B', tur: 'akaryakit' },
    ]);
    expect(JSON.parse(belge.dosyalar['firmalar.json'])).toEqual({ aktif: 'g1', liste: belge.firmalar });

    const onceki = {
      tarih: '',
      kaynaklar: [],
      esleme: [
        { kaynak: 'C:\\Selvora', tur: 'akaryakit', eskiId: 'ana', yeniId: 'a1', ad: 'Eski ad' },
        { kaynak: 'C:\\Selvora', tur: 'akaryakit', eskiId: 'z', yeniId: 'z1', ad: 'Z' },
      ],
    };
    const kayit = tasimaKaydiOlustur(onceki, [MUNELKA, SELVORA], [g, a], new Date('2026-12-16T10:00:00Z'));
    expect(kayit.kaynaklar).toEqual([
      { yol: 'C:\\Munelka', tur: 'genel', ad: 'Munelka', veri_dosyasi: 2 },
      { yol: 'C:\\Selvora', tur: 'akaryakit', ad: 'Selvora', veri_dosyasi: 3 },
    ]);
    expect(kayit.esleme.map((e) => [e.tur + ':' + e.eskiId, e.yeniId, e.ad])).toEqual([
      ['akaryakit:ana', 'a1', 'B'],
      ['akaryakit:z', 'z1', 'Z'],
      ['genel:ana', 'g1', 'A'],
    ]);
    expect(kimlikHaritasiOlustur(tasimaKaydiCoz(JSON.stringify(kayit)))).toEqual({ 'akaryakit:ana': 'a1', 'akaryakit:z': 'z1', 'genel:ana': 'g1' });
    expect(tasimaKaydiCoz('bozuk')).toBe(null);
  });

  it('yer tutucu "Firma" yalnızca ayarsızsa ve başka firma varsa çıkar', () => {
    const liste = [{ id: 'ana', ad: 'Firma', tur: 'genel' }, { id: 'g1', ad: 'A', tur: 'genel' }];
    expect(yerTutucuyuCikar(liste, 'ana', false)).toEqual({ liste: [liste[1]], aktif: 'g1' });
    expect(yerTutucuyuCikar(liste, 'ana', true)).toBe(null);
    expect(yerTutucuyuCikar([liste[0]], 'ana', false)).toBe(null);
    expect(yerTutucuyuCikar([{ id: 'ana', ad: 'Dükkan', tur: 'genel' }, liste[1]], 'ana', false)).toBe(null);
  });

  it('işlem geçmişi ayrıntısı', () => {
    expect(aktarimAyrintisi([MUNELKA, SELVORA], { firma: 2, zRaporu: 5, ekKayit: 0, yedek: 3 })).toBe(
      'C:\\Munelka, C:\\Selvora: 2 firma, 5 Z raporu, 3 yedek dosyası'
    );
    expect(aktarimAyrintisi([MUNELKA], { firma: 1, zRaporu: 1, ekKayit: 4, yedek: 0 })).toBe('C:\\Munelka: 1 firma, 1 Z raporu, 4 ek kayıt, 0 yedek dosyası');
  });
});

// A stand-in for the restore engine with its signature: writes the documents, adds missing firms,
// replaces Z reports by key unless exported. `bozulacak` makes it fail after the first document.
function sahteBirlestirme(kabuk, { bozulacak } = {}) {
  return async (belge, { firmaListesi }) => {
    const liste = firmaListesi.liste.map((f) => ({ ...f }));
    const yazilanlar = [];
    let z = 0;
    for (const [ad, metin] of Object.entries(belge.dosyalar)) {
      if (ad === 'firmalar.json') continue;
      if (bozulacak && yazilanlar.length === 1) {
        const h = new Error('Yazılamadı: disk dolu');
        h.yazilanlar = yazilanlar.slice();
        throw h;
      }
      let yeni = JSON.parse(metin);
      if (Array.isArray(yeni) && ad.includes('_zraporu-')) {
        const eski = kabuk.veri.has(ad) ? JSON.parse(kabuk.veri.get(ad)) : [];
        const harita = new Map(eski.map((k) => [k.anahtar, k]));
        for (const k of yeni) {
          z += 1;
          const s = harita.get(k.anahtar);
          if (!(s && s.aktarim)) harita.set(k.anahtar, k);
        }
        yeni = [...harita.values()];
      }
      kabuk.veri.set(ad, JSON.stringify(yeni));
      yazilanlar.push(ad);
    }
    for (const f of belge.firmalar) if (!liste.some((x) => x.id === f.id)) liste.push(f);
    kabuk.veri.set('firmalar.json', JSON.stringify({ aktif: firmaListesi.aktif, liste }));
    return { ozet: '', liste, aktif: firmaListesi.aktif, listeDegisti: true, zRaporu: z, ekKayit: 0, yazilanlar };
  };
}

function kur({ dosyalar = {}, eski = { 'C:\\Munelka': {} }, kokler = [MUNELKA], cevaplar = {}, bozulacak, gercek = false } = {}) {
  yedeklemeyiSifirla();
  const kabuk = sahteKabuk({
    dosyalar: { 'firmalar.json': '{"aktif":"ana","liste":[{"id":"ana","ad":"Firma","tur":"genel"}]}', ...dosyalar },
    cevaplar: {
      eski_kokleri_tara: () => kokler,
      eski_kok_dosyalari: ({ yol }) => {
        if (!(yol in eski)) throw 'Bilinmeyen kaynak klasörü';
        return eski[yol];
      },
      eski_klasoru_kopyala: ({ alt }) => (alt === 'yedekler' ? 2 : 0),
      ...cevaplar,
    },
  });
  const depo = kabukDeposu(kabuk.cagir);
  const bildirimler = [];
  const islemler = [];
  const durumlar = [];
  const sahne = { liste: null };
  const listeOku = () => JSON.parse(kabuk.veri.get('firmalar.json'));
  const birlestir = { fn: gercek ? yedegiBirlestir : sahteBirlestirme(kabuk, { bozulacak }) };
  let n = 0;
  const akis = eskiProgramAktarimi({
    depo,
    yedegiBirlestir: (...a) => birlestir.fn(...a),
    turler: FIRMA_TURLERI,
    tamYedekAl: (sessiz) => tamYedekAl(sessiz, { depo, firmaListesi: listeOku(), simdi: '2026-12-16T09:00:00Z' }),
    islemKaydet: (kod, alanlar) => islemler.push([kod, alanlar]),
    bildir: (m, t) => bildirimler.push([t, m]),
    onayIste: async () => true,
    firmaListesi: listeOku,
    listeyiBenimse: async (yeni) => {
      sahne.liste = yeni;
    },
    durumDegisti: (d) => durumlar.push(d),
    yeniKimlik: () => 'n' + ++n,
    simdi: () => new Date('2026-12-16T09:00:00Z'),
  });
  return { kabuk, akis, bildirimler, islemler, durumlar, sahne, birlestir, listeOku, kayit: () => JSON.parse(kabuk.veri.get('tasima.json')) };
}

const TEK_FIRMA = { 'ayarlar.json': '{"firmaAdi":"Kuru Kahveci"}', 'zraporu-2025.json': JSON.stringify([zr('1', 10), zr('2', 20)]) };

describe('eskidenAl', () => {
  it('önce tam yedek, sonra içe alma; yer tutucu gider, kayıt yazılır, özet ve işlem geçmişi', async () => {
    const s = kur({ eski: { 'C:\\Munelka': TEK_FIRMA } });
    const sonuc = await s.akis.eskidenAl();
    expect(s.durumlar.some((d) => d.iceAlma && d.iceAlma.asama === 'calisiyor')).toBe(true);
    const yedekler = [...s.kabuk.klasorler.get('yedekler').keys()];
    expect(yedekler).toHaveLength(1);
    expect(sonuc).toEqual({ firma: 1, zRaporu: 2, ekKayit: 0, yedek: 2, tamYedek: '/sahte/kok/yedekler/' + yedekler[0] });
    // The backup holds the data as it was before the import.
    expect(JSON.parse(s.kabuk.klasorler.get('yedekler').get(yedekler[0])).firmalar).toEqual([{ id: 'ana', ad: 'Firma', tur: 'genel' }]);
    expect(s.listeOku()).toEqual({ aktif: 'n1', liste: [{ id: 'n1', ad: 'Kuru Kahveci', tur: 'genel' }] });
    expect(s.sahne.liste.aktif).toBe('n1');
    expect(JSON.parse(s.kabuk.veri.get('f_n1_zraporu-2025.json'))).toHaveLength(2);
    expect(s.kayit().esleme).toEqual([{ kaynak: 'C:\\Munelka', tur: 'genel', eskiId: 'ana', yeniId: 'n1', ad: 'Kuru Kahveci' }]);
    expect(s.akis.durum().iceAlma).toMatchObject({ asama: 'bitti', sonuc });
    expect(s.islemler).toEqual([['ice_aktarma.yapildi', { kayit: 'Eski programlardan veri', ayrinti: 'C:\\Munelka: 1 firma, 2 Z raporu, 2 yedek dosyası' }]]);
  });

  it('ikinci çalıştırma aynı firmalara yazar; aktarılmış Z raporu değişmez; ayarlı "Firma" kalır', async () => {
    const s = kur({ eski: { 'C:\\Munelka': TEK_FIRMA }, dosyalar: { 'f_ana_ayarlar.json': '{"firmaAdi":"Firma"}' }, gercek: true });
    await s.akis.eskidenAl();
    expect(s.listeOku().liste.map((f) => f.id)).toEqual(['ana', 'n1']);
    s.kabuk.veri.set('f_n1_zraporu-2025.json', JSON.stringify([zr('1', 10, { tarih: 'x' }), zr('2', 20)]));
    const eskiKlasor = { ...TEK_FIRMA, 'zraporu-2025.json': JSON.stringify([zr('1', 99), zr('2', 21), zr('3', 30)]) };
    s.kabuk.cagrilar.length = 0;
    const s2 = kur({ eski: { 'C:\\Munelka': eskiKlasor }, dosyalar: Object.fromEntries(s.kabuk.veri), gercek: true });
    await s2.akis.tasimaKaydiniOku();
    await s2.akis.eskidenAl();
    expect(s2.listeOku().liste.map((f) => f.id)).toEqual(['ana', 'n1']);
    const kayitlar = JSON.parse(s2.kabuk.veri.get('f_n1_zraporu-2025.json'));
    expect(kayitlar.map((k) => k.toplam)).toEqual([10, 21, 30]);
    expect(JSON.parse(s2.kabuk.veri.get('f_n1_ayarlar.json')).firmaAdi).toBe('Kuru Kahveci');
    expect(s2.kayit().esleme).toHaveLength(1);
  });

  it('yarıda kalan içe alma ne yapıldığını söyler; yeniden deneme aynı kimlikleri kullanır', async () => {
    const iki = { 'C:\\Munelka': TEK_FIRMA, 'C:\\Selvora': { 'firmalar.json': '{"liste":[{"id":"ana","ad":"Öz Petrol"}]}', 'f_ana_fisler-2025.json': '[]' } };
    const s = kur({ eski: iki, kokler: [MUNELKA, SELVORA], bozulacak: true });
    expect(await s.akis.eskidenAl()).toBe(null);
    const d = s.akis.durum().iceAlma;
    expect(d.asama).toBe('hata');
    expect(d.hata).toMatch(/^Yazılamadı: disk dolu\. İçe almadan önce tam yedek alındı: .+\.vzr\. Okunan klasörler: C:\\Munelka, C:\\Selvora\. Firma eşlemesi kaydedildi; yeniden denemede aynı firmalar kullanılır\. Hatadan önce yazılan belgeler: f_n1_ayarlar\.json\.$/);
    expect(s.islemler).toEqual([]);
    const ilkKimlikler = s.kayit().esleme.map((e) => e.yeniId);
    expect(ilkKimlikler).toEqual(['n1', 'n2']);

    s.birlestir.fn = sahteBirlestirme(s.kabuk);
    await s.akis.eskidenAl();
    expect(s.akis.durum().iceAlma.asama).toBe('bitti');
    expect(s.kayit().esleme.map((e) => e.yeniId)).toEqual(ilkKimlikler);
    expect(s.listeOku().liste.map((f) => [f.id, f.tur])).toEqual([['n1', 'genel'], ['n2', 'akaryakit']]);
  });

  it('bitmeyen içe alma kayıtta bitmedi diye durur, açılışta yeniden önerilir; biten kayıtta işaret kalmaz', async () => {
    const s = kur({ eski: { 'C:\\Munelka': TEK_FIRMA }, bozulacak: true });
    await s.akis.eskidenAl();
    expect(s.kayit().bitmedi).toBe(true);
    const yeniden = kur({ eski: { 'C:\\Munelka': TEK_FIRMA }, dosyalar: Object.fromEntries(s.kabuk.veri) });
    await yeniden.akis.baslangictaTeklifEt();
    expect(yeniden.akis.durum().tasimaBilgisi.bitmedi).toBe(true);
    expect(yeniden.akis.durum().iceAlma).toEqual({ asama: 'teklif', kokler: [MUNELKA] });
    await yeniden.akis.eskidenAl();
    expect(yeniden.akis.durum().iceAlma.asama).toBe('bitti');
    expect('bitmedi' in yeniden.kayit()).toBe(false);
    expect(yeniden.akis.durum().tasimaBilgisi.bitmedi).toBeFalsy();
  });

  it('iki eski istasyon eski programdaki adlarıyla gelir, ayarlarında ad olmasa da', async () => {
    const selvora = {
      'firmalar.json': JSON.stringify({ aktif: 'a', liste: [{ id: 'a', ad: 'Öz Petrol' }, { id: 'b', ad: 'Kuzey Akaryakıt' }] }),
      'f_a_ayarlar.json': JSON.stringify({ subeler: [], okcs: [] }),
      'f_b_ayarlar.json': JSON.stringify({ firmaAdi: 'İstasyon' }),
      'f_b_zraporu-2025.json': '[]',
    };
    const s = kur({ eski: { 'C:\\Selvora': selvora }, kokler: [SELVORA], gercek: true });
    await s.akis.eskidenAl();
    expect(s.listeOku().liste).toEqual([{ id: 'n1', ad: 'Öz Petrol', tur: 'akaryakit' }, { id: 'n2', ad: 'Kuzey Akaryakıt', tur: 'akaryakit' }]);
    expect(JSON.parse(s.kabuk.veri.get('f_n1_ayarlar.json')).firmaAdi).toBe('Öz Petrol');
    expect(JSON.parse(s.kabuk.veri.get('f_n2_ayarlar.json')).firmaAdi).toBe('Kuzey Akaryakıt');
  });

  it('tam yedek alınamazsa hiçbir şey yazılmaz', async () => {
    const s = kur({ eski: { 'C:\\Munelka': TEK_FIRMA }, cevaplar: { yedek_yaz: new Error('Yazılamadı: salt okunur') } });
    await s.akis.eskidenAl();
    expect(s.akis.durum().iceAlma).toMatchObject({ asama: 'hata', hata: 'İçe almadan önce tam yedek alınamadı; hiçbir şey değiştirilmedi.' });
    expect(s.kabuk.veri.has('tasima.json')).toBe(false);
    expect(s.kabuk.cagrilar.some(([k]) => k === 'eski_kok_dosyalari')).toBe(false);
  });

  it('okunamayan klasör hata aşamasına götürür; ana programın metni olduğu gibi görünür', async () => {
    const s = kur({ cevaplar: { eski_kok_dosyalari: new Error('Eski programın klasörü bu kullanıcı hesabına ya da yöneticilere ait değil; güvenlik nedeniyle içe alınmadı.') } });
    await s.akis.eskidenAl();
    const d = s.akis.durum().iceAlma;
    expect(d.asama).toBe('hata');
    expect(d.hata.startsWith('Eski programın klasörü bu kullanıcı hesabına ya da yöneticilere ait değil; güvenlik nedeniyle içe alınmadı. İçe almadan önce tam yedek alındı')).toBe(true);
    expect(d.hata.endsWith('Kayıtlara henüz dokunulmadı.')).toBe(true);
    expect(s.kabuk.veri.has('tasima.json')).toBe(false);
  });

  it('klasör yoksa uyarı, pencere açılmaz; kopyalama hatası içe almayı durdurmaz', async () => {
    let s = kur({ kokler: [] });
    expect(await s.akis.eskidenAl()).toBe(null);
    expect(s.bildirimler).toEqual([['uyari', 'Eski program klasörü bulunamadı.']]);
    expect(s.akis.durum().iceAlma).toBe(null);

    s = kur({ eski: { 'C:\\Munelka': TEK_FIRMA }, cevaplar: { eski_klasoru_kopyala: new Error('Kopyalanamadı (x): G/Ç hatası') } });
    const sonuc = await s.akis.eskidenAl();
    expect(sonuc.yedek).toBe(0);
    expect(s.akis.durum().iceAlma.asama).toBe('bitti');
  });
});

describe('başlangıç teklifi ve geri dönüşüm', () => {
  it('kayıt yokken klasör bulununca teklif; kayıt varken teklif yok', async () => {
    let s = kur();
    await s.akis.baslangictaTeklifEt();
    expect(s.akis.durum().iceAlma).toEqual({ asama: 'teklif', kokler: [MUNELKA] });
    s = kur({ dosyalar: { 'tasima.json': '{"tarih":"2026-01-01T00:00:00.000Z","kaynaklar":[],"esleme":[]}' } });
    await s.akis.baslangictaTeklifEt();
    expect(s.akis.durum().iceAlma).toBe(null);
    expect(s.akis.durum().tasimaBilgisi.tarih).toBe('2026-01-01T00:00:00.000Z');
  });

  it('içe alınacak bir şey yokken başlangıç durumu değiştirmez; bulunan klasör söylenir', async () => {
    const bos = kur({ kokler: [] });
    await bos.akis.baslangictaTeklifEt();
    expect(bos.durumlar).toEqual([]);
    const s = kur();
    await s.akis.baslangictaTeklifEt();
    expect(s.durumlar.map((d) => [d.kokler.length, d.iceAlma && d.iceAlma.asama])).toEqual([[1, null], [1, 'teklif']]);
  });

  it('geri dönüşüm sonrası yeniden taranır; hata bildirilir', async () => {
    const kokler = [MUNELKA];
    const s = kur({ kokler, cevaplar: { eski_kokleri_tara: () => kokler.slice() } });
    await s.akis.eskidenAl();
    kokler.length = 0;
    expect(await s.akis.eskiKokuKaldir('C:\\Munelka')).toBe(true);
    expect(s.kabuk.cagrilar.filter(([k]) => k === 'eski_koku_geri_donusume_tasi')).toEqual([['eski_koku_geri_donusume_tasi', { yol: 'C:\\Munelka' }]]);
    expect(s.akis.durum().iceAlma.kokler).toEqual([]);
    expect(s.bildirimler.at(-1)).toEqual(['basari', "C:\\Munelka Çöp Kutusu'na taşındı."]);

    const h = kur({ cevaplar: { eski_koku_geri_donusume_tasi: new Error("Çöp Kutusu'na taşınamadı: izin yok") } });
    expect(await h.akis.eskiKokuKaldir('C:\\Munelka')).toBe(false);
    expect(h.bildirimler).toEqual([['hata', "Klasör taşınamadı: Çöp Kutusu'na taşınamadı: izin yok"]]);
  });
});
