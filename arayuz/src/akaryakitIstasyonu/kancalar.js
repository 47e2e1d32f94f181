// Keyboard wiring shared by the fuel forms and lists.
import { sonAlandanKaydet } from '../genelIsletme/alanGezintisi.js';
import { useSayfalama } from '../uygulamaKabugu/ortak/kancalar.js';
import { satirBantlari } from '../uygulamaKabugu/tabloBantlari.js';
import { useEffect, useRef, useState } from 'react';

function katmanAcik() {
  return typeof document !== 'undefined' && !!document.querySelector('.vt-katman--acik');
}

// Ctrl+S / Ctrl+Enter anywhere on the page saves the form when it can.
export function useKaydetKisayolu(kaydet, etkin) {
  const ref = useRef({ kaydet, etkin });
  ref.current = { kaydet, etkin };
  useEffect(() => {
    const tus = (e) => {
      if (e.defaultPrevented || e.altKey || !(e.ctrlKey || e.metaKey)) return;
      if (!(e.key === 's' || e.key === 'S' || e.key === 'Enter')) return;
      if (katmanAcik()) return;
      e.preventDefault();
      if (ref.current.etkin) ref.current.kaydet();
    };
    window.addEventListener('keydown', tus);
    return () => window.removeEventListener('keydown', tus);
  }, []);
}

const METIN_TURLERI = new Set(['text', 'number', 'search', 'tel', 'email', 'url', '']);

function gezilebilir(el) {
  if (el.disabled || el.readOnly) return false;
  if (el.tagName === 'INPUT' && el.type === 'hidden') return false;
  return el.getClientRects().length > 0;
}

// Enter moves to the next field of the form, Shift+Enter to the previous one.
export function enterIleGez(e) {
  if (e.key !== 'Enter' || e.ctrlKey || e.metaKey || e.altKey) return;
  const hedef = e.target;
  if (!(hedef.tagName === 'INPUT' || hedef.tagName === 'SELECT')) return;
  const form = e.currentTarget;
  const alanlar = Array.from(form.querySelectorAll('input, select')).filter(gezilebilir);
  const i = alanlar.indexOf(hedef);
  if (i < 0) return;
  const sonraki = alanlar[i + (e.shiftKey ? -1 : 1)];
  e.preventDefault();
  if (!sonraki) {
    sonAlandanKaydet(e);
    return;
  }
  sonraki.focus();
  if (sonraki.tagName === 'INPUT' && METIN_TURLERI.has(sonraki.type) && typeof sonraki.select === 'function') sonraki.select();
}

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
