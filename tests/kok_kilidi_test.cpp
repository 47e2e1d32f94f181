// The data root's lock: two programs on one data root meet there even when their single-instance
// sockets lie in different runtime folders, and the later one hands over to the earlier.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "konum/konum.hpp"
#include "platform/kok_kilidi.hpp"
#include "platform/tek_ornek.hpp"

namespace {

namespace fs = std::filesystem;

struct GeciciKlasor {
  fs::path yol = fs::temp_directory_path() / ("zr-kok-kilidi-" + std::to_string(::getpid()));
  GeciciKlasor() {
    fs::remove_all(yol);
    fs::create_directories(yol);
  }
  ~GeciciKlasor() { fs::remove_all(yol); }
};

struct CalismaKlasoruDegisir {
  std::string eski;
  bool vardi = false;
  explicit CalismaKlasoruDegisir(const fs::path& yeni) {
    if (const char* e = std::getenv("XDG_RUNTIME_DIR")) eski = e, vardi = true;
    ::setenv("XDG_RUNTIME_DIR", yeni.c_str(), 1);
  }
  ~CalismaKlasoruDegisir() {
    if (vardi) ::setenv("XDG_RUNTIME_DIR", eski.c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
  }
};

std::string oku(const fs::path& p) {
  std::ifstream f(p);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST(KokKilidi, IkinciProgramBaskaCalismaKlasorundenDevreder) {
  GeciciKlasor g;
  const fs::path kok = g.yol / "D Ezadez", ilk_klasor = g.yol / "calisma-1", ikinci_klasor = g.yol / "calisma-2";
  for (const auto& k : {kok, ilk_klasor, ikinci_klasor}) fs::create_directories(k);
  const std::string ad = "tr.drovalis.zraporu-sim";

  // The first program: its guard in its runtime folder, then the root's lock naming it.
  std::unique_ptr<platform::TekOrnek> ilk;
  std::unique_ptr<platform::KokKilidi> kilit;
  std::mutex m;
  std::condition_variable cv;
  std::vector<platform::Devir> gelen;
  {
    CalismaKlasoruDegisir c(ilk_klasor);
    auto r = platform::tek_ornek_al(ad, {});
    ASSERT_TRUE(r.sahip) << r.hata;
    ilk = std::move(r.sahip);
    ilk->dinlemeye_basla([&](platform::Devir d) {
      std::lock_guard k(m);
      gelen.push_back(std::move(d));
      cv.notify_all();
    });
    auto s = platform::kok_kilidini_al(kok, platform::tek_ornek_yolu(ad));
    ASSERT_TRUE(s.kilit) << s.hata;
    kilit = std::move(s.kilit);
  }
  EXPECT_EQ(oku(kok / platform::KOK_KILIDI_ADI),
            "pid=" + std::to_string(::getpid()) + "\nsoket=" + (ilk_klasor / ad).string() + "\n");

  // The second, as under `su -`: another runtime folder, no socket there.
  {
    CalismaKlasoruDegisir c(ikinci_klasor);
    EXPECT_FALSE(platform::tek_ornek_calisiyor_mu(ad));
    // The decision's probe still sees the first program, so it leaves the folders alone.
    EXPECT_TRUE(zr::ornek_yoklamasi("tr.drovalis.zraporu", {g.yol / "yok", kok})());
    EXPECT_FALSE(zr::ornek_yoklamasi("tr.drovalis.zraporu", {g.yol / "yok"})());
    auto s = platform::kok_kilidini_al(kok, platform::tek_ornek_yolu(ad));
    EXPECT_FALSE(s.kilit);
    EXPECT_TRUE(s.baskasinda);
    EXPECT_EQ(s.sahibin_soketi, ilk_klasor / ad);
    EXPECT_TRUE(platform::sokete_devret(s.sahibin_soketi, {{"drovalis-zraporu"}, "/ev", ""}));
    std::unique_lock k(m);
    ASSERT_TRUE(cv.wait_for(k, std::chrono::seconds(5), [&] { return gelen.size() == 1; }));
    EXPECT_EQ(gelen[0].argumanlar, std::vector<std::string>{"drovalis-zraporu"});
    EXPECT_EQ(gelen[0].klasor, "/ev");
  }
  // The holder's file is not rewritten by the one that failed.
  EXPECT_EQ(oku(kok / platform::KOK_KILIDI_ADI),
            "pid=" + std::to_string(::getpid()) + "\nsoket=" + (ilk_klasor / ad).string() + "\n");

  // The first ends: the lock goes with it, the file stays and the next start takes it.
  EXPECT_TRUE(platform::kok_kilitli_mi(kok));
  kilit.reset();
  ilk.reset();
  EXPECT_FALSE(platform::kok_kilitli_mi(kok));
  EXPECT_FALSE(platform::sokete_devret(ilk_klasor / ad, {}));
  auto s = platform::kok_kilidini_al(kok, "/baska/soket");
  EXPECT_TRUE(s.kilit) << s.hata;
  EXPECT_EQ(oku(kok / platform::KOK_KILIDI_ADI), "pid=" + std::to_string(::getpid()) + "\nsoket=/baska/soket\n");
}

TEST(KokKilidi, KilitAdindaDuzDosyaOlmayanIzlenmez) {
  GeciciKlasor g;
  const fs::path kok = g.yol / "kok", disarisi = g.yol / "disarisi";
  fs::create_directories(kok);
  const fs::path yol = kok / platform::KOK_KILIDI_ADI;

  fs::create_symlink(disarisi, yol);
  auto s = platform::kok_kilidini_al(kok, "/s");
  EXPECT_FALSE(s.kilit);
  EXPECT_FALSE(s.baskasinda);
  EXPECT_TRUE(s.hata.starts_with("kilit dosyası açılamadı (" + yol.string() + "): ")) << s.hata;
  EXPECT_FALSE(fs::exists(fs::symlink_status(disarisi)));  // nothing written through the link
  EXPECT_FALSE(platform::kok_kilitli_mi(kok));
  fs::remove(yol);

  ASSERT_EQ(::mkfifo(yol.c_str(), 0600), 0);
  s = platform::kok_kilidini_al(kok, "/s");  // opened without blocking, then refused
  EXPECT_FALSE(s.kilit);
  EXPECT_EQ(s.hata, "kilit dosyası düz bir dosya değil: " + yol.string());
  EXPECT_FALSE(platform::kok_kilitli_mi(kok));
}

TEST(KokKilidi, KilitDosyasiVeriSayilmaz) {
  GeciciKlasor g;
  const fs::path kok = g.yol / "kok";
  fs::create_directories(kok / "veri");
  std::ofstream(kok / platform::KOK_KILIDI_ADI) << "pid=1\nsoket=/s\n";
  EXPECT_FALSE(zr::veri_var_mi(kok));
  // Only the root's own: the same name anywhere else is a file like any other.
  std::ofstream(kok / "veri" / platform::KOK_KILIDI_ADI) << "x";
  EXPECT_TRUE(zr::veri_var_mi(kok));
}

// A start's probe of the root holds a shared lock for a moment: a program taking the root just
// then still takes it rather than take the probe for a program already on the root.
TEST(KokKilidi, YoklamaninAnlikKilidiSahiplikSayilmaz) {
  GeciciKlasor g;
  const fs::path kok = g.yol / "kok";
  fs::create_directories(kok);
  const fs::path yol = kok / platform::KOK_KILIDI_ADI;
  std::ofstream(yol) << "";
  int yoklayan = ::open(yol.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(yoklayan, 0);
  ASSERT_EQ(::flock(yoklayan, LOCK_SH), 0);
  std::thread birakan([yoklayan] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ::close(yoklayan);
  });
  auto s = platform::kok_kilidini_al(kok, "/s", std::chrono::seconds(30));
  birakan.join();
  EXPECT_TRUE(s.kilit) << s.hata;
  EXPECT_FALSE(s.baskasinda);
  EXPECT_TRUE(platform::kok_kilitli_mi(kok));
}

}  // namespace
