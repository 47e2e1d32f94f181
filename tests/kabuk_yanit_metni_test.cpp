#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kabuk/yanit_metni.hpp"

namespace {

using Json = nlohmann::json;

std::string nlohmann_metni(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The page parses what it is sent: the answer must stay byte for byte what nlohmann writes.
TEST(YanitMetni, NlohmannIleAyniBaytlar) {
  std::string her_ascii;
  for (int c = 0; c < 0x80; ++c) her_ascii.push_back(static_cast<char>(c));
  const std::vector<std::string> dizgiler = {
      "",
      her_ascii,
      "Kasa 1 — Şube: ÇĞİÖŞÜ çğıöşü ₺ 😀",
      std::string("a\0b", 3),
      "tırnak \" ters \\ bölü / sekme \t satır \n\r",
      // Not well-formed UTF-8: lone continuation, overlong, surrogate, truncated, past U+10FFFF, 0xFF.
      "x\x80y", "\xC0\x80", "\xED\xA0\x80", "ab\xE2\x82", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFF",
      "önce \xC3 sonra \"ş\"",
  };
  std::vector<Json> degerler;
  for (const auto& s : dizgiler) degerler.emplace_back(s);
  for (Json j : {Json(nullptr), Json(true), Json(false), Json(0), Json(-17), Json(18446744073709551615ull), Json(0.1),
                 Json(-0.0), Json(1e300), Json(123456.78), Json::object(), Json::array()})
    degerler.push_back(j);
  Json nesne = Json::object();
  for (std::size_t i = 0; i < dizgiler.size(); ++i) nesne[dizgiler[i]] = Json::array({dizgiler[i], static_cast<int>(i)});
  degerler.push_back(nesne);
  degerler.push_back(Json{{"tamam", true}, {"deger", nesne}});
  degerler.push_back(Json{{"tamam", false}, {"hata", "Okunamadı: \xFF"}});
  degerler.push_back(Json::array({Json::array(), Json::object(), Json::array({1, "2", nullptr}), Json{{"a", Json{{"b", Json::array()}}}}}));
  for (const auto& j : degerler) EXPECT_EQ(kabuk::yanit_metni(j), nlohmann_metni(j)) << nlohmann_metni(j);
}

// Every byte value at every place of an eight-byte window, and after it a Turkish letter.
TEST(YanitMetni, HerBaytHerKonumda) {
  for (int c = 0; c < 256; ++c)
    for (std::size_t yer = 0; yer < 17; ++yer) {
      std::string s(19, 'a');
      s[yer] = static_cast<char>(c);
      for (const std::string& d : {s, s + "\xC5\x9F", s.substr(0, yer + 1)}) {
        Json j(d);
        ASSERT_EQ(kabuk::yanit_metni(j), nlohmann_metni(j)) << "bayt " << c << " yer " << yer;
      }
    }
}

TEST(YanitMetni, BuyukBelgeAyniBaytlar) {
  std::string belge;
  for (int i = 0; i < 20000; ++i) belge += "{\"kasa\": \"kasa-" + std::to_string(i % 5) + "\", \"not\": \"Sayım — Ayşe\"},\n";
  Json j{{"tamam", true}, {"deger", Json{{"yil-1.json", belge}, {"yil-2.json", belge + "\xC3"}}}};
  EXPECT_EQ(kabuk::yanit_metni(j), nlohmann_metni(j));
}

}  // namespace
