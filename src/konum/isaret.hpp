#pragma once
// The migration marker konum-tasima.json at the top of the new data root.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "konum/konum.hpp"
#include "platform/sonuc.hpp"

namespace zr {

struct DosyaBilgisi {
  std::string ad;  // relative to the listed root, components joined by "/"
  std::uint64_t boyut = 0;
  bool operator==(const DosyaBilgisi&) const = default;
};

struct Isaret {
  std::string kaynak;
  std::string hedef;
  std::string tarih;
  std::string urunSurumu;
  std::string yontem;  // "yeniden-adlandirma", "kopya", "ikisi-dolu", "bilinmiyor"
  std::vector<DosyaBilgisi> dosyalar;
  std::optional<std::string> eskiKlasor;
  std::optional<std::string> bosIlkAcilis;
  std::optional<std::string> eskiVeriBildirimi;
  bool operator==(const Isaret&) const = default;
};

inline constexpr std::string_view ISARET_ADI = "konum-tasima.json";

// RFC 3339 local time with its offset; a fraction only when there is one (3, 6 or 9 digits).
std::string zaman_metni(std::chrono::system_clock::time_point an, long utc_farki_saniye);

Isaret isaret_olustur(const Kokler& kokler, std::string yontem, std::vector<DosyaBilgisi> dosyalar,
                      const std::optional<fs::path>& bos_ilk_acilis);
std::string isaret_metni(const Isaret& isaret);
// Through konum-tasima.json.tmp; the error is the system's text.
Sonuc isaret_yaz(const fs::path& klasor, const Isaret& isaret);
// Removes the temporary of a marker write cut short (a plain file only; a folder or link of
// that name stays), saying so in the log.
void yarim_isaret_yazimini_kaldir(const fs::path& klasor, Gunluk& gunluk);
// Null when the text is not a readable marker.
std::optional<Isaret> isaret_cozumle(std::string_view metin);

// A start that finds the marker: finishes a copy whose old folder kept its name, or reports
// data in the old root once.
KonumKarari tasima_sonrasi_denetle(const Kokler& kokler, Gunluk& gunluk);

}  // namespace zr
