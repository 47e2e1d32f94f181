// @vitest-environment jsdom
import { describe, it, expect, vi } from 'vitest';
import React, { act, Component, Suspense } from 'react';
import { sahne } from './sinamaSahnesi.js';
import { tembel, bostaHazirla } from './tembel.jsx';

const s = sahne();
const bekle = () => act(() => new Promise((r) => setTimeout(r, 0)));

function Ekran({ ad }) {
  return <p className="ekran">{ad}</p>;
}
class Sinir extends Component {
  state = { hata: null };
  static getDerivedStateFromError(hata) {
    return { hata };
  }
  render() {
    return this.state.hata ? <p className="hata">{this.state.hata.message}</p> : this.props.children;
  }
}
// A load the test finishes: `bitir(component)` or `bitir(null, error)`.
function elle() {
  const l = { cagri: 0 };
  l.yukle = vi.fn(
    () =>
      new Promise((coz, red) => {
        l.cagri++;
        l.bitir = (b, h) => (h ? red(h) : coz(b));
      }),
  );
  return l;
}
function ciz(T, fallbackSay) {
  const Bekle = () => {
    fallbackSay.n++;
    return <p className="bekle">Yükleniyor…</p>;
  };
  return act(async () =>
    s.kok.render(
      <Sinir>
        <Suspense fallback={<Bekle />}>
          <T ad="bir" />
          <T ad="iki" />
        </Suspense>
      </Sinir>,
    ),
  );
}
const metin = (secici) => [...s.kap.querySelectorAll(secici)].map((o) => o.textContent);

describe('a lazily loaded screen', () => {
  it('shows the loading look until its code is in, loading it once for every copy', async () => {
    const l = elle();
    const T = tembel(l.yukle);
    const f = { n: 0 };
    await ciz(T, f);
    expect([metin('.bekle'), metin('.ekran'), T.hazirMi()]).toEqual([['Yükleniyor…'], [], false]);
    await act(async () => l.bitir(Ekran));
    await bekle();
    expect([metin('.bekle'), metin('.ekran'), T.hazirMi(), l.yukle.mock.calls.length]).toEqual([[], ['bir', 'iki'], true, 1]);
  });

  it('draws at once when fetched ahead: the loading look is never drawn', async () => {
    const l = elle();
    const T = tembel(l.yukle);
    const soz = T.hazirla();
    expect(T.hazirla()).toBe(soz);
    await bekle();
    l.bitir(Ekran);
    await expect(soz).resolves.toBe(Ekran);
    const f = { n: 0 };
    await ciz(T, f);
    expect([f.n, metin('.ekran'), l.yukle.mock.calls.length]).toEqual([0, ['bir', 'iki'], 1]);
  });

  it('a failed load reaches the error boundary, and is not tried again in a loop', async () => {
    const l = elle();
    const T = tembel(l.yukle);
    const f = { n: 0 };
    await ciz(T, f);
    // React reports the error it passes to the boundary; the page need not print it
    const sessiz = (e) => e.preventDefault();
    window.addEventListener('error', sessiz);
    vi.spyOn(console, 'error').mockImplementation(() => {});
    await act(async () => l.bitir(null, new Error('Parça yüklenemedi')));
    await bekle();
    await bekle();
    expect([metin('.hata'), metin('.ekran'), l.yukle.mock.calls.length]).toEqual([['Parça yüklenemedi'], [], 1]);
    await expect(T.hazirla()).rejects.toThrow('Parça yüklenemedi');
    console.error.mockRestore();
    window.removeEventListener('error', sessiz);
  });
});

describe('loading screens ahead while idle', () => {
  it('one screen per idle turn, the next once the last is in; stopping cancels the rest', async () => {
    const planlanan = [];
    const iptaller = [];
    const planla = (is) => {
      planlanan.push(is);
      return () => iptaller.push(is);
    };
    const yukler = [elle(), elle(), elle()];
    const ekranlar = yukler.map((l) => tembel(l.yukle));
    const dur = bostaHazirla(ekranlar, planla);
    const cagrilar = () => yukler.map((l) => l.cagri);
    // nothing during the caller's turn
    expect([planlanan.length, cagrilar()]).toEqual([1, [0, 0, 0]]);
    planlanan.shift()();
    await bekle();
    expect([planlanan.length, cagrilar()]).toEqual([0, [1, 0, 0]]);
    yukler[0].bitir(Ekran);
    await bekle();
    expect(planlanan.length).toBe(1);
    planlanan.shift()();
    await bekle();
    expect(cagrilar()).toEqual([1, 1, 0]);
    // a failed load does not stop the ones after it
    yukler[1].bitir(null, new Error('yok'));
    await bekle();
    expect(planlanan.length).toBe(1);
    dur();
    expect(iptaller).toEqual([planlanan[0]]);
    planlanan.shift()();
    await bekle();
    expect(cagrilar()).toEqual([1, 1, 0]);
  });

  it('a screen already in is passed over at once', async () => {
    const planlanan = [];
    const l = elle();
    const hazir = tembel(async () => Ekran);
    await hazir.hazirla();
    bostaHazirla([hazir, tembel(l.yukle)], (is) => planlanan.push(is));
    planlanan.shift()();
    await bekle();
    planlanan.shift()();
    await bekle();
    expect([l.cagri, planlanan.length]).toEqual([1, 0]);
  });
});
