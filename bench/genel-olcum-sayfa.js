// Page side of the general-business benchmark, built into one script (bench/genel.mjs) and run
// inside the program's own web view: the Orka workbook of a month and of a year against SheetJS
// writing the same rows bare, in the same engine and the same run.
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
import { orkaCalismaKitabi, orkaSatirlari } from '../arayuz/src/genelIsletme/muhasebeFisleri/orka.js';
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
  const ay = kayitlar.filter((k) => k.tarih.slice(5, 7) === '03');
  for (const [ad, kume] of [['ay', ay], ['yil', kayitlar]]) {
    const fisler = fisleriOlustur(kume, ayarlar, { gruplama: 'z' });
    const satirlar = orkaSatirlari(fisler, 'Mahsup').map((r) => r.map((c) => c.v));
    const yalin = [['Hesap Kodu', 'Fiş Tipi', 'Hesap Adı', 'Belge Tarihi', 'Seri No', 'Belge No', 'Açıklama', 'Borç Tutar', 'Alacak Tutar'], ...satirlar];
    const n = ad === 'yil' ? Math.max(1, Math.ceil(tekrar / 3)) : tekrar;
    sonuc[ad] = {
      satir: satirlar.length,
      program: olc(() => XLSX.write(orkaCalismaKitabi(fisler, 'Mahsup'), { bookType: 'biff8', type: 'array' }), n),
      yalin: olc(() => {
        const wb = XLSX.utils.book_new();
        XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(yalin), 'S');
        XLSX.write(wb, { bookType: 'biff8', type: 'array' });
      }, n),
      // the same rows handed to SheetJS as dense rows, as the program now does
      yogun: olc(() => {
        const wb = XLSX.utils.book_new();
        XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(yalin, { dense: true }), 'S');
        XLSX.write(wb, { bookType: 'biff8', type: 'array' });
      }, n),
    };
  }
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

// The window's answer while a year's workbook is written in the worker: the longest gap
// between two timer ticks of the page.
window.zrGenelIsci = function (kayitlar, ayarlarHam, isciAdresi, bitti) {
  const fisler = fisleriOlustur(kayitlar, ayarlariNormallestir(ayarlarHam), { gruplama: 'z' });
  let son = performance.now();
  let enUzun = 0;
  const zaman = setInterval(() => {
    const s = performance.now();
    enUzun = Math.max(enUzun, s - son);
    son = s;
  }, 10);
  const t = performance.now();
  const w = new Worker(isciAdresi, { type: 'module' });
  w.onmessage = (e) => {
    clearInterval(zaman);
    w.terminate();
    bitti(JSON.stringify({ sure: performance.now() - t, enUzunBosluk: enUzun, bayt: e.data.baytlar ? e.data.baytlar.byteLength : 0 }));
  };
  w.onerror = (e) => bitti(JSON.stringify({ hata: String(e.message || e.type) }));
  w.postMessage({ fisler, fisTipi: 'Mahsup' });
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
