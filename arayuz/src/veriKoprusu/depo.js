// The document store `depo`: the front end's single door to the host. Inside the desktop
// shell every operation is one host command; in a plain browser (development preview only)
// a store in browser storage stands in.
import { anahtarDosyaAdi } from './anahtarlar.js';
import { baytlariBase64, base64Baytlar, baytlaraCevir } from './base64.js';
import { baglantiIzinliMi, BAGLANTI_ACILAMAZ } from './baglantiDenetimi.js';
import surumKaynagi from '../../../surum.json' with { type: 'json' };

// The web edition's sign-in, users, server interface, photo recognition and server-side
// updates are not part of this program.
export const WEB_SURUMU = false;

// The build's single version source.
export const DERLEME_SURUMU = surumKaynagi.surum;

function baglantiHatasi() {
  return new Error(BAGLANTI_ACILAMAZ);
}

function metin(v) {
  return v === null || v === undefined ? '' : String(v);
}

async function b64Metni(veri) {
  if (typeof veri === 'string') return veri;
  return baytlariBase64(await baytlaraCevir(veri));
}

// The host lists the documents it could not take into `veri_hepsini_oku`'s answer under a key
// that no file name can be; callers see the documents alone, the backup also what is missing.
const DISARIDA_KALANLAR = '/disarida';

function belgelerVeDisaridaKalanlar(cevap) {
  const dosyalar = { ...(cevap && typeof cevap === 'object' ? cevap : {}) };
  const liste = dosyalar[DISARIDA_KALANLAR];
  delete dosyalar[DISARIDA_KALANLAR];
  const disarida = Array.isArray(liste)
    ? liste.filter((d) => d && typeof d === 'object').map((d) => ({ ad: metin(d.ad), neden: metin(d.neden) }))
    : [];
  return { dosyalar, disarida };
}

export function kabukDeposu(cagir, { destek } = {}) {
  // Posted at once (a throw becomes a rejection): a start's first reads leave while the rest of
  // the page's code is still being evaluated.
  const c = (komut, argumanlar) => new Promise((coz) => coz(cagir(komut, argumanlar ?? {})));
  return {
    oku: async (anahtar) => {
      const cevap = await c('veri_oku', { ad: anahtarDosyaAdi(anahtar) });
      return cevap === undefined ? null : cevap;
    },
    yaz: async (anahtar, yazi) => {
      await c('veri_yaz', { ad: anahtarDosyaAdi(anahtar), icerik: metin(yazi) });
    },
    // Every document; the documents the host could not take go into `disarida`, when given, as
    // { ad, neden }.
    hepsiniOku: async (disarida) => {
      const t = belgelerVeDisaridaKalanlar(await c('veri_hepsini_oku'));
      if (Array.isArray(disarida)) disarida.push(...t.disarida);
      return t.dosyalar;
    },
    yedekYaz: (klasor, ad, yazi) => c('yedek_yaz', { klasor, ad, icerik: metin(yazi) }),
    eskiYedekleriTemizle: async (klasor, tut) => {
      await c('eski_yedekleri_temizle', { klasor, tut });
    },
    klasorAc: async (klasor) => {
      await c('klasor_ac', { klasor });
    },
    yedekDosyasiSec: async () => (await c('yedek_dosyasi_sec')) ?? null,
    sifreliYedegiAc: async (veri, sifre) => c('sifreli_yedegi_ac', { veri: await b64Metni(veri), sifre: metin(sifre) }),
    excelDosyasiSec: async () => {
      const b64 = await c('excel_dosyasi_sec');
      // Only a cancelled dialog gives null; an empty file gives no bytes, so the caller can say so.
      if (b64 === null || b64 === undefined) return null;
      if (b64 === '') return new Uint8Array(0);
      return base64Baytlar(b64);
    },
    dosyaKaydet: async (varsayilanAd, blob) => {
      const icerikB64 = await b64Metni(blob);
      return (await c('dosya_kaydet', { varsayilanAd: metin(varsayilanAd), icerikB64 })) ?? null;
    },
    yazdirmaAc: (html) => c('yazdirma_ac', { html: metin(html) }),
    veriKoku: () => c('veri_koku'),
    surum: () => c('uygulama_surumu'),
    // { klasor: true }: the manual's folder instead of its first page
    kilavuzAc: async ({ klasor = false } = {}) => {
      await c('kilavuz_ac', klasor ? { klasor: true } : {});
    },
    baglantiAc: async (baglanti) => {
      if (!baglantiIzinliMi(baglanti, destek)) throw baglantiHatasi();
      await c('baglanti_ac', { adres: baglanti });
    },
    ekranGoruntusu: () => c('ekran_goruntusu'),
    tanilamaYaz: async (satir) => {
      try {
        await c('tanilama_yaz', { satir: metin(satir) });
      } catch {
        // A failed diagnostics write is of no concern to the caller.
      }
    },
    eskiKokleriTara: async () => (await c('eski_kokleri_tara')) || [],
    eskiKokDosyalari: async (yol) => (await c('eski_kok_dosyalari', { yol })) || {},
    eskiKlasoruKopyala: (yol, alt) => c('eski_klasoru_kopyala', { yol, alt }),
    eskiKokuGeriDonusumeTasi: async (yol) => {
      await c('eski_koku_geri_donusume_tasi', { yol });
    },
  };
}

const ONIZLEME_ONEKI = 'vzr-onizleme:';

function bellekDepolamasi() {
  const m = new Map();
  return {
    getItem: (k) => (m.has(k) ? m.get(k) : null),
    setItem: (k, v) => m.set(k, String(v)),
    removeItem: (k) => m.delete(k),
    key: (i) => Array.from(m.keys())[i] ?? null,
    get length() {
      return m.size;
    },
  };
}

// Development preview in a plain browser: documents in browser storage, no host features.
export function onizlemeDeposu(depolama = bellekDepolamasi(), { destek } = {}) {
  const yok = (ne) => Promise.reject(new Error(ne + ' önizlemede kullanılamaz'));
  const anahtar = (ad) => ONIZLEME_ONEKI + ad;
  return {
    oku: async (k) => depolama.getItem(anahtar(anahtarDosyaAdi(k))),
    yaz: async (k, yazi) => {
      depolama.setItem(anahtar(anahtarDosyaAdi(k)), metin(yazi));
    },
    hepsiniOku: async () => {
      const sonuc = {};
      const adlar = [];
      for (let i = 0; i < depolama.length; i++) {
        const k = depolama.key(i);
        if (k && k.startsWith(ONIZLEME_ONEKI) && k.endsWith('.json')) adlar.push(k.slice(ONIZLEME_ONEKI.length));
      }
      for (const ad of adlar.sort()) sonuc[ad] = depolama.getItem(anahtar(ad));
      return sonuc;
    },
    yedekYaz: async (klasor, ad, yazi) => {
      depolama.setItem(ONIZLEME_ONEKI + klasor + '/' + ad, metin(yazi));
      return klasor + '/' + ad;
    },
    eskiYedekleriTemizle: async () => {},
    klasorAc: async () => {},
    yedekDosyasiSec: async () => null,
    sifreliYedegiAc: () => yok('Şifreli yedek'),
    excelDosyasiSec: async () => null,
    dosyaKaydet: async () => null,
    yazdirmaAc: () => yok('Yazdırma'),
    veriKoku: async () => '(önizleme)',
    surum: async () => DERLEME_SURUMU,
    kilavuzAc: () => yok('Kullanım kılavuzu'),
    baglantiAc: async (baglanti) => {
      if (!baglantiIzinliMi(baglanti, destek)) throw baglantiHatasi();
    },
    ekranGoruntusu: () => yok('Ekran görüntüsü'),
    tanilamaYaz: async () => {},
    eskiKokleriTara: async () => [],
    eskiKokDosyalari: async () => ({}),
    eskiKlasoruKopyala: async () => 0,
    eskiKokuGeriDonusumeTasi: async () => {},
  };
}

// The shell's page interface decides once, when the module loads.
export function depoSec(pencere, secenekler) {
  const kabuk = pencere && pencere.kabuk;
  if (kabuk && typeof kabuk.cagir === 'function') {
    return kabukDeposu((komut, argumanlar) => pencere.kabuk.cagir(komut, argumanlar), secenekler);
  }
  let depolama;
  try {
    depolama = pencere && pencere.localStorage ? pencere.localStorage : undefined;
  } catch {
    depolama = undefined;
  }
  return onizlemeDeposu(depolama, secenekler);
}
