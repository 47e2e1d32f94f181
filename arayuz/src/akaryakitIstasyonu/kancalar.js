// Keyboard wiring and paging of the fuel lists.
import { useSayfalama } from '../uygulamaKabugu/ortak/kancalar.js';
import { satirBantlari } from '../uygulamaKabugu/tabloBantlari.js';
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

// A record list's page of `satirlar` under its stored state `listeDurumu` (as `useListeDurumu`
// gives it): the paging, the bands of `grup` (rows with the same key share a band; null: none)
// and the row selection, whose Enter and Delete do what the row's buttons do. Handed to the
// list's table as it is.
export function useKayitSayfasi(satirlar, listeDurumu, { grup = null, duzenle, sil }) {
  const { durum, ayarla, sayfaDis } = listeDurumu;
  const sayfa = useSayfalama(satirlar, [], sayfaDis);
  const bantlar = satirBantlari(sayfa.dilim, grup);
  const secim = useSatirSecimi(sayfa.dilim, { duzenle, sil });
  return { durum, ayarla, sayfa, bantlar, secim, duzenle, sil };
}
