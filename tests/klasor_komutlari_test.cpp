/*
 * Exercises the commands that open folders, the manual and printed reports, and the one that
 * appends to the diagnostic log. The commands work under the temporary root `kok`, while the
 * opener `acici` records the paths it is given and fails once its `hata` is set. The cases then
 * compare the returned value or error text, the opener's list and the files on disk. Times are
 * passed in as epoch seconds, so file names and stamps can be checked exactly. The last case takes
 * the route through the command handler instead of calling the functions directly.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>

#include "main/klasor_komutlari.hpp"
#include "main/komut_isleyici.hpp"
#include "sahte_kabuk.hpp"
#include "veri_gecici_kok.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using kabuk::Json;
using zr_test::KayitliAcici;

class KlasorKomutlari : public zr_test::GeciciKok {
 protected:
  // Pins the zone to UTC so the expected report names and log stamps do not depend on the machine.
  // `tzset` makes the C library read the changed `TZ`.
  void SetUp() override {
    GeciciKok::SetUp();
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  void TearDown() override {
    ::unsetenv("TZ");
    ::tzset();
    GeciciKok::TearDown();
  }
  static zr::Zaman an(std::int64_t saniye) { return zr::Zaman(std::chrono::seconds(saniye)); }
  std::vector<std::string> raporlar() {
    std::vector<std::string> adlar;
    for (auto& g : fs::directory_iterator(kok / "raporlar")) adlar.push_back(g.path().filename().string());
    std::sort(adlar.begin(), adlar.end());
    return adlar;
  }
  // GoogleTest builds a new fixture for each case, so the list starts empty and `hata` set in one
  // case does not reach the next.
  KayitliAcici acici;
};

TEST_F(KlasorKomutlari, KlasorAcOlusturupAcar) {
  ASSERT_TRUE(zr::klasor_ac("sorun-bildirimleri", acici));
  EXPECT_TRUE(fs::is_directory(kok / "sorun-bildirimleri"));
  EXPECT_EQ(acici.acilanlar, std::vector<std::string>{"yol:" + (kok / "sorun-bildirimleri").string()});

  EXPECT_EQ(zr::klasor_ac("../..", acici), std::unexpected(std::string("Geçersiz dosya adı")));
  acici.hata = "Başlatılamadı (os error 2)";
  EXPECT_EQ(zr::klasor_ac("veri", acici), std::unexpected(std::string("Başlatılamadı (os error 2)")));
  // Two entries: the first opening and the failed one, since an attempt is recorded even when it
  // fails. The refused `../..` never reached the opener.
  EXPECT_EQ(acici.acilanlar.size(), 2u);
}

TEST_F(KlasorKomutlari, KilavuzKaynakKlasorunden) {
  auto s = zr::kilavuz_ac(taban / "paylasim", acici);
  EXPECT_EQ(s, std::unexpected("Kılavuz dosyası bulunamadı: " + (taban / "paylasim" / "kilavuz" / "index.html").string()));
  fs::create_directories(taban / "paylasim" / "kilavuz" / "index.html");  // a folder is not the page
  EXPECT_FALSE(zr::kilavuz_ac(taban / "paylasim", acici));
  // Neither the missing page nor the folder bearing its name got as far as the opener.
  EXPECT_TRUE(acici.acilanlar.empty());

  const fs::path depo = ZR_KAYNAK_KOKU;  // the repository's own manual
  s = zr::kilavuz_ac(depo, acici);
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(*s, (depo / "kilavuz" / "index.html").string());
  EXPECT_EQ(acici.acilanlar, std::vector<std::string>{"yol:" + *s});

  // No program for the page: the answer says where it lies; its folder opens on request.
  acici.hata = "uygulama yok";
  EXPECT_EQ(zr::kilavuz_ac(depo, acici), std::unexpected("uygulama yok. Kılavuz şurada: " + *s));
  acici.hata.reset();
  // With the third argument true the folder holding the page is opened, and the answer is that
  // folder's path.
  auto klasor = zr::kilavuz_ac(depo, acici, true);
  ASSERT_TRUE(klasor) << klasor.error();
  EXPECT_EQ(*klasor, (depo / "kilavuz").string());
  // Looks at the last entry because the failed attempt above was recorded too, which puts the
  // folder third.
  EXPECT_EQ(acici.acilanlar.back(), "yol:" + *klasor);
  acici.hata = "uygulama yok";
  // When the folder itself was asked for, the opener's error comes back bare, without the location
  // that is added for the page.
  EXPECT_EQ(zr::kilavuz_ac(depo, acici, true), std::unexpected(std::string("uygulama yok")));
}

TEST_F(KlasorKomutlari, YazdirmaYirmiRaporTutar) {
  fs::create_directories(kok / "raporlar");
  // Starting at 10 keeps the number at two digits, so the names run from 000010 to 000029 in both
  // text and time order.
  for (int i = 0; i < 20; ++i) yaz(kok / "raporlar" / ("rapor-20260101-0000" + std::to_string(10 + i) + ".html"), "eski");
  // This name and `A.HTML` sort before `rapor-`, so pruning by name order over the whole folder
  // would delete them first. They must neither count towards the twenty nor be removed.
  yaz(kok / "raporlar" / "0-not.txt", "kalır");
  yaz(kok / "raporlar" / "A.HTML", "kalır");

  auto s = zr::yazdirma_ac("<p>ç</p>", acici, an(1767323045));  // 2026-01-02 03:04:05 UTC
  ASSERT_TRUE(s) << s.error();
  const fs::path yeni = kok / "raporlar" / "rapor-20260102-030405.html";
  EXPECT_EQ(*s, yeni.string());
  EXPECT_EQ(oku(yeni), "<p>ç</p>");
  EXPECT_EQ(acici.acilanlar, std::vector<std::string>{"yol:" + yeni.string()});
  auto adlar = raporlar();
  // 20 old reports, 2 other files and the new report make 23; the 21st report pushes out the
  // oldest, 000010, which leaves 22.
  EXPECT_EQ(adlar.size(), 23u - 1u);
  EXPECT_EQ(std::count(adlar.begin(), adlar.end(), "rapor-20260101-000010.html"), 0);
  EXPECT_EQ(std::count(adlar.begin(), adlar.end(), "rapor-20260101-000011.html"), 1);
  EXPECT_EQ(std::count(adlar.begin(), adlar.end(), "0-not.txt"), 1);
  EXPECT_EQ(std::count(adlar.begin(), adlar.end(), "A.HTML"), 1);

  // The same second writes the same name again; a failed opening keeps the report.
  acici.hata = "açılamadı";
  // The user is told where the report lies, path last, so the page can offer its folder.
  EXPECT_EQ(zr::yazdirma_ac("ikinci", acici, an(1767323045)),
            std::unexpected("açılamadı. Rapor şuraya kaydedildi: " + yeni.string()));
  EXPECT_EQ(oku(yeni), "ikinci");
}

TEST_F(KlasorKomutlari, YazdirmaYazilamazsaSistemHatasi) {
  // A folder already holds the name that second 0 yields, so the write fails even for root, whom
  // permissions would not stop. The opener must then not be called.
  fs::create_directories(kok / "raporlar" / "rapor-19700101-000000.html");
  auto s = zr::yazdirma_ac("x", acici, an(0));
  EXPECT_EQ(s, std::unexpected(std::string("bu bir klasör, dosya değil (Is a directory, os error 21)")));
  EXPECT_TRUE(acici.acilanlar.empty());
}

TEST(TanilamaTemizleme, Durumlar) {
  const std::string uzun(2500, 'x');
  std::string sinlar;
  for (int i = 0; i < 2100; ++i) sinlar += "ş";
  std::string beklenen_sin;
  for (int i = 0; i < 2000; ++i) beklenen_sin += "ş";
  // Some literals are split, as in `\x7F" "c`, because a hex escape would otherwise swallow a
  // following hex digit. The NUL case passes its length, since a plain literal would end at the
  // NUL. The 2100 two-byte letters must come out as 2000 letters, which is 4000 bytes. In the 1999
  // `x` case the newlines are dropped before counting, so `y` is the 2000th character and `z` is
  // cut.
  const std::pair<std::string, std::string> durumlar[] = {
      {"a\tb\nc", "abc"},
      {"a\r\nb\x7F" "c", "abc"},
      {std::string("a\0b", 3), "ab"},
      {"a\xC2\x85" "b\xC2\x9F" "c", "abc"},           // U+0085, U+009F are control characters
      {"a\xC2\xA0" "b", "a\xC2\xA0" "b"},             // U+00A0 is not
      {"", ""},
      {"\n\t\r", ""},
      {uzun, std::string(2000, 'x')},
      {sinlar, beklenen_sin},                           // characters, not bytes
      {std::string(1999, 'x') + "\n\n" + "yz", std::string(1999, 'x') + "y"},  // dropped ones do not count
      {"G\xC3\xBC" "ncelleme \xF0\x9F\x98\x80", "G\xC3\xBC" "ncelleme \xF0\x9F\x98\x80"},
  };
  for (auto& [girdi, beklenen] : durumlar) EXPECT_EQ(zr::tanilama_satirini_temizle(girdi), beklenen) << girdi.substr(0, 40);
}

TEST_F(KlasorKomutlari, TanilamaSatirVeDondurme) {
  struct Durum {
    std::uintmax_t boyut;
    bool dondurulur;
  };
  // The limit is 524288 bytes and only a larger file is rotated. The size is judged before the new
  // line is added: at exactly 524288 the 24-byte line still goes into the same file, which ends at
  // 524312.
  for (auto [boyut, dondurulur] : {Durum{524287, false}, Durum{524288, false}, Durum{524289, true}}) {
    // Each round starts from an empty root, so a log rotated or grown in one round cannot affect
    // the next.
    fs::remove_all(kok);
    yaz(kok / "gunluk" / "tanilama.log", std::string(boyut, 'e'));
    yaz(kok / "gunluk" / "tanilama.log.1", "önceki kuşak");
    ASSERT_TRUE(zr::tanilama_yaz("a\tb\nc", an(1767323045)));
    const std::string satir = "2026-01-02 03:04:05 abc\n";
    if (dondurulur) {
      EXPECT_EQ(oku(kok / "gunluk" / "tanilama.log"), satir);
      // The full log has become `.1`, replacing the earlier generation, and the new log holds just
      // the new line.
      EXPECT_EQ(fs::file_size(kok / "gunluk" / "tanilama.log.1"), boyut);
    } else {
      EXPECT_EQ(fs::file_size(kok / "gunluk" / "tanilama.log"), boyut + satir.size()) << boyut;
      EXPECT_EQ(oku(kok / "gunluk" / "tanilama.log.1"), "önceki kuşak");
    }
  }
  // With the whole root gone, the first write has to create the folders itself. An empty text
  // still gives a line: the stamp, a space and the newline.
  fs::remove_all(kok);
  ASSERT_TRUE(zr::tanilama_yaz("", an(0)));
  ASSERT_TRUE(zr::tanilama_yaz("ikinci", an(1)));
  EXPECT_EQ(oku(kok / "gunluk" / "tanilama.log"), "1970-01-01 00:00:00 \n1970-01-01 00:00:01 ikinci\n");
}

TEST_F(KlasorKomutlari, TanilamaAcilamazsaSistemHatasi) {
  fs::create_directories(kok / "gunluk" / "tanilama.log");
  EXPECT_EQ(zr::tanilama_yaz("x", an(0)), std::unexpected(std::string("bu bir klasör, dosya değil (Is a directory, os error 21)")));
}

TEST_F(KlasorKomutlari, KomutTablosundanAcmaSahteyeGider) {
  zr_test::AciciYerine yerine;
  zr_test::SahteUygulama u;
  // Sends one request through the handler and requires that it was accepted and answered exactly
  // once by the time the handler returns.
  auto gonder = [&](const char* komut, Json a) {
    auto c = std::make_shared<zr_test::KayitliCevap>();
    EXPECT_TRUE(zr::komut_isleyici(u, {komut, std::move(a), "main", c})) << komut;
    EXPECT_EQ(c->sayi, 1);
    return c;
  };
  EXPECT_EQ(gonder("uygulama_surumu", Json::object())->deger, "2.12.2");
  EXPECT_EQ(gonder("klasor_ac", {{"klasor", "yedekler"}})->deger, nullptr);
  auto c = gonder("kilavuz_ac", Json::object());
  EXPECT_TRUE(c->basarili) << c->deger;
  // An explicit `false` must give the same answer as leaving `klasor` out.
  EXPECT_EQ(gonder("kilavuz_ac", {{"klasor", false}})->deger, c->deger);
  EXPECT_EQ(gonder("kilavuz_ac", {{"klasor", "evet"}})->deger,
            "invalid args `klasor` for command `kilavuz_ac`: invalid type: string \"evet\", expected a boolean");
  EXPECT_EQ(gonder("kilavuz_ac", {{"klasor", 1}})->deger,
            "invalid args `klasor` for command `kilavuz_ac`: invalid type: integer `1`, expected a boolean");
  c = gonder("yazdirma_ac", {{"html", "<html></html>"}});
  EXPECT_TRUE(c->basarili) << c->deger;
  EXPECT_EQ(gonder("tanilama_yaz", {{"satir", "x"}})->deger, nullptr);
  EXPECT_EQ(gonder("tanilama_yaz", Json::object())->deger,
            "invalid args `satir` for command `tanilama_yaz`: command tanilama_yaz missing required key satir");
  // One folder, the manual twice and one report. The requests with bad arguments, the version and
  // the log lines open nothing.
  ASSERT_EQ(yerine.acici.acilanlar.size(), 4u);
  EXPECT_EQ(yerine.acici.acilanlar[0], "yol:" + (kok / "yedekler").string());
}

}  // namespace
