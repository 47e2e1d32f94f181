// Injected only into the bench's own build of the program (its measurement switch): marks the
// first render for bench/calistir.sh ("[ölçüm] ilk-cizim"), says where the start went, then
// times batches of `veri_oku` round trips through the bridge.
(function () {
  'use strict';
  if (window.top !== window) return;
  var olcum = window.webkit.messageHandlers.olcum;
  var anlar = {};
  function an(ad) { if (!(ad in anlar)) anlar[ad] = performance.now(); }
  window.addEventListener('load', function () { an('yuklendi'); });
  document.addEventListener('DOMContentLoaded', function () {
    an('dom');
    var kok = document.getElementById('root');
    if (kok) new MutationObserver(function (k, g) { an('ilk-oge'); g.disconnect(); }).observe(kok, { childList: true });
    if (document.fonts) document.fonts.ready.then(function () { an('yazi-tipleri'); });
  });
  function ikiKare(fn) { requestAnimationFrame(function () { requestAnimationFrame(fn); }); }
  function hazirsa() {
    if (document.documentElement.dataset.zrHazir !== '1') return false;
    an('isaret');
    requestAnimationFrame(function () { an('kare-1'); });
    ikiKare(function () {
      olcum.postMessage('ilk-cizim');
      // Where the start went, in ms on the wall clock (for profiling; the bench reads only the mark).
      var z = performance.timeOrigin, gezinti = performance.getEntriesByType('navigation')[0] || {};
      an('hazir');
      var ayrinti = ['baslangic ' + z.toFixed(1), 'belge ' + (gezinti.responseEnd || 0).toFixed(1)];
      Object.keys(anlar).forEach(function (a) { ayrinti.push(a + ' ' + anlar[a].toFixed(1)); });
      performance.getEntriesByType('mark').forEach(function (m) { ayrinti.push(m.name + ' ' + m.startTime.toFixed(1)); });
      performance.getEntriesByType('resource').forEach(function (r) {
        ayrinti.push(r.name.replace(/^.*\/\/[^/]*/, '') + ' ' + r.startTime.toFixed(1) + '-' + r.responseEnd.toFixed(1));
      });
      olcum.postMessage('ayrinti ' + ayrinti.join(' | '));
      // The page clock is coarse (about 1 ms): time batches of 20 sequential calls.
      var PARTI = 20, PARTI_SAYISI = 25, sureler = [], n = 0, t = 0;
      function bir() {
        if (n % PARTI === 0) t = performance.now();
        window.kabuk.cagir('veri_oku', { ad: 'olcum.json' }).then(function () {
          n++;
          if (n % PARTI === 0) sureler.push((performance.now() - t) / PARTI);
          if (n < PARTI * PARTI_SAYISI) return bir();
          sureler.sort(function (a, b) { return a - b; });
          olcum.postMessage('gidis-donus ' + sureler[sureler.length >> 1]);
        }, function (e) { olcum.postMessage('hata ' + e); });
      }
      bir();
    });
    return true;
  }
  if (hazirsa()) return;
  new MutationObserver(function (k, gozcu) { if (hazirsa()) gozcu.disconnect(); })
    .observe(document.documentElement, { attributes: true, attributeFilter: ['data-zr-hazir'] });
})();
