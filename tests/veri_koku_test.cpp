#include <gtest/gtest.h>
#include <stdlib.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "main/veri_koku.hpp"
#include "veri_gecici_kok.hpp"

namespace {

namespace fs = std::filesystem;
using zr_test::GeciciKok;

// The common causes reach the user in Turkish words, the system's own text and code kept after
// them; any other error keeps the system's form.
TEST(SistemHatasi, YayginNedenlerTurkceSistemMetniAyracta) {
  const std::pair<int, const char*> durumlar[] = {
      {ENOSPC, "diskte yer kalmadı (No space left on device, os error 28)"},
      {EDQUOT, "disk kotası doldu (Disk quota exceeded, os error 122)"},
      {EACCES, "izin yok (Permission denied, os error 13)"},
      {EPERM, "izin yok (Operation not permitted, os error 1)"},
      {EROFS, "dosya sistemi salt okunur (Read-only file system, os error 30)"},
      {EIO, "giriş/çıkış hatası (Input/output error, os error 5)"},
      {ENOENT, "dosya ya da klasör bulunamadı (No such file or directory, os error 2)"},
      {EMFILE, "çok fazla dosya açık (Too many open files, os error 24)"},
      {ENFILE, "çok fazla dosya açık (Too many open files in system, os error 23)"},
      {EFAULT, "Bad address (os error 14)"},
  };
  for (auto [kod, metin] : durumlar) EXPECT_EQ(zr::sistem_hatasi(kod), metin) << kod;
  EXPECT_EQ(zr::sistem_hatasi(std::make_error_code(std::errc::is_a_directory)), "bu bir klasör, dosya değil (Is a directory, os error 21)");
  EXPECT_EQ(zr::sistem_hatasi(std::error_code(ENOSPC, std::system_category())), zr::sistem_hatasi(ENOSPC));
}

TEST(GeciciYol, SonUzantiTmpOlur) {
  const std::pair<const char*, const char*> durumlar[] = {
      {"firmalar.json", "firmalar.tmp"},
      {"f_ana_zraporu-2026.json", "f_ana_zraporu-2026.tmp"},
      {"a.b.c", "a.b.tmp"},
      {"surum.txt", "surum.tmp"},
      {"notlar", "notlar.tmp"},
      {".gizli", ".gizli.tmp"},
      {"a.", "a.tmp"},
  };
  for (auto [hedef, gecici] : durumlar)
    EXPECT_EQ(zr::gecici_yol(fs::path("/k/veri") / hedef), fs::path("/k/veri") / gecici) << hedef;
}

TEST(DosyaAdiDenetle, ReddedilenVeKabulEdilenler) {
  for (const char* ad : {"", "a/b", "a\\b", "..", "x..json", "yedek..", "/"})
    EXPECT_EQ(zr::dosya_adi_denetle(ad), std::unexpected(std::string("Geçersiz dosya adı"))) << ad;
  for (const char* ad : {".", ".gizli", "Yedek - D Ezadez - 2026-03-01 1410.vzr", "çağrı ürün.json", "a.b"})
    EXPECT_EQ(zr::dosya_adi_denetle(ad), std::string(ad)) << ad;
}

TEST_F(GeciciKok, VarsayilanKokBelgelerKlasorunde) {
  const char* eski = std::getenv("HOME");
  std::string eski_ev = eski ? eski : "";
  ::setenv("HOME", taban.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (taban / ".config").c_str(), 1);
  auto kok_yolu = zr::varsayilan_veri_koku();
  ::setenv("HOME", eski_ev.c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(kok_yolu, taban / "DrovalisApp" / "D Ezadez");
}

TEST_F(GeciciKok, AltKlasorKokuyleBirlikteOlusur) {
  ASSERT_FALSE(fs::exists(kok));
  auto k = zr::veri_alt_klasoru("veri");
  ASSERT_TRUE(k) << k.error();
  EXPECT_EQ(*k, kok / "veri");
  EXPECT_TRUE(fs::is_directory(kok / "veri"));
  EXPECT_TRUE(zr::veri_alt_klasoru("veri"));  // an existing folder is fine
}

TEST_F(GeciciKok, AltKlasorOlusturulamazsaYoluSoyler) {
  yaz(kok / "raporlar", "bir dosya");
  auto k = zr::veri_alt_klasoru("raporlar");
  ASSERT_FALSE(k);
  EXPECT_TRUE(k.error().starts_with("Klasör oluşturulamadı (" + (kok / "raporlar").string() + "): ")) << k.error();
  EXPECT_TRUE(k.error().ends_with(")")) << k.error();
}

TEST_F(GeciciKok, AtomikYazGeciciDosyaBirakmaz) {
  fs::create_directories(kok / "veri");
  for (const char* ad : {"surum.txt", "firmalar.json", "notlar"}) {
    auto hedef = kok / "veri" / ad;
    yaz(zr::gecici_yol(hedef), "eski yarım yazı, daha uzun olan");  // left by an interrupted write
    ASSERT_TRUE(zr::atomik_yaz(hedef, "{\"a\":1}")) << ad;
    EXPECT_EQ(oku(hedef), "{\"a\":1}");
    EXPECT_FALSE(fs::exists(zr::gecici_yol(hedef))) << ad;
    ASSERT_TRUE(zr::atomik_yaz(hedef, ""));
    EXPECT_EQ(oku(hedef), "");
  }
}

TEST_F(GeciciKok, HedefKlasorseDegistirmeBasarisizGeciciKalir) {
  fs::create_directories(kok / "veri" / "firmalar.json");
  auto s = zr::atomik_yaz(kok / "veri" / "firmalar.json", "yeni");
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error(), "Dosya değiştirilemedi: bu bir klasör, dosya değil (Is a directory, os error 21)");
  EXPECT_EQ(oku(kok / "veri" / "firmalar.tmp"), "yeni");
}

TEST_F(GeciciKok, YazmaHatasiVeKlasorluYazma) {
  auto s = zr::atomik_yaz(kok / "yok" / "a.json", "x");
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error(), "Yazılamadı: dosya ya da klasör bulunamadı (No such file or directory, os error 2)");

  ASSERT_TRUE(zr::klasorle_atomik_yaz(kok / "guncelleme" / "imza-durumu.json", "{}"));
  EXPECT_EQ(oku(kok / "guncelleme" / "imza-durumu.json"), "{}");

  yaz(kok / "dosya", "");
  auto k = zr::klasorle_atomik_yaz(kok / "dosya" / "alt" / "a.json", "x");
  ASSERT_FALSE(k);
  EXPECT_TRUE(k.error().starts_with("Klasör oluşturulamadı: ")) << k.error();
  EXPECT_EQ(k.error().find(kok.string()), std::string::npos) << "this message carries no path";
}

// What a kill or a failed write left at a temporary name goes at the next start; a link there
// goes as a link, a folder of that name is nobody's temporary.
TEST_F(GeciciKok, YarimYazimlarKaldirilir) {
  const fs::path veri = kok / "veri";
  yaz(veri / "firmalar.tmp", "yarım");
  yaz(veri / "firmalar.json", "{}");
  yaz(veri / "surum.txt", "2.12.2");
  yaz(taban / "disari.txt", "dokunulmaz");
  fs::create_symlink(taban / "disari.txt", veri / "baglanti.tmp");
  fs::create_directories(veri / "klasor.tmp");
  auto kaldirilan = zr::yarim_yazimlari_kaldir(veri);
  std::sort(kaldirilan.begin(), kaldirilan.end());
  EXPECT_EQ(kaldirilan, (std::vector<std::string>{"baglanti.tmp", "firmalar.tmp"}));
  std::vector<std::string> kalan;
  for (auto& g : fs::directory_iterator(veri)) kalan.push_back(g.path().filename().string());
  std::sort(kalan.begin(), kalan.end());
  EXPECT_EQ(kalan, (std::vector<std::string>{"firmalar.json", "klasor.tmp", "surum.txt"}));
  EXPECT_EQ(oku(taban / "disari.txt"), "dokunulmaz");
  EXPECT_TRUE(zr::yarim_yazimlari_kaldir(kok / "yok").empty());
}

std::vector<fs::path> esitlenenler;
void esitleneni_kaydet(const fs::path& k) { esitlenenler.push_back(k); }

// A folder made for a write is flushed into its parent, or a power cut could take the folder,
// and the file renamed into it, away.
TEST_F(GeciciKok, YeniKlasorUstuneEsitlenir) {
  esitlenenler.clear();
  zr::klasor_esitleme_gozcusu(esitleneni_kaydet);
  ASSERT_TRUE(zr::veri_alt_klasoru("veri"));
  auto yeni_klasorler = esitlenenler;
  esitlenenler.clear();
  ASSERT_TRUE(zr::veri_alt_klasoru("veri"));
  auto ikinci = esitlenenler;
  ASSERT_TRUE(zr::klasorle_atomik_yaz(kok / "guncelleme" / "imza-durumu.json", "{}"));
  zr::klasor_esitleme_gozcusu(nullptr);
  std::sort(yeni_klasorler.begin(), yeni_klasorler.end());
  EXPECT_EQ(yeni_klasorler, (std::vector<fs::path>{taban, taban / "DrovalisApp", kok}));
  EXPECT_TRUE(ikinci.empty()) << "an existing folder needs no flush";
  // The new folder into the root, then the file into the new folder.
  EXPECT_EQ(esitlenenler, (std::vector<fs::path>{kok, kok / "guncelleme"}));
}

class Budama : public GeciciKok {
 protected:
  std::vector<std::string> kalanlar() {
    std::vector<std::string> adlar;
    for (auto& g : fs::directory_iterator(kok)) adlar.push_back(g.path().filename().string());
    std::sort(adlar.begin(), adlar.end());
    return adlar;
  }
  // All of one age: only the names decide.
  void hazirla(std::initializer_list<const char*> adlar) {
    fs::create_directories(kok);
    for (auto ad : adlar) {
      yaz(kok / ad, ad);
      zaman_ver(kok / ad, 1'700'000'000);
    }
  }
  static void zaman_ver(const fs::path& yol, time_t saniye) {
    const timespec t[2] = {{saniye, 0}, {saniye, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, yol.c_str(), t, AT_SYMLINK_NOFOLLOW), 0);
  }
};

// A clock once set far ahead left backups named in the future: the one written now sorts first
// by name, yet it is the one that must survive its own pruning.
TEST_F(Budama, EnSonYazilanHicSilinmez) {
  fs::create_directories(kok);
  std::vector<std::string> gelecek;
  for (int i = 0; i < 30; ++i) {
    gelecek.push_back("Yedek - D Ezadez - 2031-01-" + std::to_string(10 + i) + " 1200.vzr");
    yaz(kok / gelecek.back(), "eski");
    zaman_ver(kok / gelecek.back(), 1'700'000'000 + i);
  }
  const std::string simdiki = "Yedek - D Ezadez - 2026-12-17 0930.vzr";
  yaz(kok / simdiki, "yeni");
  zaman_ver(kok / simdiki, 1'800'000'000);
  zr::eskileri_buda(*zr::yedek_dosyalari(kok), 30);
  std::vector<std::string> beklenen(gelecek.begin() + 1, gelecek.end());
  beklenen.push_back(simdiki);
  std::sort(beklenen.begin(), beklenen.end());
  EXPECT_EQ(kalanlar(), beklenen);

  // One fewer: the first future name goes, never the newest; keeping none keeps none.
  zr::eskileri_buda(*zr::yedek_dosyalari(kok), 29);
  EXPECT_TRUE(fs::exists(kok / simdiki));
  EXPECT_FALSE(fs::exists(kok / gelecek[1]));
  zr::eskileri_buda(*zr::yedek_dosyalari(kok), 0);
  EXPECT_TRUE(kalanlar().empty());
}

TEST_F(Budama, BuyukKucukHarfVeUzantiAyrimi) {
  hazirla({"b.vzr", "A.vzr", "a.vzr", "c.VZR", "d.vzr.tmp", "vzr", ".vzr"});
  auto liste = zr::yedek_dosyalari(kok);
  ASSERT_TRUE(liste);
  std::vector<fs::path> sirali = *liste;
  std::sort(sirali.begin(), sirali.end());
  EXPECT_EQ(sirali, (std::vector<fs::path>{kok / "A.vzr", kok / "a.vzr", kok / "b.vzr"}));

  zr::eskileri_buda(*liste, 1);
  EXPECT_EQ(kalanlar(), (std::vector<std::string>{".vzr", "b.vzr", "c.VZR", "d.vzr.tmp", "vzr"}));
}

TEST_F(Budama, TutSayisinaGore) {
  const std::pair<std::size_t, std::vector<std::string>> durumlar[] = {
      {3, {"r1.html", "r2.html", "r3.html"}},
      {5, {"r1.html", "r2.html", "r3.html"}},
      {2, {"r2.html", "r3.html"}},
      {0, {}},
  };
  for (auto& [tut, beklenen] : durumlar) {
    fs::remove_all(kok);
    hazirla({"r3.html", "r1.html", "r2.html"});
    zr::eskileri_buda(*zr::rapor_dosyalari(kok), tut);
    EXPECT_EQ(kalanlar(), beklenen) << "tut " << tut;
  }
}

TEST_F(Budama, SilinemeyenAtlanirYuruyusSurer) {
  hazirla({"2.png", "3.png", "4.png"});
  fs::create_directories(kok / "1.png");  // listed like a file, cannot be deleted as one
  auto liste = zr::ekran_goruntusu_dosyalari(kok);
  ASSERT_TRUE(liste);
  EXPECT_EQ(liste->size(), 4u);
  zr::eskileri_buda(*liste, 1);
  EXPECT_EQ(kalanlar(), (std::vector<std::string>{"1.png", "4.png"}));
}

TEST_F(Budama, AcilamayanKlasorSistemHatasi) {
  auto liste = zr::rapor_dosyalari(kok / "yok");
  ASSERT_FALSE(liste);
  EXPECT_EQ(liste.error(), "dosya ya da klasör bulunamadı (No such file or directory, os error 2)");
}

}  // namespace

namespace {

// readdir with faults: `bozuk` consecutive failures after the entry at `nerede`, or endless
// failures from there on when `bozuk` is negative.
int bozuk_sayisi = 0;
int bozuk_yeri = 0;
int okunan = 0;
struct dirent* hatali_okuyucu(DIR* d) {
  if (okunan == bozuk_yeri && bozuk_sayisi != 0) {
    if (bozuk_sayisi > 0) --bozuk_sayisi;
    errno = EIO;
    return nullptr;
  }
  ++okunan;
  return ::readdir(d);
}

}  // namespace

TEST_F(Budama, OkunamayanGirdiAtlanirYuruyusSurer) {
  hazirla({"a.vzr", "b.vzr", "c.vzr", "d.vzr"});
  auto say = [&](int yer, int bozuk) {
    okunan = 0, bozuk_yeri = yer, bozuk_sayisi = bozuk;
    auto l = zr::uzantili_girdiler(kok, "vzr", hatali_okuyucu);
    EXPECT_TRUE(l);
    return l ? l->size() : 0u;
  };
  // "." and ".." come among the entries: every real entry is still found after one failure,
  // or after a few in a row.
  for (int yer = 0; yer < 6; ++yer) {
    EXPECT_EQ(say(yer, 1), 4u) << yer;
    EXPECT_EQ(say(yer, 5), 4u) << yer;
  }
  // A folder whose reading never recovers ends the walk with what was read, instead of looping.
  EXPECT_LE(say(3, -1), 3u);
  EXPECT_EQ(zr::uzantili_girdiler(kok / "yok", "vzr"), std::unexpected(std::string("dosya ya da klasör bulunamadı (No such file or directory, os error 2)")));
}
