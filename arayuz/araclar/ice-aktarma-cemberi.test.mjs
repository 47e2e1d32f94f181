import { describe, it, expect } from 'vitest';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { kaynaklariOku, cemberler, coz } from './ice-aktarma-cemberi.mjs';

const KOK = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../src');
const yazi = (c) => c.map((yol) => yol.join(' → '));

describe('import circles', () => {
  it('the front end has none', () => {
    const dosyalar = kaynaklariOku(KOK);
    // the walk sees the registry, both kinds' bodies and the settings page
    expect(Object.keys(dosyalar)).toEqual(
      expect.arrayContaining(['uygulamaKabugu/firmaTurleri.jsx', 'genelIsletme/GenelIsletmeGovdesi.jsx', 'akaryakitIstasyonu/AkaryakitGovdesi.jsx', 'ayarlarSayfasi/sekmeler.jsx', 'main.jsx']),
    );
    expect(yazi(cemberler(dosyalar))).toEqual([]);
  });

  it.each([
    ['two files', { 'a.js': "import { b } from './b.js';", 'b.js': "import { a } from './a.js';" }, ['a.js → b.js → a.js']],
    ['a re-export', { 'a/index.js': "export * from './x.js';", 'a/x.js': "export { y } from '../b.jsx';", 'b.jsx': "import { x } from './a/index.js';" }, ['a/index.js → a/x.js → b.jsx → a/index.js']],
    ['a lazy import', { 'tur.js': "export const yukle = () => import('./Govde.jsx');", 'Govde.jsx': "import { T } from './tur.js';" }, ['Govde.jsx → tur.js → Govde.jsx']],
    ['a folder and a bare name', { 'a.js': "import b from './b';", 'b/index.js': "import '../a';" }, ['a.js → b/index.js → a.js']],
    ['itself', { 'a.js': "import { a } from './a.js?raw';" }, ['a.js → a.js']],
    [
      'the shortest way round a tangle, each tangle once',
      {
        'a.js': "import './b.js'; import './c.js';",
        'b.js': "import './c.js';",
        'c.js': "import './a.js';",
        'x.js': "import './y.js';",
        'y.js': "import './x.js';",
      },
      ['a.js → c.js → a.js', 'x.js → y.js → x.js'],
    ],
    ['one way only', { 'a.js': "import './b.js'; import './c.js';", 'b.js': "import './c.js';", 'c.js': "import React from 'react';" }, []],
    [
      'names in comments and texts',
      { 'a.js': "import './b.js';", 'b.js': "// import { a } from './a.js';\nconst s = \"import('./a.js')\";\nexport const t = `from './a.js'`;" },
      [],
    ],
    ['a file that is not there', { 'a.js': "import './yok.js'; import x from './veri.json';" }, []],
  ])('%s', (_, dosyalar, beklenen) => {
    expect(yazi(cemberler(dosyalar))).toEqual(beklenen);
  });

  it.each([
    ['a/b.js', './c', { 'a/c.jsx': '' }, 'a/c.jsx'],
    ['a/b.js', '../d', { 'd/index.js': '' }, 'd/index.js'],
    ['a/b.js', '../d', { 'd.js': '', 'd/index.js': '' }, 'd.js'],
    ['a/b.js', './e.worker.js?worker', { 'a/e.worker.js': '' }, 'a/e.worker.js'],
    ['a/b.js', './yok', {}, null],
  ])('%s imports %s', (kimden, belirtec, dosyalar, beklenen) => {
    expect(coz(kimden, belirtec, dosyalar)).toBe(beklenen);
  });
});
