#pragma once
// The shell's checks and texts that need no window: content security policy, the check of a
// page request (invoke key, frame, shape), the plugin commands with their permissions, the
// invoke key and the page bootstrap.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kabuk/arayuz.hpp"
#include "kabuk/kabuk.hpp"
#include "platform/sonuc.hpp"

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

// A page request that passed the shell's checks.
struct SayfaIstegi {
  std::string komut;
  Json argumanlar;  // an object ({} when the page sent none)
};
// Checks one message of the page, in this order: it comes while the view shows the
// application's own page, it is text, it is a JSON object, it carries this process's invoke
// key, it comes from the top frame, it names a command. `ileti` is nullopt when the message is
// not text. The error is the shell's refusal text.
// Long text arguments travel beside the request (`ekler`, uzun_metin_tasima.hpp) and are checked
// in the same order.
zr::SonucT<SayfaIstegi> istegi_denetle(bool uygulama_sayfasinda, std::optional<std::string_view> ileti,
                                       std::string_view anahtar, const std::vector<std::string_view>& ekler = {});

// The page's event for a close request of the window.
inline constexpr const char* KAPATMA_OLAYI = "pencere-kapatma-istegi";

// What the plugin commands act on: the shell's window and process. Each action that changes
// the window or the process is queued by the shell; the command answers first.
class EklentiHedefi {
 public:
  virtual ~EklentiHedefi() = default;
  virtual bool pencere_var_mi(std::string_view etiket) = 0;
  virtual void kapatma_dinle(bool dinle) = 0;  // the page holds close requests back, or not
  virtual void pencereyi_kapat() = 0;          // as the user's close: the page may hold it back
  virtual void pencereyi_yok_et() = 0;
  virtual void baslik_ayarla(const std::string& baslik) = 0;
  virtual bool surec_eklentisi_var() const = 0;
  virtual void cik(int kod) = 0;
  virtual void yeniden_baslat() = 0;
};

// Runs a plugin command ("plugin:NAME|CMD") from the table that also holds its permissions:
// refused unless the granted permissions allow it, then its arguments checked and its action
// taken. Answers exactly once through `cevap`.
void eklenti_komutunu_calistir(EklentiHedefi& hedef, const std::vector<std::string>& izinler,
                               const std::string& komut, const Json& argumanlar, Cevaplayici& cevap);

// The plugin commands the page may call with the granted permissions, in the table's order.
std::vector<std::string> izinli_eklenti_komutlari(const std::vector<std::string>& izinler);

// A window title as the page may set it: at most EN_UZUN_BASLIK bytes, cut before a UTF-8
// sequence that would not fit. The display server takes a title in one request, and one that
// does not fit there ends the whole program.
inline constexpr std::size_t EN_UZUN_BASLIK = 4096;
std::string pencere_basligi(std::string_view baslik);

// The script injected at document start of the main frame: window.kabuk (the bridge of
// betikler/kabukKoprusu.js with betikler/uzunMetinTasima.js, compiled in), with this process's
// invoke key.
std::string onyukleme_betigi(std::string_view anahtar);
// Injected only with the benchmark flag (betikler/olcumBetigi.js): marks the first render and
// times veri_oku.
std::string olcum_betigi();

}  // namespace kabuk
