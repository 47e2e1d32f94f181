// The page's half of carrying long texts over the command channel (the host's half is
// src/kabuk/uzun_metin_tasima.cpp). A long text argument travels beside the request rather than
// escaped a second time inside its JSON: the message is then an array of the request's text and
// the long texts, and the request's member `ekler` names the argument each of them belongs to
// (1 for the first). A long text answer comes back as an array of pieces, each a JSON string in
// plain ASCII, which are parsed and joined here. The build puts this file and the bridge
// (kabukKoprusu.js) inside one function, so nothing of it reaches the page's globals.
/* exported uzunMetinTasimasi */
function uzunMetinTasimasi() {
  'use strict';
  // From this length on (in UTF-16 code units) a text argument goes beside the request.
  var UZUN = 65536;

  // The arguments without their long texts (`kalan`), the long texts in order (`metinler`) and
  // where each goes (`yerler`); null when no argument is long. A text with half of a surrogate
  // pair stays where it is: the bridge refuses such a request before it is sent.
  function ayir(argumanlar) {
    if (!argumanlar || typeof argumanlar !== 'object' || Array.isArray(argumanlar)) return null;
    var yerler = null, metinler = [], kalan = {};
    Object.keys(argumanlar).forEach(function (k) {
      var d = argumanlar[k];
      if (typeof d === 'string' && d.length >= UZUN && d.isWellFormed()) {
        yerler = yerler || {};
        metinler.push(d);
        yerler[k] = metinler.length;
      } else {
        kalan[k] = d;
      }
    });
    return yerler && { yerler: yerler, metinler: metinler, kalan: kalan };
  }

  // The message of one request: `istek` with `argumanlar` as its member of that name, as JSON
  // text, or an array of that text and the long texts beside it.
  function ileti(istek, argumanlar) {
    var uzun = ayir(argumanlar);
    istek.argumanlar = uzun ? uzun.kalan : argumanlar === undefined ? {} : argumanlar;
    if (!uzun) return JSON.stringify(istek);
    istek.ekler = uzun.yerler;
    return [JSON.stringify(istek)].concat(uzun.metinler);
  }

  // The envelope of one answer, {tamam, deger} or {tamam: false, hata}; a long text answer is
  // the array of its pieces.
  function yanit(gelen) {
    if (Array.isArray(gelen)) return { tamam: true, deger: gelen.map(function (p) { return JSON.parse(p); }).join('') };
    return JSON.parse(gelen);
  }

  return { UZUN: UZUN, ayir: ayir, ileti: ileti, yanit: yanit };
}
