#include "kabuk/yanit_metni.hpp"

#include <cstdint>
#include <cstring>

#include "platform/utf8.hpp"

namespace kabuk {

namespace {

using Json = nlohmann::json;

std::string yedek_metin(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

using platform::utf8_dizi_boyu;

// True when none of the 8 bytes at p needs a look: no escape, no byte of a multi-byte sequence.
inline bool sade_sekiz(const unsigned char* p) {
  constexpr std::uint64_t bir = 0x0101010101010101ull, ust_bit = 0x8080808080808080ull;
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  auto sifir_var = [&](std::uint64_t x) { return (x - bir) & ~x & ust_bit; };
  std::uint64_t bak = (v & ust_bit) | ((v - 0x20 * bir) & ~v & ust_bit) | sifir_var(v ^ (0x22 * bir)) |
                      sifir_var(v ^ (0x5C * bir));
  return bak == 0;
}

// Extra bytes of a byte's escape: 1 for the short ones (\" \\ \b \t \n \f \r), 5 for \u00XX.
struct KacisTablosu {
  unsigned char ek[256] = {};
  char kisa[256] = {};
  constexpr KacisTablosu() {
    for (int c = 0; c < 0x20; ++c) ek[c] = 5;
    const char ciftler[][2] = {{'"', '"'}, {'\\', '\\'}, {'\b', 'b'}, {'\t', 't'}, {'\n', 'n'}, {'\f', 'f'}, {'\r', 'r'}};
    for (const auto& c : ciftler) {
      ek[static_cast<unsigned char>(c[0])] = 1;
      kisa[static_cast<unsigned char>(c[0])] = c[1];
    }
  }
};
constexpr KacisTablosu KACIS;

// Appends s as a JSON string; false (and `out` as it was) when s is not well-formed UTF-8, whose
// replacement characters are left to nlohmann. First the length (and the check), then the bytes.
bool dizgi_yaz(const std::string& s, std::string& out) {
  auto* bas = reinterpret_cast<const unsigned char*>(s.data());
  auto* son = bas + s.size();
  std::size_t boy = s.size() + 2;
  for (auto* p = bas; p < son;) {
    if (son - p >= 8 && sade_sekiz(p)) {
      p += 8;
    } else if (*p >= 0x80) {
      std::size_t n = utf8_dizi_boyu(p, son);
      if (n == 0) return false;
      p += n;
    } else {
      boy += KACIS.ek[*p++];
    }
  }
  const std::size_t once = out.size();
  out.resize(once + boy);
  char* h = out.data() + once;
  *h++ = '"';
  for (auto* p = bas; p < son;) {
    if (son - p >= 8 && sade_sekiz(p)) {
      std::memcpy(h, p, 8);
      h += 8;
      p += 8;
      continue;
    }
    unsigned char c = *p++;
    switch (KACIS.ek[c]) {
      case 0: *h++ = static_cast<char>(c); break;
      case 1: *h++ = '\\'; *h++ = KACIS.kisa[c]; break;
      default: {
        static constexpr char hex[] = "0123456789abcdef";
        std::memcpy(h, "\\u00", 4);
        h[4] = hex[c >> 4];
        h[5] = hex[c & 0xF];
        h += 6;
      }
    }
  }
  *h++ = '"';
  return true;
}

void yaz(const Json& j, std::string& out) {
  switch (j.type()) {
    case Json::value_t::object: {
      out.push_back('{');
      bool ilk = true;
      for (auto it = j.begin(); it != j.end(); ++it) {
        if (!ilk) out.push_back(',');
        ilk = false;
        if (!dizgi_yaz(it.key(), out)) out += yedek_metin(Json(it.key()));
        out.push_back(':');
        yaz(it.value(), out);
      }
      out.push_back('}');
      break;
    }
    case Json::value_t::array: {
      out.push_back('[');
      bool ilk = true;
      for (const auto& e : j) {
        if (!ilk) out.push_back(',');
        ilk = false;
        yaz(e, out);
      }
      out.push_back(']');
      break;
    }
    case Json::value_t::string:
      if (!dizgi_yaz(j.get_ref<const std::string&>(), out)) out += yedek_metin(j);
      break;
    default:  // numbers, booleans, null, binary: short, nlohmann's own text
      out += yedek_metin(j);
  }
}

}  // namespace

std::string yanit_metni(const Json& j) {
  std::string out;
  yaz(j, out);
  return out;
}

}  // namespace kabuk
