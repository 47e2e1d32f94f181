/*
 * Reads and writes the two signature state files. durum_dogrula is the strict reader and durum_oku
 * the forgiving one, so code that merges and writes back calls durum_dogrula first; otherwise a
 * damaged file would be replaced by a state built from null.
 */
#include "guncelleme/imza_durumu_dosyalari.hpp"

#include "sinirli_json/sinirli_json.hpp"
#include "platform/dosyalar.hpp"

namespace zr {

fs::path guncelleme_klasoru(const fs::path& veri_koku) { return veri_koku / "guncelleme"; }

Sonuc durum_dogrula(const fs::path& klasor) {
  const fs::path yol = klasor / DURUM_DOSYASI;
  std::error_code e;
  // Links are not followed, so a dangling link does not count as missing: it goes on to the read
  // and is reported as damaged.
  if (fs::symlink_status(yol, e).type() == fs::file_type::not_found) return {};
  auto metin = platform::utf8_dosya_oku(yol);
  if (!metin)
    return std::unexpected("Güncelleme doğrulanamadı: DURUM_BOZUK (imza-durumu.json okunamadı: " + metin.error() + ")");
  if (auto hata = durum_metnini_dogrula(*metin)) return std::unexpected(std::move(*hata));
  return {};
}

ImzaDurumu durum_oku(const fs::path& klasor) {
  Json deger;
  if (auto metin = platform::utf8_dosya_oku(klasor / DURUM_DOSYASI)) {
    deger = sinirli_json_coz(*metin);
    if (deger.is_discarded()) deger = nullptr;
  }
  ImzaDurumu durum = durum_coz(deger);
  sira_tabanini_uygula(durum);
  return durum;
}

Sonuc durum_yaz(const fs::path& klasor, const ImzaDurumu& durum) {
  return platform::klasorle_atomik_yaz(klasor / DURUM_DOSYASI, durum_metni(durum));
}

Sonuc bekleyen_durumu_yaz(const fs::path& klasor, const ImzaDurumu& durum, std::string_view surum) {
  return platform::klasorle_atomik_yaz(klasor / BEKLEYEN_DURUM_DOSYASI, bekleyen_durum_metni(durum, surum));
}

// "vv2.1" gives "2.1". The result points into the caller's text and must not outlive it.
std::string_view v_onekisiz(std::string_view surum) {
  while (surum.starts_with('v')) surum.remove_prefix(1);
  return surum;
}

}  // namespace zr
