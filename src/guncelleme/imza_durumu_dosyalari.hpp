#pragma once
// The signature state on disk: `imza-durumu.json` and the pending state an install leaves.
#include <filesystem>
#include <optional>
#include <string>

#include "imza_kurallari/imza_durumu.hpp"
#include "platform/sonuc.hpp"

namespace zr {

namespace fs = std::filesystem;

inline constexpr const char* DURUM_DOSYASI = "imza-durumu.json";
inline constexpr const char* BEKLEYEN_DURUM_DOSYASI = "imza-durumu-bekleyen.json";

// The data root's `guncelleme` folder; not created here.
fs::path guncelleme_klasoru(const fs::path& veri_koku);

// Strict: the first fault as the complete error text. A missing file passes.
Sonuc durum_dogrula(const fs::path& klasor);
// Lenient, never fails: a missing or broken file counts as null; the built-in entries are added.
ImzaDurumu durum_oku(const fs::path& klasor);
Sonuc durum_yaz(const fs::path& klasor, const ImzaDurumu& durum);
Sonuc bekleyen_durumu_yaz(const fs::path& klasor, const ImzaDurumu& durum, std::string_view surum);

// Leading "v" characters do not count when versions are compared.
std::string_view v_onekisiz(std::string_view surum);

}  // namespace zr
