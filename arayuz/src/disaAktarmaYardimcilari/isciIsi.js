// One job for a worker, as the Orka writer and the slip file reader both run theirs: the worker is
// made and sent `ileti` (the buffers in `aktar` handed over), every answer goes to
// `yanit(veri, bitir)`, which ends the job with `bitir(deger)` or `bitir(null, hata)`, and the
// worker is ended as soon as the job ends, whichever way. What the job fails with is the
// caller's: `kurulamazsa(h)` when the worker cannot be made, `gonderilemezse(h)` when the message
// cannot be posted, `durursa()` when its script fails or an answer cannot be read.
// Answers {sonuc, iptal}: `iptal()` ends the worker and settles `sonuc` with null.
export function isciIsi(isciYap, ileti, { aktar = [], yanit, kurulamazsa, gonderilemezse, durursa }) {
  let bitir = () => {};
  const sonuc = new Promise((coz, reddet) => {
    let isci;
    try {
      isci = isciYap();
    } catch (h) {
      reddet(kurulamazsa(h));
      return;
    }
    let bitti = false;
    bitir = (deger, hata) => {
      if (bitti) return;
      bitti = true;
      isci.onmessage = isci.onerror = isci.onmessageerror = null;
      isci.terminate();
      if (hata) reddet(hata);
      else coz(deger);
    };
    isci.onmessage = (e) => yanit(e.data, bitir);
    isci.onerror = (e) => {
      // the job's own failure says it; the page's console need not
      if (e && typeof e.preventDefault === 'function') e.preventDefault();
      bitir(null, durursa());
    };
    isci.onmessageerror = () => bitir(null, durursa());
    try {
      isci.postMessage(ileti, aktar);
    } catch (h) {
      bitir(null, gonderilemezse(h));
    }
  });
  return { sonuc, iptal: () => bitir(null) };
}
