// Evaluates the generated kit in a fresh jsdom window for the section tests.
import { JSDOM } from 'jsdom';
import { kitMetni } from '../../araclar/kit-olustur.mjs';

export function kitYukle(adres = 'http://localhost/') {
  const dom = new JSDOM('<!doctype html><html lang="tr"><head></head><body></body></html>', {
    runScripts: 'outside-only',
    url: adres,
    pretendToBeVisual: true,
  });
  dom.window.eval(kitMetni());
  return dom.window;
}
