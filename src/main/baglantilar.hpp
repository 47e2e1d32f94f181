#pragma once
// Support links: the host opens a link only when it has one of the exact shapes the program
// itself builds from the product registry's contacts.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "main/urun_katalogu.hpp"
#include "main/veri_koku.hpp"
#include "platform/varsayilan_ac.hpp"

namespace zr {

using SorguCiftleri = std::vector<std::pair<std::string, std::string>>;

// The pairs of a query (the text after "?"), or none when it is malformed.
std::optional<SorguCiftleri> sorgu_ayristir(std::string_view sorgu);
std::string ascii_harflere_cevir(std::string_view metin);

std::string destek_konusu(std::string_view ad, std::string_view surum);
std::string destek_istegi_metni(std::string_view ad, std::string_view surum);
bool sorun_kodu_gecerli_mi(std::string_view kod);
bool sorun_konusu_mu(std::string_view konu, std::string_view ad, std::string_view surum);
bool sorun_bildirimi_metni_mi(std::string_view metin, std::string_view ad, std::string_view surum);

// Whether `adres` has an accepted shape for the running version and the registry.
bool baglanti_kabul_edilir_mi(std::string_view adres, std::string_view surum,
                              std::string_view katalog = urun_katalogu_metni());

// Checks the link and hands it to the desktop's handler for its scheme.
Sonuc baglanti_ac(std::string_view adres, std::string_view surum, platform::Acici& acici,
                  std::string_view katalog = urun_katalogu_metni());

}  // namespace zr
