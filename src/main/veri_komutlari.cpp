#include "main/veri_komutlari.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <map>

#include "platform/utf8.hpp"

namespace zr {

bool utf8_gecerli_mi(std::string_view s) {
  auto p = reinterpret_cast<const unsigned char*>(s.data());
  const auto son = p + s.size();
  while (p < son) {
    std::size_t n = platform::utf8_dizi_boyu(p, son);
    if (n == 0) return false;
    p += n;
  }
  return true;
}

std::string utf8_onar(std::string_view s) {
  std::string sonuc;
  sonuc.reserve(s.size());
  auto p = reinterpret_cast<const unsigned char*>(s.data());
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = platform::utf8_dizi_boyu(p + i, p + s.size());
    if (n == 0) {
      sonuc += "\xEF\xBF\xBD";
      ++i;
    } else {
      sonuc.append(s.substr(i, n));
      i += n;
    }
  }
  return sonuc;
}

SonucT<std::string> utf8_dosya_oku(const fs::path& yol) {
  auto metin = dosyayi_oku(yol);
  if (metin && !utf8_gecerli_mi(*metin)) return std::unexpected(sistem_hatasi(EILSEQ));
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
    if (!utf8_gecerli_mi(ad)) continue;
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

SonucT<std::string> yedek_yaz(std::string_view klasor, std::string_view ad, std::string_view icerik) {
  auto k = dosya_adi_denetle(klasor);
  if (!k) return std::unexpected(k.error());
  auto a = dosya_adi_denetle(ad);
  if (!a) return std::unexpected(a.error());
  auto yer = veri_alt_klasoru(*k);
  if (!yer) return std::unexpected(yer.error());
  fs::path yol = *yer / *a;
  if (auto s = atomik_yaz(yol, icerik); !s) return std::unexpected(s.error());
  return yol_metni(yol);
}

Sonuc eski_yedekleri_temizle(std::string_view klasor, std::uint64_t tut) {
  auto k = dosya_adi_denetle(klasor);
  if (!k) return std::unexpected(k.error());
  auto yer = veri_alt_klasoru(*k);
  if (!yer) return std::unexpected(yer.error());
  auto yedekler = yedek_dosyalari(*yer);
  if (!yedekler) return std::unexpected(yedekler.error());
  eskileri_buda(std::move(*yedekler), static_cast<std::size_t>(tut));
  return {};
}

}  // namespace zr
