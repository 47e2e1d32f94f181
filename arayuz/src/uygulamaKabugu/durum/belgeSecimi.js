// The documents of the active choice (firm and year) in the shell's state: the settings and the
// year's records through the loader (retries, stale answers dropped), and the summary years,
// read again whenever the choice changes or a reload asks.
import { firmaAnahtari, anahtarDosyaAdi } from '../../veriKoprusu/anahtarlar.js';
import { belgeYukleyici } from '../belgeYukleyici.js';
import { ozetYillari, ozetYiliniCoz, yayinlanacakAyarlar } from '../belgeKurallari.js';
import { kayitSecimiAnahtari } from './gorunum.js';

export const ayarAnahtari = (id) => firmaAnahtari(id, 'ayarlar');
export const kayitAnahtari = (id, yil) => firmaAnahtari(id, 'zraporu', yil);

// The choice whose summary years are in hand: the firm, the year and the reload counter.
const ozetSecimiAnahtari = (firmaId, yil, govdeSurumu) => kayitSecimiAnahtari(firmaId, yil) + '/' + govdeSurumu;

// The summary years of a choice, by year, without retry: no file is an empty array, a failed
// read or a damaged document null.
export function ozetYillariniOku(depo, firmaId, buYil, yil) {
  return Promise.all(
    ozetYillari(buYil, yil).map((y) =>
      Promise.resolve()
        .then(() => depo.oku(kayitAnahtari(firmaId, y)))
        .then(ozetYiliniCoz, () => null)
        .then((d) => [y, d]),
    ),
  ).then((ciftler) => Object.fromEntries(ciftler));
}

const ayniHata = (a, b) => a === b || (!!a && !!b && a.dosya === b.dosya && a.hata === b.hata);

// kutu: the shell's state; ortam: { depo, turBul, buYil }; bildir(metin, tur); vkn: the VKN
// cache; yayinla(firmaId, yama): how the loader's answers reach the state (a firm switch holds
// those of the firm it waits for).
export function belgeSecimi({ kutu, ortam, bildir, vkn, yayinla }) {
  const yukleyici = belgeYukleyici({
    depo: ortam.depo,
    anahtarlar: { ayarlar: ayarAnahtari, kayitlar: kayitAnahtari, dosyaAdi: anahtarDosyaAdi },
    bildir,
    hataOldu: () => kutu.degistir({ okumaHatasi: true }),
    okumaDurumu: (belge, hata) =>
      kutu.degistir((d) => (ayniHata(d.okunamayan[belge], hata) ? null : { okunamayan: { ...d.okunamayan, [belge]: hata } })),
    yayinla: {
      ayarlar: (firmaId, belge) => {
        const f = kutu.oku().firmalar.find((x) => x.id === firmaId);
        const a = yayinlanacakAyarlar(ortam.turBul(f ? f.tur : 'genel'), f, belge);
        vkn.ayarlardan(firmaId, a);
        yayinla(firmaId, { ayarlar: a, ayarSahibi: firmaId });
      },
      kayitlar: (firmaId, y, dizi) => yayinla(firmaId, { kayitlar: dizi, kayitAnahtar: kayitSecimiAnahtari(firmaId, y) }),
    },
  });

  // What the loader and the summary were last asked for: only a new choice reads. (Asked again
  // for the same choice, the loader would take back the reads of a switch that waits.)
  let sonSecim = null;
  let sonOzet = null;

  // Run at every change of the state.
  function secimIzle() {
    const d = kutu.oku();
    if (!d.listeOkundu || !d.aktif) return;
    const s = kayitSecimiAnahtari(d.aktif, d.yil);
    if (s !== sonSecim) {
      sonSecim = s;
      yukleyici.sec(d.aktif, d.yil);
    }
    const o = ozetSecimiAnahtari(d.aktif, d.yil, d.govdeSurumu);
    if (o === sonOzet) return;
    sonOzet = o;
    ozetYillariniOku(ortam.depo, d.aktif, ortam.buYil(), d.yil).then((okunan) => {
      if (sonOzet === o) kutu.degistir({ ozetOkunan: okunan });
    });
  }

  return {
    yukleyici,
    secimIzle,
    // The summary years of this choice are in hand already (read by the start or a switch).
    ozetOkundu: (firmaId, yil, govdeSurumu) => {
      sonOzet = ozetSecimiAnahtari(firmaId, yil, govdeSurumu);
    },
    setYil: (y) => kutu.degistir({ yil: Number(y) }),
    // A restore or import replaced documents: read them again and rebuild the pages.
    yenidenYukle() {
      kutu.degistir((d) => ({ govdeSurumu: d.govdeSurumu + 1 }));
      return yukleyici.yenidenOku();
    },
  };
}
