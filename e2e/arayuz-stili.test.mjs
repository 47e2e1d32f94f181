// The application's style sheet in the real engine: its tokens resolve against the kit's, a
// two-column grid folds to one column once the window is 1200 px wide or less, and the screens'
// styles come as class rules of an inline style's weight.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { kosulBekle, oturumAc } from './yardimci/ortam.mjs';

const sutunSayisi = (o) =>
  o.betik(`
    var g = document.getElementById('zr-izgara');
    return getComputedStyle(g).gridTemplateColumns.split(' ').length;`);

test('iki sütunlu ızgara dar pencerede tek sütuna iner; uygulama belirteçleri çözülür', { timeout: 120000 }, async () => {
  const o = await oturumAc();
  try {
    const belirtecler = await o.betik(`
      var s = getComputedStyle(document.documentElement);
      return ['--zr-bant', '--zr-seq-4', '--zr-cins-benzin', '--zr-cins-motorin', '--zr-cins-lpg']
        .map(function (ad) { return s.getPropertyValue(ad).trim(); });`);
    assert.ok(belirtecler.every(Boolean), JSON.stringify(belirtecler));

    await o.betik(`
      var g = document.createElement('div');
      g.id = 'zr-izgara';
      g.style.display = 'grid';
      g.style.gridTemplateColumns = 'repeat(2, minmax(0, 1fr))';
      g.innerHTML = '<div>a</div><div>b</div>';
      document.getElementById('root').appendChild(g);`);
    // The screens' styles reach the page as class rules: what still has a style attribute is a
    // grid's columns or a position. A class rule yields to a hidden element and to the
    // narrow-window rules as an inline style did.
    await kosulBekle(() => o.betik(`return !!document.querySelector('.vt-firma-karti');`), { aciklama: 'çerçeve' });
    const satirIci = await o.betik(`
      return [...document.querySelectorAll('#root [style]')].map((e) => e.getAttribute('style'))
        .filter((s) => !/grid-template-columns|left:|top:/.test(s));`);
    assert.deepEqual(satirIci, []);
    assert.ok(await o.betik(`return document.querySelectorAll('#root [class*="zs"]').length > 10;`));
    const agirlik = async () => o.betik(`
      var s = document.createElement('style');
      s.textContent = '.zs-sinama { display: flex !important; text-align: center !important; color: rgb(255, 0, 0) !important; }';
      document.head.appendChild(s);
      var kap = document.createElement('div');
      kap.id = 'zr-agirlik';
      kap.innerHTML = '<div hidden class="zs-sinama">a</div><table><thead><tr><th aria-sort="ascending" class="zs-sinama">Tarih</th></tr></thead><tbody><tr><td class="zs-sinama">1</td></tr></tbody></table>';
      document.getElementById('root').appendChild(kap);
      var sonuc = [getComputedStyle(kap.querySelector('div')).display, getComputedStyle(kap.querySelector('td')).textAlign, getComputedStyle(kap.querySelector('th')).color !== 'rgb(255, 0, 0)'];
      kap.remove(); s.remove();
      return sonuc;`);
    await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
    await kosulBekle(async () => (await sutunSayisi(o)) === 2, { aciklama: 'geniş pencerede iki sütun' });
    // hidden stays hidden; the class outweighs the kit's cell rules; the sorted heading's
    // important colour outweighs the class
    assert.deepEqual(await agirlik(), ['none', 'center', true]);
    await o.wd('POST', '/window/rect', { width: 1100, height: 820 });
    await kosulBekle(async () => (await sutunSayisi(o)) === 1, { aciklama: 'dar pencerede tek sütun' });
  } finally {
    await o.kapat();
  }
});
