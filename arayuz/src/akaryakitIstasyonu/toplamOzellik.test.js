// Random fortnights of a station (11 Z reports, 18 slips, one slip larger than its Z row):
// every total the station shows — the Z list's cards and footer, the current-month strip, the
// dashboard's figures and cards, the seven reports on screen, printed and exported — equals the
// sum of the rows it totals as they are shown, and one quantity is the same kuruş everywhere.
import { describe, it, expect } from 'vitest';
import * as XLSX from '@e965/xlsx';
import { uretec } from './sinamaUreteci.js';
import { satirNeti, ayinNetCirosu, TOLERANS } from './net.js';
import { zListesiToplami, zSatirSec } from './zRaporlari.js';
import { akaryakitOzetGorunumu, tamSayiYaz, LIRA } from './akaryakitOzeti.js';
import { akaryakitRaporu, akaryakitToplamSatiri, akaryakitHucreMetni, raporZSatirlari, raporFisleri, akaryakitRaporAdi } from './akaryakitRaporlari.js';
import { akaryakitRaporKitabi, akaryakitRaporBelgesi, tutanakBelgesi } from './raporCiktilari.js';
import { tutarYaz } from '../uygulamaKabugu/ortak/sayilar.js';

const ayarlar = {
  firmaAdi: 'Kurgu Petrol', vatRate: 20, logo: '',
  subeler: [{ id: 'merkez', kod: 'MRK', ad: 'Merkez', cariKod: '120.01' }, { id: 'yol', kod: 'YOL', ad: 'Yol', cariKod: '120.02' }],
  okcs: [
    { sicilNo: '0132', subeId: 'merkez', cinsler: ['Benzin', 'Motorin'] },
    { sicilNo: '0340', subeId: 'yol', cinsler: ['LPG', 'Motorin 2'] },
  ],
};
const BAS = '2026-03-02';
const BIT = '2026-03-15';

function fortnight(tohum) {
  const r = uretec(tohum * 7919);
  const kurus = (en) => (Math.floor(r() * en * 100) / 100).toFixed(2);
  const kayitlar = [];
  const zNo = { '0132': 1200, '0340': 300 };
  const gunler = Array.from({ length: 14 }, (_, i) => '2026-03-' + String(i + 2).padStart(2, '0'));
  for (let i = 0; i < 11; i++) {
    const okc = ayarlar.okcs[i % 2];
    const tarih = gunler[Math.floor((i * 14) / 11)];
    zNo[okc.sicilNo] += 1;
    for (const cinsi of okc.cinsler) {
      const fiyat = 38 + r() * 10;
      const miktar = Math.floor(r() * 90000) / 100;
      const satir = {
        anahtar: [okc.sicilNo, tarih, String(zNo[okc.sicilNo]), cinsi].join('__'), sicilNo: okc.sicilNo, tarih, zNo: String(zNo[okc.sicilNo]), yil: '2026', cinsi,
        vatRateUsed: [20, 20, 10, 1][Math.floor(r() * 4)],
        miktarArti: miktar.toFixed(2), tutarArti: (Math.round(miktar * fiyat * 100) / 100).toFixed(2),
        ttsMiktar: '', ttsTutar: r() < 0.4 ? kurus(900) : '', uttsMiktar: '', uttsTutar: r() < 0.3 ? kurus(500) : '',
        testMiktar: r() < 0.3 ? '10' : '', testTutar: r() < 0.3 ? kurus(450) : '',
      };
      // a row an older program left with a third decimal
      if (r() < 0.1) satir.ttsTutar = (Math.floor(r() * 90000) / 1000).toFixed(3);
      kayitlar.push(satir);
    }
  }
  const musteriler = ['Deniz Nakliyat', 'Ada Taksi', 'Kuzey Lojistik', ''];
  const fisler = Array.from({ length: 18 }, (_, i) => {
    const z = kayitlar[Math.floor(r() * kayitlar.length)];
    const miktar = Math.floor(r() * 6000) / 100;
    return {
      id: 'f' + i, subeId: z.sicilNo === '0340' ? 'yol' : 'merkez', sicilNo: z.sicilNo, tarih: z.tarih, zNo: z.zNo, cinsi: z.cinsi,
      miktar, tutar: Math.round(miktar * 41.37 * 100) / 100, fisNo: String(i + 1), musteri: musteriler[i % 4], plaka: '', aciklama: '',
    };
  });
  // the slip of 1.000 L against a Z row that sold less: that row's net falls below zero
  const kucuk = kayitlar[Math.floor(r() * kayitlar.length)];
  fisler[17] = { ...fisler[17], sicilNo: kucuk.sicilNo, subeId: kucuk.sicilNo === '0340' ? 'yol' : 'merkez', tarih: kucuk.tarih, zNo: kucuk.zNo, cinsi: kucuk.cinsi, miktar: 1000, tutar: Number(kucuk.tutarArti) + 15203.25 };
  return { kayitlar, fisler };
}

// A shown figure back to kuruş ("-15.203,25 ₺" → -1520325); a count as it stands.
const kurus = (metin) => Math.round(Number(String(metin).replace(/[^\d,.-]/g, '').replace(/\./g, '').replace(',', '.')) * 100);
const topla = (liste) => liste.reduce((a, x) => a + x, 0);

// For every summed column of a table given as texts: the total's text is the sum of the rows'.
function toplamlarSatirlarin(ad, kolonlar, satirlar, toplam) {
  kolonlar.forEach((k, i) => {
    if (!k.toplam) return;
    expect([ad, k.ad, topla(satirlar.map((s) => kurus(s[i])))]).toEqual([ad, k.ad, kurus(toplam[i])]);
  });
}

// The printed table's body rows and total row as cell texts.
function basiliTablo(html) {
  const govde = html.slice(html.indexOf('<tbody>'), html.indexOf('</tbody>'));
  const satirlar = [...govde.matchAll(/<tr[^>]*>(.*?)<\/tr>/g)].map((m) => [...m[1].matchAll(/<td[^>]*>(.*?)<\/td>/g)].map((x) => x[1].replace(/&#39;/g, "'").replace(/&amp;/g, '&')));
  return { satirlar: satirlar.slice(0, -1), toplam: satirlar.at(-1) };
}

async function kitapTablosu(kitap, sayfa, kolonlar) {
  const s = XLSX.utils.sheet_to_json(kitap.Sheets[sayfa], { header: 1, raw: true, defval: '' });
  const bas = s.findIndex((x) => x[0] === kolonlar[0].ad && x[1] === kolonlar[1].ad) + 1;
  const bos = s.findIndex((x, i) => i >= bas && x.every((h) => h === ''));
  return { satirlar: s.slice(bas, bos), toplam: s[bos + 1] };
}

const Z_RAPORLARI = ['muhasebe', 'detay', 'gunluk', 'okc', 'cins'];

describe('every total is the sum of its shown rows, on every screen, print and workbook', () => {
  it.each(Array.from({ length: 12 }, (_, i) => i + 1))('fortnight %i', async (tohum) => {
    const { kayitlar, fisler } = fortnight(tohum);
    const netler = kayitlar.map((r) => satirNeti(r, fisler, ayarlar));
    expect(netler.some((n) => n.netMiktar < -TOLERANS)).toBe(true);

    // the Z list: its rows as drawn (each figure to the kuruş), its footer and cards
    const listeNetleri = zSatirSec(kayitlar, ayarlar, { bas: BAS, bit: BIT }, () => true).map((r) => satirNeti(r, fisler, ayarlar));
    const liste = zListesiToplami(listeNetleri);
    const sutunlar = {
      miktar: (n) => n.dagilim.toplam.miktar, tutar: (n) => n.dagilim.toplam.tutar, fatura: (n) => n.faturaTutar,
      netMiktar: (n) => n.netMiktar, netTutar: (n) => n.netTutar, kdv: (n) => n.kdv,
    };
    for (const [ad, deger] of Object.entries(sutunlar)) {
      expect([ad, topla(listeNetleri.map((n) => kurus(tutarYaz(deger(n)))))]).toEqual([ad, kurus(tutarYaz(liste[ad]))]);
    }
    expect(kurus(tutarYaz(ayinNetCirosu(kayitlar, fisler, ayarlar, '2026-03')))).toBe(kurus(tutarYaz(liste.netTutar)));

    // the reports on screen: each total row, and the same quantity in every Z-row report
    const zler = raporZSatirlari(kayitlar, ayarlar, { bas: BAS, bit: BIT });
    const secFis = raporFisleri(fisler, { bas: BAS, bit: BIT });
    const raporlar = {};
    const toplamMetni = (tur, ad) => {
      const r = raporlar[tur];
      const i = r.kolonlar.findIndex((k) => k.ad === ad);
      return akaryakitHucreMetni(r.kolonlar[i], akaryakitToplamSatiri(r.kolonlar, r.satirlar)[i]);
    };
    for (const tur of [...Z_RAPORLARI, 'musteri', 'fisler']) {
      const r = (raporlar[tur] = akaryakitRaporu(tur, zler, secFis, fisler, ayarlar));
      const metin = (s) => s.map((v, i) => akaryakitHucreMetni(r.kolonlar[i], v));
      toplamlarSatirlarin(tur, r.kolonlar, r.satirlar.map(metin), metin(akaryakitToplamSatiri(r.kolonlar, r.satirlar)));
    }
    const ayni = (ad, turler, beklenen) => expect([ad, turler.map((t) => kurus(toplamMetni(t, ad)))]).toEqual([ad, turler.map(() => kurus(tutarYaz(beklenen)))]);
    ayni('KDV Tutar', Z_RAPORLARI, liste.kdv);
    ayni('Net Tutar', Z_RAPORLARI, liste.netTutar);
    ayni('Net Miktar', Z_RAPORLARI, liste.netMiktar);
    ayni('Brüt Tutar', ['gunluk', 'okc', 'cins'], liste.tutar);
    ayni('Fatura Tutar', ['okc', 'cins'], liste.fatura);
    expect(kurus(toplamMetni('detay', 'Tutar (+)'))).toBe(kurus(tutarYaz(liste.tutar)));
    expect(raporlar.muhasebe.satirlar.some((s) => s[6] < 0)).toBe(true);

    // printed: the table's total row and the summary boxes say what its rows add up to
    for (const tur of [...Z_RAPORLARI, 'musteri', 'fisler']) {
      const r = raporlar[tur];
      const istek = { tur, rapor: r, ayarlar, bas: BAS, bit: BIT, etiketler: [], simdi: new Date('2026-03-16T09:00:00') };
      const html = tur === 'fisler' ? tutanakBelgesi(istek) : akaryakitRaporBelgesi(istek);
      const t = basiliTablo(html);
      toplamlarSatirlarin('basılı ' + tur, r.kolonlar, t.satirlar, t.toplam);
      for (const [, etiket, deger] of html.matchAll(/<div class="ozet"><div class="e">(.*?)<\/div><div class="d">(.*?)<\/div>/g)) {
        if (etiket !== 'Satır Sayısı') expect([tur, etiket, deger]).toEqual([tur, etiket, t.toplam[r.kolonlar.findIndex((k) => k.ad === etiket)]]);
      }
    }
    expect(kurus(basiliTablo(akaryakitRaporBelgesi({ tur: 'muhasebe', rapor: raporlar.muhasebe, ayarlar, bas: BAS, bit: BIT })).toplam[7])).toBe(kurus(tutarYaz(liste.kdv)));

    // exported: every sheet's total row is the sum of its rows as the sheet shows them
    for (const tur of [...Z_RAPORLARI, 'musteri']) {
      const r = raporlar[tur];
      const kitap = await akaryakitRaporKitabi({ tur, rapor: r, ayarlar, bas: BAS, bit: BIT, etiketler: [], zSatirlari: zler, tumFisler: fisler });
      for (const sayfa of kitap.SheetNames) {
        const kolonlar = sayfa === 'Rapor' ? r.kolonlar : sayfa === 'Faturaya Dönüşen Fişler' ? raporlar.fisler.kolonlar : [{ ad: 'Sıra No' }, ...r.kolonlar];
        const t = await kitapTablosu(kitap, sayfa, kolonlar);
        const metin = (s) => s.map((v) => (typeof v === 'number' ? tutarYaz(v) : v));
        toplamlarSatirlarin(akaryakitRaporAdi(tur) + ' / ' + sayfa, kolonlar, t.satirlar.map(metin), metin(t.toplam));
      }
      if (tur === 'muhasebe') expect(kurus(tutarYaz((await kitapTablosu(kitap, 'Rapor', r.kolonlar)).toplam[7]))).toBe(kurus(tutarYaz(liste.kdv)));
    }

    // the dashboard of the month: the same figures, and each card the sum of its own rows
    const g = akaryakitOzetGorunumu({ kayitlar, fisler, ayarlar, donemId: 'ay', bugun: '2026-03-16', yedekDurumu: {} });
    const d = g.ozet.dagilim;
    expect([d.toplam.tutar, d.net.tutar, d.net.kdv, g.ozet.kdv, d.fatura.tutar, d.net.miktar].map((v) => kurus(tutarYaz(v)))).toEqual(
      [liste.tutar, liste.netTutar, liste.kdv, liste.kdv, liste.fatura, liste.netMiktar].map((v) => kurus(tutarYaz(v))),
    );
    expect(g.kutular[0].deger).toBe(tamSayiYaz(liste.tutar) + LIRA);
    expect(g.kutular[2].satirlar[0]).toEqual({ ad: 'Z raporu ile', deger: tamSayiYaz(liste.kdv) + LIRA });
    expect(kurus(tutarYaz(topla(g.dilim.map((x) => x.netTutar))))).toBe(kurus(tutarYaz(liste.netTutar)));
    for (const x of g.dilim) expect(kurus(tutarYaz(topla(Object.values(x.cins))))).toBe(kurus(tutarYaz(x.netTutar)));
    g.okc.sutunlar.forEach((s, i) => {
      expect([s.ad, topla(g.okc.satirlar.map((x) => kurus(tutarYaz(x.degerler[i].tutar))))]).toEqual([s.ad, kurus(tutarYaz(g.okc.toplam.degerler[i].tutar))]);
      expect(kurus(tutarYaz(g.okc.toplam.degerler[i].tutar))).toBe(kurus(tutarYaz(d[s.anahtar].tutar)));
    });
    const cinsRaporu = raporlar.cins.satirlar.map((s) => [s[0], tamSayiYaz(s[3]) + LIRA]);
    expect(g.cinsler.map((c) => [c.cins, c.tutar]).sort()).toEqual(cinsRaporu.sort());
    expect(kurus(toplamMetni('musteri', 'Toplam Tutar'))).toBe(kurus(tutarYaz(g.ozet.fisTutar)));
    expect(kurus(tutarYaz(topla(g.ozet.musteriler.map((m) => m.tutar))))).toBe(kurus(tutarYaz(g.ozet.fisTutar)));
  });
});
