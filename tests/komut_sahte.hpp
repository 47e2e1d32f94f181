#pragma once
// A recording answer and a window-less application for driving komut_isleyici in tests.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kabuk/arayuz.hpp"
#include "platform/varsayilan_ac.hpp"

namespace zr_test {

struct KayitliCevap : kabuk::Cevaplayici {
  int sayi = 0;
  bool basarili = false;
  kabuk::Json deger;
  void coz(kabuk::Json d) override { ++sayi; basarili = true; deger = std::move(d); }
  void reddet(kabuk::Json d) override { ++sayi; basarili = false; deger = std::move(d); }
};

// Records what would have been opened; can be told to fail.
struct KayitliAcici : platform::Acici {
  std::vector<std::string> acilanlar;  // "yol:" or "adres:" + the text
  std::optional<std::string> hata;
  std::expected<void, std::string> yol_ac(const std::filesystem::path& yol) override {
    acilanlar.push_back("yol:" + yol.string());
    if (hata) return std::unexpected(*hata);
    return {};
  }
  std::expected<void, std::string> adres_ac(const std::string& adres) override {
    acilanlar.push_back("adres:" + adres);
    if (hata) return std::unexpected(*hata);
    return {};
  }
};

// Puts a recording opener in place of the desktop's for one scope.
struct AciciYerine {
  KayitliAcici acici;
  AciciYerine() { platform::acici_degistir(&acici); }
  ~AciciYerine() { platform::acici_degistir(nullptr); }
};

// Tasks are queued and run when the test says so, which shows they do not run inline.
struct KomutUygulamasi : kabuk::Uygulama {
  std::filesystem::path kaynak = ZR_KAYNAK_KOKU;
  std::vector<std::function<void()>> gorevler;
  std::string surum() const override { return "2.12.2"; }
  std::filesystem::path kaynak_klasoru() const override { return kaynak; }
  kabuk::Pencere* pencere(std::string_view) override { return nullptr; }
  void ana_is_parcaciginda(std::function<void()> is) override { gorevler.push_back(std::move(is)); }
  void gorev_baslat(std::function<void()> is) override { gorevler.push_back(std::move(is)); }
  void bloklayan_is_baslat(std::function<void()> is) override { gorevler.push_back(std::move(is)); }
  void gorevleri_calistir() {
    while (!gorevler.empty()) {
      auto g = std::move(gorevler.front());
      gorevler.erase(gorevler.begin());
      g();
    }
  }
};

}  // namespace zr_test
