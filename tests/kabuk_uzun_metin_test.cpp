// Long text answers in pieces: the page parses each piece and joins them, so the pieces must be
// plain ASCII JSON strings that give back exactly the text, with no character cut in two.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kabuk/uzun_metin_tasima.hpp"

namespace {

using kabuk::Json;
constexpr std::size_t P = kabuk::YANIT_PARCASI;

TEST(KabukUzunMetin, ParcalarAsciiVeBirlesinceAyniMetinKarakterBolunmez) {
  struct Durum {
    const char* ad;
    std::string metin;
    std::optional<std::vector<std::size_t>> parca_baytlari;  // of the text each piece carries
  };
  using B = std::vector<std::size_t>;
  const std::string euro = "€", emoji = "😀";
  const std::vector<Durum> durumlar = {
      {"boş", "", B{}},
      {"tam bir parça", std::string(P, 'a'), B{P}},
      {"bir bayt fazlası", std::string(P + 1, 'a'), B{P, 1}},
      {"sınırda üç baytlık karakter", std::string(P - 1, 'a') + euro + "b", B{P + 2, 1}},
      {"sınırda dört baytlık karakter", std::string(P - 2, 'a') + emoji, B{P + 2}},
      {"Türkçe metin", [] { std::string s; while (s.size() < 2 * P + 5) s += "Kadıköy şubesi \"Z\" \\ ₺\n"; return s; }(), std::nullopt},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    auto parcalar = kabuk::yanit_parcalari(d.metin);
    std::string birlesik;
    std::vector<std::size_t> baytlar;
    for (const auto& p : parcalar) {
      for (unsigned char c : p) ASSERT_TRUE(c >= 0x20 && c < 0x7f) << "ASCII olmayan bayt";
      auto parca = Json::parse(p).get<std::string>();
      // Each piece is whole UTF-8 on its own: no character straddles two pieces.
      EXPECT_NO_THROW((void)Json(parca).dump());
      EXPECT_LE(parca.size(), P + 3);
      baytlar.push_back(parca.size());
      birlesik += parca;
    }
    EXPECT_EQ(birlesik, d.metin);
    if (d.parca_baytlari) {
      EXPECT_EQ(baytlar, *d.parca_baytlari);
    }
  }
}

TEST(KabukUzunMetin, YalnizBasariliUzunMetinParcaliGider) {
  const auto n = kabuk::UZUN_YANIT;
  EXPECT_FALSE(kabuk::parcali_gider_mi(true, Json(std::string(n - 1, 'a'))));
  EXPECT_TRUE(kabuk::parcali_gider_mi(true, Json(std::string(n, 'a'))));
  EXPECT_FALSE(kabuk::parcali_gider_mi(false, Json(std::string(n, 'a'))));  // a refusal's text stays in the envelope
  EXPECT_FALSE(kabuk::parcali_gider_mi(true, Json::array({std::string(n, 'a')})));
}

}  // namespace
