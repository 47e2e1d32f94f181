// Unsaved-change tracking: the registry of dirty checkers, the leave question, and the form
// tracker whose baseline is taken at the user's first touch, so values set by code before it
// never count as changes.
import { kit, kitMetni, onayIste } from './kitKoprusu.js';

const denetciler = new Set();
const kaydediciler = new Map();

// `kaydet`, when given: the page's own save, offered in the leave question; it answers whether
// everything was saved.
export function denetciKaydet(denetci, kaydet) {
  denetciler.add(denetci);
  if (typeof kaydet === 'function') kaydediciler.set(denetci, kaydet);
  return () => {
    denetciler.delete(denetci);
    kaydediciler.delete(denetci);
  };
}

function kirliDenetciler() {
  return [...denetciler].filter((d) => {
    try {
      return !!d();
    } catch {
      return false;
    }
  });
}

export function herhangiKirli() {
  for (const d of denetciler) {
    try {
      if (d()) return true;
    } catch {
      // a broken checker counts as clean
    }
  }
  return false;
}

// Before changing page, switching firm and closing the window.
export async function ayrilmaSorusu() {
  const d = kit();
  if (!herhangiKirli()) {
    if (!d || typeof d.ayrilmadanSor !== 'function') return true;
    try {
      return (await d.ayrilmadanSor()) !== false;
    } catch {
      return true;
    }
  }
  if (!d) return true;
  const soru = {
    baslik: kitMetni('kaydetme', 'ayrilma_baslik', 'Kaydetmeden çıkılsın mı?'),
    aciklama: kitMetni('kaydetme', 'ayrilma_aciklama', 'Yazdıklarınız kaybolacak.'),
    onayMetni: kitMetni('kaydetme', 'ayrilma_onay', 'Kaydetmeden çık'),
    tehlikeli: true,
  };
  const kirliler = kirliDenetciler();
  const kaydedenler = kirliler.map((k) => kaydediciler.get(k));
  if (!kirliler.length || kaydedenler.some((k) => !k) || typeof d.onay !== 'function') return onayIste(soru);
  let cevap;
  try {
    cevap = await d.onay({ ...soru, ikinciMetin: 'Kaydet' });
  } catch {
    return false;
  }
  if (cevap !== 'ikinci') return cevap === true;
  for (const kaydet of kaydedenler) {
    try {
      if ((await kaydet()) !== true) return false;
    } catch {
      return false;
    }
  }
  return true;
}

function ayrilirken(olay) {
  if (!herhangiKirli()) return undefined;
  olay.preventDefault();
  olay.returnValue = '';
  return '';
}

if (typeof window !== 'undefined' && typeof window.addEventListener === 'function') {
  window.addEventListener('beforeunload', ayrilirken);
}

const DUGME_TURLERI = new Set(['button', 'submit', 'reset', 'image']);

// What the user has put into a form, keyed by each field's name: read-only fields (derived), fields
// marked data-kayit-disi and empty ones are left out, and a field may say through
// data-kayit-degeri that its value is the one the form proposed. So a register chosen in an
// empty form, whose lines, date and Z number follow it, leaves nothing to lose.
export function formDurumu(form) {
  const sonuc = new Map();
  if (!form || typeof form.querySelectorAll !== 'function') return sonuc;
  let sira = 0;
  for (const o of form.querySelectorAll('input, select, textarea')) {
    sira++;
    const disi = o.closest('[data-kayit-disi]');
    if (disi && disi !== form && form.contains(disi)) continue;
    const tur = (o.type || '').toLowerCase();
    if (o.readOnly || (o.tagName === 'INPUT' && DUGME_TURLERI.has(tur))) continue;
    let deger;
    if (o.hasAttribute('data-kayit-degeri')) deger = o.getAttribute('data-kayit-degeri');
    else if (o.tagName === 'INPUT' && (tur === 'checkbox' || tur === 'radio')) deger = o.checked ? '1' : '';
    else if (o.tagName === 'SELECT' && o.multiple) deger = Array.from(o.options, (s) => (s.selected ? '1' : '0')).join('');
    else deger = String(o.value ?? '');
    if (deger === '') continue;
    const ad = o.id || o.getAttribute('aria-label') || o.name || '';
    sonuc.set(ad && !sonuc.has(ad) ? ad : ad + '#' + sira, deger);
  }
  return sonuc;
}

function ayniMi(a, b) {
  if (a.size !== b.size) return false;
  for (const [k, v] of a) if (b.get(k) !== v) return false;
  return true;
}

export function formIzleyici(formGetir) {
  let taban = null;
  const tabanAl = () => {
    if (taban === null) taban = formDurumu(formGetir());
  };
  const izleyici = {
    props: {
      onKeyDownCapture: tabanAl,
      onPointerDownCapture: tabanAl,
      onMouseDownCapture: tabanAl,
      onBeforeInputCapture: tabanAl,
    },
    bagla(form = formGetir()) {
      if (!form || typeof form.addEventListener !== 'function') return () => {};
      const olaylar = ['keydown', 'pointerdown', 'mousedown', 'beforeinput'];
      for (const o of olaylar) form.addEventListener(o, tabanAl, true);
      return () => {
        for (const o of olaylar) form.removeEventListener(o, tabanAl, true);
      };
    },
    kirliMi() {
      if (taban === null) return false;
      return !ayniMi(formDurumu(formGetir()), taban);
    },
    temiz() {
      taban = null;
    },
  };
  return izleyici;
}
