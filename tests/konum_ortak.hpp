/*
 * Lets tests run the migration on real folders without real waiting. SetUp saves the shared seams,
 * then installs a clock and a sleep that both work on uyunan, so a requested pause moves the clock
 * at once and is noted in uykular. A test fills the old root, calls belirle and compares trees
 * through agac_goruntusu. TearDown puts the saved seams back, otherwise the next test would
 * inherit lambdas that point to a destroyed fixture.
 */
#pragma once
// Real temporary base folders for the data-folder decision, with the rename, copy, clock and
// sleep seams under the test's control.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "konum/dikisler.hpp"
#include "konum/isaret.hpp"
#include "konum/konum.hpp"

namespace zr {
// These overloads stand in namespace zr because GoogleTest finds them by argument-dependent
// lookup.
inline void PrintTo(const DosyaBilgisi& d, std::ostream* o) { *o << d.ad << " (" << d.boyut << ")"; }
inline void PrintTo(const KonumMesaji& m, std::ostream* o) { *o << static_cast<int>(m.seviye) << ": " << m.metin; }
}  // namespace zr

namespace zr_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every entry of a tree: files by content, links by target, folders as such.
inline std::map<std::string, std::string> agac_goruntusu(const fs::path& kok, bool isaretsiz = true) {
  std::map<std::string, std::string> g;
  // With an error code a missing root gives an empty map instead of an exception.
  std::error_code h;
  for (fs::recursive_directory_iterator it(kok, h), son; !h && it != son; it.increment(h)) {
    auto goreli = fs::relative(it->path(), kok).string();
    // The whole relative path is compared, so only the file directly under the root is left out.
    if (isaretsiz && goreli == "konum-tasima.json") continue;
    auto d = it->symlink_status();
    if (fs::is_symlink(d)) g[goreli] = "-> " + fs::read_symlink(it->path()).string();
    else if (fs::is_directory(d)) g[goreli] = "<klasör>";
    else {
      std::ifstream f(it->path(), std::ios::binary);
      g[goreli] = std::string(std::istreambuf_iterator<char>(f), {});
    }
  }
  return g;
}

inline void yaz(const fs::path& yol, const std::string& icerik) {
  fs::create_directories(yol.parent_path());
  // The temporary stream closes at the end of this statement, so the content can be read back as
  // soon as the call returns.
  std::ofstream(yol, std::ios::binary) << icerik;
}

// A file that cannot be opened reads as an empty string, so a comparison with non-empty text also
// proves that the file exists.
inline std::string oku(const fs::path& yol) {
  std::ifstream g(yol, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(g), {});
}

inline void degisim_zamani(const fs::path& yol, std::chrono::system_clock::time_point an) {
  // Splits one nanosecond count into seconds and remainder: 1500000000 becomes 1 and 500000000.
  // The moment must not lie before 1970, as the remainder has to stay within 0 to 999999999.
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(an.time_since_epoch()).count();
  struct timespec t[2] = {{ns / 1000000000, ns % 1000000000}, {ns / 1000000000, ns % 1000000000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, yol.c_str(), t, AT_SYMLINK_NOFOLLOW), 0);
}

class KonumSinamasi : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string sablon = (fs::temp_directory_path() / "zr-konum-XXXXXX").string();
    ASSERT_NE(::mkdtemp(sablon.data()), nullptr);
    // mkdtemp has written the final name into sablon in place, so the copy is taken only after it.
    taban = sablon;
    eski_dikisler = zr::konum_dikisleri();
    baslangic = std::chrono::system_clock::now();
    auto& d = zr::konum_dikisleri();
    // Time stands still between sleeps: after pauses of 200 and 600 ms the clock reads baslangic
    // plus 800 ms.
    d.saat = [this] { return baslangic + uyunan; };
    d.uyu = [this](std::chrono::milliseconds m) {
      uykular.push_back(static_cast<int>(m.count()));
      uyunan += m;
    };
    kokler = zr::kokleri_olustur(taban, "2.12.2");
    // 2026-03-05 10:20:30 local time at +03:00.
    kokler.simdi = std::chrono::sys_days{std::chrono::year{2026} / 3 / 5} + 7h + 20min + 30s;
    // The time above is 07:20:30 UTC, and 10800 seconds more give the local 10:20:30 whatever zone
    // the machine is in.
    kokler.utc_farki_saniye = 3 * 3600;
  }
  void TearDown() override {
    zr::konum_dikisleri() = eski_dikisler;
    std::error_code e;
    fs::remove_all(taban, e);
  }

  zr::KararVeGunluk belirle(zr::OrnekYoklamasi yoklama = [] { return false; }) {
    return zr::veri_konumunu_belirle(kokler, yoklama);
  }
  // An old root with a little of everything a data folder holds.
  void eski_kok_doldur() {
    yaz(kokler.eski_kok / "veri" / "firmalar.json", R"({"aktif":"ana","liste":[{"id":"ana","ad":"Kuzey Ltd","tur":"genel"}]})");
    yaz(kokler.eski_kok / "veri" / "f_ana_zraporu-2026.json", R"({"kayitlar":[{"z":17,"toplam":"1.234,50"}]})");
    yaz(kokler.eski_kok / "veri" / "BUYUK.JSON", "[1,2,3]");
    yaz(kokler.eski_kok / "yedekler" / "Yedek - D Ezadez - 2026-03-01 1410.vzr", std::string(70000, 'y'));
    // The explicit length 7 keeps the zero byte and what follows it; without it the string would
    // end after four bytes.
    yaz(kokler.eski_kok / "gonderilecek" / "şubat ödemeleri.xls", std::string("\xD0\xCF\x11\xE0\0\1\2", 7));
    fs::create_directories(kokler.eski_kok / "raporlar");
    // Taken last, so a file that a test adds afterwards is not part of the snapshot.
    eski_goruntu = agac_goruntusu(kokler.eski_kok);
  }
  std::string yol(const fs::path& p) const { return p.string(); }
  std::string satir_eski_yeni(bool eski_dolu, bool yeni_dolu) const {
    return "eski kök " + yol(kokler.eski_kok) + " (" + (eski_dolu ? "dolu" : "boş/yok") + "), yeni kök " +
           yol(kokler.yeni_kok) + " (" + (yeni_dolu ? "dolu" : "boş/yok") + ")";
  }

  fs::path taban;
  zr::Kokler kokler;
  zr::KonumDikisleri eski_dikisler;
  std::chrono::system_clock::time_point baslangic;
  std::chrono::milliseconds uyunan{0};
  std::vector<int> uykular;
  std::map<std::string, std::string> eski_goruntu;
};

}  // namespace zr_test
