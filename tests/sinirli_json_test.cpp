// The reader of outside JSON: a NUL byte and nesting past the bound refuse the text before it is
// parsed; the canonical writer walks any depth without recursing.
#include <gtest/gtest.h>

#include "guncelleme/guncelleyici.hpp"
#include "imza_kurallari/kanonik_json.hpp"
#include "sinirli_json/sinirli_json.hpp"

namespace {

using zr::Json;

std::string ic_ice(std::size_t derinlik, std::string_view ic = "") {
  return std::string(derinlik, '[') + std::string(ic) + std::string(derinlik, ']');
}

TEST(SinirliJson, NulVeDerinlik) {
  struct {
    const char* ad;
    std::string metin;
    bool okunur;
  } tablo[] = {
      {"düz nesne", R"({"a":[1,{"b":null}]})", true},
      {"NUL ve ardından metin", std::string("{\"a\":1}\0{\"b\":", 13), false},
      {"sonda NUL", std::string("{}\0", 3), false},
      {"başta NUL", std::string("\0{}", 3), false},
      {"64 kat", ic_ice(64, "1"), true},
      {"65 kat", ic_ice(65, "1"), false},
      {"nesneler ve diziler karışık, 65 kat", std::string(32, '[') + R"({"a":)" + ic_ice(32) + "}" + std::string(32, ']'), false},
      {"metindeki ayraçlar sayılmaz", "[\"" + std::string(200, '[') + "\"]", true},
      {"kaçışlı tırnak metni bitirmez", "[\"\\\"" + std::string(200, '{') + "\"]", true},
      {"kapanan kat yeniden sayılır", ic_ice(60) + "," + ic_ice(60), false},  // not JSON at all
      {"yan yana kardeşler derinlik eklemez", "[" + ic_ice(60) + "," + ic_ice(60) + "]", true},
      {"kapanmamış 100.000 kat", std::string(100000, '['), false},
  };
  for (const auto& t : tablo) {
    SCOPED_TRACE(t.ad);
    EXPECT_EQ(!zr::sinirli_json_coz(t.metin).is_discarded(), t.okunur);
  }
  EXPECT_FALSE(zr::json_derinligi_asar_mi(ic_ice(64)));
  EXPECT_TRUE(zr::json_derinligi_asar_mi(ic_ice(65)));
}

TEST(SinirliJson, DerinEndpointBelgesiTurkceHatayla) {
  const std::string hata = "Güncelleme doğrulanamadı: BICIM_GECERSIZ (bildirim bir JSON nesnesi değil)";
  const std::string platform = R"("platforms":{"linux-x86_64":{"url":"https://a.example/k","signature":"c2ln"}})";
  for (std::size_t derinlik : {65u, 60000u, 100000u}) {
    // Where the revocation list would stand, and where the manifest's signature covers it.
    const std::string metin = R"({"version":"2.12.3",)" + platform + R"(,"iptal_listesi":)" + ic_ice(derinlik) + "}";
    auto y = zr::endpoint_belgesini_coz(metin, "2.12.2");
    ASSERT_FALSE(y) << derinlik;
    EXPECT_EQ(y.error(), hata);
  }
  auto sig = zr::endpoint_belgesini_coz(R"({"version":"2.12.3",)" + platform + R"(,"x":)" + ic_ice(63) + "}", "2.12.2");
  EXPECT_TRUE(sig);
  // A valid document with bytes after a NUL is no JSON text.
  const std::string nul = R"({"version":"2.12.3",)" + platform + "}" + std::string(1, '\0') + "x";
  EXPECT_EQ(zr::endpoint_belgesini_coz(nul, "2.12.2").error(), "The update response is not a JSON object");
}

TEST(SinirliJson, KanonikYaziciDerinlikteYiginiTuketmez) {
  // Built in memory (no reader would take it): 200,000 levels, objects and arrays in turn.
  Json d = 1;
  for (int i = 0; i < 200000; ++i) {
    Json dis = i % 2 ? Json::object() : Json::array();
    if (i % 2) dis["imza"] = std::move(d);
    else dis.push_back(std::move(d));
    d = std::move(dis);
  }
  const std::string k = zr::kanonik_json(d);
  EXPECT_EQ(k.size(), 1 + 100000 * (2 + 9));
  EXPECT_TRUE(k.starts_with("{\"imza\":[{\"imza\":[")) << k.substr(0, 40);
  EXPECT_TRUE(k.ends_with("]}]}"));
  // Only the top level's `imza` leaves the signing input.
  EXPECT_EQ(zr::imzalanan_metin("", Json{{"imza", 1}, {"a", Json{{"imza", 2}}}}), R"({"a":{"imza":2}})");
}

}  // namespace
