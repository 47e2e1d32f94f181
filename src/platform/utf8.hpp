#pragma once
// Well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF): the one sequence
// rule of the program, used by the shell's answer writer, the commands' text checks, the log's
// cleaning, the link check and the title cut.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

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

// The characters of a text one by one: `boy` 0 marks a byte that starts no well-formed
// sequence (its `kod` is then that byte).
struct Utf8Karakter {
  char32_t kod;
  std::size_t boy;
};

inline Utf8Karakter utf8_karakter(std::string_view s, std::size_t i) {
  auto p = reinterpret_cast<const unsigned char*>(s.data()) + i;
  std::size_t n = utf8_dizi_boyu(p, reinterpret_cast<const unsigned char*>(s.data()) + s.size());
  if (n <= 1) return {p[0], n};
  char32_t k = p[0] & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
  for (std::size_t j = 1; j < n; ++j) k = (k << 6) | (p[j] & 0x3F);
  return {k, n};
}

// Whole documents pass here: runs of ASCII are skipped eight bytes at a time.
inline bool utf8_gecerli_mi(std::string_view s) {
  auto* p = reinterpret_cast<const unsigned char*>(s.data());
  auto* son = p + s.size();
  while (p < son) {
    if (son - p >= 8) {
      std::uint64_t v;
      std::memcpy(&v, p, sizeof v);
      if ((v & 0x8080808080808080ull) == 0) {
        p += 8;
        continue;
      }
    }
    std::size_t n = utf8_dizi_boyu(p, son);
    if (n == 0) return false;
    p += n;
  }
  return true;
}

// Invalid bytes become U+FFFD, one each.
inline std::string utf8_onar(std::string_view s) {
  std::string sonuc;
  sonuc.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = utf8_karakter(s, i).boy;
    if (n == 0) {
      sonuc += "\xEF\xBF\xBD";
      ++i;
    } else {
      sonuc.append(s.substr(i, n));
      i += n;
    }
  }
  return sonuc;
}

// At most `en_cok` bytes of `s`, cut before a sequence that would not fit whole.
inline std::string_view utf8_sinirda_kes(std::string_view s, std::size_t en_cok) {
  if (s.size() <= en_cok) return s;
  std::size_t n = en_cok;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}

// The text in lower case by Unicode's rules, as UTF-8 ("" for a text that is not UTF-8).
std::string utf8_kucuk_harfle(std::string_view s);

}  // namespace platform
