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
