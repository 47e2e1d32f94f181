// The updates domain's rows: check, download with a progress channel, install.
#include "guncelleme/ayarlar.hpp"
#include "guncelleme/guncelleme_komutlari.hpp"
#include "guncelleme/imza_durumu_dosyalari.hpp"
#include "main/komut_tablosu.hpp"
#include "main/veri_koku.hpp"

namespace zr {

namespace {

// The stored data root's.
fs::path kokun_guncelleme_klasoru() { return guncelleme_klasoru(veri_koku_yolu()); }

// Each of the three commands builds its own updater, so nothing kept in that object carries over
// from a check to a download or an install; what they share goes through GuncellemeDurumu.
std::unique_ptr<Guncelleyici> guncelleyici_kur() {
  const auto& a = guncelleme_ayarlari();
  return https_guncelleyici({a.adres, a.kurulum_anahtari, a.ca_dosyasi, a.surum, kokun_guncelleme_klasoru(), a.sure_ms,
                             a.kurulum_siniri, {}});
}

// The state must be registered with the application before one of these commands runs; otherwise
// the throw reaches calistir, which sends its text back as that command's error.
GuncellemeDurumu& durum(Baglam& b) {
  auto d = b.uygulama.durum<GuncellemeDurumu>();
  if (!d) throw std::runtime_error("GuncellemeDurumu yok");
  return *d;  // registered once at start-up and kept for the whole process
}

// The page's channel object, made by `window.kabuk.kanal(dinleyici)`.
std::uint64_t kanal(Baglam& b, std::string_view anahtar) {
  const Json& d = b.al(anahtar);
  // Only an object whose single key is __kanal with an unsigned number passes: {"__kanal": 7}
  // gives 7, while -1, a string or a second key ends in the error below.
  if (d.is_object())
    if (auto it = d.find("__kanal"); it != d.end() && it->is_number_unsigned() && d.size() == 1)
      return it->get<std::uint64_t>();
  b.hata(anahtar, "invalid type: expected a channel");
}

}  // namespace

KomutSatirlari guncelleme_komut_satirlari() {
  return {
      {"guncelleme_denetle", Tur::Asenkron, [](Baglam& b) {
         auto g = guncelleyici_kur();
         auto bilgi = guncelleme_denetle(durum(b), *g, kokun_guncelleme_klasoru(), guncelleme_ayarlari().kok_tablosu, simdi_utc_ms());
         // An error or a null result goes back as it is; only a real result is turned into text.
         if (!bilgi || bilgi->is_null()) return bilgi;
         return SonucT<Json>(kabuk::ham_json(guncelleme_bilgisi_metni(*bilgi)));
       }},
      {"guncelleme_indir", Tur::Asenkron, [](Baglam& b) {
         // Taken first, so a bad channel ends the command before an updater is built or a download
         // begins.
         const std::uint64_t ilerleme = kanal(b, "ilerleme");
         auto g = guncelleyici_kur();
         auto& u = b.uygulama;
         return yanit(guncelleme_indir(durum(b), *g, [&u, ilerleme](const Json& ileti) { u.kanala_gonder(ilerleme, ileti); }));
       }},
      {"guncelleme_kur", Tur::Asenkron, [](Baglam& b) {
         auto g = guncelleyici_kur();
         return yanit(guncelleme_kur(durum(b), *g, kokun_guncelleme_klasoru()));
       }},
  };
}

}  // namespace zr
