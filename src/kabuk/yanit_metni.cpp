#include "kabuk/yanit_metni.hpp"

#include <cstdint>
#include <cstring>

#include "kabuk/arayuz.hpp"
#include "platform/utf8.hpp"

namespace kabuk {

namespace {

using Json = nlohmann::json;

std::string yedek_metin(const Json& j, bool ascii) { return j.dump(-1, ' ', ascii, Json::error_handler_t::replace); }

using platform::utf8_dizi_boyu;

// True when none of the 8 bytes at p needs a look: no escape, no DEL, no byte of a multi-byte
// sequence.
inline bool sade_sekiz(const unsigned char* p) {
  constexpr std::uint64_t bir = 0x0101010101010101ull, ust_bit = 0x8080808080808080ull;
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  auto sifir_var = [&](std::uint64_t x) { return (x - bir) & ~x & ust_bit; };
  std::uint64_t bak = (v & ust_bit) | ((v - 0x20 * bir) & ~v & ust_bit) | sifir_var(v ^ (0x22 * bir)) |
                      sifir_var(v ^ (0x5C * bir)) | sifir_var(v ^ (0x7F * bir));
  return bak == 0;
}

// Extra bytes of an ASCII byte's escape: 1 for the short ones (\" \\ \b \t \n \f \r), 5 for \u00XX.
struct KacisTablosu {
  unsigned char ek[256] = {};
  char kisa[256] = {};
  constexpr KacisTablosu() {
    for (int c = 0; c < 0x20; ++c) ek[c] = 5;
    ek[0x7F] = 5;
    const char ciftler[][2] = {{'"', '"'}, {'\\', '\\'}, {'\b', 'b'}, {'\t', 't'}, {'\n', 'n'}, {'\f', 'f'}, {'\r', 'r'}};
    for (const auto& c : ciftler) {
      ek[static_cast<unsigned char>(c[0])] = 1;
      kisa[static_cast<unsigned char>(c[0])] = c[1];
    }
  }
};
constexpr KacisTablosu KACIS;

// Where other characters are rare, the answer is plain ASCII: each of them goes as \uXXXX (two
// for one past U+FFFF). The page's strings then stay one byte a character all the way through the
// channel, where a single Turkish letter would otherwise double a whole backup; a text made mostly
// of such letters goes as it is, since six bytes each would cost more than they save.
inline char32_t kod_noktasi(const unsigned char* p, std::size_t n) {
  char32_t k = p[0] & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
  for (std::size_t j = 1; j < n; ++j) k = (k << 6) | (p[j] & 0x3F);
  return k;
}

inline char* u_kacisi(char* h, unsigned kod) {
  static constexpr char hex[] = "0123456789abcdef";
  h[0] = '\\';
  h[1] = 'u';
  h[2] = hex[(kod >> 12) & 0xF];
  h[3] = hex[(kod >> 8) & 0xF];
  h[4] = hex[(kod >> 4) & 0xF];
  h[5] = hex[kod & 0xF];
  return h + 6;
}

// Appends s as a JSON string; false (and `out` as it was) when s is not well-formed UTF-8, whose
// replacement characters are left to nlohmann. First the length (and the check), then the bytes.
bool dizgi_yaz(const std::string& s, std::string& out, bool ascii) {
  auto* bas = reinterpret_cast<const unsigned char*>(s.data());
  auto* son = bas + s.size();
  std::size_t boy = s.size() + 2;
  for (auto* p = bas; p < son;) {
    if (son - p >= 8 && sade_sekiz(p)) {
      p += 8;
    } else if (*p >= 0x80) {
      std::size_t n = utf8_dizi_boyu(p, son);
      if (n == 0) return false;
      if (ascii) boy += (n == 4 ? 12 : 6) - n;
      p += n;
    } else {
      boy += *p == 0x7F && !ascii ? 0 : KACIS.ek[*p];
      ++p;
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
    unsigned char c = *p;
    if (c >= 0x80 && !ascii) {
      std::size_t n = utf8_dizi_boyu(p, son);
      std::memcpy(h, p, n);
      h += n;
      p += n;
      continue;
    }
    if (c >= 0x80) {
      std::size_t n = utf8_dizi_boyu(p, son);
      char32_t k = kod_noktasi(p, n);
      p += n;
      if (k < 0x10000) {
        h = u_kacisi(h, static_cast<unsigned>(k));
      } else {
        k -= 0x10000;
        h = u_kacisi(h, 0xD800 + static_cast<unsigned>(k >> 10));
        h = u_kacisi(h, 0xDC00 + static_cast<unsigned>(k & 0x3FF));
      }
      continue;
    }
    ++p;
    switch (c == 0x7F && !ascii ? 0 : KACIS.ek[c]) {
      case 0: *h++ = static_cast<char>(c); break;
      case 1: *h++ = '\\'; *h++ = KACIS.kisa[c]; break;
      default: h = u_kacisi(h, c);
    }
  }
  *h++ = '"';
  return true;
}

// The whole answer's length (so its text is written into one allocation) and how many of its
// characters are not ASCII.
struct Olcu {
  std::size_t boy = 0;
  std::size_t cok_baytli = 0;
  // At most one character in twenty not ASCII: each then takes six bytes instead of two or three.
  bool ascii() const { return cok_baytli * 20 <= boy; }
};

void dizgi_olc(const std::string& s, Olcu& o) {
  auto* p = reinterpret_cast<const unsigned char*>(s.data());
  auto* son = p + s.size();
  o.boy += s.size() + 2;
  while (p < son) {
    if (son - p >= 8) {
      std::uint64_t v;
      std::memcpy(&v, p, sizeof v);
      if ((v & 0x8080808080808080ull) == 0) {
        p += 8;
        continue;
      }
    }
    if ((*p++ & 0xC0) == 0xC0) ++o.cok_baytli;
  }
}

void olc(const Json& j, Olcu& o) {
  switch (j.type()) {
    case Json::value_t::object:
      o.boy += 2;
      for (auto it = j.begin(); it != j.end(); ++it) {
        dizgi_olc(it.key(), o);
        o.boy += 2;
        olc(it.value(), o);
      }
      break;
    case Json::value_t::array:
      o.boy += 2;
      for (const auto& e : j) {
        o.boy += 1;
        olc(e, o);
      }
      break;
    case Json::value_t::string: dizgi_olc(j.get_ref<const std::string&>(), o); break;
    case Json::value_t::binary: o.boy += j.get_binary().size(); break;
    default: o.boy += 24;
  }
}

void yaz(const Json& j, std::string& out, bool ascii) {
  switch (j.type()) {
    case Json::value_t::object: {
      out.push_back('{');
      bool ilk = true;
      for (auto it = j.begin(); it != j.end(); ++it) {
        if (!ilk) out.push_back(',');
        ilk = false;
        if (!dizgi_yaz(it.key(), out, ascii)) out += yedek_metin(Json(it.key()), ascii);
        out.push_back(':');
        yaz(it.value(), out, ascii);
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
        yaz(e, out, ascii);
      }
      out.push_back(']');
      break;
    }
    case Json::value_t::string:
      if (!dizgi_yaz(j.get_ref<const std::string&>(), out, ascii)) out += yedek_metin(j, ascii);
      break;
    case Json::value_t::binary:
      if (ham_json_mi(j)) {
        out.append(j.get_binary().begin(), j.get_binary().end());
        break;
      }
      [[fallthrough]];
    default:  // numbers, booleans, null, other binaries: short, nlohmann's own text
      out += yedek_metin(j, ascii);
  }
}

// --- reading a request ---

// A recursive reader for the common shape of a request; `false` sends the whole text to nlohmann
// (escapes it would refuse, deep nesting, a byte-order mark, numbers other than plain ones, errors).
class Okuyucu {
 public:
  explicit Okuyucu(std::string_view m)
      : p_(reinterpret_cast<const unsigned char*>(m.data())), son_(p_ + m.size()) {}

  bool oku(Json& j) {
    if (!deger(j, 0)) return false;
    bosluk();
    return p_ == son_;
  }

 private:
  static constexpr int EN_DERIN = 200;

  void bosluk() {
    while (p_ < son_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool deger(Json& j, int derinlik) {
    bosluk();
    if (p_ == son_) return false;
    switch (*p_) {
      case '{': return nesne(j, derinlik + 1);
      case '[': return dizi(j, derinlik + 1);
      case '"': {
        std::string s;
        if (!dizgi(s)) return false;
        j = std::move(s);
        return true;
      }
      case 't': return sozcuk("true", Json(true), j);
      case 'f': return sozcuk("false", Json(false), j);
      case 'n': return sozcuk("null", Json(nullptr), j);
      default: return sayi(j);
    }
  }

  bool sozcuk(std::string_view s, Json v, Json& j) {
    if (static_cast<std::size_t>(son_ - p_) < s.size() || std::memcmp(p_, s.data(), s.size()) != 0) return false;
    p_ += s.size();
    j = std::move(v);
    return true;
  }

  // Plain numbers only (digits, sign, point, exponent), read by nlohmann so its types and limits hold.
  bool sayi(Json& j) {
    auto* bas = p_;
    while (p_ < son_ && ((*p_ >= '0' && *p_ <= '9') || *p_ == '-' || *p_ == '+' || *p_ == '.' || *p_ == 'e' || *p_ == 'E'))
      ++p_;
    if (p_ == bas || p_ - bas > 64) return false;
    j = Json::parse(bas, p_, nullptr, false);
    return !j.is_discarded() && j.is_number();
  }

  bool nesne(Json& j, int derinlik) {
    if (derinlik > EN_DERIN) return false;
    ++p_;
    j = Json::object();
    bosluk();
    if (p_ < son_ && *p_ == '}') return ++p_, true;
    for (;;) {
      bosluk();
      if (p_ == son_ || *p_ != '"') return false;
      std::string anahtar;
      if (!dizgi(anahtar)) return false;
      bosluk();
      if (p_ == son_ || *p_ != ':') return false;
      ++p_;
      // A repeated key keeps its last value, as nlohmann's reader does.
      if (!deger(j[anahtar], derinlik)) return false;
      bosluk();
      if (p_ == son_) return false;
      if (*p_ == ',') { ++p_; continue; }
      if (*p_ == '}') return ++p_, true;
      return false;
    }
  }

  bool dizi(Json& j, int derinlik) {
    if (derinlik > EN_DERIN) return false;
    ++p_;
    j = Json::array();
    bosluk();
    if (p_ < son_ && *p_ == ']') return ++p_, true;
    for (;;) {
      j.push_back(Json());
      if (!deger(j.back(), derinlik)) return false;
      bosluk();
      if (p_ == son_) return false;
      if (*p_ == ',') { ++p_; continue; }
      if (*p_ == ']') return ++p_, true;
      return false;
    }
  }

  static int onaltilik(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  bool dort_hane(unsigned& kod) {
    if (son_ - p_ < 4) return false;
    kod = 0;
    for (int i = 0; i < 4; ++i) {
      int h = onaltilik(p_[i]);
      if (h < 0) return false;
      kod = kod * 16 + static_cast<unsigned>(h);
    }
    p_ += 4;
    return true;
  }

  static void utf8_ekle(unsigned kod, std::string& s) {
    if (kod < 0x80) {
      s.push_back(static_cast<char>(kod));
    } else if (kod < 0x800) {
      s.push_back(static_cast<char>(0xC0 | (kod >> 6)));
      s.push_back(static_cast<char>(0x80 | (kod & 0x3F)));
    } else if (kod < 0x10000) {
      s.push_back(static_cast<char>(0xE0 | (kod >> 12)));
      s.push_back(static_cast<char>(0x80 | ((kod >> 6) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | (kod & 0x3F)));
    } else {
      s.push_back(static_cast<char>(0xF0 | (kod >> 18)));
      s.push_back(static_cast<char>(0x80 | ((kod >> 12) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | ((kod >> 6) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | (kod & 0x3F)));
    }
  }

  // After the opening quote: runs of plain bytes are copied at once; escapes, control bytes and
  // multi-byte sequences are looked at one by one.
  bool dizgi(std::string& s) {
    ++p_;
    for (;;) {
      auto* bas = p_;
      while (son_ - p_ >= 8 && sade_sekiz(p_)) p_ += 8;
      while (p_ < son_ && *p_ >= 0x20 && *p_ < 0x80 && *p_ != '"' && *p_ != '\\') ++p_;
      s.append(reinterpret_cast<const char*>(bas), static_cast<std::size_t>(p_ - bas));
      if (p_ == son_) return false;
      unsigned char c = *p_;
      if (c == '"') return ++p_, true;
      if (c < 0x20) return false;
      if (c >= 0x80) {
        std::size_t n = utf8_dizi_boyu(p_, son_);
        if (n == 0) return false;
        s.append(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        continue;
      }
      // A backslash.
      if (++p_ == son_) return false;
      switch (*p_++) {
        case '"': s.push_back('"'); break;
        case '\\': s.push_back('\\'); break;
        case '/': s.push_back('/'); break;
        case 'b': s.push_back('\b'); break;
        case 'f': s.push_back('\f'); break;
        case 'n': s.push_back('\n'); break;
        case 'r': s.push_back('\r'); break;
        case 't': s.push_back('\t'); break;
        case 'u': {
          unsigned kod;
          if (!dort_hane(kod)) return false;
          if (kod >= 0xDC00 && kod <= 0xDFFF) return false;
          if (kod >= 0xD800 && kod <= 0xDBFF) {
            unsigned alt;
            if (son_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!dort_hane(alt) || alt < 0xDC00 || alt > 0xDFFF) return false;
            kod = 0x10000 + ((kod - 0xD800) << 10) + (alt - 0xDC00);
          }
          utf8_ekle(kod, s);
          break;
        }
        default: return false;
      }
    }
  }

  const unsigned char* p_;
  const unsigned char* son_;
};

}  // namespace

bool ascii_yazilir_mi(const Json& j) {
  Olcu o;
  olc(j, o);
  return o.ascii();
}

std::string yanit_metni(const Json& j) {
  Olcu o;
  olc(j, o);
  const bool ascii = o.ascii();
  std::string out;
  out.reserve(o.boy + (ascii ? o.cok_baytli * 4 : 0) + 64);
  yaz(j, out, ascii);
  return out;
}

Json istek_metnini_coz(std::string_view metin) {
  Json j;
  if (Okuyucu(metin).oku(j)) return j;
  return Json::parse(metin, nullptr, false);
}

}  // namespace kabuk
