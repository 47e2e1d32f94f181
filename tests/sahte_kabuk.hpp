#pragma once
// A shell without a window for the commands' tests: a recording answer, a recording opener, and
// an application whose "main thread" runs queued work in order on a thread of its own, whose
// pools run each job on a thread of its own, and whose window "main" can be scripted.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kabuk/arayuz.hpp"
#include "platform/varsayilan_ac.hpp"

namespace zr_test {

// Records the first answer of a request (the one the shell honours) and how many came.
class KayitliCevap : public kabuk::Cevaplayici {
 public:
  void coz(kabuk::Json d) override { birak(true, std::move(d)); }
  void reddet(kabuk::Json d) override { birak(false, std::move(d)); }
  // Blocks until the first answer has come.
  std::pair<bool, kabuk::Json> bekle() {
    std::unique_lock k(kilit_);
    uyar_.wait(k, [&] { return sayi > 0; });
    return {basarili, deger};
  }

  // Read these after bekle(), or when the answer came on the test's own thread.
  int sayi = 0;
  bool basarili = false;
  kabuk::Json deger;

 private:
  void birak(bool b, kabuk::Json d) {
    std::lock_guard k(kilit_);
    if (sayi++ == 0) {
      basarili = b;
      deger = std::move(d);
    }
    uyar_.notify_all();
  }
  std::mutex kilit_;
  std::condition_variable uyar_;
};

// Records what would have been opened; can be told to fail.
struct KayitliAcici : platform::Acici {
  std::vector<std::string> acilanlar;  // "yol:" or "adres:" + the text
  std::optional<std::string> hata;
  zr::Sonuc yol_ac(const std::filesystem::path& yol) override {
    acilanlar.push_back("yol:" + yol.string());
    if (hata) return std::unexpected(*hata);
    return {};
  }
  zr::Sonuc adres_ac(const std::string& adres) override {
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

class SahteUygulama;

class SahtePencere : public kabuk::Pencere {
 public:
  enum class Tavir { Yanitla, HataVer, HicYanitlama, Birak };

  explicit SahtePencere(SahteUygulama& u) : uygulama_(u) {}
  std::string etiket() const override { return "main"; }
  void baslik_ayarla(const std::string&) override {}
  void simge_durumundan_cikar() override {}
  void goster() override {}
  void odakla() override {}
  void* yerel_tutamac() override { return nullptr; }
  inline void gorunur_bolge_png(std::function<void(zr::SonucT<std::string>)> bitti) override;

  Tavir tavir = Tavir::Yanitla;
  std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "resim";
  std::string hata = "Görüntü alınamadı";
  std::function<void(zr::SonucT<std::string>)> bekleyen;  // for HicYanitlama
  std::atomic<int> cagri{0};

 private:
  SahteUygulama& uygulama_;
};

class SahteUygulama : public kabuk::Uygulama {
 public:
  SahteUygulama() : ana_([this] { dongu(); }) {}
  ~SahteUygulama() override {
    {
      std::lock_guard k(kilit_);
      bitir_ = true;
      uyar_.notify_all();
    }
    ana_.join();
    std::vector<std::thread> isler;
    {
      std::lock_guard k(is_kilidi_);
      isler.swap(isler_);
    }
    for (auto& t : isler) t.join();
  }

  std::string surum() const override { return "2.12.2"; }
  std::filesystem::path kaynak_klasoru() const override { return kaynak; }
  kabuk::Pencere* pencere(std::string_view etiket) override {
    EXPECT_TRUE(ana_is_parcacigi_mi()) << "pencere() ana iş parçacığı dışında çağrıldı";
    return (etiket == "main" && pencere_var) ? &ana_pencere : nullptr;
  }
  void ana_is_parcaciginda(std::function<void()> is) override {
    std::lock_guard k(kilit_);
    if (ana_kuyrugu_reddet) return;  // dropped without running
    kuyruk_.push_back(std::move(is));
    uyar_.notify_all();
  }
  void gorev_baslat(std::function<void()> is) override {
    if (gorevleri_tut) gorevler.push_back(std::move(is));
    else baslat(std::move(is));
  }
  void bloklayan_is_baslat(std::function<void()> is) override {
    if (bloklayan_reddet) return;  // the job is dropped without running
    ++bloklayan_sayisi;
    baslat(std::move(is));
  }

  bool ana_is_parcacigi_mi() const { return std::this_thread::get_id() == ana_.get_id(); }

  // Runs the kept tasks on the calling thread, in order.
  void gorevleri_calistir() {
    while (!gorevler.empty()) {
      auto g = std::move(gorevler.front());
      gorevler.erase(gorevler.begin());
      g();
    }
  }

  std::filesystem::path kaynak = ZR_KAYNAK_KOKU;
  bool pencere_var = true;
  bool ana_kuyrugu_reddet = false;
  bool bloklayan_reddet = false;
  // Tasks are kept until the test runs them, which shows they do not run inside the handler.
  bool gorevleri_tut = false;
  std::vector<std::function<void()>> gorevler;
  std::atomic<int> bloklayan_sayisi{0};
  SahtePencere ana_pencere{*this};

 private:
  void baslat(std::function<void()> is) {
    std::lock_guard k(is_kilidi_);
    isler_.emplace_back(std::move(is));
  }
  void dongu() {
    for (;;) {
      std::function<void()> is;
      {
        std::unique_lock k(kilit_);
        uyar_.wait(k, [&] { return bitir_ || !kuyruk_.empty(); });
        if (kuyruk_.empty()) return;
        is = std::move(kuyruk_.front());
        kuyruk_.pop_front();
      }
      is();
    }
  }

  std::mutex kilit_;
  std::condition_variable uyar_;
  std::deque<std::function<void()>> kuyruk_;
  bool bitir_ = false;
  std::thread ana_;
  std::mutex is_kilidi_;
  std::vector<std::thread> isler_;
};

void SahtePencere::gorunur_bolge_png(std::function<void(zr::SonucT<std::string>)> bitti) {
  EXPECT_TRUE(uygulama_.ana_is_parcacigi_mi()) << "yakalama ana iş parçacığı dışında başlatıldı";
  ++cagri;
  switch (tavir) {
    case Tavir::Yanitla: bitti(png); break;
    case Tavir::HataVer: bitti(std::unexpected(hata)); break;
    case Tavir::HicYanitlama: bekleyen = std::move(bitti); break;
    case Tavir::Birak: break;  // the callback goes away unanswered
  }
}

}  // namespace zr_test
