#pragma once
// Field rules shared by the signed release documents: time stamps, key ids, safe integers,
// lists of ids, and the one error record every rule returns.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace zr {

using Json = nlohmann::json;

struct ImzaHatasi {
  std::string kod;
  std::string mesaj;
  bool operator==(const ImzaHatasi&) const = default;
};

// Milliseconds since 1970-01-01T00:00:00Z. Only "YYYY-MM-DDTHH:MM:SSZ" with up to three
// fraction digits before the "Z".
std::optional<std::int64_t> utc_zamani_coz(std::string_view metin);
// A missing member (null pointer) or one that is not a text gives nothing.
std::optional<std::int64_t> utc_zamani_coz(const Json* deger);

bool anahtar_kimligi_gecerli(std::string_view kimlik);
bool yayin_anahtari_kimligi_gecerli(std::string_view kimlik);

// A number in any of its three forms whose value is integral and within ±(2^53 − 1).
std::optional<std::int64_t> guvenli_tam_sayi(const Json& deger);

// The whole list is invalid when one element is not a text or fails the id rule.
std::optional<std::vector<std::string>> anahtar_kimliklerini_topla(const Json& dizi);
std::optional<std::vector<std::string>> yayin_anahtarlarini_topla(const Json& dizi);

// Both lists together, sorted by bytes, without duplicates.
std::vector<std::string> kimlikleri_birlestir(const std::vector<std::string>& a, const std::vector<std::string>& b);
bool iptal_edilmis_mi(const std::vector<std::string>& liste, std::string_view kimlik);

ImzaHatasi hata_kaydi(std::string kod, std::string mesaj);
// The four manifest codes with a fixed message: IMZA_YOK, IMZA_BICIMI, BICIM_GECERSIZ,
// ANAHTAR_UYUSMUYOR.
ImzaHatasi imza_hatasi(std::string_view kod);

}  // namespace zr
