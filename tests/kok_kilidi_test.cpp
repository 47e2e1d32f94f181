// The data root's lock: two programs on one data root meet there even when their single-instance
// sockets lie in different runtime folders, and the later one hands over to the earlier.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "konum/konum.hpp"
#include "kucuk_disk.hpp"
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

// Runs `is` as a user other than the owner of the test's folders: as root, in a child process
// that became `nobody`; otherwise in this process, which chmod already keeps out. Answers what
// `is` answers.
constexpr uid_t KIMSE = 65534;
std::string yetkisiz_calistir(const std::function<std::string()>& is) {
  if (::geteuid() != 0) return is();
  int boru[2];
  if (::pipe(boru) != 0) return "boru açılamadı";
  pid_t cocuk = ::fork();
  if (cocuk == 0) {
    ::close(boru[0]);
    std::string yanit = ::setgroups(0, nullptr) == 0 && ::setgid(KIMSE) == 0 && ::setuid(KIMSE) == 0
                            ? is()
                            : "kimlik değiştirilemedi";
    [[maybe_unused]] auto n = ::write(boru[1], yanit.data(), yanit.size());
    ::_exit(0);
  }
  ::close(boru[1]);
  std::string yanit;
  char b[512];
  for (ssize_t n; (n = ::read(boru[0], b, sizeof b)) > 0;) yanit.append(b, static_cast<std::size_t>(n));
  ::close(boru[0]);
  ::waitpid(cocuk, nullptr, 0);
  return yanit;
}

// The root as the unprivileged side sees it: not writable; `veri` writable or not.
void yazilamaz_kok_kur(const fs::path& kok, bool veri_yazilabilir) {
  fs::create_directories(kok / "veri");
  if (::geteuid() == 0) {
    fs::permissions(kok, fs::perms(0755));
    if (veri_yazilabilir) {
      ASSERT_EQ(::chown((kok / "veri").c_str(), KIMSE, KIMSE), 0);
    }
  } else {
    fs::permissions(kok, fs::perms(0555));
    if (!veri_yazilabilir) fs::permissions(kok / "veri", fs::perms(0555));
  }
}

std::string sonuc_metni(const platform::KokKilidiSonucu& s) {
  return std::string(s.kilit ? "kilit" : s.baskasinda ? "başkasında" : s.yazilamaz ? "yazılamaz" : "hata") + "|" + s.hata;
}

// Whatever stands at the lock's name that is no regular file is a leftover: it is taken away
// without following it and the lock is made; a second program on the root then meets the first.
TEST(KokKilidi, KilitAdindakiKalintiKaldirilirKilitAlinir) {
  GeciciKlasor g;
  const fs::path disarisi = g.yol / "disarisi.txt";
  std::ofstream(disarisi) << "dokunulmaz";
  const struct Durum {
    const char* ad;
    std::function<void(const fs::path&)> kur;
    const char* kaldirilan;
  } durumlar[] = {
      {"klasör", [](const fs::path& y) { fs::create_directories(y / "ic"); std::ofstream(y / "ic" / "dosya") << "x"; }, "bir klasör"},
      {"FIFO", [](const fs::path& y) { ASSERT_EQ(::mkfifo(y.c_str(), 0600), 0); }, "adlandırılmış bir boru"},
      {"boşa bağlantı", [&](const fs::path& y) { fs::create_symlink(g.yol / "yok", y); }, "bir bağlantı"},
      {"dışarıdaki dosyaya bağlantı", [&](const fs::path& y) { fs::create_symlink(disarisi, y); }, "bir bağlantı"},
      {"klasöre bağlantı", [&](const fs::path& y) { fs::create_symlink(g.yol, y); }, "bir bağlantı"},
      {"düz dosya (önceki açılışın)", [](const fs::path& y) { std::ofstream(y) << "pid=1\nsoket=/eski\n"; }, ""},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const fs::path kok = g.yol / d.ad;
    fs::create_directories(kok);
    const fs::path yol = kok / platform::KOK_KILIDI_ADI;
    d.kur(yol);
    auto s = platform::kok_kilidini_al(kok, "/calisma/tr.drovalis.zraporu-sim");
    ASSERT_TRUE(s.kilit) << s.hata;
    EXPECT_EQ(s.kaldirilan, d.kaldirilan);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(yol)));
    EXPECT_EQ(oku(yol), "pid=" + std::to_string(::getpid()) + "\nsoket=/calisma/tr.drovalis.zraporu-sim\n");
    // Nothing beside it: the leftover went, not aside.
    EXPECT_EQ(std::distance(fs::directory_iterator(kok), fs::directory_iterator()), 1);
    auto ikinci = platform::kok_kilidini_al(kok, "/baska", std::chrono::milliseconds(0));
    EXPECT_TRUE(ikinci.baskasinda);
    EXPECT_EQ(ikinci.sahibin_soketi, "/calisma/tr.drovalis.zraporu-sim");
    EXPECT_TRUE(platform::kok_kilitli_mi(kok));
  }
  EXPECT_EQ(oku(disarisi), "dokunulmaz");  // never written through the link
  EXPECT_TRUE(fs::exists(g.yol / "klasöre bağlantı"));
}

// A lock that cannot be taken: the start may go on without it only when nothing at all can be
// written under the root. A root the user cannot write, whose `veri` the user can, is not that.
TEST(KokKilidi, AlinamayanKilitYazilabilenKokteHata) {
  GeciciKlasor g;
  const fs::path yazilabilen = g.yol / "veri-yazilabilir", kapali = g.yol / "hicbiri-yazilamaz";
  yazilamaz_kok_kur(yazilabilen, true);
  yazilamaz_kok_kur(kapali, false);
  const auto al = [](const fs::path& kok) {
    return [kok] { return sonuc_metni(platform::kok_kilidini_al(kok, "/s", std::chrono::milliseconds(0))); };
  };
  const std::string hata = "hata|kilit dosyası açılamadı (" + (yazilabilen / platform::KOK_KILIDI_ADI).string() +
                           "): izin yok (Permission denied, os error 13)";
  EXPECT_EQ(yetkisiz_calistir(al(yazilabilen)), hata);
  EXPECT_TRUE(yetkisiz_calistir(al(kapali)).starts_with("yazılamaz|kilit dosyası açılamadı ("));
  EXPECT_FALSE(fs::exists(yazilabilen / platform::KOK_KILIDI_ADI));
  for (const auto& k : {yazilabilen, yazilabilen / "veri", kapali, kapali / "veri"}) fs::permissions(k, fs::perms(0755));

  // A read-only file system: nothing can be written, whoever runs.
  const KucukDisk disk(g.yol / "disk");
  if (!disk.takili) GTEST_SKIP() << "a tmpfs cannot be mounted here to make it read-only (needs root): " << disk.hata;
  fs::create_directories(disk.yol / "veri");
  ASSERT_EQ(::mount(nullptr, disk.yol.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=256k"), 0);
  auto s = platform::kok_kilidini_al(disk.yol, "/s", std::chrono::milliseconds(0));
  EXPECT_FALSE(s.kilit);
  EXPECT_TRUE(s.yazilamaz);
  EXPECT_EQ(s.hata, "kilit dosyası açılamadı (" + (disk.yol / platform::KOK_KILIDI_ADI).string() +
                        "): dosya sistemi salt okunur (Read-only file system, os error 30)");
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
