// Turkish-aware search and comparison. The kit's functions are used when the kit is on the
// page; the same rules stand in without it.
import { turkceAramaMetni as yedekAramaMetni } from './turkceArama.js';

function kit() {
  return typeof window !== 'undefined' && window.Drovalis ? window.Drovalis : null;
}

export function aramaMetni(s) {
  const d = kit();
  if (d && typeof d.aramaMetni === 'function') return d.aramaMetni(s);
  return yedekAramaMetni(s);
}

let harmanlayici = null;
function yedekKarsilastir(a, b) {
  if (!harmanlayici) {
    try {
      harmanlayici = new Intl.Collator('tr', { sensitivity: 'base', numeric: true });
    } catch {
      harmanlayici = { compare: (x, y) => x.localeCompare(y, 'tr') };
    }
  }
  return harmanlayici.compare(a, b);
}

export function karsilastir(a, b) {
  const x = a === null || a === undefined ? '' : String(a);
  const y = b === null || b === undefined ? '' : String(b);
  const d = kit();
  if (d && typeof d.karsilastir === 'function') return d.karsilastir(x, y);
  return yedekKarsilastir(x, y);
}

function sozcukler(sorgu) {
  const m = aramaMetni(sorgu);
  return m ? m.split(' ') : [];
}

function sozcukUyar(sozcuk, metin, rakamlar) {
  if (metin.includes(sozcuk)) return true;
  return /^\d+$/.test(sozcuk) && rakamlar.includes(sozcuk);
}

function hazirla(deger) {
  const metin = aramaMetni(deger);
  return { metin, rakamlar: metin.replace(/\D+/g, '') };
}

// Every word of the query must occur; a word of digits may also occur among the value's digits,
// so 1453 finds 1.453,05.
export function eslesir(deger, sorgu) {
  const s = sozcukler(sorgu);
  if (s.length === 0) return true;
  const h = hazirla(deger);
  return s.every((k) => sozcukUyar(k, h.metin, h.rakamlar));
}

export function herhangiEslesir(degerler, sorgu) {
  const s = sozcukler(sorgu);
  if (s.length === 0) return true;
  const hazir = (degerler || []).map(hazirla);
  return s.every((k) => hazir.some((h) => sozcukUyar(k, h.metin, h.rakamlar)));
}

export function ayni(a, b) {
  return aramaMetni(a) === aramaMetni(b);
}
