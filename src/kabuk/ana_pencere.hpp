#pragma once
// Window "main" as the commands see it: a GTK toplevel holding the web view.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <functional>
#include <string>

#include "kabuk/arayuz.hpp"

namespace kabuk {

// Runs `is` on the main thread, after the current event.
void ana_is_parcaciginda_calistir(std::function<void()> is);

class AnaPencere final : public Pencere {
 public:
  AnaPencere(std::string etiket, GtkWindow* w, WebKitWebView* v) : etiket_(std::move(etiket)), w_(w), v_(v) {}
  std::string etiket() const override { return etiket_; }
  void baslik_ayarla(const std::string& baslik) override;
  void simge_durumundan_cikar() override { gtk_window_deiconify(w_); }
  void goster() override { gtk_widget_show(GTK_WIDGET(w_)); }
  void odakla() override;
  // The second launch's activation token, used at the next focus step.
  void etkinlestirme_ver(std::string belirtec) { etkinlestirme_ = std::move(belirtec); }
  void* yerel_tutamac() override { return w_; }
  void gorunur_bolge_png(std::function<void(zr::SonucT<std::string>)> bitti) override;
  GtkWindow* w() const { return w_; }
  WebKitWebView* v() const { return v_; }

 private:
  std::string etiket_;
  GtkWindow* w_;
  WebKitWebView* v_;
  std::string etkinlestirme_;
};

// The answer to one page request, carried back on the main thread through the reply object; a
// long text answer in pieces (uzun_metin_tasima.hpp).

class YanitVerici final : public Cevaplayici {
 public:
  explicit YanitVerici(WebKitScriptMessageReply* yanit);
  ~YanitVerici() override;
  void coz(Json deger) override;
  void reddet(Json deger) override;

 private:
  void gonder(bool tamam, Json deger);
  void birak();
  WebKitScriptMessageReply* yanit_;
  std::atomic<bool> verildi_{false};
};

// On the main thread, for every page request as it arrives: the context it came in is the
// engine's current one, in which the answers given shortly after are made.
void istek_baglamini_bildir(JSCValue* ileti, WebKitWebView* gorunum);

// A page request refused by the shell before any handler saw it, from inside its handler.
void hemen_reddet(WebKitScriptMessageReply* yanit, JSCValue* ileti, const std::string& metin);

}  // namespace kabuk
