// The bare baseline for the benchmark: a GTK window with a web view that loads a one-line page
// from a custom scheme, marks its first render and times a bare message round trip, in the same
// way the program does under --olcum. Prints the same "[ölçüm]" lines and exits.
// With `--buyuk <folder> <buyuk-olcum.js>` it times bench/buyuk-olcum.js instead: each command is
// a bare message whose answer is prepared beforehand with the same bytes the program answers
// (the envelope around the folder's *.json files), so the figures are the cost of carrying them.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

static const char* SAYFA = "<!doctype html><html><body><p>taban</p></body></html>";

// The page script, bench/taban-olcum.js, compiled in as taban::BETIK.
#include "taban_olcum_betigi.hpp"

// The program's answer envelope, built once: plain ASCII, as the program writes it.
static std::string zarf(nlohmann::json deger) {
  return nlohmann::json{{"tamam", true}, {"deger", std::move(deger)}}.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

static std::string dosya_oku(const std::filesystem::path& yol) {
  std::ifstream f(yol, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  WebKitWebContext* baglam = webkit_web_context_new_ephemeral();
  webkit_web_context_register_uri_scheme(
      baglam, "taban",
      [](WebKitURISchemeRequest* istek, gpointer) {
        GInputStream* akis = g_memory_input_stream_new_from_data(SAYFA, -1, nullptr);
        webkit_uri_scheme_request_finish(istek, akis, static_cast<gint64>(std::char_traits<char>::length(SAYFA)), "text/html");
        g_object_unref(akis);
      },
      nullptr, nullptr);
  webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(baglam), "taban");

  WebKitUserContentManager* icerik = webkit_user_content_manager_new();
  WebKitUserScript* betik = webkit_user_script_new(taban::BETIK, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(icerik, betik);
  webkit_user_script_unref(betik);
  // Prepared answers of the large-document commands, by handler name.
  static std::map<std::string, std::string> buyuk_yanitlar;
  if (argc == 4 && std::string(argv[1]) == "--buyuk") {
    std::vector<std::filesystem::path> yollar;
    for (const auto& g : std::filesystem::directory_iterator(argv[2]))
      if (g.path().extension() == ".json") yollar.push_back(g.path());
    std::sort(yollar.begin(), yollar.end());
    nlohmann::json hepsi = nlohmann::json::object();
    for (const auto& y : yollar) hepsi[y.filename().string()] = dosya_oku(y);
    buyuk_yanitlar["yanki_veri_oku"] = zarf(hepsi.value("yil-1.json", ""));
    buyuk_yanitlar["yanki_veri_hepsini_oku"] = zarf(std::move(hepsi));
    buyuk_yanitlar["yanki_veri_yaz"] = zarf(nullptr);
    std::string kaynak = dosya_oku(argv[3]);
    WebKitUserScript* b = webkit_user_script_new(kaynak.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                 WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(icerik, b);
    webkit_user_script_unref(b);
  }
  for (auto& [ad, metin] : buyuk_yanitlar) {
    webkit_user_content_manager_register_script_message_handler_with_reply(icerik, ad.c_str(), nullptr);
    g_signal_connect(icerik, ("script-message-with-reply-received::" + ad).c_str(),
                     G_CALLBACK(+[](WebKitUserContentManager*, JSCValue* ileti, WebKitScriptMessageReply* yanit, gpointer p) -> gboolean {
                       // A bare answer of the same bytes: only the carrying is timed. Taken with its
                       // length, the quickest way there is (the C-string way widens to UTF-16 first).
                       const auto* m = static_cast<std::string*>(p);
                       GBytes* bayt = g_bytes_new_static(m->data(), m->size());
                       JSCValue* v = jsc_value_new_string_from_bytes(jsc_value_get_context(ileti), bayt);
                       g_bytes_unref(bayt);
                       webkit_script_message_reply_return_value(yanit, v);
                       g_object_unref(v);
                       return TRUE;
                     }),
                     &metin);
  }
  webkit_user_content_manager_register_script_message_handler(icerik, "olcum");
  webkit_user_content_manager_register_script_message_handler_with_reply(icerik, "yanki", nullptr);
  g_signal_connect(icerik, "script-message-with-reply-received::yanki",
                   G_CALLBACK(+[](WebKitUserContentManager*, JSCValue* ileti, WebKitScriptMessageReply* yanit, gpointer) -> gboolean {
                     // Echo: the bare cost of a round trip with a reply.
                     webkit_script_message_reply_return_value(yanit, ileti);
                     return TRUE;
                   }),
                   nullptr);

  GtkWidget* pencere = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(pencere), 1280, 820);
  g_signal_connect(icerik, "script-message-received::olcum",
                   G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult* s, gpointer p) {
                     char* m = jsc_value_to_string(webkit_javascript_result_get_js_value(s));
                     std::string metin = m ? m : "";
                     g_free(m);
                     if (metin == "ilk-cizim") {
                       std::fprintf(stderr, "[ölçüm] ilk-cizim %.6f\n", static_cast<double>(g_get_real_time()) / 1e6);
                     } else if (metin.starts_with("ayrinti ")) {
                       std::fprintf(stderr, "[ölçüm] %s\n", metin.c_str());
                     } else {
                       std::fprintf(stderr, "[ölçüm] %s\n", metin.c_str());
                       gtk_widget_destroy(GTK_WIDGET(p));
                     }
                   }),
                   pencere);
  auto* gorunum = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", baglam, "user-content-manager", icerik, nullptr));
  gtk_container_add(GTK_CONTAINER(pencere), GTK_WIDGET(gorunum));
  g_signal_connect(pencere, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show_all(pencere);
  webkit_web_view_load_uri(gorunum, "taban://localhost/");
  gtk_main();
  return 0;
}
