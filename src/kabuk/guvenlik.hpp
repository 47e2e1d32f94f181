#pragma once
// The shell's checks and texts that need no window: content security policy, permissions of
// plugin commands, the invoke key and the page bootstrap.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kabuk/kabuk.hpp"

namespace kabuk {

// Directives joined by "; ", sources by " "; `betik_ozetleri` ("'sha256-...'") go after the
// sources of script-src.
std::string csp_metni(const std::vector<CspYonergesi>& yonergeler, const std::vector<std::string>& betik_ozetleri);

// "'sha256-" + base64(SHA-256(metin)) + "'".
std::string sha256_kaynagi(std::string_view metin);

// 32 random bytes as hex, fresh for each process.
std::string cagri_anahtari_uret();
bool anahtar_esit_mi(std::string_view a, std::string_view b);  // constant time

// Splits "plugin:NAME|CMD"; nullopt when the name is not a plugin command.
struct EklentiKomutu {
  std::string eklenti;
  std::string komut;
};
std::optional<EklentiKomutu> eklenti_komutu(std::string_view ad);

// Null when the page may call the plugin command with the granted permissions; otherwise the
// shell's refusal text.
std::optional<std::string> eklenti_izin_hatasi(std::string_view ad, const std::vector<std::string>& izinler);

// A window title as the page may set it: at most EN_UZUN_BASLIK bytes, cut before a UTF-8
// sequence that would not fit. The display server takes a title in one request, and one that
// does not fit there ends the whole program.
inline constexpr std::size_t EN_UZUN_BASLIK = 4096;
std::string pencere_basligi(std::string_view baslik);

// The script injected at document start of the main frame: window.kabuk.
std::string onyukleme_betigi(std::string_view anahtar);
// Injected only with the benchmark flag: marks the first render and times veri_oku.
std::string olcum_betigi();

}  // namespace kabuk
