// The screenshot command with a window that answers, fails, never answers or drops the capture.
#include <gtest/gtest.h>

#include <future>
#include <regex>
#include <set>

#include "main/ekran_goruntusu.hpp"
#include "main/klasor_komutlari.hpp"
#include "main/komut_isleyici.hpp"
#include "sahte_kabuk.hpp"
#include "veri_gecici_kok.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using zr_test::GeciciKok;
using zr_test::SahtePencere;
using zr_test::SahteUygulama;

// Turns a result into comparable text: a success becomes a marker that matches no expected error,
// so a call that wrongly succeeds shows up plainly in the failure message.
std::string hata(const zr::SonucT<std::string>& s) { return s ? "<başarı>" : s.error(); }

// The one text expected for three different ends: no answer within the wait, a callback dropped by
// the window, and a post that the main queue refuses.
const std::string ZAMAN_ASIMI = "Ekran görüntüsü alınamadı (zaman aşımı)";

class EkranGoruntusu : public GeciciKok {
 protected:
  fs::path klasor() const { return kok / "sorun-bildirimleri"; }
  // Names only, so a test can count and look up files without caring about paths. The iterator
  // throws when the folder is missing, so call this after something has been written.
  std::set<std::string> adlar() const {
    std::set<std::string> s;
    for (const auto& g : fs::directory_iterator(klasor())) s.insert(g.path().filename().string());
    return s;
  }
};

TEST_F(EkranGoruntusu, ResmiYerelZamanliAdlaYazar) {
  SahteUygulama u;
  auto s = zr::ekran_goruntusu(u);
  ASSERT_TRUE(s) << s.error();
  fs::path yol(*s);
  EXPECT_EQ(yol.parent_path(), klasor());
  // regex_match must cover the whole name: eight digits of date and six of time, for instance
  // ZRaporu-sorun-20250131-094500.png, with nothing before or after.
  EXPECT_TRUE(std::regex_match(yol.filename().string(), std::regex(R"(ZRaporu-sorun-\d{8}-\d{6}\.png)")))
      << yol.filename();
  EXPECT_EQ(oku(yol), u.ana_pencere.png);
  EXPECT_EQ(u.ana_pencere.cagri.load(), 1);
  EXPECT_EQ(u.bloklayan_sayisi.load(), 1);  // the wait ran on the blocking pool
}

// The loop's names sort in the order of i: 0 to 9 give 20010100-000010 to -000019, and 10 to 19
// give 20010101-000020 to -000029. They need not be real dates, since the expectations rest on
// their order alone.
TEST_F(EkranGoruntusu, EnYeniYirmiTutulur) {
  // 20 older pictures: the oldest goes. Other extensions are neither counted nor deleted.
  for (int i = 0; i < 20; ++i) yaz(klasor() / ("ZRaporu-sorun-2001010" + std::to_string(i / 10) + "-0000" +
                                               std::to_string(10 + i) + ".png"), "eski");
  // Dated 1999, before all the others, so these two would be the first to go if the clean-up
  // counted them.
  yaz(klasor() / "ZRaporu-sorun-19990101-000000.PNG", "buyuk harf");
  yaz(klasor() / "ZRaporu-sorun-19990101-000000.png.txt", "baska");
  SahteUygulama u;
  auto s = zr::ekran_goruntusu(u);
  ASSERT_TRUE(s) << s.error();
  auto kalan = adlar();
  // 20 old pictures plus the new one make 21, one is deleted, and the two files with other endings
  // remain: 20 + 2 = 22.
  EXPECT_EQ(kalan.size(), 22u);
  EXPECT_FALSE(kalan.contains("ZRaporu-sorun-20010100-000010.png"));  // the oldest
  EXPECT_TRUE(kalan.contains("ZRaporu-sorun-20010100-000011.png"));
  EXPECT_TRUE(kalan.contains("ZRaporu-sorun-19990101-000000.PNG"));
  EXPECT_TRUE(kalan.contains("ZRaporu-sorun-19990101-000000.png.txt"));
  EXPECT_TRUE(kalan.contains(fs::path(*s).filename().string()));
}

// The edge of the limit: 19 + 1 = 20 pictures is still allowed, so a clean-up that is off by one
// would show here.
TEST_F(EkranGoruntusu, OnDokuzaBirEklenirHicbiriSilinmez) {
  for (int i = 0; i < 19; ++i) yaz(klasor() / ("ZRaporu-sorun-20010101-0000" + std::to_string(10 + i) + ".png"), "");
  SahteUygulama u;
  ASSERT_TRUE(zr::ekran_goruntusu(u));
  EXPECT_EQ(adlar().size(), 20u);
}

TEST_F(EkranGoruntusu, PencereYoksaKlasoreDokunulmaz) {
  SahteUygulama u;
  u.pencere_var = false;
  EXPECT_EQ(hata(zr::ekran_goruntusu(u)), "Pencere bulunamadı");
  // Not even the root exists: folders are made only once there is a picture to store.
  EXPECT_FALSE(fs::exists(kok));
  EXPECT_EQ(u.ana_pencere.cagri.load(), 0);
}

TEST_F(EkranGoruntusu, YanitGelmezseZamanAsimi) {
  SahteUygulama u;
  u.ana_pencere.tavir = SahtePencere::Tavir::HicYanitlama;
  // The short wait is passed in so that the test need not sit through the default one.
  EXPECT_EQ(hata(zr::ekran_goruntusu(u, 50ms)), ZAMAN_ASIMI);
  EXPECT_FALSE(fs::exists(kok));
  // The late answer finds nobody waiting and is dropped quietly.
  std::promise<void> bitti;
  // The late answer is given on the main thread, as a real window would give it. Waiting on the
  // promise makes sure it has run before the folder is checked, and keeps `bitti` alive while the
  // lambda refers to it.
  u.ana_is_parcaciginda([&] {
    u.ana_pencere.bekleyen(std::string("gec"));
    bitti.set_value();
  });
  bitti.get_future().wait();
  EXPECT_FALSE(fs::exists(kok));
}

TEST_F(EkranGoruntusu, YakalamaBirakilirsaZamanAsimiMetni) {
  SahteUygulama u;
  u.ana_pencere.tavir = SahtePencere::Tavir::Birak;
  EXPECT_EQ(hata(zr::ekran_goruntusu(u)), ZAMAN_ASIMI);
  // Back to a window that would answer, so the refused queue is the only possible cause of the
  // next failure.
  u.ana_pencere.tavir = SahtePencere::Tavir::Yanitla;
  u.ana_kuyrugu_reddet = true;  // the post never runs either
  // Calls the waiting step by itself, without the storing that follows it in the full command.
  EXPECT_EQ(hata(zr::goruntu_bekle(u)), ZAMAN_ASIMI);
  EXPECT_FALSE(fs::exists(kok));
}

TEST_F(EkranGoruntusu, YakalamaHatasiAynenDoner) {
  SahteUygulama u;
  u.ana_pencere.tavir = SahtePencere::Tavir::HataVer;
  EXPECT_EQ(hata(zr::ekran_goruntusu(u)), u.ana_pencere.hata);
  EXPECT_FALSE(fs::exists(kok));
}

TEST_F(EkranGoruntusu, YazilamazsaOnekliSistemHatasi) {
  // A folder under each name the next minute can give: the direct write fails whatever the second.
  const auto simdi = std::chrono::system_clock::now();
  // Starts one second early and covers 61 names, so the test holds even if the clock moves on
  // between reading `simdi` and the command forming its own name.
  for (int s = -1; s < 60; ++s)
    fs::create_directories(klasor() / ("ZRaporu-sorun-" + zr::yerel_zaman(simdi + std::chrono::seconds(s), "%Y%m%d-%H%M%S") + ".png"));
  SahteUygulama u;
  EXPECT_EQ(hata(zr::ekran_goruntusu(u)), "Ekran görüntüsü kaydedilemedi: bu bir klasör, dosya değil (Is a directory, os error 21)");
}

TEST_F(EkranGoruntusu, KlasorOlusturulamazsaOnunMetni) {
  // A regular file stands where the root folder belongs, so no subfolder can be made under it.
  yaz(kok, "klasör değil, dosya");
  SahteUygulama u;
  auto s = zr::ekran_goruntusu(u);
  ASSERT_FALSE(s);
  // Only the start is compared, because the rest of the text is the system's own reason.
  EXPECT_TRUE(s.error().starts_with("Klasör oluşturulamadı (")) << s.error();
}

}  // namespace

namespace {

TEST_F(EkranGoruntusu, KomutTablosundanYolDoner) {
  SahteUygulama u;
  auto cevap = std::make_shared<zr_test::KayitliCevap>();
  ASSERT_TRUE(zr::komut_isleyici(u, kabuk::Istek{"ekran_goruntusu", kabuk::Json::object(), "main", cevap}));
  // The command answers from another thread after the handler has returned, so the test must block
  // here before it looks at the result.
  auto [basarili, deger] = cevap->bekle();
  ASSERT_TRUE(basarili) << deger;
  EXPECT_EQ(oku(deger.get<std::string>()), u.ana_pencere.png);
}

}  // namespace
