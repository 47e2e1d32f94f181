/*
 * Asks the endpoint for a release, fetches its installer and starts it. HttpsGuncelleyici gets its
 * bytes through https_al, and endpoint_belgesini_coz turns the endpoint's answer into a Yayin,
 * whose address and signature then drive the download. The signature is checked over the complete
 * body before `indir` hands it out. `kur` writes the bytes as given, so callers must pass it what
 * `indir` returned.
 */
#include "guncelleme/guncelleyici.hpp"

#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "guncelleme/https_istemcisi.hpp"
#include "imza_kurallari/kanonik_json.hpp"
#include "imza_kurallari/kok_anahtarlari.hpp"
#include "platform/dosyalar.hpp"
#include "sinirli_json/sinirli_json.hpp"

extern char** environ;

namespace zr {

namespace {

// Gives nothing unless the text decodes to exactly 32 bytes, the length of an Ed25519 public key;
// the copy below relies on that length.
std::optional<AcikAnahtar> anahtar_coz(std::string_view b64) {
  auto baytlar = kati_base64_coz(b64);
  if (!baytlar || baytlar->size() != 32) return std::nullopt;
  AcikAnahtar a;
  std::memcpy(a.data(), baytlar->data(), 32);
  return a;
}

class HttpsGuncelleyici : public Guncelleyici {
 public:
  explicit HttpsGuncelleyici(HttpsGuncelleyiciAyari a) : ayar_(std::move(a)) {}

  SonucT<std::optional<Yayin>> denetle() override {
    auto y = https_al({ayar_.adres, BILDIRIM_SINIRI, ayar_.ca_dosyasi, ayar_.sure_ms, {}});
    if (!y) return std::unexpected(y.error());
    // 204 means that no release is on offer, which is an empty result and not an error. It is
    // tested before the 2xx range, which would let it through to the parser with no body.
    if (y->durum == 204) return std::optional<Yayin>();
    if (y->durum < 200 || y->durum > 299)
      return std::unexpected("Update check failed with status: " + std::to_string(y->durum));
    auto yayin = endpoint_belgesini_coz(y->govde, ayar_.gecerli_surum);
    if (!yayin) return std::unexpected(yayin.error());
    return std::optional<Yayin>(std::move(*yayin));
  }

  SonucT<std::string> indir(const Yayin& yayin, const std::function<void(std::size_t, std::uint64_t)>& parca) override {
    // Decoded before the request, so an unusable key fails at once and not after a large download.
    auto anahtar = anahtar_coz(ayar_.kurulum_anahtari);
    if (!anahtar) return std::unexpected(std::string("The updater public key is not a valid Ed25519 key"));
    // A large installer on a slow line takes longer than any fixed time; what fails it is a
    // line that has stopped.
    auto y = https_al({yayin.adres, ayar_.kurulum_siniri, ayar_.ca_dosyasi, 0, parca, ayar_.sure_ms});
    if (!y) return std::unexpected(y.error());
    if (y->durum < 200 || y->durum > 299)
      return std::unexpected("Download request failed with status: " + std::to_string(y->durum));
    // The chunks have been reported to `parca` by now, but the bytes leave this method only if the
    // signature over all of them holds.
    if (!ed25519_dogrula(*anahtar, y->govde, yayin.imza))
      return std::unexpected(std::string("The installer's signature does not verify"));
    return std::move(y->govde);
  }

  Sonuc kur(const Yayin&, const std::string& baytlar) override {
    // An empty `baslat` selects the default, which ends this process; a caller's own function can
    // return instead.
    auto baslat = ayar_.baslat ? ayar_.baslat : kurulumu_baslat_ve_cik;
    return kurulumu_yaz_ve_baslat(ayar_.klasor, baytlar, baslat);
  }

 private:
  HttpsGuncelleyiciAyari ayar_;
};

}  // namespace

// Each member is looked up and type-checked before use, because get_ref throws on another type. A
// missing or non-text `notes` is tolerated and leaves `notlar` empty.
SonucT<Yayin> endpoint_belgesini_coz(std::string_view metin, std::string_view gecerli_surum) {
  // Refused before anything walks it: the manifest inside is the document the rules check.
  if (json_derinligi_asar_mi(metin))
    return std::unexpected(std::string("Güncelleme doğrulanamadı: BICIM_GECERSIZ (bildirim bir JSON nesnesi değil)"));
  Json belge = sinirli_json_coz(metin);
  if (belge.is_discarded() || !belge.is_object())
    return std::unexpected(std::string("The update response is not a JSON object"));
  auto surum = belge.find("version");
  if (surum == belge.end() || !surum->is_string() || surum->get_ref<const std::string&>().empty())
    return std::unexpected(std::string("The update response has no valid `version`"));
  const Json* platform = nullptr;
  if (auto p = belge.find("platforms"); p != belge.end() && p->is_object())
    if (auto q = p->find(PLATFORM_ADI); q != p->end() && q->is_object()) platform = &*q;
  if (!platform)
    return std::unexpected("The platform `" + std::string(PLATFORM_ADI) + "` was not found in the response `platforms` object");
  auto adres = platform->find("url");
  auto imza = platform->find("signature");
  if (adres == platform->end() || !adres->is_string() || !adres->get_ref<const std::string&>().starts_with("https://"))
    return std::unexpected(std::string("The platform entry has no https `url`"));
  if (imza == platform->end() || !imza->is_string())
    return std::unexpected(std::string("The platform entry has no `signature`"));
  Yayin y;
  std::string_view s = surum->get_ref<const std::string&>();
  while (s.starts_with('v')) s.remove_prefix(1);
  y.surum = std::string(s);
  y.gecerli_surum = std::string(gecerli_surum);
  if (auto n = belge.find("notes"); n != belge.end() && n->is_string()) y.notlar = n->get<std::string>();
  y.adres = adres->get<std::string>();
  y.imza = imza->get<std::string>();
  // Moved last, since the iterators and `s` above refer into `belge`.
  y.belge = std::move(belge);
  return y;
}

Sonuc kurulumu_yaz_ve_baslat(const fs::path& klasor, const std::string& baytlar,
                             const std::function<Sonuc(const fs::path&)>& baslat) {
  const fs::path yol = klasor / KURULUM_DOSYASI;
  // Written whole and flushed before it becomes executable; only then is it started.
  if (auto s = platform::klasorle_atomik_yaz(yol, baytlar); !s) return s;
  std::error_code e;
  // Replaces the whole mode with 0700, so the result does not depend on the mode the file was
  // created with.
  fs::permissions(yol, fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec, fs::perm_options::replace, e);
  if (e) return std::unexpected(platform::sistem_hatasi(e));
  return baslat(yol);
}

Sonuc kurulumu_baslat_ve_cik(const fs::path& kurulum) {
  posix_spawnattr_t oz;
  posix_spawnattr_init(&oz);
  // A session of its own detaches the installer from this program's terminal, so it can go on
  // after the program ends.
  posix_spawnattr_setflags(&oz, POSIX_SPAWN_SETSID);
  const std::string yol = kurulum.string();
  char* argv[] = {const_cast<char*>(yol.c_str()), const_cast<char*>(PASIF_KIP_ARGUMANI), nullptr};
  pid_t pid;
  const int hata = posix_spawn(&pid, yol.c_str(), nullptr, &oz, argv, environ);
  posix_spawnattr_destroy(&oz);
  // posix_spawn returns the error number itself, not through errno. Returning here keeps the
  // program running and lets guncelleme_kur remove the pending state.
  if (hata != 0) return std::unexpected(platform::sistem_hatasi(hata));
  // _exit skips stdio flushing, destructors and atexit handlers, so buffered output is written out
  // first.
  std::fflush(nullptr);
  ::_exit(0);
}

std::unique_ptr<Guncelleyici> https_guncelleyici(HttpsGuncelleyiciAyari ayar) {
  return std::make_unique<HttpsGuncelleyici>(std::move(ayar));
}

}  // namespace zr
