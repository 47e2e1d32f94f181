// Inline styles as shared class rules. The web engine never gives back the memory of an element
// that had a style attribute of its own (about 2.8 KB each, for as long as the window lives), so
// a page drawn a thousand times grew the web process without end. Every `style={...}` that the
// screens write reaches the page as one class of a rule written once for that set of values.
//
// The rule is `.zsN { ... !important }`: an important declaration outweighs every normal one of
// the style sheets, as an inline style does, and yields to their important rules of more than one
// class's weight (the narrow-window rules that fold grids and tables all start at `#root`, and
// `uygulama.css` keeps `[hidden]` as `html [hidden]`). A class and not `:where(.zsN)`: the engine
// files class rules under their class, while it tries every `:where()` rule on every element (a
// thousand of them doubled a restyle of the page).

// React's own list of properties whose bare numbers take no "px".
const BIRIMSIZ = new Set([
  'animationIterationCount', 'aspectRatio', 'borderImageOutset', 'borderImageSlice', 'borderImageWidth',
  'boxFlex', 'boxFlexGroup', 'boxOrdinalGroup', 'columnCount', 'columns', 'flex', 'flexGrow',
  'flexPositive', 'flexShrink', 'flexNegative', 'flexOrder', 'gridArea', 'gridRow', 'gridRowEnd',
  'gridRowSpan', 'gridRowStart', 'gridColumn', 'gridColumnEnd', 'gridColumnSpan', 'gridColumnStart',
  'fontWeight', 'lineClamp', 'lineHeight', 'opacity', 'order', 'orphans', 'scale', 'tabSize', 'widows',
  'zIndex', 'zoom', 'fillOpacity', 'floodOpacity', 'stopOpacity', 'strokeDasharray', 'strokeDashoffset',
  'strokeMiterlimit', 'strokeOpacity', 'strokeWidth',
]);

function birimsiz(ad) {
  if (BIRIMSIZ.has(ad)) return true;
  const onek = /^(Webkit|Moz|ms|O)([A-Z].*)$/.exec(ad);
  return !!onek && BIRIMSIZ.has(onek[2][0].toLowerCase() + onek[2].slice(1));
}

// The value as React would write it; '' for a declaration React leaves out.
function stilDegeri(ad, deger) {
  if (deger == null || typeof deger === 'boolean' || deger === '') return '';
  if (typeof deger === 'number' && deger !== 0 && !ad.startsWith('--') && !birimsiz(ad)) return deger + 'px';
  return String(deger).trim();
}

function ozellikAdi(ad) {
  if (ad.startsWith('--')) return ad;
  return ad.replace(/([A-Z])/g, '-$1').toLowerCase().replace(/^ms-/, '-ms-');
}

// Styles that stay inline. A grid's columns: the narrow-window rules find grids by their inline
// columns. A position away from the edge (a tooltip that follows the pointer): a rule for every
// place it has been would only pile up.
const yerinde = (deger) => deger == null || deger === 0 || deger === '0';
function satirIcindeKalir(stil) {
  return 'gridTemplateColumns' in stil || !yerinde(stil.left) || !yerinde(stil.top);
}

// Past this many distinct styles a new one stays inline: values that never repeat must not grow
// the style sheet instead.
const EN_COK_SINIF = 5000;

// `belge` is the page's document; without one (a render outside a page) every style stays inline.
export function stilSiniflari({ belge = null, enCok = EN_COK_SINIF } = {}) {
  const anahtarla = new Map();
  const nesneden = new WeakMap();
  let tarif = null;

  // Each rule in a style element of its own, written before it joins the page: a sheet added
  // last is added to what the engine has already matched, while a rule inserted into a sheet
  // made it match the whole page again (the first frame came 50 to 90 ms later).
  function kural(bildirimler) {
    // The declarations of an element never in the page, written out by the engine: a value can
    // never close the rule, and one the engine does not take is dropped as it would be inline.
    if (!tarif) tarif = belge.createElement('div').style;
    tarif.cssText = '';
    for (const [ad, deger] of bildirimler) tarif.setProperty(ad, deger, 'important');
    const sinif = 'zs' + anahtarla.size.toString(36);
    const etiket = belge.createElement('style');
    etiket.setAttribute('data-zr-stiller', '');
    etiket.textContent = `.${sinif} { ${tarif.cssText} }`;
    belge.head.appendChild(etiket);
    return sinif;
  }

  // The class for this style object, or null when it stays inline.
  return function sinifi(stil) {
    if (!belge || stil == null || typeof stil !== 'object') return null;
    const bilinen = nesneden.get(stil);
    if (bilinen !== undefined) return bilinen;
    let sonuc = null;
    if (!satirIcindeKalir(stil)) {
      const bildirimler = [];
      let anahtar = '';
      for (const ad in stil) {
        const deger = stilDegeri(ad, stil[ad]);
        if (deger === '') continue;
        const ozellik = ozellikAdi(ad);
        bildirimler.push([ozellik, deger]);
        anahtar += ozellik + ':' + deger + ';';
      }
      if (!bildirimler.length) sonuc = '';
      else if (anahtarla.has(anahtar)) sonuc = anahtarla.get(anahtar);
      else if (anahtarla.size < enCok) {
        sonuc = kural(bildirimler);
        anahtarla.set(anahtar, sonuc);
      }
    }
    // Module-level style objects come back on every draw and skip the keying; the ones built
    // in a render are new each time and are found by their text.
    nesneden.set(stil, sonuc);
    return sonuc;
  };
}

// The props of a page element with its style object turned into a class by `sinifi`.
export function stilsizOzellikler(sinifi, tur, ozellikler) {
  if (typeof tur !== 'string' || ozellikler == null || ozellikler.style == null) return ozellikler;
  const sinif = sinifi(ozellikler.style);
  if (sinif === null) return ozellikler;
  const { style, ...geri } = ozellikler;
  if (sinif) geri.className = ozellikler.className ? ozellikler.className + ' ' + sinif : sinif;
  return geri;
}
