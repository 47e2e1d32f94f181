// The desktop shell over GTK 3 and WebKitGTK: window "main", the asset scheme, the IPC channel
// and the plugins.
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>
#include <utility>

#include "kabuk/ana_pencere.hpp"
#include "kabuk/guvenlik.hpp"
#include "kabuk/havuz.hpp"
#include "kabuk/kabuk.hpp"
#include "kabuk/surec.hpp"
#include "kabuk/uzun_metin_tasima.hpp"
#include "kabuk/varlik_sunucu.hpp"
#include "kabuk/yanit_metni.hpp"
#include "platform/gnesne.hpp"
#include "platform/klasorler.hpp"
#include "platform/mesaj_kutusu.hpp"
#include "platform/tek_ornek.hpp"

namespace kabuk {

namespace {

// How long a close by signal waits for the page's closing backup before the program ends anyway.
constexpr guint SINYAL_SINIRI_MS = 20000;

// Text of the box in the tek_ornek step for the case where the guard was neither obtained nor
// handed over; the cause is added there after an empty line.
constexpr const char* TEK_ORNEK_HATASI =
    "Drovalis D Ezadez zaten açık görünüyor, ancak açık olan pencereye ulaşılamadı. Aynı veriler "
    "üzerinde ikinci bir pencere açılmadı. Açık pencereyi kapatıp programı yeniden başlatın.";

bool uygulama_adresi_mi(const char* adres) {
  if (!adres) return false;
  std::string_view a = adres;
  std::string kok = std::string(UYGULAMA_KOKENI) + "/";
  return a == UYGULAMA_KOKENI || a.starts_with(kok);
}

// The builder fills the public fields, calistir runs the main loop, and everything that touches
// the window is meant to run on that loop. GTK, WebKit and signal callbacks hold a raw pointer to
// this object, so it has to stay at one address for as long as the window, the context and the
// loop's sources can call back.
class GtkKabuk final : public Kabuk, public Uygulama, public EklentiHedefi {
 public:
  // The steps depend on one another: the key goes into the bootstrap script, the script's hash
  // goes into the policy, and the policy goes out with the assets. The hash must be taken of the
  // very text that icerik_yoneticisi_kur injects later, so onyukleme_ may not change after this.
  // hardware_concurrency may answer 0, hence the floor: 2 cores give gorevler_ a size of 4, 16
  // cores give 16.
  GtkKabuk(Yapilandirma y, CalistirmaSecenekleri s)
      : y_(std::move(y)),
        s_(std::move(s)),
        anahtar_(cagri_anahtari_uret()),
        gorevler_(std::max(4u, std::thread::hardware_concurrency())),
        bloklayan_(64) {
    onyukleme_ = onyukleme_betigi(anahtar_);
    std::vector<std::string> ozetler = {sha256_kaynagi(onyukleme_)};
    // The bench script gets a place in the policy under the same condition that later injects it,
    // so a normal run carries neither.
    if (s_.olcum) ozetler.push_back(sha256_kaynagi(olcum_betigi()));
    csp_ = csp_metni(y_.csp, ozetler);
  }

  // --- Uygulama ---
  std::string surum() const override { return y_.surum; }
  // Tries the installed layout first: a program at /opt/x/bin/p looks below /opt/x/share. If that
  // folder is absent, the path fixed at build time is used where one is defined, otherwise the
  // program's own folder. When the link cannot be read, that last choice is an empty path.
  std::filesystem::path kaynak_klasoru() const override {
    std::error_code h;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", h);
    if (!h) {
      auto paylasim = exe.parent_path().parent_path() / "share" / "drovalis-zraporu";
      if (std::filesystem::is_directory(paylasim, h)) return paylasim;
    }
#ifdef ZR_KAYNAK_KOKU_YOLU
    return ZR_KAYNAK_KOKU_YOLU;
#else
    return exe.parent_path();
#endif
  }
  // The pointer is borrowed from ana_ and dies with the window, so callers should look it up again
  // and not keep it. Null means an unknown label, a window not built yet or one already destroyed.
  Pencere* pencere(std::string_view etiket) override {
    if (ana_ && etiket == ana_->etiket()) return ana_.get();
    return nullptr;
  }
  void ana_is_parcaciginda(std::function<void()> is) override { ana_is_parcaciginda_calistir(std::move(is)); }
  void gorev_baslat(std::function<void()> is) override { gorevler_.ekle(std::move(is)); }
  // The script text is built on the calling thread and just its evaluation moves to the main loop.
  // The window may go in between, so ana_ is tested there and not here; a message for a window
  // that is gone is dropped. Channel 7 becomes a call of window.kabuk._kanal(7,...), and the test
  // in front of it makes the script do nothing in a page without that object.
  void kanala_gonder(std::uint64_t kanal, Json ileti) override {
    std::string betik = "window.kabuk && window.kabuk._kanal(" + std::to_string(kanal) + "," + yanit_metni(ileti) + ");";
    ana_is_parcaciginda_calistir([this, betik = std::move(betik)] {
      if (ana_) webkit_web_view_evaluate_javascript(ana_->v(), betik.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
    });
  }
  // Kept apart from gorevler_, so that jobs which sit waiting do not take the places of the short
  // ones.
  void bloklayan_is_baslat(std::function<void()> is) override { bloklayan_.ekle(std::move(is)); }
  // The type index is the sole record of what the pointer holds, so the caller must cast back to
  // exactly the type that was registered. An unregistered type gives null.
  std::shared_ptr<void> durum_bul(std::type_index tur) override {
    auto it = durumlar.find(tur);
    return it == durumlar.end() ? nullptr : it->second;
  }

  // --- EklentiHedefi: the plugin commands' actions ---
  bool pencere_var_mi(std::string_view etiket) override { return pencere(etiket) != nullptr; }
  // While this is true, kapatma_istegi holds a close back and passes it to the page. The flag
  // belongs to the current document: a committed load or the end of the web process clears it, and
  // the page has to ask again.
  void kapatma_dinle(bool dinle) override { kapatma_dinleniyor_ = dinle; }
  // Takes the same road as the window's close button: a listening page decides, and the window is
  // destroyed here only when nobody holds the close back.
  void pencereyi_kapat() override {
    ana_is_parcaciginda_calistir([this] {
      if (!kapatma_istegi()) pencereyi_hemen_yok_et();
    });
  }
  // Skips kapatma_istegi. A page that has finished its closing work needs this way, because
  // pencereyi_kapat would send it the close event again.
  void pencereyi_yok_et() override {
    ana_is_parcaciginda_calistir([this] { pencereyi_hemen_yok_et(); });
  }
  void baslik_ayarla(const std::string& baslik) override {
    if (ana_) ana_->baslik_ayarla(baslik);
  }
  bool surec_eklentisi_var() const override { return surec_eklentisi; }
  // The code is stored before the work is posted, since calistir returns it once the loop has
  // ended. Destroying the window already quits the loop through its destroy handler; the explicit
  // quit covers the case where no window exists, and quitting twice does no harm.
  void cik(int kod) override {
    cikis_kodu_ = kod;
    ana_is_parcaciginda_calistir([this] {
      pencereyi_hemen_yok_et();
      if (dongu_) g_main_loop_quit(dongu_);
    });
  }
  void yeniden_baslat() override {
    ana_is_parcaciginda_calistir([this] {
      // The new image takes the single-instance socket afresh.
      tek_ornek.reset();
      yeniden_calistir(s_.argv);
    });
  }

  // --- assembly ---
  const std::string& tanimlayici() const { return y_.tanimlayici; }
  const std::vector<std::string>& argv() const { return s_.argv; }
  // This field and the ones below are filled by KabukKurucu::kur before calistir starts, and the
  // shell reads them without a lock. Changing them later would race with callers on other threads.
  IkinciAcilis ikinci_acilis;
  bool surec_eklentisi = false;
  std::map<std::type_index, std::shared_ptr<void>> durumlar;
  KurulumKancasi kurulum;
  KomutIsleyici isleyici;
  std::function<void(const std::string&)> web_sureci_bitti;
  // Owning this object is what makes the process the single instance. It is let go before a
  // restart, and at the end of calistir after the window is gone.
  std::unique_ptr<platform::TekOrnek> tek_ornek;

  // Handovers are passed on to the main loop because they touch the window. The activation is
  // given to the window before the callback runs, so that a callback which raises the window
  // already has it. If no window exists, that part is skipped and the callback still gets the
  // arguments and the folder. Without a guard there is nothing to listen to.
  void tek_ornegi_dinle() {
    if (!tek_ornek) return;
    tek_ornek->dinlemeye_basla([this](platform::Devir d) {
      ana_is_parcaciginda_calistir([this, d = std::move(d)]() mutable {
        if (ana_) ana_->etkinlestirme_ver(std::move(d.etkinlestirme));
        if (ikinci_acilis) ikinci_acilis(*this, std::move(d.argumanlar), std::move(d.klasor));
      });
    });
  }

  // --- Kabuk ---
  int calistir() override {
    // The context comes first because the view is created from it, and the loop exists before the
    // signal handlers because hemen_bitir quits it.
    baglami_kur();
    dongu_ = g_main_loop_new(nullptr, FALSE);
    sinyalleri_dinle();
    ana_is_parcaciginda_calistir([this] {
      pencereyi_olustur();
      if (kurulum) kurulum(*this);
    });
    g_main_loop_run(dongu_);
    g_main_loop_unref(dongu_);
    // Handlers test dongu_ before quitting it, so it must be null once the loop is freed; the
    // destroy handler may still run during the teardown below. The window goes before the context
    // its view was made from.
    dongu_ = nullptr;
    ana_.reset();
    tek_ornek.reset();
    baglam_.reset();
    std::fflush(stdout);
    std::fflush(stderr);
    return cikis_kodu_;
  }

 private:
  void baglami_kur() {
    // Before the web process starts: it takes the choice from the environment.
    cpu_cizimi_ = cizim_yolunu_sec();
    bellek_toplayicisini_sec();
    // Data and cache both end in the identifier, so changing it would make the program start with
    // empty web storage.
    auto veri = platform::kullanici_veri_klasoru() / y_.tanimlayici;
    std::filesystem::path onbellek;
    // A variable that is set but empty counts as unset. With /tmp/c the cache lies in /tmp/c/ plus
    // the identifier; without it, under .cache in the home folder.
    if (const char* k = std::getenv("XDG_CACHE_HOME"); k && *k) onbellek = std::filesystem::path(k) / y_.tanimlayici;
    else onbellek = std::filesystem::path(g_get_home_dir()) / ".cache" / y_.tanimlayici;
    platform::GNesne<WebKitWebsiteDataManager> yonetici(webkit_website_data_manager_new(
        "base-data-directory", veri.c_str(), "base-cache-directory", onbellek.c_str(), nullptr));
    baglam_.reset(webkit_web_context_new_with_website_data_manager(yonetici.get()));
    web_sureci_uzantisini_kur();

    webkit_web_context_register_uri_scheme(
        baglam_.get(), VARLIK_SEMASI,
        [](WebKitURISchemeRequest* istek, gpointer p) { static_cast<GtkKabuk*>(p)->varlik_sun(istek); }, this,
        nullptr);
    auto* guvenlik = webkit_web_context_get_security_manager(baglam_.get());
    webkit_security_manager_register_uri_scheme_as_secure(guvenlik, VARLIK_SEMASI);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(guvenlik, VARLIK_SEMASI);

    if (s_.otomasyon) {
      // Only with --automation: lets WebKitWebDriver drive this window.
      webkit_web_context_set_automation_allowed(baglam_.get(), TRUE);
      g_signal_connect(baglam_.get(), "automation-started",
                       G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* oturum, gpointer p) {
                         static_cast<GtkKabuk*>(p)->otomasyon_basladi(oturum);
                       }),
                       this);
    }
  }

  // Every web process loads the program's extension, which ends it when the program is gone
  // (the kernel's parent-death signal): a web process busy in a script would otherwise outlive a
  // killed program, alone and spinning. It learns the program's pid and pid namespace.
  void web_sureci_uzantisini_kur() {
    const auto klasor = web_uzantisi_klasoru();
    // A missing extension is reported and startup goes on; what is lost is the automatic end of
    // the web process.
    if (klasor.empty()) {
      std::fprintf(stderr, "[kabuk] web süreci uzantısı bulunamadı; program beklenmedik biçimde biterse web süreci "
                           "kendiliğinden kapanmayabilir\n");
      return;
    }
    webkit_web_context_set_web_extensions_directory(baglam_.get(), klasor.c_str());
    struct stat alan {};
    // A pid means something only within its namespace, and the web process may run in another one.
    // The inode of this link tells the two sides whether they share one; 0 stands for unknown when
    // stat fails.
    const guint64 ad_alani = ::stat("/proc/self/ns/pid", &alan) == 0 ? static_cast<guint64>(alan.st_ino) : 0;
    // The signature is a contract with the extension: a signed 64-bit pid, then an unsigned 64-bit
    // inode. Changing either side alone breaks the reading. The variant is floating and the
    // context takes it over, so it is not released here.
    webkit_web_context_set_web_extensions_initialization_user_data(
        baglam_.get(), g_variant_new("(xt)", static_cast<gint64>(::getpid()), ad_alani));
  }

  // Beside the installed program, else the build folder's.
  static std::filesystem::path web_uzantisi_klasoru() {
    std::error_code h;
    std::vector<std::filesystem::path> adaylar;
    if (auto exe = std::filesystem::read_symlink("/proc/self/exe", h); !h)
      adaylar.push_back(exe.parent_path().parent_path() / ZR_KURULU_WEB_UZANTISI);
    adaylar.emplace_back(ZR_YAPI_WEB_UZANTISI);
    // The test looks for the library and not just its folder, so an installed folder without it
    // falls through to the build folder. File system errors land in h and count as not found.
    for (const auto& k : adaylar)
      if (std::filesystem::is_regular_file(k / "libzr_web_sureci.so", h)) return k;
    return {};
  }

  void otomasyon_basladi(WebKitAutomationSession* oturum) {
    WebKitApplicationInfo* bilgi = webkit_application_info_new();
    webkit_application_info_set_name(bilgi, y_.urun_adi.c_str());
    // Parts that cannot be read stay 0: "1.4" is reported as 1.4.0, and "2.5.1-beta" as 2.5.1.
    unsigned a = 0, b = 0, c = 0;
    std::sscanf(y_.surum.c_str(), "%u.%u.%u", &a, &b, &c);
    webkit_application_info_set_version(bilgi, static_cast<guint64>(a), static_cast<guint64>(b), static_cast<guint64>(c));
    webkit_automation_session_set_application_info(oturum, bilgi);
    webkit_application_info_unref(bilgi);
    // The automation session gets the main window's own view and not a second one.
    // pencereyi_olustur does nothing when the window exists, so this works whichever of the two
    // callers comes first. After the window has closed the answer is null.
    g_signal_connect(oturum, "create-web-view",
                     G_CALLBACK(+[](WebKitAutomationSession*, gpointer p) -> WebKitWebView* {
                       auto* k = static_cast<GtkKabuk*>(p);
                       k->pencereyi_olustur();
                       return k->ana_ ? k->ana_->v() : nullptr;
                     }),
                     this);
  }

  // Starts from a 404 and replaces it only when the address parses, the host is localhost and the
  // path decodes. The path is kept encoded while parsing and decoded once afterwards, so "/a%20b"
  // looks up "/a b", while a broken escape or %00 yields null and leaves the 404. The policy
  // header goes out with the 404 as well.
  void varlik_sun(WebKitURISchemeRequest* istek) {
    VarlikYaniti yanit{404, "text/plain; charset=utf-8", "Not Found"};
    if (GUri* uri = g_uri_parse(webkit_uri_scheme_request_get_uri(istek), G_URI_FLAGS_ENCODED, nullptr)) {
      const char* ana_makine = g_uri_get_host(uri);
      if (ana_makine && std::string_view(ana_makine) == "localhost") {
        if (platform::GMetin yol{g_uri_unescape_string(g_uri_get_path(uri), nullptr)})
          yanit = varlik_yaniti(y_.varliklar, yol.get());
      }
      g_uri_unref(uri);
    }
    // The length must be read before the next line, which moves the body away and leaves the old
    // string without it.
    auto boyut = static_cast<gint64>(yanit.govde.size());
    // The body lives on the heap because the stream may be read after this method has returned.
    // The bytes object points into the string without copying it and deletes it when the last
    // reference is dropped.
    auto* govde = new std::string(std::move(yanit.govde));
    GBytes* bayt = g_bytes_new_with_free_func(govde->data(), govde->size(),
                                              [](gpointer p) { delete static_cast<std::string*>(p); }, govde);
    platform::GNesne<GInputStream> akis(g_memory_input_stream_new_from_bytes(bayt));
    g_bytes_unref(bayt);
    platform::GNesne<WebKitURISchemeResponse> cevap(webkit_uri_scheme_response_new(akis.get(), boyut));
    webkit_uri_scheme_response_set_status(cevap.get(), static_cast<guint>(yanit.durum), nullptr);
    webkit_uri_scheme_response_set_content_type(cevap.get(), yanit.mime.c_str());
    SoupMessageHeaders* basliklar = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(basliklar, "Content-Security-Policy", csp_.c_str());
    soup_message_headers_append(basliklar, "Content-Type", yanit.mime.c_str());
    webkit_uri_scheme_response_set_http_headers(cevap.get(), basliklar);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(istek, cevap.get());
  }

  // --- window "main", built in steps ---
  void pencereyi_olustur() {
    // Called both from calistir and from an automation session, so a second call must do nothing.
    // pencere_bitti_ also keeps a late call from bringing a closed window back.
    if (ana_ || pencere_bitti_) return;
    WebKitWebView* gorunum = web_gorunumu_kur(icerik_yoneticisi_kur());
    gezinme_kurallarini_bagla(gorunum);
    GtkWidget* pencere = ust_pencereyi_kur(gorunum);
    // Set before the load starts, because istek_geldi refuses requests while ana_ is empty and the
    // destroy handler expects to clear it.
    ana_ = std::make_unique<AnaPencere>(y_.pencere.etiket, GTK_WINDOW(pencere), gorunum);
    // The load first: the page's processes start while the window is realised and mapped.
    std::string sayfa = std::string(UYGULAMA_KOKENI) + "/" + y_.pencere.sayfa;
    webkit_web_view_load_uri(gorunum, sayfa.c_str());
    gtk_widget_show_all(pencere);
    gtk_widget_grab_focus(GTK_WIDGET(gorunum));
  }

  // The page scripts and the message channels: "kabuk" for requests, "olcum" only for the bench.
  platform::GNesne<WebKitUserContentManager> icerik_yoneticisi_kur() {
    platform::GNesne<WebKitUserContentManager> sahip(webkit_user_content_manager_new());
    WebKitUserContentManager* icerik = sahip.get();
    betik_ekle(icerik, onyukleme_);
    webkit_user_content_manager_register_script_message_handler_with_reply(icerik, "kabuk", nullptr);
    g_signal_connect(icerik, "script-message-with-reply-received::kabuk",
                     G_CALLBACK(+[](WebKitUserContentManager*, JSCValue* ileti, WebKitScriptMessageReply* yanit,
                                    gpointer k) -> gboolean {
                       // Returning TRUE tells WebKit that the reply will be given, possibly later.
                       // From here on istek_geldi has to see that the request is answered or
                       // refused; otherwise the page's promise stays pending.
                       static_cast<GtkKabuk*>(k)->istek_geldi(ileti, yanit);
                       return TRUE;
                     }),
                     this);
    if (s_.olcum) {
      betik_ekle(icerik, olcum_betigi());
      webkit_user_content_manager_register_script_message_handler(icerik, "olcum");
      g_signal_connect(icerik, "script-message-received::olcum",
                       G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult* ileti, gpointer k) {
                         static_cast<GtkKabuk*>(k)->olcum_iletisi(webkit_javascript_result_get_js_value(ileti));
                       }),
                       this);
    }
    return sahip;
  }

  static void betik_ekle(WebKitUserContentManager* icerik, const std::string& metin) {
    // Only the top frame gets the script, so the text made from anahtar_ is not injected into
    // frames inside the page. Document start puts it ahead of the page's own scripts, which can
    // then count on it.
    WebKitUserScript* betik = webkit_user_script_new(metin.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                     WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(icerik, betik);
    webkit_user_script_unref(betik);
  }

  // Engine features without a setter of their own are reached by identifier. If this WebKit does
  // not know the name, nothing matches and the settings stay as they were.
  static void ozelligi_kapat(WebKitSettings* ayar, const char* kimlik) {
    WebKitFeatureList* liste = webkit_settings_get_all_features();
    for (gsize i = 0; i < webkit_feature_list_get_length(liste); i++) {
      WebKitFeature* o = webkit_feature_list_get(liste, i);
      if (std::strcmp(webkit_feature_get_identifier(o), kimlik) == 0) webkit_settings_set_feature_enabled(ayar, o, FALSE);
    }
    webkit_feature_list_unref(liste);
  }

  WebKitWebView* web_gorunumu_kur(platform::GNesne<WebKitUserContentManager> icerik) {
    platform::GNesne<WebKitSettings> ayar(webkit_settings_new());
    webkit_settings_set_javascript_can_open_windows_automatically(ayar.get(), FALSE);
    webkit_settings_set_enable_developer_extras(ayar.get(), FALSE);
    webkit_settings_set_enable_html5_local_storage(ayar.get(), TRUE);
    // Painted on the CPU, a box that scrolls on its own layer is rasterised whole, every row
    // of it, whenever its content changes; scrolled with the page's painting, only what shows
    // is drawn. Report tables change far more often than they are scrolled sideways.
    if (cpu_cizimi_) ozelligi_kapat(ayar.get(), "AsyncOverflowScrolling");
    // The context, the content manager and the automation flag can be given only at construction,
    // hence g_object_new. The view comes back floating, and the window's container takes it over
    // in ust_pencereyi_kur.
    return WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", baglam_.get(), "user-content-manager",
                                        icerik.get(), "settings", ayar.get(), "is-controlled-by-automation",
                                        s_.otomasyon ? TRUE : FALSE, nullptr));
  }

  // Navigation stays inside the application's origin, no new windows; a new document or a
  // restarted web process has not asked to hear close requests yet.
  void gezinme_kurallarini_bagla(WebKitWebView* gorunum) {
    g_signal_connect(gorunum, "decide-policy",
                     G_CALLBACK(+[](WebKitWebView*, WebKitPolicyDecision* karar, WebKitPolicyDecisionType tur,
                                    gpointer) -> gboolean {
                       // Other decisions, such as those about responses, are left to WebKit's
                       // default handling.
                       if (tur != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
                           tur != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
                         return FALSE;
                       auto* eylem = webkit_navigation_policy_decision_get_navigation_action(
                           WEBKIT_NAVIGATION_POLICY_DECISION(karar));
                       const char* adres = webkit_uri_request_get_uri(webkit_navigation_action_get_request(eylem));
                       // A request for a new window is refused even for an address of the
                       // application itself; plain navigation is refused only when it leaves the
                       // origin.
                       if (tur == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION || !uygulama_adresi_mi(adres)) {
                         webkit_policy_decision_ignore(karar);
                         return TRUE;
                       }
                       return FALSE;
                     }),
                     nullptr);
    g_signal_connect(gorunum, "create",
                     G_CALLBACK(+[](WebKitWebView*, WebKitNavigationAction*, gpointer) -> GtkWidget* { return nullptr; }),
                     nullptr);
    g_signal_connect(gorunum, "load-changed",
                     G_CALLBACK(+[](WebKitWebView* v, WebKitLoadEvent olay, gpointer k) {
                       auto* kabuk = static_cast<GtkKabuk*>(k);
                       // Cleared at commit and not at the end of the load: by then the new
                       // document may already have asked to hear closes, and a later reset would
                       // wipe that out.
                       if (olay == WEBKIT_LOAD_COMMITTED) kabuk->kapatma_dinleniyor_ = false;
                       // The reloaded page is told, and shows it once it is ready (or at once
                       // when it already is).
                       if (olay == WEBKIT_LOAD_FINISHED && std::exchange(kabuk->web_sureci_bildirilecek_, false))
                         webkit_web_view_evaluate_javascript(
                             v, "window.__zrWebSureciBitti = true; window.dispatchEvent(new Event('zr-web-sureci-bitti'));",
                             -1, nullptr, nullptr, nullptr, nullptr, nullptr);
                     }),
                     this);
    // The page's work in memory is gone with its process; what it saved is on disk. The page
    // comes back by itself (so closing still takes its backup), says what happened, and the
    // diagnostics log keeps a line of it.
    g_signal_connect(gorunum, "web-process-terminated",
                     G_CALLBACK(+[](WebKitWebView* v, WebKitWebProcessTerminationReason neden, gpointer k) {
                       auto* kabuk = static_cast<GtkKabuk*>(k);
                       const char* metin = neden == WEBKIT_WEB_PROCESS_CRASHED                 ? "çöktü"
                                           : neden == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "bellek sınırını aştı"
                                                                                               : "sonlandırıldı";
                       std::fprintf(stderr, "[kabuk] web süreci sona erdi (%s); sayfa yeniden yükleniyor\n", metin);
                       std::fflush(stderr);
                       // Without this, a close arriving now would be held back for a page that no
                       // longer exists to answer it.
                       kabuk->kapatma_dinleniyor_ = false;
                       // Read and cleared in one step when a load finishes, so the page is told
                       // once, and ordinary loads say nothing. It has to be set before the reload
                       // below.
                       kabuk->web_sureci_bildirilecek_ = true;
                       if (kabuk->web_sureci_bitti) kabuk->web_sureci_bitti(metin);
                       webkit_web_view_reload(v);
                     }),
                     this);
  }

  // The toplevel of the configuration around the view; its close goes to the page first.
  GtkWidget* ust_pencereyi_kur(WebKitWebView* gorunum) {
    const auto& p = y_.pencere;
    GtkWidget* pencere = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(pencere), p.baslik.c_str());
    gtk_window_set_default_size(GTK_WINDOW(pencere), p.genislik, p.yukseklik);
    GdkGeometry sinir{};
    sinir.min_width = p.en_az_genislik;
    sinir.min_height = p.en_az_yukseklik;
    gtk_window_set_geometry_hints(GTK_WINDOW(pencere), nullptr, &sinir, GDK_HINT_MIN_SIZE);
    if (p.ortala) gtk_window_set_position(GTK_WINDOW(pencere), GTK_WIN_POS_CENTER);
    gtk_container_add(GTK_CONTAINER(pencere), GTK_WIDGET(gorunum));
    // TRUE stops GTK from destroying the window and leaves the end to the page; FALSE lets the
    // default handler destroy it.
    g_signal_connect(pencere, "delete-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer k) -> gboolean {
                       return static_cast<GtkKabuk*>(k)->kapatma_istegi() ? TRUE : FALSE;
                     }),
                     this);
    // The button, a command and a signal all end here when they destroy the window. Clearing ana_
    // makes later work see that there is no window, and quitting the loop lets calistir return.
    g_signal_connect(pencere, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer k) {
                       auto* kabuk = static_cast<GtkKabuk*>(k);
                       kabuk->ana_.reset();
                       kabuk->pencere_bitti_ = true;
                       if (kabuk->dongu_) g_main_loop_quit(kabuk->dongu_);
                     }),
                     this);
    return pencere;
  }

  // True: the close is held back and the page decides. `sorusuz`: a close nobody is there to
  // answer questions for (a session ending); the page takes its backup without asking.
  bool kapatma_istegi(bool sorusuz = false) {
    // False means that nobody will handle the close, and the caller must end the window itself.
    // True means only that the event was sent: the window stays until the page asks for its
    // destruction.
    if (!kapatma_dinleniyor_ || !ana_) return false;
    std::string betik = std::string("window.kabuk && window.kabuk._olay('") + KAPATMA_OLAYI + "'" +
                        (sorusuz ? ", { sorusuz: true }" : "") + ");";
    webkit_web_view_evaluate_javascript(ana_->v(), betik.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
    return true;
  }

  // SIGTERM (what a session manager sends at logout or shutdown), SIGHUP and SIGINT take the road
  // of a close without questions: the page's closing backup, then the window goes and the
  // program ends. A second signal, or a page that has not closed within SINYAL_SINIRI_MS, ends
  // it at once. Handled in the main loop, where the window can be touched.
  struct SinyalDinleyici {
    // GLib hands a callback a single pointer, so the shell and the signal number travel together.
    // One is allocated for each signal and freed when its source is removed.
    GtkKabuk* kabuk;
    int sinyal;
  };
  void sinyalleri_dinle() {
    for (int sinyal : {SIGTERM, SIGHUP, SIGINT})
      g_unix_signal_add_full(
          G_PRIORITY_DEFAULT, sinyal,
          [](gpointer p) -> gboolean {
            auto* d = static_cast<SinyalDinleyici*>(p);
            d->kabuk->sinyal_geldi(d->sinyal);
            // Keeps the source installed; otherwise the second signal, the one that ends the
            // program at once, would not be heard here.
            return G_SOURCE_CONTINUE;
          },
          new SinyalDinleyici{this, sinyal}, [](gpointer p) { delete static_cast<SinyalDinleyici*>(p); });
  }
  void sinyal_geldi(int sinyal) {
    // The flag is shared by the three signals and is not set back. SIGHUP with a listening page
    // sends the event and starts the timer; a SIGTERM after it finds the flag set and ends the
    // program. If the page is not listening, even the first signal goes straight to the end.
    const bool ilk = !sinyalle_kapaniyor_;
    sinyalle_kapaniyor_ = true;
    if (ilk && kapatma_istegi(true)) {
      std::fprintf(stderr, "[kabuk] SIG%s alındı; kapanış yedeği alınıp program kapanacak\n", sigabbrev_np(sinyal));
      std::fflush(stderr);
      // Nothing removes this timer. A page that closes in time quits the loop, and the timer goes
      // unserved with it.
      g_timeout_add(SINYAL_SINIRI_MS, [](gpointer k) -> gboolean {
        std::fprintf(stderr, "[kabuk] kapanış yedeği %u saniyede bitmedi; program kapanıyor\n", SINYAL_SINIRI_MS / 1000);
        static_cast<GtkKabuk*>(k)->hemen_bitir();
        return G_SOURCE_REMOVE;
      }, this);
      return;
    }
    std::fprintf(stderr, "[kabuk] SIG%s alındı; program kapanıyor\n", sigabbrev_np(sinyal));
    std::fflush(stderr);
    hemen_bitir();
  }
  void hemen_bitir() {
    pencereyi_hemen_yok_et();
    if (dongu_) g_main_loop_quit(dongu_);
  }

  // Destruction runs the destroy handler inside this call, which resets ana_. Callers must
  // therefore not use ana_ or a pointer taken from it afterwards. A repeated call finds it empty
  // and does nothing.
  void pencereyi_hemen_yok_et() {
    if (ana_) gtk_widget_destroy(GTK_WIDGET(ana_->w()));
  }

  // The first-paint mark is printed with the wall clock in seconds (1500000 microseconds give
  // 1.500000), and lines starting with "ayrinti " are passed through. Any other text is taken as
  // the last one: it is printed and flushed, and the window is destroyed without asking the page.
  // A new intermediate message therefore needs that prefix.
  void olcum_iletisi(JSCValue* ileti) {
    platform::GMetin metin(jsc_value_to_string(ileti));
    std::string m = metin ? metin.get() : "";
    if (m == "ilk-cizim") {
      std::fprintf(stderr, "[ölçüm] ilk-cizim %.6f\n", static_cast<double>(g_get_real_time()) / 1e6);
    } else if (m.starts_with("ayrinti ")) {
      std::fprintf(stderr, "[ölçüm] %s\n", m.c_str());
    } else {
      std::fprintf(stderr, "[ölçüm] %s\n", m.c_str());
      std::fflush(stderr);
      pencereyi_hemen_yok_et();
    }
  }

  // --- page requests ---
  void istek_geldi(JSCValue* ileti, WebKitScriptMessageReply* yanit) {
    istek_baglamini_bildir(ileti, ana_ ? ana_->v() : nullptr);
    IletiMetinleri m = ileti_metinleri(ileti);
    // The address is asked of the view and not taken from the message, so the page has no say in
    // it. With no window the check counts as failed.
    auto denetlenen = istegi_denetle(ana_ && uygulama_adresi_mi(webkit_web_view_get_uri(ana_->v())), m.istek, anahtar_, m.ekler);
    // Lets go of the message's texts, which can be long, before the command runs. denetlenen is
    // still used below, so it must own what it keeps.
    m = {};
    if (!denetlenen) return hemen_reddet(yanit, ileti, denetlenen.error());
    // Shared, because a handler may keep its copy and answer after this method has returned.
    auto cevap = std::make_shared<YanitVerici>(yanit);
    // Plugin commands are tried first, so the program's own handler does not see a name that
    // eklenti_komutu claims.
    if (eklenti_komutu(denetlenen->komut))
      return eklenti_komutunu_calistir(*this, y_.izinler, denetlenen->komut, denetlenen->argumanlar, *cevap);
    // Copied because the command is moved into the request below, while the refusal at the end
    // still needs the name.
    std::string ad = denetlenen->komut;
    bool bilindi = false;
    try {
      bilindi = isleyici && isleyici(*this, Istek{std::move(denetlenen->komut), std::move(denetlenen->argumanlar),
                                                   ana_->etiket(), cevap});
    } catch (const std::exception& e) {
      cevap->reddet(std::string(e.what()));
      return;
    }
    if (!bilindi) cevap->reddet("Command " + ad + " not found");
  }

  // Members are initialised in the order declared and destroyed in reverse: the window goes before
  // the context, both before the pools, and the configuration and texts after those. The states in
  // durumlar are declared higher up and outlive them all. Keep this in mind when moving a field.
  Yapilandirma y_;
  CalistirmaSecenekleri s_;
  std::string anahtar_;
  std::string onyukleme_;
  std::string csp_;
  IsHavuzu gorevler_;
  IsHavuzu bloklayan_;
  platform::GNesne<WebKitWebContext> baglam_;
  bool cpu_cizimi_ = false;
  GMainLoop* dongu_ = nullptr;
  std::unique_ptr<AnaPencere> ana_;
  bool pencere_bitti_ = false;
  bool kapatma_dinleniyor_ = false;
  bool web_sureci_bildirilecek_ = false;
  bool sinyalle_kapaniyor_ = false;
  // Stays 0 unless cik sets it, so closing the window or a signal ends the program with 0.
  int cikis_kodu_ = 0;
};

}  // namespace

// --- KabukKurucu ---------------------------------------------------------------------------

struct KabukKurucu::Ic {
  // Registered plugins and state, in order; each initialises the shell in `kur`.
  using Adim = std::function<std::expected<void, KurulumBitisi>(GtkKabuk&)>;
  // Run in the order of the builder calls. The first step that fails ends kur, and the steps after
  // it do not run.
  std::vector<Adim> sira;
  KurulumKancasi kurulum;
  KomutIsleyici isleyici;
  std::function<void(const std::string&)> web_sureci_bitti;
};

KabukKurucu::KabukKurucu() : ic_(std::make_unique<Ic>()) {}
// Defined here, where Ic is complete, because unique_ptr cannot delete an incomplete type.
KabukKurucu::~KabukKurucu() = default;
KabukKurucu::KabukKurucu(KabukKurucu&&) noexcept = default;

// Three outcomes: the running instance took the handover, and this one ends with code 0; neither
// worked, and it ends with 1 after a message box; or this process holds the guard and startup goes
// on. Both endings carry an empty text, the second because the user has already been told.
KabukKurucu& KabukKurucu::tek_ornek(IkinciAcilis geri_cagri) {
  ic_->sira.push_back([g = std::move(geri_cagri)](GtkKabuk& k) -> std::expected<void, KurulumBitisi> {
    k.ikinci_acilis = g;
    auto sonuc = platform::tek_ornegi_al_yeniden_deneyerek(k.tanimlayici() + "-sim", platform::bu_acilisin_devri(k.argv()));
    // The running instance has the window; this one ends before creating any.
    if (sonuc.devredildi) return std::unexpected(KurulumBitisi{0, {}});
    if (!sonuc.sahip) {
      // Neither the guard nor a handover: another window may be open on the same data, so
      // this one never opens.
      std::fprintf(stderr, "[kabuk] tek örnek koruması alınamadı: %s\n", sonuc.hata.c_str());
      std::fflush(stderr);
      // kur sets this name only after all the steps, and this branch does not get that far, so the
      // message box needs it here.
      g_set_prgname(k.tanimlayici().c_str());
      platform::mesaji_bekleyerek_goster(
          platform::mesaj_penceresi(std::string(TEK_ORNEK_HATASI) + "\n\nAyrıntı: " + sonuc.hata, platform::KutuSimgesi::hata));
      return std::unexpected(KurulumBitisi{1, {}});
    }
    k.tek_ornek = std::move(sonuc.sahip);
    return {};
  });
  return *this;
}

KabukKurucu& KabukKurucu::guncelleyici(GuncelleyiciAyari ayar) {
  ic_->sira.push_back([ayar = std::move(ayar)](GtkKabuk&) -> std::expected<void, KurulumBitisi> {
    if (ayar.adresler.empty()) return std::unexpected(KurulumBitisi{1, "updater: no endpoint"});
    for (const auto& a : ayar.adresler)
      if (!a.starts_with("https://")) return std::unexpected(KurulumBitisi{1, "updater: endpoint is not HTTPS: " + a});
    return {};
  });
  return *this;
}

KabukKurucu& KabukKurucu::surec_eklentisi() {
  ic_->sira.push_back([](GtkKabuk& k) -> std::expected<void, KurulumBitisi> {
    k.surec_eklentisi = true;
    return {};
  });
  return *this;
}

// A second value of the same type replaces the first. The step keeps its own reference, so the
// value lives at least as long as the builder.
KabukKurucu& KabukKurucu::durum_ekle(std::type_index tur, std::shared_ptr<void> deger) {
  ic_->sira.push_back([tur, deger = std::move(deger)](GtkKabuk& k) -> std::expected<void, KurulumBitisi> {
    k.durumlar[tur] = deger;
    return {};
  });
  return *this;
}

// Unlike the steps, this is a single slot: a second call replaces the first hook. The two setters
// below work the same way.
KabukKurucu& KabukKurucu::kurulum(KurulumKancasi kanca) {
  ic_->kurulum = std::move(kanca);
  return *this;
}

KabukKurucu& KabukKurucu::web_sureci_bitince(std::function<void(const std::string&)> geri) {
  ic_->web_sureci_bitti = std::move(geri);
  return *this;
}

KabukKurucu& KabukKurucu::komut_isleyici(KomutIsleyici isleyici) {
  ic_->isleyici = std::move(isleyici);
  return *this;
}

// The helpers of the previous image are collected before any step can start a process. The steps
// run before GTK is initialised, so a second launch can hand over without opening the display. Any
// error destroys the half-built shell together with a guard it already holds.
std::expected<std::unique_ptr<Kabuk>, KurulumBitisi> KabukKurucu::kur(Yapilandirma yapilandirma,
                                                                     CalistirmaSecenekleri secenekler) {
  onceki_cocuklari_topla();
  auto kabuk = std::make_unique<GtkKabuk>(std::move(yapilandirma), std::move(secenekler));
  for (auto& adim : ic_->sira)
    if (auto s = adim(*kabuk); !s) return std::unexpected(s.error());
  // The hooks are moved out, so the builder has none left for a second kur.
  kabuk->kurulum = std::move(ic_->kurulum);
  kabuk->isleyici = std::move(ic_->isleyici);
  kabuk->web_sureci_bitti = std::move(ic_->web_sureci_bitti);
  // The desktop matches the window to its menu entry and icon by this name.
  g_set_prgname(kabuk->tanimlayici().c_str());
  if (!gtk_init_check(nullptr, nullptr)) return std::unexpected(KurulumBitisi{1, "cannot open display"});
  gtk_window_set_default_icon_name(kabuk->tanimlayici().c_str());
  // Comes last, so no handover is taken up for a start that still could fail at the display.
  kabuk->tek_ornegi_dinle();
  return std::unique_ptr<Kabuk>(std::move(kabuk));
}

}  // namespace kabuk
