// Hooks that wire the plain list and change-tracking rules into components.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { listeDurumuOku, listeDurumuYaz, durumAyarla, doluMu, sayfala, gecikmeliCagri, ARAMA_GECIKMESI } from '../listeler.js';
import { denetciKaydet, formIzleyici } from './degisiklikler.js';

export function useListeDurumu(firmaId, listeAdi, varsayilan) {
  const varsayilanRef = useRef(varsayilan);
  varsayilanRef.current = varsayilan;
  const [durum, setDurum] = useState(() => listeDurumuOku(firmaId, listeAdi, varsayilan));

  useEffect(() => {
    setDurum(listeDurumuOku(firmaId, listeAdi, varsayilanRef.current));
  }, [firmaId, listeAdi]);

  const sakla = useCallback(
    (yeni) => {
      listeDurumuYaz(firmaId, listeAdi, yeni);
      return yeni;
    },
    [firmaId, listeAdi]
  );

  const ayarla = useCallback((yama) => setDurum((d) => sakla(durumAyarla(d, yama, varsayilanRef.current))), [sakla]);
  const temizle = useCallback(() => setDurum(sakla({ ...varsayilanRef.current })), [sakla]);
  const dolu = doluMu(durum, varsayilan);
  const sayfaDis = useMemo(
    () => [Math.max(0, (Number(durum.sayfa) || 1) - 1), (s) => ayarla({ sayfa: Math.max(0, Number(s) || 0) + 1 })],
    [durum.sayfa, ayarla]
  );
  return { durum, ayarla, temizle, dolu, sayfaDis };
}

// Paging; without outside page state the page returns to the first when a trigger changes.
export function useSayfalama(satirlar, sifirlayicilar = [], disSayfa) {
  const [icSayfa, setIcSayfa] = useState(0);
  const [sayfa, setSayfa] = disSayfa || [icSayfa, setIcSayfa];
  const anahtar = JSON.stringify(sifirlayicilar);
  const ilkRef = useRef(true);
  useEffect(() => {
    if (ilkRef.current) {
      ilkRef.current = false;
      return;
    }
    if (!disSayfa) setIcSayfa(0);
  }, [anahtar]); // eslint-disable-line react-hooks/exhaustive-deps
  const s = sayfala(satirlar, sayfa);
  return { ...s, setSayfa };
}

export function useGecikmeliCagri(islev, gecikme = ARAMA_GECIKMESI) {
  const islevRef = useRef(islev);
  islevRef.current = islev;
  const cagri = useMemo(() => gecikmeliCagri((v) => islevRef.current(v), gecikme), [gecikme]);
  useEffect(() => () => cagri.iptal(), [cagri]);
  return cagri;
}

export function useDegisiklikDenetcisi(denetci, kaydet) {
  const ref = useRef(denetci);
  ref.current = denetci;
  const kaydetRef = useRef(kaydet);
  kaydetRef.current = kaydet;
  useEffect(() => denetciKaydet(() => ref.current(), kaydet ? () => kaydetRef.current() : undefined), []); // eslint-disable-line react-hooks/exhaustive-deps
}

// The tracker of one form, registered with the change registry while mounted. `kaydet`, when
// given, is the form's own save offered in the leave question (it answers whether it saved).
export function useFormIzleyici(formRef, kaydet) {
  const izleyici = useMemo(() => formIzleyici(() => formRef.current), [formRef]);
  const kaydetRef = useRef(kaydet);
  kaydetRef.current = kaydet;
  const kaydedebilir = typeof kaydet === 'function';
  useEffect(() => {
    const coz = izleyici.bagla(formRef.current);
    const kayit = denetciKaydet(() => izleyici.kirliMi(), kaydedebilir ? () => kaydetRef.current() : undefined);
    return () => {
      coz();
      kayit();
    };
  }, [izleyici, formRef, kaydedebilir]);
  return izleyici;
}

// A row just added gets the focus in its first field once it is drawn, in the middle of the
// screen so that no sticky bar covers it.
export function eklenenAlanaOdaklan(bul) {
  setTimeout(() => {
    const el = bul();
    if (!el || typeof el.focus !== 'function') return;
    el.focus({ preventScroll: true });
    if (typeof el.scrollIntoView === 'function') el.scrollIntoView({ block: 'center' });
  }, 0);
}

// Keeps the focused field out from under a bar stuck to the bottom of the screen: a field that
// Tab or Enter moves to behind the bar is scrolled to the middle.
export function yapiskanCubukAltindaKalmasin(cubukSecici) {
  const odak = (e) => {
    const el = e.target;
    const cubuk = document.querySelector(cubukSecici);
    if (!cubuk || !el || !el.getBoundingClientRect || cubuk.contains(el)) return;
    const a = el.getBoundingClientRect();
    const c = cubuk.getBoundingClientRect();
    if (c.height > 0 && a.bottom > c.top && a.top < c.bottom && typeof el.scrollIntoView === 'function') el.scrollIntoView({ block: 'center' });
  };
  document.addEventListener('focusin', odak);
  return () => document.removeEventListener('focusin', odak);
}
