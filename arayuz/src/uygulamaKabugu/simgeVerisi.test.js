import { describe, it, expect } from 'vitest';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { SIMGELER, SIMGE_CIZGI, SIMGE_IZGARA, simgeYollari, LOGO_KOYU_METNI, LOGO_ACIK_METNI } from './simgeVerisi.js';

const kit = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'public', 'drovalis-kit');

describe('the application copy of the icons and logo', () => {
  it('is the kit file itself', () => {
    const dosya = JSON.parse(fs.readFileSync(path.join(kit, 'simgeler.json'), 'utf8'));
    expect(SIMGELER).toEqual(dosya.simgeler);
    expect([SIMGE_IZGARA, SIMGE_CIZGI]).toEqual([dosya.izgara, dosya.cizgi]);
    expect(LOGO_KOYU_METNI).toBe(fs.readFileSync(path.join(kit, 'logolar', 'drovalis-koyu.svg'), 'utf8').trim());
    expect(LOGO_ACIK_METNI).toBe(fs.readFileSync(path.join(kit, 'logolar', 'drovalis-acik.svg'), 'utf8').trim());
  });

  it.each([
    ['zraporu', true],
    ['yok', false],
    ['hasOwnProperty', false],
    ['__proto__', false],
  ])('paths of %j', (ad, var_) => {
    const y = simgeYollari(ad);
    expect(Array.isArray(y)).toBe(true);
    expect(y.length > 0).toBe(var_);
  });
});
