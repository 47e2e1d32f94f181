// In-page timing of round trips with large documents, shared by the program (run through
// WebDriver) and the bare baseline (injected as a user script). `cagir(komut, argumanlar)`
// answers a Promise of the command's value; `bitti(metin)` gets "name median-ms ..." pairs.
window.zrBuyukOlc = function (cagir, bitti) {
  'use strict';
  var TEKRAR = 15;
  var sonuc = [];
  function medyan(a) {
    a.sort(function (x, y) { return x - y; });
    var n = a.length;
    return n % 2 ? a[(n - 1) / 2] : (a[n / 2 - 1] + a[n / 2]) / 2;
  }
  // One untimed call first (warm-up), then TEKRAR timed ones, one after the other.
  function olc(ad, komut, argumanlar, sonra) {
    var sureler = [], ilk = true;
    function bir() {
      var t = performance.now();
      cagir(komut, argumanlar).then(function (deger) {
        if (!ilk) sureler.push(performance.now() - t);
        ilk = false;
        if (sureler.length < TEKRAR) return bir();
        sonuc.push(ad + ' ' + medyan(sureler).toFixed(3));
        sonra(deger);
      }, function (e) { bitti('hata ' + ad + ': ' + e); });
    }
    bir();
  }
  olc('veri_oku', 'veri_oku', { ad: 'yil-1.json' }, function (icerik) {
    if (typeof icerik !== 'string') return bitti('hata veri_oku: yil-1.json yok');
    olc('veri_hepsini_oku', 'veri_hepsini_oku', {}, function (hepsi) {
      var adlar = Object.keys(hepsi), toplam = 0;
      adlar.forEach(function (a) { toplam += hepsi[a].length; });
      // Writes the same text back, so the folder stays as it was.
      olc('veri_yaz', 'veri_yaz', { ad: 'yil-1.json', icerik: icerik }, function () {
        bitti(sonuc.join(' ') + ' boyut ' + icerik.length + ' dosya ' + adlar.length + ' toplam ' + toplam);
      });
    });
  });
};
