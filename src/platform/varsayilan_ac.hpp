#pragma once
// Opening a path or an address with the desktop's default handler (file manager, browser,
// mail program). Nothing goes through a shell, so no path or address can change what runs;
// the started program is not waited for.
#include <expected>
#include <filesystem>
#include <string>

#include "platform/sonuc.hpp"

namespace platform {

// The answer when the desktop has no application for the path's or the address's kind.
inline constexpr const char* UYGULAMA_YOK = "Bu bilgisayarda bunu açacak bir uygulama tanımlı değil";

class Acici {
 public:
  virtual ~Acici() = default;
  virtual zr::Sonuc yol_ac(const std::filesystem::path& yol) = 0;
  virtual zr::Sonuc adres_ac(const std::string& adres) = 0;
};

// The process's opener: the desktop's default handler, unless a test has put a fake in place.
Acici& varsayilan_acici();
// Tests only: replaces the process's opener (nullptr puts the real one back).
void acici_degistir(Acici* yeni);

}  // namespace platform
