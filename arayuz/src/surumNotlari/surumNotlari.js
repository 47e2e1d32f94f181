// Release notes: parsing the compiled-in text into version sections and choosing what each
// reader shows (what's new after a version change, the about panel, an offered update).
import { SURUM_NOTLARI_METNI } from './notlarMetni.js';

export const MASAUSTU = 'masaustu';
export const WEB = 'web';

function metin(v) {
  return v === null || v === undefined ? '' : String(v);
}

// Numeric, part by part over the first three parts; a missing or non-numeric part is 0.
export function surumKarsilastir(a, b) {
  const parca = (s) => {
    const p = metin(s).split('.');
    return [0, 1, 2].map((i) => {
      const t = p[i];
      return t !== undefined && /^\d+$/.test(t.trim()) ? Number(t.trim()) : 0;
    });
  };
  const x = parca(a);
  const y = parca(b);
  for (let i = 0; i < 3; i++) if (x[i] !== y[i]) return x[i] < y[i] ? -1 : 1;
  return 0;
}

export function tarihNormalle(t) {
  const s = metin(t);
  if (/^\d{4}-\d{2}-\d{2}/.test(s)) return s.slice(0, 10);
  const m = /^(\d{2})\.(\d{2})\.(\d{4})$/.exec(s);
  return m ? `${m[3]}-${m[2]}-${m[1]}` : '';
}

const BASLIK_SATIRI = /^## (\d+\.\d+\.\d+)(?![\d.])(?:\s+[·-]\s+(\d{2}\.\d{2}\.\d{4})(?!\d))?/;
const MADDE_SATIRI = /^[-*•]\s+(.*)$/;

export function notlariAyristir(yazi) {
  const bolumler = [];
  let son = null;
  for (const satir of metin(yazi).split(/\r\n|\r|\n/)) {
    const b = BASLIK_SATIRI.exec(satir);
    if (b) {
      son = { surum: b[1], ...(b[2] ? { tarih: tarihNormalle(b[2]) } : {}), maddeler: [] };
      bolumler.push(son);
      continue;
    }
    const m = MADDE_SATIRI.exec(satir);
    if (m && son) {
      const madde = m[1].trim();
      if (madde) son.maddeler.push(madde);
    }
  }
  return bolumler;
}

const YALIN_ISARET = /^(web|masaüstü): /i;
const KALIN_ISARET = /^\*\*\s*(web|masaüstü)\s*:?\s*\*\*\s*:?\s*/i;

function isaretAyir(yazi) {
  const y = YALIN_ISARET.exec(yazi) || KALIN_ISARET.exec(yazi);
  if (!y) return { platform: null, yazi };
  const platform = y[1].toLocaleLowerCase('tr') === 'web' ? WEB : MASAUSTU;
  return { platform, yazi: yazi.slice(y[0].length) };
}

// The items for one platform, their marks removed; unmarked items belong to both.
export function platformMaddeleri(maddeler, platform) {
  const sonuc = [];
  for (const madde of Array.isArray(maddeler) ? maddeler : []) {
    const { platform: p, yazi } = isaretAyir(metin(madde).trim());
    if (p === null || p === platform) sonuc.push(yazi);
  }
  return sonuc;
}

const KALIN_BASLIK = /^\*\*(.+?)\*\*[ \t]*:?[ \t]*(.*)$/s;

function basligaUygun(b) {
  if (b.length < 1 || b.length > 48) return false;
  if (/[:*`[\];!?]/.test(b)) return false;
  if (b.includes('. ') || b.endsWith('.')) return false;
  return b.split(/\s+/).filter(Boolean).length <= 6;
}

// "Kısa başlık: açıklama." becomes a titled item; anything else a plain text.
export function maddeBicimle(madde) {
  const yazi = metin(madde);
  const k = KALIN_BASLIK.exec(yazi);
  if (k) {
    const baslik = k[1].trim().replace(/:$/, '').trim();
    if (baslik) return { baslik, aciklama: k[2].trim() };
  }
  const ikiNokta = yazi.indexOf(':');
  if (ikiNokta > 0) {
    const baslik = yazi.slice(0, ikiNokta);
    const sonrasi = /^[ \t]+(\S.*)$/s.exec(yazi.slice(ikiNokta + 1));
    if (sonrasi && basligaUygun(baslik) && baslik.trim() === baslik) return { baslik, aciklama: sonrasi[1] };
  }
  return yazi.replace(/\*\*/g, '');
}

export function gosterilecekNotlar(bolumler, platform) {
  const sonuc = [];
  for (const b of Array.isArray(bolumler) ? bolumler : []) {
    if (!b || typeof b !== 'object') continue;
    const maddeler = platformMaddeleri((Array.isArray(b.maddeler) ? b.maddeler : []).map(metin), platform).map(maddeBicimle);
    if (maddeler.length === 0) continue;
    sonuc.push({ surum: metin(b.surum), tarih: tarihNormalle(b.tarih), maddeler });
  }
  return sonuc;
}

// The sections after the old version up to the new one, newest first.
export function aradakiNotlar(bolumler, eski, yeni, platform) {
  const liste = Array.isArray(bolumler) ? bolumler : [];
  let secilen = liste.filter(
    (b) => surumKarsilastir(b.surum, yeni) <= 0 && (!metin(eski) || surumKarsilastir(b.surum, eski) > 0),
  );
  if (secilen.length === 0) secilen = liste.filter((b) => surumKarsilastir(b.surum, yeni) === 0);
  return gosterilecekNotlar(secilen, platform);
}

function notSatirlari(notlar) {
  return metin(notlar)
    .split(/\r\n|\r|\n/)
    .map((s) => s.trim().replace(/^[-*•]\s*/, ''))
    .filter(Boolean);
}

// The notes between the installed and an offered version, from the update reply.
export function guncellemeNotlari(cevap, kurulu, platform) {
  const c = cevap && typeof cevap === 'object' ? cevap : {};
  const teklif = metin(c.surum);
  let girdiler = [];
  if (Array.isArray(c.surumler) && c.surumler.length > 0) {
    girdiler = c.surumler.filter(
      (g) =>
        g && typeof g === 'object' && surumKarsilastir(g.surum, kurulu) > 0 && surumKarsilastir(g.surum, teklif) <= 0,
    );
  }
  if (!girdiler.some((g) => surumKarsilastir(g.surum, teklif) === 0)) {
    girdiler = [{ surum: teklif, tarih: c.tarih, maddeler: notSatirlari(c.notlar) }, ...girdiler];
  }
  const sirali = girdiler.slice().sort((a, b) => surumKarsilastir(b.surum, a.surum));
  return gosterilecekNotlar(sirali, platform);
}

export const YERLESIK_NOTLAR = Object.freeze(notlariAyristir(SURUM_NOTLARI_METNI));

export function surumTarihi(surum) {
  const b = YERLESIK_NOTLAR.find((n) => n.surum === metin(surum).trim());
  return b && b.tarih ? b.tarih : '';
}

// The about panel: the installed version's own section, else the newest one.
export function hakkindaNotlari(kurulu, platform = MASAUSTU, bolumler = YERLESIK_NOTLAR) {
  const b = bolumler.find((n) => n.surum === metin(kurulu).trim()) || bolumler[0];
  return b ? platformMaddeleri(b.maddeler, platform).map(maddeBicimle) : [];
}
