// The page of the shared pieces' tests: every test draws into a fresh React root in its own
// container, which is taken down after the test; with `kitliSahne` the kit runs in the page too.
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { beforeAll, beforeEach, afterEach } from 'vitest';
import { kitiYukle, sayfayiTemizle } from '../../../kit/sinama-yardimcisi.mjs';

globalThis.IS_REACT_ACT_ENVIRONMENT = true;

// Call at the level of a file or a describe block; `kap` and `kok` are the current test's.
export function sahne() {
  const s = { kap: null, kok: null };
  beforeEach(() => {
    s.kap = document.createElement('div');
    document.body.appendChild(s.kap);
    s.kok = createRoot(s.kap);
  });
  afterEach(async () => {
    await act(async () => s.kok.unmount());
    s.kap.remove();
  });
  return s;
}

// The same with the kit loaded once for the file and the page cleaned after each test;
// `once`/`sonra`: the file's own clean-up before and after the page's.
export function kitliSahne({ once, sonra } = {}) {
  let D;
  beforeAll(() => {
    D = kitiYukle();
  });
  afterEach(() => {
    once?.();
    sayfayiTemizle(D);
    sonra?.();
  });
  return sahne();
}

// Lets `ms` pass (0: the pending work) with React's updates applied.
export const bekle = (ms = 0) => act(() => new Promise((r) => setTimeout(r, ms)));
export const tikla = (o) => act(async () => o.click());
export const toastlar = () => [...document.querySelectorAll('.vt-bildirim')].map((b) => b.textContent);
