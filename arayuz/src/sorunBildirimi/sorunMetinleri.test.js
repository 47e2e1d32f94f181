// @vitest-environment jsdom
import { describe, it, expect, beforeAll } from 'vitest';
import { kitiYukle } from '../../kit/sinama-yardimcisi.mjs';
import { sahteKabuk } from '../veriKoprusu/sahteKabuk.js';
import { kabukDeposu, DESTEK, URUN_ADI, DERLEME_SURUMU } from '../veriKoprusu/index.js';
import {
  sorunBaglantisi,
  gidecekAciklama,
  destekBaglantilari,
  ortamMetni,
  destekSurumu,
  sorunGonder,
  hazirlandiMetni,
  acilamadiMetni,
} from './sorunMetinleri.js';

let D;
let metinler;
beforeAll(() => {
  D = kitiYukle();
  metinler = { gizle: D.gizle, ...D.destek };
});

const KOD = 'VT-20261119-0905-0A1F';
const temel = (ek = {}) => ({
  yol: 'eposta',
  urun: URUN_ADI,
  surum: '2.12.2',
  kod: KOD,
  iletisim: DESTEK,
  sayfa: 'Z raporları',
  ortam: 'Masaüstü uygulaması, Linux',
  aciklama: '',
  ekDosya: '',
  ...ek,
});

function parcalar(adres) {
  const [bas, sorgu] = adres.split('?');
  return { bas, ciftler: sorgu.split('&').map((p) => [p.slice(0, p.indexOf('=')), decodeURIComponent(p.slice(p.indexOf('=') + 1))]) };
}

// The description as it stands in the decoded message.
function gidenAciklama(adres, yol) {
  const { ciftler } = parcalar(adres);
  const satirlar = ciftler[ciftler.length - 1][1].split('\n');
  return yol === 'whatsapp' ? satirlar.slice(1, -3).join('\n') : satirlar.slice(2, -3).join('\n');
}

describe('sorun bildirimi bağlantısı', () => {
  it('e-posta ve WhatsApp iletilerinin satırları, ekran görüntüsüyle', () => {
    const e = sorunBaglantisi(temel({ aciklama: '  Kayıt düğmesi çalışmadı  ', ekDosya: '/ev/a/sorun-bildirimleri/ZRaporu-sorun-20261119-120501.png' }), metinler);
    expect(e.konu).toBe('D Ezadez 2.12.2 sorun bildirimi ' + KOD);
    expect(parcalar(e.adres)).toEqual({
      bas: 'mailto:' + DESTEK.eposta,
      ciftler: [
        ['subject', e.konu],
        ['body', 'Merhaba,\n\nKayıt düğmesi çalışmadı\n\nSayfa: Z raporları\nOrtam: Masaüstü uygulaması, Linux\nEkran görüntüsü: ZRaporu-sorun-20261119-120501.png (bu iletiye ekleyin)'],
      ],
    });
    const w = sorunBaglantisi(temel({ yol: 'whatsapp', aciklama: 'Ekran dondu', sayfa: '', ortam: '' }), metinler);
    expect(parcalar(w.adres)).toEqual({
      bas: DESTEK.whatsapp,
      ciftler: [['text', 'Merhaba, D Ezadez 2.12.2 sorun bildirimi ' + KOD + '.\nEkran dondu\n\nSayfa: -\nOrtam: -']],
    });
  });

  it.each([
    ['e-posta adresi', 'Bana ali.veli@ornek.com.tr adresinden yazın', 'Bana •••• adresinden yazın'],
    ['büyük harfli etiketle telefon', 'MOBIL05551234567 arayın', 'MOBIL•••• arayın'],
    ['IBAN ve tutar', 'TR33 0006 1005 1978 6457 8413 26 hesabına 1.453,05 TL', '•••• hesabına 1.453,05 TL'],
    ['kullanıcı klasörü', 'C:\\Users\\Ayşe Yılmaz\\Desktop dosyası', 'C:\\Users\\•••\\Desktop dosyası'],
  ])('maskeleme iletiye geçer: %s', (_ad, aciklama, beklenen) => {
    expect(gidecekAciklama(aciklama, metinler)).toBe(beklenen);
    for (const yol of ['eposta', 'whatsapp']) {
      expect(gidenAciklama(sorunBaglantisi(temel({ yol, aciklama }), metinler).adres, yol)).toBe(beklenen);
    }
  });

  it('açıklama maskelemeden sonra 1500 kod noktasında kesilir; emoji bir sayılır', () => {
    const turkce = 'Çığ düştü, şoförün öğüdü işe yaramadı. '.repeat(100);
    expect(Array.from(gidecekAciklama(turkce, metinler))).toHaveLength(1500);
    expect(gidecekAciklama(turkce, metinler)).toBe(Array.from(turkce.trim()).slice(0, 1500).join(''));
    const emoji = '😀'.repeat(3000);
    expect(gidecekAciklama(emoji, metinler)).toBe('😀'.repeat(1500));
    // A lone surrogate would break the encoding; it is replaced.
    expect(gidecekAciklama('a\uD800b', metinler)).toBe('a\uFFFDb');
  });

  it.each([
    ['Türkçe metin, e-posta', 'eposta', 'Çığ düştü, şoförün öğüdü işe yaramadı. '.repeat(100)],
    ['Türkçe metin, WhatsApp', 'whatsapp', 'Çığ düştü, şoförün öğüdü işe yaramadı. '.repeat(100)],
    ['emoji ile metin', 'eposta', 'Ekran 😀 dondu, kayıt gitmedi. '.repeat(100)],
    ['Türkçe ve ASCII karışık', 'whatsapp', 'aş '.repeat(1000)],
  ])('uzun açıklama 2000 karakterlik bağlantıya " …" ile sığar: %s', (_ad, yol, aciklama) => {
    const { adres } = sorunBaglantisi(temel({ yol, aciklama }), metinler);
    expect(adres.length).toBeLessThanOrEqual(2000);
    const giden = gidenAciklama(adres, yol);
    expect(giden.endsWith(' …')).toBe(true);
    const kalan = Array.from(giden.slice(0, -2));
    expect(kalan.join('')).toBe(Array.from(aciklama).slice(0, kalan.length).join('').trimEnd());
    // At least 16 code points go at the first step; the link is not left far below the limit.
    expect(kalan.length).toBeLessThanOrEqual(1500 - 16);
    expect(adres.length).toBeGreaterThan(2000 - 16 * 12 - 12 * 2);
  });

  it('sınırdaki açıklama kesilmez, bir harf fazlası kesilir', () => {
    const bos = sorunBaglantisi(temel({ aciklama: 'x' }), metinler).adres.length - 1;
    // "ç" is six characters once encoded; the rest is filled with plain letters.
    const kalan = 2000 - bos;
    const tam = 'ç'.repeat(Math.floor(kalan / 6)) + 'x'.repeat(kalan % 6);
    expect(sorunBaglantisi(temel({ aciklama: tam }), metinler).adres.length).toBe(2000);
    expect(gidenAciklama(sorunBaglantisi(temel({ aciklama: tam }), metinler).adres, 'eposta')).toBe(tam);
    const fazla = sorunBaglantisi(temel({ aciklama: tam + 'x' }), metinler).adres;
    expect(gidenAciklama(fazla, 'eposta')).toBe(Array.from(tam + 'x').slice(0, tam.length + 1 - 16).join('') + ' …');
  });

  it('bilgi satırları sığmıyorsa açıklama yalnız "…" olur', () => {
    const { adres } = sorunBaglantisi(temel({ aciklama: 'kısa açıklama', sayfa: 'S'.repeat(1990) }), metinler);
    expect(gidenAciklama(adres, 'eposta')).toBe('…');
  });

  it('sürüm ya da kod biçimsizse bağlantı kurulmaz', () => {
    expect(() => sorunBaglantisi(temel({ surum: '2.12' }), metinler)).toThrow('VT_DESTEK_SURUM_GECERSIZ');
    expect(() => sorunBaglantisi(temel({ kod: 'VT-20261119-0905-0a1f' }), metinler)).toThrow('VT_DESTEK_KOD_GECERSIZ');
  });
});

describe('destek metinleri', () => {
  it('destek bağlantıları', () => {
    expect(destekBaglantilari({ urun: URUN_ADI, surum: '2.12.2', iletisim: DESTEK }, metinler)).toEqual({
      eposta: 'mailto:' + DESTEK.eposta + '?subject=D%20Ezadez%202.12.2%20destek%20talebi',
      whatsapp: DESTEK.whatsapp + '?text=' + encodeURIComponent('Merhaba, D Ezadez 2.12.2 için destek istiyorum.'),
    });
  });

  it.each([
    ['Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 Edg/120.0', 'Windows'],
    ['Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36', 'Android'],
    ['Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X) AppleWebKit/605.1.15', 'iOS'],
    ['Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0) AppleWebKit/605.1.15', 'macOS'],
    ['Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)', 'Linux'],
    ['', 'bilinmeyen sistem'],
  ])('ortam %s → %s', (ua, sistem) => {
    expect(ortamMetni(ua)).toBe('Masaüstü uygulaması, ' + sistem);
  });

  it.each([
    ['2.12.2', '2.12.2'],
    [' 2.13.0 ', '2.13.0'],
    ['2.12', DERLEME_SURUMU],
    ['2.12.2-beta', DERLEME_SURUMU],
    ['123456.1.1', DERLEME_SURUMU],
    ['', DERLEME_SURUMU],
    [null, DERLEME_SURUMU],
  ])('destek sürümü %j → %j', (kurulu, beklenen) => {
    expect(destekSurumu(kurulu, DERLEME_SURUMU)).toBe(beklenen);
  });

  it('bildirim metinleri', () => {
    expect(hazirlandiMetni(KOD, 'whatsapp', true)).toBe(`Bildiriminiz hazırlandı, bildirim kodu ${KOD}; WhatsApp açılıyor. Ekran görüntüsünü iletiye ekleyin.`);
    expect(hazirlandiMetni(KOD, 'eposta', false)).toBe(`Bildiriminiz hazırlandı, bildirim kodu ${KOD}; e-posta uygulamanız açılıyor.`);
    expect(acilamadiMetni('Bu bağlantı açılamaz', 'destek@example.com', KOD)).toBe(
      `Gönderim uygulaması açılamadı: Bu bağlantı açılamaz. destek@example.com adresine bildirim kodu ${KOD} ile yazabilirsiniz.`,
    );
  });
});

describe('gönderim', () => {
  it('ekran görüntüsüyle önce klasör, sonra bağlantı açılır; görüntüsüz yalnız bağlantı', async () => {
    const kabuk = sahteKabuk();
    const depo = kabukDeposu(kabuk.cagir, { destek: DESTEK });
    const { adres } = await sorunGonder(temel({ aciklama: 'x', ekDosya: '/k/sorun-bildirimleri/a.png' }), { depo, metinler });
    await sorunGonder(temel({ aciklama: 'y', yol: 'whatsapp' }), { depo, metinler });
    expect(kabuk.cagrilar.map(([k, a]) => [k, a.klasor ?? a.adres.slice(0, 10)])).toEqual([
      ['klasor_ac', 'sorun-bildirimleri'],
      ['baglanti_ac', adres.slice(0, 10)],
      ['baglanti_ac', DESTEK.whatsapp.slice(0, 10)],
    ]);
  });

  it('ana makinenin reddi çağırana geçer', async () => {
    const kabuk = sahteKabuk({ cevaplar: { baglanti_ac: new Error('Bu bağlantı açılamaz') } });
    const depo = kabukDeposu(kabuk.cagir, { destek: DESTEK });
    await expect(sorunGonder(temel({ aciklama: 'x' }), { depo, metinler })).rejects.toBe('Bu bağlantı açılamaz');
  });
});
