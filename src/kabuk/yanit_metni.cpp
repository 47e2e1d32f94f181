#include "kabuk/yanit_metni.hpp"

#include <cstring>

namespace kabuk {

namespace {

using Json = nlohmann::json;

std::string yedek_metin(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Length of the well-formed UTF-8 sequence starting with the non-ASCII byte at p, or 0.
std::size_t utf8_boyu(const unsigned char* p, const unsigned char* son) {
  unsigned char c = *p;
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

// Appends s as a JSON string; false (and `out` as it was) when s is not well-formed UTF-8, whose
// replacement characters are left to nlohmann.
bool dizgi_yaz(const std::string& s, std::string& out) {
  const std::size_t bas = out.size();
  out.reserve(bas + s.size() + s.size() / 8 + 2);
  out.push_back('"');
  auto* p = reinterpret_cast<const unsigned char*>(s.data());
  auto* son = p + s.size();
  auto* parca = p;  // start of the bytes not yet copied
  auto kopyala = [&](const unsigned char* e) {
    out.append(reinterpret_cast<const char*>(parca), static_cast<std::size_t>(e - parca));
  };
  while (p < son) {
    unsigned char c = *p;
    if (c >= 0x80) {
      std::size_t n = utf8_boyu(p, son);
      if (n == 0) {
        out.resize(bas);
        return false;
      }
      p += n;
      continue;
    }
    if (c >= 0x20 && c != '"' && c != '\\') {
      ++p;
      continue;
    }
    kopyala(p);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default: {
        static constexpr char hex[] = "0123456789abcdef";
        char u[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
        out.append(u, sizeof u);
      }
    }
    parca = ++p;
  }
  kopyala(p);
  out.push_back('"');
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
