#include "platform/varsayilan_ac.hpp"

#include <gio/gio.h>

#include <atomic>
#include <cctype>

#include "platform/gnesne.hpp"

namespace platform {

namespace {

// GIO's own texts are English; the user reads Turkish.
std::string hata_metni(const GHata& hata) {
  if (!hata) return "Varsayılan uygulama başlatılamadı";
  if (g_error_matches(hata.get(), G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED)) return UYGULAMA_YOK;
  return "Varsayılan uygulama başlatılamadı: " + hata.ileti("");
}

zr::Sonuc uri_ac(const char* uri) {
  GHata hata;
  // Finds the handler for the URI's scheme or the file's type and starts it with the URI as
  // one argument; returns once it has been started.
  if (!g_app_info_launch_default_for_uri(uri, nullptr, hata.yeri())) return std::unexpected(hata_metni(hata));
  return {};
}

// A page with no handler of its own type still opens in the user's web browser, when there is
// one: the handler of https addresses.
bool tarayicida_ac(const char* uri) {
  GNesne<GAppInfo> tarayici(g_app_info_get_default_for_uri_scheme("https"));
  if (!tarayici) return false;
  GList uriler{const_cast<char*>(uri), nullptr, nullptr};
  return g_app_info_launch_uris(tarayici.get(), &uriler, nullptr, nullptr);
}

bool sayfa_mi(const std::filesystem::path& yol) {
  auto uzanti = yol.extension().string();
  for (auto& c : uzanti) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return uzanti == ".html" || uzanti == ".htm";
}

class MasaustuAcici : public Acici {
 public:
  zr::Sonuc yol_ac(const std::filesystem::path& yol) override {
    GHata hata;
    std::filesystem::path mutlak = yol.is_absolute() ? yol : std::filesystem::absolute(yol);
    GMetin uri(g_filename_to_uri(mutlak.c_str(), nullptr, hata.yeri()));
    if (!uri) return std::unexpected(hata.ileti("Geçersiz yol"));
    auto sonuc = uri_ac(uri.get());
    if (!sonuc && sayfa_mi(mutlak) && tarayicida_ac(uri.get())) sonuc = {};
    return sonuc;
  }
  zr::Sonuc adres_ac(const std::string& adres) override { return uri_ac(adres.c_str()); }
};

MasaustuAcici gercek;
std::atomic<Acici*> etkin{nullptr};

}  // namespace

Acici& varsayilan_acici() {
  Acici* a = etkin.load();
  return a ? *a : gercek;
}

void acici_degistir(Acici* yeni) { etkin.store(yeni); }

}  // namespace platform
