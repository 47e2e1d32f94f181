// The audit log's writer and readers. Writes are best-effort and go through one queue for the
// whole page; a log that cannot be read is never written over, and a damaged one is kept
// under another name before the first new entry.
import { ANAHTAR_FIRMALAR, ANAHTAR_ISLEM_GECMISI } from '../veriKoprusu/anahtarlar.js';
import { hataMetni } from '../disaAktarmaYardimcilari/hataMetni.js';
import {
  kodKabulMu,
  islemKaydiOlustur,
  saklananlar,
  gunlukCoz,
  firmaAdiBul,
} from './kurallar.js';

let bagliDepo = null;
let kuyruk = Promise.resolve();

// The bridge hands its store over once when the application loads; until then writes drop.
export function islemGecmisiBagla(depo) {
  bagliDepo = depo || null;
}

const iki = (n) => String(n).padStart(2, '0');
function damga(t) {
  return t.getFullYear() + iki(t.getMonth() + 1) + iki(t.getDate()) + '-' + iki(t.getHours()) + iki(t.getMinutes()) + iki(t.getSeconds());
}

// Keeps the damaged text beside the log under a name that is not in use yet.
async function kenaraKoy(depo, metin, simdi) {
  const temel = 'islem-gecmisi-bozuk-' + damga(simdi);
  for (let n = 1; ; n++) {
    const anahtar = n === 1 ? temel : temel + '-' + n;
    if ((await depo.oku(anahtar)) === null) {
      await depo.yaz(anahtar, metin);
      return;
    }
  }
}

async function kaydiYaz(depo, kod, alanlar) {
  const firmaId = alanlar?.firmaId ? String(alanlar.firmaId) : '';
  let firmaAdi;
  if (firmaId) {
    try {
      firmaAdi = firmaAdiBul(await depo.oku(ANAHTAR_FIRMALAR), firmaId);
    } catch {
      firmaAdi = undefined;
    }
  }
  // A rejected read drops this entry: the log may hold a year of entries we cannot see.
  const metin = await depo.oku(ANAHTAR_ISLEM_GECMISI);
  let eski = gunlukCoz(metin);
  if (eski === null) {
    await kenaraKoy(depo, metin, new Date());
    eski = [];
  }
  const simdi = new Date();
  const yeni = saklananlar(eski, simdi);
  yeni.push(islemKaydiOlustur(kod, alanlar || {}, { zaman: simdi, firmaAdi }));
  await depo.yaz(ANAHTAR_ISLEM_GECMISI, JSON.stringify(yeni));
}

// Never throws, never shows anything.
export function islemKaydet(kod, alanlar = {}) {
  try {
    if (!kodKabulMu(kod) || !bagliDepo) return;
    const depo = bagliDepo;
    kuyruk = kuyruk.then(() => kaydiYaz(depo, kod, alanlar)).catch(() => {});
  } catch {
    // best-effort
  }
}

// Resolves once every write queued so far has ended.
export function islemGecmisiBekle() {
  return kuyruk;
}

// {kayitlar, hata}: hata is the reason the viewer shows nothing (unreadable or damaged).
export async function islemGecmisiniYukle(depo = bagliDepo) {
  if (!depo) return { kayitlar: [], hata: null };
  let metin;
  try {
    metin = await depo.oku(ANAHTAR_ISLEM_GECMISI);
  } catch (h) {
    return { kayitlar: [], hata: 'İşlem geçmişi okunamadı: ' + hataMetni(h) };
  }
  const kayitlar = gunlukCoz(metin);
  if (kayitlar === null) {
    return {
      kayitlar: [],
      hata: 'İşlem geçmişi dosyası bozuk; gösterilemiyor. Dosya silinmez, sonraki kayıttan önce ayrı bir adla saklanır.',
    };
  }
  return { kayitlar, hata: null };
}

export async function islemGecmisiOku(depo = bagliDepo) {
  return (await islemGecmisiniYukle(depo)).kayitlar;
}
