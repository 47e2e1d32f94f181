// The firm picker (the firm card, the settings page): the firms with their VKNs, the active one
// chosen, the way to manage firms and to add one; a firm chosen there is switched to.
import { SON_FIRMALAR_ANAHTARI } from '../firmaListesi.js';

// kutu: the shell's state; ortam: { firmaSecici(secenekler) → { id } | null }; firmaSec(id) →
// bool: the switch; secici: { hazirla() (completes the VKNs), satirlar(firmalar), yonet(),
// yeniFirma() }.
export function firmaSecicisi({ kutu, ortam, firmaSec, secici }) {
  // The firm picker keeps the page as it is (inert, the focus away) until the new firm's is
  // drawn, through `secilinceBirak`: made usable and focused at once, the whole old page was
  // restyled (tens of ms on a station's) only to be replaced. Nothing typed meanwhile lands in
  // the old firm's page.
  let birak = null;
  async function ac() {
    await secici.hazirla();
    const d = kutu.oku();
    let b = null;
    const secilen = await ortam.firmaSecici({
      firmalar: secici.satirlar(d.firmalar),
      sonKullanilanlarAnahtari: SON_FIRMALAR_ANAHTARI,
      seciliId: d.aktif,
      yonetUrl: secici.yonet,
      yeniFirma: secici.yeniFirma,
      secilinceBirak: (x) => {
        b = x;
      },
    });
    if (!secilen) return;
    if (!b) {
      firmaSec(secilen.id);
      return;
    }
    // Set before the switch, whose drawing may come before its answer. A switch overtaken by a
    // later choice lets go at once; the later one waits for its page.
    if (birak) birak();
    birak = b;
    if (!(await firmaSec(secilen.id)) && birak === b) {
      birak = null;
      b();
    }
  }

  return {
    ac,
    // The page of the firm now active is drawn: the picker lets it go.
    cizildi() {
      const b = birak;
      birak = null;
      if (b) b();
    },
  };
}
