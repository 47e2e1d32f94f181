#pragma once
// Moving the old data root into place: rename, else a verified copy; and the folder
// operations the decision shares with it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "konum/isaret.hpp"
#include "konum/json_denetimi.hpp"
#include "konum/konum.hpp"

namespace zr {

enum class AdlandirmaHatasi { Kilitli, FarkliBirim, Diger };
std::string_view hata_sinifi_adi(AdlandirmaHatasi s);  // "Kilitli", "FarkliBirim", "Diger"
AdlandirmaHatasi adlandirma_hatasi_sinifla(const std::error_code& hata);

struct AdlandirmaHatasiMetni {
  std::error_code kod;
  std::string metin;
};
using AdlandirmaSonucu = std::expected<void, AdlandirmaHatasiMetni>;
// Fails at once when the target exists; an "in use" failure is retried after 200, 600 and
// 1500 ms.
AdlandirmaSonucu yeniden_adlandir(const fs::path& kaynak, const fs::path& hedef, Gunluk& gunluk);

fs::path kardes_yol(const fs::path& yol, std::string_view ek);
fs::path benzersiz_ad(const fs::path& yol, std::string_view ek);
std::string gun_damgasi(const Kokler& kokler);  // "%Y%m%d" of the decision time

// Every entry but real folders, sorted by name bytes.
SonucT<std::vector<DosyaBilgisi>> dosya_listesi(const fs::path& kok);
fs::path goreli_yolu_ekle(const fs::path& taban, std::string_view ad);
Sonuc agaci_kopyala(const fs::path& kaynak, const fs::path& hedef);
// Removes a tree without ever following a link inside it.
std::error_code agaci_kaldir(const fs::path& kok);
SonucT<std::array<std::uint8_t, 32>> dosya_sha256(const fs::path& dosya);
bool json_gecerli_mi(const fs::path& dosya);

inline constexpr std::string_view GECICI_KOPYA_EKI = ".tasiniyor";

KonumKarari koku_tasi(const Kokler& kokler, const std::optional<fs::path>& bos_ilk_acilis, Gunluk& gunluk);

}  // namespace zr
