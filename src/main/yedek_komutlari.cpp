/*
 * Writes the page's full backups, prunes the old ones and ties these bodies, with the opening of
 * encrypted backups, to their command names. Both bodies check the folder name before they touch
 * the disk and pass on the first error they meet.
 */
#include "main/yedek_komutlari.hpp"

#include "main/komut_tablosu.hpp"
#include "main/sifreli_yedek.hpp"

namespace zr {

namespace {

// The page writes and prunes only its full backups. The other folders of the data root
// (`guncelleme`, `gunluk`, the root itself) hold the host's own state, which the page must not
// overwrite or prune.
SonucT<std::string> yedek_klasoru_denetle(std::string_view klasor) {
  auto k = dosya_adi_denetle(klasor);
  if (!k) return k;
  if (*k != "yedekler") return std::unexpected(std::string("Geçersiz dosya adı"));
  return k;
}

}  // namespace

// Both names are checked before the folder is made, so a refused name leaves nothing on disk. The
// result is the path as text, repaired to valid UTF-8 where needed.
SonucT<std::string> yedek_yaz(std::string_view klasor, std::string_view ad, std::string_view icerik) {
  auto k = yedek_klasoru_denetle(klasor);
  if (!k) return std::unexpected(k.error());
  auto a = dosya_adi_denetle(ad);
  if (!a) return std::unexpected(a.error());
  auto yer = veri_alt_klasoru(*k);
  if (!yer) return std::unexpected(yer.error());
  fs::path yol = *yer / *a;
  if (auto s = atomik_yaz(yol, icerik); !s) return std::unexpected(s.error());
  return yol_metni(yol);
}

Sonuc eski_yedekleri_temizle(std::string_view klasor, std::uint64_t tut) {
  auto k = yedek_klasoru_denetle(klasor);
  if (!k) return std::unexpected(k.error());
  auto yer = veri_alt_klasoru(*k);
  if (!yer) return std::unexpected(yer.error());
  // Only ".vzr" entries are listed, so other files neither count towards `tut` nor get deleted.
  auto yedekler = yedek_dosyalari(*yer);
  if (!yedekler) return std::unexpected(yedekler.error());
  // With five backups and `tut` 3, the two whose names sort first go; if one of them was written
  // last, it stays and the next in order goes instead. `tut` 0 keeps none.
  eskileri_buda(std::move(*yedekler), static_cast<std::size_t>(tut));
  return {};
}

// `sifreli_yedegi_ac` alone is `Asenkron`: it waits for the decoding and must be called on a task.
KomutSatirlari yedek_komut_satirlari() {
  return {
      {"yedek_yaz", Tur::Esz, [](Baglam& b) { auto klasor = b.metin("klasor"); auto ad = b.metin("ad"); const auto& icerik = b.metin("icerik"); return yanit(yedek_yaz(klasor, ad, icerik)); }},
      {"eski_yedekleri_temizle", Tur::Esz, [](Baglam& b) { auto klasor = b.metin("klasor"); auto tut = b.isaretsiz("tut"); return yanit(eski_yedekleri_temizle(klasor, tut)); }},
      {"sifreli_yedegi_ac", Tur::Asenkron, [](Baglam& b) { auto veri = b.metin("veri"); auto sifre = b.metin("sifre"); return yanit(sifreli_yedegi_ac(b.uygulama, std::move(veri), std::move(sifre))); }},
  };
}

}  // namespace zr
