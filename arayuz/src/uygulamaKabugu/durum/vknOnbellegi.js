// The VKN of each firm (`vergiNo` of its settings, "" when unknown), for the firm card, the
// firm picker and the settings page's duplicate check. The active firm's comes with its
// settings; the others' are read when the picker or the check first needs them.
import { ayarMetniniCoz } from '../belgeKurallari.js';
import { firmaAnahtari } from '../../veriKoprusu/anahtarlar.js';

// depo: the document store; durum() → { firmalar, aktif } as they stand.
export function vknOnbellegi(depo, durum) {
  const vknler = new Map();
  const firmalar = () => durum().firmalar;

  // Reads the settings of every firm not yet known; an unreadable one has no VKN.
  async function tamamla() {
    await Promise.all(
      firmalar()
        .filter((f) => !vknler.has(f.id))
        .map(async (f) => {
          let vkn = '';
          try {
            const a = ayarMetniniCoz(await depo.oku(firmaAnahtari(f.id, 'ayarlar')));
            vkn = a && a.vergiNo ? String(a.vergiNo) : '';
          } catch {
            vkn = '';
          }
          vknler.set(f.id, vkn);
        }),
    );
  }

  return {
    tamamla,
    vkn: (id) => vknler.get(id) || '',
    // from the firm's settings as published or saved (none yet for a new firm)
    ayarlardan: (id, ayarlar) => vknler.set(id, String((ayarlar && ayarlar.vergiNo) || '')),
    unut: (id) => vknler.delete(id),
    // The VKNs of every firm but the active one, non-empty ones only.
    async digerleri() {
      await tamamla();
      const { firmalar: liste, aktif } = durum();
      return liste
        .filter((f) => f.id !== aktif)
        .map((f) => vknler.get(f.id) || '')
        .filter(Boolean);
    },
  };
}
