// The machinery of the record lists, without the drawing: remembered filter state, paging,
// the delayed search call, sorting, the empty-list text and the row bands.
import { karsilastir } from './arama.js';

export const SAYFA_BOYUTU = 50;
export const ARAMA_GECIKMESI = 300;
export const SINIR_YOK = 'yok';

export const ZRAPORU_LISTESI_VARSAYILAN = Object.freeze({
  ara: '',
  bas: '',
  bit: '',
  sira: '',
  okc: 'hepsi',
  sube: 'hepsi',
  oran: 'hepsi',
  sayfa: 1,
});

// For the life of the page: lost on reload, kept across page changes and firm switches.
const bellek = new Map();

export function durumAnahtari(firmaId, listeAdi) {
  return String(firmaId ?? '') + '::' + String(listeAdi ?? '');
}

export function listeDurumuOku(firmaId, listeAdi, varsayilan) {
  const kayitli = bellek.get(durumAnahtari(firmaId, listeAdi));
  return { ...varsayilan, ...(kayitli || {}) };
}

export function listeDurumuYaz(firmaId, listeAdi, durum) {
  bellek.set(durumAnahtari(firmaId, listeAdi), { ...durum });
}

export function listeBelleginiBosalt() {
  bellek.clear();
}

// Any new filter shows the first page, unless the patch sets the page itself.
export function durumAyarla(durum, yama, varsayilan) {
  const yeni = { ...durum, ...yama };
  if (varsayilan && Object.prototype.hasOwnProperty.call(varsayilan, 'sayfa') && !Object.prototype.hasOwnProperty.call(yama, 'sayfa')) {
    const degisti = Object.keys(yama).some((k) => !Object.is(yama[k], durum[k]));
    if (degisti) yeni.sayfa = varsayilan.sayfa;
  }
  return yeni;
}

export function doluMu(durum, varsayilan) {
  return Object.keys(varsayilan).some((k) => !Object.is(durum[k], varsayilan[k]));
}

// A stored bound counts for the selected year only; "yok" is a bound the user cleared.
export function tarihSiniri(kayitli, yil, varsayilanSinir) {
  if (kayitli === SINIR_YOK) return '';
  if (typeof kayitli === 'string' && kayitli !== '' && kayitli.startsWith(String(yil))) return kayitli;
  return varsayilanSinir;
}

// A list shows one year: a day of another year typed into its date filter is refused with this
// text, rather than quietly replaced by the year's default bound.
export function yilDisiSinirHatasi(gun, yil) {
  if (!gun || String(gun).startsWith(String(yil) + '-')) return null;
  return 'Tarih ' + yil + ' yılında olmalı; başka yıl için önce “Yıl”ı değiştirin.';
}

export function sinirSakla(deger) {
  return deger === '' || deger === null || deger === undefined ? SINIR_YOK : deger;
}

export function sayfala(satirlar, sayfa) {
  const liste = satirlar || [];
  const toplam = liste.length;
  const sayfaSayisi = Math.max(1, Math.ceil(toplam / SAYFA_BOYUTU));
  const s = Math.min(Math.max(0, Math.floor(Number(sayfa) || 0)), sayfaSayisi - 1);
  const ilk = s * SAYFA_BOYUTU;
  return { dilim: liste.slice(ilk, ilk + SAYFA_BOYUTU), sayfa: s, sayfaSayisi, ilk, toplam };
}

// "1–50 / 51", or null when the pager hides.
export function sayfalamaMetni(ilk, dilimBoyu, toplam) {
  if (toplam <= SAYFA_BOYUTU) return null;
  return ilk + 1 + '–' + (ilk + dilimBoyu) + ' / ' + toplam;
}

export function gecikmeliCagri(islev, gecikme = ARAMA_GECIKMESI) {
  let zamanlayici = null;
  let son;
  const iptal = () => {
    if (zamanlayici !== null) clearTimeout(zamanlayici);
    zamanlayici = null;
  };
  return {
    yaz(deger) {
      son = deger;
      iptal();
      zamanlayici = setTimeout(() => {
        zamanlayici = null;
        islev(son);
      }, gecikme);
    },
    hemen(...a) {
      if (a.length) son = a[0];
      iptal();
      islev(son);
    },
    iptal,
    bekliyor: () => zamanlayici !== null,
  };
}

// A Turkish amount text ("1.453", "1.453,05", "-12,5 ₺") sorts as its amount; a plain number
// text as that number.
const TURKCE_TUTAR = /^-?\d{1,3}(\.\d{3})+(,\d+)?$|^-?\d+,\d+$/;

function sayiDegeri(v) {
  if (typeof v === 'number') return isFinite(v) ? v : 0;
  let s = String(v ?? '').replace(/[\s\u00a0₺]+/g, '').replace(/^−/, '-');
  if (TURKCE_TUTAR.test(s)) s = s.replace(/\./g, '').replace(',', '.');
  const n = s === '' ? NaN : Number(s);
  return isFinite(n) ? n : 0;
}

export function siraCoz(sira) {
  const s = String(sira || '');
  if (!s) return null;
  return s.startsWith('-') ? { sutun: s.slice(1), azalan: true } : { sutun: s, azalan: false };
}

// Stable: equal rows keep their input order.
export function sirala(satirlar, sira, sutunlar) {
  const c = siraCoz(sira);
  const liste = (satirlar || []).slice();
  const sutun = c && sutunlar ? sutunlar[c.sutun] : null;
  if (!sutun) return liste;
  const deger = sutun.deger || ((s) => s[c.sutun]);
  const tur = sutun.tur || 'metin';
  const karsi =
    tur === 'sayi'
      ? (a, b) => sayiDegeri(a) - sayiDegeri(b)
      : tur === 'tarih'
        ? (a, b) => {
            const x = String(a ?? '');
            const y = String(b ?? '');
            return x < y ? -1 : x > y ? 1 : 0;
          }
        : karsilastir;
  const yon = c.azalan ? -1 : 1;
  return liste
    .map((satir, i) => ({ satir, i, d: deger(satir) }))
    .sort((a, b) => yon * karsi(a.d, b.d) || a.i - b.i)
    .map((x) => x.satir);
}

// Pressing a heading sorts in its first direction, pressing it again reverses.
export function siraDegistir(sira, sutun, ilkAzalan = false) {
  const c = siraCoz(sira);
  if (c && c.sutun === sutun) return c.azalan ? sutun : '-' + sutun;
  return ilkAzalan ? '-' + sutun : sutun;
}

export function ariaSira(sira, sutun) {
  const c = siraCoz(sira);
  if (!c || c.sutun !== sutun) return 'none';
  return c.azalan ? 'descending' : 'ascending';
}

export const TEMIZLE_IPUCU = 'Arama, süzgeç, sıralama ve sayfa varsayılana döner';

function kitMetni(anahtar, yedek) {
  const d = typeof window !== 'undefined' ? window.Drovalis : null;
  const m = d && d.metinler && d.metinler.bos_durum ? d.metinler.bos_durum[anahtar] : null;
  return typeof m === 'string' && m ? m : yedek;
}

function doldur(kalip, kayit) {
  return kalip.replace(/\{kayit\}/g, kayit);
}

// What an empty list says: {metin, dugme ('arama' | 'suzgec' | null), dugmeMetni}.
export function bosListe({ kayitVar, aramaVar, kayit, bosMetni, suzgecTemizlenebilir }) {
  if (!kayitVar) return { metin: bosMetni, dugme: null, dugmeMetni: '' };
  if (aramaVar) {
    return {
      metin: doldur(kitMetni('arama', 'Bu aramayla {kayit} bulunamadı.'), kayit),
      dugme: 'arama',
      dugmeMetni: kitMetni('aramayi_temizle', 'Aramayı temizle'),
    };
  }
  return {
    metin: doldur(kitMetni('suzgec', 'Bu süzgeçlerle {kayit} bulunamadı.'), kayit),
    dugme: suzgecTemizlenebilir ? 'suzgec' : null,
    dugmeMetni: suzgecTemizlenebilir ? kitMetni('suzgecleri_temizle', 'Süzgeçleri temizle') : '',
  };
}

// Kept apart from the kit so the rule modules can band their tables too.
export { satirBantlari, raporGrupAnahtari } from './tabloBantlari.js';
