// The lint of the scripts the host hands to a page as they are, without the bundler: the bridge
// and its long-text carriage, the bench program's marks (src/kabuk/betikler) and the bench's
// bare baseline (bench/taban-olcum.js). Plain browser scripts, no modules. Run by
// `npm run lint` and by a test, so `make test` holds them to it.
import js from '@eslint/js';
import { ESLint } from 'eslint';
import { fileURLToPath } from 'node:url';

import { KOK } from './surum.mjs';

export const BETIKLER = ['src/kabuk/betikler/*.js', 'bench/taban-olcum.js'];

const TARAYICI = Object.fromEntries(
  ['window', 'document', 'performance', 'requestAnimationFrame', 'MutationObserver', 'console'].map((ad) => [ad, 'readonly']),
);

// ESLint with the scripts' rules, reading from the top of the tree.
export function betikDenetleyicisi() {
  return new ESLint({
    cwd: KOK,
    overrideConfigFile: true,
    overrideConfig: [
      js.configs.recommended,
      {
        languageOptions: { ecmaVersion: 2024, sourceType: 'script', globals: TARAYICI },
        // The page's own globals are not ours: a script names what it adds.
        rules: { 'no-implicit-globals': 'error', eqeqeq: 'error' },
      },
      // The program's scripts run strict, each in its function.
      { files: ['src/kabuk/betikler/*.js'], rules: { strict: ['error', 'function'] } },
    ],
  });
}

export const betikleriDenetle = () => betikDenetleyicisi().lintFiles(BETIKLER);

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const sonuclar = await betikleriDenetle();
  const eslint = new ESLint({ cwd: KOK, overrideConfigFile: true });
  process.stdout.write((await eslint.loadFormatter('stylish')).format(sonuclar));
  process.exitCode = sonuclar.some((s) => s.errorCount + s.warningCount > 0) ? 1 : 0;
}
