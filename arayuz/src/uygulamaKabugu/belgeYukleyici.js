// Reads of the active firm's settings and records with one shared failure counter and at
// most one pending retry. Each document has a generation: a save or a newer read makes every
// older read's answer stale, and an answer for another firm or year is dropped.
import {
  yenidenDenemeGecikmesi,
  okumaUyarisi,
  ayarMetniniCoz,
  kayitMetniniCoz,
  BelgeHatasi,
} from './belgeKurallari.js';
import { hataMetni } from '../disaAktarmaYardimcilari/hataMetni.js';

// depo: the store; anahtarlar: { ayarlar(firmaId), kayitlar(firmaId, yil), dosyaAdi?(anahtar) };
// yayinla: { ayarlar(firmaId, belge|null), kayitlar(firmaId, yil, dizi) };
// bildir(metin, tur); hataOldu(sayac) after every counted failure; okumaDurumu(belge, hata | null)
// tells whether 'ayarlar' or 'kayitlar' of the current choice could not be read (null: read);
// zamanlayici: { setTimeout, clearTimeout }.
export function belgeYukleyici({ depo, anahtarlar, yayinla, bildir, hataOldu = () => {}, okumaDurumu = () => {}, zamanlayici = globalThis }) {
  // Each document counts its own run of failures, so that the other one's good reads do not
  // hide a file that never reads; the schedule follows their sum.
  const sayac = { ayarlar: 0, kayitlar: 0 };
  const hataSayisi = () => sayac.ayarlar + sayac.kayitlar;
  let bekleyen = null;
  let secim = { firmaId: null, yil: null };
  const nesil = { ayarlar: 0, kayitlar: 0 };
  let kapali = false;
  // A damaged document is reported at once, once: retrying cannot mend it.
  const bildirilenBozuklar = new Set();
  const ad = (anahtar) => (anahtarlar.dosyaAdi ? anahtarlar.dosyaAdi(anahtar) : anahtar);
  // Reported at once, once per run of failures of that document: a damaged one cannot mend
  // itself, and one the host cannot read must not wait for a counter to say so.
  function bildirBirKez(h, anahtar) {
    if (bildirilenBozuklar.has(anahtar)) return;
    bildirilenBozuklar.add(anahtar);
    if (h instanceof BelgeHatasi) bildir(h.message + ' (' + ad(anahtar) + '). Dosyaya dokunulmadı; düzeltildiğinde kendiliğinden okunur.', 'hata');
    else bildir(okumaUyarisi(ad(anahtar), hataMetni(h)), 'hata');
  }

  function basarili(belge, anahtar) {
    sayac[belge] = 0;
    bildirilenBozuklar.delete(anahtar);
    okumaDurumu(belge, null);
  }

  function basarisiz(belge, h, anahtar) {
    sayac[belge] += 1;
    hataOldu(hataSayisi());
    bildirBirKez(h, anahtar);
    okumaDurumu(belge, { dosya: ad(anahtar), hata: h instanceof BelgeHatasi ? h.message : hataMetni(h) || 'Bilinmeyen hata' });
    if (bekleyen !== null || kapali) return;
    bekleyen = zamanlayici.setTimeout(() => {
      bekleyen = null;
      if (!kapali) hepsiniOku();
    }, yenidenDenemeGecikmesi(hataSayisi()));
  }

  // Each read answers its publication (run at once unless `ertele`): checked again when run, so
  // that an answer held back until the other document came is still dropped if stale by then.
  async function ayarlariOku(ertele = false) {
    const n = ++nesil.ayarlar;
    const { firmaId } = secim;
    if (!firmaId) return;
    let belge;
    const anahtar = anahtarlar.ayarlar(firmaId);
    try {
      belge = ayarMetniniCoz(await depo.oku(anahtar));
    } catch (h) {
      if (n === nesil.ayarlar && firmaId === secim.firmaId) basarisiz('ayarlar', h, anahtar);
      return;
    }
    const yayin = () => {
      if (n !== nesil.ayarlar || firmaId !== secim.firmaId || kapali) return;
      basarili('ayarlar', anahtar);
      yayinla.ayarlar(firmaId, belge);
    };
    if (!ertele) yayin();
    return yayin;
  }

  async function kayitlariOku(ertele = false) {
    const n = ++nesil.kayitlar;
    const { firmaId, yil } = secim;
    if (!firmaId) return;
    let dizi;
    const anahtar = anahtarlar.kayitlar(firmaId, yil);
    try {
      dizi = kayitMetniniCoz(await depo.oku(anahtar));
    } catch (h) {
      if (n === nesil.kayitlar && firmaId === secim.firmaId && yil === secim.yil) basarisiz('kayitlar', h, anahtar);
      return;
    }
    const yayin = () => {
      if (n !== nesil.kayitlar || firmaId !== secim.firmaId || yil !== secim.yil || kapali) return;
      basarili('kayitlar', anahtar);
      yayinla.kayitlar(firmaId, yil, dizi);
    };
    if (!ertele) yayin();
    return yayin;
  }

  function hepsiniOku() {
    return Promise.all([ayarlariOku(), kayitlariOku()]);
  }

  return {
    // A new firm or year: read what changed. With `birlikte`, both documents are published
    // together once both answered (a failed one is said as it fails).
    sec(firmaId, yil, { birlikte = false } = {}) {
      const firmaDegisti = firmaId !== secim.firmaId;
      const yilDegisti = yil !== secim.yil;
      secim = { firmaId, yil };
      if (firmaDegisti) {
        sayac.ayarlar = 0;
        okumaDurumu('ayarlar', null);
      }
      if (firmaDegisti || yilDegisti) {
        sayac.kayitlar = 0;
        okumaDurumu('kayitlar', null);
      }
      const isler = [];
      if (firmaDegisti) isler.push(ayarlariOku(birlikte));
      if (firmaDegisti || yilDegisti) isler.push(kayitlariOku(birlikte));
      return Promise.all(isler).then((yayinlar) => {
        if (birlikte) for (const y of yayinlar) if (y) y();
      });
    },
    // The choice whose documents the caller already has (read for it before the loader
    // existed): `sec` with the same choice then reads nothing.
    okunmusSec(firmaId, yil) {
      secim = { firmaId, yil };
    },
    yenidenOku: hepsiniOku,
    // Saves: every read started before this one is now stale.
    ayarYazildi() {
      nesil.ayarlar += 1;
    },
    kayitYazildi() {
      nesil.kayitlar += 1;
    },
    hataSayisi,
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
