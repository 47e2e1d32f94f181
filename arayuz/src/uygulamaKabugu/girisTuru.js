// What the user moved with last: a key or a pointer. The page heading takes the focus after a
// page change; it shows the focus ring only when the keyboard made the change, as :focus-visible
// would for a focus the user moved by hand (the engine's own guess for a focus moved by script
// follows other rules).
let klavye = false;

const tus = (e) => {
  // a modifier alone (Ctrl held before a click) is no move of the keyboard
  if (!['Control', 'Shift', 'Alt', 'Meta'].includes(e.key)) klavye = true;
};
const isaret = () => {
  klavye = false;
};

export function girisTurunuIzle(belge) {
  belge.addEventListener('keydown', tus, true);
  belge.addEventListener('pointerdown', isaret, true);
  belge.addEventListener('mousedown', isaret, true);
  return () => {
    belge.removeEventListener('keydown', tus, true);
    belge.removeEventListener('pointerdown', isaret, true);
    belge.removeEventListener('mousedown', isaret, true);
  };
}

export const klavyeyleMi = () => klavye;
