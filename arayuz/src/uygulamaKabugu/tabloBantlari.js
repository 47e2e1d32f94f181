// Row bands of the lists and report tables: plain rules, no kit.

// Band 0/1 per row, flipping at each new group; without a key every row is its own group.
export function satirBantlari(satirlar, grupAnahtari) {
  const sonuc = [];
  let bant = 0;
  let onceki;
  (satirlar || []).forEach((s, i) => {
    if (!grupAnahtari) {
      sonuc.push({ bant: i % 2, yeni: false });
      return;
    }
    const k = grupAnahtari(s, i);
    if (i > 0 && k !== onceki) bant = 1 - bant;
    sonuc.push({ bant, yeni: i > 0 && k !== onceki });
    onceki = k;
  });
  return sonuc;
}

// Group key of a report table from its headings "Tarih"/"Fiş Tarih", "ÖKC"/"Z-Seri" and "Z-No".
export function raporGrupAnahtari(basliklar) {
  const bul = (...adlar) => basliklar.findIndex((b) => adlar.includes(String(b ?? '').trim()));
  const t = bul('Tarih', 'Fiş Tarih');
  const o = bul('ÖKC', 'Z-Seri');
  const z = bul('Z-No');
  if (t < 0 || o < 0 || z < 0) return null;
  return (hucreler) => [hucreler[t], hucreler[o], hucreler[z]].map((h) => String(h ?? '')).join('|');
}
