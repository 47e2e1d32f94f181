#pragma once
// The front end's files compiled into the program (generated at build time).
#include <cstddef>
#include <string_view>
#include <vector>

namespace kabuk {

struct GomuluVarlik {
  std::string_view yol;     // absolute, begins with "/"
  std::string_view brotli;  // compressed bytes
  std::size_t ham_boyut;    // size after decompression
};

// Sorted by path.
std::vector<GomuluVarlik> gomulu_varliklar();

}  // namespace kabuk
