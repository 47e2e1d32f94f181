/*
 * Answers a request path from a table of Brotli-compressed files in memory. The path is reduced to
 * a key, the key is found by binary search, and the entry is decompressed and given a type by its
 * extension. A missing key gives 404, a failed decompression 500.
 */
#include "kabuk/varlik_sunucu.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <utility>

namespace kabuk {

std::string mime_turu(std::string_view yol) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> turler = {{
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".woff2", "font/woff2"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".ico", "image/x-icon"},
      {".json", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".txt", "text/plain; charset=utf-8"},
      {".jpg", "image/jpeg"},
      {".webp", "image/webp"},
  }};
  auto bolu = yol.rfind('/');
  auto ad = bolu == std::string_view::npos ? yol : yol.substr(bolu + 1);
  // Only the last segment is searched, so a dot in a folder name does not count: "/v1.2/LICENSE"
  // gets the fallback type. The match is case-sensitive, so ".PNG" gets it too.
  auto nokta = ad.rfind('.');
  if (nokta != std::string_view::npos) {
    auto uzanti = ad.substr(nokta);
    for (auto [u, m] : turler)
      if (u == uzanti) return std::string(m);
  }
  return "application/octet-stream";
}

std::optional<std::string> brotli_ac(std::string_view sikisik, std::size_t ham_boyut) {
  std::string ham(ham_boyut, '\0');
  std::size_t boyut = ham_boyut;
  if (ham_boyut == 0 && sikisik.empty()) return ham;
  auto sonuc = BrotliDecoderDecompress(sikisik.size(), reinterpret_cast<const uint8_t*>(sikisik.data()), &boyut,
                                       reinterpret_cast<uint8_t*>(ham.data()));
  // boyut went in as the buffer's capacity and came back as the bytes written, so output shorter
  // than the table says is refused as well.
  if (sonuc != BROTLI_DECODER_RESULT_SUCCESS || boyut != ham_boyut) return std::nullopt;
  return ham;
}

VarlikYaniti varlik_yaniti(const std::vector<GomuluVarlik>& tablo, std::string_view yol) {
  if (auto kes = yol.find_first_of("?#"); kes != std::string_view::npos) yol = yol.substr(0, kes);
  std::string anahtar = yol.empty() || yol == "/" ? std::string("/index.html") : std::string(yol);
  auto it = std::lower_bound(tablo.begin(), tablo.end(), anahtar,
                             [](const GomuluVarlik& v, const std::string& a) { return v.yol < a; });
  // The search gives the first path not below the key, which may be another file's. It relies on
  // the table's order by path.
  if (it == tablo.end() || it->yol != anahtar) return {404, "text/plain; charset=utf-8", "Not Found"};
  auto ham = brotli_ac(it->brotli, it->ham_boyut);
  if (!ham) return {500, "text/plain; charset=utf-8", "Asset could not be decompressed"};
  return {200, mime_turu(anahtar), std::move(*ham)};
}

}  // namespace kabuk
