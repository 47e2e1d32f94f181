// The older programs' folders: under a test Wine prefix, with real links, a real foreign owner
// (when the test may chown; else the running user is stood in for) and a real trash.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "main/eski_komutlari.hpp"
#include "main/komut_isleyici.hpp"
#include "platform/eski_erisim.hpp"
#include "sahte_kabuk.hpp"
#include "veri_gecici_kok.hpp"

namespace {

namespace fs = std::filesystem;
using kabuk::Json;

// Used in two ways: as the new owner when the test may chown, and otherwise as the user the
// process is taken to be.
constexpr uid_t BASKA_KULLANICI = 65534;

class EskiKlasorler : public zr_test::GeciciKok {
 protected:
  // Points the Wine prefix into the temporary folder, so that C:\Munelka means
  // onek/drive_c/Munelka and no real installation is touched.
  void SetUp() override {
    GeciciKok::SetUp();
    onek = taban / "ev" / ".wine-sinama";
    ::setenv("WINEPREFIX", onek.c_str(), 1);
    munelka = onek / "drive_c" / "Munelka";
    selvora = onek / "drive_c" / "Selvora";
  }
  void TearDown() override {
    ::unsetenv("WINEPREFIX");
    // Both the environment variable and this override belong to the whole process, so they would
    // leak into the next test if left set.
    platform::calisan_kullaniciyi_sinamada_degistir(std::nullopt);
    GeciciKok::TearDown();
  }
  // Makes `yol` another user's: a real chown where allowed, else the running user is changed.
  void baskasinin_yap(const fs::path& yol) {
    // The two branches differ in reach: as root only `yol` changes owner, while the other branch
    // makes every file of the test look foreign.
    if (::geteuid() == 0) {
      // lchown acts on a link itself rather than on its target.
      ASSERT_EQ(::lchown(yol.c_str(), BASKA_KULLANICI, BASKA_KULLANICI), 0);
    } else {
      platform::calisan_kullaniciyi_sinamada_degistir(BASKA_KULLANICI);
    }
  }
  // Two documents in `veri` are good; the others each break one rule of the reader: capitals in
  // the extension, bytes that are not UTF-8, another extension, and a folder with a document's
  // name. The two other folders hold plain files for copying.
  void munelka_kur() {
    yaz(munelka / "veri" / "ayarlar.json", R"({"firmaAdi":"Eski Dükkan"})");
    yaz(munelka / "veri" / "zraporlari-2025.json", "[]");
    yaz(munelka / "veri" / "NOT.JSON", "{}");
    yaz(munelka / "veri" / "bozuk.json", std::string("\xff\xfe", 2));
    yaz(munelka / "veri" / "notlar.txt", "x");
    fs::create_directories(munelka / "veri" / "klasor.json");
    yaz(munelka / "yedekler" / "a.kvl", "A");
    yaz(munelka / "yedekler" / "b.kvl", "B");
    yaz(munelka / "gonderilecek" / "ocak.xls", "X");
  }
  fs::path onek, munelka, selvora;
};

TEST_F(EskiKlasorler, TaramaYalnizcaVeriKlasoruOlanKendiKlasorunuListeler) {
  EXPECT_EQ(zr::eski_kokleri_tara(), Json::array());  // neither exists
  yaz(selvora / "yedekler" / "x.tvl", "x");            // no veri: not listed
  munelka_kur();
  // The scan counts 3 documents here, while the reading command returns only 2 from the same
  // folder, so the count does not promise readable contents.
  Json beklenen = Json::array({{{"yol", "C:\\Munelka"}, {"tur", "genel"}, {"ad", "Munelka"},
                                {"veri_dosyasi", 3}, {"yedek", 2}, {"gonderilecek", 1}}});
  EXPECT_EQ(zr::eski_kokleri_tara(), beklenen);

  // An empty `veri` is enough to be listed. Its backup from above is then counted as well.
  fs::create_directories(selvora / "veri");
  auto liste = zr::eski_kokleri_tara();
  // ASSERT rather than EXPECT, since the lines below index into the list.
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0]["yol"], "C:\\Selvora");  // table order
  EXPECT_EQ(liste[0]["tur"], "akaryakit");
  EXPECT_EQ(liste[0]["yedek"], 1);
}

TEST_F(EskiKlasorler, SahipDenetimiBagRedderBaskasiniReddederKendiniKabulEder) {
  munelka_kur();
  fs::create_directories(taban / "baska-yer" / "veri");
  yaz(taban / "baska-yer" / "veri" / "firmalar.json", "{}");
  fs::create_directories(selvora.parent_path());
  // The link leads to the user's own folder with a valid `veri` inside, so the link itself is the
  // only thing left to refuse.
  fs::create_directory_symlink(taban / "baska-yer", selvora);
  const std::string sahip(zr::SAHIP_HATASI);

  EXPECT_TRUE(zr::sahibi_guvenilir_mi(munelka));
  EXPECT_TRUE(zr::sahibi_guvenilir_mi(munelka / "veri" / "ayarlar.json"));
  EXPECT_FALSE(zr::sahibi_guvenilir_mi(selvora));
  // A path that does not exist gives false too, not an error.
  EXPECT_FALSE(zr::sahibi_guvenilir_mi(onek / "drive_c" / "yok"));

  // A link at the table's place: not listed, every command refuses it.
  auto liste = zr::eski_kokleri_tara();
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0]["yol"], "C:\\Munelka");
  EXPECT_EQ(zr::eski_kok_dosyalari("C:\\Selvora"), std::unexpected(sahip));
  EXPECT_EQ(zr::eski_klasoru_kopyala("C:\\Selvora", "yedekler"), std::unexpected(sahip));
  EXPECT_EQ(zr::eski_koku_geri_donusume_tasi("C:\\Selvora"), std::unexpected(sahip));
  // The refused move to the trash must not have reached through the link and taken the target.
  EXPECT_TRUE(fs::exists(taban / "baska-yer" / "veri" / "firmalar.json"));

  // A document that is a link to a file elsewhere is left out, not followed.
  yaz(taban / "gizli.json", "\"sır\"");
  // The target is valid JSON and belongs to the same user, so nothing but being a link can keep it
  // out.
  fs::create_symlink(taban / "gizli.json", munelka / "veri" / "bag.json");
  auto d = zr::eski_kok_dosyalari("C:\\Munelka");
  ASSERT_TRUE(d) << d.error();
  EXPECT_FALSE(d->contains("bag.json"));

  // Another user's folder: not listed, refused.
  baskasinin_yap(munelka);
  EXPECT_FALSE(zr::sahibi_guvenilir_mi(munelka));
  // Empty because Selvora is still a link and Munelka now has a foreign owner.
  EXPECT_EQ(zr::eski_kokleri_tara(), Json::array());
  EXPECT_EQ(zr::eski_kok_dosyalari("C:\\Munelka"), std::unexpected(sahip));
  EXPECT_EQ(zr::eski_klasoru_kopyala("C:\\Munelka", "yedekler"), std::unexpected(sahip));
}

TEST_F(EskiKlasorler, BaskasininDosyasiOkunmazKopyalanmaz) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a chown; the folder case covers the seam";
  munelka_kur();
  ASSERT_EQ(::chown((munelka / "veri" / "ayarlar.json").c_str(), BASKA_KULLANICI, BASKA_KULLANICI), 0);
  ASSERT_EQ(::chown((munelka / "yedekler" / "a.kvl").c_str(), BASKA_KULLANICI, BASKA_KULLANICI), 0);
  auto d = zr::eski_kok_dosyalari("C:\\Munelka");
  ASSERT_TRUE(d) << d.error();
  EXPECT_FALSE(d->contains("ayarlar.json"));
  // b.kvl is copied and a.kvl is passed over: one foreign file lowers the count but does not fail
  // the whole copy.
  EXPECT_EQ(zr::eski_klasoru_kopyala("C:\\Munelka", "yedekler"), 1u);
  EXPECT_FALSE(fs::exists(kok / "yedekler" / "a.kvl"));
}

// The path from the caller is matched against the table as text, not resolved as a path. Spellings
// that lead to the same folder, such as a trailing backslash, forward slashes or a detour through
// "..", are therefore refused by all three commands.
TEST_F(EskiKlasorler, YalnizcaTablonunYazimiKabulEdilir) {
  munelka_kur();
  const std::string bilinmeyen(zr::BILINMEYEN_KAYNAK);
  // Kept in a named variable because the loop below holds its c_str(). It is the folder's true
  // place on disk, and even that is refused.
  const std::string gercek_yol = (onek / "drive_c" / "Munelka").string();
  for (const char* yol : {"C:\\Munelka\\", "C:/Munelka", "C:\\Munelka\\veri", "C:\\\\Munelka", " C:\\Munelka",
                          "C:\\Munelka ", "D:\\Munelka", "C:\\Munelka\\..\\Munelka", "Munelka",
                          gercek_yol.c_str(), "", "C:\\MÜNELKA", "C:\\Drovalis"}) {
    EXPECT_EQ(zr::eski_kok_dosyalari(yol), std::unexpected(bilinmeyen)) << yol;
    EXPECT_EQ(zr::eski_klasoru_kopyala(yol, "yedekler"), std::unexpected(bilinmeyen)) << yol;
    EXPECT_EQ(zr::eski_koku_geri_donusume_tasi(yol), std::unexpected(bilinmeyen)) << yol;
  }
  // The case of ASCII letters is the one freedom allowed; the Ü in the list above shows that other
  // letters are not folded.
  for (const char* yol : {"C:\\Munelka", "c:\\munelka", "C:\\MUNELKA"}) {
    auto d = zr::eski_kok_dosyalari(yol);
    ASSERT_TRUE(d) << yol << ": " << d.error();
    // Capitals in the extension, bad UTF-8, other extensions and folders are left out silently.
    EXPECT_EQ(*d, Json({{"ayarlar.json", R"({"firmaAdi":"Eski Dükkan"})"}, {"zraporlari-2025.json", "[]"}})) << yol;
  }
}

TEST_F(EskiKlasorler, KopyaHicbirSeyinUzerineYazmazIkinciKopyaSifir) {
  munelka_kur();
  EXPECT_EQ(zr::eski_klasoru_kopyala("C:\\Munelka", "veri"),
            std::unexpected(std::string("Yalnızca yedekler ve gonderilecek klasörleri kopyalanır")));
  // A name with a path in it gets its own error, although it is not one of the two allowed folders
  // either, so the name is checked before the list.
  EXPECT_EQ(zr::eski_klasoru_kopyala("C:\\Munelka", "../veri"), std::unexpected(std::string("Geçersiz dosya adı")));
  // Unlike the root's path, the subfolder must match in case.
  EXPECT_EQ(zr::eski_klasoru_kopyala("C:\\Munelka", "Yedekler"),
            std::unexpected(std::string("Yalnızca yedekler ve gonderilecek klasörleri kopyalanır")));

  yaz(kok / "yedekler" / "b.kvl", "bizim");  // the current root's own file stays
  // Of the two backups only a.kvl is new, and the result counts files really copied, hence 1.
  EXPECT_EQ(zr::eski_klasoru_kopyala("C:\\Munelka", "yedekler"), 1u);
  EXPECT_EQ(oku(kok / "yedekler" / "a.kvl"), "A");
  EXPECT_EQ(oku(kok / "yedekler" / "b.kvl"), "bizim");
  // A link planted at a target's name is not written through.
  yaz(taban / "hedef-disi", "dokunulmaz");
  fs::create_directories(kok / "gonderilecek");
  // The link occupies the name ocak.xls, so the copy treats the target as present and counts
  // nothing.
  fs::create_symlink(taban / "hedef-disi", kok / "gonderilecek" / "ocak.xls");
  EXPECT_EQ(zr::eski_klasoru_kopyala("C:\\Munelka", "gonderilecek"), 0u);
  EXPECT_EQ(oku(taban / "hedef-disi"), "dokunulmaz");

  EXPECT_EQ(zr::eski_klasoru_kopyala("C:\\Munelka", "yedekler"), 0u);  // second copy
  fs::remove_all(munelka / "gonderilecek");
  // A missing source folder is a success with nothing to copy, not an error.
  EXPECT_EQ(zr::eski_klasoru_kopyala("C:\\Munelka", "gonderilecek"), 0u);  // no such folder
  EXPECT_EQ(oku(munelka / "yedekler" / "a.kvl"), "A");                       // the old folder unchanged
}

TEST_F(EskiKlasorler, KomutlarIsleyicidenAdiylaCalisir) {
  munelka_kur();
  zr_test::SahteUygulama u;
  // Sends one command by name through the handler and returns whether it succeeded together with
  // its value, so each case below fits on one line.
  auto gonder = [&](const char* komut, Json a) {
    auto c = std::make_shared<zr_test::KayitliCevap>();
    EXPECT_TRUE(zr::komut_isleyici(u, {komut, std::move(a), "main", c})) << komut;
    EXPECT_EQ(c->sayi, 1) << komut;  // synchronous: answered inside the handler
    return std::pair(c->basarili, c->deger);
  };
  // 2 is the count for a.kvl and b.kvl; the lower-case path shows that the matching rule also
  // holds through the handler.
  EXPECT_EQ(gonder("eski_klasoru_kopyala", {{"yol", "c:\\munelka"}, {"alt", "yedekler"}}), std::pair(true, Json(2)));
  EXPECT_EQ(gonder("eski_kok_dosyalari", {{"yol", "C:\\Munelka\\"}}),
            std::pair(false, Json(std::string(zr::BILINMEYEN_KAYNAK))));
  EXPECT_EQ(gonder("eski_kokleri_tara", Json::object()).second.size(), 1u);
  // Only the flag is compared: a missing argument must be refused, whatever its text.
  EXPECT_EQ(gonder("eski_koku_geri_donusume_tasi", Json::object()).first, false);  // yol missing
}

// GLib keeps the trash location per process: each run has its own, with the test's HOME.
int cop_kutusuna_cocukta(const fs::path& ev, const std::string& yol, std::string* hata) {
  // The child has its own copy of memory, so its error text can reach the parent's `hata` only
  // through this pipe.
  int boru[2];
  if (::pipe(boru) != 0) return -1;
  // The child inherits WINEPREFIX and so works on the same test folder; only HOME and
  // XDG_DATA_HOME are changed, and only for itself.
  pid_t p = ::fork();
  if (p == 0) {
    ::close(boru[0]);
    ::setenv("HOME", ev.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (ev / ".local" / "share").c_str(), 1);
    auto s = zr::eski_koku_geri_donusume_tasi(yol);
    std::string m = s ? "" : s.error();
    // The text has to be written before the exit below. That exit is _exit, so the child does not
    // run the test program's own clean-up a second time.
    if (!m.empty() && ::write(boru[1], m.data(), m.size()) < 0) {}
    ::_exit(s ? 0 : 1);
  }
  ::close(boru[1]);
  // The parent closed its writing end above; otherwise the reads below would not see the end of
  // the data. They also come before waitpid, so a child with a long text cannot get stuck on a
  // full pipe.
  char tampon[512];
  ssize_t n;
  while ((n = ::read(boru[0], tampon, sizeof tampon)) > 0) hata->append(tampon, static_cast<std::size_t>(n));
  ::close(boru[0]);
  int durum = 0;
  ::waitpid(p, &durum, 0);
  // A child killed by a signal gives -1, which a caller expecting 0 cannot mistake for success.
  return WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
}

TEST_F(EskiKlasorler, GeriDonusumTestEvininCopKutusuna) {
  munelka_kur();
  fs::path ev = taban / "ev";
  std::string hata;
  ASSERT_EQ(cop_kutusuna_cocukta(ev, "C:\\Munelka", &hata), 0) << hata;
  // The move was made by the child, but it is on disk, so the parent sees it.
  EXPECT_FALSE(fs::exists(munelka));
  fs::path cop = ev / ".local" / "share" / "Trash";
  EXPECT_EQ(oku(cop / "files" / "Munelka" / "yedekler" / "a.kvl"), "A");
  // The desktop trash keeps each item in two parts, the data under files and a record under info.
  // Both must exist for the item to be restorable.
  EXPECT_TRUE(fs::exists(cop / "info" / "Munelka.trashinfo"));
  // Gone already: nothing to do.
  hata.clear();
  // `hata` is emptied first because the helper appends to it.
  EXPECT_EQ(cop_kutusuna_cocukta(ev, "C:\\Munelka", &hata), 0) << hata;
}

}  // namespace
