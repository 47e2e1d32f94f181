/*
 * Turns an errno value or an error_code into one line for the user: a Turkish reason where one is
 * known, then the system's own text and the number.
 */
#include "platform/sistem_hatasi.hpp"

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Null for a code without a Turkish reason; the caller then leads with the system's text.
const char* turkce_neden(int kod) {
  switch (kod) {
    case ENOSPC: return "diskte yer kalmadı";
    case EDQUOT: return "disk kotası doldu";
    case EACCES:
    case EPERM: return "izin yok";
    case EROFS: return "dosya sistemi salt okunur";
    case EIO: return "giriş/çıkış hatası";
    case ENOENT: return "dosya ya da klasör bulunamadı";
    case EMFILE:
    case ENFILE: return "çok fazla dosya açık";
    case EISDIR: return "bu bir klasör, dosya değil";
    case ENOTDIR: return "yolun bir parçası klasör değil";
    case EILSEQ: return "metin geçerli UTF-8 değil";
    case ENAMETOOLONG: return "dosya adı çok uzun";
    case EFBIG: return "dosya çok büyük";
    default: return nullptr;
  }
}

}  // namespace

std::string sistem_hatasi_metni(int kod) {
  char tampon[256];
  // The GNU strerror_r answers its own text, which may not be the buffer.
  const char* sistem = ::strerror_r(kod, tampon, sizeof tampon);
  const std::string kodu = "os error " + std::to_string(kod);
  // ENOSPC, 28 on Linux, gives "diskte yer kalmadı (No space left on device, os error 28)" in an
  // English locale.
  if (const char* neden = turkce_neden(kod)) return std::string(neden) + " (" + sistem + ", " + kodu + ")";
  return std::string(sistem) + " (" + kodu + ")";
}

std::string sistem_hatasi(const std::error_code& hata) {
  // Only these two categories carry errno values here. Another category's number would pick a
  // wrong reason: a stream error with value 1 would read as EPERM, "izin yok".
  if (hata.category() == std::generic_category() || hata.category() == std::system_category())
    return sistem_hatasi_metni(hata.value());
  return hata.message() + " (os error " + std::to_string(hata.value()) + ")";
}

}  // namespace platform
