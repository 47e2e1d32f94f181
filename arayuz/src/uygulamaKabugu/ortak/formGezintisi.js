// The entry forms' keyboard. Enter moves to the next field and Shift+Enter to the previous one;
// read-only, disabled and hidden fields are skipped, text fields get their text selected.
const ALANLAR = 'input, select, textarea';

function gezilebilir(el) {
  if (el.disabled || el.readOnly || el.type === 'hidden' || el.tabIndex < 0) return false;
  return !el.closest('[hidden], [aria-hidden="true"], [data-gezinti-disi]');
}

export function sonrakiAlan(kap, simdiki, geri = false) {
  const alanlar = [...kap.querySelectorAll(ALANLAR)].filter((e) => e === simdiki || gezilebilir(e));
  const i = alanlar.indexOf(simdiki);
  if (i < 0) return null;
  return alanlar[geri ? i - 1 : i + 1] || null;
}

// Enter on the last field of a form marked data-enter-kaydet saves it, as Ctrl+S does.
export function sonAlandanKaydet(e) {
  const form = e.currentTarget;
  if (e.shiftKey || !form || !form.hasAttribute || !form.hasAttribute('data-enter-kaydet')) return;
  if (typeof form.requestSubmit === 'function') form.requestSubmit();
}

export function enterIleGez(e) {
  if (e.key !== 'Enter' || e.ctrlKey || e.metaKey || e.altKey || e.defaultPrevented) return;
  const hedef = e.target;
  if (!hedef.matches || !hedef.matches('input, select') || hedef.type === 'checkbox' || hedef.type === 'radio') return;
  const sonraki = sonrakiAlan(e.currentTarget, hedef, e.shiftKey);
  e.preventDefault();
  if (!sonraki) {
    sonAlandanKaydet(e);
    return;
  }
  sonraki.focus();
  if (sonraki.tagName === 'INPUT' && typeof sonraki.select === 'function' && /^(text|number|search|)$/.test(sonraki.type)) sonraki.select();
}

function katmanAcik() {
  if (typeof document === 'undefined') return false;
  if (document.querySelector('.vt-katman--acik')) return true;
  // Closed layers stay on the page, hidden: only a dialog that can be seen takes the keys.
  return [...document.querySelectorAll('[aria-modal="true"]')].some((e) => !e.closest('[hidden]'));
}

// Ctrl+S / Ctrl+Enter anywhere on the page: the key handler of a page with an entry form.
// The focused field of `form` is left first, so that a formula in it settles before the save.
export function kaydetKisayolu(e, form, kaydet) {
  const kisayol = (e.ctrlKey || e.metaKey) && !e.altKey && (e.key === 's' || e.key === 'S' || e.key === 'Enter');
  // The kit submits the form holding the focus itself (and marks the key handled).
  if (!kisayol || e.defaultPrevented || katmanAcik()) return;
  e.preventDefault();
  const odak = document.activeElement;
  if (odak && odak.blur && form && form.contains(odak)) odak.blur();
  setTimeout(kaydet, 0);
}
