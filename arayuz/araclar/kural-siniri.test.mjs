import { describe, it, expect } from 'vitest';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { kuralModulleri, kuralHatalari, baglantiMi } from './kural-siniri.mjs';

const KOK = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../src');

describe('rule modules', () => {
  it('no rule module imports React, a component, the kit or the bridge, or names a browser global', () => {
    const moduller = kuralModulleri(KOK);
    // the walk finds the rule modules of every front-end module folder
    expect(moduller).toEqual(expect.arrayContaining(['yedekleme/kurallar.js', 'islemGecmisi/kurallar.js', 'disaAktarmaYardimcilari/sayfa.js', 'veriKoprusu/anahtarlar.js']));
    const hatalar = moduller.flatMap((m) => kuralHatalari(m, fs.readFileSync(path.join(KOK, m), 'utf8')).map((h) => `${m}: ${h.ad} (${h.neden})`));
    expect(hatalar).toEqual([]);
  });

  it.each([
    ['import React from "react";', ['react']],
    ["import { useState } from 'react';\nexport const a = 1;", ['react']],
    ["import { createRoot } from 'react-dom/client';", ['react-dom/client']],
    ["import { Simge } from '../uygulamaKabugu/ortak/Simge.jsx';", ['../uygulamaKabugu/ortak/Simge.jsx']],
    ["import { depo } from '../veriKoprusu/index.js';", ['../veriKoprusu/index.js']],
    ["import { kabukDeposu } from '../veriKoprusu/depo.js';", ['../veriKoprusu/depo.js']],
    ["export { bildir } from '../uygulamaKabugu/ortak/kitKoprusu.js';", ['../uygulamaKabugu/ortak/kitKoprusu.js']],
    ["const m = await import('../yedekleme/yedeklemeServisi.js');", ['../yedekleme/yedeklemeServisi.js']],
    ['export const a = () => window.Drovalis.dosyaAdi;', ['window']],
    ['const k = Drovalis.kisaAd(x);', ['Drovalis']],
    ['const v = localStorage.getItem("a");', ['localStorage']],
    ['if (typeof document !== "undefined") x();', ['document']],
    // the same words in texts, comments, expressions and member names are no use of them
    ["// window.Drovalis is read by the service\nconst s = 'window.close()';", []],
    ['const d = /["\'](window)/g; const t = `document ${1}`; /* react */', []],
    ['const o = { window: 1 }; o.window = 2; const b = a / 2 / c;', []],
    ["import { anahtarDosyaAdi } from '../veriKoprusu/anahtarlar.js';\nimport veri from './veri.json' with { type: 'json' };\nimport * as XLSX from '@e965/xlsx';", []],
  ])('%s', (kaynak, beklenen) => {
    expect(kuralHatalari('yedekleme/ornek.js', kaynak).map((h) => h.ad)).toEqual(beklenen);
  });

  it.each([
    ['yedekleme/index.js', true],
    ['yedekleme/yedeklemeServisi.js', true],
    ['uygulamaKabugu/ortak/kancalar.js', true],
    ['veriKoprusu/depo.js', true],
    ['yedekleme/kurallar.js', false],
    ['veriKoprusu/anahtarlar.js', false],
  ])('%s is wiring: %s', (m, beklenen) => {
    expect(baglantiMi(m)).toBe(beklenen);
  });
});
