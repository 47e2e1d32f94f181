// The page of the shared pieces' tests: every test draws into a fresh React root in its own
// container, which is taken down after the test.
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { beforeEach, afterEach } from 'vitest';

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
