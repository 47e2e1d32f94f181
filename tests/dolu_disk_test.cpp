// Every writer of the data root on a real, nearly full disk: a write that fails keeps the last
// version of its file and gives back every byte it took, so the disk is no fuller than before.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <functional>

#include "guncelleme/imza_durumu_dosyalari.hpp"
#include "konum/isaret.hpp"
#include "kucuk_disk.hpp"
#include "main/klasor_komutlari.hpp"
#include "main/veri_komutlari.hpp"
#include "main/yedek_komutlari.hpp"
#include "sahte_kabuk.hpp"
#include "veri_gecici_kok.hpp"

namespace {

namespace fs = std::filesystem;
using zr_test::GeciciKok;

constexpr off_t SAYFA = 4096;  // tmpfs hands out space a page at a time

class DoluDisk : public GeciciKok {
 protected:
  void SetUp() override {
    GeciciKok::SetUp();
    disk_ = std::make_unique<KucukDisk>(taban / "disk");
    if (!disk_->takili) GTEST_SKIP() << "a 256 KiB tmpfs cannot be mounted here (needs root): " << disk_->hata;
    kok = disk_->yol / "D Ezadez";
    zr::veri_kokunu_sinamada_degistir(kok);
  }
  void TearDown() override {
    disk_.reset();
    GeciciKok::TearDown();
  }
  // Fills the disk, then frees `sayfa` pages: a write larger than that runs out midway.
  void bos_birak(off_t sayfa) {
    const fs::path yol = disk_->yol / "dolgu";
    int fd = ::open(yol.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const std::string parca(SAYFA, 'd');
    off_t boy = 0;
    for (ssize_t n; (n = ::write(fd, parca.data(), parca.size())) > 0;) boy += n;
    ASSERT_EQ(errno, ENOSPC);
    ASSERT_EQ(::ftruncate(fd, std::max<off_t>(0, boy - sayfa * SAYFA)), 0);
    ::close(fd);
    ASSERT_EQ(bos_sayfa(), static_cast<unsigned long>(sayfa));
  }
  unsigned long bos_sayfa() {
    struct statvfs v {};
    EXPECT_EQ(::statvfs(disk_->yol.c_str(), &v), 0);
    return v.f_bfree * v.f_frsize / SAYFA;
  }
  std::vector<std::string> geciciler() {
    std::vector<std::string> adlar;
    for (auto& g : fs::recursive_directory_iterator(kok))
      if (g.path().extension() == ".tmp") adlar.push_back(fs::relative(g.path(), kok).string());
    return adlar;
  }
  std::unique_ptr<KucukDisk> disk_;
};

zr::Sonuc yalniz_hata(const zr::SonucT<std::string>& s) {
  if (!s) return std::unexpected(s.error());
  return {};
}

struct Yazici {
  const char* ad;
  fs::path hedef;  // under the root; its old text must stay
  std::function<zr::Sonuc()> yaz;
  const char* onek;  // what the refusal begins with
  off_t bos = 1;     // pages left free: the write starts, and runs out after them
};

TEST_F(DoluDisk, BasarisizYazimGeciciBirakmazYerTutmaz) {
  const std::string buyuk(16 * 1024, 'x');
  zr::Isaret isaret;
  isaret.yontem = "kopya";
  for (int i = 0; i < 200; ++i) isaret.dosyalar.push_back({"veri/f_" + std::to_string(i) + "_ayarlar.json", 10});
  zr::ImzaDurumu durum;
  for (int i = 0; i < 300; ++i) durum.siralar["anahtar-" + std::to_string(i)] = 1;
  zr_test::KayitliAcici acici;
  const std::string yedek_adi = "Yedek - D Ezadez - 2026-03-01 1410.vzr";
  std::string uzun_satir;
  for (int i = 0; i < 2000; ++i) uzun_satir += "\xF0\x9D\x84\x9E";  // 8,000 bytes

  const Yazici yazicilar[] = {
      {"belge", "veri/firmalar.json", [&] { return zr::veri_yaz("firmalar.json", buyuk); }, "Yazılamadı: diskte yer kalmadı ("},
      {"yedek", "yedekler/" + yedek_adi, [&] { return yalniz_hata(zr::yedek_yaz("yedekler", yedek_adi, buyuk)); },
       "Yazılamadı: diskte yer kalmadı ("},
      {"taşıma işareti", "konum-tasima.json", [&] { return zr::isaret_yaz(kok, isaret); }, "diskte yer kalmadı ("},
      {"imza durumu", "guncelleme/imza-durumu.json", [&] { return zr::durum_yaz(kok / "guncelleme", durum); },
       "Yazılamadı: diskte yer kalmadı ("},
      {"rapor", "", [&] { return yalniz_hata(zr::yazdirma_ac(buyuk, acici)); }, "diskte yer kalmadı ("},
      {"tanılama günlüğü", "gunluk/tanilama.log", [&] { return zr::tanilama_yaz(uzun_satir); }, "diskte yer kalmadı (",
       0},  // the rest of the log's last page takes the line's start
  };
  // The last good versions, written while there is room.
  for (const auto& y : yazicilar)
    if (!y.hedef.empty()) yaz(kok / y.hedef, std::string("eski ") + y.ad);

  for (const auto& y : yazicilar) {
    SCOPED_TRACE(y.ad);
    bos_birak(y.bos);
    auto s = y.yaz();
    ASSERT_FALSE(s);
    EXPECT_TRUE(s.error().starts_with(y.onek)) << s.error();
    if (!y.hedef.empty()) {
      EXPECT_EQ(oku(kok / y.hedef), std::string("eski ") + y.ad);
    }
    EXPECT_EQ(geciciler(), std::vector<std::string>{});
    EXPECT_EQ(bos_sayfa(), static_cast<unsigned long>(y.bos)) << "the failed write still holds space";
  }
  EXPECT_TRUE(fs::is_empty(kok / "raporlar"));
  EXPECT_TRUE(acici.acilanlar.empty());

  // With room again every writer succeeds.
  ASSERT_TRUE(fs::remove(disk_->yol / "dolgu"));
  for (const auto& y : yazicilar) EXPECT_TRUE(y.yaz()) << y.ad;
  EXPECT_EQ(geciciler(), std::vector<std::string>{});
}

// A file system mounted read-only: the refusal says so in Turkish and nothing changes.
TEST_F(DoluDisk, SaltOkunurDosyaSistemi) {
  yaz(kok / "veri" / "firmalar.json", "eski");
  ASSERT_EQ(::mount(nullptr, disk_->yol.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=256k"), 0)
      << zr::sistem_hatasi(errno);
  EXPECT_EQ(zr::veri_yaz("firmalar.json", "yeni"),
            std::unexpected(std::string("Yazılamadı: dosya sistemi salt okunur (Read-only file system, os error 30)")));
  EXPECT_EQ(oku(kok / "veri" / "firmalar.json"), "eski");
  EXPECT_EQ(geciciler(), std::vector<std::string>{});
}

}  // namespace
