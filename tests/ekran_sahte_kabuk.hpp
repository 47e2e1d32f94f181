/*
 * Lets asynchronous commands run on real threads while a test chooses how the window and the
 * queues behave. A job started on a pool gets its own thread and posts window work to the main
 * queue; there the window is looked up and asked for a picture, and it answers according to
 * `tavir`. The request's final answer lands in KayitliCevap, where the test waits for it. Both the
 * window lookup and the capture record a test failure when called off the main thread. Set the
 * plain switches before starting a command, since other threads read them.
 */
#pragma once
// A shell without a window for the asynchronous commands' tests: a "main thread" that runs
// queued work in order, pools that run each job on a thread of its own, and a scriptable window.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "kabuk/arayuz.hpp"

namespace zr_pencereler_test {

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
  // Only declared here, because the body calls into SahteUygulama, which is still incomplete at
  // this point. The definition follows that class.
  inline void gorunur_bolge_png(std::function<void(std::expected<std::string, std::string>)> bitti) override;

  Tavir tavir = Tavir::Yanitla;
  // The eight signature bytes of a PNG followed by plain text: enough to compare bytes, but not a
  // picture that could be decoded.
  std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "resim";
  std::string hata = "Görüntü alınamadı";
  std::function<void(std::expected<std::string, std::string>)> bekleyen;  // for HicYanitlama
  // Atomic because the main thread raises it while the test thread reads it.
  std::atomic<int> cagri{0};

 private:
  SahteUygulama& uygulama_;
};

class SahteUygulama : public kabuk::Uygulama {
 public:
  SahteUygulama() : ana_([this] { dongu(); }) {}
  // The main thread is stopped first and finishes the work already queued, so a job waiting for
  // that work can end before its own thread is joined.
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
  std::filesystem::path kaynak_klasoru() const override { return {}; }
  kabuk::Pencere* pencere(std::string_view etiket) override {
    // EXPECT records the failure and carries on, so a call from the wrong thread still gets its
    // answer and the command under test does not hang.
    EXPECT_TRUE(ana_is_parcacigi_mi()) << "pencere() ana iş parçacığı dışında çağrıldı";
    return (etiket == "main" && pencere_var) ? &ana_pencere : nullptr;
  }
  void ana_is_parcaciginda(std::function<void()> is) override {
    std::lock_guard k(kilit_);
    // The callable is destroyed on return together with what it captured, which is how a waiting
    // caller can notice that no answer will come.
    if (ana_kuyrugu_reddet) return;  // dropped without running
    kuyruk_.push_back(std::move(is));
    uyar_.notify_all();
  }
  void gorev_baslat(std::function<void()> is) override { baslat(std::move(is)); }
  void bloklayan_is_baslat(std::function<void()> is) override {
    if (bloklayan_reddet) return;  // the job is dropped without running
    // Counts accepted jobs only; a refused one has already left above.
    ++bloklayan_sayisi;
    baslat(std::move(is));
  }

  bool ana_is_parcacigi_mi() const { return std::this_thread::get_id() == ana_.get_id(); }

  bool pencere_var = true;
  bool ana_kuyrugu_reddet = false;
  bool bloklayan_reddet = false;
  std::atomic<int> bloklayan_sayisi{0};
  SahtePencere ana_pencere{*this};

 private:
  void baslat(std::function<void()> is) {
    std::lock_guard k(is_kilidi_);
    // One new thread per job and no upper limit, so a job that blocks cannot hold up another.
    isler_.emplace_back(std::move(is));
  }
  void dongu() {
    for (;;) {
      std::function<void()> is;
      {
        std::unique_lock k(kilit_);
        uyar_.wait(k, [&] { return bitir_ || !kuyruk_.empty(); });
        // Reached with an empty queue only when `bitir_` is set. With work still queued the loop
        // goes on, so everything posted before the stop runs first.
        if (kuyruk_.empty()) return;
        is = std::move(kuyruk_.front());
        kuyruk_.pop_front();
      }
      // Runs after the lock is released, so the work may itself post to the main queue; with
      // `kilit_` still held that would deadlock.
      is();
    }
  }

  std::mutex kilit_;
  std::condition_variable uyar_;
  std::deque<std::function<void()>> kuyruk_;
  bool bitir_ = false;
  // Must stay declared below the lock, the condition, the queue and the flag. Members are
  // initialised in declaration order, and dongu uses those four as soon as the thread starts.
  std::thread ana_;
  std::mutex is_kilidi_;
  std::vector<std::thread> isler_;
};

void SahtePencere::gorunur_bolge_png(std::function<void(std::expected<std::string, std::string>)> bitti) {
  EXPECT_TRUE(uygulama_.ana_is_parcacigi_mi()) << "yakalama ana iş parçacığı dışında başlatıldı";
  ++cagri;
  switch (tavir) {
    // The answer comes before this function returns, on the main thread, so the callback must not
    // wait for other work on that thread.
    case Tavir::Yanitla: bitti(png); break;
    case Tavir::HataVer: bitti(std::unexpected(hata)); break;
    case Tavir::HicYanitlama: bekleyen = std::move(bitti); break;
    case Tavir::Birak: break;  // the callback goes away unanswered
  }
}

}  // namespace zr_pencereler_test

namespace zr_pencereler_test {

// Records the one answer of a request; `bekle()` blocks until it has come.
class KayitliCevap : public kabuk::Cevaplayici {
 public:
  void coz(kabuk::Json d) override { birak(true, std::move(d)); }
  void reddet(kabuk::Json d) override { birak(false, std::move(d)); }
  std::pair<bool, kabuk::Json> bekle() {
    std::unique_lock k(kilit_);
    // There is no time limit: a command that gives no answer blocks the test here.
    uyar_.wait(k, [&] { return sayi_ > 0; });
    return cevap_;
  }
  int sayi() {
    std::lock_guard k(kilit_);
    return sayi_;
  }

 private:
  void birak(bool basarili, kabuk::Json d) {
    std::lock_guard k(kilit_);
    // The first answer is kept and later ones are only counted. After coz and then reddet, bekle()
    // still returns the success while sayi() gives 2, which exposes a double answer.
    if (sayi_++ == 0) cevap_ = {basarili, std::move(d)};
    uyar_.notify_all();
  }
  std::mutex kilit_;
  std::condition_variable uyar_;
  int sayi_ = 0;
  std::pair<bool, kabuk::Json> cevap_;
};

}  // namespace zr_pencereler_test
