// Keyboard wiring of the fuel lists.
import { useEffect, useState } from 'react';

// Arrow keys pick a row, Enter edits it, Delete deletes it.
export function useSatirSecimi(satirlar, { duzenle, sil }) {
  const [secili, setSecili] = useState(-1);
  useEffect(() => {
    if (secili >= satirlar.length) setSecili(satirlar.length - 1);
  }, [satirlar.length, secili]);
  const tus = (e) => {
    if (e.target.tagName === 'BUTTON' && (e.key === 'Enter' || e.key === ' ')) return;
    if (e.key === 'ArrowDown') {
      e.preventDefault();
      setSecili((s) => Math.min(satirlar.length - 1, s + 1));
    } else if (e.key === 'ArrowUp') {
      e.preventDefault();
      setSecili((s) => Math.max(0, s - 1));
    } else if (e.key === 'Enter' && secili >= 0 && satirlar[secili]) {
      e.preventDefault();
      duzenle(satirlar[secili]);
    } else if (e.key === 'Delete' && secili >= 0 && satirlar[secili]) {
      e.preventDefault();
      sil(satirlar[secili]);
    }
  };
  return { secili, setSecili, tus };
}
