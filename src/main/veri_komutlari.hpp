#pragma once
// The data commands: the front end's documents under `veri` and the data root.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "main/veri_koku.hpp"

namespace zr {

using Json = nlohmann::json;

// The whole file as UTF-8 text; errors are the system's error text alone.
SonucT<std::string> utf8_dosya_oku(const fs::path& yol);

SonucT<Json> veri_oku(std::string_view ad);  // the text, or null when there is no such file
Sonuc veri_yaz(std::string_view ad, std::string_view icerik);
// File name -> text of every ".json" file in `veri`; `oku` stands in for readdir in tests.
SonucT<Json> veri_hepsini_oku(GirdiOkuyucu oku = ::readdir);
std::string veri_koku();

}  // namespace zr
