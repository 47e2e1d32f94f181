// A stand-in for the host in the front end's tests: it answers only the commands the host
// really has (the list the host's own table is checked against), keeps `veri` and the backup
// folders in memory with the host's rules, and takes fixed answers or failures per command.
// A call to a command the host does not have fails the test.
import komutListesi from '../../../src/main/komut_listesi.json' with { type: 'json' };
import { DERLEME_SURUMU } from './depo.js';

export const HOST_KOMUTLARI = Object.freeze([...komutListesi.komutlar]);
export const EKLENTI_KOMUTLARI = Object.freeze([...komutListesi.sayfanin_eklenti_komutlari]);

const GECERSIZ_AD = 'Geçersiz dosya adı';

function adGecersiz(ad) {
  return typeof ad !== 'string' || ad === '' || ad.includes('/') || ad.includes('\\') || ad.includes('..');
}

// As in the host: the page writes and prunes only its full backups; the data root's other
// folders hold the host's own state.
const yedekKlasoruGecersiz = (klasor) => adGecersiz(klasor) || klasor !== 'yedekler';

// cevaplar: command → value, Error (rejects with its message, as the host's text) or
// function (argumanlar, kabuk) → value or Promise. A given answer replaces the built-in one.
export function sahteKabuk({ cevaplar = {}, dosyalar = {}, yedekler = {} } = {}) {
  const veri = new Map(Object.entries(dosyalar));
  const klasorler = new Map(Object.entries(yedekler).map(([k, v]) => [k, new Map(Object.entries(v))]));
  const cagrilar = [];
  // Kept as well as thrown, since some callers swallow errors (the diagnostics write does).
  const bilinmeyenKomutlar = [];

  const yerlesik = {
    veri_oku: ({ ad }) => {
      if (adGecersiz(ad)) throw GECERSIZ_AD;
      return veri.has(ad) ? veri.get(ad) : null;
    },
    veri_yaz: ({ ad, icerik }) => {
      if (adGecersiz(ad)) throw GECERSIZ_AD;
      veri.set(ad, String(icerik));
      return null;
    },
    veri_hepsini_oku: () => {
      const sonuc = {};
      for (const ad of [...veri.keys()].filter((a) => a.endsWith('.json')).sort()) sonuc[ad] = veri.get(ad);
      return sonuc;
    },
    yedek_yaz: ({ klasor, ad, icerik }) => {
      if (yedekKlasoruGecersiz(klasor) || adGecersiz(ad)) throw GECERSIZ_AD;
      if (!klasorler.has(klasor)) klasorler.set(klasor, new Map());
      klasorler.get(klasor).set(ad, String(icerik));
      return '/sahte/kok/' + klasor + '/' + ad;
    },
    eski_yedekleri_temizle: ({ klasor, tut }) => {
      if (yedekKlasoruGecersiz(klasor)) throw GECERSIZ_AD;
      const k = klasorler.get(klasor);
      if (!k) return null;
      const uzanti = '.vzr';
      const adlar = [...k.keys()].filter((a) => a.endsWith(uzanti)).sort();
      for (const ad of adlar.slice(0, Math.max(0, adlar.length - tut))) k.delete(ad);
      return null;
    },
    veri_koku: () => '/sahte/kok',
    uygulama_surumu: () => DERLEME_SURUMU,
  };

  const cagir = (komut, argumanlar = {}) => {
    cagrilar.push([komut, argumanlar]);
    if (!HOST_KOMUTLARI.includes(komut) && !EKLENTI_KOMUTLARI.includes(komut)) {
      bilinmeyenKomutlar.push(komut);
      throw new Error('Sahte kabuk: ana programda olmayan komut çağrıldı: ' + komut);
    }
    return Promise.resolve().then(() => {
      const c = Object.prototype.hasOwnProperty.call(cevaplar, komut) ? cevaplar[komut] : yerlesik[komut];
      if (c instanceof Error) throw c.message;
      if (typeof c === 'function') return c(argumanlar, kabuk);
      return c === undefined ? null : c;
    });
  };

  const kabuk = { cagir, cagrilar, bilinmeyenKomutlar, veri, klasorler };
  return kabuk;
}
