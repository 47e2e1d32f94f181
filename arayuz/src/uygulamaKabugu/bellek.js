// A value built before is given back while its sources are the same objects: the shell replaces
// records and settings, never changes them in place, so sameness of the objects means sameness
// of the data. Coming back to a view seen before then draws at once.
export function hatirla(bellek, anahtar, kaynaklar, hesapla) {
  const e = bellek.get(anahtar);
  if (e && e.kaynaklar.length === kaynaklar.length && e.kaynaklar.every((k, i) => Object.is(k, kaynaklar[i]))) return e.deger;
  const deger = hesapla();
  bellek.set(anahtar, { kaynaklar, deger });
  return deger;
}

// A one-argument function remembered over the few distinct values one computation brings
// (dates, months, branches, registers): each is computed once.
export function bellekli(islev) {
  const m = new Map();
  return (x) => {
    let v = m.get(x);
    if (v === undefined) {
      v = islev(x);
      m.set(x, v);
    }
    return v;
  };
}
