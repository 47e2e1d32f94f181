#pragma once
// The signature state: what has already been accepted, so older documents fail afterwards.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace zr {

using Json = nlohmann::json;

inline constexpr std::string_view ANA_KOK_KIMLIGI = "vt-2026-10";
inline constexpr std::string_view YEDEK_KOK_KIMLIGI = "vt-yedek-2026-11";
// Always revoked, and the main root's lowest accepted sequence number.
inline constexpr std::string_view YERLESIK_IPTAL = "vt-yedek-2026-10";
inline constexpr std::uint64_t ANA_KOK_SIRA_TABANI = 13;

struct ImzaDurumu {
  std::map<std::string, std::uint64_t> siralar;
  std::vector<std::string> iptal;
  std::map<std::string, std::uint64_t> iptal_listesi_siralar;
  bool operator==(const ImzaDurumu&) const = default;
};

// Strict check of the text of `imza-durumu.json`: nothing, or the complete error text.
std::optional<std::string> durum_metnini_dogrula(std::string_view metin);

// Lenient: keeps the valid entries, skips the others; adds the built-in revoked id.
ImzaDurumu durum_coz(const Json& deger);
// What `durum_oku` adds on top of `durum_coz`: the main root's floor.
void sira_tabanini_uygula(ImzaDurumu& durum);
ImzaDurumu durum_birlestir(const ImzaDurumu& a, const ImzaDurumu& b);
ImzaDurumu durum_kopyala(const ImzaDurumu& durum);

// The pretty text of `imza-durumu.json`, and the compact object inside the pending file.
std::string durum_metni(const ImzaDurumu& durum);
Json durum_json_degeri(const ImzaDurumu& durum);
std::string bekleyen_durum_metni(const ImzaDurumu& durum, std::string_view surum);

}  // namespace zr
