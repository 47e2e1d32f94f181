#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>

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

// A document is read straight into its text: a large one, past every buffer's end, and an empty
// one come back byte for byte.
TEST_F(VeriKomutlari, BuyukVeBosBelgeAynenOkunur) {
  std::string buyuk;
  for (int i = 0; buyuk.size() < 300000; ++i) buyuk += "{\"kasa\": \"Kasa " + std::to_string(i) + " — Şube\"},\n";
  ASSERT_TRUE(zr::veri_yaz("yil-1.json", buyuk));
  ASSERT_TRUE(zr::veri_yaz("bos.json", ""));
  EXPECT_EQ(zr::veri_oku("yil-1.json"), Json(buyuk));
  EXPECT_EQ(zr::veri_oku("bos.json"), Json(""));
}

TEST_F(VeriKomutlari, OkunamayanDosyalar) {
  yaz(kok / "veri" / "bozuk.json", "ab\xFF\xFE");
  fs::create_directories(kok / "veri" / "klasor.json");
  EXPECT_EQ(zr::veri_oku("bozuk.json"),
            std::unexpected(std::string("Okunamadı: metin geçerli UTF-8 değil (Invalid or incomplete multibyte or wide character, os error 84)")));
  EXPECT_EQ(zr::veri_oku("klasor.json"), std::unexpected(std::string("Okunamadı: bu bir klasör, dosya değil (Is a directory, os error 21)")));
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
      {std::string(300, 'a') + ".json", std::unexpected(std::string("Okunamadı: dosya adı çok uzun (File name too long, os error 36)"))},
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

// A full backup is built from this answer: a document it cannot read fails it, naming the file;
// one it cannot take is left out and named, never dropped unseen.
TEST_F(VeriKomutlari, HepsiniOkuOkunamayanDosyadaVeListeHatasindaBasarisiz) {
  yaz(kok / "veri" / "firmalar.json", "{}");
  yaz(kok / "veri" / "bozuk.json", "ab\xFF");
  fs::create_directories(kok / "veri" / "klasor.json");
  EXPECT_EQ(zr::veri_hepsini_oku(),
            (Json{{"firmalar.json", "{}"},
                  {zr::DISARIDA_KALANLAR, Json::array({{{"ad", "bozuk.json"}, {"neden", "geçerli UTF-8 metin değil"}}})}}));

  okuma_sayisi = 0;
  EXPECT_EQ(zr::veri_hepsini_oku(ikinciden_sonra_bozuk), std::unexpected(std::string("giriş/çıkış hatası (Input/output error, os error 5)")));

  fs::create_symlink("dongu.json", kok / "veri" / "dongu.json");
  EXPECT_EQ(zr::veri_hepsini_oku(),
            std::unexpected(std::string("dongu.json okunamadı: Too many levels of symbolic links (os error 40)")));
  fs::remove(kok / "veri" / "dongu.json");
  // A regular file whose read fails: the real cause and the file's name.
  fs::create_symlink("/proc/self/mem", kok / "veri" / "bellek.json");
  EXPECT_EQ(zr::veri_hepsini_oku(), std::unexpected(std::string("bellek.json okunamadı: giriş/çıkış hatası (Input/output error, os error 5)")));
}

// Entries that are no files neither block nor exhaust memory: a FIFO would wait for a writer for
// ever, a link to /dev/zero would be read until memory runs out. A document larger than any the
// page writes is refused before it is read.
TEST_F(VeriKomutlari, DosyaOlmayanGirdilerBeklemedenReddedilir) {
  const fs::path veri = kok / "veri";
  yaz(veri / "iyi.json", "{}");
  ASSERT_EQ(::mkfifo((veri / "boru.json").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", veri / "sifir.json");
  int soket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(soket, 0);
  sockaddr_un adres{};
  adres.sun_family = AF_UNIX;
  const std::string soket_yolu = (veri / "soket.json").string();
  ASSERT_LT(soket_yolu.size(), sizeof adres.sun_path);
  std::memcpy(adres.sun_path, soket_yolu.c_str(), soket_yolu.size() + 1);
  ASSERT_EQ(::bind(soket, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
  {
    std::ofstream(veri / "buyuk.json");  // sparse: takes no space
  }
  fs::resize_file(veri / "buyuk.json", zr::EN_BUYUK_DOSYA + 1);

  struct Durum {
    const char* ad;
    const char* neden;
  } durumlar[] = {
      {"boru.json", "adlandırılmış bir boru, dosya değil"},
      {"sifir.json", "bir aygıt, dosya değil"},
      {"soket.json", "bir soket, dosya değil"},
      {"buyuk.json", "dosya çok büyük (en çok 1024 MiB okunur)"},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(zr::veri_oku(d.ad), std::unexpected("Okunamadı: " + std::string(d.neden))) << d.ad;

  // The backup leaves the non-files out in silence (they are no documents) and names the rest.
  EXPECT_EQ(zr::veri_hepsini_oku(),
            (Json{{"iyi.json", "{}"},
                  {zr::DISARIDA_KALANLAR,
                   Json::array({{{"ad", "buyuk.json"}, {"neden", "dosya çok büyük (en çok 1024 MiB okunur)"}}})}}));
  ::close(soket);
}

// Every atomic write removes what lies at its temporary name and creates the file anew: a link
// planted there is removed, its target neither written nor created.
TEST_F(VeriKomutlari, GeciciAdaKonanBaglantiYaziyiYonlendiremez) {
  struct Yazici {
    const char* ad;
    fs::path hedef;
    std::function<zr::Sonuc()> yaz;
  } yazicilar[] = {
      {"veri_yaz", kok / "veri" / "firmalar.json", [] { return zr::veri_yaz("firmalar.json", "yeni"); }},
      {"yedek_yaz", kok / "yedekler" / "a.vzr",
       []() -> zr::Sonuc {
         if (auto s = zr::yedek_yaz("yedekler", "a.vzr", "yeni"); !s) return std::unexpected(s.error());
         return {};
       }},
      {"klasorle_atomik_yaz", kok / "guncelleme" / "imza-durumu.json",
       [this] { return zr::klasorle_atomik_yaz(kok / "guncelleme" / "imza-durumu.json", "yeni"); }},
  };
  for (auto& y : yazicilar) {
    SCOPED_TRACE(y.ad);
    const fs::path var = taban / (std::string(y.ad) + "-var.txt"), yok = taban / (std::string(y.ad) + "-yok.txt");
    yaz(var, "dokunulmaz");
    fs::create_directories(y.hedef.parent_path());
    for (const fs::path& baglanti_hedefi : {var, yok}) {
      fs::create_symlink(baglanti_hedefi, zr::gecici_yol(y.hedef));
      ASSERT_TRUE(y.yaz());
      EXPECT_EQ(oku(y.hedef), "yeni");
      EXPECT_FALSE(fs::exists(fs::symlink_status(zr::gecici_yol(y.hedef))));
    }
    EXPECT_EQ(oku(var), "dokunulmaz");
    EXPECT_FALSE(fs::exists(yok));
    // A half temporary left by a kill is replaced, not appended to or reused.
    yaz(zr::gecici_yol(y.hedef), std::string(100000, 'x'));
    ASSERT_TRUE(y.yaz());
    EXPECT_EQ(oku(y.hedef), "yeni");
  }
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
  EXPECT_EQ(s->dump(), R"({"/disarida":[{"ad":"ad�.json","neden":"adı geçerli UTF-8 değil"},)"
                       R"({"ad":"bozuk.json","neden":"geçerli UTF-8 metin değil"}],)"
                       R"("f_ana_ayarlar.json":"{}","firmalar.json":"{\"liste\":[]}"})");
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

// The check skips runs of ASCII a word at a time: a bad or good byte at every place of such a run
// is judged as a character-by-character walk judges it.
TEST(Utf8, GecerlilikHerBaytHerKonumda) {
  auto tek_tek = [](const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
      std::size_t n = platform::utf8_karakter(s, i).boy;
      if (n == 0) return false;
      i += n;
    }
    return true;
  };
  for (int c = 0x80; c < 256; ++c)
    for (std::size_t yer = 0; yer < 19; ++yer) {
      std::string s(19, 'a');
      s[yer] = static_cast<char>(c);
      for (const std::string& d : {s, s.substr(0, yer + 1), s + "\xC5\x9F", s.substr(0, yer + 1) + "\x9F" + s})
        ASSERT_EQ(platform::utf8_gecerli_mi(d), tek_tek(d)) << "bayt " << c << " yer " << yer;
    }
  std::string uzun(100000, 'a');
  uzun += "\xE2\x82\xBA";
  EXPECT_TRUE(platform::utf8_gecerli_mi(uzun));
  uzun[70001] = '\xFF';
  EXPECT_FALSE(platform::utf8_gecerli_mi(uzun));
}

}  // namespace
