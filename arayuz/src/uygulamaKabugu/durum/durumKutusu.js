// One state object that is never changed in place: each change makes a new one and tells the
// subscribers. Changes made one after another in the same turn reach a React reader as one
// render (it draws in a microtask after them).
export function durumKutusu(ilk) {
  let durum = ilk;
  const aboneler = new Set();
  return {
    oku: () => durum,
    // `yama`: the members that change, or a function of the state answering them (or null for
    // no change). Members equal to the current ones change nothing.
    degistir(yama) {
      const y = typeof yama === 'function' ? yama(durum) : yama;
      if (!y || !Object.keys(y).some((k) => !Object.is(durum[k], y[k]))) return;
      durum = { ...durum, ...y };
      for (const f of [...aboneler]) f();
    },
    abone(f) {
      aboneler.add(f);
      return () => aboneler.delete(f);
    },
  };
}
