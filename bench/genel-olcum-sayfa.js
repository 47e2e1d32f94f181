// Page side of the general-business benchmark, built into one script (bench/genel.mjs) and run
// inside the program's own web view: the Orka workbook of a month and of a year against SheetJS
// writing the same rows bare, in the same engine and the same run.
import * as XLSX from '@e965/xlsx';
import { fisleriOlustur } from '../arayuz/src/genelIsletme/muhasebeFisleri/fisler.js';
import { orkaCalismaKitabi, orkaSatirlari } from '../arayuz/src/genelIsletme/muhasebeFisleri/orka.js';
import { ayarlariNormallestir } from '../arayuz/src/genelIsletme/ayarlar.js';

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
    };
  }
  for (const g of ['z', 'gun', 'ay', 'ayTum']) sonuc['fis_' + g] = olc(() => fisleriOlustur(kayitlar, ayarlar, { gruplama: g }), tekrar);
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
