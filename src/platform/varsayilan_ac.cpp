#include "platform/varsayilan_ac.hpp"

#include <gio/gio.h>

#include <atomic>

namespace platform {

namespace {

zr::Sonuc uri_ac(const char* uri) {
  GError* hata = nullptr;
  // Finds the handler for the URI's scheme or the file's type and starts it with the URI as
  // one argument; returns once it has been started.
  if (!g_app_info_launch_default_for_uri(uri, nullptr, &hata)) {
    std::string metin = hata ? hata->message : "Varsayılan uygulama başlatılamadı";
    if (hata) g_error_free(hata);
    return std::unexpected(metin);
  }
  return {};
}

class MasaustuAcici : public Acici {
 public:
  zr::Sonuc yol_ac(const std::filesystem::path& yol) override {
    GError* hata = nullptr;
    std::filesystem::path mutlak = yol.is_absolute() ? yol : std::filesystem::absolute(yol);
    gchar* uri = g_filename_to_uri(mutlak.c_str(), nullptr, &hata);
    if (!uri) {
      std::string metin = hata ? hata->message : "Geçersiz yol";
      if (hata) g_error_free(hata);
      return std::unexpected(metin);
    }
    auto sonuc = uri_ac(uri);
    g_free(uri);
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
