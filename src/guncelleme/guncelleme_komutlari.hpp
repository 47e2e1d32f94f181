#pragma once
// The three update commands: check, download with progress, install.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "guncelleme/guncelleyici.hpp"
#include "imza_kurallari/kok_anahtarlari.hpp"

namespace zr {

// Leading "v"s dropped, parts split at "."; nothing when a part is not a decimal number.
std::optional<std::vector<std::uint64_t>> surum_parcala(std::string_view surum);
bool surum_daha_yeni(std::string_view aday, std::string_view gecerli);

// The revocation list of every manifest found is stored, whatever happens to the manifest.
void iptal_listesini_sakla(const fs::path& klasor, const nlohmann::json& bildirim,
                           const std::vector<DogrulamaAnahtari>& koklar);

// The reply: {surum, tarih, notlar, surumler}, or null when there is no newer release.
SonucT<nlohmann::json> guncelleme_denetle(GuncellemeDurumu& durum, Guncelleyici& guncelleyici, const fs::path& klasor,
                                          const std::vector<KokAnahtari>& kok_tablosu, std::int64_t simdi);
// `ilerleme` gets {inen, toplam} for every chunk, in order.
Sonuc guncelleme_indir(GuncellemeDurumu& durum, Guncelleyici& guncelleyici,
                       const std::function<void(const nlohmann::json&)>& ilerleme);
Sonuc guncelleme_kur(GuncellemeDurumu& durum, Guncelleyici& guncelleyici, const fs::path& klasor);

// The check's reply as the page gets it: its members in the order surum, tarih, notlar, surumler.
std::string guncelleme_bilgisi_metni(const nlohmann::json& bilgi);

std::int64_t simdi_utc_ms();

}  // namespace zr
