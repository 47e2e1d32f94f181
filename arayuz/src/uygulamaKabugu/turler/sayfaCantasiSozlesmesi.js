// The contract of the pages' bag: what the shell hands a firm kind's body as `b` (Govde({ b,
// sekme })), and what `b.ayarlarProps` hands the settings page. A body reads these members and
// nothing else of the shell; the shell builds the bag afresh at every render (cerceve/sayfaCantasi.js).
//
// The bag `b`:
//   ayarlar, ayarlariKaydet(ayarlar)   the active firm's settings (normalised by its kind) and
//                                      their save; a body is drawn only once they are in
//   kayitlar                           the Z reports of the selected year, as stored
//   kayitlariKaydet(dizi) → bool       saves the whole year; refused while it is not yet read
//   kayitYukleniyor                    true while the selected year's records are not read
//   kayitOkumaHatasi                   { dosya, hata } when that year's file could not be read, else null
//   oncedenOkunan(anahtar) → text      a document a firm switch read ahead for the mounting body
//                                      (undefined when it did not: the body reads it itself)
//   ozetKayitlar                       Z reports of the previous and the current calendar year
//   ozetOkunamayanlar                  file names of those years that could not be read
//   yil, setYil(yil)                   the selected year and its choice
//   flashMesaj(metin, tur?)            a toast; without a kind the words decide (mesajTuru)
//   aktifFirma                         the active firm's id
//   sekme, setSekme(id) → bool         the page drawn, and going to another (after the leave question)
//   yedekDurumu, tamYedekAl(sessiz?)   the last full backup's state, and taking one (→ path or null)
//   ayarlarProps                       everything the settings page needs (below)
//   ayarBolumu, setAyarBolumu(id)      the settings section and its choice
//   kullanici, yonetici, yetkiler      null, true, the shell's flags (YETKILER)
//   depo                               the document store, for the kind's own documents
//   simdi() → Date                     the pages' clock
//   AyarlarSayfasi                     the settings page component: a body draws it, with
//                                      `b.ayarlarProps`, for sekme "ayarlar"
//
// The settings page's properties `b.ayarlarProps`:
//   ayarlar, onKaydet, kaydetmedenOnce, ayarBolumleri    settings, their save, the kind's step
//                                      before saving (or null), the kind's sections
//   surumBilgisi { yuklu, onceki }, guncellemeBolumu (the update client's, or null)
//   firmalar, aktifFirma, turAdi, onFirmaSil(id), onFirmaEkle(), onFirmaSecimi(), digerVknler() → [vkn]
//   kayitlar, yil, yedekDurumu, onTamYedek(sessiz?), onYedektenYukle(belge?, secenekler?)
//   eskiKokler, tasimaBilgisi, onEskidenAl, onEskiKaldir   import from the older programs
//                                      (the last three null while there is none)
//   bolum, setBolum(id), onKirli(kirli)    the section shown, its choice, the unsaved-changes flag
//   kullanici, yonetici, yetkiler, flashMesaj, depo
//   tema, onTema(tema), onKilavuz(), onSorunBildir() (or null)
//
// Kinds below: a value of that kind; "?" after it: or null; "yok": always null.

export const SAYFA_CANTASI = Object.freeze({
  ayarlar: 'nesne',
  ayarlariKaydet: 'islev',
  kayitlar: 'dizi',
  kayitlariKaydet: 'islev',
  kayitYukleniyor: 'mantik',
  kayitOkumaHatasi: 'nesne?',
  oncedenOkunan: 'islev',
  ozetKayitlar: 'dizi',
  ozetOkunamayanlar: 'dizi',
  yil: 'sayi',
  setYil: 'islev',
  flashMesaj: 'islev',
  aktifFirma: 'metin',
  sekme: 'metin',
  setSekme: 'islev',
  yedekDurumu: 'nesne',
  tamYedekAl: 'islev',
  ayarlarProps: 'nesne',
  ayarBolumu: 'metin',
  setAyarBolumu: 'islev',
  kullanici: 'yok',
  yonetici: 'mantik',
  yetkiler: 'nesne',
  depo: 'nesne',
  simdi: 'islev',
  AyarlarSayfasi: 'islev',
});

export const AYARLAR_SAYFASI_OZELLIKLERI = Object.freeze({
  ayarlar: 'nesne',
  onKaydet: 'islev',
  kaydetmedenOnce: 'islev?',
  ayarBolumleri: 'dizi',
  surumBilgisi: 'nesne',
  guncellemeBolumu: 'nesne?',
  firmalar: 'dizi',
  aktifFirma: 'metin',
  turAdi: 'metin',
  onFirmaSil: 'islev',
  kayitlar: 'dizi',
  yil: 'sayi',
  yedekDurumu: 'nesne',
  onTamYedek: 'islev',
  onYedektenYukle: 'islev',
  eskiKokler: 'dizi',
  tasimaBilgisi: 'nesne?',
  onEskidenAl: 'islev?',
  onEskiKaldir: 'islev?',
  bolum: 'metin',
  setBolum: 'islev',
  onKirli: 'islev',
  kullanici: 'yok',
  yonetici: 'mantik',
  yetkiler: 'nesne',
  flashMesaj: 'islev',
  tema: 'metin',
  onTema: 'islev',
  onKilavuz: 'islev',
  onSorunBildir: 'islev?',
  onFirmaEkle: 'islev',
  onFirmaSecimi: 'islev',
  digerVknler: 'islev',
  depo: 'nesne',
});

function turu(v) {
  if (v === null) return 'yok';
  if (Array.isArray(v)) return 'dizi';
  return { function: 'islev', object: 'nesne', number: 'sayi', string: 'metin', boolean: 'mantik' }[typeof v] || typeof v;
}

// How `nesne` differs from `sozlesme`: a text per missing member, member of another kind, and
// member the contract does not name. Empty when it fulfils it.
export function sozlesmeFarklari(nesne, sozlesme) {
  const farklar = [];
  for (const [ad, beklenen] of Object.entries(sozlesme)) {
    if (!(ad in nesne)) {
      farklar.push(ad + ': yok');
      continue;
    }
    const t = turu(nesne[ad]);
    const uyar = t === beklenen.replace('?', '') || (t === 'yok' && beklenen.endsWith('?'));
    if (!uyar) farklar.push(ad + ': ' + t + ', beklenen ' + beklenen);
  }
  for (const ad of Object.keys(nesne)) if (!(ad in sozlesme)) farklar.push(ad + ': sözleşmede yok');
  return farklar;
}
