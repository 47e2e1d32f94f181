#pragma once
// Byte encodings shared by the commands that move file contents across the page boundary.
#include <expected>
#include <string>
#include <string_view>

#include "platform/sonuc.hpp"

namespace zr {

// Standard base64 (RFC 4648 alphabet) with "=" padding.
std::string base64_kodla(std::string_view baytlar);

// Strict decoding: padding required and canonical, no blanks or line breaks, no characters
// outside the alphabet, no non-zero bits left over in the last character. The error text
// says what is wrong and where.
SonucT<std::string> base64_coz(std::string_view metin);

// (The UTF-8 check is `utf8_gecerli_mi` in platform/utf8.hpp.)

}  // namespace zr
