/*
 * Fills the host's configuration from compiled-in constants, then checks what the build supplied:
 * the asset table's order, the start page and the update address. The first check that fails
 * returns its text in place of the configuration.
 */
#include "main/yapilandirma.hpp"

#include <algorithm>

#include "yapi_ayarlari.hpp"

namespace zr {

SonucT<kabuk::Yapilandirma> yapilandirma_olustur(std::vector<kabuk::GomuluVarlik> varliklar) {
  kabuk::Yapilandirma y;
  y.urun_adi = URUN_ADI;
  y.surum = PROGRAM_SURUMU;
  y.tanimlayici = UYGULAMA_TANIMLAYICISI;
  y.pencere = {"main", "index.html", "Drovalis D Ezadez", 1280, 820, 980, 640, true};

  const std::string ipc = kabuk::IPC_KOKENI;
  const std::string varlik = kabuk::VARLIK_KOKENI;
  // Scripts load from the page's own origin only, never inline, while styles may be inline.
  // `connect-src` has to name the ipc origins, or the page's requests to them would be blocked.
  y.csp = {
      {"default-src", {"'self'", "ipc:", ipc}},
      {"script-src", {"'self'"}},
      {"style-src", {"'self'", "'unsafe-inline'"}},
      {"img-src", {"'self'", "data:", "blob:", "asset:", varlik}},
      {"font-src", {"'self'", "data:"}},
      {"connect-src", {"'self'", "ipc:", ipc}},
      {"object-src", {"'none'"}},
      {"base-uri", {"'self'"}},
      {"form-action", {"'self'"}},
      {"frame-ancestors", {"'none'"}},
  };
  // No updater permission: the page reaches updates only through the program's own commands.
  y.izinler = {"core:default",           "core:window:allow-close", "core:window:allow-destroy",
               "core:window:allow-set-title", "process:allow-exit",   "process:allow-restart"};
  y.guncelleyici = {{ZR_GUNCELLEME_ADRESI}, ZR_GUNCELLEME_ANAHTARI, "passive"};

  // Ascending by `yol`: "/a.js" must stand before "/index.html". An empty table passes here and
  // fails at the page check below.
  if (!std::is_sorted(varliklar.begin(), varliklar.end(),
                      [](const kabuk::GomuluVarlik& a, const kabuk::GomuluVarlik& b) { return a.yol < b.yol; }))
    return std::unexpected("gömülü varlık tablosu sıralı değil");
  // Asset paths begin with a slash and the window's page does not: "index.html" is looked up as
  // "/index.html".
  auto sayfa = "/" + y.pencere.sayfa;
  if (!std::any_of(varliklar.begin(), varliklar.end(), [&](const kabuk::GomuluVarlik& v) { return v.yol == sayfa; }))
    return std::unexpected("gömülü varlıklarda " + sayfa + " yok");
  if (!std::string_view(ZR_GUNCELLEME_ADRESI).starts_with("https://"))
    return std::unexpected("güncelleme adresi HTTPS değil");
  y.varliklar = std::move(varliklar);
  return y;
}

}  // namespace zr
