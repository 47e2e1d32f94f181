#pragma once
// Well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF), shared by the
// shell's answer writer and the commands' text checks.
#include <cstddef>

namespace platform {

// Length of the well-formed UTF-8 sequence starting at p (1 for ASCII), or 0.
inline std::size_t utf8_dizi_boyu(const unsigned char* p, const unsigned char* son) {
  unsigned char c = *p;
  if (c < 0x80) return 1;
  std::size_t n;
  unsigned char alt = 0x80, ust = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c == 0xE0) n = 3, alt = 0xA0;
  else if (c >= 0xE1 && c <= 0xEC) n = 3;
  else if (c == 0xED) n = 3, ust = 0x9F;
  else if (c >= 0xEE && c <= 0xEF) n = 3;
  else if (c == 0xF0) n = 4, alt = 0x90;
  else if (c >= 0xF1 && c <= 0xF3) n = 4;
  else if (c == 0xF4) n = 4, ust = 0x8F;
  else return 0;
  if (static_cast<std::size_t>(son - p) < n) return 0;
  if (p[1] < alt || p[1] > ust) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (p[k] < 0x80 || p[k] > 0xBF) return 0;
  return n;
}

}  // namespace platform
