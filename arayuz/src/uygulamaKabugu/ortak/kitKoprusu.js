// Thin wrappers over the kit; each degrades quietly when the kit is not on the page.

export function kit() {
  return typeof window !== 'undefined' && window.Drovalis ? window.Drovalis : null;
}

export function kitMetni(grup, anahtar, yedek) {
  const d = kit();
  const g = d && d.metinler ? d.metinler[grup] : null;
  const m = g ? g[anahtar] : null;
  return typeof m === 'string' && m ? m : yedek;
}

// secenekler: { kalici } keeps the toast until the user closes it.
export function bildir(metin, tur = 'bilgi', secenekler = {}) {
  const d = kit();
  if (!metin || !d || typeof d.bildir !== 'function') return null;
  return d.bildir(secenekler && secenekler.kalici ? { tur, metin: String(metin), kalici: true } : { tur, metin: String(metin) });
}

export async function onayIste({ baslik, aciklama, onayMetni, tehlikeli = false } = {}) {
  const d = kit();
  if (!d || typeof d.onay !== 'function') return false;
  try {
    return (await d.onay({ baslik, aciklama, onayMetni, tehlikeli })) === true;
  } catch {
    return false;
  }
}

// Error toasts of a form's failed save, by form; the form's next successful save closes them so
// that no toast outlives its cause.
const formHatalari = new Map();

export function formHatasiBildir(form, metin) {
  const t = bildir(metin, 'hata');
  if (t && typeof t.kapat === 'function') {
    if (!formHatalari.has(form)) formHatalari.set(form, new Set());
    formHatalari.get(form).add(t);
  }
  return t;
}

export function formHatalariniKapat(form) {
  const liste = formHatalari.get(form);
  if (!liste) return;
  formHatalari.delete(form);
  for (const t of liste) {
    try {
      t.kapat();
    } catch {
      // already gone
    }
  }
}
