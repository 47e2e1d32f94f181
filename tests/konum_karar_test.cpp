/*
 * Checks how the program settles on its data folder, from the paths built on a base folder to the
 * outcome it reports. A decision test derives both roots from a real temporary folder, passes a
 * probe that says whether another instance is running, and compares the outcome, the log lines and
 * the disk. Order inside a test matters, because a later call sees the folders and files that the
 * earlier steps left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "konum/konum.hpp"

namespace {

namespace fs = std::filesystem;

// Process id plus object address keeps the names of live objects apart. The constructor still
// clears the path first, since a finished process may have used the same pair.
struct GeciciTaban {
  fs::path yol;
  GeciciTaban() {
    yol = fs::temp_directory_path() / ("zr-konum-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::remove_all(yol);
    fs::create_directories(yol);
  }
  ~GeciciTaban() { fs::remove_all(yol); }
};

TEST(KonumKokler, YollarTabanKlasordenKurulur) {
  auto k = zr::kokleri_olustur("/ev/Belgeler", "2.12.2");
  EXPECT_EQ(k.eski_kok, fs::path("/ev/Belgeler/Drovalis D Ezadez"));
  EXPECT_EQ(k.yeni_kok, fs::path("/ev/Belgeler/DrovalisApp/D Ezadez"));
  EXPECT_EQ(k.kilit_yolu, fs::path("/ev/Belgeler/DrovalisApp/.d-ezadez-tasima.kilit"));
  EXPECT_EQ(k.urun_surumu, "2.12.2");
}

TEST(KonumKarar, IlkAcilisYeniKokuKurarDoluKokYok) {
  GeciciTaban t;
  auto k = zr::kokleri_olustur(t.yol, "2.12.2");
  auto ilk = zr::veri_konumunu_belirle(k, [] { return false; });
  EXPECT_EQ(ilk.karar.sonuc, zr::KonumSonucu::yeni);
  EXPECT_EQ(ilk.karar.kok, k.yeni_kok);
  EXPECT_FALSE(ilk.karar.mesaj);
  EXPECT_TRUE(fs::is_directory(k.yeni_kok));
  ASSERT_FALSE(ilk.olay_satirlari.empty());
  EXPECT_EQ(ilk.olay_satirlari.back(), "sonuç: yeni → " + k.yeni_kok.string());

  // Empty folders are no data; a file is.
  fs::create_directories(k.yeni_kok / "veri" / "bos");
  EXPECT_EQ(zr::veri_konumunu_belirle(k, [] { return false; }).karar.sonuc, zr::KonumSonucu::yeni);
  std::ofstream(k.yeni_kok / "veri" / "firmalar.json") << "{}";
  auto dolu = zr::veri_konumunu_belirle(k, [] { return false; });
  EXPECT_EQ(dolu.karar.sonuc, zr::KonumSonucu::yok);
  EXPECT_EQ(dolu.olay_satirlari.back(), "sonuç: yok → " + k.yeni_kok.string());
}

TEST(KonumKarar, CalisanOrnekVarkenKlasorlereDokunulmaz) {
  GeciciTaban t;
  auto k = zr::kokleri_olustur(t.yol, "2.12.2");
  auto r = zr::veri_konumunu_belirle(k, [] { return true; });
  EXPECT_EQ(r.karar.sonuc, zr::KonumSonucu::calisan_ornek);
  // Comparing the whole vector also proves that no other line was logged.
  EXPECT_EQ(r.olay_satirlari, std::vector<std::string>{"programın başka bir penceresi açık; taşımaya dokunulmadı"});
  EXPECT_FALSE(fs::exists(k.yeni_kok));
  EXPECT_EQ(zr::sonuc_adi(r.karar.sonuc), "calisan-ornek");
  EXPECT_EQ(zr::sonuc_adi(zr::KonumSonucu::ikisi_dolu), "ikisi-dolu");
}

TEST(KonumKarar, VeriTestiBaglantiyiVeriSayar) {
  GeciciTaban t;
  fs::create_directories(t.yol / "a" / "b");
  EXPECT_FALSE(zr::veri_var_mi(t.yol));
  EXPECT_FALSE(zr::veri_var_mi(t.yol / "yok"));
  // The target tree holds no file, so the true result below comes from the link itself.
  fs::create_directory_symlink(t.yol / "a", t.yol / "baglanti");
  EXPECT_TRUE(zr::veri_var_mi(t.yol));
}

}  // namespace
