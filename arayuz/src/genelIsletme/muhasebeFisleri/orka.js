// The two export workbooks of the vouchers, as SheetJS sheets: the Orka transfer sheet (one row
// per voucher line, BIFF8) and the horizontal summary with its control sheet. Every text cell
// is written as text, so a description that starts with "=" never becomes a formula.
import { yuvarla2, oranEtiketi, sayiyaCevir } from '../../uygulamaKabugu/ortak/sayilar.js';
import { tabloSeriNo } from '../../uygulamaKabugu/tarihler.js';

export const ORKA_SAYFA_ADI = 'Muhasebe Fişleri';
export const ORKA_BASLIKLARI = Object.freeze([
  'Hesap Kodu',
  'Fiş Tipi',
  'Hesap Adı',
  'Belge Tarihi',
  'Seri No',
  'Belge No',
  'Açıklama',
  'Borç Tutar',
  'Alacak Tutar',
]);
export const ORKA_GENISLIKLERI = Object.freeze([14, 9, 34, 12, 8, 9, 48, 14, 14]);
const TUTAR_BICIMI = '#,##0.00';
const TARIH_BICIMI = 'dd.mm.yyyy';

const metinHucresi = (v) => ({ t: 's', v: v === null || v === undefined ? '' : String(v) });
const sayiHucresi = (v, z) => (z ? { t: 'n', v, z } : { t: 'n', v });

// One row of cells per voucher line, in voucher order. Cells that are the same on every line
// of a voucher are one object: the writer only reads them.
export function orkaSatirlari(fisler, fisTipi) {
  const tip = metinHucresi(String(fisTipi ?? '').trim() || 'Mahsup');
  const satirlar = [];
  for (const f of fisler || []) {
    const tarih = sayiHucresi(tabloSeriNo(f.tarih), TARIH_BICIMI);
    const seri = metinHucresi(f.seriNo);
    const belge = typeof f.belgeNo === 'number' ? sayiHucresi(f.belgeNo) : metinHucresi(f.belgeNo);
    for (const s of f.satirlar) {
      satirlar.push([
        metinHucresi(s.hesapKod),
        tip,
        metinHucresi(s.hesapAd),
        tarih,
        seri,
        belge,
        metinHucresi(s.aciklama),
        sayiHucresi(s.borc, TUTAR_BICIMI),
        sayiHucresi(s.alacak, TUTAR_BICIMI),
      ]);
    }
  }
  return satirlar;
}

// Dense rows: the writer walks arrays instead of looking up an "A1" key for every cell.
export function orkaSayfasi(fisler, fisTipi) {
  const satirlar = orkaSatirlari(fisler, fisTipi);
  return {
    '!data': [ORKA_BASLIKLARI.map(metinHucresi), ...satirlar],
    '!ref': 'A1:I' + (satirlar.length + 1),
    '!cols': ORKA_GENISLIKLERI.map((wch) => ({ wch })),
  };
}

export function orkaCalismaKitabi(fisler, fisTipi) {
  return { SheetNames: [ORKA_SAYFA_ADI], Sheets: { [ORKA_SAYFA_ADI]: orkaSayfasi(fisler, fisTipi) } };
}

// The rate columns of the horizontal summary follow the settings.
function ayarOranlari(ayarlar) {
  return (ayarlar && Array.isArray(ayarlar.kdvOranlari) ? ayarlar.kdvOranlari : []).map((k) => sayiyaCevir(k.oran));
}

// Sheet requests for the horizontal workbook (title, firm, period, columns, rows).
export function yatayIstekleri(fisler, ayarlar, donemMetni) {
  const firma = (ayarlar && ayarlar.firmaAdi) || 'Firma';
  const oranlar = ayarOranlari(ayarlar);
  const kdvli = oranlar.filter((o) => o > 0);
  const genislik = (ad) => Math.min(40, Math.max(12, ad.length + 2));
  const tutar = (ad) => ({ ad, sayi: true, genislik: genislik(ad) });
  const kolonlar = [
    { ad: 'Fiş No', genislik: genislik('Fiş No') },
    { ad: 'Fiş Tarihi', tarih: true, genislik: genislik('Fiş Tarihi') },
    { ad: 'Şube', genislik: genislik('Şube') },
    { ad: 'Z-No', genislik: genislik('Z-No') },
    { ad: 'Açıklama', genislik: genislik('Açıklama') },
    tutar('Kasa (Borç)'),
    tutar('POS (Borç)'),
    ...oranlar.map((o) => tutar('Matrah ' + oranEtiketi(o) + ' (Alacak)')),
    ...kdvli.map((o) => tutar('KDV ' + oranEtiketi(o) + ' (Alacak)')),
    tutar('Toplam'),
  ];
  const oranDegeri = (f, o, alan) => {
    const t = f.oranToplam[String(o)];
    return t ? t[alan] : 0;
  };
  const fisSatirlari = (fisler || []).map((f) => [
    f.fisNo,
    f.tarih,
    f.subeAd,
    f.zNolar.join(', '),
    f.aciklama,
    f.nakit,
    f.pos,
    ...oranlar.map((o) => oranDegeri(f, o, 'matrah')),
    ...kdvli.map((o) => oranDegeri(f, o, 'kdv')),
    f.borcToplam,
  ]);
  const borc = yuvarla2((fisler || []).reduce((s, f) => s + f.borcToplam, 0));
  const alacak = yuvarla2((fisler || []).reduce((s, f) => s + f.alacakToplam, 0));
  return [
    {
      ad: 'Muhasebe Fişi',
      istek: { baslik: 'Muhasebe fişi', firma, donem: donemMetni, kolonlar, satirlar: fisSatirlari },
    },
    {
      ad: 'Kontrol',
      istek: {
        baslik: 'Muhasebe fişi kontrolü',
        firma,
        donem: donemMetni,
        kolonlar: [
          'Fiş No',
          { ad: 'Fiş Tarihi', tarih: true },
          'Şube',
          { ad: 'Z Raporu Sayısı', sayi: true, adet: true },
          "Z-No'lar",
          { ad: 'Borç Toplam', sayi: true },
          { ad: 'Alacak Toplam', sayi: true },
          { ad: 'Fark', sayi: true },
        ],
        satirlar: (fisler || []).map((f) => [f.fisNo, f.tarih, f.subeAd, f.zAdet, f.zNolar.join(', '), f.borcToplam, f.alacakToplam, f.fark]),
        toplam: ['', '', '', '', 'TOPLAM', borc, alacak, yuvarla2(borc - alacak)],
        genislikler: [8, 12, 18, 10, 30, 14, 14, 10],
      },
    },
  ];
}

// Marks on a copy of the year's records; the caller publishes them only once they are stored.
export function aktarimIsaretle(kayitlar, ciftler, dosya, simdi = new Date()) {
  const fisNolari = new Map(ciftler.map(([anahtar, belgeNo]) => [anahtar, belgeNo]));
  const tarih = simdi.toISOString();
  let adet = 0;
  const yeni = (kayitlar || []).map((k) => {
    if (!fisNolari.has(k.anahtar)) return k;
    adet++;
    return { ...k, aktarim: { tarih, dosya, fisNo: fisNolari.get(k.anahtar) } };
  });
  return { kayitlar: yeni, adet };
}

export function aktarimCiftleri(fisler) {
  return (fisler || []).flatMap((f) => f.anahtarlar.map((a) => [a, f.belgeNo]));
}
