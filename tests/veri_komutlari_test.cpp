#include <gtest/gtest.h>

#include "main/veri_komutlari.hpp"
#include "main/yedek_komutlari.hpp"
#include "platform/utf8.hpp"
#include "veri_gecici_kok.hpp"

namespace {

namespace fs = std::filesystem;
using zr::Json;

class VeriKomutlari : public zr_test::GeciciKok {};

TEST_F(VeriKomutlari, OlmayanDosyaNullVeBosVeriKlasoru) {
  auto s = zr::veri_oku("firmalar.json");
  ASSERT_TRUE(s) << s.error();
  EXPECT_TRUE(s->is_null());
  EXPECT_TRUE(fs::is_directory(kok / "veri"));
  EXPECT_TRUE(fs::is_empty(kok / "veri"));
}

TEST_F(VeriKomutlari, YazilanAynenOkunur) {
  const std::string metin = "\xEF\xBB\xBF  {\"aktif\":\"ana\"}\r\n";  // BOM and blanks stay
  ASSERT_TRUE(zr::veri_yaz("firmalar.json", metin));
  EXPECT_FALSE(fs::exists(kok / "veri" / "firmalar.tmp"));
  EXPECT_EQ(zr::veri_oku("firmalar.json"), Json(metin));
}

TEST_F(VeriKomutlari, OkunamayanDosyalar) {
  yaz(kok / "veri" / "bozuk.json", "ab\xFF\xFE");
  fs::create_directories(kok / "veri" / "klasor.json");
  EXPECT_EQ(zr::veri_oku("bozuk.json"),
            std::unexpected(std::string("Okunamadı: Invalid or incomplete multibyte or wide character (os error 84)")));
  EXPECT_EQ(zr::veri_oku("klasor.json"), std::unexpected(std::string("Okunamadı: Is a directory (os error 21)")));
}

// Null means "not written yet" to the page, which then writes a default: only a file that does
// not exist may answer it.
TEST_F(VeriKomutlari, YalnizOlmayanDosyaNullOkunamayanHata) {
  fs::create_directories(kok / "veri");
  fs::create_symlink("dongu.json", kok / "veri" / "dongu.json");
  fs::create_symlink("yok.json", kok / "veri" / "kopuk.json");
  struct Durum {
    std::string ad;
    zr::SonucT<Json> beklenen;
  } durumlar[] = {
      {"yok.json", Json(nullptr)},
      {"kopuk.json", Json(nullptr)},  // a link to nothing: no such file
      {"dongu.json", std::unexpected(std::string("Okunamadı: Too many levels of symbolic links (os error 40)"))},
      {std::string(300, 'a') + ".json", std::unexpected(std::string("Okunamadı: File name too long (os error 36)"))},
  };
  for (auto& d : durumlar) EXPECT_EQ(zr::veri_oku(d.ad), d.beklenen) << d.ad.substr(0, 20);
}

namespace {
int okuma_sayisi = 0;
struct dirent* ikinciden_sonra_bozuk(DIR* d) {
  if (++okuma_sayisi > 2) {
    errno = EIO;
    return nullptr;
  }
  return ::readdir(d);
}
}  // namespace

// A full backup is built from this answer: a document it cannot read fails it, never drops out.
TEST_F(VeriKomutlari, HepsiniOkuOkunamayanDosyadaVeListeHatasindaBasarisiz) {
  yaz(kok / "veri" / "firmalar.json", "{}");
  yaz(kok / "veri" / "bozuk.json", "ab\xFF");  // not UTF-8: left out, as ever
  fs::create_directories(kok / "veri" / "klasor.json");
  EXPECT_EQ(zr::veri_hepsini_oku(), (Json{{"firmalar.json", "{}"}}));

  okuma_sayisi = 0;
  EXPECT_EQ(zr::veri_hepsini_oku(ikinciden_sonra_bozuk), std::unexpected(std::string("Input/output error (os error 5)")));

  fs::create_symlink("dongu.json", kok / "veri" / "dongu.json");
  EXPECT_EQ(zr::veri_hepsini_oku(), std::unexpected(std::string("Too many levels of symbolic links (os error 40)")));
}

TEST_F(VeriKomutlari, GecersizAdlarHicbirSeyYazmaz) {
  for (const char* ad : {"..", "a/b.json", "", "x..json"}) {
    EXPECT_EQ(zr::veri_yaz(ad, "x"), std::unexpected(std::string("Geçersiz dosya adı"))) << ad;
    EXPECT_EQ(zr::veri_oku(ad), std::unexpected(std::string("Geçersiz dosya adı"))) << ad;
  }
  EXPECT_FALSE(fs::exists(kok));
}

TEST_F(VeriKomutlari, NulBaytliAdBaskaDosyayaDokunmaz) {
  // The system calls see a name only up to its NUL byte; such a name names no file at all.
  yaz(kok / "veri" / "firmalar.json", "eski");
  const std::string kuyruklu("firmalar.json\0x", 15);
  EXPECT_EQ(zr::veri_yaz(kuyruklu, "yeni"),
            std::unexpected(std::string("Dosya değiştirilemedi: Invalid argument (os error 22)")));
  EXPECT_EQ(zr::veri_yaz(std::string("a\0b.json", 8), "yeni"),
            std::unexpected(std::string("Yazılamadı: Invalid argument (os error 22)")));
  EXPECT_EQ(zr::veri_oku(kuyruklu), std::unexpected(std::string("Okunamadı: Invalid argument (os error 22)")));
  EXPECT_EQ(oku(kok / "veri" / "firmalar.json"), "eski");

  EXPECT_EQ(zr::yedek_yaz(std::string("yedekler\0x", 10), "a.vzr", "{}"),
            std::unexpected(std::string("Geçersiz dosya adı")));
  EXPECT_FALSE(fs::exists(kok / "yedekler"));
  EXPECT_FALSE(zr::eski_yedekleri_temizle(std::string("veri\0x", 6), 0));
  EXPECT_TRUE(fs::exists(kok / "veri" / "firmalar.json"));
}

TEST_F(VeriKomutlari, HepsiniOkuYalnizJsonlarSiraliGelir) {
  yaz(kok / "veri" / "firmalar.json", "{\"liste\":[]}");
  yaz(kok / "veri" / "surum.txt", "2.12.2");
  yaz(kok / "veri" / "firmalar.tmp", "yarım");
  yaz(kok / "veri" / "f_ana_ayarlar.json", "{}");
  yaz(kok / "veri" / "BUYUK.JSON", "{}");
  yaz(kok / "veri" / "bozuk.json", "\xC3");
  yaz(kok / "veri" / ("ad\xFF.json"), "{}");
  fs::create_directories(kok / "veri" / "klasor.json");
  fs::create_directories(kok / "veri" / "alt");
  yaz(kok / "veri" / "alt" / "ic.json", "{}");
  auto s = zr::veri_hepsini_oku();
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(s->dump(), R"({"f_ana_ayarlar.json":"{}","firmalar.json":"{\"liste\":[]}"})");
}

TEST_F(VeriKomutlari, HepsiniOkuBosKlasorBosNesne) {
  auto s = zr::veri_hepsini_oku();
  ASSERT_TRUE(s);
  EXPECT_EQ(*s, Json::object());
}

TEST_F(VeriKomutlari, YedekYazTamYoluVerir) {
  const std::string ad = "Yedek - D Ezadez - 2026-03-01 1410.vzr";
  auto s = zr::yedek_yaz("yedekler", ad, "{\"tur\":\"tam\"}");
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(*s, (kok / "yedekler" / ad).string());
  EXPECT_EQ(oku(kok / "yedekler" / ad), "{\"tur\":\"tam\"}");
  EXPECT_EQ(zr::yedek_yaz("../disari", "a.vzr", "x"), std::unexpected(std::string("Geçersiz dosya adı")));
  EXPECT_EQ(zr::yedek_yaz("yedekler", "a/../../b.vzr", "x"), std::unexpected(std::string("Geçersiz dosya adı")));
}

TEST_F(VeriKomutlari, VeriKokuMetinOlarak) {
  EXPECT_EQ(zr::veri_koku(), kok.string());
  zr::veri_kokunu_sinamada_degistir(taban / "k\xFFk");
  EXPECT_EQ(zr::veri_koku(), (taban / "k\xEF\xBF\xBDk").string());
}

TEST_F(VeriKomutlari, EskiYedekleriTemizle) {
  auto ad = [](int i) {
    char b[64];
    std::snprintf(b, sizeof b, "Yedek - 2026-01-%02d 1000.vzr", i);
    return std::string(b);
  };
  for (int i = 1; i <= 31; ++i) yaz(kok / "yedekler" / ad(i), "x");
  yaz(kok / "yedekler" / "0-not.txt", "x");
  ASSERT_TRUE(zr::eski_yedekleri_temizle("yedekler", 30));
  EXPECT_FALSE(fs::exists(kok / "yedekler" / ad(1)));
  EXPECT_TRUE(fs::exists(kok / "yedekler" / ad(2)));
  EXPECT_TRUE(fs::exists(kok / "yedekler" / "0-not.txt"));
  ASSERT_TRUE(zr::eski_yedekleri_temizle("yedekler", 30));
  EXPECT_TRUE(fs::exists(kok / "yedekler" / ad(2)));
  EXPECT_EQ(zr::eski_yedekleri_temizle("..", 1), std::unexpected(std::string("Geçersiz dosya adı")));
}

// Only the backup folder: the host's own folders (the update state, the log, the root with
// its migration marker) cannot be written or pruned from the page.
TEST_F(VeriKomutlari, YedekKomutlariYalnizYedeklerKlasorunu) {
  yaz(kok / "guncelleme" / "imza-durumu.json", "{\"siralar\":{}}");
  yaz(kok / "guncelleme" / "eski.vzr", "x");
  yaz(kok / "konum-tasima.json", "{}");
  yaz(kok / "a.vzr", "x");
  const std::string gecersiz = "Geçersiz dosya adı";
  for (const char* klasor : {"guncelleme", "gunluk", ".", "veri", "raporlar", "Yedekler", "yedekler ", "yedekler.", ""}) {
    EXPECT_EQ(zr::yedek_yaz(klasor, "imza-durumu.json", "{}"), std::unexpected(gecersiz)) << klasor;
    EXPECT_EQ(zr::yedek_yaz(klasor, "konum-tasima.json", "{}"), std::unexpected(gecersiz)) << klasor;
    EXPECT_EQ(zr::eski_yedekleri_temizle(klasor, 0), std::unexpected(gecersiz)) << klasor;
  }
  EXPECT_EQ(oku(kok / "guncelleme" / "imza-durumu.json"), "{\"siralar\":{}}");
  EXPECT_EQ(oku(kok / "konum-tasima.json"), "{}");
  EXPECT_TRUE(fs::exists(kok / "guncelleme" / "eski.vzr"));
  EXPECT_TRUE(fs::exists(kok / "a.vzr"));
  EXPECT_FALSE(fs::exists(kok / "gunluk"));
  EXPECT_FALSE(fs::exists(kok / "raporlar"));
  ASSERT_TRUE(zr::yedek_yaz("yedekler", "a.vzr", "{}"));
  EXPECT_TRUE(zr::eski_yedekleri_temizle("yedekler", 30));
}

TEST(Utf8, GecerlilikVeOnarim) {
  const std::pair<std::string, std::string> durumlar[] = {
      {"çağrı", "çağrı"},
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"\xC3", "\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate is not UTF-8
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong
  };
  for (auto& [girdi, beklenen] : durumlar) {
    EXPECT_EQ(platform::utf8_onar(girdi), beklenen);
    EXPECT_EQ(platform::utf8_gecerli_mi(girdi), girdi == beklenen);
  }
  const std::pair<std::string, char32_t> kodlar[] = {{"a", U'a'}, {"ş", U'ş'}, {"€", U'€'}, {"\xF0\x9F\x98\x80", U'\U0001F600'}};
  for (auto& [girdi, kod] : kodlar) {
    auto k = platform::utf8_karakter(girdi, 0);
    EXPECT_EQ(k.kod, kod) << girdi;
    EXPECT_EQ(k.boy, girdi.size()) << girdi;
  }
  EXPECT_EQ(platform::utf8_karakter("\xC3(", 0).boy, 0u);
}

}  // namespace
