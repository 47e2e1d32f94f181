/*
 * Produces the one byte sequence that a signature covers and checks Ed25519 signatures over it.
 * yaz walks a JSON value and hands strings to metin_yaz and numbers to sayi_yaz, with object
 * members sorted by utf16_sirasi and no whitespace. imzalanan_metin puts a domain prefix in front
 * of that text, and ed25519_dogrula takes the result as its message. Changing a single output byte
 * here makes existing signatures fail.
 */
#include "imza_kurallari/kanonik_json.hpp"

#include <sodium.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace zr {

namespace {

// Reads one code point of valid UTF-8 (the JSON reader has already checked the text).
char32_t kod_noktasi(std::string_view m, std::size_t& i) {
  // The lead byte gives the number of continuation bytes, each adding six bits: C3 A9 has one, so
  // 0x03 shifted by six plus 0x29 gives 0xE9.
  const auto b = static_cast<unsigned char>(m[i]);
  int ek = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
  char32_t c = ek == 0 ? b : ek == 1 ? (b & 0x1F) : ek == 2 ? (b & 0x0F) : (b & 0x07);
  ++i;
  for (int k = 0; k < ek && i < m.size(); ++k, ++i) c = (c << 6) | (static_cast<unsigned char>(m[i]) & 0x3F);
  return c;
}

void utf16_birimleri(std::string_view m, std::vector<std::uint16_t>& birimler) {
  birimler.clear();
  for (std::size_t i = 0; i < m.size();) {
    char32_t c = kod_noktasi(m, i);
    // Code points above the 16-bit range become a surrogate pair: U+1F600 leaves 0xF600 after the
    // subtraction, giving D83D and DE00. The low half needs no subtraction because 0x10000 has its
    // ten low bits clear.
    if (c >= 0x10000) {
      birimler.push_back(static_cast<std::uint16_t>(0xD800 + ((c - 0x10000) >> 10)));
      birimler.push_back(static_cast<std::uint16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      birimler.push_back(static_cast<std::uint16_t>(c));
    }
  }
}

void metin_yaz(std::string& cikti, std::string_view m) {
  static constexpr char HEX[] = "0123456789abcdef";
  cikti += '"';
  for (char ch : m) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': cikti += "\\\""; break;
      case '\\': cikti += "\\\\"; break;
      case '\b': cikti += "\\b"; break;
      case '\t': cikti += "\\t"; break;
      case '\n': cikti += "\\n"; break;
      case '\f': cikti += "\\f"; break;
      case '\r': cikti += "\\r"; break;
      default:
        if (c < 0x20) {
          cikti += "\\u00";
          cikti += HEX[c >> 4];
          cikti += HEX[c & 15];
        } else {
          cikti += ch;
        }
    }
  }
  cikti += '"';
}

// ECMAScript Number-to-String over the shortest round-trip digits.
void sayi_yaz(std::string& cikti, double x) {
  if (!std::isfinite(x)) {
    cikti += "null";
    return;
  }
  // Negative zero also compares equal to 0, so it loses its sign here.
  if (x == 0) {
    cikti += '0';
    return;
  }
  if (x < 0) {
    cikti += '-';
    x = -x;
  }
  char tampon[64];
  auto [son, hata] = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific);
  (void)hata;
  std::string_view bilimsel(tampon, static_cast<std::size_t>(son - tampon));  // "d.ddde±XX"
  const auto e = bilimsel.find('e');
  std::string rakamlar;
  for (char c : bilimsel.substr(0, e))
    if (c != '.') rakamlar += c;
  const int k = static_cast<int>(rakamlar.size());
  // k is the digit count and n the position of the decimal point within the digits. 1500 arrives
  // as "1.5e+03", so the digits are "15", k is 2 and n is 4.
  const int n = std::atoi(std::string(bilimsel.substr(e + 1)).c_str()) + 1;
  // The four forms by example: 1500 gets zeros appended; 12.5 has n = 2 and is split after two
  // digits; 0.00015 has n = -3 and gets three zeros after "0."; 1e21 has n = 22 and falls through
  // to "1e+21".
  if (k <= n && n <= 21) {
    cikti += rakamlar;
    cikti.append(static_cast<std::size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    cikti.append(rakamlar, 0, static_cast<std::size_t>(n));
    cikti += '.';
    cikti.append(rakamlar, static_cast<std::size_t>(n));
  } else if (-6 < n && n <= 0) {
    cikti += "0.";
    cikti.append(static_cast<std::size_t>(-n), '0');
    cikti += rakamlar;
  } else {
    cikti += rakamlar[0];
    if (k > 1) {
      cikti += '.';
      cikti.append(rakamlar, 1);
    }
    cikti += 'e';
    cikti += n - 1 >= 0 ? '+' : '-';
    cikti += std::to_string(std::abs(n - 1));
  }
}

// An open array or object of the walk: its members in output order and the next one to write.
struct AcikDeger {
  const Json* deger;
  std::vector<const std::string*> adlar;  // objects only, sorted
  std::size_t sira = 0;
};

// Without recursion: however deep a value nests, the walk keeps its own stack on the heap.
void yaz(std::string& cikti, const Json& kok, bool imzasiz = false) {
  std::vector<AcikDeger> yigin;
  // Writes a scalar at once, but for a container writes just the opening bracket and pushes it;
  // the loop below writes members and closing brackets.
  auto ac = [&](const Json& d, bool imzasiz_mi) {
    switch (d.type()) {
      case Json::value_t::null: cikti += "null"; break;
      case Json::value_t::boolean: cikti += d.get<bool>() ? "true" : "false"; break;
      // Integers pass through double, as in ECMAScript, so beyond 2^53 they may round:
      // 9007199254740993 is written as 9007199254740992.
      case Json::value_t::number_unsigned: sayi_yaz(cikti, static_cast<double>(d.get<std::uint64_t>())); break;
      case Json::value_t::number_integer: sayi_yaz(cikti, static_cast<double>(d.get<std::int64_t>())); break;
      case Json::value_t::number_float: sayi_yaz(cikti, d.get<double>()); break;
      case Json::value_t::string: metin_yaz(cikti, d.get_ref<const std::string&>()); break;
      case Json::value_t::array:
        cikti += '[';
        yigin.push_back({&d, {}, 0});
        break;
      case Json::value_t::object: {
        std::vector<const std::string*> adlar;
        adlar.reserve(d.size());
        for (auto it = d.begin(); it != d.end(); ++it)
          if (!imzasiz_mi || it.key() != "imza") adlar.push_back(&it.key());
        std::sort(adlar.begin(), adlar.end(), [](const std::string* a, const std::string* b) { return utf16_sirasi(*a, *b); });
        cikti += '{';
        yigin.push_back({&d, std::move(adlar), 0});
        break;
      }
      default: cikti += "null"; break;  // binary and discarded values never come from the reader
    }
  };
  // The flag reaches the root alone; nested values are opened with false, so an `imza` member
  // deeper down stays in the signed bytes.
  ac(kok, imzasiz);
  while (!yigin.empty()) {
    AcikDeger& a = yigin.back();
    const bool dizi = a.deger->is_array();
    const std::size_t boy = dizi ? a.deger->size() : a.adlar.size();
    if (a.sira == boy) {
      cikti += dizi ? ']' : '}';
      yigin.pop_back();
      continue;
    }
    if (a.sira > 0) cikti += ',';
    // The counter must advance before ac runs, because a push there can reallocate yigin and leave
    // `a` dangling.
    const std::size_t i = a.sira++;
    if (dizi) {
      ac((*a.deger)[i], false);  // may grow the stack: `a` is not used after this
    } else {
      metin_yaz(cikti, *a.adlar[i]);
      cikti += ':';
      ac(a.deger->at(*a.adlar[i]), false);
    }
  }
}

// Six bits per character of either alphabet; "=" ends; everything else is skipped.
std::string esnek_base64_coz(std::string_view metin) {
  std::string sonuc;
  std::uint32_t birikim = 0;
  int bit = 0;
  for (char c : metin) {
    int v;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    else if (c >= '0' && c <= '9') v = c - '0' + 52;
    else if (c == '+' || c == '-') v = 62;
    else if (c == '/' || c == '_') v = 63;
    else if (c == '=') break;
    else continue;
    birikim = (birikim << 6) | static_cast<std::uint32_t>(v);
    bit += 6;
    // A byte leaves as soon as eight bits are held; fewer than eight at the end are dropped. "QQ"
    // carries twelve bits and yields the single byte 'A'. Older bits simply shift out of birikim.
    if (bit >= 8) {
      bit -= 8;
      sonuc += static_cast<char>((birikim >> bit) & 0xFF);
    }
  }
  return sonuc;
}

}  // namespace

// Comparing UTF-8 bytes would order some names differently: U+FF61 precedes U+1F600 in UTF-8, but
// follows it here because D83D is below FF61. The thread-local buffers spare an allocation for
// each comparison during sorting.
bool utf16_sirasi(std::string_view a, std::string_view b) {
  thread_local std::vector<std::uint16_t> ua, ub;
  utf16_birimleri(a, ua);
  utf16_birimleri(b, ub);
  return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
}

std::string kanonik_json(const Json& deger) {
  std::string cikti;
  yaz(cikti, deger);
  return cikti;
}

Json imza_alanini_cikar(const Json& nesne) {
  Json kopya = nesne;
  if (kopya.is_object()) kopya.erase("imza");
  return kopya;
}

std::string imzalanan_metin(std::string_view onek, const Json& belge) {
  // Written straight from the document, its top-level `imza` left out: the same bytes as the
  // canonical form of a copy without it.
  std::string metin(onek);
  yaz(metin, belge, true);
  return metin;
}

std::string bildirim_imzalanan_metin(const Json& belge) { return imzalanan_metin(BILDIRIM_ONEKI, belge); }

bool ed25519_dogrula(const AcikAnahtar& anahtar, std::string_view mesaj, std::string_view imza_metni) {
  // sodium_init returns 1 when the library is already initialised, so only a negative result
  // counts as failure.
  static const bool hazir = sodium_init() >= 0;
  if (!hazir) return false;
  const std::string imza = esnek_base64_coz(imza_metni);
  // The verify call reads exactly 64 signature bytes, so any other decoded length has to stop
  // here.
  if (imza.size() != crypto_sign_BYTES) return false;
  return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(imza.data()),
                                     reinterpret_cast<const unsigned char*>(mesaj.data()), mesaj.size(),
                                     anahtar.data()) == 0;
}

}  // namespace zr
