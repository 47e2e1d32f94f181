import { afterEach, describe, expect, it, vi } from 'vitest';
import { bostaCalistir, boyamadanSonraBosta } from './bosta.js';

// Frames and idle callbacks the test runs by hand; `bostaYok` leaves the idle callbacks out, as
// in the real engine.
function elleSaat({ bostaYok = false } = {}) {
  const kareler = new Map();
  const bostalar = new Map();
  let sira = 0;
  vi.stubGlobal('requestAnimationFrame', (f) => (kareler.set(++sira, f), sira));
  vi.stubGlobal('cancelAnimationFrame', (k) => kareler.delete(k));
  vi.stubGlobal('requestIdleCallback', bostaYok ? undefined : (f) => (bostalar.set(++sira, f), sira));
  vi.stubGlobal('cancelIdleCallback', bostaYok ? undefined : (k) => bostalar.delete(k));
  const calistir = (m) => {
    const fs = [...m.values()];
    m.clear();
    fs.forEach((f) => f());
  };
  return { kare: () => calistir(kareler), bosta: () => calistir(bostalar), bekleyen: () => [kareler.size, bostalar.size] };
}

afterEach(() => vi.unstubAllGlobals());

// Cancels a fresh plan after none, one and two frames; `kalan()` then runs whatever else could
// still be pending. Nothing runs and nothing stays planned.
function herAsamadaIptalEt(saat, planla, kalan) {
  for (const kareSayisi of [0, 1, 2]) {
    const is = vi.fn();
    const iptal = planla(is);
    for (let i = 0; i < kareSayisi; i++) saat.kare();
    iptal();
    saat.kare();
    saat.kare();
    kalan();
    expect([planla.name, kareSayisi, is.mock.calls.length, saat.bekleyen()]).toEqual([planla.name, kareSayisi, 0, [0, 0]]);
  }
}

describe('boyamadanSonraBosta', () => {
  it('waits for the frame being drawn to be painted, then for the page to be idle', () => {
    const saat = elleSaat();
    const is = vi.fn();
    boyamadanSonraBosta(is);
    // an idle moment before the paint (the page waiting for the host) does not run it
    saat.bosta();
    saat.kare();
    saat.bosta();
    expect(is).not.toHaveBeenCalled();
    saat.kare();
    expect(saat.bekleyen()).toEqual([0, 1]);
    saat.bosta();
    expect(is).toHaveBeenCalledTimes(1);
  });

  it('cancels at every stage', () => {
    const saat = elleSaat();
    herAsamadaIptalEt(saat, boyamadanSonraBosta, () => saat.bosta());
  });
});

describe('an engine without idle callbacks', () => {
  it('runs the work after the frame being drawn is painted, never before, and cancels at every stage', () => {
    vi.useFakeTimers();
    try {
      for (const [ad, planla] of [['bostaCalistir', bostaCalistir], ['boyamadanSonraBosta', boyamadanSonraBosta]]) {
        const saat = elleSaat({ bostaYok: true });
        const is = vi.fn();
        planla(is);
        // the timers alone (the page waiting for the host) do not run it
        vi.runAllTimers();
        saat.kare();
        vi.runAllTimers();
        expect([ad, is.mock.calls.length]).toEqual([ad, 0]);
        saat.kare();
        vi.runAllTimers();
        expect([ad, is.mock.calls.length, saat.bekleyen()]).toEqual([ad, 1, [0, 0]]);
        herAsamadaIptalEt(saat, planla, () => vi.runAllTimers());
      }
    } finally {
      vi.useRealTimers();
    }
  });
});
