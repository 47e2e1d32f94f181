// Evaluates the generated kit in a fresh jsdom window for the section tests.
import { JSDOM } from 'jsdom';
import { kitMetni } from '../../araclar/kit-olustur.mjs';

// Test files beside the sections must never be part of the kit; drop any that slipped in.
function yalnizBolumler(metin) {
  return metin.replace(/\n {2}\/\* ==== [^\n]*\.test ==== \*\/\n[\s\S]*?(?=\n {2}\/\* ==== |\n {2}window\.Drovalis = Drovalis;)/g, '');
}

export function kitYukle(adres = 'http://localhost/') {
  const dom = new JSDOM('<!doctype html><html lang="tr"><head></head><body></body></html>', {
    runScripts: 'outside-only',
    url: adres,
    pretendToBeVisual: true,
  });
  dom.window.eval(yalnizBolumler(kitMetni()));
  return dom.window;
}
