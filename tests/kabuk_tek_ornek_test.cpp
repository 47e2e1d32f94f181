#include <gtest/gtest.h>

#include <signal.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/tek_ornek.hpp"

namespace {

namespace fs = std::filesystem;

// Each test gets its own runtime folder.
struct CalismaKlasoru {
  fs::path yol;
  std::string eski;
  CalismaKlasoru() {
    yol = fs::temp_directory_path() / ("zr-tek-" + std::to_string(::getpid()));
    fs::remove_all(yol);
    fs::create_directories(yol);
    if (const char* e = std::getenv("XDG_RUNTIME_DIR")) eski = e;
    ::setenv("XDG_RUNTIME_DIR", yol.c_str(), 1);
  }
  ~CalismaKlasoru() {
    if (eski.empty()) ::unsetenv("XDG_RUNTIME_DIR");
    else ::setenv("XDG_RUNTIME_DIR", eski.c_str(), 1);
    fs::remove_all(yol);
  }
};

TEST(TekOrnek, IkinciOrnekArgumanlariniDevrederIlkiAlir) {
  CalismaKlasoru c;
  const std::string ad = "tr.drovalis.zraporu-sim";
  EXPECT_EQ(platform::tek_ornek_yolu(ad), c.yol / ad);
  EXPECT_FALSE(platform::tek_ornek_calisiyor_mu(ad));

  auto ilk = platform::tek_ornek_al(ad, {});
  ASSERT_TRUE(ilk.sahip) << ilk.hata;
  std::mutex m;
  std::condition_variable cv;
  std::vector<platform::Devir> gelen;
  ilk.sahip->dinlemeye_basla([&](platform::Devir d) {
    std::lock_guard k(m);
    gelen.push_back(std::move(d));
    cv.notify_all();
  });
  EXPECT_TRUE(platform::tek_ornek_calisiyor_mu(ad));

  auto ikinci = platform::tek_ornek_al(ad, {{"drovalis-zraporu", "--x", "ç ş"}, "/çalışma", "_TIME123"});
  EXPECT_TRUE(ikinci.devredildi);
  EXPECT_FALSE(ikinci.sahip);
  {
    std::unique_lock k(m);
    ASSERT_TRUE(cv.wait_for(k, std::chrono::seconds(5), [&] { return gelen.size() == 1; }));
    EXPECT_EQ(gelen[0].argumanlar, (std::vector<std::string>{"drovalis-zraporu", "--x", "ç ş"}));
    EXPECT_EQ(gelen[0].klasor, "/çalışma");
    EXPECT_EQ(gelen[0].etkinlestirme, "_TIME123");
  }
  // A probe is not a handover.
  EXPECT_TRUE(platform::tek_ornek_calisiyor_mu(ad));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  {
    std::lock_guard k(m);
    EXPECT_EQ(gelen.size(), 1u);
  }

  ilk.sahip.reset();
  EXPECT_FALSE(fs::exists(c.yol / ad));
  EXPECT_FALSE(platform::tek_ornek_calisiyor_mu(ad));
}

TEST(TekOrnek, CokmusOrnegimSoketiTemizlenirYabanciDosyaSilinmez) {
  CalismaKlasoru c;
  const std::string ad = "deneme-sim";
  auto yol = c.yol / ad;
  // A socket file nobody listens on, as a crashed process leaves it.
  {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, yol.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ::close(fd);
  }
  EXPECT_FALSE(platform::tek_ornek_calisiyor_mu(ad));
  auto r = platform::tek_ornek_al(ad, {});
  EXPECT_TRUE(r.sahip) << r.hata;
  r.sahip.reset();

  // A regular file in its place is not ours to delete.
  std::ofstream(yol) << "x";
  auto yabanci = platform::tek_ornek_al(ad, {});
  EXPECT_FALSE(yabanci.sahip);
  EXPECT_FALSE(yabanci.devredildi);
  EXPECT_TRUE(fs::is_regular_file(yol));
}

// Without a runtime folder the socket lies in the temporary folder that all users share: one
// that another user listens on is not our instance, gets no handover and is left alone.
TEST(TekOrnek, BaskaKullanicininSoketineDevredilmez) {
  if (::getuid() != 0) GTEST_SKIP() << "another user's listener needs root";
  CalismaKlasoru c;
  fs::permissions(c.yol, fs::perms::all | fs::perms::sticky_bit);
  const std::string ad = "deneme-sim";
  auto yol = c.yol / ad;
  int hazir[2];
  ASSERT_EQ(::pipe(hazir), 0);
  pid_t cocuk = ::fork();
  ASSERT_GE(cocuk, 0);
  if (cocuk == 0) {
    // nobody: listens and never answers.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, yol.c_str());
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0) ::_exit(1);
    [[maybe_unused]] auto n = ::write(hazir[1], "h", 1);
    for (;;) ::pause();
  }
  ::close(hazir[1]);
  char h = 0;
  ASSERT_EQ(::read(hazir[0], &h, 1), 1);
  ::close(hazir[0]);

  EXPECT_FALSE(platform::tek_ornek_calisiyor_mu(ad));
  auto r = platform::tek_ornek_al(ad, {{"drovalis-zraporu"}, "/", ""});
  EXPECT_FALSE(r.devredildi);
  EXPECT_FALSE(r.sahip);
  EXPECT_FALSE(r.hata.empty());
  EXPECT_TRUE(fs::exists(yol));

  ::kill(cocuk, SIGKILL);
  ::waitpid(cocuk, nullptr, 0);
}

// A start lock that stays taken (a process hanging between its lock and its listen) is waited
// for a bounded time, then reported: the start never hangs behind it and never opens beside it.
TEST(TekOrnek, TakiliKalanBaslangicKilidiSinirliBeklenir) {
  CalismaKlasoru c;
  const std::string ad = "deneme-sim";
  const std::string kilit_yolu = (c.yol / ad).string() + ".kilit";
  int tutan = ::open(kilit_yolu.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(tutan, 0);
  ASSERT_EQ(::flock(tutan, LOCK_EX), 0);
  auto r = platform::tek_ornek_al(ad, {}, std::chrono::milliseconds(300));
  EXPECT_FALSE(r.sahip);
  EXPECT_FALSE(r.devredildi);
  EXPECT_TRUE(r.kilit_zaman_asimi);
  EXPECT_EQ(r.hata, "başka bir açılış tek örnek kilidini bırakmıyor: " + kilit_yolu);
  EXPECT_FALSE(fs::exists(c.yol / ad));
  ::close(tutan);
  r = platform::tek_ornek_al(ad, {}, std::chrono::milliseconds(300));
  EXPECT_TRUE(r.sahip) << r.hata;
}

// The guard never fails open: while neither the guard nor a handover works it tries again a
// few times and then reports the failure; it never hands out a guard it does not hold.
TEST(TekOrnek, DevirOlmazsaKisaSureDenerSonraAcikBirakmaz) {
  CalismaKlasoru c;
  const std::string ad = "deneme-sim";
  auto yol = c.yol / ad;
  struct Durum {
    const char* ne;
    int kacinci_beklemede_kalkar;  // the foreign file goes away at this wait (0: never)
    bool sahip;
    int bekleme;
  } durumlar[] = {
      {"a foreign file stays", 0, false, 4},
      {"gone after the second wait", 2, true, 2},
  };
  for (auto& d : durumlar) {
    std::ofstream(yol) << "x";
    int beklenen = 0;
    std::vector<std::chrono::milliseconds> aralar;
    auto r = platform::tek_ornegi_al_yeniden_deneyerek(ad, {}, 5, std::chrono::milliseconds(150),
                                                       [&](std::chrono::milliseconds ara) {
                                                         aralar.push_back(ara);
                                                         if (++beklenen == d.kacinci_beklemede_kalkar) fs::remove(yol);
                                                       });
    EXPECT_EQ(static_cast<bool>(r.sahip), d.sahip) << d.ne;
    EXPECT_FALSE(r.devredildi) << d.ne;
    EXPECT_EQ(static_cast<int>(aralar.size()), d.bekleme) << d.ne;
    for (auto a : aralar) EXPECT_EQ(a, std::chrono::milliseconds(150));
    if (!d.sahip) {
      EXPECT_EQ(r.hata, "soket yolu başka bir şey tutuyor: " + yol.string()) << d.ne;
      EXPECT_TRUE(fs::is_regular_file(yol)) << "never removed: " << d.ne;
    }
    r.sahip.reset();
    fs::remove(yol);
  }
}

// Both the single-instance guard and the data root's lock hand over this launch as it is: its
// arguments, its working folder, and the launcher's token (Wayland's before X11's, an empty one
// counting as none).
TEST(TekOrnek, BuAcilisinDevri) {
  struct Ortam {
    const char* ad;
    std::optional<std::string> eski;
    explicit Ortam(const char* a) : ad(a) {
      if (const char* d = std::getenv(a)) eski = d;
    }
    ~Ortam() {
      if (eski) ::setenv(ad, eski->c_str(), 1);
      else ::unsetenv(ad);
    }
  } x("XDG_ACTIVATION_TOKEN"), d("DESKTOP_STARTUP_ID");
  const struct {
    const char *xdg, *masaustu, *beklenen;
  } durumlar[] = {
      {"wayland-1", "x11-1", "wayland-1"},
      {"", "x11-1", "x11-1"},
      {nullptr, "x11-1", "x11-1"},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : durumlar) {
    if (c.xdg) ::setenv("XDG_ACTIVATION_TOKEN", c.xdg, 1);
    else ::unsetenv("XDG_ACTIVATION_TOKEN");
    if (c.masaustu) ::setenv("DESKTOP_STARTUP_ID", c.masaustu, 1);
    else ::unsetenv("DESKTOP_STARTUP_ID");
    auto devir = platform::bu_acilisin_devri({"drovalis-zraporu", "--x"});
    EXPECT_EQ(devir.argumanlar, (std::vector<std::string>{"drovalis-zraporu", "--x"}));
    EXPECT_EQ(devir.klasor, fs::current_path().string());
    EXPECT_EQ(devir.etkinlestirme, c.beklenen) << (c.xdg ? c.xdg : "(yok)");
  }
}

}  // namespace
