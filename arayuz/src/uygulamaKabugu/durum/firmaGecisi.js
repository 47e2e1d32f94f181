// A firm switch: the new firm's documents, summary years, the documents its body reads as it
// mounts and its kind's code are read first, and the switch lands in one change of the state
// with all of them, without a loading look between. A slow disk holds it up no longer than
// GECIS_EN_COK_BEKLEME_MS; a later choice made meanwhile wins.
import { enFazlaBekle } from '../enFazlaBekle.js';
import { firmaDegisinceBolum, firmaDegisinceSekme, gorunurSekmeler } from '../belgeKurallari.js';
import { SON_FIRMALAR_ANAHTARI } from '../firmaListesi.js';
import { ozetYillariniOku } from './belgeSecimi.js';

export const GECIS_EN_COK_BEKLEME_MS = 150;

// The documents the new kind's body reads as it mounts, read ahead into `hedef` (key → text); a
// read that fails is left out, so the body reads it itself and reports it.
function oncedenOku(depo, tur, firmaId, yil, hedef) {
  const anahtarlar = tur.oncedenOkunacaklar ? tur.oncedenOkunacaklar(firmaId, yil) : [];
  return Promise.all(
    anahtarlar.map((a) =>
      Promise.resolve()
        .then(() => depo.oku(a))
        .then(
          (metin) => hedef.set(a, metin),
          () => {},
        ),
    ),
  );
}

// kutu: the shell's state; ortam: { depo, turBul, govdeHazirla, buYil, ayrilmaSorusu,
// firmaKullanildi }; secim: the active choice's documents (belgeSecimi); yetkiler: the shell's
// flags; listeyiKaydet(liste, aktif).
export function firmaGecisi({ kutu, ortam, secim, yetkiler, listeyiKaydet }) {
  // Counts switches, so that one overtaken while it waited does nothing.
  let sayac = 0;
  // The firm a switch waits for, and what the loader answered for it meanwhile (a state patch,
  // kept for the switch itself: published at once it would leave the old firm's page without
  // its settings for a frame).
  let hedef = null;
  let tutulan = null;
  // What the switch read ahead for the new firm's body, kept until the page that mounts it is
  // drawn (`cizildi`).
  let onceden = null;

  function yayinla(firmaId, yama) {
    if (hedef !== null && firmaId === hedef && kutu.oku().aktif !== firmaId) tutulan = { ...tutulan, ...yama };
    else kutu.degistir(yama);
  }

  // Answers true once the new firm is active, false when nothing changed.
  async function firmaSec(id) {
    if (!id) return false;
    const d = kutu.oku();
    if (id === d.aktif) {
      // Back to the active firm while a switch still waits: that switch is dropped.
      if (hedef !== null) {
        sayac += 1;
        hedef = null;
        tutulan = null;
        secim.yukleyici.sec(d.aktif, d.yil);
      }
      return false;
    }
    if (!(await ortam.ayrilmaSorusu())) return false;
    const { firmalar, yil } = kutu.oku();
    const f = firmalar.find((x) => x.id === id);
    if (!f) return false;
    const yeniTur = ortam.turBul(f.tur);
    const n = ++sayac;
    hedef = id;
    tutulan = null;
    let ozet = null;
    const okunan = new Map();
    await enFazlaBekle(
      Promise.all([
        Promise.resolve()
          .then(() => ortam.govdeHazirla(yeniTur))
          .catch(() => {}),
        secim.yukleyici.sec(id, yil, { birlikte: true }),
        ozetYillariniOku(ortam.depo, id, ortam.buYil(), yil).then((o) => {
          ozet = o;
        }),
        oncedenOku(ortam.depo, yeniTur, id, yil, okunan),
      ]),
      GECIS_EN_COK_BEKLEME_MS,
    );
    if (n !== sayac) return false;
    // Only what was in hand at the switch: a read that finishes later is never handed over.
    onceden = okunan.size ? new Map(okunan) : null;
    const simdi = kutu.oku();
    // (a year chosen meanwhile reads its own)
    const ozetHazir = ozet && simdi.yil === yil;
    if (ozetHazir) secim.ozetOkundu(id, yil, simdi.govdeSurumu);
    const yama = {
      ...tutulan,
      ...(ozetHazir ? { ozetOkunan: ozet } : null),
      aktif: id,
      ayarKirli: false,
      sekme: firmaDegisinceSekme(simdi.sekme, gorunurSekmeler(yeniTur.sekmeler, yetkiler)),
      ayarBolumu: firmaDegisinceBolum(simdi.ayarBolumu),
    };
    hedef = null;
    tutulan = null;
    kutu.degistir(yama);
    ortam.firmaKullanildi(id, SON_FIRMALAR_ANAHTARI);
    listeyiKaydet(simdi.firmalar, id);
    return true;
  }

  return {
    yayinla,
    firmaSec,
    oncedenOkunan: (anahtar) => onceden?.get(anahtar),
    // The page of the firm now active is drawn: what was read ahead for it is no longer handed.
    cizildi() {
      onceden = null;
    },
  };
}
