/*
 * Exercises the command handler as the page's requests meet it: a command name and JSON arguments
 * go in, and a recorded answer comes out. The fixture holds back the tasks that commands post to
 * `u`, which separates commands answered inside the handler from those answered later by a task.
 * The cases cover unknown names, argument errors with their exact texts, errors from the command
 * body and the effects on files under `kok`.
 */
#include <gtest/gtest.h>

#include "main/komut_isleyici.hpp"
#include "sahte_kabuk.hpp"
#include "veri_gecici_kok.hpp"

namespace {

namespace fs = std::filesystem;
using kabuk::Json;
using zr_test::KayitliCevap;
using zr_test::SahteUygulama;

class KomutIsleyici : public zr_test::GeciciKok {
 protected:
  // Posted tasks stay in `u.gorevler` until `gorevleri_calistir` is called, so a case can look at
  // the moment between the request and its answer.
  KomutIsleyici() { u.gorevleri_tut = true; }
  // Sends one request; returns the recorded answer (nullptr when the handler declined).
  std::shared_ptr<KayitliCevap> gonder(const std::string& komut, Json argumanlar) {
    auto c = std::make_shared<KayitliCevap>();
    bool bildi = zr::komut_isleyici(u, {komut, std::move(argumanlar), "main", c});
    if (!bildi) {
      // A declined request must be left unanswered, or whoever handles it next would answer it a
      // second time.
      EXPECT_EQ(c->sayi, 0) << komut;
      return nullptr;
    }
    return c;
  }
  SahteUygulama u;
};

// Names must match exactly: the list has longer and shorter forms, one of equal length with
// another last letter, another case and added spaces. Declining must not post a task either.
TEST_F(KomutIsleyici, BilinmeyenAdlarGeriCevrilir) {
  for (const char* ad : {"veri_okuma", "veri_okx", "veri_ok", "VERI_OKU", "veri_oku ", " veri_oku", "", "veri",
                         "eski_yedekleri_temizle_uzun_bir_ad", "plugin:process|exit"})
    EXPECT_EQ(gonder(ad, Json::object()), nullptr) << ad;
  EXPECT_TRUE(u.gorevler.empty());
}

TEST_F(KomutIsleyici, EszamanliKomutIcindeCevaplanir) {
  auto c = gonder("veri_yaz", {{"ad", "firmalar.json"}, {"icerik", "{}"}});
  ASSERT_TRUE(c);
  EXPECT_EQ(c->sayi, 1);
  EXPECT_TRUE(c->basarili);
  EXPECT_EQ(c->deger, nullptr);
  EXPECT_TRUE(u.gorevler.empty());
  EXPECT_EQ(oku(kok / "veri" / "firmalar.json"), "{}");

  c = gonder("veri_oku", {{"ad", "firmalar.json"}});
  EXPECT_EQ(c->deger, "{}");
  c = gonder("veri_oku", {{"ad", "yok.json"}});
  EXPECT_TRUE(c->basarili);
  // A file that does not exist is a success with null, not an error, so the caller can tell it
  // from an empty text.
  EXPECT_EQ(c->deger, nullptr);
  c = gonder("veri_koku", Json::object());
  EXPECT_EQ(c->deger, kok.string());
  c = gonder("veri_hepsini_oku", Json::object());
  // The object maps file names to their texts; `yok.json` is absent because reading it created
  // nothing. The inner parentheses keep the comma in the braces from splitting the macro's
  // arguments.
  EXPECT_EQ(c->deger, (Json{{"firmalar.json", "{}"}}));
}

TEST_F(KomutIsleyici, GovdeHatasiDuzMetinOlarakReddedilir) {
  auto c = gonder("veri_yaz", {{"ad", ".."}, {"icerik", "x"}});
  EXPECT_EQ(c->sayi, 1);
  EXPECT_FALSE(c->basarili);
  EXPECT_EQ(c->deger, Json("Geçersiz dosya adı"));
  // The name is refused before anything is written, so even the root folder has not been made.
  EXPECT_FALSE(fs::exists(kok));
}

TEST_F(KomutIsleyici, ArgumanHatalari) {
  struct Durum {
    const char* komut;
    Json argumanlar;
    const char* metin;
  };
  // Arguments are checked in a fixed order and the first bad one is reported: with `icerik` of the
  // wrong type and `ad` absent, the text names `ad`. Keys are case-sensitive, a null value is a
  // wrong type rather than a missing key, and arguments that are an array count as having no keys.
  // For `tut`, -1 is an invalid value, while 2.5 and "30" are invalid types.
  const Durum durumlar[] = {
      {"veri_yaz", {{"ad", "a.json"}},
       "invalid args `icerik` for command `veri_yaz`: command veri_yaz missing required key icerik"},
      {"veri_yaz", Json::object(), "invalid args `ad` for command `veri_yaz`: command veri_yaz missing required key ad"},
      {"veri_yaz", {{"icerik", 5}}, "invalid args `ad` for command `veri_yaz`: command veri_yaz missing required key ad"},
      {"veri_yaz", {{"AD", "a.json"}, {"icerik", "x"}},
       "invalid args `ad` for command `veri_yaz`: command veri_yaz missing required key ad"},
      {"veri_oku", {{"ad", 5}}, "invalid args `ad` for command `veri_oku`: invalid type: integer `5`, expected a string"},
      {"veri_oku", {{"ad", nullptr}}, "invalid args `ad` for command `veri_oku`: invalid type: null, expected a string"},
      {"veri_oku", {{"ad", Json::array()}}, "invalid args `ad` for command `veri_oku`: invalid type: sequence, expected a string"},
      {"veri_oku", Json::array(), "invalid args `ad` for command `veri_oku`: command veri_oku missing required key ad"},
      {"yedek_yaz", {{"klasor", "yedekler"}, {"ad", true}},
       "invalid args `ad` for command `yedek_yaz`: invalid type: boolean `true`, expected a string"},
      {"eski_yedekleri_temizle", {{"klasor", "yedekler"}, {"tut", -1}},
       "invalid args `tut` for command `eski_yedekleri_temizle`: invalid value: integer `-1`, expected u64"},
      {"eski_yedekleri_temizle", {{"klasor", "yedekler"}, {"tut", 2.5}},
       "invalid args `tut` for command `eski_yedekleri_temizle`: invalid type: floating point `2.5`, expected u64"},
      {"eski_yedekleri_temizle", {{"klasor", "yedekler"}, {"tut", "30"}},
       "invalid args `tut` for command `eski_yedekleri_temizle`: invalid type: string \"30\", expected u64"},
      {"eski_yedekleri_temizle", {{"tut", 30}},
       "invalid args `klasor` for command `eski_yedekleri_temizle`: command eski_yedekleri_temizle missing required key klasor"},
  };
  for (const auto& d : durumlar) {
    auto c = gonder(d.komut, d.argumanlar);
    ASSERT_TRUE(c) << d.komut;
    EXPECT_EQ(c->sayi, 1);
    EXPECT_FALSE(c->basarili);
    EXPECT_EQ(c->deger, Json(d.metin)) << d.argumanlar.dump();
  }
  EXPECT_FALSE(fs::exists(kok)) << "a refused request creates nothing";
}

// `dosya_kaydet` reads its arguments inside the posted task, so even a missing key is reported
// only once that task runs. The keys are expected in the `varsayilanAd` form; `varsayilan_ad`
// counts as missing.
TEST_F(KomutIsleyici, AsenkronKomutArgumanlariGorevdeAlir) {
  const std::pair<Json, const char*> durumlar[] = {
      {Json::object(),
       "invalid args `varsayilanAd` for command `dosya_kaydet`: command dosya_kaydet missing required key varsayilanAd"},
      {{{"varsayilan_ad", "a.xls"}, {"icerikB64", ""}},
       "invalid args `varsayilanAd` for command `dosya_kaydet`: command dosya_kaydet missing required key varsayilanAd"},
      {{{"varsayilanAd", "a.xls"}, {"icerik", ""}},
       "invalid args `icerikB64` for command `dosya_kaydet`: command dosya_kaydet missing required key icerikB64"},
      {{{"varsayilanAd", "a.xls"}, {"icerikB64", 0}},
       "invalid args `icerikB64` for command `dosya_kaydet`: invalid type: integer `0`, expected a string"},
  };
  for (const auto& [argumanlar, metin] : durumlar) {
    auto c = gonder("dosya_kaydet", argumanlar);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->sayi, 0) << "answered inside the handler";
    // The count is one in every round only because `gorevleri_calistir` emptied the queue in the
    // round before.
    ASSERT_EQ(u.gorevler.size(), 1u);
    u.gorevleri_calistir();
    EXPECT_EQ(c->sayi, 1);
    EXPECT_FALSE(c->basarili);
    EXPECT_EQ(c->deger, Json(metin));
  }
}

// `tut` is the number of files to keep. With three files, 30 removes none, and 0 is a real limit
// that removes all three but leaves the folder in place.
TEST_F(KomutIsleyici, TutSifirVeOtuz) {
  for (int i = 0; i < 3; ++i) yaz(kok / "yedekler" / (std::to_string(i) + ".vzr"), "x");
  auto c = gonder("eski_yedekleri_temizle", {{"klasor", "yedekler"}, {"tut", 30}});
  EXPECT_TRUE(c->basarili);
  EXPECT_EQ(c->deger, nullptr);
  EXPECT_EQ(std::distance(fs::directory_iterator(kok / "yedekler"), {}), 3);
  c = gonder("eski_yedekleri_temizle", {{"klasor", "yedekler"}, {"tut", 0}});
  EXPECT_TRUE(c->basarili);
  EXPECT_TRUE(fs::is_empty(kok / "yedekler"));
}

TEST_F(KomutIsleyici, YedekYazYolDoner) {
  auto c = gonder("yedek_yaz", {{"klasor", "yedekler"}, {"ad", "a.vzr"}, {"icerik", "{}"}});
  EXPECT_TRUE(c->basarili);
  // Unlike `veri_yaz`, which answers null, this command answers with the full path of the file it
  // wrote.
  EXPECT_EQ(c->deger, (kok / "yedekler" / "a.vzr").string());
}

}  // namespace
