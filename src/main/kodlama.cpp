/*
 * Turns bytes into base64 text and back, three bytes to four characters. Encoding pads a short
 * last group; decoding accepts only what the encoder could have produced, so each byte string has
 * exactly one accepted text. Both directions rest on ALFABE, from which the decoding table is
 * built at compile time. Errors about a character give its position counted from zero.
 */
#include "main/kodlama.hpp"

#include <array>
#include <cstdint>

namespace zr {

namespace {

constexpr std::string_view ALFABE =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> cozum_tablosu() {
  std::array<std::int8_t, 256> t{};
  // -1 marks bytes outside the alphabet. "=" is one of them, so padding before the end is refused
  // as an invalid character.
  for (auto& d : t) d = -1;
  for (std::size_t i = 0; i < ALFABE.size(); ++i) t[static_cast<unsigned char>(ALFABE[i])] = static_cast<std::int8_t>(i);
  return t;
}
constexpr auto COZUM = cozum_tablosu();

std::string karakter_adi(unsigned char c) {
  // Visible ASCII is quoted; a blank becomes 0x20 and a byte of a multi-byte character 0xC3, say,
  // so the error text stays valid UTF-8.
  if (c >= 0x21 && c < 0x7f) return std::string("\"") + static_cast<char>(c) + "\"";
  static constexpr char ONALTI[] = "0123456789ABCDEF";
  return std::string("0x") + ONALTI[c >> 4] + ONALTI[c & 15];
}

}  // namespace

std::string base64_kodla(std::string_view b) {
  std::string cikti;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  cikti.reserve((b.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= b.size(); i += 3) {
    // char may be signed; without the step through uint8_t, a byte of 0x80 or more would set the
    // higher bits too.
    std::uint32_t v = (std::uint32_t(std::uint8_t(b[i])) << 16) | (std::uint32_t(std::uint8_t(b[i + 1])) << 8) |
                      std::uint8_t(b[i + 2]);
    cikti += ALFABE[(v >> 18) & 63];
    cikti += ALFABE[(v >> 12) & 63];
    cikti += ALFABE[(v >> 6) & 63];
    cikti += ALFABE[v & 63];
  }
  if (std::size_t kalan = b.size() - i; kalan > 0) {
    std::uint32_t v = std::uint32_t(std::uint8_t(b[i])) << 16;
    if (kalan == 2) v |= std::uint32_t(std::uint8_t(b[i + 1])) << 8;
    cikti += ALFABE[(v >> 18) & 63];
    cikti += ALFABE[(v >> 12) & 63];
    cikti += kalan == 2 ? ALFABE[(v >> 6) & 63] : '=';
    cikti += '=';
  }
  return cikti;
}

SonucT<std::string> base64_coz(std::string_view m) {
  if (m.size() % 4 != 0)
    return std::unexpected("Geçersiz base64: uzunluk (" + std::to_string(m.size()) + ") dördün katı değil");
  std::size_t dolgu = 0;
  // At most two "=" count as padding, so "A===" fails in the loop at position 1.
  if (!m.empty() && m.back() == '=') dolgu = (m.size() >= 2 && m[m.size() - 2] == '=') ? 2 : 1;
  std::string cikti;
  cikti.reserve(m.size() / 4 * 3);
  const std::size_t veri_sonu = m.size() - dolgu;
  for (std::size_t i = 0; i < m.size(); i += 4) {
    std::uint32_t v = 0;
    int sayi = 0;
    for (std::size_t j = i; j < i + 4; ++j) {
      unsigned char c = static_cast<unsigned char>(m[j]);
      if (j >= veri_sonu) break;  // the trailing "=" of the last group
      std::int8_t d = COZUM[c];
      if (d < 0)
        return std::unexpected("Geçersiz base64: " + std::to_string(j) + ". konumda geçersiz karakter " +
                               karakter_adi(c));
      v = (v << 6) | std::uint32_t(d);
      ++sayi;
    }
    if (sayi == 4) {
      cikti += char((v >> 16) & 0xff);
      cikti += char((v >> 8) & 0xff);
      cikti += char(v & 0xff);
    } else if (sayi == 3) {
      // Three characters carry 18 bits for two bytes, so the lowest two must be zero: "TWE=" gives
      // "Ma", "TWF=" is refused.
      if (v & 0x3)
        return std::unexpected("Geçersiz base64: " + std::to_string(veri_sonu - 1) +
                               ". konumdaki son karakterde artık bit var");
      v >>= 2;
      cikti += char((v >> 8) & 0xff);
      cikti += char(v & 0xff);
    } else {  // two characters and "=="
      // Two characters carry 12 bits for one byte: "TQ==" makes 0x4D0 and gives "M", while "TR=="
      // leaves a bit set and is refused.
      if (v & 0xf)
        return std::unexpected("Geçersiz base64: " + std::to_string(veri_sonu - 1) +
                               ". konumdaki son karakterde artık bit var");
      v >>= 4;
      cikti += char(v & 0xff);
    }
  }
  return cikti;
}

}  // namespace zr
