/*
 * Checks JSON text in one forward pass, with a cursor that moves past each token it accepts.
 * Okuyucu holds the cursor and the end, and recognises strings, numbers, fixed words and member
 * names. json_metni_gecerli_mi drives it and remembers the open containers in a vector, so deep
 * nesting uses heap memory instead of recursion. A false from a reader method ends the whole
 * check, because the cursor may then stand in the middle of a token.
 */
#include "konum/json_denetimi.hpp"

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/utf8.hpp"

namespace zr {

namespace {

using Bayt = unsigned char;

inline bool bosluk(Bayt c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool rakam(Bayt c) { return c >= '0' && c <= '9'; }

inline int onaltilik(Bayt c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The bytes have no terminator, so the cursor is compared with the end before it is read.
struct Okuyucu {
  const Bayt* p;
  const Bayt* son;

  void bosluk_gec() {
    while (p < son && bosluk(*p)) ++p;
  }

  // Builds the code digit by digit: "00e7" gives 14 * 16 + 7 = 231. The cursor moves only when all
  // four digits are good.
  bool u_kacisi(std::uint32_t& kod) {  // after "\u"
    if (son - p < 4) return false;
    kod = 0;
    for (int i = 0; i < 4; ++i) {
      int h = onaltilik(p[i]);
      if (h < 0) return false;
      kod = kod * 16 + static_cast<std::uint32_t>(h);
    }
    p += 4;
    return true;
  }

  // The caller must have seen the quote, since the first step skips it unchecked.
  bool dizgi() {  // at the opening quote
    ++p;
    for (;;) {
      // Plain ASCII runs are the bulk of every document.
      while (p < son && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\') ++p;
      if (p >= son) return false;
      Bayt c = *p;
      if (c == '"') {
        ++p;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (++p >= son) return false;
        switch (*p++) {
          case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': break;
          case 'u': {
            std::uint32_t kod;
            if (!u_kacisi(kod)) return false;
            if (kod >= 0xDC00 && kod <= 0xDFFF) return false;
            if (kod >= 0xD800 && kod <= 0xDBFF) {
              if (son - p < 2 || p[0] != '\\' || p[1] != 'u') return false;
              p += 2;
              std::uint32_t alt;
              if (!u_kacisi(alt) || alt < 0xDC00 || alt > 0xDFFF) return false;
            }
            break;
          }
          default: return false;
        }
        continue;
      }
      std::size_t n = platform::utf8_dizi_boyu(p, son);
      if (n == 0) return false;
      p += n;
    }
  }

  // Stops at the first byte that cannot continue the number. For "012" it accepts the 0, and the
  // main loop then refuses the 1, where it wants a comma or a closing bracket.
  bool sayi() {
    const Bayt* bas = p;
    if (p < son && *p == '-') ++p;
    if (p >= son) return false;
    if (*p == '0') {
      ++p;
    } else if (rakam(*p)) {
      while (p < son && rakam(*p)) ++p;
    } else {
      return false;
    }
    if (p < son && *p == '.') {
      ++p;
      if (p >= son || !rakam(*p)) return false;
      while (p < son && rakam(*p)) ++p;
    }
    if (p < son && (*p == 'e' || *p == 'E')) {
      ++p;
      if (p < son && (*p == '+' || *p == '-')) ++p;
      if (p >= son || !rakam(*p)) return false;
      while (p < son && rakam(*p)) ++p;
      return sonlu_mu(bas);
    }
    // Without an exponent, fewer than 300 characters stay below 1e300 and fit a double, so the
    // conversion is skipped. A short text with an exponent, such as 1e999, can still overflow and
    // is checked above.
    return p - bas < 300 || sonlu_mu(bas);
  }

  // A number too large for a double is refused, as full parsers do; read in the C locale.
  bool sonlu_mu(const Bayt* bas) const {
    static locale_t c = ::newlocale(LC_ALL_MASK, "C", nullptr);
    // The copy supplies the terminating zero that strtod_l needs.
    std::string s(reinterpret_cast<const char*>(bas), static_cast<std::size_t>(p - bas));
    return !std::isinf(::strtod_l(s.c_str(), nullptr, c));
  }

  // A member's name and its colon, up to the value.
  bool anahtar() {
    if (p >= son || *p != '"' || !dizgi()) return false;
    bosluk_gec();
    if (p >= son || *p != ':') return false;
    ++p;
    bosluk_gec();
    return true;
  }

  bool sozcuk(std::string_view s) {
    if (static_cast<std::size_t>(son - p) < s.size() || std::string_view(reinterpret_cast<const char*>(p), s.size()) != s)
      return false;
    p += s.size();
    return true;
  }
};

}  // namespace

bool json_metni_gecerli_mi(std::string_view metin) {
  Okuyucu o{reinterpret_cast<const Bayt*>(metin.data()), reinterpret_cast<const Bayt*>(metin.data()) + metin.size()};
  std::vector<char> yigin;  // '{' or '['
  o.bosluk_gec();
  for (;;) {
    // A value is expected here.
    if (o.p >= o.son) return false;
    // Turns false when a container has just been opened, because its first value must be read
    // before anything can be closed.
    bool deger_bitti = true;
    switch (*o.p) {
      case '{':
        ++o.p;
        o.bosluk_gec();
        // An empty container is a finished value and is never pushed. A closing bracket after a
        // comma, as in [1,], reaches sayi instead and is refused.
        if (o.p < o.son && *o.p == '}') {
          ++o.p;
          break;
        }
        yigin.push_back('{');
        if (!o.anahtar()) return false;
        deger_bitti = false;
        break;
      case '[':
        ++o.p;
        o.bosluk_gec();
        if (o.p < o.son && *o.p == ']') {
          ++o.p;
          break;
        }
        yigin.push_back('[');
        deger_bitti = false;
        break;
      case '"':
        if (!o.dizgi()) return false;
        break;
      case 't':
        if (!o.sozcuk("true")) return false;
        break;
      case 'f':
        if (!o.sozcuk("false")) return false;
        break;
      case 'n':
        if (!o.sozcuk("null")) return false;
        break;
      default:
        if (!o.sayi()) return false;
    }
    if (!deger_bitti) continue;
    // After a value: close containers, or move to the next member.
    for (;;) {
      o.bosluk_gec();
      // The outermost value has ended and white space is skipped, so any byte left over makes the
      // text invalid.
      if (yigin.empty()) return o.p == o.son;
      if (o.p >= o.son) return false;
      char ust = yigin.back();
      if (*o.p == ',') {
        ++o.p;
        o.bosluk_gec();
        if (ust == '{' && !o.anahtar()) return false;
        break;
      }
      if ((ust == '{' && *o.p == '}') || (ust == '[' && *o.p == ']')) {
        ++o.p;
        yigin.pop_back();
        // A closed container is itself a finished value, so the loop looks again: [[1]] closes
        // twice in a row.
        continue;
      }
      return false;
    }
  }
}

}  // namespace zr
