// @vitest-environment jsdom
import { describe, it, expect, beforeEach, afterEach } from 'vitest';
import { kabukDeposu } from '../veriKoprusu/depo.js';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { FIRMA_TURLERI } from '../uygulamaKabugu/firmaTurleri.jsx';
import { firmaListesiniOku } from '../uygulamaKabugu/firmaListesiServisi.js';
import { islemGecmisiBagla, islemGecmisiBekle } from '../islemGecmisi/index.js';
import { tamYedekAl, tamYedekBagla, yedeklemeyiSifirla } from './yedeklemeServisi.js';
import { yedektenYukle } from './geriYuklemeServisi.js';
import { ayarlariNormallestir as genelAyarlari, varsayilanAyarlar } from '../genelIsletme/ayarlar.js';
import { kaydiOlustur, formSirasi } from '../genelIsletme/zRaporu.js';
import { ayarlariNormallestir as akaryakitAyarlari, yeniFirmaAyarlari } from '../akaryakitIstasyonu/ayarlar.js';
import { zSatirlariOlustur, kayitlariSirala } from '../akaryakitIstasyonu/zRaporlari.js';
import { fisleriOlustur, fisleriSirala } from '../akaryakitIstasyonu/fisler.js';
import { musterileriSirala } from '../akaryakitIstasyonu/musteriler.js';
import { uretec } from '../akaryakitIstasyonu/sinamaUreteci.js';

function kur(dosyalar = {}, cevaplar = {}) {
  const kabuk = sahteKabuk({ dosyalar, cevaplar });
  const depo = kabukDeposu(kabuk.cagir);
  islemGecmisiBagla(depo);
  const olaylar = { bildirimler: [], listeler: [], yenidenYuklendi: 0, sifreli: [] };
  let liste = { aktif: 'ana', liste: [{ id: 'ana', ad: 'Firma', tur: 'genel' }] };
  const ortam = {
    depo,
    turler: FIRMA_TURLERI,
    firmaListesi: () => liste,
    bildir: (m, t) => olaylar.bildirimler.push([t, m]),
    listeyiUygula: (l, aktif) => {
      liste = { aktif, liste: l };
      olaylar.listeler.push(liste);
    },
    yenidenYukle: async () => {
      olaylar.yenidenYuklendi += 1;
    },
    sifreliAc: (s) => olaylar.sifreli.push(s),
  };
  return { kabuk, depo, ortam, olaylar, listeyiKoy: (l) => (liste = l), liste: () => liste };
}

beforeEach(() => yedeklemeyiSifirla());
afterEach(() => {
  yedeklemeyiSifirla();
  islemGecmisiBagla(null);
});

const AYLIK = { tur: 'aylik', firmaId: 'ana', firma: 'Firma', donem: '2024-03', zRaporlari: [{ anahtar: 'k1', sicilNo: '0001', tarih: '2024-03-01', zNo: '1' }] };

describe('restore from a file', () => {
  it('reads the chosen file (a leading byte-order mark aside), restores, toasts the summary and writes the audit entry', async () => {
    const t = kur({}, { yedek_dosyasi_sec: { ad: 'mart.json', metin: '\uFEFF' + JSON.stringify(AYLIK) } });
    const sonuc = await yedektenYukle(t.ortam);
    expect(sonuc.ozet).toBe('Mart 2024 dönemi yüklendi: 1 Z raporu (Firma).');
    expect(t.olaylar.bildirimler).toEqual([['basari', 'Mart 2024 dönemi yüklendi: 1 Z raporu (Firma).']]);
    expect(t.olaylar.yenidenYuklendi).toBe(1);
    await islemGecmisiBekle();
    const gunluk = JSON.parse(t.kabuk.veri.get('islem-gecmisi.json'));
    expect(gunluk.at(-1)).toMatchObject({ kod: 'yedek.geri_yuklendi', firmaId: '', kayit: 'Yedekten kayıt al', ayrinti: 'Mart 2024 dönemi yüklendi: 1 Z raporu (Firma).' });
  });

  it('a cancelled dialog ends silently; an encrypted choice opens the password dialog with the safety backup named', async () => {
    const bos = kur({}, { yedek_dosyasi_sec: null });
    expect(await yedektenYukle(bos.ortam)).toBeNull();
    expect(bos.olaylar.bildirimler).toEqual([]);
    expect([...bos.kabuk.veri.keys()]).toEqual([]);

    const s = kur({}, { yedek_dosyasi_sec: { ad: 'ornek.zryedek', sifreli: 'WlJZSw==' } });
    expect(await yedektenYukle(s.ortam, undefined, { guvenlikYedegi: '/kok/yedekler/Yedek - D Ezadez - 2026-11-19 1205.vzr' })).toBeNull();
    expect(s.olaylar.sifreli).toEqual([{ ad: 'ornek.zryedek', sifreli: 'WlJZSw==', guvenlikYedegi: '/kok/yedekler/Yedek - D Ezadez - 2026-11-19 1205.vzr' }]);
    expect(s.olaylar.bildirimler).toEqual([]);
  });

  it('every failure is one error toast; one after some writes names them and the safety backup, and never reports success', async () => {
    for (const [metin, beklenen] of [
      ['{"tur":', 'Yedek yüklenemedi: Yedek dosyası geçerli bir JSON belgesi değil; yarım kalmış ya da bozulmuş olabilir (' + (() => { try { JSON.parse('{"tur":'); } catch (h) { return h.message; } })() + ')'],
      ['{"tur":"baska"}', 'Yedek yüklenemedi: Bu dosya bir D Ezadez yedeği değil'],
      ['{"dosyalar":{}}', 'Yedek yüklenemedi: Bu dosya bir D Ezadez yedeği değil'],
    ]) {
      const t = kur({}, { yedek_dosyasi_sec: { ad: 'x.vzr', metin } });
      expect(await yedektenYukle(t.ortam)).toBeNull();
      expect(t.olaylar.bildirimler).toEqual([['hata', beklenen]]);
      expect(t.olaylar.yenidenYuklendi).toBe(0);
    }
    // The Z document is written; the host then refuses the settings write.
    const t = kur({}, {
      veri_yaz: ({ ad, icerik }, kabuk) => {
        if (ad === 'f_ana_ayarlar.json') throw 'Yazılamadı: No space left on device (os error 28)';
        kabuk.veri.set(ad, icerik);
        return null;
      },
    });
    const sonuc = await yedektenYukle(t.ortam, { ...AYLIK, ayarlar: { firmaAdi: 'Firma' } }, { guvenlikYedegi: '/kok/yedekler/Yedek - D Ezadez - 2026-11-19 1205.vzr' });
    expect(sonuc).toBeNull();
    expect(t.olaylar.bildirimler).toEqual([
      [
        'hata',
        'Yedek yüklenemedi: Yazılamadı: No space left on device (os error 28). Yazılmış olan belgeler: f_ana_zraporu-2024.json. Yüklemeden önce alınan güvenlik yedeği: Yedek - D Ezadez - 2026-11-19 1205.vzr.',
      ],
    ]);
    expect(t.olaylar.yenidenYuklendi).toBe(1);
    await islemGecmisiBekle();
    expect(t.kabuk.veri.has('islem-gecmisi.json')).toBe(false);
  });
});

// A year of both kinds as the program stores it: settings normalised, Z reports in the list's
// order, slips and customers sorted, some reports exported.
function yilinVerisi() {
  const r = uretec(2025);
  const tl = (ust) => Math.round(r() * ust * 100) / 100;
  const genel = genelAyarlari({
    ...varsayilanAyarlar(),
    firmaAdi: 'Ada Gıda Ltd. Şti.',
    vergiNo: '1234567890',
    kasaHesap: '100.02',
    subeler: [
      { id: 'merkez', kod: 'MRK', ad: 'Merkez', matrahHesaplari: [{ id: 'm20', oran: 20, hesap: '600.20', ad: 'Satış %20' }] },
      { id: 'sube2', kod: 'KDK', ad: 'Kadıköy', matrahHesaplari: [] },
    ],
    okcs: [{ sicilNo: '0001', subeId: 'merkez' }, { sicilNo: 'ZR77', subeId: 'sube2' }],
  });
  const akaryakit = akaryakitAyarlari({
    ...yeniFirmaAyarlari('Yol Petrol'),
    subeler: [{ id: 'ana', kod: 'IST', ad: 'İstasyon', cariKod: '120.01' }],
    okcs: [{ sicilNo: '0132', subeId: 'ana', cinsler: ['Benzin', 'Motorin', 'LPG'] }],
  });
  const zler = [];
  const satirlar = [];
  const fisler = [];
  let fisNo = 0;
  for (let g = 0; g < 365; g++) {
    const tarih = new Date(Date.UTC(2025, 0, 1 + g)).toISOString().slice(0, 10);
    for (const [i, sicilNo] of ['0001', 'ZR77'].entries()) {
      const k = kaydiOlustur({
        ayarlar: genel,
        sicilNo,
        tarih,
        zNo: String(100 + g),
        kalemler: [{ matrahId: 'm20', oran: 20, tutar: String(tl(9000)) }, { oran: 10, tutar: String(tl(2000)) }],
        nakit: String(tl(3000)),
        pos: String(tl(3000)),
        aciklama: g % 7 === 0 ? 'Pazar – “sayım” yapıldı' : '',
        simdi: new Date(Date.UTC(2025, 0, 1 + g, 20, i)),
      });
      zler.push(g < 60 ? { ...k, aktarim: { tarih: '2025-03-05T10:00:00.000Z', dosya: 'Orka 2025-02.xls' } } : k);
    }
    satirlar.push(
      ...zSatirlariOlustur({
        okc: akaryakit.okcs[0],
        tarih,
        zNo: String(g + 1),
        vatRate: 20,
        degerler: { Benzin: { miktarArti: String(tl(900)), tutarArti: String(tl(40000)) }, Motorin: { miktarArti: String(tl(1500)), tutarArti: String(tl(60000)), testMiktar: '5' }, LPG: {} },
      })
    );
    if (g % 2 === 0) {
      fisler.push(
        ...fisleriOlustur({
          form: { subeId: 'ana', sicilNo: '0132', tarih, zNo: String(g + 1), fisNo: String(++fisNo), musteri: ['Kuzey Nakliyat', 'Öz Şahin İnşaat', 'Çınar Tarım'][g % 3], plaka: '34 ab ' + (g % 50) },
          cinsler: ['Motorin'],
          degerler: { Motorin: { miktar: String(tl(200)), tutar: String(tl(8000)) } },
          yeniId: () => 'f' + fisNo,
        })
      );
    }
  }
  const musteriler = musterileriSirala([
    { ad: 'Öz Şahin İnşaat', plakalar: ['34 AB 2', '06 ZZ 9'] },
    { ad: 'Çınar Tarım', plakalar: ['34 AB 1'] },
    { ad: 'Kuzey Nakliyat', plakalar: ['34 AB 0'] },
  ]);
  return {
    'firmalar.json': JSON.stringify({ aktif: 'ana', liste: [{ id: 'ana', ad: 'Ada Gıda Ltd. Şti.', tur: 'genel' }, { id: 'ist1', ad: 'Yol Petrol', tur: 'akaryakit' }] }),
    'f_ana_ayarlar.json': JSON.stringify(genel),
    'f_ana_zraporu-2025.json': JSON.stringify(zler.sort(formSirasi)),
    'f_ist1_ayarlar.json': JSON.stringify(akaryakit),
    'f_ist1_zraporu-2025.json': JSON.stringify(kayitlariSirala(satirlar)),
    'f_ist1_fisler-2025.json': JSON.stringify(fisleriSirala(fisler)),
    'f_ist1_musteriler.json': JSON.stringify(musteriler),
    'islem-gecmisi.json': '[]',
    'surum.txt': '3.0.0',
  };
}

describe('the round trip', () => {
  it('a year of both kinds, backed up by the program, restored into an emptied data folder: every document byte-identical', async () => {
    const onceki = yilinVerisi();
    let secilen = null;
    const t = kur(onceki, { yedek_dosyasi_sec: () => secilen });
    tamYedekBagla({ depo: t.depo, firmaListesi: JSON.parse(onceki['firmalar.json']), bildir: () => {} });
    const yol = await tamYedekAl(true, { simdi: '2026-01-10T08:00:00.000Z' });
    expect(yol).toBeTruthy();
    const yedekMetni = t.kabuk.klasorler.get('yedekler').get(yol.split('/').pop());

    t.kabuk.veri.clear();
    // A fresh start on the empty folder: the default firm list.
    const bas = await firmaListesiniOku({ depo: t.depo, bildir: () => {} });
    t.listeyiKoy({ aktif: bas.aktif, liste: bas.liste });
    secilen = { ad: yol.split('/').pop(), metin: yedekMetni };
    const sonuc = await yedektenYukle(t.ortam);
    expect(sonuc.ozet).toBe('Tam yedek yüklendi: 1825 Z raporu, 186 ek kayıt (fiş/müşteri), 2 firma (10.01.2026).');
    for (const [ad, metin] of Object.entries(onceki)) {
      if (ad === 'islem-gecmisi.json' || ad === 'surum.txt') continue;
      expect(t.kabuk.veri.get(ad), ad).toBe(metin);
    }
    expect(t.liste()).toEqual(JSON.parse(onceki['firmalar.json']));
    // Restoring it again over the restored data changes nothing.
    const ilk = new Map([...t.kabuk.veri].filter(([a]) => a !== 'islem-gecmisi.json'));
    const iki = await yedektenYukle(t.ortam);
    expect(iki.ozet).toBe(sonuc.ozet);
    expect(new Map([...t.kabuk.veri].filter(([a]) => a !== 'islem-gecmisi.json'))).toEqual(ilk);
  });
});
