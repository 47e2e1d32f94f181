/*
 * Scans a JSON text once for its nesting and passes it to the parser only when it stays within the
 * bound.
 */
#include "sinirli_json/sinirli_json.hpp"

namespace zr {

bool json_derinligi_asar_mi(std::string_view metin, std::size_t sinir) {
  std::size_t derinlik = 0;
  bool dizgide = false;
  for (std::size_t i = 0; i < metin.size(); ++i) {
    const char c = metin[i];
    if (dizgide) {
      // A backslash skips the next byte, so the escaped quote in "a\"[" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') dizgide = false;
      continue;
    }
    switch (c) {
      case '"': dizgide = true; break;
      case '[':
      case '{':
        if (++derinlik > sinir) return true;
        break;
      case ']':
      case '}':
        if (derinlik > 0) --derinlik;
        break;
      default: break;
    }
  }
  return false;
}

nlohmann::json sinirli_json_coz(std::string_view metin, const nlohmann::json::parser_callback_t& geri) {
  if (metin.find('\0') != std::string_view::npos || json_derinligi_asar_mi(metin))
    return nlohmann::json(nlohmann::json::value_t::discarded);
  // With the last argument false, a syntax error gives a discarded value instead of an exception.
  return nlohmann::json::parse(metin.begin(), metin.end(), geri, false);
}

}  // namespace zr
