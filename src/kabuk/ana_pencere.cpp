#include "kabuk/ana_pencere.hpp"

#include <memory>
#include <utility>

#include "kabuk/guvenlik.hpp"
#include "kabuk/yanit_metni.hpp"

namespace kabuk {

void ana_is_parcaciginda_calistir(std::function<void()> is) {
  auto* kutu = new std::function<void()>(std::move(is));
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer p) -> gboolean {
        (*static_cast<std::function<void()>*>(p))();
        return G_SOURCE_REMOVE;
      },
      kutu, [](gpointer p) { delete static_cast<std::function<void()>*>(p); });
}

void AnaPencere::baslik_ayarla(const std::string& baslik) {
  gtk_window_set_title(w_, pencere_basligi(baslik).c_str());
}

void AnaPencere::odakla() {
  // The second launch's token lets the desktop give this window the foreground; it is used
  // here, at the focus step, since GTK presents the window as soon as it gets some tokens.
  if (!etkinlestirme_.empty()) gtk_window_set_startup_id(w_, std::exchange(etkinlestirme_, {}).c_str());
  gtk_window_present(w_);
  gtk_widget_grab_focus(GTK_WIDGET(v_));
}

void AnaPencere::gorunur_bolge_png(std::function<void(zr::SonucT<std::string>)> bitti) {
  using Bitti = std::function<void(zr::SonucT<std::string>)>;
  webkit_web_view_get_snapshot(
      v_, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
      [](GObject* kaynak, GAsyncResult* sonuc, gpointer p) {
        std::unique_ptr<Bitti> f(static_cast<Bitti*>(p));
        GError* hata = nullptr;
        cairo_surface_t* yuzey = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(kaynak), sonuc, &hata);
        if (!yuzey) {
          std::string m = hata ? hata->message : "snapshot failed";
          if (hata) g_error_free(hata);
          (*f)(std::unexpected(m));
          return;
        }
        std::string png;
        auto yaz = [](void* hedef, const unsigned char* veri, unsigned int n) -> cairo_status_t {
          static_cast<std::string*>(hedef)->append(reinterpret_cast<const char*>(veri), n);
          return CAIRO_STATUS_SUCCESS;
        };
        auto durum = cairo_surface_write_to_png_stream(yuzey, yaz, &png);
        cairo_surface_destroy(yuzey);
        if (durum != CAIRO_STATUS_SUCCESS) (*f)(std::unexpected(std::string(cairo_status_to_string(durum))));
        else (*f)(std::move(png));
      },
      new Bitti(std::move(bitti)));
}

namespace {

// The answer's text as a JS string of the request's context, taken with its length: the C-string
// way widens the whole text to UTF-16 first, megabytes for a document. The bytes stay owned by
// the GBytes for as long as the engine holds it.
JSCValue* metin_degeri(JSCContext* baglam, std::string metin) {
  auto* sahip = new std::string(std::move(metin));
  GBytes* bayt = g_bytes_new_with_free_func(sahip->data(), sahip->size(),
                                            [](gpointer p) { delete static_cast<std::string*>(p); }, sahip);
  JSCValue* v = jsc_value_new_string_from_bytes(baglam, bayt);
  g_bytes_unref(bayt);
  return v;
}

}  // namespace

YanitVerici::YanitVerici(WebKitScriptMessageReply* yanit, JSCContext* baglam)
    : yanit_(webkit_script_message_reply_ref(yanit)), baglam_(JSC_CONTEXT(g_object_ref(baglam))) {}

YanitVerici::~YanitVerici() {
  if (!verildi_.exchange(true)) gonder(false, Json("The command ended without an answer"));
  else birak();
}

void YanitVerici::coz(Json deger) {
  if (!verildi_.exchange(true)) gonder(true, std::move(deger));
}

void YanitVerici::reddet(Json deger) {
  if (!verildi_.exchange(true)) gonder(false, std::move(deger));
}

void YanitVerici::gonder(bool tamam, Json deger) {
  Json zarf = tamam ? Json{{"tamam", true}, {"deger", std::move(deger)}} : Json{{"tamam", false}, {"hata", std::move(deger)}};
  auto metin = yanit_metni(zarf);
  WebKitScriptMessageReply* y = std::exchange(yanit_, nullptr);
  JSCContext* b = std::exchange(baglam_, nullptr);
  ana_is_parcaciginda_calistir([y, b, metin = std::move(metin)]() mutable {
    JSCValue* v = metin_degeri(b, std::move(metin));
    webkit_script_message_reply_return_value(y, v);
    g_object_unref(v);
    webkit_script_message_reply_unref(y);
    g_object_unref(b);
  });
}

void YanitVerici::birak() {
  if (!yanit_ && !baglam_) return;
  WebKitScriptMessageReply* y = std::exchange(yanit_, nullptr);
  JSCContext* b = std::exchange(baglam_, nullptr);
  ana_is_parcaciginda_calistir([y, b] {
    if (y) webkit_script_message_reply_unref(y);
    if (b) g_object_unref(b);
  });
}

void hemen_reddet(WebKitScriptMessageReply* yanit, JSCContext* baglam, const std::string& metin) {
  JSCValue* v = metin_degeri(baglam, yanit_metni(Json{{"tamam", false}, {"hata", metin}}));
  webkit_script_message_reply_return_value(yanit, v);
  g_object_unref(v);
}

}  // namespace kabuk
