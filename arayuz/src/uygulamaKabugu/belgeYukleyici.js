// Reads of the active firm's settings and records with one shared failure counter and at
// most one pending retry. Each document has a generation: a save or a newer read makes every
// older read's answer stale, and an answer for another firm or year is dropped.
import {
  yenidenDenemeGecikmesi,
  UYARI_DENEMESI,
  okumaUyarisi,
  ayarMetniniCoz,
  kayitMetniniCoz,
  BelgeHatasi,
} from './belgeKurallari.js';
import { hataMetni } from '../disaAktarmaYardimcilari/hataMetni.js';

// depo: the store; anahtarlar: { ayarlar(firmaId), kayitlar(firmaId, yil), dosyaAdi?(anahtar) };
// yayinla: { ayarlar(firmaId, belge|null), kayitlar(firmaId, yil, dizi) };
// bildir(metin, tur); hataOldu(sayac) after every counted failure; zamanlayici: { setTimeout, clearTimeout }.
export function belgeYukleyici({ depo, anahtarlar, yayinla, bildir, hataOldu = () => {}, zamanlayici = globalThis }) {
  let hataSayisi = 0;
  let bekleyen = null;
  let secim = { firmaId: null, yil: null };
  const nesil = { ayarlar: 0, kayitlar: 0 };
  let kapali = false;
  // A damaged document is reported at once, once: retrying cannot mend it.
  const bildirilenBozuklar = new Set();
  const ad = (anahtar) => (anahtarlar.dosyaAdi ? anahtarlar.dosyaAdi(anahtar) : anahtar);
  function bozuksaBildir(h, anahtar) {
    if (!(h instanceof BelgeHatasi) || bildirilenBozuklar.has(anahtar)) return;
    bildirilenBozuklar.add(anahtar);
    bildir(h.message + ' (' + ad(anahtar) + '). Dosyaya dokunulmadı; düzeltildiğinde kendiliğinden okunur.', 'hata');
  }

  function basarili() {
    hataSayisi = 0;
  }

  function basarisiz(h) {
    hataSayisi += 1;
    hataOldu(hataSayisi);
    if (hataSayisi === UYARI_DENEMESI) bildir(okumaUyarisi(hataMetni(h)), 'hata');
    if (bekleyen !== null || kapali) return;
    bekleyen = zamanlayici.setTimeout(() => {
      bekleyen = null;
      if (!kapali) hepsiniOku();
    }, yenidenDenemeGecikmesi(hataSayisi));
  }

  async function ayarlariOku() {
    const n = ++nesil.ayarlar;
    const { firmaId } = secim;
    if (!firmaId) return;
    let belge;
    const anahtar = anahtarlar.ayarlar(firmaId);
    try {
      belge = ayarMetniniCoz(await depo.oku(anahtar));
    } catch (h) {
      if (n === nesil.ayarlar && firmaId === secim.firmaId) {
        bozuksaBildir(h, anahtar);
        basarisiz(h);
      }
      return;
    }
    if (n !== nesil.ayarlar || firmaId !== secim.firmaId || kapali) return;
    basarili();
    yayinla.ayarlar(firmaId, belge);
  }

  async function kayitlariOku() {
    const n = ++nesil.kayitlar;
    const { firmaId, yil } = secim;
    if (!firmaId) return;
    let dizi;
    const anahtar = anahtarlar.kayitlar(firmaId, yil);
    try {
      dizi = kayitMetniniCoz(await depo.oku(anahtar));
    } catch (h) {
      if (n === nesil.kayitlar && firmaId === secim.firmaId && yil === secim.yil) {
        bozuksaBildir(h, anahtar);
        basarisiz(h);
      }
      return;
    }
    if (n !== nesil.kayitlar || firmaId !== secim.firmaId || yil !== secim.yil || kapali) return;
    basarili();
    yayinla.kayitlar(firmaId, yil, dizi);
  }

  function hepsiniOku() {
    return Promise.all([ayarlariOku(), kayitlariOku()]);
  }

  return {
    // A new firm or year: read what changed.
    sec(firmaId, yil) {
      const firmaDegisti = firmaId !== secim.firmaId;
      const yilDegisti = yil !== secim.yil;
      secim = { firmaId, yil };
      const isler = [];
      if (firmaDegisti) isler.push(ayarlariOku());
      if (firmaDegisti || yilDegisti) isler.push(kayitlariOku());
      return Promise.all(isler);
    },
    yenidenOku: hepsiniOku,
    // Saves: every read started before this one is now stale.
    ayarYazildi() {
      nesil.ayarlar += 1;
    },
    kayitYazildi() {
      nesil.kayitlar += 1;
    },
    hataSayisi: () => hataSayisi,
    bekleyenVar: () => bekleyen !== null,
    // Open again after `kapat` (a component mounted a second time).
    ac() {
      kapali = false;
    },
    kapat() {
      kapali = true;
      if (bekleyen !== null) zamanlayici.clearTimeout(bekleyen);
      bekleyen = null;
    },
  };
}
