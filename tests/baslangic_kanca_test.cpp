#include <gtest/gtest.h>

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
  void gorunur_bolge_png(std::function<void(std::expected<std::string, std::string>)>) override {}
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

}  // namespace
