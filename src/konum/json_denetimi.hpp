#pragma once
// A JSON recogniser for the migration's checks: answers whether bytes hold exactly one JSON
// value (strict grammar, well-formed UTF-8, paired surrogate escapes) with only white space
// around it, without building the value. No nesting limit: the stack is its own.
#include <string_view>

namespace zr {

bool json_metni_gecerli_mi(std::string_view metin);

}  // namespace zr
