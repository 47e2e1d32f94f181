// Taking full backups: read every document, write the backup, prune to the newest 30, keep the
// backup status of this run. Never throws; the result is the path or null.
import { depo as kabukDeposu, URUN_ADI } from '../veriKoprusu/index.js';
import { bildir as kitBildir } from '../uygulamaKabugu/ortak/kitKoprusu.js';
import { hataMetni } from '../disaAktarmaYardimcilari/hataMetni.js';
import {
  VARSAYILAN_FIRMA_LISTESI,
  YEDEK_KLASORU,
  SAKLANAN_YEDEK,
  firmaListesiCoz,
  tamYedekBelgesiOlustur,
  tamYedekMetni,
  yedekAdi,
  ayirtEdiciAd,
  yedekDurumuBaslangici,
  yedekBasarili,
  yedekBasarisiz,
  disaridaKalanlarMetni,
} from './kurallar.js';

const ayar = { depo: kabukDeposu, firmaListesi: null, bildir: kitBildir };
let durum = yedekDurumuBaslangici();
const izleyenler = new Set();
const yazilanAdlar = new Set();

// The shell tells once where the current firm list comes from and how it shows toasts.
export function tamYedekBagla({ depo, firmaListesi, bildir } = {}) {
  if (depo) ayar.depo = depo;
  if (firmaListesi !== undefined) ayar.firmaListesi = firmaListesi;
  if (bildir) ayar.bildir = bildir;
}

export function yedekDurumu() {
  return durum;
}

export function yedekDurumunuIzle(fn) {
  izleyenler.add(fn);
  return () => izleyenler.delete(fn);
}

function durumDegisti(yeni) {
  durum = yeni;
  for (const fn of [...izleyenler]) {
    try {
      fn(durum);
    } catch {
      // a broken listener must not break the backup
    }
  }
}

function kitDosyaAdi() {
  const d = typeof window !== 'undefined' ? window.Drovalis : null;
  return d && typeof d.dosyaAdi === 'function' ? d.dosyaAdi : null;
}

function guncelListe(kaynak, dosyalar) {
  const l = typeof kaynak === 'function' ? kaynak() : kaynak;
  if (l && Array.isArray(l.liste)) return l;
  return firmaListesiCoz(dosyalar['firmalar.json']) || VARSAYILAN_FIRMA_LISTESI;
}

async function belgeVeDisaridaKalanlar({ depo, firmaListesi, simdi }) {
  const disarida = [];
  const dosyalar = (await depo.hepsiniOku(disarida)) || {};
  const belge = tamYedekBelgesiOlustur({ firmaListesi: guncelListe(firmaListesi, dosyalar), dosyalar, olusturma: simdi });
  return { belge, disarida };
}

export async function tamYedekBelgesi({ depo = ayar.depo, firmaListesi = ayar.firmaListesi, simdi = new Date() } = {}) {
  return (await belgeVeDisaridaKalanlar({ depo, firmaListesi, simdi })).belge;
}

export async function tamYedekAl(sessiz = false, secenekler = {}) {
  const depo = secenekler.depo || ayar.depo;
  const bildir = secenekler.bildir || ayar.bildir;
  const firmaListesi = secenekler.firmaListesi !== undefined ? secenekler.firmaListesi : ayar.firmaListesi;
  const gosterilir = (m, t) => {
    try {
      bildir(m, t);
    } catch {
      // a broken toast changes nothing
    }
  };
  const haber = (m, t) => {
    if (!sessiz) gosterilir(m, t);
  };
  try {
    const simdi = secenekler.simdi ? new Date(secenekler.simdi) : new Date();
    const { belge, disarida } = await belgeVeDisaridaKalanlar({ depo, firmaListesi, simdi });
    // Reserved before the first await of the write, so two backups in flight never share it.
    const ad = ayirtEdiciAd(yedekAdi(simdi, secenekler.dosyaAdi ?? kitDosyaAdi(), URUN_ADI), yazilanAdlar);
    yazilanAdlar.add(ad);
    const yol = await depo.yedekYaz(YEDEK_KLASORU, ad, tamYedekMetni(belge));
    await depo.eskiYedekleriTemizle(YEDEK_KLASORU, SAKLANAN_YEDEK);
    durumDegisti(yedekBasarili(durum, yol, new Date()));
    haber('Tam yedek alındı: ' + yol, 'basari');
    // Told even for a quiet backup (the closing one too): a document missing from every backup
    // must not go unseen.
    if (disarida.length > 0) gosterilir(disaridaKalanlarMetni(disarida), 'hata');
    return yol;
  } catch (h) {
    const mesaj = hataMetni(h) || 'Bilinmeyen hata';
    durumDegisti(yedekBasarisiz(durum, mesaj));
    haber('Yedek alınamadı: ' + mesaj, 'hata');
    return null;
  }
}

// For tests: a fresh run.
export function yedeklemeyiSifirla() {
  durum = yedekDurumuBaslangici();
  yazilanAdlar.clear();
  izleyenler.clear();
  ayar.depo = kabukDeposu;
  ayar.firmaListesi = null;
  ayar.bildir = kitBildir;
}
