/*
 * Keeps one process-wide root path behind a mutex and builds the folders under it. The root
 * settles at the first store or the first read, so the start-up store has to run before anything
 * asks for a path.
 */
#include "main/veri_koku.hpp"

#include <mutex>
#include <optional>

#include "platform/klasorler.hpp"

namespace zr {

namespace {

std::mutex kok_kilidi;
std::optional<fs::path> kok;

}  // namespace

fs::path varsayilan_veri_koku() { return platform::belgeler_klasoru() / "DrovalisApp" / "D Ezadez"; }

void veri_kokunu_sakla(fs::path yeni) {
  std::lock_guard kilit(kok_kilidi);
  // A root already settled wins; a later store is dropped without a word.
  if (!kok) kok = std::move(yeni);
}

void veri_kokunu_sinamada_degistir(fs::path yeni) {
  std::lock_guard kilit(kok_kilidi);
  kok = std::move(yeni);
}

fs::path veri_koku_yolu() {
  std::lock_guard kilit(kok_kilidi);
  if (!kok) kok = varsayilan_veri_koku();
  return *kok;
}

SonucT<fs::path> veri_alt_klasoru(std::string_view ad) {
  fs::path klasor = veri_koku_yolu() / fs::path(std::string(ad));
  std::error_code hata;
  // A NUL would cut the path short at the system call and name another folder.
  if (nul_bayti_var(klasor)) hata = std::make_error_code(std::errc::invalid_argument);
  else platform::klasorleri_olustur(klasor, hata);
  // `is_directory` may set `hata` itself; that error is kept, and `file_exists` stands only for
  // something else under the name.
  if (!hata && !fs::is_directory(klasor, hata) && !hata) hata = std::make_error_code(std::errc::file_exists);
  if (hata) return std::unexpected("Klasör oluşturulamadı (" + yol_metni(klasor) + "): " + sistem_hatasi(hata));
  return klasor;
}

SonucT<std::string> dosya_adi_denetle(std::string_view ad) {
  // ".." is refused anywhere in the name, so "a..b" fails too.
  if (ad.empty() || ad.find('/') != std::string_view::npos || ad.find('\\') != std::string_view::npos ||
      ad.find("..") != std::string_view::npos)
    return std::unexpected(std::string("Geçersiz dosya adı"));
  return std::string(ad);
}

}  // namespace zr
