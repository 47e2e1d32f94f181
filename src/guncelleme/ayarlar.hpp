#pragma once
// What the update commands take from the build: endpoint, the installers' public key, the root
// keys and where trusted certificate authorities come from.
#include <cstddef>
#include <string>
#include <vector>

#include "imza_kurallari/kok_anahtarlari.hpp"

namespace zr {

struct GuncellemeAyarlari {
  std::string adres;              // the endpoint, https only
  std::string kurulum_anahtari;   // standard base64 of the installers' Ed25519 public key
  std::vector<KokAnahtari> kok_tablosu;
  std::string ca_dosyasi;         // empty: the system's store
  std::string surum;              // the running version
  std::size_t kurulum_siniri;     // the largest installer accepted
  // The check's whole request; for a download, the longest stretch without a byte.
  long sure_ms = 15000;
};

// Defined once per program: the installed program's values are fixed at build time.
const GuncellemeAyarlari& guncelleme_ayarlari();

}  // namespace zr
