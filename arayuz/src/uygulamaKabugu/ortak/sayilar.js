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

// Reading what the user typed into an amount field. A dot groups thousands when a comma follows
// or when it sets off exactly three digits after one to three digits ("1.453", "1.453.000");
// otherwise a lone dot is the numpad's decimal point ("1453.05"). Nothing is cut or dropped:
// a text that cannot be read exactly gives an error and keeps its typed form.
const TAM_GRUPLU = /^\d{1,3}(\.\d{3})+$/;
const SAKLI_SAYI = /^-?(\d+\.?\d*|\.\d+)$/;
export const TUTAR_HATALARI = {
  harf: 'Tutara yalnız rakam, nokta ve virgül yazılır.',
  virgul: 'Tutarda bir virgül olur.',
  nokta: 'Nokta binlik ayırıcıdır: 1.453,05 ya da 1453.05 gibi yazın.',
  ondalik: 'Tutarda en çok iki ondalık olur; kuruşu iki rakamla yazın.',
};
// A quantity (litres) is read by the same rules; its errors speak of the quantity.
export const MIKTAR_HATALARI = {
  harf: 'Miktara yalnız rakam, nokta ve virgül yazılır.',
  virgul: 'Miktarda bir virgül olur.',
  nokta: 'Nokta binlik ayırıcıdır: 1.453,05 ya da 1453.05 gibi yazın.',
  ondalik: 'Miktarda en çok iki ondalık olur; litreyi 650,50 gibi yazın.',
};

function tamDuzelt(tam) {
  return tam.replace(/^0+(?=\d)/, '');
}

// The stored form of a typed text, or the kind of fault that keeps it as typed.
function oku(yazilan) {
  const s = metin(yazilan);
  if (formulMu(s)) return { saklanan: s, hata: null };
  const t = s.trim();
  const eksi = t.startsWith('-');
  const govde = eksi ? t.slice(1) : t;
  if (govde === '') return { saklanan: '', hata: null };
  if (!/^[\d.,]+$/.test(govde)) return { saklanan: s, hata: 'harf' };
  const parca = govde.split(',');
  if (parca.length > 2) return { saklanan: s, hata: 'virgul' };
  let tam;
  let kesir = null;
  if (parca.length === 2) {
    if (parca[1].includes('.')) return { saklanan: s, hata: 'nokta' };
    if (parca[1].length > 2) return { saklanan: s, hata: 'ondalik' };
    if (parca[0].includes('.') && !TAM_GRUPLU.test(parca[0])) return { saklanan: s, hata: 'nokta' };
    tam = parca[0].replace(/\./g, '');
    kesir = parca[1];
  } else {
    const noktalar = govde.split('.');
    if (noktalar.length === 1) tam = govde;
    else if (TAM_GRUPLU.test(govde)) tam = govde.replace(/\./g, '');
    else if (noktalar.length === 2) {
      if (noktalar[1].length > 2) return { saklanan: s, hata: 'ondalik' };
      tam = noktalar[0];
      kesir = noktalar[1];
    } else return { saklanan: s, hata: 'nokta' };
  }
  tam = tamDuzelt(tam);
  if (tam === '' && kesir !== null) tam = '0';
  return { saklanan: (eksi ? '-' : '') + tam + (kesir !== null ? '.' + kesir : ''), hata: null };
}

export function tutarOku(yazilan) {
  const { saklanan, hata } = oku(yazilan);
  return { saklanan, hata: hata && TUTAR_HATALARI[hata] };
}

// The error of a value an amount field holds: a stored number with more than two decimals, or a
// typed text kept as typed because it could not be read. Formulas are judged by formulHesapla.
// `hatalar` words it: TUTAR_HATALARI for an amount, MIKTAR_HATALARI for a quantity.
export function tutarHatasi(saklanan, hatalar = TUTAR_HATALARI) {
  if (typeof saklanan === 'number' || saklanan === null || saklanan === undefined) return null;
  const s = String(saklanan);
  if (s.trim() === '' || formulMu(s)) return null;
  if (SAKLI_SAYI.test(s)) return (s.split('.')[1] || '').length > 2 ? hatalar.ondalik : null;
  return hatalar[oku(s).hata || 'harf'];
}

export function gecersizTutarVarMi(degerler) {
  return Array.isArray(degerler) && degerler.some((d) => tutarHatasi(d) !== null);
}

// What a field's value counts for in a live total: a value that cannot be stored (the field is
// red and saving is blocked) counts as nothing, never as a guess of what was meant.
export function canliTutar(saklanan) {
  return tutarHatasi(saklanan) === null ? sayiyaCevir(saklanan) : 0;
}

export const TUTAR_HATA_BILDIRIMI = 'Okunamayan bir tutar var. Kırmızı kutudaki tutarı düzeltin ya da silin.';
export const MIKTAR_HATA_BILDIRIMI = 'Okunamayan bir miktar var. Kırmızı kutudaki miktarı düzeltin ya da silin.';

// What an amount field shows when it is not being typed into: two decimals, grouped; a value
// that cannot be shown exactly is shown as it is.
export function tutarAlanMetni(saklanan) {
  const s = metin(saklanan);
  if (s.trim() === '' || formulMu(s)) return s;
  if (tutarHatasi(s) !== null) return SAKLI_SAYI.test(s) ? s.replace('.', ',') : s;
  return tutarYaz(s);
}
