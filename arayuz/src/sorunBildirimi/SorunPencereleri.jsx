import React, { useEffect, useState } from 'react';
import { SorunBildirimiPenceresi } from './SorunBildirimiPenceresi.jsx';
import { DestekPenceresi } from './DestekPenceresi.jsx';

// One place on the page holds the two dialogs; any screen opens them through these calls.
const dinleyiciler = new Set();
let son = { tur: null, sayfa: '', surum: '' };

function duyur(durum) {
  son = durum;
  dinleyiciler.forEach((f) => f(durum));
}

export function sorunBildirimiPenceresi({ sayfa = '', surum = '' } = {}) {
  duyur({ tur: 'sorun', sayfa, surum, n: Date.now() });
}

export function destekPenceresi({ surum = '' } = {}) {
  duyur({ tur: 'destek', sayfa: '', surum, n: Date.now() });
}

export function SorunPencereleri() {
  const [durum, setDurum] = useState(son);
  useEffect(() => {
    dinleyiciler.add(setDurum);
    return () => {
      dinleyiciler.delete(setDurum);
    };
  }, []);
  const kapat = () => duyur({ tur: null, sayfa: '', surum: '' });
  return (
    <>
      <SorunBildirimiPenceresi acik={durum.tur === 'sorun'} kapaninca={kapat} sayfa={durum.sayfa} surum={durum.surum} />
      <DestekPenceresi acik={durum.tur === 'destek'} kapaninca={kapat} surum={durum.surum} />
    </>
  );
}
