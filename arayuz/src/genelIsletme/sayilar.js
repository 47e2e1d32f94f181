// Amounts in every form they take: typed ("1.453,05"), stored ("1453.05"), number and shown.
// Every function accepts any value and keeps no state; nothing else in the program parses or
// rounds an amount.

const TR_IKI = new Intl.NumberFormat('tr-TR', { minimumFractionDigits: 2, maximumFractionDigits: 2 });
const TR_BIR = new Intl.NumberFormat('tr-TR', { minimumFractionDigits: 1, maximumFractionDigits: 1 });
const BASTAKI_SAYI = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?/;

function metin(deger) {
  return deger === null || deger === undefined ? '' : String(deger);
}

export function formulMu(deger) {
  return typeof deger === 'string' && deger.trimStart().startsWith('=');
}

// Digits with at most one inner point ("1453", "1453.05", "1.453"): the general reading below
// gives Number(s) for them, and stored amounts, Z and slip numbers are nearly all of this form.
function duzSayiMi(s) {
  const n = s.length;
  if (n === 0) return false;
  let nokta = false;
  for (let i = 0; i < n; i++) {
    const c = s.charCodeAt(i);
    if (c >= 48 && c <= 57) continue;
    if (c !== 46 || nokta || i === 0 || i === n - 1) return false;
    nokta = true;
  }
  return true;
}

export function sayiyaCevir(deger) {
  if (typeof deger === 'number') return Number.isFinite(deger) ? deger : 0;
  if (typeof deger === 'string' && duzSayiMi(deger)) {
    const n = Number(deger);
    return Number.isFinite(n) ? n : 0;
  }
  return genelOkuma(deger);
}

export function genelOkuma(deger) {
  if (typeof deger === 'number') return Number.isFinite(deger) ? deger : 0;
  const s = metin(deger);
  if (formulMu(s)) {
    const f = formulHesapla(s);
    return f === null ? 0 : f;
  }
  let t = s.replace(/\s+/g, '');
  t = t.includes(',') && t.includes('.') ? t.replace(/\./g, '').replace(',', '.') : t.replace(',', '.');
  const m = BASTAKI_SAYI.exec(t);
  if (!m) return 0;
  const n = Number(m[0]);
  return Number.isFinite(n) ? n : 0;
}

// Halves go up after a one-epsilon nudge, so 1.005 → 1.01 but 10.075 → 10.07. A negative
// amount that rounds to nothing is plain 0: "-0,00" must never be shown or stored.
export function yuvarla2(sayi) {
  const n = typeof sayi === 'number' ? sayi : sayiyaCevir(sayi);
  if (!Number.isFinite(n)) return 0;
  const r = Math.round((n + Number.EPSILON) * 100) / 100;
  return r === 0 ? 0 : r;
}

export function tutarYaz(deger) {
  return TR_IKI.format(yuvarla2(sayiyaCevir(deger)));
}

export function birOndalikYaz(deger) {
  const s = TR_BIR.format(sayiyaCevir(deger));
  return /^-0,0$/.test(s) ? '0,0' : s;
}

export function oranEtiketi(oran) {
  return '%' + metin(oran).replace('.', ',');
}

// A small recursive-descent reader over digits, + - * / and parentheses. Deep nesting is
// refused rather than left to exhaust the stack.
const EN_DERIN = 200;

function ifadeOku(t) {
  let i = 0;
  let derinlik = 0;
  const hata = () => {
    throw new Error('formül');
  };
  const sayiOku = () => {
    const m = /^(?:\d+\.?\d*|\.\d+)/.exec(t.slice(i));
    if (!m) hata();
    i += m[0].length;
    return Number(m[0]);
  };
  const carpan = () => {
    if (++derinlik > EN_DERIN) hata();
    const c = t[i];
    let v;
    if (c === '+') {
      i++;
      v = carpan();
    } else if (c === '-') {
      i++;
      v = -carpan();
    } else if (c === '(') {
      i++;
      v = ifade();
      if (t[i] !== ')') hata();
      i++;
    } else v = sayiOku();
    derinlik--;
    return v;
  };
  const terim = () => {
    let v = carpan();
    while (t[i] === '*' || t[i] === '/') {
      const op = t[i++];
      const b = carpan();
      v = op === '*' ? v * b : v / b;
    }
    return v;
  };
  function ifade() {
    let v = terim();
    while (t[i] === '+' || t[i] === '-') {
      const op = t[i++];
      const b = terim();
      v = op === '+' ? v + b : v - b;
    }
    return v;
  }
  const v = ifade();
  if (i !== t.length) hata();
  return v;
}

export function formulHesapla(deger) {
  if (typeof deger !== 'string') return null;
  let t = deger.trim();
  if (!t.startsWith('=')) return null;
  t = t.slice(1).replace(/\s+/g, '').replace(/=+$/, '');
  t = t.replace(/[xX×]/g, '*').replace(/÷/g, '/').replace(/[−–]/g, '-');
  t = t.includes(',') && t.includes('.') ? t.replace(/\./g, '').replace(/,/g, '.') : t.replace(/,/g, '.');
  if (!/^[0-9.+\-*/()%]*$/.test(t)) return null;
  t = t.replace(/%(\d+(?:\.\d*)?)/g, '($1/100)').replace(/(\d+(?:\.\d*)?)%/g, '($1/100)');
  if (t.includes('%')) return null;
  let v;
  try {
    v = ifadeOku(t);
  } catch {
    return null;
  }
  return Number.isFinite(v) ? v : null;
}

export function gecersizFormulVarMi(degerler) {
  return Array.isArray(degerler) && degerler.some((d) => formulMu(d) && formulHesapla(d) === null);
}

export function tutarMaskesi(yazilan) {
  const s = metin(yazilan);
  if (formulMu(s)) return s;
  const isaret = /^\s*-/.test(s) ? '-' : '';
  const parcalar = s.replace(/[^\d.,]/g, '').split(',');
  let tam = parcalar[0].replace(/\./g, '').replace(/^0+(?=\d)/, '');
  const virgulVar = parcalar.length > 1;
  const kesir = virgulVar ? parcalar.slice(1).join('').replace(/\./g, '').slice(0, 2) : '';
  if (tam === '' && !virgulVar) return '';
  tam = tam.replace(/\B(?=(\d{3})+(?!\d))/g, '.');
  return isaret + tam + (virgulVar ? ',' + kesir : '');
}

export function tutarGosterimi(deger) {
  const s = metin(deger);
  if (s === '') return '';
  if (formulMu(s)) return s;
  return tutarMaskesi(s.replace('.', ','));
}

export function saklanacakMetin(yazilan) {
  const s = metin(yazilan);
  if (formulMu(s)) return s;
  return s.replace(/\./g, '').replace(',', '.');
}

// Digits and commas are what the user placed; the dots come and go with the grouping.
export function imlecKonumu(eskiMetin, konum, yeniMetin) {
  const eski = metin(eskiMetin);
  const yeni = metin(yeniMetin);
  const sinir = Math.max(0, Math.min(Number(konum) || 0, eski.length));
  let say = 0;
  for (let i = 0; i < sinir; i++) if (/[\d,]/.test(eski[i])) say++;
  if (say === 0) return 0;
  for (let i = 0; i < yeni.length; i++) {
    if (/[\d,]/.test(yeni[i]) && --say === 0) return i + 1;
  }
  return yeni.length;
}

export function yeniKimlik() {
  return Math.random().toString(36).slice(2) + Date.now().toString(36);
}
