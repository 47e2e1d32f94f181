import { describe, it, expect } from 'vitest';
import fs from 'node:fs';
import path from 'node:path';

// Rule modules run in Node: data in, data out. Screens, hooks and the store stay out of them.
const KLASOR = path.dirname(new URL(import.meta.url).pathname);
const KURAL_DISI = new Set(['index.js', 'kancalar.js', 'belgeler.js', 'akaryakitTuruServisi.js']);
const YASAK = [/^react(-dom)?(\/|$)/, /\.jsx$/, /veriKoprusu\/depo(\.js)?$/, /(^|\/)kit(\/|$)/, /drovalis-kit/];

describe('rule modules', () => {
  it('import no React, screen, kit or store and touch no window or document', () => {
    const moduller = fs.readdirSync(KLASOR).filter((d) => d.endsWith('.js') && !d.endsWith('.test.js') && !KURAL_DISI.has(d));
    expect(moduller).toEqual(expect.arrayContaining(['aktarimDosyasi.js', 'fisAktarimi.js', 'net.js', 'fisler.js']));
    for (const m of moduller) {
      const metin = fs.readFileSync(path.join(KLASOR, m), 'utf8');
      const kaynaklar = [...metin.matchAll(/(?:^|\n)\s*(?:import|export)\s[^;]*?from\s+['"]([^'"]+)['"]|import\(\s*['"]([^'"]+)['"]/g)].map((x) => x[1] || x[2]);
      for (const k of kaynaklar) expect([m, k, YASAK.some((y) => y.test(k))]).toEqual([m, k, false]);
      expect([m, /\b(window|document)\s*\./.test(metin.replace(/\/\/.*$/gm, ''))]).toEqual([m, false]);
    }
  });
});
