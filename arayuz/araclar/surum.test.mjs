import { describe, it, expect } from 'vitest';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { KOK, surumOku, kopyalar, surumuYay } from './surum.mjs';
import { DERLEME_SURUMU } from '../src/veriKoprusu/depo.js';

describe('the single version source', () => {
  const surum = surumOku();

  it('every copy agrees with surum.json (after a change run: node arayuz/araclar/surum.mjs)', () => {
    const k = kopyalar();
    expect(k.map((x) => x.yer)).toEqual(expect.arrayContaining(['arayuz/package.json', 'arayuz/package-lock.json', 'kilavuz/index.html']));
    expect(k.filter((x) => x.deger !== surum)).toEqual([]);
    expect(DERLEME_SURUMU).toBe(surum);
  });

  it('CMake takes the project version from SURUM, and the configured build has it', () => {
    const cmake = fs.readFileSync(path.join(KOK, 'CMakeLists.txt'), 'utf8');
    expect(cmake).toMatch(/file\(READ "\$\{CMAKE_CURRENT_SOURCE_DIR\}\/surum\.json" (\w+)\)\s*\nstring\(JSON (\w+) GET "\$\{\1\}" surum\)\s*\nproject\(DrovalisZRaporu VERSION \$\{\2\}/);
    const onbellek = path.join(KOK, process.env.YAPI || 'build', 'CMakeCache.txt');
    if (fs.existsSync(onbellek)) {
      expect(fs.readFileSync(onbellek, 'utf8')).toContain('CMAKE_PROJECT_VERSION:STATIC=' + surum + '\n');
    }
  });

  it('the tool writes a new version into every copy and leaves the rest of each file alone', () => {
    const kok = fs.mkdtempSync(path.join(os.tmpdir(), 'zr-surum-'));
    try {
      fs.mkdirSync(path.join(kok, 'arayuz'));
      fs.cpSync(path.join(KOK, 'kilavuz'), path.join(kok, 'kilavuz'), { recursive: true });
      for (const a of ['package.json', 'package-lock.json']) fs.copyFileSync(path.join(KOK, 'arayuz', a), path.join(kok, 'arayuz', a));
      fs.writeFileSync(path.join(kok, 'surum.json'), '{ "surum": "2.13.0" }\n');
      expect(surumuYay(kok)).toBe('2.13.0');
      expect(kopyalar(kok).every((x) => x.deger === '2.13.0')).toBe(true);
      const once = fs.readFileSync(path.join(KOK, 'kilavuz/index.html'), 'utf8');
      expect(fs.readFileSync(path.join(kok, 'kilavuz/index.html'), 'utf8')).toBe(once.replace('<span data-surum>' + surum, '<span data-surum>2.13.0'));
      const kilit = JSON.parse(fs.readFileSync(path.join(kok, 'arayuz/package-lock.json'), 'utf8'));
      expect(kilit.packages['node_modules/react'].version).toBe('18.3.1');
      fs.writeFileSync(path.join(kok, 'surum.json'), '{ "surum": "2.13" }\n');
      expect(() => surumuYay(kok)).toThrow('surum.json üç sayıdan oluşan bir sürüm tutmuyor');
    } finally {
      fs.rmSync(kok, { recursive: true, force: true });
    }
  });
});
