// The application's style sheet in the real engine: its tokens resolve against the kit's, and a
// two-column grid folds to one column once the window is 1200 px wide or less.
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
    await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
    await kosulBekle(async () => (await sutunSayisi(o)) === 2, { aciklama: 'geniş pencerede iki sütun' });
    await o.wd('POST', '/window/rect', { width: 1100, height: 820 });
    await kosulBekle(async () => (await sutunSayisi(o)) === 1, { aciklama: 'dar pencerede tek sütun' });
  } finally {
    await o.kapat();
  }
});
