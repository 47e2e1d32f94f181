// Settles once `soz` has settled, whatever its outcome, or after `ms`, whichever comes first: a
// wait that a slow disk or a host that never answers can hold up no longer than that.
export function enFazlaBekle(soz, ms) {
  return new Promise((coz) => {
    const t = setTimeout(coz, ms);
    Promise.resolve(soz)
      .catch(() => {})
      .then(() => {
        clearTimeout(t);
        coz();
      });
  });
}
