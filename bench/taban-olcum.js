// The bare baseline's page script (bench/taban.cpp): marks the first render and times bare
// message round trips as the program's bench script does (src/kabuk/betikler/olcumBetigi.js),
// and carries the year-scale commands of bench/buyuk-olcum.js as the program's bridge would.
(function () {
  if (window.top !== window) return;
  var olcum = window.webkit.messageHandlers.olcum, yanki = window.webkit.messageHandlers.yanki;
  window.addEventListener('load', function () {
    requestAnimationFrame(function () { requestAnimationFrame(function () {
      olcum.postMessage('ilk-cizim');
      olcum.postMessage('ayrinti baslangic ' + performance.timeOrigin.toFixed(1) + ' | hazir ' + performance.now().toFixed(1));
      var PARTI = 20, PARTI_SAYISI = 25, sureler = [], n = 0, t = 0;
      function bir() {
        if (n % PARTI === 0) t = performance.now();
        yanki.postMessage(JSON.stringify({ komut: 'veri_oku', argumanlar: { ad: 'olcum.json' } })).then(function () {
          n++;
          if (n % PARTI === 0) sureler.push((performance.now() - t) / PARTI);
          if (n < PARTI * PARTI_SAYISI) return bir();
          sureler.sort(function (a, b) { return a - b; });
          olcum.postMessage('gidis-donus ' + sureler[sureler.length >> 1]);
        });
      }
      if (window.zrBuyukOlc) {
        window.zrBuyukOlc(buyukCagir, function (metin) { olcum.postMessage('buyuk ' + metin); });
        return;
      }
      bir();
    }); });
  });
  // The same page-side work as the program's window.kabuk.cagir: stringify, post, parse.
  function buyukCagir(komut, argumanlar) {
    var kanal = window.webkit.messageHandlers['yanki_' + komut];
    var govde = JSON.stringify({ anahtar: '0000000000000000000000000000000000000000000000000000000000000000', ust: true,
                                 komut: komut, argumanlar: argumanlar });
    return kanal.postMessage(govde).then(function (yanit) {
      var c = JSON.parse(yanit);
      if (c.tamam) return c.deger;
      throw c.hata;
    });
  }
})();
