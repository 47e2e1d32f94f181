#include "kabuk/ana_pencere.hpp"

#include <memory>
#include <utility>

#include "kabuk/guvenlik.hpp"
#include "kabuk/uzun_metin_tasima.hpp"
#include "kabuk/yanit_metni.hpp"
#include "platform/gnesne.hpp"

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
        platform::GHata hata;
        cairo_surface_t* yuzey = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(kaynak), sonuc, hata.yeri());
        if (!yuzey) return (*f)(std::unexpected(hata.ileti("snapshot failed")));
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

// The answer's text as a JS string of `baglam`, taken with its length: the C-string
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

// A long text answer as the array of its pieces (uzun_metin_tasima.hpp); each piece goes into the
// engine as it is made, one-byte ASCII, and the text itself is gone before the array is.
JSCValue* parcali_deger(JSCContext* baglam, std::string metin) {
  std::vector<std::string> parcalar = yanit_parcalari(metin);
  metin = {};
  GPtrArray* degerler = g_ptr_array_new_with_free_func(g_object_unref);
  for (auto& p : parcalar) g_ptr_array_add(degerler, metin_degeri(baglam, std::move(p)));
  JSCValue* v = jsc_value_new_array_from_garray(baglam, degerler);
  g_ptr_array_unref(degerler);
  return v;
}

// Answers are made in the engine's shared context of the UI process, the one the requests
// arrive in. The engine drops that context 10 s after its last use and makes a new one at the
// next; an answer made in a context other than the current one (one kept past the drop, or one
// of the program's own) broke the engine's heap when it was sent. So the context of the latest
// request is used only shortly after that request came; later, a trivial evaluation brings a
// value from the page, in the context current at that moment. Main thread only.
constexpr gint64 BAGLAM_GUVENLI_SURESI = 2 * G_USEC_PER_SEC;
platform::GNesne<JSCContext> son_baglam;
gint64 son_baglam_zamani = 0;
GWeakRef son_gorunum;

void son_baglami_ayarla(JSCContext* b) {
  son_baglam.reset(static_cast<JSCContext*>(g_object_ref(b)));
  son_baglam_zamani = g_get_monotonic_time();
}

// The answer goes as the envelope's JSON text, or with `parcali` as a bare text in pieces.
struct Yanit {
  std::string metin;
  bool parcali = false;
};

void degerle_yanitla(WebKitScriptMessageReply* y, JSCContext* baglam, Yanit yanit) {
  platform::GNesne<JSCValue> v(yanit.parcali ? parcali_deger(baglam, std::move(yanit.metin))
                                             : metin_degeri(baglam, std::move(yanit.metin)));
  webkit_script_message_reply_return_value(y, v.get());
}

struct BeklenenYanit {
  WebKitScriptMessageReply* y;
  Yanit yanit;
};

// Takes over `y`.
void yanitla(WebKitScriptMessageReply* y, Yanit yanit) {
  if (son_baglam && g_get_monotonic_time() - son_baglam_zamani < BAGLAM_GUVENLI_SURESI) {
    degerle_yanitla(y, son_baglam.get(), std::move(yanit));
    webkit_script_message_reply_unref(y);
    return;
  }
  platform::GNesne<WebKitWebView> v(static_cast<WebKitWebView*>(g_weak_ref_get(&son_gorunum)));
  if (!v) {
    // The page is gone; the engine answers what is left itself.
    webkit_script_message_reply_unref(y);
    return;
  }
  // Evaluated after what was sent to the page before, so a progress channel's last messages
  // still come before the answer.
  webkit_web_view_evaluate_javascript(
      v.get(), "0", -1, nullptr, nullptr, nullptr,
      [](GObject* kaynak, GAsyncResult* sonuc, gpointer p) {
        std::unique_ptr<BeklenenYanit> b(static_cast<BeklenenYanit*>(p));
        platform::GNesne<JSCValue> d(webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(kaynak), sonuc, nullptr));
        if (d) {
          son_baglami_ayarla(jsc_value_get_context(d.get()));
          degerle_yanitla(b->y, son_baglam.get(), std::move(b->yanit));
        } else {
          webkit_script_message_reply_return_error_message(b->y, "The page could not take the answer");
        }
        webkit_script_message_reply_unref(b->y);
      },
      new BeklenenYanit{y, std::move(yanit)});
}

}  // namespace

void istek_baglamini_bildir(JSCValue* ileti, WebKitWebView* gorunum) {
  son_baglami_ayarla(jsc_value_get_context(ileti));
  g_weak_ref_set(&son_gorunum, gorunum);
}

YanitVerici::YanitVerici(WebKitScriptMessageReply* yanit) : yanit_(webkit_script_message_reply_ref(yanit)) {}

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
  WebKitScriptMessageReply* y = std::exchange(yanit_, nullptr);
  Yanit yanit;
  if (parcali_gider_mi(tamam, deger)) {
    yanit = {std::move(deger.get_ref<std::string&>()), true};
  } else {
    Json zarf = tamam ? Json{{"tamam", true}, {"deger", std::move(deger)}} : Json{{"tamam", false}, {"hata", std::move(deger)}};
    yanit.metin = yanit_metni(zarf);
  }
  ana_is_parcaciginda_calistir([y, yanit = std::move(yanit)]() mutable { yanitla(y, std::move(yanit)); });
}

void YanitVerici::birak() {
  if (!yanit_) return;
  WebKitScriptMessageReply* y = std::exchange(yanit_, nullptr);
  ana_is_parcaciginda_calistir([y] { webkit_script_message_reply_unref(y); });
}

void hemen_reddet(WebKitScriptMessageReply* yanit, JSCValue* ileti, const std::string& metin) {
  // Still inside the request's handler: its context is the engine's current one.
  degerle_yanitla(yanit, jsc_value_get_context(ileti), {yanit_metni(Json{{"tamam", false}, {"hata", metin}})});
}

}  // namespace kabuk
