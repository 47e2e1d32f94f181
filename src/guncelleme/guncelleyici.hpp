#pragma once
// The updater: finds the release the endpoint offers, downloads its installer and checks the
// installer's own signature, and starts it. The program's trust rules sit on top of it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "guncelleme/guncelleme_durumu.hpp"
#include "platform/sonuc.hpp"

namespace zr {

namespace fs = std::filesystem;

inline constexpr std::string_view PLATFORM_ADI = "linux-x86_64";
inline constexpr std::size_t BILDIRIM_SINIRI = 1u << 20;       // the endpoint's document
inline constexpr std::size_t KURULUM_SINIRI = 512u << 20;      // an installer
inline constexpr const char* KURULUM_DOSYASI = "d-ezadez-kurulum";
inline constexpr const char* PASIF_KIP_ARGUMANI = "--passive";

class Guncelleyici {
 public:
  virtual ~Guncelleyici() = default;
  // Nothing when the endpoint offers no release (every offered release counts: the program
  // compares versions itself).
  virtual SonucT<std::optional<Yayin>> denetle() = 0;
  // The installer's bytes, checked against its signature; `parca` for every received chunk.
  virtual SonucT<std::string> indir(const Yayin& yayin,
                                    const std::function<void(std::size_t, std::uint64_t)>& parca) = 0;
  // Starts the installer; on success the process ends and this never returns.
  virtual Sonuc kur(const Yayin& yayin, const std::string& baytlar) = 0;
};

struct HttpsGuncelleyiciAyari {
  std::string adres;             // endpoint
  std::string kurulum_anahtari;  // base64 of the Ed25519 key that signs installers
  std::string ca_dosyasi;        // empty: the system's store
  std::string gecerli_surum;
  fs::path klasor;               // where the installer is written before it starts
  long sure_ms = 15000;           // the check as a whole; a download's longest wait for a byte
  std::size_t kurulum_siniri = KURULUM_SINIRI;
  // Starts the written installer detached; the default one ends this process with code 0.
  std::function<Sonuc(const fs::path& kurulum)> baslat;
};

// The endpoint's document: {version, notes, pub_date, platforms: {"linux-x86_64": {url, signature}}, …}.
SonucT<Yayin> endpoint_belgesini_coz(std::string_view metin, std::string_view gecerli_surum);
// Writes the installer (executable only once complete) and starts it with the passive-mode argument.
Sonuc kurulumu_yaz_ve_baslat(const fs::path& klasor, const std::string& baytlar,
                             const std::function<Sonuc(const fs::path&)>& baslat);
// Detached, in its own session; then this process ends with code 0.
Sonuc kurulumu_baslat_ve_cik(const fs::path& kurulum);

std::unique_ptr<Guncelleyici> https_guncelleyici(HttpsGuncelleyiciAyari ayar);

}  // namespace zr
