#pragma once
// The file pick and save commands. The dialog itself sits behind `DosyaPenceresi`, so the
// command bodies run the same against the desktop's dialog and a scripted one in tests.
#include <array>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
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
  std::optional<fs::path> baslangic_klasoru;  // none: the system's default
};

// The three kinds of dialog; each remembers its own folder.
enum class PencereTuru { yedek, excel, kaydet };

// The folder a dialog opens in: the folder of the file last chosen in a dialog of its kind, while
// that is still a folder, else its first folder: the data root for a backup, the Documents
// folder for the others (none, the system's default, when that folder is missing). Kept for the
// run only: nothing is written for it, and a folder of an earlier run or machine is never offered.
class KlasorHafizasi {
 public:
  using KlasorBulucu = std::function<fs::path()>;
  KlasorHafizasi();  // the user's Documents folder
  explicit KlasorHafizasi(KlasorBulucu belgeler);

  std::optional<fs::path> baslangic(PencereTuru tur) const;
  // `secilen` is the file the user chose; its folder is remembered.
  void hatirla(PencereTuru tur, const fs::path& secilen);

 private:
  KlasorBulucu belgeler_;
  mutable std::mutex kilit_;
  std::array<std::optional<fs::path>, 3> klasorler_;
};

// The run's own memory, which the desktop's dialogs use.
KlasorHafizasi& pencere_klasorleri();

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

// The commands. Each answers JSON (null on cancel) or an error text; a chosen file's folder is
// remembered in `klasorler` for the next dialog of that kind.
SonucT<nlohmann::json> yedek_dosyasi_sec(DosyaPenceresi& pencere, KlasorHafizasi& klasorler);
SonucT<nlohmann::json> excel_dosyasi_sec(DosyaPenceresi& pencere, KlasorHafizasi& klasorler);
SonucT<nlohmann::json> dosya_kaydet(DosyaPenceresi& pencere, KlasorHafizasi& klasorler, std::string_view varsayilan_ad,
                                    std::string_view icerik_b64);

// The same against the desktop's dialog (run on a task, never on the main thread).
SonucT<nlohmann::json> yedek_dosyasi_sec(kabuk::Uygulama& uygulama);
SonucT<nlohmann::json> excel_dosyasi_sec(kabuk::Uygulama& uygulama);
SonucT<nlohmann::json> dosya_kaydet(kabuk::Uygulama& uygulama, std::string_view varsayilan_ad,
                                                       std::string_view icerik_b64);

}  // namespace zr
