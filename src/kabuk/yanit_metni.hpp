#pragma once
// The text of an answer to the page: the same bytes as
// `j.dump(-1, ' ', false, Json::error_handler_t::replace)`, written without nlohmann's
// byte-at-a-time escaping for well-formed UTF-8 strings (a year of data is megabytes of text).
#include <nlohmann/json.hpp>

#include <string>

namespace kabuk {

std::string yanit_metni(const nlohmann::json& j);

}  // namespace kabuk
