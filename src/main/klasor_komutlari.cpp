/*
 * Opens data folders, the manual and printed reports through the desktop's opener, and keeps a
 * small diagnostics log. Folders under the data root come from veri_alt_klasoru, and a folder that
 * cannot be had ends the function with its error text. Report names and log lines both take their
 * time text from the moment passed in. The rows at the end tie these functions to the page's
 * commands and supply the default opener.
 */
#include "main/klasor_komutlari.hpp"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <ctime>

#include "main/ekran_goruntusu.hpp"
#include "main/komut_tablosu.hpp"
#include "platform/utf8.hpp"

namespace zr {

namespace {

// In bytes. The size is checked before a line is added, so the log can end slightly above the
// limit.
constexpr std::uintmax_t GUNLUK_SINIRI = 524288;
constexpr std::size_t SATIR_SINIRI = 2000;
constexpr std::size_t TUTULAN_RAPOR = 20;

}  // namespace

std::string yerel_zaman(Zaman an, const char* bicim) {
  std::time_t t = std::chrono::system_clock::to_time_t(an);
  std::tm yerel{};
  ::localtime_r(&t, &yerel);
  char tampon[64];
  // Text that does not fit the buffer makes strftime return 0, which gives an empty string; the
  // two forms used here need 15 and 19 characters with a four-digit year.
  std::size_t n = std::strftime(tampon, sizeof tampon, bicim, &yerel);
  return std::string(tampon, n);
}

Sonuc kabukta_ac(const fs::path& yol, platform::Acici& acici) { return acici.yol_ac(yol); }

Sonuc klasor_ac(std::string_view klasor, platform::Acici& acici) {
  // The name comes from the page, so it must pass this check before a path is built from it.
  auto ad = dosya_adi_denetle(klasor);
  if (!ad) return std::unexpected(ad.error());
  auto yol = veri_alt_klasoru(*ad);
  if (!yol) return std::unexpected(yol.error());
  return kabukta_ac(*yol, acici);
}

SonucT<std::string> kilavuz_ac(const fs::path& kaynak_klasoru, platform::Acici& acici, bool klasoru) {
  fs::path sayfa = kaynak_klasoru / "kilavuz" / "index.html";
  struct stat bilgi;
  // The page must exist even when only its folder is asked for. stat follows links, so a link to a
  // regular file passes, while a directory of that name does not.
  if (::stat(sayfa.c_str(), &bilgi) != 0 || !S_ISREG(bilgi.st_mode))
    return std::unexpected("Kılavuz dosyası bulunamadı: " + yol_metni(sayfa));
  if (klasoru) {
    fs::path klasor = sayfa.parent_path();
    if (auto s = kabukta_ac(klasor, acici); !s) return std::unexpected(s.error());
    return yol_metni(klasor);
  }
  // Without a program for the page the user still learns where it lies, to open it by hand.
  if (auto s = kabukta_ac(sayfa, acici); !s) return std::unexpected(s.error() + KILAVUZ_YERI + yol_metni(sayfa));
  return yol_metni(sayfa);
}

SonucT<std::string> yazdirma_ac(std::string_view html, platform::Acici& acici, Zaman an) {
  auto klasor = veri_alt_klasoru("raporlar");
  if (!klasor) return std::unexpected(klasor.error());
  fs::path rapor = *klasor / ("rapor-" + yerel_zaman(an, "%Y%m%d-%H%M%S") + ".html");
  if (auto s = dosyaya_yaz(rapor, html); !s) return std::unexpected(s.error());
  // Listed after the write, so the new report can count among those kept. Pruning returns nothing
  // that is looked at here and does not decide whether the report is opened.
  auto raporlar = rapor_dosyalari(*klasor);
  if (!raporlar) return std::unexpected(raporlar.error());
  eskileri_buda(std::move(*raporlar), TUTULAN_RAPOR);
  if (auto s = kabukta_ac(rapor, acici); !s) return std::unexpected(s.error() + RAPOR_YERI + yol_metni(rapor));
  return yol_metni(rapor);
}

std::string tanilama_satirini_temizle(std::string_view satir) {
  std::string temiz = platform::utf8_onar(satir);
  std::string sonuc;
  std::size_t tutulan = 0;
  // The limit counts kept characters, not bytes, and dropped ones do not use it up.
  for (std::size_t i = 0; i < temiz.size() && tutulan < SATIR_SINIRI;) {
    auto [kod, boy] = platform::utf8_karakter(temiz, i);
    // Line breaks fall in these ranges, so one call adds one line to the log: "a\nb" is written as
    // "ab".
    bool denetim = kod < 0x20 || (kod >= 0x7F && kod <= 0x9F);
    if (!denetim) {
      sonuc.append(temiz, i, boy);
      ++tutulan;
    }
    i += boy;
  }
  return sonuc;
}

Sonuc tanilama_yaz(std::string_view satir, Zaman an) {
  auto klasor = veri_alt_klasoru("gunluk");
  if (!klasor) return std::unexpected(klasor.error());
  fs::path gunluk = *klasor / "tanilama.log";
  struct stat bilgi;
  // With no log yet, stat fails and the rename is skipped. A rename replaces an earlier
  // tanilama.log.1, so only one old log is kept.
  if (::stat(gunluk.c_str(), &bilgi) == 0 && static_cast<std::uintmax_t>(bilgi.st_size) > GUNLUK_SINIRI)
    ::rename(gunluk.c_str(), (*klasor / "tanilama.log.1").c_str());  // on failure the line goes to the old file
  std::string metin = yerel_zaman(an, "%Y-%m-%d %H:%M:%S") + " " + tanilama_satirini_temizle(satir) + "\n";
  return dosyaya_yaz(gunluk, metin, YazmaBicimi::Sona);
}

std::string uygulama_surumu(const kabuk::Uygulama& uygulama) { return uygulama.surum(); }

// All but the screenshot run inside the handler, which waits for them.
KomutSatirlari klasor_komut_satirlari() {
  return {
      {"klasor_ac", Tur::Esz, [](Baglam& b) { auto klasor = b.metin("klasor"); return yanit(klasor_ac(klasor, platform::varsayilan_acici())); }},
      {"kilavuz_ac", Tur::Esz, [](Baglam& b) { return yanit(kilavuz_ac(b.uygulama.kaynak_klasoru(), platform::varsayilan_acici(), b.secimli_mantiksal("klasor"))); }},
      {"yazdirma_ac", Tur::Esz, [](Baglam& b) { const auto& html = b.metin("html"); return yanit(yazdirma_ac(html, platform::varsayilan_acici())); }},
      {"tanilama_yaz", Tur::Esz, [](Baglam& b) { auto satir = b.metin("satir"); return yanit(tanilama_yaz(satir)); }},
      {"uygulama_surumu", Tur::Esz, [](Baglam& b) { return yanit(uygulama_surumu(b.uygulama)); }},
      {"ekran_goruntusu", Tur::Asenkron, [](Baglam& b) { return yanit(ekran_goruntusu(b.uygulama)); }},
  };
}

}  // namespace zr
