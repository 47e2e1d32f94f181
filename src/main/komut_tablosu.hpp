#pragma once
// The command table's rows. Each domain (data, backups, folders and printing, links, dialogs,
// ...) offers its own rows next to its bodies; the handler joins them into the one table.
//
// A domain adds its rows so: a function `KomutSatirlari <alan>_komut_satirlari()` in the
// domain's own file, declared below, and its name in ALANLAR in komut_isleyici.cpp. A row is
// {"name", Tur::Esz or Tur::Asenkron, [](Baglam& b) { ...take args...; return yanit(body(...)); }}.
// Take arguments one per statement, in the order the page documents them: the first missing or
// mistyped one is the one reported. Bodies stay plain functions over their arguments.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kabuk/arayuz.hpp"
#include "platform/sonuc.hpp"

namespace zr {

using kabuk::Json;

// A missing or mistyped argument: ends the command before its body runs.
struct ArgumanHatasi {
  std::string metin;
};

// What a command sees of one request.
class Baglam {
 public:
  Baglam(kabuk::Uygulama& u, const kabuk::Istek& i) : uygulama(u), istek(i) {}

  kabuk::Uygulama& uygulama;
  const kabuk::Istek& istek;

  // The text argument itself, not a copy: a request may carry a whole backup.
  const std::string& metin(std::string_view anahtar) const;
  std::uint64_t isaretsiz(std::string_view anahtar) const;
  // A boolean the page may leave out: missing or null is false.
  bool secimli_mantiksal(std::string_view anahtar) const;

  // The argument's JSON value; throws ArgumanHatasi when the key is missing.
  const Json& al(std::string_view anahtar) const;
  [[noreturn]] void hata(std::string_view anahtar, const std::string& neden) const;
};

inline SonucT<Json> yanit(Sonuc s) {
  if (!s) return std::unexpected(std::move(s.error()));
  return Json(nullptr);
}
template <class T>
SonucT<Json> yanit(SonucT<T> s) {
  if (!s) return std::unexpected(std::move(s.error()));
  return Json(std::move(*s));
}
inline SonucT<Json> yanit(std::string s) { return Json(std::move(s)); }

enum class Tur { Esz, Asenkron };  // runs inside the handler / as a task

struct KomutSatiri {
  std::string_view ad;
  Tur tur;
  SonucT<Json> (*govde)(Baglam&);
};
using KomutSatirlari = std::vector<KomutSatiri>;

// The domains.
KomutSatirlari veri_komut_satirlari();      // main/veri_komutlari.cpp
KomutSatirlari yedek_komut_satirlari();     // main/yedek_komutlari.cpp
KomutSatirlari klasor_komut_satirlari();    // main/klasor_komutlari.cpp
KomutSatirlari baglanti_komut_satirlari();  // main/baglantilar.cpp
KomutSatirlari pencere_komut_satirlari();   // main/dosya_pencereleri.cpp
KomutSatirlari guncelleme_komut_satirlari();  // main/guncelleme_komut_satirlari.cpp
KomutSatirlari eski_komut_satirlari();      // main/eski_komutlari.cpp

// The joined table (built once).
const KomutSatirlari& komut_tablosu();
// Joins domains' rows; refuses a duplicate name, a row without a body and a name the handler
// could never recognise (outside 8 to 28 bytes).
SonucT<KomutSatirlari> satirlari_birlestir(const std::vector<KomutSatirlari>& alanlar);

}  // namespace zr
