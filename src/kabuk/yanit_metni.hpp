#pragma once
// The texts of the page's channel. Requests and answers carry whole documents (a full backup is
// tens of megabytes), so strings are copied in runs rather than byte by byte as nlohmann does.
//   yanit_metni: the same bytes as `j.dump(-1, ' ', ascii_yazilir_mi(j), Json::error_handler_t::replace)`:
//   plain ASCII when at most one character in twenty is not, else UTF-8 as it stands.
//   istek_metnini_coz: the same value as `Json::parse(metin, nullptr, false)` (discarded when the
//   text is no JSON); anything unusual is left to nlohmann itself.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace kabuk {

std::string yanit_metni(const nlohmann::json& j);
// `s` as a JSON string in plain ASCII (the others as \u escapes), bytes that are no UTF-8
// replaced: the same bytes as `json(s).dump(-1, ' ', true, replace)`.
std::string ascii_dizgi_metni(std::string_view s);
bool ascii_yazilir_mi(const nlohmann::json& j);

nlohmann::json istek_metnini_coz(std::string_view metin);

}  // namespace kabuk
