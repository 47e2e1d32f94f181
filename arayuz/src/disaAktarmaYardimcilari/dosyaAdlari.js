// Names of the files the program offers to save. The kit's rule is passed in by the caller
// when the kit is on the page; the same shape stands in without it.
const TURKIYE_FARKI = 3 * 3600 * 1000;
const GUN_DESENI = /^(\d{4})-(\d{2})-(\d{2})$/;
const iki = (n) => String(n).padStart(2, '0');

export function turkiyeGunu(an = new Date()) {
  const t = new Date(new Date(an).getTime() + TURKIYE_FARKI);
  return String(t.getUTCFullYear()).padStart(4, '0') + '-' + iki(t.getUTCMonth() + 1) + '-' + iki(t.getUTCDate());
}

function gunCoz(s) {
  const m = GUN_DESENI.exec(typeof s === 'string' ? s : '');
  return m ? { yil: Number(m[1]), ay: Number(m[2]), gun: Number(m[3]) } : null;
}

function ayinSonGunu(yil, ay) {
  return new Date(Date.UTC(yil, ay, 0)).getUTCDate();
}

// A whole calendar month gives YYYY-MM; otherwise the end day, or today in Turkish time.
export function raporDonemi(baslangic, bitis, simdi = new Date()) {
  const b = gunCoz(baslangic);
  const s = gunCoz(bitis);
  if (b && s && b.gun === 1 && b.yil === s.yil && b.ay === s.ay && s.gun === ayinSonGunu(s.yil, s.ay)) {
    return baslangic.slice(0, 7);
  }
  if (bitis) return String(bitis);
  return turkiyeGunu(simdi);
}

export function dosyaParcasiTemizle(s) {
  if (s === null || s === undefined) return '';
  return String(s)
    .replace(/[\\/:*?"<>|\u0000-\u001f\u007f]/g, '')
    .replace(/\s+/g, ' ')
    .trim();
}

function kucukHarf(s) {
  return s.replace(/I/g, 'ı').replace(/İ/g, 'i').toLowerCase();
}
function buyukHarf(s) {
  return s.replace(/i/g, 'İ').replace(/ı/g, 'I').toUpperCase();
}

// First two words; the first letter and every letter after "." or "-" in capitals (Turkish).
export function kisaFirmaAdi(ad) {
  return String(ad ?? '')
    .trim()
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((k) => {
      const h = Array.from(kucukHarf(k));
      for (let i = 0; i < h.length; i++) if (i === 0 || h[i - 1] === '.' || h[i - 1] === '-') h[i] = buyukHarf(h[i]);
      return h.join('');
    })
    .join(' ');
}

export function raporDosyaAdiKurali(icerik, firma, baslangic, bitis, uzanti, { dosyaAdi, simdi = new Date() } = {}) {
  const donem = raporDonemi(baslangic, bitis, simdi);
  if (typeof dosyaAdi === 'function') {
    try {
      const secenek = { icerik, firma, uzanti };
      if (/^\d{4}-\d{2}$/.test(donem)) secenek.donem = donem;
      else secenek.zaman = donem;
      return dosyaAdi(secenek);
    } catch {
      // The kit refused (an odd period or extension): the plain rule below still names it.
    }
  }
  const parcalar = [icerik, kisaFirmaAdi(dosyaParcasiTemizle(firma)), donem].map(dosyaParcasiTemizle).filter(Boolean);
  return parcalar.join(' - ') + '.' + dosyaParcasiTemizle(uzanti).replace(/^\./, '');
}
