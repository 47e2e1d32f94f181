#pragma once
// The lock on a data root, held for the program's whole life: the file KOK_KILIDI_ADI inside the
// root, locked with flock. The single-instance socket lives in the user's runtime folder, which
// another login of the same user may not share (XDG_RUNTIME_DIR unset under su or sudo -u); the
// data root is the same for both, so two programs on one data root always meet here. The holder
// writes its socket's path into the file, so that a later start can still hand over to it.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/tanitici.hpp"
#include "platform/tek_ornek.hpp"

namespace platform {

inline constexpr const char* KOK_KILIDI_ADI = ".d-ezadez-calisiyor.kilit";

class KokKilidi {
 public:
  // The file stays when the lock goes: removing it could split two starts onto two files.
  explicit KokKilidi(Tanitici fd) : fd_(std::move(fd)) {}

 private:
  Tanitici fd_;
};

struct KokKilidiSonucu {
  std::unique_ptr<KokKilidi> kilit;  // set when this process holds the root
  bool baskasinda = false;           // another process holds it
  std::filesystem::path sahibin_soketi;  // that process's single-instance socket, when it wrote one
  std::string hata;                  // neither: why
  // With `hata`: nothing at all can be written under the root (a read-only file system, or
  // neither the root nor any folder in it writable), so a program on it cannot harm its data.
  bool yazilamaz = false;
  // What stood at the lock's name and was taken away first ("bir klasör", …), for the log.
  std::string kaldirilan;
};

// Takes the root's lock (creating the file; the root must exist) and records `soket` in it. A lock
// taken by someone else is tried again for `bekleme` before it counts as held. Whatever stands at
// the lock's name that is no regular file (a folder, a FIFO, a link, dangling or not) is a
// leftover: it is taken away without following it, and the lock is made anew.
KokKilidiSonucu kok_kilidini_al(const std::filesystem::path& kok, const std::filesystem::path& soket,
                                std::chrono::milliseconds bekleme = std::chrono::milliseconds(500));

// Whether a live process holds the root's lock. Creates and changes nothing.
bool kok_kilitli_mi(const std::filesystem::path& kok);

}  // namespace platform
