#pragma once
// What the program's commands see of the desktop shell. No GTK or WebKit type appears here:
// command bodies and their tests include only this header; src/kabuk implements it.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "platform/sonuc.hpp"

namespace kabuk {

using Json = nlohmann::json;

// An answer already written as JSON text: for one whose members keep an order of their own, which
// nlohmann's objects (sorted by name) cannot hold. The channel passes the text on as it stands.
inline constexpr std::uint8_t HAM_JSON_ALT_TURU = 0x4A;
inline Json ham_json(std::string_view metin) {
  return Json::binary(std::vector<std::uint8_t>(metin.begin(), metin.end()), HAM_JSON_ALT_TURU);
}
inline bool ham_json_mi(const Json& j) {
  return j.is_binary() && j.get_binary().has_subtype() && j.get_binary().subtype() == HAM_JSON_ALT_TURU;
}

// The one answer to a page request. Either call may come from any thread; the shell carries
// the answer back to the page on the main thread. Only the first call counts.
class Cevaplayici {
 public:
  virtual ~Cevaplayici() = default;
  virtual void coz(Json deger) = 0;     // resolves the page's promise with the value
  virtual void reddet(Json deger) = 0;  // rejects it with the value (a plain string for our errors)
};

struct Istek {
  std::string komut;
  Json argumanlar;      // the JSON object the page passed
  std::string pencere;  // label of the sending window ("main")
  std::shared_ptr<Cevaplayici> cevap;
};

class Pencere {
 public:
  virtual ~Pencere() = default;
  virtual std::string etiket() const = 0;
  // Each may fail silently; window operations never stop a command.
  virtual void baslik_ayarla(const std::string& baslik) = 0;
  virtual void simge_durumundan_cikar() = 0;
  virtual void goster() = 0;
  virtual void odakla() = 0;
  // The native toplevel (a GtkWindow*), for owning dialogs and message boxes; may be null.
  virtual void* yerel_tutamac() = 0;
  // Starts a capture of the web view's visible region as PNG bytes. Must be called on the
  // main thread; `bitti` is called once, on the main thread, with the bytes or an error text.
  virtual void gorunur_bolge_png(std::function<void(zr::SonucT<std::string>)> bitti) = 0;
};

// The running application as commands reach it.
class Uygulama {
 public:
  virtual ~Uygulama() = default;
  virtual std::string surum() const = 0;                       // "2.12.2"
  virtual std::filesystem::path kaynak_klasoru() const = 0;    // installed share folder or source tree
  virtual Pencere* pencere(std::string_view etiket) = 0;       // main thread only; null when absent
  // Queues work on the main thread (runs after the current event).
  virtual void ana_is_parcaciginda(std::function<void()> is) = 0;
  // The asynchronous commands' task pool and the pool for blocking work.
  virtual void gorev_baslat(std::function<void()> is) = 0;
  virtual void bloklayan_is_baslat(std::function<void()> is) = 0;
  // Managed state registered when the shell was built (for example GuncellemeDurumu); null
  // when none of that type exists.
  template <class T>
  std::shared_ptr<T> durum() {
    return std::static_pointer_cast<T>(durum_bul(typeid(T)));
  }
  virtual std::shared_ptr<void> durum_bul(std::type_index) { return nullptr; }
  // Hands one message to the listener of the page's channel `kanal` (made with
  // window.kabuk.kanal); messages arrive in the order sent, before the command's answer.
  virtual void kanala_gonder(std::uint64_t /*kanal*/, Json /*ileti*/) {}
};

// The program's invoke handler: returns false when it does not know the command, and the
// shell then rejects the call with "Command NAME not found". Called on the main thread.
using KomutIsleyici = std::function<bool(Uygulama&, Istek)>;

}  // namespace kabuk
