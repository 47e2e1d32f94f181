// Invoice slips: building them from the form, merging lists and the list's selection.
import { sayiyaCevir, yuvarla2, canliTutar } from '../uygulamaKabugu/ortak/sayilar.js';
import { fisToplami, netHesapla, eksiMi, eksiNetUyarisi } from './net.js';
import { plakaNormallestir, hatirlananAd } from './musteriler.js';
import { gunMetni } from '../uygulamaKabugu/tarihler.js';

// Stable by date: slips of one date keep their order, new ones after them.
export function fisleriSirala(fisler) {
  return fisler
    .map((f, i) => [f, i])
    .sort((x, y) => String(x[0].tarih ?? '').localeCompare(String(y[0].tarih ?? '')) || x[1] - y[1])
    .map((x) => x[0]);
}

// Slips of equal id are replaced in place, the rest appended.
export function fisleriBirlestir(kayitli, gelen) {
  const liste = (kayitli || []).slice();
  const yer = new Map();
  liste.forEach((f, i) => f && f.id !== undefined && yer.set(f.id, i));
  for (const f of gelen || []) {
    if (!f) continue;
    if (yer.has(f.id)) {
      const i = yer.get(f.id);
      const eski = liste[i];
      const yeni = {};
      for (const k of Object.keys(eski)) if (k in f) yeni[k] = f[k];
      for (const k of Object.keys(f)) if (!(k in yeni)) yeni[k] = f[k];
      liste[i] = yeni;
    } else {
      yer.set(f.id, liste.length);
      liste.push(f);
    }
  }
  return fisleriSirala(liste);
}

// One slip per kind with a quantity or an amount; the customer as the memory spells it.
export function fisleriOlustur({ form, cinsler, degerler, duzenlenen, yeniId, musteriler }) {
  const sonuc = [];
  for (const cinsi of cinsler || []) {
    const d = (degerler && degerler[cinsi]) || {};
    // Rounded as every stored amount: =1000/3 is 333,33, not 333,333…
    const miktar = yuvarla2(sayiyaCevir(d.miktar));
    const tutar = yuvarla2(sayiyaCevir(d.tutar));
    if (miktar === 0 && tutar === 0) continue;
    sonuc.push({
      id: duzenlenen && duzenlenen.cinsi === cinsi ? duzenlenen.id : yeniId(),
      subeId: form.subeId || '',
      sicilNo: form.sicilNo,
      tarih: form.tarih,
      zNo: form.zNo,
      cinsi,
      miktar,
      tutar,
      fisNo: String(form.fisNo ?? '').trim(),
      musteri: hatirlananAd(musteriler, form.musteri),
      plaka: plakaNormallestir(form.plaka),
      aciklama: String(form.aciklama ?? ''),
    });
  }
  return sonuc;
}

// The form's warning per kind whose typed slip would take its Z row below zero, counted with
// the other stored slips of the row (an edited slip in place of its stored self).
export function fisNetUyarilari({ kayitlar, fisler, sicilNo, tarih, zNo, cinsler, degerler, duzenlenen }) {
  const sonuc = [];
  for (const cinsi of cinsler || []) {
    const d = (degerler && degerler[cinsi]) || {};
    const miktar = canliTutar(d.miktar);
    const tutar = canliTutar(d.tutar);
    if (miktar === 0 && tutar === 0) continue;
    const satir = (kayitlar || []).find((r) => r && r.sicilNo === sicilNo && r.tarih === tarih && r.zNo === zNo && r.cinsi === cinsi);
    if (!satir) continue;
    const yerinde = duzenlenen && duzenlenen.cinsi === cinsi ? duzenlenen.id : null;
    const t = fisToplami((fisler || []).filter((f) => !(yerinde !== null && f && f.id === yerinde)), sicilNo, tarih, zNo, cinsi);
    const n = netHesapla(satir, 0, { miktar: t.miktar + miktar, tutar: t.tutar + tutar }, true);
    if (eksiMi(n)) sonuc.push({ cinsi, metin: cinsi + ': ' + eksiNetUyarisi(n) + '.' });
  }
  return sonuc;
}

export function fisSilmeAyrintisi(f) {
  const no = String(f.fisNo ?? '').trim();
  return [gunMetni(f.tarih), no ? 'fiş no ' + no : ''].filter(Boolean).join(' · ');
}

export function bagliFisSayisi(fisler, r) {
  let n = 0;
  for (const f of fisler || []) if (f.sicilNo === r.sicilNo && f.tarih === r.tarih && f.zNo === r.zNo && f.cinsi === r.cinsi) n++;
  return n;
}

export const FIS_LISTESI_VARSAYILAN = Object.freeze({
  ara: '',
  bas: '',
  bit: '',
  sube: 'hepsi',
  musteri: '',
  sira: '',
  sayfa: 1,
});

// The match rules of the lists are handed in by the screen.
export function fisSec(fisler, { bas, bit, sube, musteri, ara }, { eslesir, herhangiEslesir }) {
  return (fisler || []).filter((f) => {
    if (bas && f.tarih < bas) return false;
    if (bit && f.tarih > bit) return false;
    if (sube && sube !== 'hepsi' && f.subeId !== sube) return false;
    if (musteri && !eslesir(f.musteri, musteri)) return false;
    if (ara && !herhangiEslesir([f.fisNo, f.plaka, f.musteri, f.cinsi, f.sicilNo, f.zNo, f.aciklama], ara)) return false;
    return true;
  });
}

// Date descending, document order within a date.
export function fisVarsayilanSira(fisler) {
  return fisler
    .map((f, i) => [f, i])
    .sort((x, y) => String(y[0].tarih).localeCompare(String(x[0].tarih)) || x[1] - y[1])
    .map((x) => x[0]);
}

// The year a dated record belongs to, and whether it may go into the year on screen.
export function kayitYili(tarih) {
  const m = /^(\d{4})-\d{2}-\d{2}$/.exec(String(tarih ?? ''));
  return m ? Number(m[1]) : null;
}
