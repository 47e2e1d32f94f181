#pragma once
// The exact bytes that are signed: canonical JSON, the signing inputs with their domain
// prefixes, and the strict Ed25519 check.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zr {

using Json = nlohmann::json;

inline constexpr std::string_view BILDIRIM_ONEKI = "drovalis-bildirim-v1\n";
inline constexpr std::string_view SERTIFIKA_ONEKI = "drovalis-yayin-sertifika-v1\n";
inline constexpr std::string_view IPTAL_LISTESI_ONEKI = "drovalis-iptal-listesi-v1\n";

using AcikAnahtar = std::array<std::uint8_t, 32>;

std::string kanonik_json(const Json& deger);
// Member order of `kanonik_json`: UTF-16 code units compared as unsigned numbers.
bool utf16_sirasi(std::string_view a, std::string_view b);
Json imza_alanini_cikar(const Json& nesne);
std::string imzalanan_metin(std::string_view onek, const Json& belge);
std::string bildirim_imzalanan_metin(const Json& belge);

// Lenient base64 of both alphabets; then strict Ed25519: canonical S, no small-order R or key.
bool ed25519_dogrula(const AcikAnahtar& anahtar, std::string_view mesaj, std::string_view imza_metni);

}  // namespace zr
