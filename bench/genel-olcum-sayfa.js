// Page side of the general-business benchmark, built into one script (bench/genel.mjs) and run
// inside the program's own web view: the rule functions alone, the Orka workbook of a month and
// of a year against SheetJS writing the same rows bare, in the same engine and the same run, and
// the screens' own render and layout.
import React from 'react';
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import * as XLSX from '@e965/xlsx';
import { ZRaporuListesi } from '../arayuz/src/genelIsletme/ZRaporuListesi.jsx';
import { ZRaporuFormu } from '../arayuz/src/genelIsletme/ZRaporuFormu.jsx';
import { MuhasebeFisleriEkrani } from '../arayuz/src/genelIsletme/muhasebeFisleri/MuhasebeFisleriEkrani.jsx';
import { listeSatirlari } from '../arayuz/src/genelIsletme/kancalar.js';
import { ZRAPORU_LISTESI_VARSAYILAN } from '../arayuz/src/uygulamaKabugu/listeler.js';
import { fisleriOlustur } from '../arayuz/src/genelIsletme/muhasebeFisleri/fisler.js';
import { orkaSatirlari, ORKA_BASLIKLARI } from '../arayuz/src/genelIsletme/muhasebeFisleri/orka.js';
import { orkaBaytlari, orkaYazicisiniHazirla } from '../arayuz/src/genelIsletme/muhasebeFisleri/orkaYaziciServisi.js';
import { ayarlariNormallestir } from '../arayuz/src/genelIsletme/ayarlar.js';
import { RAPOR_TURLERI, raporOlustur, raporKayitlari } from '../arayuz/src/genelIsletme/raporlar.js';
import { ozetGorunumu, bugununTarihi } from '../arayuz/src/genelIsletme/ozet.js';

function medyan(a) {
  const s = [...a].sort((x, y) => x - y);
  const n = s.length;
  return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
}

function olc(islev, tekrar) {
  islev();
  const t = [];
  for (let i = 0; i < tekrar; i++) {
    const a = performance.now();
    islev();
    t.push(performance.now() - a);
  }
  return medyan(t);
}

window.zrGenelOlc = function (kayitlar, ayarlarHam, tekrar) {
  const ayarlar = ayarlariNormallestir(ayarlarHam);
  const sonuc = {};
  for (const g of ['z', 'gun', 'ay', 'ayTum']) sonuc['fis_' + g] = olc(() => fisleriOlustur(kayitlar, ayarlar, { gruplama: g }), tekrar);
  // the seven reports over the whole year, in the order the report screen hands them over
  const yil = kayitlar[0].yil;
  const secilen = raporKayitlari(kayitlar, { bas: yil + '-01-01', bit: yil + '-12-31', sube: 'hepsi', okc: 'hepsi' });
  for (const r of RAPOR_TURLERI) sonuc['rapor_' + r.id] = olc(() => raporOlustur(r.id, secilen, ayarlar), tekrar);
  // the dashboard's figures, checks and chart data for each period choice
  const bugun = bugununTarihi(new Date());
  for (const donem of ['ay', 'gecen', '30']) sonuc['ozet_' + donem] = olc(() => ozetGorunumu({ kayitlar, ayarlar, donem, bugun }), tekrar);
  return JSON.stringify(sonuc);
};

// The Orka workbook of a month and of a year: the program's own writer, from the vouchers to
// the bytes by the road an export takes (the page for a month, the program's worker for a
// year), against SheetJS writing the same rows bare to bytes on the page. The sides take turns
// in every round, in a rotating order, so neither profits from the other's warmed-up engine.
// While each is written a timer measures the page's longest gap between two ticks. The first
// workbook of a page pays the engine's cold start, whichever side writes it; the program's
// side goes first, so its first figure is the one a user meets at the first export.
// Runs `is` while a 5 ms timer notes the longest gap between its ticks.
async function araliklaOlc(is) {
  let son = performance.now();
  let enUzun = 0;
  const zaman = setInterval(() => {
    const s = performance.now();
    enUzun = Math.max(enUzun, s - son);
    son = s;
  }, 5);
  const t = performance.now();
  const b = await is();
  const sure = performance.now() - t;
  clearInterval(zaman);
  return { b, sure, enUzun: Math.max(enUzun, performance.now() - son) };
}

window.zrGenelOrka = async function (kayitlar, ayarlarHam, isciAdresi, tekrar, bitti) {
  const ayarlar = ayarlariNormallestir(ayarlarHam);
  const sonuc = {};
  const ay = kayitlar.filter((k) => k.tarih.slice(5, 7) === '03');
  // The program asks for its worker by the name in its sources; the engine is told the name the
  // program's bundle gave it, so the export runs the program's own worker as it does there.
  const Motorun = window.Worker;
  window.Worker = class extends Motorun {
    constructor(adres, secenek) {
      super(/\/orka\.worker\.js$/.test(new URL(adres, document.baseURI).pathname) ? isciAdresi : adres, secenek);
    }
  };
  const bayt = (b) => new Uint8Array(b).byteLength;
  const dinlen = (ms) => new Promise((r) => setTimeout(r, ms));
  // what the voucher screen does when it is idle, before any export
  await orkaYazicisiniHazirla();
  await dinlen(500);
  try {
    for (const [ad, kume] of [['ay', ay], ['yil', kayitlar]]) {
      const fisler = fisleriOlustur(kume, ayarlar, { gruplama: 'z' });
      const satirlar = orkaSatirlari(fisler, 'Mahsup').map((r) => r.map((c) => c.v));
      const duz = [ORKA_BASLIKLARI.slice(), ...satirlar];
      const yalinYaz = (dense) => {
        const wb = XLSX.utils.book_new();
        XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(duz, dense ? { dense: true } : undefined), 'S');
        return XLSX.write(wb, { bookType: 'biff8', type: 'array' });
      };
      const yanlar = {
        program: () => orkaBaytlari(fisler, 'Mahsup'),
        yalin: async () => yalinYaz(false),
        yogun: async () => yalinYaz(true),
      };
      const adlar = Object.keys(yanlar);
      const sureler = Object.fromEntries(adlar.map((a) => [a, []]));
      const bosluk = Object.fromEntries(adlar.map((a) => [a, 0]));
      const boyut = {};
      const isinma = ad === 'yil' ? 1 : 3;
      const tur = ad === 'yil' ? Math.max(3, Math.ceil(tekrar / 2)) : Math.max(15, 2 * tekrar);
      const ilk = {};
      // as a user would: the screen has drawn and rests before the export button is pressed
      await dinlen(1500);
      for (let i = 0; i < isinma + tur; i++) {
        for (let j = 0; j < adlar.length; j++) {
          const a = adlar[(i + j) % adlar.length];
          const { b, sure, enUzun } = await araliklaOlc(yanlar[a]);
          boyut[a] = bayt(b);
          if (!(a in ilk)) ilk[a] = sure;
          if (i >= isinma) {
            sureler[a].push(sure);
            bosluk[a] = Math.max(bosluk[a], enUzun);
          }
          await new Promise((r) => setTimeout(r, 20));
        }
      }
      sonuc[ad] = { satir: satirlar.length, ilk, boyut, enUzunBosluk: bosluk, ...Object.fromEntries(adlar.map((a) => [a, medyan(sureler[a])])) };
      // the program's writer once more alone after a rest, so the gap is not the collector
      // clearing the bare side's garbage
      await dinlen(1500);
      sonuc[ad].yalnizBosluk = (await araliklaOlc(yanlar.program)).enUzun;
    }
  } catch (h) {
    sonuc.hata = String((h && h.message) || h);
  } finally {
    window.Worker = Motorun;
  }
  bitti(JSON.stringify(sonuc));
};

// Where a screen's time goes in this engine: the React render and commit, then the layout, of
// one component mounted alone in a hidden-from-view box of the window's width.
window.zrGenelBilesen = function (kayitlar, ayarlarHam, tekrar) {
  const ayarlar = ayarlariNormallestir(ayarlarHam);
  const kutu = document.createElement('div');
  kutu.style.cssText = 'position:absolute;left:-20000px;top:0;width:1000px';
  document.body.appendChild(kutu);
  const sonuc = {};
  const bos = () => {};
  const olcBilesen = (ad, ogeUret) => {
    const cizim = [];
    const yerlesim = [];
    for (let i = 0; i <= tekrar; i++) {
      const kok = createRoot(kutu);
      const a = performance.now();
      flushSync(() => kok.render(ogeUret(i)));
      const b = performance.now();
      void kutu.offsetHeight;
      const c = performance.now();
      if (i) {
        cizim.push(b - a);
        yerlesim.push(c - b);
      }
      kok.unmount();
    }
    sonuc[ad] = { cizim: medyan(cizim), yerlesim: medyan(yerlesim) };
  };
  olcBilesen('liste', (i) => React.createElement(ZRaporuListesi, { firmaId: 'olcum' + i, yil: Number(kayitlar[0].yil), setYil: bos, ayarlar, kayitlar, yukleniyor: false, onSil: bos, onDuzenle: bos, onAktarimiGeriAl: bos }));
  olcBilesen('form', () => React.createElement(ZRaporuFormu, { ayarlar, kayitlar, yukleniyor: false, onKaydet: bos, firmaId: 'olcum' }));
  for (const g of ['z', 'gun', 'ay', 'ayTum']) {
    olcBilesen('fis_' + g, (i) => React.createElement(MuhasebeFisleriEkrani, { firmaId: 'olcum-fis' + g + i, yil: Number(kayitlar[0].yil), setYil: bos, ayarlar: { ...ayarlar, fis: { ...ayarlar.fis, gruplama: g } }, kayitlar, flashMesaj: bos, ayarlariKaydet: bos, aktarildiIsaretle: bos }));
  }
  sonuc.listeSatirlari = olc(() => listeSatirlari(kayitlar, ZRAPORU_LISTESI_VARSAYILAN, ayarlar, Number(kayitlar[0].yil)), tekrar);
  kutu.remove();
  return JSON.stringify(sonuc);
};
