#pragma once
// The data commands: the front end's documents under `veri` and the data root.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "main/veri_koku.hpp"

namespace zr {

using Json = nlohmann::json;

SonucT<Json> veri_oku(std::string_view ad);  // the text, or null when there is no such file
Sonuc veri_yaz(std::string_view ad, std::string_view icerik);
// File name -> text of every ".json" document in `veri`; `oku` stands in for readdir in tests.
// Entries that are no documents (folders, FIFOs, devices, sockets) are skipped. Documents left
// out (not UTF-8, too large) are listed under DISARIDA_KALANLAR as {ad, neden}: a key that no
// file in `veri` can have, present only when something was left out.
inline constexpr const char* DISARIDA_KALANLAR = "/disarida";
SonucT<Json> veri_hepsini_oku(GirdiOkuyucu oku = ::readdir);
std::string veri_koku();

}  // namespace zr
