import { describe, it, expect } from 'vitest';
import {
  surumKarsilastir,
  tarihNormalle,
  notlariAyristir,
  platformMaddeleri,
  maddeBicimle,
  aradakiNotlar,
  guncellemeNotlari,
  surumTarihi,
  hakkindaNotlari,
  YERLESIK_NOTLAR,
} from './index.js';
import { DERLEME_SURUMU } from '../veriKoprusu/index.js';

const ORNEK = [
  '# Sürüm Notları',
  'Kurallar paragrafı: maddeler kısa yazılır.',
  '- başlıktan önceki madde sayılmaz',
  '## 3.1.0 · 02.01.2027 ek yazı',
  '- **Kalın başlık:** açıklaması',
  '* Web: yalnız web',
  '•\tMasaüstü: Yerel klasör: yalnız masaüstü',
  '  devam satırı sayılmaz',
  '-bitişik tire madde değil',
  '## 3.0.10 - 15.12.2026',
  '- **Web**: web başlıklı',
  '## 3.0.9',
  '- Tarihsiz sürüm maddesi',
  '## 2.9.9 · 2026-12-01',
  '- Yanlış biçimli tarih',
].join('\r\n');

describe('notlar metninin ayrıştırılması', () => {
  it('sürüm başlıkları, tarihler ve maddeler', () => {
    expect(notlariAyristir(ORNEK)).toEqual([
      { surum: '3.1.0', tarih: '2027-01-02', maddeler: ['**Kalın başlık:** açıklaması', 'Web: yalnız web', 'Masaüstü: Yerel klasör: yalnız masaüstü'] },
      { surum: '3.0.10', tarih: '2026-12-15', maddeler: ['**Web**: web başlıklı'] },
      { surum: '3.0.9', maddeler: ['Tarihsiz sürüm maddesi'] },
      { surum: '2.9.9', maddeler: ['Yanlış biçimli tarih'] },
    ]);
    // Any line break is accepted.
    expect(notlariAyristir(ORNEK.replace(/\r\n/g, '\n'))).toEqual(notlariAyristir(ORNEK));
    expect(notlariAyristir(ORNEK.replace(/\r\n/g, '\r'))).toEqual(notlariAyristir(ORNEK));
  });

  it.each([
    ['2.10.0', '2.9.3', 1],
    ['2.9.3', '2.10.0', -1],
    ['2.12.2', '2.12.2', 0],
    ['2.12', '2.12.0', 0],
    ['2.12.x', '2.12.0', 0],
    ['3', '2.99.99', 1],
    ['2.12.2.9', '2.12.2', 0],
    ['', '0.0.0', 0],
  ])('sürüm sırası %s ile %s: %i', (a, b, beklenen) => {
    expect(surumKarsilastir(a, b)).toBe(beklenen);
  });

  it.each([
    ['2026-11-19T09:00:00Z', '2026-11-19'],
    ['19.11.2026', '2026-11-19'],
    ['19.11.2026 ', ''],
    ['1.11.2026', ''],
    ['', ''],
    [undefined, ''],
  ])('tarih %j → %j', (girdi, beklenen) => {
    expect(tarihNormalle(girdi)).toBe(beklenen);
  });
});

describe('madde biçimleri ve platform işaretleri', () => {
  it.each([
    ['Kısa başlık: açıklama.', { baslik: 'Kısa başlık', aciklama: 'açıklama.' }],
    ['**Kalın başlık:** açıklaması', { baslik: 'Kalın başlık', aciklama: 'açıklaması' }],
    ['**Kalın** : sonra iki nokta', { baslik: 'Kalın', aciklama: 'sonra iki nokta' }],
    ['Bir iki üç dört beş altı: altı sözcük olur', { baslik: 'Bir iki üç dört beş altı', aciklama: 'altı sözcük olur' }],
    ['Bir iki üç dört beş altı yedi: yedi sözcük fazla', 'Bir iki üç dört beş altı yedi: yedi sözcük fazla'],
    ['Cümle bitti. Sonra: gelen', 'Cümle bitti. Sonra: gelen'],
    ['Nokta ile biten.: açıklama', 'Nokta ile biten.: açıklama'],
    ['Soru mu?: açıklama', 'Soru mu?: açıklama'],
    ['Saat 10:30 oldu', 'Saat 10:30 oldu'],
    ['Başlık:bitişik', 'Başlık:bitişik'],
    ['[bağlantı]: açıklama', '[bağlantı]: açıklama'],
    ['Düz **vurgulu** metin', 'Düz vurgulu metin'],
    ['A'.repeat(49) + ': uzun başlık', 'A'.repeat(49) + ': uzun başlık'],
  ])('%s', (madde, beklenen) => {
    expect(maddeBicimle(madde)).toEqual(beklenen);
  });

  it('web işaretli madde masaüstünde gizli, masaüstü işareti masaüstünde düşer', () => {
    const maddeler = ['Ortak madde', 'Web: yalnız web', 'WEB: büyük harfle', 'masaüstü: küçük harfle', 'MASAÜSTÜ: Başlık: iç', '**Web**: kalın web', '**Masaüstü:** kalın masaüstü', 'Webde değil'];
    expect(platformMaddeleri(maddeler, 'masaustu')).toEqual(['Ortak madde', 'küçük harfle', 'Başlık: iç', 'kalın masaüstü', 'Webde değil']);
    expect(platformMaddeleri(maddeler, 'web')).toEqual(['Ortak madde', 'yalnız web', 'büyük harfle', 'kalın web', 'Webde değil']);
  });
});

describe('gösterilecek notlar', () => {
  const bolumler = notlariAyristir(ORNEK);

  it('sürüm değişiminde eski sürümden sonrası, yeni sürüme kadar; yalnız web maddeli sürüm düşer', () => {
    expect(aradakiNotlar(bolumler, '2.9.9', '3.1.0', 'masaustu')).toEqual([
      {
        surum: '3.1.0',
        tarih: '2027-01-02',
        maddeler: [{ baslik: 'Kalın başlık', aciklama: 'açıklaması' }, { baslik: 'Yerel klasör', aciklama: 'yalnız masaüstü' }],
      },
      { surum: '3.0.9', tarih: '', maddeler: ['Tarihsiz sürüm maddesi'] },
    ]);
    expect(aradakiNotlar(bolumler, '3.0.9', '3.0.10', 'web').map((b) => b.surum)).toEqual(['3.0.10']);
    // First run: everything up to the new version.
    expect(aradakiNotlar(bolumler, '', '3.0.10', 'masaustu').map((b) => b.surum)).toEqual(['3.0.9', '2.9.9']);
    // Nothing in between (a downgrade): the new version's own section.
    expect(aradakiNotlar(bolumler, '3.1.0', '3.0.9', 'masaustu').map((b) => b.surum)).toEqual(['3.0.9']);
  });

  it('yerleşik notlarda 2.11.0 → 2.12.2 arası masaüstü maddeleri, yalnız web olan sürüm olmadan', () => {
    const notlar = aradakiNotlar(YERLESIK_NOTLAR, '2.11.0', '2.12.2', 'masaustu');
    const webli = YERLESIK_NOTLAR.filter((b) => surumKarsilastir(b.surum, '2.11.0') > 0 && surumKarsilastir(b.surum, '2.12.2') <= 0);
    expect(webli.length).toBeGreaterThan(notlar.length);
    expect(notlar.map((b) => b.surum)).toEqual(webli.filter((b) => b.maddeler.some((m) => !/^web: /i.test(m))).map((b) => b.surum));
    expect(JSON.stringify(notlar)).not.toMatch(/Web/);
  });

  it.each([
    [
      'sürüm listesi olmayan yanıt: gövdenin madde satırları',
      { surum: '3.2.0', tarih: '2027-02-01T00:00:00Z', notlar: '- Birinci madde\r\n\r\n  * İkinci: madde  \n' },
      [{ surum: '3.2.0', tarih: '2027-02-01', maddeler: ['Birinci madde', { baslik: 'İkinci', aciklama: 'madde' }] }],
    ],
    [
      'sürüm listesi: kurulu sürümden sonrası, teklif edilene kadar, yeniden eskiye',
      {
        surum: '3.2.0',
        tarih: '01.02.2027',
        notlar: 'kullanılmaz',
        surumler: [
          { surum: '3.0.10', maddeler: ['Kurulu sürüm'] },
          { surum: '3.1.5', tarih: '2027-01-20', maddeler: ['Ara sürüm'] },
          { surum: '3.2.0', tarih: '2027-02-01', maddeler: ['Web: web', 'Teklif'] },
          { surum: '3.3.0', maddeler: ['Sonraki'] },
        ],
      },
      [
        { surum: '3.2.0', tarih: '2027-02-01', maddeler: ['Teklif'] },
        { surum: '3.1.5', tarih: '2027-01-20', maddeler: ['Ara sürüm'] },
      ],
    ],
    [
      'listede teklif edilen sürüm yoksa gövdesi başa eklenir',
      { surum: '3.2.0', tarih: '01.02.2027', notlar: '• Gövde', surumler: [{ surum: '3.1.0', maddeler: ['Ara'] }] },
      [
        { surum: '3.2.0', tarih: '2027-02-01', maddeler: ['Gövde'] },
        { surum: '3.1.0', tarih: '', maddeler: ['Ara'] },
      ],
    ],
  ])('güncelleme notları: %s', (_ad, cevap, beklenen) => {
    expect(guncellemeNotlari(cevap, '3.0.10', 'masaustu')).toEqual(beklenen);
  });
});

describe('yerleşik notlar', () => {
  it('çalışan sürümün tarihli bölümü var; bölümler yeniden eskiye', () => {
    expect(YERLESIK_NOTLAR[0].surum).toBe(DERLEME_SURUMU);
    expect(surumTarihi(DERLEME_SURUMU)).toBe('2026-11-19');
    expect(surumTarihi('2.6.0')).toBe('2026-10-04');
    expect(surumTarihi('1.0.0')).toBe('');
    expect(surumTarihi('9.9.9')).toBe('');
    for (let i = 1; i < YERLESIK_NOTLAR.length; i++) {
      expect(surumKarsilastir(YERLESIK_NOTLAR[i - 1].surum, YERLESIK_NOTLAR[i].surum)).toBe(1);
    }
    // Dates from 2.6.0 on, none before.
    for (const b of YERLESIK_NOTLAR) expect(Boolean(b.tarih)).toBe(surumKarsilastir(b.surum, '2.6.0') >= 0);
  });

  it('her madde yazım kuralına uyar: başlıklı ve nokta ile biten açıklama', () => {
    for (const platform of ['masaustu', 'web']) {
      for (const b of YERLESIK_NOTLAR) {
        for (const m of platformMaddeleri(b.maddeler, platform)) {
          const bicim = maddeBicimle(m);
          expect(typeof bicim, `${b.surum}: ${m}`).toBe('object');
          expect(bicim.aciklama, `${b.surum}: ${m}`).toMatch(/\.$/);
        }
      }
    }
  });

  it('hakkında paneli kurulu sürümün maddelerini, bilinmeyen sürümde en yeniyi gösterir', () => {
    expect(hakkindaNotlari('2.7.0')).toEqual([maddeBicimle(YERLESIK_NOTLAR.find((b) => b.surum === '2.7.0').maddeler[0])]);
    expect(hakkindaNotlari('0.0.1')).toEqual(hakkindaNotlari(DERLEME_SURUMU));
    expect(hakkindaNotlari('2.12.1')).toEqual([]);
  });
});
