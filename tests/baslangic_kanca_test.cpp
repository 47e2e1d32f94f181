#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "main/baslangic.hpp"

namespace {

struct KayitPencere : kabuk::Pencere {
  std::vector<std::string> olaylar;
  std::string etiket() const override { return "main"; }
  void baslik_ayarla(const std::string& b) override { olaylar.push_back("baslik:" + b); }
  void simge_durumundan_cikar() override { olaylar.push_back("simge"); }
  void goster() override { olaylar.push_back("goster"); }
  void odakla() override { olaylar.push_back("odakla"); }
  void* yerel_tutamac() override { return nullptr; }
  void gorunur_bolge_png(std::function<void(zr::SonucT<std::string>)>) override {}
};

struct KayitUygulama : kabuk::Uygulama {
  KayitPencere p;
  bool pencere_var = true;
  std::string surum() const override { return "2.12.2"; }
  std::filesystem::path kaynak_klasoru() const override { return "."; }
  kabuk::Pencere* pencere(std::string_view e) override { return pencere_var && e == "main" ? &p : nullptr; }
  void ana_is_parcaciginda(std::function<void()> f) override { f(); }
  void gorev_baslat(std::function<void()> f) override { f(); }
  void bloklayan_is_baslat(std::function<void()> f) override { f(); }
};

TEST(Baslangic, KurulumKancasiBasligaSurumuEkler) {
  KayitUygulama u;
  zr::kurulum_kancasi(u, std::nullopt);
  EXPECT_EQ(u.p.olaylar, std::vector<std::string>{"baslik:Drovalis D Ezadez 2.12.2"});
  u.pencere_var = false;
  zr::kurulum_kancasi(u, std::nullopt);  // no window: nothing to do, no failure
}

TEST(Baslangic, IkinciAcilisPencereyiSirayla_OneGetirir) {
  KayitUygulama u;
  zr::ikinci_acilis(u, {"drovalis-zraporu", "--x"}, "/tmp");
  EXPECT_EQ(u.p.olaylar, (std::vector<std::string>{"simge", "goster", "odakla"}));
  u.pencere_var = false;
  zr::ikinci_acilis(u, {}, "");
}

// The configuration step's failures end start-up before anything else runs: no decision, no
// data folder, no window.
std::vector<kabuk::GomuluVarlik> sayfasiz_tablo() { return {}; }
std::vector<kabuk::GomuluVarlik> atan_tablo() { throw std::runtime_error("tablo okunamadı"); }

TEST(BaslangicDeath, YapilandirmaKurulamazsaTekSatirVe101) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  char ad[] = "drovalis-zraporu";
  char* argv[] = {ad, nullptr};
  EXPECT_EXIT(zr::uygulamayi_baslat(1, argv, sayfasiz_tablo), testing::ExitedWithCode(101),
              "^uygulama yapılandırması kurulamadı: gömülü varlıklarda /index.html yok\n$");
  EXPECT_EXIT(zr::uygulamayi_baslat(1, argv, atan_tablo), testing::ExitedWithCode(101),
              "^uygulama yapılandırması kurulamadı: tablo okunamadı\n$");
}

TEST(BaslangicDeath, SekizMibYiginAlinamazsaDurur) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  char ad[] = "drovalis-zraporu";
  char* argv[] = {ad, nullptr};
  // Address space for a little more than what the process already maps: no room for the stack.
  auto sinirla = [] {
    long sayfa = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(f, "%ld", &sayfa) != 1) sayfa = 0;
      std::fclose(f);
    }
    rlim_t boyut = static_cast<rlim_t>(sayfa) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (2u << 20);
    rlimit r{boyut, boyut};
    ::setrlimit(RLIMIT_AS, &r);
  };
  EXPECT_DEATH((sinirla(), zr::uygulamayi_baslat(1, argv, sayfasiz_tablo)), "^unable to create thread with 8MiB stack\n$");
}

std::vector<kabuk::GomuluVarlik> yalniz_sayfa() { return {{"/index.html", "", 0}}; }

// The decision's lines come out before the build; a build that cannot open the display aborts
// with the one message of start-up's failures after the configuration step.
TEST(BaslangicDeath, KurulumBasarisizsaKararSatirlarindanSonraDurur) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  namespace fs = std::filesystem;
  // The child runs this test again from the top: it inherits the folder through the
  // environment and leaves making and removing it to the parent.
  const bool ebeveyn = !std::getenv("ZR_SINAMA_EVI");
  if (ebeveyn) {
    auto yol = fs::temp_directory_path() / ("zr-baslangic-" + std::to_string(::getpid()));
    fs::remove_all(yol);
    fs::create_directories(yol / "calisma");
    ::setenv("ZR_SINAMA_EVI", yol.c_str(), 1);
  }
  const fs::path ev = std::getenv("ZR_SINAMA_EVI");
  char ad[] = "drovalis-zraporu";
  char* argv[] = {ad, nullptr};
  auto hazirla = [&] {
    ::setenv("HOME", ev.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (ev / "yapilandirma").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (ev / "veri").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (ev / "calisma").c_str(), 1);
    for (const char* d : {"DISPLAY", "WAYLAND_DISPLAY", "GDK_BACKEND"}) ::unsetenv(d);
  };
  EXPECT_EXIT((hazirla(), zr::uygulamayi_baslat(1, argv, yalniz_sayfa)), testing::KilledBySignal(SIGABRT),
              "^\\[veri konumu\\] sonuç: yeni → /[^\n]*/DrovalisApp/D Ezadez\n"
              "uygulama başlatılamadı: cannot open display\n$");
  if (ebeveyn) {
    ::unsetenv("ZR_SINAMA_EVI");
    fs::remove_all(ev);
  }
}

}  // namespace
