/*
 * Drives an update through check, download and install, using a scripted updater and a temporary
 * root folder, and compares the exact texts that come back. A successful check leaves the verified
 * release in durum.icerik, the download adds its bytes to that entry, and the install needs both,
 * so the tests call the steps in that order. The entry is shared by all three steps and is read
 * here under durum.kilit. Accepted sequence numbers and revocations live in files under klasor().
 * Smaller tests cover version comparison, the installer file and the endpoint document.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <condition_variable>
#include <thread>

#include "guncelleme/guncelleme_komutlari.hpp"
#include "guncelleme/imza_durumu_dosyalari.hpp"
#include "kabuk/arayuz.hpp"
#include "kabuk/yanit_metni.hpp"
#include "imza_yardimci.hpp"
#include "veri_gecici_kok.hpp"

namespace {

using zr::Json;
using zr_test::ImzaDuzenegi;
using zr_test::SIMDI;
namespace fs = std::filesystem;

// Parts compare as numbers, so 2.12.10 beats 2.12.9. When one version is a prefix of the other the
// longer one is newer: 2.12.0 beats 2.12, but not the reverse, so missing parts do not count as
// zero. Leading v letters and a plus before a part are accepted. A text that cannot be read on
// either side yields false, and so does 18446744073709551616, one more than a 64-bit unsigned part
// can hold.
TEST(Surum, KarsilastirmaKendiKuralimizla) {
  struct {
    const char *aday, *gecerli;
    bool yeni;
  } tablo[] = {
      {"2.13", "2.12.9", true},      {"2.12", "2.12.0", false},   {"2.12.0", "2.12", true},
      {"2.12.10", "2.12.9", true},   {"2.12.2", "2.12.2", false}, {"v2.12.3", "2.12.2", true},
      {"2.12.3", "vv2.12.2", true},  {"+2.+13", "2.12", true},    {"2.13.0-beta", "2.12", false},
      {"2..13", "2.12", false},      {"", "2.12", false},         {"2.13", "2.x", false},
      {"18446744073709551616", "1", false}, {"18446744073709551615", "1", true}, {"1.2", "1.10", false},
  };
  for (const auto& t : tablo) EXPECT_EQ(zr::surum_daha_yeni(t.aday, t.gecerli), t.yeni) << t.aday << " / " << t.gecerli;
}

// The updater as a script: what the check finds, what the download delivers, what the install does.
struct SahteGuncelleyici : zr::Guncelleyici {
  // The default is a successful check that found no release, which is different from an error.
  zr::SonucT<std::optional<zr::Yayin>> bulunan = std::optional<zr::Yayin>();
  // Chunk sizes reported to the callback; by default they add up to toplam, 3 + 4 = 7.
  std::vector<std::size_t> parcalar = {3, 4};
  std::uint64_t toplam = 7;
  std::optional<std::string> indirme_hatasi;
  // Runs after the chunks are reported and before the download returns, so a test can change the
  // shared state while a download is still open.
  std::function<void()> indirme_sirasinda;
  std::optional<std::string> kurulum_hatasi;
  std::vector<std::string> kurulanlar;

  zr::SonucT<std::optional<zr::Yayin>> denetle() override { return bulunan; }
  zr::SonucT<std::string> indir(const zr::Yayin& y, const std::function<void(std::size_t, std::uint64_t)>& parca) override {
    for (auto p : parcalar) parca(p, toplam);
    if (indirme_sirasinda) indirme_sirasinda();
    if (indirme_hatasi) return std::unexpected(*indirme_hatasi);
    return "kurulum-" + y.surum;
  }
  zr::Sonuc kur(const zr::Yayin&, const std::string& baytlar) override {
    // Recorded before the scripted failure is returned, so a failed install shows up here too and
    // an empty list proves that kur was not reached.
    kurulanlar.push_back(baytlar);
    if (kurulum_hatasi) return std::unexpected(*kurulum_hatasi);
    return {};
  }
};

class GuncellemeKomutlari : public zr_test::GeciciKok {
 protected:
  ImzaDuzenegi d;
  zr::GuncellemeDurumu durum;
  SahteGuncelleyici g;
  fs::path klasor() { return zr::guncelleme_klasoru(kok); }
  // The table holds the public halves of the keys that d signs with, under the ids its manifests
  // name; a manifest signed by another key would not verify against it.
  std::vector<zr::KokAnahtari> tablo() const {
    return {{"vt-2026-10", zr::AnahtarTuru::Ana, d.ana.pem()}, {"vt-yedek-2026-11", zr::AnahtarTuru::Yedek, d.yedek.pem()}};
  }
  zr::Yayin yayin(Json belge, std::string surum = "2.12.3") {
    zr::Yayin y;
    y.surum = std::move(surum);
    // The running version is fixed, so the default 2.12.3 counts as newer and a release of 2.12.2
    // does not.
    y.gecerli_surum = "2.12.2";
    y.notlar = "Notlar";
    y.belge = std::move(belge);
    return y;
  }
  Json bildirim(std::int64_t sira = 14, std::string surum = "2.12.3") {
    Json b = d.bildirim_govdesi(sira, surum);
    // Both fields are set before kok_bildirimi signs the body; added afterwards they would break
    // the signature.
    b["pub_date"] = "2026-09-20T10:00:00Z";
    b["surumler"] = {{{"surum", surum}}};
    return d.kok_bildirimi(b);
  }
  // Returns the text for the page and whatever the check wrote to stderr. The HATA prefix keeps an
  // error apart from a plain null answer.
  std::pair<std::string, std::string> denetle() {
    // Google Test allows one stderr capture at a time, so the capture is closed before either
    // return.
    testing::internal::CaptureStderr();
    auto s = zr::guncelleme_denetle(durum, g, klasor(), tablo(), SIMDI);
    std::string gunluk = testing::internal::GetCapturedStderr();
    // The text the page gets, as the command's row hands it to the channel.
    if (!s) return {"HATA " + s.error(), gunluk};
    return {s->is_null() ? "null" : kabuk::yanit_metni(kabuk::ham_json(zr::guncelleme_bilgisi_metni(*s))), gunluk};
  }
  // Takes the lock itself, so call it only where the test does not already hold kilit.
  bool dolu() {
    std::lock_guard k(durum.kilit);
    return durum.icerik.has_value();
  }
};

TEST_F(GuncellemeKomutlari, DenetimYanitlariVeDurum) {
  const std::string BASARI =
      R"({"surum":"2.12.3","tarih":"2026-09-20T10:00:00Z","notlar":"Notlar","surumler":[{"surum":"2.12.3"}]})";
  // The version is removed before signing, so the signature holds and the check gets as far as
  // comparing versions; the message then shows an empty manifest version.
  Json surumsuz = d.bildirim_govdesi();
  surumsuz.erase("version");
  struct {
    const char* ad;
    zr::SonucT<std::optional<zr::Yayin>> bulunan;
    std::string yanit;
    bool dolu;
  } tablo[] = {
      {"geçerli", yayin(bildirim()), BASARI, true},
      {"güncelleyici hatası: durum olduğu gibi kalır", std::unexpected(std::string("Network error: x")), "HATA Network error: x", true},
      {"yayın yok", std::optional<zr::Yayin>(), "null", false},
      {"çalışan sürümün kendisi", yayin(bildirim(14, "2.12.2"), "2.12.2"), "null", false},
      {"okunamayan sürüm", yayin(bildirim(14, "2.13.0-beta"), "2.13.0-beta"), "null", false},
      {"eski sıra", yayin(bildirim(13)), "HATA Güncelleme doğrulanamadı: SIRA_ESKI (sira 13 ≤ son kabul edilen 13)", false},
      {"bildirimde v önekli sürüm", yayin(bildirim(14, "v2.12.3")), R"({"surum":"2.12.3","tarih":"2026-09-20T10:00:00Z","notlar":"Notlar","surumler":[{"surum":"v2.12.3"}]})", true},
      {"bildirim başka sürümün", yayin(bildirim(14, "2.13.1"), "2.13.0"),
       "HATA Güncelleme doğrulanamadı: SURUM_UYUSMUYOR (bildirim 2.13.1, kurulacak 2.13.0)", false},
      {"bildirimde sürüm yok", yayin(d.kok_bildirimi(surumsuz)), "HATA Güncelleme doğrulanamadı: SURUM_UYUSMUYOR (bildirim , kurulacak 2.12.3)", false},
  };
  for (auto& t : tablo) {
    {
      // Each row starts with an entry for 9.9, so dolu tells whether the check kept, replaced or
      // cleared it: an updater error keeps it, a null answer or a rejected manifest clears it. The
      // lock ends with this block because dolu() takes it again below.
      std::lock_guard k(durum.kilit);
      durum.icerik = zr::BekleyenGuncelleme{yayin(Json::object(), "9.9"), {}, std::string("eski")};
    }
    g.bulunan = t.bulunan;
    EXPECT_EQ(denetle().first, t.yanit) << t.ad;
    EXPECT_EQ(dolu(), t.dolu) << t.ad;
  }
  // A successful check replaces what the state held, bytes included.
  g.bulunan = yayin(bildirim());
  denetle();
  std::lock_guard k(durum.kilit);
  EXPECT_FALSE(durum.icerik->indirilen);
  // The raised number waits in the candidate state. Several rows above pass with the same 14,
  // which shows that a check alone does not store it as accepted.
  EXPECT_EQ(durum.icerik->aday_durum.siralar.at("vt-2026-10"), 14u);
}

TEST_F(GuncellemeKomutlari, BozukDurumDosyasiDenetimiDurdururVeYazilmaz) {
  // A sequence number of 0 is not a valid record. The check must stop here although the release is
  // good, and must leave the file byte for byte as it was, since replacing it would lose the
  // recorded floor.
  yaz(klasor() / "imza-durumu.json", R"({"siralar":{"vt-2026-10":0}})");
  g.bulunan = yayin(bildirim());
  EXPECT_EQ(denetle().first, "HATA Güncelleme doğrulanamadı: DURUM_BOZUK: siralar geçersiz kayıt içeriyor");
  EXPECT_EQ(oku(klasor() / "imza-durumu.json"), R"({"siralar":{"vt-2026-10":0}})");
  EXPECT_FALSE(dolu());
}

TEST_F(GuncellemeKomutlari, IptalListesiReddedilenBildirimdeDeSaklanir) {
  Json b = d.bildirim_govdesi(13);  // rejected: SIRA_ESKI
  // The list goes in before the manifest is signed and carries its own signature from the backup
  // root, so it can be accepted while the manifest around it is refused.
  b["iptal_listesi"] = d.yedek.imzali(zr::IPTAL_LISTESI_ONEKI, d.liste_govdesi(4, {"yk-eski", "yk-cok-eski"}), "vt-yedek-2026-11");
  g.bulunan = yayin(d.kok_bildirimi(b));
  auto [yanit, gunluk] = denetle();
  EXPECT_EQ(yanit, "HATA Güncelleme doğrulanamadı: SIRA_ESKI (sira 13 ≤ son kabul edilen 13)");
  EXPECT_EQ(gunluk, "[güncelleme] iptal listesi sırası 4. saklandı; iptal edilen yayın anahtarları: "
                    "[\"vt-yedek-2026-10\", \"yk-cok-eski\", \"yk-eski\"]\n");
  auto saklanan = zr::durum_oku(klasor());
  EXPECT_EQ(saklanan.iptal_listesi_siralar.at("vt-yedek-2026-11"), 4u);
  // Only the list was stored: the refused manifest leaves the accepted number at 13.
  EXPECT_TRUE(saklanan.siralar.size() == 1 && saklanan.siralar.at("vt-2026-10") == 13);
  // The same list again changes nothing and logs nothing.
  EXPECT_EQ(denetle().second, "");
}

TEST_F(GuncellemeKomutlari, IndirmeIlerlemeVeSira) {
  std::vector<std::string> iletiler;
  auto kaydet = [&](const Json& j) { iletiler.push_back(j.dump()); };
  auto indir = [&] {
    auto s = zr::guncelleme_indir(durum, g, kaydet);
    return s ? std::string("null") : s.error();
  };
  EXPECT_EQ(indir(), "Önce güncellemeleri denetleyin");
  EXPECT_TRUE(iletiler.empty());
  // The install has two separate refusals, one for no checked release and one, further down, for a
  // release without bytes.
  EXPECT_EQ(zr::guncelleme_kur(durum, g, klasor()).error(), "Önce güncellemeleri denetleyin");

  g.bulunan = yayin(bildirim());
  denetle();
  EXPECT_EQ(zr::guncelleme_kur(durum, g, klasor()).error(), "Önce güncellemeyi indirin");

  g.indirme_hatasi = "Download request failed with status: 404";
  EXPECT_EQ(indir(), "Download request failed with status: 404");
  {
    // A failed download keeps the checked release, so the download can be repeated without a new
    // check.
    std::lock_guard k(durum.kilit);
    EXPECT_FALSE(durum.icerik->indirilen);
  }
  g.indirme_hatasi.reset();
  iletiler.clear();
  g.toplam = 0;  // no Content-Length
  EXPECT_EQ(indir(), "null");
  // The messages carry running totals, not chunk sizes: 3, then 3 + 4 = 7. An unknown length is
  // passed on as 0.
  EXPECT_EQ(iletiler, (std::vector<std::string>{R"({"inen":3,"toplam":0})", R"({"inen":7,"toplam":0})"}));

  // A check during the download finds another version: the bytes are dropped.
  g.indirme_sirasinda = [&] {
    // The nested check replaces the entry while the old download is open. Bytes of 2.12.3 must not
    // end up under the 2.12.4 entry, or the install would pair them with the wrong release.
    g.bulunan = yayin(bildirim(15, "2.12.4"), "2.12.4");
    denetle();
  };
  EXPECT_EQ(indir(), "Güncelleme bilgisi değişti; yeniden denetleyin");
  std::lock_guard k(durum.kilit);
  EXPECT_EQ(durum.icerik->guncelleme.surum, "2.12.4");
  EXPECT_FALSE(durum.icerik->indirilen);
}

TEST_F(GuncellemeKomutlari, KurulumBekleyenDurumuYazar) {
  g.bulunan = yayin(bildirim());
  denetle();
  // The progress callback may be null.
  ASSERT_TRUE(zr::guncelleme_indir(durum, g, nullptr));

  // The pending file cannot be written: nothing is started.
  fs::create_directories(klasor() / "imza-durumu-bekleyen.tmp");
  // A directory now occupies the temporary file's path, so the file cannot be opened for writing.
  auto s = zr::guncelleme_kur(durum, g, klasor());
  ASSERT_FALSE(s);
  EXPECT_TRUE(s.error().starts_with("Yazılamadı: ")) << s.error();
  EXPECT_TRUE(g.kurulanlar.empty());
  fs::remove_all(klasor() / "imza-durumu-bekleyen.tmp");

  // The installer fails: its text, and the pending file goes.
  g.kurulum_hatasi = "Permission denied (os error 13)";
  EXPECT_EQ(zr::guncelleme_kur(durum, g, klasor()).error(), "Permission denied (os error 13)");
  EXPECT_FALSE(fs::exists(klasor() / "imza-durumu-bekleyen.json"));

  g.kurulum_hatasi.reset();
  EXPECT_TRUE(zr::guncelleme_kur(durum, g, klasor()));
  // back() is needed because the failed attempt above was recorded as well.
  EXPECT_EQ(g.kurulanlar.back(), "kurulum-2.12.3");
  // The pending record ties the candidate state to the version being installed: number 14 instead
  // of the accepted 13, plus the revoked ids.
  EXPECT_EQ(oku(klasor() / "imza-durumu-bekleyen.json"),
            R"({"durum":{"iptal":["vt-yedek-2026-10"],"siralar":{"vt-2026-10":14}},"surum":"2.12.3"})");
  EXPECT_TRUE(dolu());  // install only reads the state
}

TEST_F(GuncellemeKomutlari, KurulumDosyasiTamYazilincaCalistirilabilir) {
  fs::path baslatilan;
  mode_t kip = 0;
  // The callback stands in for the launch, so the path and mode are sampled at the moment the
  // program would start.
  auto s = zr::kurulumu_yaz_ve_baslat(klasor(), "#!/bin/sh\n", [&](const fs::path& p) -> zr::Sonuc {
    baslatilan = p;
    struct stat st;
    ::stat(p.c_str(), &st);
    // The mask drops the file type bits and leaves the permissions.
    kip = st.st_mode & 0777;
    return {};
  });
  ASSERT_TRUE(s);
  EXPECT_EQ(baslatilan, klasor() / "d-ezadez-kurulum");
  EXPECT_EQ(kip, 0700u);
  EXPECT_FALSE(fs::exists(klasor() / "d-ezadez-kurulum.tmp"));
}

TEST(EndpointBelgesi, PlatformKaydi) {
  auto y = zr::endpoint_belgesini_coz(
      R"({"version":"v2.12.3","notes":"n","platforms":{"linux-x86_64":{"url":"https://a.example/k","signature":"c2ln"}}})", "2.12.2");
  ASSERT_TRUE(y);
  // The leading v is stripped, so later comparisons and texts use the bare number.
  EXPECT_EQ(y->surum, "2.12.3");
  EXPECT_EQ(y->adres, "https://a.example/k");
  EXPECT_EQ(y->imza, "c2ln");
  EXPECT_EQ(y->notlar, "n");
  // Each document gets one step further than the one before: object, version, platform, https
  // address, signature.
  const std::pair<const char*, const char*> hatalar[] = {
      {"[]", "The update response is not a JSON object"},
      {R"({"platforms":{}})", "The update response has no valid `version`"},
      {R"({"version":"1","platforms":{"windows-x86_64":{}}})", "The platform `linux-x86_64` was not found in the response `platforms` object"},
      {R"({"version":"1","platforms":{"linux-x86_64":{"url":"http://a.example/k","signature":"s"}}})", "The platform entry has no https `url`"},
      {R"({"version":"1","platforms":{"linux-x86_64":{"url":"https://a.example/k"}}})", "The platform entry has no `signature`"},
  };
  for (auto [metin, hata] : hatalar) EXPECT_EQ(zr::endpoint_belgesini_coz(metin, "1").error(), hata) << metin;
}

}  // namespace
