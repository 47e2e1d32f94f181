/*
 * Carries the signature state of an installed update into the stored one at start-up.
 * guncelleme_kur leaves a pending file tagged with its target version; here the tag is compared
 * with the running version, the two states are merged and written, and only then is the adopted
 * file dropped.
 */
#include "guncelleme/bekleyen_durum.hpp"

#include <cstdio>
#include <system_error>

#include "guncelleme/imza_durumu_dosyalari.hpp"
#include "platform/dosyalar.hpp"
#include "sinirli_json/sinirli_json.hpp"

namespace zr {

void bekleyen_durumu_benimse(const fs::path& veri_koku, std::string_view surum) {
  const fs::path klasor = guncelleme_klasoru(veri_koku);
  const fs::path yol = klasor / BEKLEYEN_DURUM_DOSYASI;
  std::error_code yoksay;
  auto metin = platform::dosyayi_oku(yol);
  if (!metin) {
    fs::remove(yol, yoksay);
    return;
  }
  Json bekleyen = sinirli_json_coz(*metin);
  const Json* bekleyen_surum = nullptr;
  if (bekleyen.is_object())
    if (auto it = bekleyen.find("surum"); it != bekleyen.end()) bekleyen_surum = &*it;
  // Only the very version that was being installed: "v2.12.3" is another text than "2.12.3".
  if (!bekleyen_surum || !bekleyen_surum->is_string() || bekleyen_surum->get_ref<const std::string&>() != surum) {
    fs::remove(yol, yoksay);
    return;
  }
  // Checked first because durum_oku reads a damaged file as null, and merging onto that would
  // overwrite it.
  if (auto d = durum_dogrula(klasor); !d) {
    std::fprintf(stderr, "[güncelleme] imza durumu saklanmadı, bekleyen durum korunuyor: %s\n", d.error().c_str());
    std::fflush(stderr);
    return;
  }
  auto it = bekleyen.find("durum");
  const ImzaDurumu birlesik = durum_birlestir(durum_oku(klasor), durum_coz(it == bekleyen.end() ? Json() : *it));
  // A failed write leaves the pending file in place, so the next start can merge again.
  if (!durum_yaz(klasor, birlesik)) return;
  fs::remove(yol, yoksay);
  std::fprintf(stderr, "[güncelleme] imza durumu saklandı\n");
  std::fflush(stderr);
}

}  // namespace zr
