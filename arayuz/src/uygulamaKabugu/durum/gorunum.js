// What the frame draws, worked out from the shell's state: the active firm and its kind, its
// visible pages, whether its documents are in, the summary's records. Each derived list stays
// the same object while what it comes from is the same, so the pages' memos hold.
import { gorunurSekmeler, ozetKayitlariniBirlestir, ozetOkunamayanlari } from '../belgeKurallari.js';
import { gosterilenAd } from '../firmaListesi.js';

// The choice whose year's records are in hand: the firm and the year.
export const kayitSecimiAnahtari = (firmaId, yil) => firmaId + '/' + yil;

// `hesapla` with the last arguments and answer kept: the same arguments answer the same object.
function hatirla(hesapla) {
  let son = null;
  let sonuc;
  return (...a) => {
    if (!son || son.length !== a.length || a.some((x, i) => !Object.is(x, son[i]))) {
      son = a;
      sonuc = hesapla(...a);
    }
    return sonuc;
  };
}

// Answers the snapshot of the state `oku()` answers: the same object while the state is the
// same. turBul(tur) → the kind's descriptor; yetkiler: the shell's flags; buYil() → the
// calendar year; ozetDosyaAdi(firmaId, yil) → the file name of a summary year; vkn(firmaId) → its VKN.
export function gorunumHesabi({ oku, turBul, yetkiler, buYil, ozetDosyaAdi, vkn }) {
  const gorunur = hatirla((tur) => gorunurSekmeler(tur.sekmeler, yetkiler));
  const ozetKayitlar = hatirla((bu, yil, kayitlar, okunan) => ozetKayitlariniBirlestir(bu, yil, kayitlar, okunan));
  const ozetOkunamayanlar = hatirla((bu, yil, hata, okunan, aktif) => ozetOkunamayanlari(bu, yil, hata, okunan, (y) => ozetDosyaAdi(aktif, y)));

  const hesapla = hatirla((d) => {
    const aktifFirma = d.firmalar.find((f) => f.id === d.aktif) || null;
    const tur = turBul(aktifFirma ? aktifFirma.tur : 'genel');
    const bu = buYil();
    const ayarlarHazir = !!d.aktif && d.ayarSahibi === d.aktif && !!d.ayarlar;
    return {
      ...d,
      aktifFirma,
      tur,
      gorunur: gorunur(tur),
      ayarlarHazir,
      // The first state worth drawing: the frame with the active firm's settings, or a failed read.
      ilkDurumHazir: ayarlarHazir || d.okumaHatasi,
      // Settings of the active firm that could not be read: the pages wait, restore stays open.
      ayarOkumaHatasi: !ayarlarHazir && d.okunamayan.ayarlar ? d.okunamayan.ayarlar : null,
      firmaAdi: gosterilenAd(d.ayarSahibi === d.aktif ? d.ayarlar : null, aktifFirma),
      vkn: d.aktif ? vkn(d.aktif) : '',
      kayitYukleniyor: d.kayitAnahtar !== kayitSecimiAnahtari(d.aktif, d.yil),
      // The year's records that could not be read: { dosya, hata } or null.
      kayitOkumaHatasi: d.okunamayan.kayitlar,
      ozetKayitlar: ozetKayitlar(bu, d.yil, d.kayitlar, d.ozetOkunan),
      // The summary's documents that did not read, by file name: its dashboard says so.
      ozetOkunamayanlar: ozetOkunamayanlar(bu, d.yil, d.okunamayan.kayitlar, d.ozetOkunan, d.aktif),
    };
  });
  return () => hesapla(oku());
}
