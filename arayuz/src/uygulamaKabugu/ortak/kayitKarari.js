// Whether an entry form's save goes ahead. A key (Enter on the last field, Ctrl+S, Ctrl+Enter) is
// pressed by mistake as easily as on purpose, and right after a save the form already proposes
// the next day and Z number: a new form that holds only what it proposed is never saved by a key.
// The save button still saves it, as a day without sales, and a form without an amount asks
// once before it does.

// How the save was asked for: the save button (or "Kaydet" in the leave question), or a key.
export const KAYIT_ISTEGI = Object.freeze({ dugme: 'dugme', tus: 'tus' });

export const KAYIT_KARARI = Object.freeze({ yoksay: 'yoksay', sifirSor: 'sifirSor', kaydet: 'kaydet' });

export const BOS_FORM_NOTU = 'Formda yazılan bir şey yok; kaydedilmedi. Satışı olmayan bir günü kaydetmek için “Z raporunu kaydet” düğmesine basın.';

// `yazilanVar`: the user put something into the form (formDurumu); `tutarVar`: some amount is
// not zero; `duzenleme`: a stored record is open, which is never only a proposal.
export function kayitKarari({ istek, yazilanVar, tutarVar, duzenleme }) {
  if (istek !== KAYIT_ISTEGI.dugme && !yazilanVar && !duzenleme) return KAYIT_KARARI.yoksay;
  return tutarVar ? KAYIT_KARARI.kaydet : KAYIT_KARARI.sifirSor;
}
