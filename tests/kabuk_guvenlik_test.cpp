/*
 * Checks the desktop shell's security and serving rules, from the configuration and content
 * security policy to plugin permissions, the invoke key, embedded assets and the worker pool.
 * istegi_denetle turns a raw message into a command with arguments or a refusal;
 * eklenti_komutunu_calistir takes a plugin command, consults the permission table, acts on the
 * target and answers once. Tablo supplies compressed assets, from which the tests also obtain a
 * configuration and its permissions. KayitHedef and KayitCevap take the place of window, process
 * and caller and record what reached them.
 */
#include <gtest/gtest.h>

#include <brotli/encode.h>

#include <string>
#include <vector>

#include "kabuk/guvenlik.hpp"
#include "kabuk/havuz.hpp"
#include "kabuk/varlik_sunucu.hpp"
#include "main/yapilandirma.hpp"

#include <condition_variable>
#include <mutex>

namespace {

// boyut goes in as the buffer's capacity and comes back as the compressed length, to which the
// string is then cut. EXPECT is used because ASSERT would need a function returning void.
std::string sikistir(const std::string& ham) {
  size_t boyut = BrotliEncoderMaxCompressedSize(ham.size()) + 16;
  std::string c(boyut, '\0');
  EXPECT_TRUE(BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, ham.size(),
                                    reinterpret_cast<const uint8_t*>(ham.data()), &boyut,
                                    reinterpret_cast<uint8_t*>(c.data())));
  c.resize(boyut);
  return c;
}

// Owns the paths and compressed bytes that the rows in satirlar view. Copying is deleted, which
// also rules out moving, because a copy's rows would still point into the original's strings. Rows
// keep the order of the list, so a test can build an unsorted table.
struct Tablo {
  std::vector<std::string> yollar, sikisik;
  std::vector<kabuk::GomuluVarlik> satirlar;
  Tablo(const Tablo&) = delete;
  Tablo(std::initializer_list<std::pair<std::string, std::string>> liste) {
    std::vector<std::pair<std::string, std::string>> dosyalar(liste);
    // Views point into these: no reallocation after the first push.
    yollar.reserve(dosyalar.size());
    sikisik.reserve(dosyalar.size());
    for (auto& [yol, ham] : dosyalar) {
      yollar.push_back(yol);
      sikisik.push_back(sikistir(ham));
    }
    for (size_t i = 0; i < dosyalar.size(); ++i)
      satirlar.push_back({yollar[i], sikisik[i], dosyalar[i].second.size()});
  }
};

TEST(KabukYapilandirma, IcerikGuvenligiIlkesiSiraliVeOzetlerBetikKaynaginda) {
  Tablo t{{"/index.html", "<!doctype html>"}};
  auto y = zr::yapilandirma_olustur(t.satirlar);
  ASSERT_TRUE(y) << y.error();
  auto ozet = kabuk::sha256_kaynagi("abc");
  // SHA-256("abc"), base64.
  EXPECT_EQ(ozet, "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
  // The whole text is compared, so directive order counts too. The hash must land in script-src,
  // after 'self', and nowhere else.
  EXPECT_EQ(kabuk::csp_metni(y->csp, {ozet}),
            "default-src 'self' ipc: http://ipc.localhost; "
            "script-src 'self' 'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='; "
            "style-src 'self' 'unsafe-inline'; img-src 'self' data: blob: asset: http://zr.localhost; "
            "font-src 'self' data:; connect-src 'self' ipc: http://ipc.localhost; object-src 'none'; "
            "base-uri 'self'; form-action 'self'; frame-ancestors 'none'");
  EXPECT_EQ(y->pencere.etiket, "main");
  EXPECT_EQ(y->pencere.baslik, "Drovalis D Ezadez");
  EXPECT_EQ(y->pencere.genislik, 1280);
  EXPECT_EQ(y->pencere.yukseklik, 820);
  EXPECT_EQ(y->pencere.en_az_genislik, 980);
  EXPECT_EQ(y->pencere.en_az_yukseklik, 640);
  EXPECT_EQ(y->surum, "2.12.2");
  EXPECT_EQ(y->tanimlayici, "tr.drovalis.zraporu");
  EXPECT_EQ(y->guncelleyici.kurulum_kipi, "passive");
  ASSERT_EQ(y->guncelleyici.adresler.size(), 1u);
  EXPECT_TRUE(y->guncelleyici.adresler[0].starts_with("https://"));
  EXPECT_TRUE(y->guncelleyici.adresler[0].ends_with("/indir/d-ezadez/latest.json"));
  // The installers' Ed25519 public key: 32 bytes in standard base64.
  EXPECT_EQ(y->guncelleyici.genel_anahtar.size(), 44u);
  EXPECT_TRUE(y->guncelleyici.genel_anahtar.ends_with("="));
}

TEST(KabukYapilandirma, SayfasizVeyaSirasizTabloReddedilir) {
  Tablo sayfasiz{{"/a.js", "x"}};
  EXPECT_FALSE(zr::yapilandirma_olustur(sayfasiz.satirlar));
  // This table has the page, so only the order can refuse it: /a.js sorts before /index.html.
  Tablo sirasiz{{"/index.html", "x"}, {"/a.js", "y"}};
  EXPECT_FALSE(zr::yapilandirma_olustur(sirasiz.satirlar));
}

TEST(KabukIzinler, YalnizVerilenEklentiKomutlariGecer) {
  Tablo t{{"/index.html", "x"}};
  auto izinler = zr::yapilandirma_olustur(t.satirlar)->izinler;
  for (const char* izinli : {"plugin:window|close", "plugin:window|destroy", "plugin:window|set_title",
                             "plugin:process|exit", "plugin:process|restart", "plugin:event|listen",
                             "plugin:event|unlisten"})
    EXPECT_EQ(kabuk::eklenti_izin_hatasi(izinli, izinler), std::nullopt) << izinli;

  // A refusal names the permissions tied to a command and says none where there are none. The row
  // with a second bar shows that only the full name counts: close|x is not taken as close.
  struct Durum {
    const char* komut;
    const char* metin;
  } durumlar[] = {
      {"plugin:updater|check",
       "plugin:updater|check not allowed. Permissions associated with this command: updater:allow-check, updater:default"},
      {"plugin:updater|download_and_install",
       "plugin:updater|download_and_install not allowed. Permissions associated with this command: "
       "updater:allow-download-and-install, updater:default"},
      {"plugin:window|set_size", "plugin:window|set_size not allowed. Permissions associated with this command: none"},
      {"plugin:window|close|x", "plugin:window|close|x not allowed. Permissions associated with this command: none"},
      {"plugin:shell|open", "plugin:shell|open not allowed. Permissions associated with this command: none"},
  };
  for (auto& d : durumlar) EXPECT_EQ(kabuk::eklenti_izin_hatasi(d.komut, izinler), d.metin);
  // Nothing is granted without permissions.
  EXPECT_TRUE(kabuk::eklenti_izin_hatasi("plugin:window|destroy", {}));

  // The prefix must match exactly: an ordinary command name and a capital P both yield nothing.
  EXPECT_FALSE(kabuk::eklenti_komutu("veri_oku"));
  EXPECT_FALSE(kabuk::eklenti_komutu("Plugin:window|close"));
  auto e = kabuk::eklenti_komutu("plugin:process|restart");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->eklenti, "process");
  EXPECT_EQ(e->komut, "restart");
}

TEST(KabukIzinler, CagriAnahtariHerSureceYeniVeKarsilastirmaTamEslesir) {
  auto a = kabuk::cagri_anahtari_uret(), b = kabuk::cagri_anahtari_uret();
  EXPECT_EQ(a.size(), 64u);
  EXPECT_NE(a, b);
  EXPECT_TRUE(kabuk::anahtar_esit_mi(a, a));
  EXPECT_FALSE(kabuk::anahtar_esit_mi(a, b));
  // A correct beginning is not enough: 63 matching characters and the empty text both fail.
  EXPECT_FALSE(kabuk::anahtar_esit_mi(a, a.substr(0, 63)));
  EXPECT_FALSE(kabuk::anahtar_esit_mi(a, ""));
  // The key must stand in the script as a quoted literal and the placeholder must be gone, so the
  // two checks together show that it was substituted.
  auto betik = kabuk::onyukleme_betigi(a);
  EXPECT_NE(betik.find("'" + a + "'"), std::string::npos);
  EXPECT_EQ(betik.find("@ANAHTAR@"), std::string::npos);
}

TEST(KabukPencere, UzunBaslikUtf8SinirindaKisalir) {
  const auto n = kabuk::EN_UZUN_BASLIK;
  EXPECT_EQ(kabuk::pencere_basligi("Drovalis D Ezadez 2.12.2"), "Drovalis D Ezadez 2.12.2");
  EXPECT_EQ(kabuk::pencere_basligi(std::string(n, 'a')), std::string(n, 'a'));
  EXPECT_EQ(kabuk::pencere_basligi(std::string(32u << 20, 'a')), std::string(n, 'a'));
  // "ş" is two bytes and "€" three: a sequence that crosses the limit goes whole.
  EXPECT_EQ(kabuk::pencere_basligi(std::string(n - 1, 'a') + "ş"), std::string(n - 1, 'a'));
  // The first two bytes of € would fit and the third would not, so the whole character is dropped,
  // and with it the x that follows.
  EXPECT_EQ(kabuk::pencere_basligi(std::string(n - 2, 'a') + "€x"), std::string(n - 2, 'a'));
  EXPECT_EQ(kabuk::pencere_basligi(std::string(n - 3, 'a') + "€x"), std::string(n - 3, 'a') + "€");
}

TEST(KabukVarliklar, YolSorguyuYokSayarTurDogruBilinmeyen404) {
  // The font entry states its length, since a NUL inside the literal would otherwise end the
  // string after four bytes; the size check of 6 further down relies on it.
  Tablo t{{"/assets/index-abc.js", "console.log(1)"},
           {"/drovalis-kit/bilesenler.css", "a{}"},
           {"/drovalis-kit/yazi-tipleri/x.woff2", std::string("wOF2\0\1", 6)},
           {"/index.html", "<!doctype html><p>ÖKC</p>"},
           {"/manifest.webmanifest", "{}"}};
  auto sayfa = kabuk::varlik_yaniti(t.satirlar, "/index.html");
  EXPECT_EQ(sayfa.durum, 200);
  EXPECT_EQ(sayfa.govde, "<!doctype html><p>ÖKC</p>");
  EXPECT_EQ(sayfa.mime, "text/html; charset=utf-8");
  EXPECT_EQ(kabuk::varlik_yaniti(t.satirlar, "/").govde, sayfa.govde);

  auto css = kabuk::varlik_yaniti(t.satirlar, "/drovalis-kit/bilesenler.css?v=27");
  EXPECT_EQ(css.durum, 200);
  EXPECT_EQ(css.govde, "a{}");
  EXPECT_EQ(css.mime, "text/css; charset=utf-8");
  auto yazi = kabuk::varlik_yaniti(t.satirlar, "/drovalis-kit/yazi-tipleri/x.woff2");
  EXPECT_EQ(yazi.govde.size(), 6u);
  EXPECT_EQ(yazi.mime, "font/woff2");

  // Paths must match a table entry exactly: no folding of case, no resolving of dot segments, no
  // added leading slash and no folder listing.
  for (const char* yok : {"/index.htm", "/INDEX.HTML", "/drovalis-kit/../index.html", "index.html", "/assets/"})
    EXPECT_EQ(kabuk::varlik_yaniti(t.satirlar, yok).durum, 404) << yok;

  // The type comes from the extension of the last path segment alone; in /klasor.js/dosya the dot
  // belongs to the folder, so the file counts as having none and gets the generic type.
  struct {
    const char* yol;
    const char* mime;
  } turler[] = {{"/a.js", "text/javascript; charset=utf-8"},
                {"/a.svg", "image/svg+xml"},
                {"/a.png", "image/png"},
                {"/a.ico", "image/x-icon"},
                {"/a.json", "application/json"},
                {"/manifest.webmanifest", "application/manifest+json"},
                {"/LISANS.txt", "text/plain; charset=utf-8"},
                {"/uzantisiz", "application/octet-stream"},
                {"/klasor.js/dosya", "application/octet-stream"}};
  for (auto& d : turler) EXPECT_EQ(kabuk::mime_turu(d.yol), d.mime) << d.yol;
}

TEST(KabukVarliklar, BozukSikistirmaSunulmaz) {
  Tablo t{{"/index.html", "merhaba dünya"}};
  t.satirlar[0].ham_boyut += 1;  // the table lies about the size
  // The path exists, so the answer is 500 and not 404: the data unpacks to 14 bytes while the row
  // claims 15.
  EXPECT_EQ(kabuk::varlik_yaniti(t.satirlar, "/index.html").durum, 500);
  EXPECT_FALSE(kabuk::brotli_ac("bozuk veri", 10));
}

TEST(KabukHavuz, IslerKuyruktanSinirliIsParcacigiylaBiter) {
  kabuk::IsHavuzu havuz(3);
  std::mutex m;
  std::condition_variable cv;
  int biten = 0;
  for (int i = 0; i < 50; ++i)
    havuz.ekle([&] {
      // Notifying under the lock keeps the waiter from seeing the last count and leaving, which
      // would destroy cv, while notify_all is still running.
      std::lock_guard k(m);
      ++biten;
      cv.notify_all();
    });
  // A throwing task does not take a worker down.
  havuz.ekle([] { throw std::runtime_error("x"); });
  // An exception leaving a thread's function would end the whole process through std::terminate.
  // This task, queued after the throwing one, brings the total to 51; the throwing one adds
  // nothing.
  havuz.ekle([&] {
    std::lock_guard k(m);
    ++biten;
    cv.notify_all();
  });
  std::unique_lock k(m);
  // The predicate covers tasks that finished before the wait began; the time limit turns a lost
  // task into a failure instead of a hang.
  ASSERT_TRUE(cv.wait_for(k, std::chrono::seconds(10), [&] { return biten == 51; }));
}

}  // namespace

namespace {

// Keeps the first answer and counts all of them, so a command that answered twice shows up in sayi
// without hiding what it said first.
struct KayitCevap : kabuk::Cevaplayici {
  int sayi = 0;
  bool basarili = false;
  kabuk::Json deger;
  void coz(kabuk::Json d) override { kaydet(true, std::move(d)); }
  void reddet(kabuk::Json d) override { kaydet(false, std::move(d)); }
  void kaydet(bool b, kabuk::Json d) {
    if (sayi++ == 0) basarili = b, deger = std::move(d);
  }
};

// Records what the plugin commands did to the window and the process.
struct KayitHedef : kabuk::EklentiHedefi {
  bool surec = true;
  // Holds the calls in order as short words, with the argument after a colon, so a row can state
  // the full expected effect: exit with code 3 leaves cik:3.
  std::vector<std::string> eylemler;
  bool pencere_var_mi(std::string_view e) override { return e == "main"; }
  void kapatma_dinle(bool d) override { eylemler.push_back(d ? "dinle" : "birak"); }
  void pencereyi_kapat() override { eylemler.push_back("kapat"); }
  void pencereyi_yok_et() override { eylemler.push_back("yok-et"); }
  void baslik_ayarla(const std::string& b) override { eylemler.push_back("baslik:" + b); }
  bool surec_eklentisi_var() const override { return surec; }
  void cik(int kod) override { eylemler.push_back("cik:" + std::to_string(kod)); }
  void yeniden_baslat() override { eylemler.push_back("yeniden"); }
};

}  // namespace

// Refusals fall into three texts: wrong page or frame, malformed, wrong key. Where two faults
// meet, the row with a bad key and a subframe shows that the key is judged first. The frame flag
// must be a real boolean; a missing flag or a 1 counts as a subframe.
TEST(KabukIstek, DenetimSirasiVeReddinMetni) {
  const std::string anahtar(64, 'k');
  auto ileti = [&](kabuk::Json j) { return std::optional<std::string>(j.dump()); };
  const std::string cerceve = "IPC request refused: not from the application's main frame";
  const std::string bozuk = "IPC request refused: malformed request";
  const std::string gecersiz = "IPC request refused: invalid invoke key";
  struct Durum {
    const char* ne;
    bool sayfada;
    std::optional<std::string> ileti;
    std::string hata;  // empty: accepted
  } durumlar[] = {
      {"accepted", true, ileti({{"anahtar", anahtar}, {"ust", true}, {"komut", "veri_oku"}, {"argumanlar", {{"ad", "a"}}}}), ""},
      {"another page, even with the key", false, ileti({{"anahtar", anahtar}, {"ust", true}, {"komut", "veri_oku"}}), cerceve},
      {"not text", true, std::nullopt, bozuk},
      {"not JSON", true, std::string("{anahtar"), bozuk},
      {"JSON but no object", true, std::string("[1,2]"), bozuk},
      {"no key", true, ileti({{"ust", true}, {"komut", "veri_oku"}}), gecersiz},
      {"wrong key", true, ileti({{"anahtar", std::string(64, 'x')}, {"ust", true}, {"komut", "veri_oku"}}), gecersiz},
      {"key as a number", true, ileti({{"anahtar", 7}, {"ust", true}, {"komut", "veri_oku"}}), gecersiz},
      {"key checked before the frame", true, ileti({{"anahtar", "x"}, {"ust", false}, {"komut", "veri_oku"}}), gecersiz},
      {"from a subframe", true, ileti({{"anahtar", anahtar}, {"ust", false}, {"komut", "veri_oku"}}), cerceve},
      {"frame flag missing", true, ileti({{"anahtar", anahtar}, {"komut", "veri_oku"}}), cerceve},
      {"frame flag not a boolean", true, ileti({{"anahtar", anahtar}, {"ust", 1}, {"komut", "veri_oku"}}), cerceve},
      {"no command", true, ileti({{"anahtar", anahtar}, {"ust", true}}), bozuk},
      {"command not text", true, ileti({{"anahtar", anahtar}, {"ust", true}, {"komut", 3}}), bozuk},
  };
  for (auto& d : durumlar) {
    auto s = kabuk::istegi_denetle(d.sayfada, d.ileti, anahtar);
    if (d.hata.empty()) {
      ASSERT_TRUE(s) << d.ne << ": " << s.error();
      EXPECT_EQ(s->komut, "veri_oku");
      EXPECT_EQ(s->argumanlar, (kabuk::Json{{"ad", "a"}}));
    } else {
      EXPECT_EQ(s, std::unexpected(d.hata)) << d.ne;
    }
  }
  // Without an argumanlar member the command still gets an empty object, not null.
  auto argumansiz = kabuk::istegi_denetle(true, ileti({{"anahtar", anahtar}, {"ust", true}, {"komut", "veri_koku"}}), anahtar);
  ASSERT_TRUE(argumansiz);
  EXPECT_EQ(argumansiz->argumanlar, kabuk::Json::object());
}

// Long texts travel beside the JSON instead of inside it. The ekler member maps an argument name
// to a text's place, counted from 1: with the texts bir and iki, icerik at 2 and ek at 1 give
// icerik the value iki and ek the value bir. Each text must be named exactly once, so a leftover,
// a repeat, place 0 or a place past the end refuses the whole request as malformed.
TEST(KabukIstek, UzunMetinlerIsteginYanindanArgumanaGecer) {
  const std::string anahtar(64, 'k');
  const std::string bozuk = "IPC request refused: malformed request";
  auto istek = [&](kabuk::Json argumanlar, kabuk::Json ekler) {
    kabuk::Json j{{"anahtar", anahtar}, {"ust", true}, {"komut", "yedek_yaz"}, {"argumanlar", std::move(argumanlar)}};
    if (!ekler.is_null()) j["ekler"] = std::move(ekler);
    return j.dump();
  };
  // Quotes, a backslash, a newline and a two-byte letter show that the text arrives byte for byte
  // and is not read as JSON.
  const std::string uzun = "{\"a\":\"ş\\\"\"}\n" + std::string(70000, 'x');
  struct Durum {
    const char* ne;
    std::string ileti;
    std::vector<std::string_view> ekler;
    kabuk::Json beklenen;  // null: refused as malformed
  } durumlar[] = {
      {"one text", istek({{"ad", "a.vzr"}}, {{"icerik", 1}}), {uzun}, {{"ad", "a.vzr"}, {"icerik", uzun}}},
      {"two texts, in any order", istek({{"ad", "a"}}, {{"icerik", 2}, {"ek", 1}}), {"bir", "iki"},
       {{"ad", "a"}, {"icerik", "iki"}, {"ek", "bir"}}},
      {"the text replaces a value of the same name", istek({{"icerik", 5}}, {{"icerik", 1}}), {"m"}, {{"icerik", "m"}}},
      {"no texts, no member", istek({{"ad", "a"}}, nullptr), {}, {{"ad", "a"}}},
      {"texts the request does not name", istek({{"ad", "a"}}, nullptr), {"m"}, nullptr},
      {"a text left over", istek({{"ad", "a"}}, {{"icerik", 1}}), {"m", "n"}, nullptr},
      {"a place named twice", istek({}, {{"icerik", 1}, {"ek", 1}}), {"m", "n"}, nullptr},
      {"place 0", istek({}, {{"icerik", 0}}), {"m"}, nullptr},
      {"a place past the texts", istek({}, {{"icerik", 2}}), {"m"}, nullptr},
      {"a negative place", istek({}, {{"icerik", -1}}), {"m"}, nullptr},
      {"a place that is text", istek({}, {{"icerik", "1"}}), {"m"}, nullptr},
      {"places that are no object", istek({}, {1}), {"m"}, nullptr},
      {"arguments that are no object", istek({1, 2}, {{"icerik", 1}}), {"m"}, nullptr},
  };
  for (auto& d : durumlar) {
    auto s = kabuk::istegi_denetle(true, d.ileti, anahtar, d.ekler);
    if (d.beklenen.is_null()) {
      EXPECT_EQ(s, std::unexpected(bozuk)) << d.ne;
    } else {
      ASSERT_TRUE(s) << d.ne << ": " << s.error();
      EXPECT_EQ(s->argumanlar, d.beklenen) << d.ne;
    }
  }
  // The key and the frame are checked first, whatever travels beside.
  auto yabanci = kabuk::istegi_denetle(true, kabuk::Json{{"anahtar", "x"}, {"ust", true}, {"komut", "k"}, {"ekler", 7}}.dump(),
                                       anahtar, {"m"});
  EXPECT_EQ(yabanci, std::unexpected(std::string("IPC request refused: invalid invoke key")));
}

TEST(KabukEklentiler, KomutlarIzinTablosundanCalisir) {
  Tablo t{{"/index.html", "x"}};
  auto izinler = zr::yapilandirma_olustur(t.satirlar)->izinler;
  // Some rows fix a default. Without a label the main window is meant, while a label that is not
  // text matches no window. Listening to another event succeeds and does nothing. An exit code
  // that is not a number becomes 0.
  struct Durum {
    const char* komut;
    kabuk::Json argumanlar;
    bool basarili;
    kabuk::Json deger;
    std::vector<std::string> eylemler;
    // Only one restart row sets this false: the permission exists, but without the process plugin
    // the answer has the same form as for a command with no permissions.
    bool surec = true;
  } durumlar[] = {
      {"plugin:event|listen", {{"olay", "pencere-kapatma-istegi"}}, true, nullptr, {"dinle"}},
      {"plugin:event|unlisten", {{"olay", "pencere-kapatma-istegi"}}, true, nullptr, {"birak"}},
      {"plugin:event|listen", {{"olay", "baska"}}, true, nullptr, {}},
      {"plugin:event|listen", kabuk::Json::object(), false,
       "invalid args `olay` for command `listen`: command listen missing required key olay", {}},
      {"plugin:event|unlisten", {{"olay", 1}}, false,
       "invalid args `olay` for command `unlisten`: command unlisten missing required key olay", {}},
      {"plugin:window|close", kabuk::Json::object(), true, nullptr, {"kapat"}},
      {"plugin:window|destroy", {{"label", "main"}}, true, nullptr, {"yok-et"}},
      {"plugin:window|destroy", {{"label", "baska"}}, false, "window not found", {}},
      {"plugin:window|close", {{"label", 5}}, false, "window not found", {}},
      {"plugin:window|set_title", {{"title", "Başlık"}}, true, nullptr, {"baslik:Başlık"}},
      {"plugin:window|set_title", {{"baslik", "x"}}, false,
       "invalid args `title` for command `set_title`: command set_title missing required key title", {}},
      {"plugin:process|exit", {{"code", 3}}, true, nullptr, {"cik:3"}},
      {"plugin:process|exit", {{"code", "3"}}, true, nullptr, {"cik:0"}},
      {"plugin:process|restart", kabuk::Json::object(), true, nullptr, {"yeniden"}},
      {"plugin:process|restart", kabuk::Json::object(), false,
       "plugin:process|restart not allowed. Permissions associated with this command: none", {}, false},
      {"plugin:updater|check", kabuk::Json::object(), false,
       "plugin:updater|check not allowed. Permissions associated with this command: updater:allow-check, updater:default", {}},
      {"plugin:window|set_size", kabuk::Json::object(), false,
       "plugin:window|set_size not allowed. Permissions associated with this command: none", {}},
  };
  // Each row gets a fresh target and reply, so eylemler shows that row alone.
  for (auto& d : durumlar) {
    KayitHedef hedef;
    hedef.surec = d.surec;
    KayitCevap cevap;
    kabuk::eklenti_komutunu_calistir(hedef, izinler, d.komut, d.argumanlar, cevap);
    // The count must be 1 for refusals too: zero would mean a caller left without an answer.
    EXPECT_EQ(cevap.sayi, 1) << d.komut << " " << d.argumanlar;
    EXPECT_EQ(cevap.basarili, d.basarili) << d.komut << " " << d.argumanlar;
    EXPECT_EQ(cevap.deger, d.deger) << d.komut << " " << d.argumanlar;
    EXPECT_EQ(hedef.eylemler, d.eylemler) << d.komut << " " << d.argumanlar;
  }
  // Without the permission nothing runs.
  KayitHedef hedef;
  KayitCevap cevap;
  kabuk::eklenti_komutunu_calistir(hedef, {}, "plugin:window|destroy", kabuk::Json::object(), cevap);
  EXPECT_FALSE(cevap.basarili);
  // The refusal must come before the effect: an error answer could not bring back a destroyed
  // window.
  EXPECT_TRUE(hedef.eylemler.empty());
}
