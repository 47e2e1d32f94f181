#include "main/veri_komutlari.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <map>

#include "main/komut_tablosu.hpp"
#include "platform/utf8.hpp"

namespace zr {

SonucT<Json> veri_oku(std::string_view ad) {
  auto denetlenen = dosya_adi_denetle(ad);
  if (!denetlenen) return std::unexpected(denetlenen.error());
  auto klasor = veri_alt_klasoru("veri");
  if (!klasor) return std::unexpected(klasor.error());
  fs::path yol = *klasor / *denetlenen;
  // Null only for a file that does not exist: the page writes a default in place of a missing
  // document, never in place of one it could not read.
  struct stat bilgi;
  if (nul_bayti_var(yol)) return std::unexpected("Okunamadı: " + sistem_hatasi(EINVAL));
  if (::stat(yol.c_str(), &bilgi) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Json(nullptr);
    return std::unexpected("Okunamadı: " + sistem_hatasi(errno));
  }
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

SonucT<Json> veri_hepsini_oku(GirdiOkuyucu oku) {
  auto klasor = veri_alt_klasoru("veri");
  if (!klasor) return std::unexpected(klasor.error());
  // A full backup takes its documents from here: a listing or a file that cannot be read fails
  // the whole answer, naming the file; a document that can be read but not taken (not UTF-8,
  // too large) is left out and named, never dropped unseen.
  auto adlar = klasor_adlari(*klasor, oku, true);
  if (!adlar) return std::unexpected(adlar.error());
  std::map<std::string, std::string> dosyalar;
  std::map<std::string, std::string> disarida;  // name -> why
  auto disarida_birak = [&](std::string ad, std::string neden) { disarida.emplace(std::move(ad), std::move(neden)); };
  for (auto& ad : *adlar) {
    if (dosya_uzantisi(ad) != "json") continue;
    if (!platform::utf8_gecerli_mi(ad)) {
      disarida_birak(platform::utf8_onar(ad), "adı geçerli UTF-8 değil");
      continue;
    }
    int hata = 0;
    auto metin = dosyayi_oku(*klasor / ad, &hata);
    if (!metin) {
      // Not a document: a folder, FIFO, device or socket named like one, a link to nothing, or
      // a file gone since the listing.
      if (hata == EISDIR || hata == ENOENT || hata == DOSYA_DEGIL) continue;
      if (hata == EFBIG) {
        disarida_birak(ad, metin.error());
        continue;
      }
      return std::unexpected(ad + " okunamadı: " + metin.error());
    }
    if (!platform::utf8_gecerli_mi(*metin)) {
      disarida_birak(ad, "geçerli UTF-8 metin değil");
      continue;
    }
    dosyalar.emplace(std::move(ad), std::move(*metin));
  }
  Json sonuc = Json::object();
  for (auto& [ad, metin] : dosyalar) sonuc[ad] = std::move(metin);
  if (!disarida.empty()) {
    Json liste = Json::array();
    for (auto& [ad, neden] : disarida) liste.push_back(Json{{"ad", ad}, {"neden", std::move(neden)}});
    sonuc[DISARIDA_KALANLAR] = std::move(liste);
  }
  return sonuc;
}

std::string veri_koku() { return yol_metni(veri_koku_yolu()); }

KomutSatirlari veri_komut_satirlari() {
  return {
      {"veri_oku", Tur::Esz, [](Baglam& b) { auto ad = b.metin("ad"); return yanit(veri_oku(ad)); }},
      {"veri_yaz", Tur::Esz, [](Baglam& b) { auto ad = b.metin("ad"); const auto& icerik = b.metin("icerik"); return yanit(veri_yaz(ad, icerik)); }},
      {"veri_hepsini_oku", Tur::Esz, [](Baglam&) { return yanit(veri_hepsini_oku()); }},
      {"veri_koku", Tur::Esz, [](Baglam&) { return yanit(veri_koku()); }},
  };
}

}  // namespace zr
