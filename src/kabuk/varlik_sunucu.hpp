#pragma once
// Answers for the asset scheme: path lookup in the embedded table, decompression, MIME type.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kabuk/varliklar.hpp"

namespace kabuk {

struct VarlikYaniti {
  int durum = 200;  // HTTP status
  std::string mime;
  std::string govde;
};

// `yol` is the request path (query and fragment already dropped or not: both are ignored).
VarlikYaniti varlik_yaniti(const std::vector<GomuluVarlik>& tablo, std::string_view yol);

std::string mime_turu(std::string_view yol);
std::optional<std::string> brotli_ac(std::string_view sikisik, std::size_t ham_boyut);

}  // namespace kabuk
