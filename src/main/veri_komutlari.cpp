#include "main/veri_komutlari.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <map>

#include "main/komut_tablosu.hpp"
#include "platform/utf8.hpp"

namespace zr {

SonucT<std::string> utf8_dosya_oku(const fs::path& yol) {
  auto metin = dosyayi_oku(yol);
  if (metin && !platform::utf8_gecerli_mi(*metin)) return std::unexpected(sistem_hatasi(EILSEQ));
  return metin;
}

SonucT<Json> veri_oku(std::string_view ad) {
  auto denetlenen = dosya_adi_denetle(ad);
  if (!denetlenen) return std::unexpected(denetlenen.error());
  auto klasor = veri_alt_klasoru("veri");
  if (!klasor) return std::unexpected(klasor.error());
  fs::path yol = *klasor / *denetlenen;
  struct stat bilgi;
  if (nul_bayti_var(yol) || ::stat(yol.c_str(), &bilgi) != 0) return Json(nullptr);
  auto metin = utf8_dosya_oku(yol);
  if (!metin) return std::unexpected("Okunamadı: " + metin.error());
  return Json(std::move(*metin));
}

Sonuc veri_yaz(std::string_view ad, std::string_view icerik) {
  auto denetlenen = dosya_adi_denetle(ad);
  if (!denetlenen) return std::unexpected(denetlenen.error());
  auto klasor = veri_alt_klasoru("veri");
  if (!klasor) return std::unexpected(klasor.error());
  return atomik_yaz(*klasor / *denetlenen, icerik);
}

SonucT<Json> veri_hepsini_oku() {
  auto klasor = veri_alt_klasoru("veri");
  if (!klasor) return std::unexpected(klasor.error());
  std::error_code hata;
  fs::directory_iterator it(*klasor, hata);
  if (hata) return std::unexpected(sistem_hatasi(hata));
  std::map<std::string, std::string> dosyalar;
  for (; it != fs::directory_iterator(); it.increment(hata)) {
    if (hata) return std::unexpected(sistem_hatasi(hata));
    const std::string ad = it->path().filename().native();
    if (dosya_uzantisi(ad) != "json") continue;
    if (!platform::utf8_gecerli_mi(ad)) continue;
    auto metin = utf8_dosya_oku(it->path());
    if (!metin) continue;
    dosyalar.emplace(ad, std::move(*metin));
  }
  if (hata) return std::unexpected(sistem_hatasi(hata));
  Json sonuc = Json::object();
  for (auto& [ad, metin] : dosyalar) sonuc[ad] = std::move(metin);
  return sonuc;
}

std::string veri_koku() { return yol_metni(veri_koku_yolu()); }

KomutSatirlari veri_komut_satirlari() {
  return {
      {"veri_oku", Tur::Esz, [](Baglam& b) { auto ad = b.metin("ad"); return yanit(veri_oku(ad)); }},
      {"veri_yaz", Tur::Esz, [](Baglam& b) { auto ad = b.metin("ad"); auto icerik = b.metin("icerik"); return yanit(veri_yaz(ad, icerik)); }},
      {"veri_hepsini_oku", Tur::Esz, [](Baglam&) { return yanit(veri_hepsini_oku()); }},
      {"veri_koku", Tur::Esz, [](Baglam&) { return yanit(veri_koku()); }},
  };
}

}  // namespace zr
