#pragma once
// Shared between the update commands: the release found by the check, the signature state to
// adopt after installing it, and the downloaded bytes.
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "imza_kurallari/imza_durumu.hpp"

namespace zr {

// The updater's record of an offered release.
struct Yayin {
  std::string surum;                  // the release's version, as the updater read it
  std::string gecerli_surum;          // the running version
  std::optional<std::string> notlar;  // release notes
  nlohmann::json belge;               // the endpoint's document: the manifest
  std::string adres;                  // the installer's address
  std::string imza;                   // the installer's signature
};

struct BekleyenGuncelleme {
  Yayin guncelleme;
  ImzaDurumu aday_durum;
  std::optional<std::string> indirilen;
};

struct GuncellemeDurumu {
  std::mutex kilit;
  std::optional<BekleyenGuncelleme> icerik;
};

}  // namespace zr
