/*
 * Captures the window on the main thread while a pool thread waits, then stores the PNG and prunes
 * older pictures. The two threads meet in a one-message channel: the queued work and the capture
 * callback share the sending end, and the waiting side stops at an answer, at the loss of that end
 * or at the deadline. The file is written only after a picture has arrived.
 */
#include "main/ekran_goruntusu.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "kabuk/arayuz.hpp"
#include "main/is_bekleme.hpp"
#include "main/klasor_komutlari.hpp"
#include "main/veri_koku.hpp"

namespace zr {

namespace {

using Cevap = SonucT<std::string>;

constexpr std::string_view ZAMAN_ASIMI = "Ekran görüntüsü alınamadı (zaman aşımı)";
constexpr std::string_view PENCERE_YOK = "Pencere bulunamadı";

// A channel for one message. The receiver waits with a deadline; when the last sending end
// goes away without sending, the receiver stops waiting at once.
struct Kanal {
  std::mutex kilit;
  std::condition_variable uyar;
  std::optional<Cevap> cevap;
  bool gonderen_yok = false;
};

class Gonderen {
 public:
  explicit Gonderen(std::shared_ptr<Kanal> k) : kanal_(std::move(k)) {}
  Gonderen(const Gonderen&) = delete;
  Gonderen& operator=(const Gonderen&) = delete;
  // Runs when the last shared holder lets go, also after an answer was sent. That does no harm,
  // since the receiver looks at the answer first.
  ~Gonderen() {
    std::lock_guard kilit(kanal_->kilit);
    kanal_->gonderen_yok = true;
    kanal_->uyar.notify_all();
  }
  void gonder(Cevap c) {
    std::lock_guard kilit(kanal_->kilit);
    // The first answer stays; a later one is dropped.
    if (!kanal_->cevap) kanal_->cevap = std::move(c);
    kanal_->uyar.notify_all();
  }

 private:
  std::shared_ptr<Kanal> kanal_;
};

}  // namespace

Cevap goruntu_bekle(kabuk::Uygulama& uygulama, std::chrono::milliseconds bekleme) {
  // Shared with the sending end, so a capture that answers after the deadline still writes into a
  // live channel.
  auto kanal = std::make_shared<Kanal>();
  {
    auto gonderen = std::make_shared<Gonderen>(kanal);
    kabuk::Uygulama* u = &uygulama;
    try {
      uygulama.ana_is_parcaciginda([u, gonderen]() mutable {
        kabuk::Pencere* pencere = u->pencere("main");
        if (!pencere) {
          gonderen->gonder(std::unexpected(std::string(PENCERE_YOK)));
          return;
        }
        // The callback now carries the sending end. If it is destroyed uncalled, the wait ends
        // early.
        pencere->gorunur_bolge_png([g = std::move(gonderen)](Cevap c) { g->gonder(std::move(c)); });
      });
    } catch (const std::exception& e) {
      return std::unexpected(std::string(e.what()));
    }
  }  // from here only the queued work and the capture hold the sending end
  std::unique_lock kilit(kanal->kilit);
  // The condition is checked before sleeping, so an answer that came before this line is not
  // missed, and a spurious wake-up does not end the wait.
  kanal->uyar.wait_for(kilit, bekleme, [&] { return kanal->cevap.has_value() || kanal->gonderen_yok; });
  if (kanal->cevap) return std::move(*kanal->cevap);
  // Reached at the deadline and also when the sending end was lost; both give the same text.
  return std::unexpected(std::string(ZAMAN_ASIMI));
}

Cevap ekran_goruntusu(kabuk::Uygulama& uygulama, std::chrono::milliseconds bekleme) {
  // The window may only be looked up on the main thread.
  auto var = ana_is_parcaciginda_bekle<bool>(uygulama, [&uygulama] {
    return SonucT<bool>(uygulama.pencere("main") != nullptr);
  });
  // A failed lookup and a missing window get the same text, and no pool thread is used for either.
  if (!var || !*var) return std::unexpected(std::string(PENCERE_YOK));

  auto resim = bloklayan_havuzda_bekle<std::string>(uygulama, [&uygulama, bekleme] {
    return goruntu_bekle(uygulama, bekleme);
  });
  if (!resim) return std::unexpected(resim.error());

  auto klasor = veri_alt_klasoru("sorun-bildirimleri");
  if (!klasor) return std::unexpected(klasor.error());
  const std::string zaman = yerel_zaman(std::chrono::system_clock::now(), "%Y%m%d-%H%M%S");
  const fs::path yol = *klasor / ("ZRaporu-sorun-" + zaman + ".png");
  if (auto yazildi = dosyaya_yaz(yol, *resim); !yazildi)
    return std::unexpected("Ekran görüntüsü kaydedilemedi: " + yazildi.error());

  // Listed after the write, so the new picture counts among those kept.
  auto girdiler = ekran_goruntusu_dosyalari(*klasor);
  if (!girdiler) return std::unexpected(girdiler.error());
  eskileri_buda(std::move(*girdiler), TUTULAN_EKRAN_GORUNTUSU);
  return yol_metni(yol);
}

}  // namespace zr
