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

constexpr std::uint64_t BIR = 0x0101010101010101ull, UST_BIT = 0x8080808080808080ull;

// The top bit of each byte of v that needs a look: an escape, DEL, a byte of a multi-byte
// sequence (without `ascii_disi`, only the escapes). A flag above a flagged byte may be false, the
// lowest one never is: so the first byte to look at is the lowest flag's.
inline std::uint64_t bakilacaklar(std::uint64_t v, bool ascii_disi = true) {
  auto sifir_var = [](std::uint64_t x) { return (x - BIR) & ~x & UST_BIT; };
  std::uint64_t bak = ((v - 0x20 * BIR) & ~v & UST_BIT) | sifir_var(v ^ (0x22 * BIR)) | sifir_var(v ^ (0x5C * BIR));
  if (ascii_disi) bak |= (v & UST_BIT) | sifir_var(v ^ (0x7F * BIR));
  return bak;
}

inline std::uint64_t sekiz_bayt(const unsigned char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// True when none of the 8 bytes at p needs a look.
inline bool sade_sekiz(const unsigned char* p) { return bakilacaklar(sekiz_bayt(p)) == 0; }

// How many bytes from p before the first that needs a look, at most the 8 read.
inline std::size_t sade_onek(const unsigned char* p, bool ascii_disi = true) {
  std::uint64_t bak = bakilacaklar(sekiz_bayt(p), ascii_disi);
  return bak == 0 ? 8 : static_cast<std::size_t>(__builtin_ctzll(bak)) >> 3;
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

// Writes s (or a piece of it that splits no sequence) as the inside of a JSON string at h, where
// there is room for six bytes a byte and eight more; answers the end, or null when s is not
// well-formed UTF-8. Plain bytes go eight at a time: a whole word is copied and only its plain
// part kept (the rest is overwritten next), which the room allows.
char* dizgi_dok(const unsigned char* bas, const unsigned char* son, char* h, bool ascii) {
  for (auto* p = bas; p < son;) {
    if (son - p >= 8) {
      std::size_t n = sade_onek(p);
      std::memcpy(h, p, 8);
      h += n;
      p += n;
      if (n == 8) continue;
    }
    unsigned char c = *p;
    if (c >= 0x80) {
      std::size_t n = utf8_dizi_boyu(p, son);
      if (n == 0) return nullptr;
      if (!ascii) {
        std::memcpy(h, p, n);
        h += n;
        p += n;
        continue;
      }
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
  return h;
}

// A piece of a long string: the room for its worst case is made before it is written, so a
// whole document is written in one pass and the answer grows only if its measure fell short.
constexpr std::size_t PARCA = std::size_t{1} << 14;
constexpr std::size_t parca_payi(std::size_t boy) { return 6 * ((boy < PARCA ? boy : PARCA) + 3) + 16; }

// Appends s as a JSON string; false (and `out` as it was) when s is not well-formed UTF-8, whose
// replacement characters are left to nlohmann.
bool dizgi_yaz(const std::string& s, std::string& out, bool ascii) {
  auto* p = reinterpret_cast<const unsigned char*>(s.data());
  auto* son = p + s.size();
  const std::size_t once = out.size();
  out.push_back('"');
  while (p < son) {
    auto* kesim = son - p > static_cast<std::ptrdiff_t>(PARCA) ? p + PARCA : son;
    // A sequence is never split: at most three continuation bytes follow its first one.
    for (int i = 0; i < 3 && kesim < son && (*kesim & 0xC0) == 0x80; ++i) ++kesim;
    const std::size_t simdi = out.size();
    bool gecerli = true;
    // Not zeroed first: what is not written is cut off. The buffer given may be longer than
    // asked for; the length is where the writing ended.
    out.resize_and_overwrite(simdi + parca_payi(static_cast<std::size_t>(kesim - p)), [&](char* d, std::size_t) {
      char* h = dizgi_dok(p, kesim, d + simdi, ascii);
      if (!h) gecerli = false;
      return h ? static_cast<std::size_t>(h - d) : simdi;
    });
    if (!gecerli) {
      out.resize(once);
      return false;
    }
    p = kesim;
  }
  out.push_back('"');
  return true;
}

// The whole answer's length (so its text is written into one allocation) and how many of its
// characters are not ASCII.
struct Olcu {
  std::size_t boy = 0;
  std::size_t cok_baytli = 0;
  // The escapes' extra bytes, written as ASCII and as UTF-8.
  std::size_t ek_ascii = 0;
  std::size_t ek_utf8 = 0;
  std::size_t en_uzun = 0;  // the longest string's bytes: the last piece's room is made at its end
  // At most one character in twenty not ASCII: each then takes six bytes instead of two or three.
  bool ascii() const { return cok_baytli * 20 <= boy; }
  std::size_t yazilacak(bool ascii) const { return boy + (ascii ? ek_ascii : ek_utf8) + parca_payi(en_uzun) + 64; }
};

// Per byte, in one word: its extra bytes written as ASCII, as UTF-8, and 1 for a character's first
// byte (two top bits set), in fields of 21 bits; summed over at most OLCU_BLOGU bytes at a time.
struct OlcuTablosu {
  std::uint64_t d[256] = {};
  constexpr OlcuTablosu() {
    for (int c = 0; c < 256; ++c) {
      std::uint64_t a = 0, u = 0, bas = 0;
      if (c < 0x80) {
        a = KACIS.ek[c];
        u = c == 0x7F ? 0 : KACIS.ek[c];
      } else if (c >= 0xC0) {
        bas = 1;
        a = c >= 0xF0 ? 8 : c >= 0xE0 ? 3 : 4;
      }
      d[c] = a | (u << 21) | (bas << 42);
    }
  }
};
constexpr OlcuTablosu OLCU;
constexpr std::size_t OLCU_BLOGU = std::size_t{1} << 16;

void dizgi_olc(const std::string& s, Olcu& o) {
  auto* p = reinterpret_cast<const unsigned char*>(s.data());
  auto* son = p + s.size();
  o.boy += s.size() + 2;
  if (s.size() > o.en_uzun) o.en_uzun = s.size();
  constexpr std::uint64_t alan = (std::uint64_t{1} << 21) - 1;
  while (p < son) {
    auto* blok_sonu = son - p > static_cast<std::ptrdiff_t>(OLCU_BLOGU) ? p + OLCU_BLOGU : son;
    std::uint64_t t = 0;
    for (; p < blok_sonu; ++p) t += OLCU.d[*p];
    o.ek_ascii += t & alan;
    o.ek_utf8 += (t >> 21) & alan;
    o.cok_baytli += t >> 42;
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
  out.reserve(o.yazilacak(ascii));
  yaz(j, out, ascii);
  return out;
}

std::string ascii_dizgi_metni(std::string_view s) {
  std::string metin(s), out;
  out.reserve(metin.size() + parca_payi(metin.size()));
  if (!dizgi_yaz(metin, out, true)) return yedek_metin(Json(std::move(metin)), true);
  return out;
}

Json istek_metnini_coz(std::string_view metin) {
  Json j;
  if (Okuyucu(metin).oku(j)) return j;
  return Json::parse(metin, nullptr, false);
}

}  // namespace kabuk
