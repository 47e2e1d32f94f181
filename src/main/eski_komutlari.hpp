#pragma once
// The two older programs' data folders: the fixed table, the owner check and the four commands
// through which the import finds, reads, copies from and recycles them. The page names a folder
// only by its table text ("C:\Munelka"); the host alone maps it onto the Wine prefix's drive C.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "kabuk/arayuz.hpp"
#include "platform/sonuc.hpp"

namespace zr {

namespace fs = std::filesystem;
using kabuk::Json;

struct EskiSurum {
  std::string_view yol;  // as the page sends it back
  std::string_view tur;
  std::string_view ad;
};

inline constexpr std::array<EskiSurum, 2> eski_kokler = {{
    {"C:\\Selvora", "akaryakit", "Selvora"},
    {"C:\\Munelka", "genel", "Munelka"},
}};

inline constexpr std::string_view BILINMEYEN_KAYNAK = "Bilinmeyen kaynak klasörü";
inline constexpr std::string_view SAHIP_HATASI =
    "Eski programın klasörü bu kullanıcı hesabına ya da yöneticilere ait değil; güvenlik nedeniyle içe alınmadı.";

// Where a table folder really lies.
fs::path eski_kok_yolu(const EskiSurum& satir);

// The table row for `yol`: same length, ASCII letters without case; nothing else is normalised.
const EskiSurum* eski_kok_satiri(std::string_view yol);
// The row for `yol` whose folder passes the owner check, or the error text.
SonucT<const EskiSurum*> eski_koku_dogrula(std::string_view yol);

// No link, owner root or the running user; any failure is a no.
bool sahibi_guvenilir_mi(const fs::path& yol);
// Files directly in `klasor` (links followed), of exactly `uzanti` when given; 0 when unlisted.
std::uint64_t dosya_say(const fs::path& klasor, std::optional<std::string_view> uzanti = std::nullopt);
// The row's EskiKok, or nothing when its folder is not to be listed.
std::optional<Json> eski_kok_ozeti(const EskiSurum& satir);

Json eski_kokleri_tara();
SonucT<Json> eski_kok_dosyalari(std::string_view yol);
SonucT<std::uint64_t> eski_klasoru_kopyala(std::string_view yol, std::string_view alt);
Sonuc eski_koku_geri_donusume_tasi(std::string_view yol);

}  // namespace zr
