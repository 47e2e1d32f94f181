#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kabuk/arayuz.hpp"
#include "kabuk/yanit_metni.hpp"

namespace {

using Json = nlohmann::json;

std::string nlohmann_metni(const Json& j) { return j.dump(-1, ' ', kabuk::ascii_yazilir_mi(j), Json::error_handler_t::replace); }

// The page parses what it is sent: the answer must stay byte for byte what nlohmann writes, with
// or without the other characters escaped.
TEST(YanitMetni, NlohmannIleAyniBaytlar) {
  std::string her_ascii;
  for (int c = 0; c < 0x80; ++c) her_ascii.push_back(static_cast<char>(c));
  const std::vector<std::string> dizgiler = {
      "",
      her_ascii,
      "Kasa 1 — Şube: ÇĞİÖŞÜ çğıöşü ₺ 😀",
      "satır ayırıcı \xE2\x80\xA8 paragraf \xE2\x80\xA9 \xF4\x8F\xBF\xBF \xEF\xBF\xBF \xC2\x80",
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
  for (const auto& j : degerler) {
    auto metin = kabuk::yanit_metni(j);
    EXPECT_EQ(metin, nlohmann_metni(j)) << nlohmann_metni(j);
    // Well-formed text reads back as the value itself.
    bool duzgun = true;
    try {
      (void)j.dump();
    } catch (const Json::type_error&) {
      duzgun = false;
    }
    if (duzgun) {
      EXPECT_EQ(Json::parse(metin), j);
    }
  }
  // The pieces of a long answer: each string alone, always as ASCII.
  for (const auto& s : dizgiler)
    EXPECT_EQ(kabuk::ascii_dizgi_metni(s), Json(s).dump(-1, ' ', true, Json::error_handler_t::replace)) << Json(s).dump(-1, ' ', true, Json::error_handler_t::replace);
}

// Mostly ASCII goes as ASCII (one Turkish letter must not make the page's copy two bytes a
// character); a text mostly of other letters goes as UTF-8.
TEST(YanitMetni, AsciiYalnizSeyrekse) {
  std::string seyrek(1000, 'a');
  seyrek += "Şahin Gıda ₺ 😀";
  auto ascii_mi = [](const std::string& m) { return std::all_of(m.begin(), m.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }); };
  for (const Json& j : {Json(seyrek), Json{{"tamam", true}, {"deger", Json{{"a.json", seyrek}}}}}) {
    auto m = kabuk::yanit_metni(j);
    EXPECT_TRUE(ascii_mi(m));
    EXPECT_NE(m.find("\\u015e"), std::string::npos);
    EXPECT_NE(m.find("\\ud83d\\ude00"), std::string::npos);
    EXPECT_EQ(Json::parse(m), j);
  }
  std::string yogun;
  for (int i = 0; i < 200; ++i) yogun += "şğüöçı ";
  Json j{{"tamam", true}, {"deger", yogun}};
  auto m = kabuk::yanit_metni(j);
  EXPECT_FALSE(ascii_mi(m));
  EXPECT_EQ(m, j.dump());
  EXPECT_EQ(Json::parse(m), j);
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

// A long string is written in pieces of 16 KiB: a character, a broken sequence or an escape at
// every place around a piece's end, in both writings.
TEST(YanitMetni, UzunDizgininParcaSinirlari) {
  const std::vector<std::string> araya = {"\xC5\x9F", "\xE2\x82\xBA", "\xF0\x9F\x98\x80", "\"", "\n", std::string(1, '\0'),
                                          "\x7F", "\xC3", "\xE2\x82", "\x80\x80\x80\x80", "\xED\xA0\x80"};
  for (std::size_t parca : {std::size_t{1} << 14, std::size_t{2} << 14})
    for (const auto& ek : araya)
      for (std::size_t geri = 0; geri <= 4; ++geri)
        for (const std::string& dolgu : {std::string(1, 'a'), std::string("\xC3\xA7")}) {
          std::string s;
          while (s.size() < parca - geri) s += dolgu;
          s.resize(parca - geri);
          s += ek + std::string(40, 'b');
          Json j{{"deger", s}};
          ASSERT_EQ(kabuk::yanit_metni(j), nlohmann_metni(j)) << "geri " << geri << " ek " << Json(ek).dump(-1, ' ', true, Json::error_handler_t::replace);
        }
}

}  // namespace

namespace {

// The request reader must give exactly what nlohmann's reader gives, refusals included.
void ayni_okunur(const std::string& metin) {
  Json beklenen = Json::parse(metin, nullptr, false);
  Json alinan = kabuk::istek_metnini_coz(metin);
  ASSERT_EQ(alinan.is_discarded(), beklenen.is_discarded()) << metin;
  if (beklenen.is_discarded()) return;
  ASSERT_EQ(alinan.dump(-1, ' ', true, Json::error_handler_t::replace), beklenen.dump(-1, ' ', true, Json::error_handler_t::replace))
      << metin;
}

std::string istek(const std::string& icerik_json) {
  return R"({"anahtar":"ab12","ust":true,"komut":"yedek_yaz","argumanlar":{"klasor":"yedekler","ad":"a.vzr","icerik":)" +
         icerik_json + "}}";
}

TEST(IstekMetni, NlohmannIleAyniDeger) {
  const std::vector<std::string> metinler = {
      istek(R"("{\"tur\":\"tam\",\"dosyalar\":{\"f_ana_ayarlar.json\":\"{\\\"firmaAdi\\\":\\\"Şahin\\\"}\"}}")"),
      istek(R"("tırnak \" ters \\ bölü \/ / sekme \t satır \n\r \b \f")"),
      istek(R"("\u0000 \u001f \u00e7 \u00C7 \u20ba \u2028 \u2029 \ud83d\ude00 \uD83D\uDE00")"),
      istek("\"ham: \xE2\x80\xA8 \xE2\x80\xA9 \xF0\x9F\x98\x80 ÇĞİÖŞÜ çğıöşü ₺\""),
      // Lone and broken surrogate escapes, unknown and short escapes.
      istek(R"("\ud800")"), istek(R"("\udc00")"), istek(R"("\ud800\u0041")"), istek(R"("\ud800x")"), istek(R"("\x41")"),
      istek(R"("\u12")"), istek(R"("\u12g4")"), istek(R"("sonda \")"),
      // Raw control bytes and malformed UTF-8 inside a string.
      istek("\"a\tb\""), istek("\"a\nb\""), istek(std::string("\"a\0b\"", 5)), istek("\"x\x80y\""), istek("\"\xC0\x80\""),
      istek("\"\xED\xA0\x80\""), istek("\"ab\xE2\x82\""), istek("\"\xF4\x90\x80\x80\""), istek("\"\xF5\x80\x80\x80\""),
      istek("\"\xFF\""),
      // Numbers and words.
      R"([0,-0,1,-17,0.1,-0.0,1e300,1e400,1E+2,2e-3,123456.78,18446744073709551615,18446744073709551616,-9223372036854775808,-9223372036854775809])",
      "[01]", "[1.]", "[.5]", "[-]", "[+1]", "[1e]", "[0x10]", "[true,false,null]", "[tru]", "[nul]", "[True]", "[NaN]",
      // Structure, white space, repeated keys, what may stand around the value.
      "{}", "[]", " \t\r\n{ \"a\" : [ 1 , { } , [ ] ] } \n", R"({"a":1,"a":2,"":3})", R"({"a":1,})", "[1,]", "[1 2]",
      R"({"a" 1})", R"({a:1})", "{\"a\":1}x", "{\"a\":1} {}", "", "   ", "\xEF\xBB\xBF{\"a\":1}", "\"yalnız\"", "12", "{",
      "[", R"({"a":)", "[\"a\"", "\v{}",
  };
  for (const auto& m : metinler) ayni_okunur(m);
  std::string derin;
  for (int i = 0; i < 300; ++i) derin += "[{\"a\":";
  derin += "1";
  for (int i = 0; i < 300; ++i) derin += "}]";
  ayni_okunur(derin);
  ayni_okunur(derin.substr(0, derin.size() - 1));
}

// Every byte value at every place of an eight-byte window of a string, raw and escaped.
TEST(IstekMetni, HerBaytHerKonumda) {
  for (int c = 0; c < 256; ++c)
    for (std::size_t yer = 0; yer < 17; ++yer) {
      std::string s(19, 'a');
      s[yer] = static_cast<char>(c);
      ayni_okunur("[\"" + s + "\"]");
      ayni_okunur("[\"" + s + "\xC5\x9F\"]");
      std::string kacisli(19, 'a');
      kacisli.replace(yer, 1, "\\" + std::string(1, static_cast<char>(c)));
      ayni_okunur("{\"k\":\"" + kacisli + "\"}");
    }
}

// A backup as the page sends it: a JSON text inside a string, megabytes long.
TEST(IstekMetni, BuyukYedek) {
  Json dosyalar = Json::object();
  std::string kayitlar;
  for (int i = 0; i < 20000; ++i)
    kayitlar += R"({"sicilNo":"ZR0000441)" + std::to_string(i % 3) + R"(","aciklama":"Sayım — Ayşe \"özel\" \\ ₺ 😀"},)";
  dosyalar["f_f1_2025.json"] = "[" + kayitlar + "{}]";
  dosyalar["firmalar.json"] = R"({"aktif":"f1","liste":[{"id":"f1","ad":"Örnek Şirket","tur":"genel"}]})";
  std::string belge = Json{{"tur", "tam"}, {"surum", 3}, {"dosyalar", dosyalar}}.dump();
  std::string m = istek(Json(belge).dump());
  ayni_okunur(m);
  EXPECT_EQ(kabuk::istek_metnini_coz(m)["argumanlar"]["icerik"].get<std::string>(), belge);
}

// An answer written beforehand keeps its members' order inside the envelope; any other binary
// value is nlohmann's.
TEST(YanitMetni, HazirYazilmisYanitOlduguGibi) {
  Json zarf = {{"tamam", true}, {"deger", kabuk::ham_json(R"({"surum":"2.13.0","tarih":"","notlar":"é","surumler":[]})")}};
  EXPECT_EQ(kabuk::yanit_metni(zarf), R"({"deger":{"surum":"2.13.0","tarih":"","notlar":"é","surumler":[]},"tamam":true})");
  Json baska = Json::binary({1, 2}, 7);
  EXPECT_EQ(kabuk::yanit_metni(baska), baska.dump());
}

}  // namespace
