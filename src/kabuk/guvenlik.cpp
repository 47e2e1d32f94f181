/*
 * Decides which page requests and plugin commands go through, and builds the texts the page starts
 * with: policy, script hashes, invoke key and bootstrap script. onyukleme_betigi writes the key
 * into the script, and istegi_denetle expects the same key back in the message before it yields a
 * command with its arguments. Plugin commands run from one table whose rows join name, permissions
 * and action, so the permission check, the list of allowed commands and the dispatch read the same
 * data. That table is built once and then only read; the window and process are reached through
 * the EklentiHedefi passed in.
 */
#include "kabuk/guvenlik.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "kabuk/uzun_metin_tasima.hpp"
#include "kabuk/yanit_metni.hpp"
#include "kabuk_betikleri.hpp"
#include "platform/utf8.hpp"

namespace kabuk {

// A default-src and a script-src directive, both with 'self', and one hash H give "default-src
// 'self'; script-src 'self' H". The order of the directives is kept.
std::string csp_metni(const std::vector<CspYonergesi>& yonergeler, const std::vector<std::string>& betik_ozetleri) {
  std::string metin;
  for (const auto& y : yonergeler) {
    if (!metin.empty()) metin += "; ";
    metin += y.ad;
    for (const auto& k : y.kaynaklar) metin += " " + k;
    // Hashes have no other place to go: without a script-src directive in the list they are left
    // out of the policy.
    if (y.ad == "script-src")
      for (const auto& o : betik_ozetleri) metin += " " + o;
  }
  return metin;
}

std::string sha256_kaynagi(std::string_view metin) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> ozet{};
  SHA256(reinterpret_cast<const unsigned char*>(metin.data()), metin.size(), ozet.data());
  // The 32 digest bytes encode to 44 characters; EVP_EncodeBlock also writes a closing NUL, which
  // the buffer must hold but n does not count.
  std::array<unsigned char, 64> b64{};
  int n = EVP_EncodeBlock(b64.data(), ozet.data(), static_cast<int>(ozet.size()));
  return "'sha256-" + std::string(reinterpret_cast<char*>(b64.data()), static_cast<std::size_t>(n)) + "'";
}

std::string cagri_anahtari_uret() {
  std::array<unsigned char, 32> bayt{};
  // On failure the buffer cannot be relied on to hold random bytes, so no key is returned at all.
  if (RAND_bytes(bayt.data(), static_cast<int>(bayt.size())) != 1)
    throw std::runtime_error("rastgele anahtar üretilemedi");
  std::string hex;
  for (unsigned char b : bayt) {
    // Two hex digits and the NUL of snprintf; the 32 bytes make a key of 64 characters.
    char h[3];
    std::snprintf(h, sizeof h, "%02x", b);
    hex += h;
  }
  return hex;
}

bool anahtar_esit_mi(std::string_view a, std::string_view b) {
  // The sizes must be compared first, because CRYPTO_memcmp reads a.size() bytes from both sides.
  // Its time does not depend on where the contents differ.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<EklentiKomutu> eklenti_komutu(std::string_view ad) {
  constexpr std::string_view onek = "plugin:";
  if (!ad.starts_with(onek)) return std::nullopt;
  auto govde = ad.substr(onek.size());
  auto cizgi = govde.find('|');
  // "plugin:event|listen" splits into "event" and "listen". Without a bar the whole rest is the
  // plugin's name and the command is empty; with several, the first one splits.
  if (cizgi == std::string_view::npos) return EklentiKomutu{std::string(govde), ""};
  return EklentiKomutu{std::string(govde.substr(0, cizgi)), std::string(govde.substr(cizgi + 1))};
}

namespace {

using Govde = void (*)(EklentiHedefi&, const Json&, Cevaplayici&);

struct EklentiSatiri {
  std::string_view komut;
  std::vector<std::string_view> izinler;  // any one of them grants the command
  Govde govde;                            // null: the shell has no such action for the page
};

std::string eksik_anahtar(std::string_view anahtar, std::string_view komut) {
  return "invalid args `" + std::string(anahtar) + "` for command `" + std::string(komut) + "`: command " +
         std::string(komut) + " missing required key " + std::string(anahtar);
}

// The string member `anahtar` of the arguments, or null.
const Json* metin_uyesi(const Json& a, std::string_view anahtar) {
  if (!a.is_object()) return nullptr;
  auto it = a.find(anahtar);
  return it != a.end() && it->is_string() ? &*it : nullptr;
}

// Shared body of listen and unlisten. Only KAPATMA_OLAYI changes something in the shell; another
// event name is still answered with success, and a missing or non-string one is rejected.
void olay_dinle(EklentiHedefi& h, const Json& a, Cevaplayici& c, bool dinle) {
  const Json* olay = metin_uyesi(a, "olay");
  if (!olay) return c.reddet(eksik_anahtar("olay", dinle ? "listen" : "unlisten"));
  if (*olay == KAPATMA_OLAYI) h.kapatma_dinle(dinle);
  c.coz(nullptr);
}

// Every plugin command the shell knows, with the permissions that grant it and its action.
// Everything else (and every updater command, whose permissions the page never holds) is
// refused.
const std::vector<EklentiSatiri>& eklenti_tablosu() {
  // The rows hold string views, so names and permissions must be literals or otherwise outlive the
  // table. The updater rows have no action but stay listed, so that their refusal can name the
  // permissions they belong to.
  static const std::vector<EklentiSatiri> tablo = {
      {"plugin:event|listen", {"core:event:allow-listen", "core:event:default", "core:default"},
       [](EklentiHedefi& h, const Json& a, Cevaplayici& c) { olay_dinle(h, a, c, true); }},
      {"plugin:event|unlisten", {"core:event:allow-unlisten", "core:event:default", "core:default"},
       [](EklentiHedefi& h, const Json& a, Cevaplayici& c) { olay_dinle(h, a, c, false); }},
      {"plugin:window|close", {"core:window:allow-close"},
       [](EklentiHedefi& h, const Json&, Cevaplayici& c) {
         c.coz(nullptr);
         h.pencereyi_kapat();
       }},
      {"plugin:window|destroy", {"core:window:allow-destroy"},
       [](EklentiHedefi& h, const Json&, Cevaplayici& c) {
         c.coz(nullptr);
         h.pencereyi_yok_et();
       }},
      {"plugin:window|set_title", {"core:window:allow-set-title"},
       [](EklentiHedefi& h, const Json& a, Cevaplayici& c) {
         const Json* t = metin_uyesi(a, "title");
         if (!t) return c.reddet(eksik_anahtar("title", "set_title"));
         h.baslik_ayarla(t->get<std::string>());
         c.coz(nullptr);
       }},
      {"plugin:process|exit", {"process:allow-exit", "process:default"},
       [](EklentiHedefi& h, const Json& a, Cevaplayici& c) {
         // A missing code, or one that is not an integer, leaves the exit code at 0.
         int kod = 0;
         if (a.is_object())
           if (auto k = a.find("code"); k != a.end() && k->is_number_integer()) kod = k->get<int>();
         c.coz(nullptr);
         h.cik(kod);
       }},
      {"plugin:process|restart", {"process:allow-restart", "process:default"},
       [](EklentiHedefi& h, const Json&, Cevaplayici& c) {
         c.coz(nullptr);
         h.yeniden_baslat();
       }},
      {"plugin:updater|check", {"updater:allow-check", "updater:default"}, nullptr},
      {"plugin:updater|download", {"updater:allow-download", "updater:default"}, nullptr},
      {"plugin:updater|install", {"updater:allow-install", "updater:default"}, nullptr},
      {"plugin:updater|download_and_install", {"updater:allow-download-and-install", "updater:default"}, nullptr},
  };
  return tablo;
}

const EklentiSatiri* eklenti_satiri(std::string_view ad) {
  for (const auto& s : eklenti_tablosu())
    if (s.komut == ad) return &s;
  return nullptr;
}

// Compares whole identifiers: a set such as "core:default" counts only where the row lists it, as
// nothing is expanded here.
bool izin_verir_mi(const EklentiSatiri& satir, const std::vector<std::string>& izinler) {
  for (auto izin : satir.izinler)
    if (std::find(izinler.begin(), izinler.end(), izin) != izinler.end()) return true;
  return false;
}

std::string izin_reddi(std::string_view ad, std::string_view ilgili) {
  return std::string(ad) + " not allowed. Permissions associated with this command: " + std::string(ilgili);
}

}  // namespace

// A known command without a grant is refused with its row's permissions joined by ", "; an unknown
// one gets "none". A null result speaks only of permissions: a granted updater command passes here
// and is stopped later for want of an action.
std::optional<std::string> eklenti_izin_hatasi(std::string_view ad, const std::vector<std::string>& izinler) {
  const EklentiSatiri* satir = eklenti_satiri(ad);
  if (satir && izin_verir_mi(*satir, izinler)) return std::nullopt;
  std::string ilgili;
  if (satir)
    for (auto izin : satir->izinler) {
      if (!ilgili.empty()) ilgili += ", ";
      ilgili += izin;
    }
  return izin_reddi(ad, ilgili.empty() ? "none" : ilgili);
}

std::vector<std::string> izinli_eklenti_komutlari(const std::vector<std::string>& izinler) {
  std::vector<std::string> adlar;
  for (const auto& s : eklenti_tablosu())
    if (s.govde && izin_verir_mi(s, izinler)) adlar.emplace_back(s.komut);
  return adlar;
}

void eklenti_komutunu_calistir(EklentiHedefi& hedef, const std::vector<std::string>& izinler,
                               const std::string& komut, const Json& argumanlar, Cevaplayici& cevap) {
  if (auto hata = eklenti_izin_hatasi(komut, izinler)) return cevap.reddet(*hata);
  // Never null here: the check above has already refused names that are not in the table.
  const EklentiSatiri* satir = eklenti_satiri(komut);
  if (!satir->govde || (komut.starts_with("plugin:process|") && !hedef.surec_eklentisi_var()))
    return cevap.reddet(izin_reddi(komut, "none"));
  // A window command acts on the window it names (the calling one when it names none); a
  // label of no open window must not fall through to "main".
  if (komut.starts_with("plugin:window|") && argumanlar.is_object()) {
    // A missing label passes, while one that is present but not a string, such as null or 5, is
    // refused like an unknown label.
    if (auto l = argumanlar.find("label");
        l != argumanlar.end() && !(l->is_string() && hedef.pencere_var_mi(l->get<std::string>())))
      return cevap.reddet("window not found");
  }
  satir->govde(hedef, argumanlar, cevap);
}

zr::SonucT<SayfaIstegi> istegi_denetle(bool uygulama_sayfasinda, std::optional<std::string_view> ileti,
                                       std::string_view anahtar, const std::vector<std::string_view>& ekler) {
  const std::string cerceve = "IPC request refused: not from the application's main frame";
  const std::string bozuk = "IPC request refused: malformed request";
  if (!uygulama_sayfasinda) return std::unexpected(cerceve);
  if (!ileti) return std::unexpected(bozuk);
  Json govde = istek_metnini_coz(*ileti);
  if (!govde.is_object()) return std::unexpected(bozuk);
  auto a = govde.find("anahtar");
  // The key is checked before the frame and command members, so a message with a wrong key gets
  // the same refusal whatever else it holds.
  if (a == govde.end() || !a->is_string() || !anahtar_esit_mi(a->get<std::string>(), anahtar))
    return std::unexpected(std::string("IPC request refused: invalid invoke key"));
  auto ust = govde.find("ust");
  // Only the JSON value true passes; 1 or "true" compares unequal and is refused.
  if (ust == govde.end() || *ust != true) return std::unexpected(cerceve);
  auto komut = govde.find("komut");
  if (komut == govde.end() || !komut->is_string()) return std::unexpected(bozuk);
  SayfaIstegi istek{komut->get<std::string>(), Json::object()};
  if (auto arg = govde.find("argumanlar"); arg != govde.end()) istek.argumanlar = std::move(*arg);
  auto yerler = govde.find("ekler");
  // Without the member that places them, long texts that came along have nowhere to go, so the
  // request is malformed; with none sent it is complete as it is.
  if (yerler == govde.end()) return ekler.empty() ? zr::SonucT<SayfaIstegi>(std::move(istek)) : std::unexpected(bozuk);
  // The arguments must be in place by now, since the long texts are put into them.
  if (!ekleri_yerlestir(*yerler, istek.argumanlar, ekler)) return std::unexpected(bozuk);
  return istek;
}

std::string pencere_basligi(std::string_view baslik) {
  // A title of 4095 ASCII bytes followed by a two-byte letter comes back 4095 bytes long, not
  // 4096.
  return std::string(platform::utf8_sinirda_kes(baslik, EN_UZUN_BASLIK));
}

std::string onyukleme_betigi(std::string_view anahtar) {
  // The carriage of long texts and the bridge in one function: their names stay out of the page.
  std::string metin = "(function () {\n";
  metin += betikler::UZUN_METIN_TASIMA;
  metin += betikler::KABUK_KOPRUSU;
  metin += "})();\n";
  // 9 is the length of the marker, and only its first occurrence is replaced. The scripts must
  // contain it: otherwise find gives npos and replace throws std::out_of_range. The key goes in
  // unescaped, which suits hex digits.
  metin.replace(metin.find("@ANAHTAR@"), 9, anahtar);
  return metin;
}

std::string olcum_betigi() { return std::string(betikler::OLCUM); }

}  // namespace kabuk
