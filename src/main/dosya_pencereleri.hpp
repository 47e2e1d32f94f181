#pragma once
// The file pick and save commands. The dialog itself sits behind `DosyaPenceresi`, so the
// command bodies run the same against the desktop's dialog and a scripted one in tests.
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sonuc.hpp"

namespace kabuk {
class Uygulama;
}

namespace zr {

namespace fs = std::filesystem;

struct DosyaSuzgeci {
  std::string ad;
  std::vector<std::string> uzantilar;  // without the dot; matched without regard to case
};

struct AcmaAyarlari {
  std::string baslik;
  DosyaSuzgeci suzgec;
  std::optional<fs::path> baslangic_klasoru;  // none: the system's default
};

struct KaydetmeAyarlari {
  std::string baslik;
  DosyaSuzgeci suzgec;
  std::string onerilen_ad;
};

// Both calls block until the user has answered; nullopt when the dialog was cancelled.
class DosyaPenceresi {
 public:
  virtual ~DosyaPenceresi() = default;
  virtual std::optional<fs::path> ac(const AcmaAyarlari& ayarlar) = 0;
  virtual std::optional<fs::path> kaydet(const KaydetmeAyarlari& ayarlar) = 0;
};

// The desktop's dialog, shown on the main thread and owned by the window "main"; the calling
// thread (a task, never the main thread) waits for the answer.
std::unique_ptr<DosyaPenceresi> masaustu_dosya_penceresi(kabuk::Uygulama& uygulama);

// The dialogs' settings, as the commands use them.
AcmaAyarlari yedek_acma_ayarlari(const fs::path& veri_koku);
AcmaAyarlari excel_acma_ayarlari();
KaydetmeAyarlari kaydetme_ayarlari(std::string_view varsayilan_ad);

// The commands. Each answers JSON (null on cancel) or an error text.
SonucT<nlohmann::json> yedek_dosyasi_sec(DosyaPenceresi& pencere);
SonucT<nlohmann::json> excel_dosyasi_sec(DosyaPenceresi& pencere);
SonucT<nlohmann::json> dosya_kaydet(DosyaPenceresi& pencere, std::string_view varsayilan_ad,
                                                       std::string_view icerik_b64);

// The same against the desktop's dialog (run on a task, never on the main thread).
SonucT<nlohmann::json> yedek_dosyasi_sec(kabuk::Uygulama& uygulama);
SonucT<nlohmann::json> excel_dosyasi_sec(kabuk::Uygulama& uygulama);
SonucT<nlohmann::json> dosya_kaydet(kabuk::Uygulama& uygulama, std::string_view varsayilan_ad,
                                                       std::string_view icerik_b64);

}  // namespace zr
