#pragma once
// The document store: data files under `veri` and full backups, plus the UTF-8 helpers the
// commands share.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "main/veri_koku.hpp"

namespace zr {

using Json = nlohmann::json;

bool utf8_gecerli_mi(std::string_view bayt);
// Invalid sequences become U+FFFD.
std::string utf8_onar(std::string_view bayt);

// The whole file as UTF-8 text; errors are the system's error text alone.
SonucT<std::string> utf8_dosya_oku(const fs::path& yol);

SonucT<Json> veri_oku(std::string_view ad);  // the text, or null when there is no such file
Sonuc veri_yaz(std::string_view ad, std::string_view icerik);
SonucT<Json> veri_hepsini_oku();  // file name -> text of every ".json" file in `veri`
std::string veri_koku();
SonucT<std::string> yedek_yaz(std::string_view klasor, std::string_view ad, std::string_view icerik);
Sonuc eski_yedekleri_temizle(std::string_view klasor, std::uint64_t tut);

}  // namespace zr
