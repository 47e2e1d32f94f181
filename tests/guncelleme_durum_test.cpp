/*
 * Pins down how the updater's signature state is merged, read, written and taken over at start-up.
 * Two readers meet the same file: a strict check that names what is wrong, and a lenient one that
 * keeps the good entries and adds built-in minimum values. A pending copy carries the version it
 * belongs to, and is merged into the stored file when that text equals the running version. The
 * file tests work under a temporary root, and their tables overwrite or remove the files between
 * cases.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "guncelleme/bekleyen_durum.hpp"
#include "guncelleme/imza_durumu_dosyalari.hpp"
#include "veri_gecici_kok.hpp"

namespace {

using zr::ImzaDurumu;
using zr::Json;
namespace fs = std::filesystem;

// Merging takes the larger number for each key, so a value cannot go backwards: x is 3 and 2,
// giving 3, and vt-2026-10 is 4 and 6, giving 6. The two `iptal` lists become one sorted list
// without duplicates.
TEST(ImzaDurumu, BirlestirmeVeOkuma) {
  ImzaDurumu a{{{"x", 3}}, {"b", "a"}, {{"vt-2026-10", 4}}};
  ImzaDurumu b{{{"x", 2}, {"y", 1}}, {"a", "c"}, {{"vt-2026-10", 6}, {"k", 1}}};
  auto m = zr::durum_birlestir(a, b);
  EXPECT_EQ(m.siralar, (std::map<std::string, std::uint64_t>{{"x", 3}, {"y", 1}}));
  EXPECT_EQ(m.iptal, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(m.iptal_listesi_siralar, (std::map<std::string, std::uint64_t>{{"k", 1}, {"vt-2026-10", 6}}));

  // The lenient reader keeps good entries, in order, and adds the built-in revoked id once.
  auto c = zr::durum_coz(Json::parse(R"({"siralar":{"a":5,"B":3,"c":0,"d":2.0,"e":"7"},
      "iptal":["z","Y",7,"vt-yedek-2026-10","a"],"iptal_listesi_siralar":[1]})"));
  // B and Y fall out for their capitals, c for being 0, and "7" and 7 for having the wrong type,
  // while 2.0 is accepted as 2. The built-in id is in the list already and keeps its place, and an
  // array where an object belongs counts as empty.
  EXPECT_EQ(c, (ImzaDurumu{{{"a", 5}, {"d", 2}}, {"z", "vt-yedek-2026-10", "a"}, {}}));
  // Input that is not an object still yields the built-in revoked id, but no sequence number; that
  // minimum appears only when reading from the folder.
  EXPECT_EQ(zr::durum_coz(Json::parse("[1]")), (ImzaDurumu{{}, {"vt-yedek-2026-10"}, {}}));
  // `m` lacks the built-in id and the reader adds it, so the copy must contain it too: copying
  // gives the same state as writing and reading back.
  EXPECT_EQ(zr::durum_kopyala(m), zr::durum_coz(zr::durum_json_degeri(m)));
}

// The stored form is compared byte by byte: two-space indents, `siralar` before `iptal`, no
// newline at the end, and the third member written only when it has entries.
TEST(ImzaDurumu, DosyaBicimleri) {
  ImzaDurumu d{{{"vt-2026-10", 13}}, {"vt-yedek-2026-10"}, {}};
  EXPECT_EQ(zr::durum_metni(d), "{\n  \"siralar\": {\n    \"vt-2026-10\": 13\n  },\n  \"iptal\": [\n    \"vt-yedek-2026-10\"\n  ]\n}");
  EXPECT_EQ(zr::durum_metni(ImzaDurumu{}), "{\n  \"siralar\": {},\n  \"iptal\": []\n}");
  d.iptal_listesi_siralar["vt-2026-10"] = 4;
  EXPECT_EQ(zr::durum_metni(d), "{\n  \"siralar\": {\n    \"vt-2026-10\": 13\n  },\n  \"iptal\": [\n    \"vt-yedek-2026-10\"\n  ],\n"
                                "  \"iptal_listesi_siralar\": {\n    \"vt-2026-10\": 4\n  }\n}");
  // The pending form is compact with its members in alphabetical order, and the version is kept
  // exactly as given, with or without a leading v.
  EXPECT_EQ(zr::bekleyen_durum_metni(d, "2.12.3"),
            R"({"durum":{"iptal":["vt-yedek-2026-10"],"iptal_listesi_siralar":{"vt-2026-10":4},"siralar":{"vt-2026-10":13}},"surum":"2.12.3"})");
  EXPECT_EQ(zr::bekleyen_durum_metni(ImzaDurumu{}, "v3"), R"({"durum":{"iptal":[],"siralar":{}},"surum":"v3"})");
}

class DurumDosyasi : public zr_test::GeciciKok {
 protected:
  fs::path klasor() { return zr::guncelleme_klasoru(kok); }
  fs::path dosya() { return klasor() / "imza-durumu.json"; }
  fs::path bekleyen() { return klasor() / "imza-durumu-bekleyen.json"; }
  // Returns what was logged to stderr, so that a test can check the message, or the silence, of a
  // take-over.
  std::string benimse(std::string_view surum) {
    testing::internal::CaptureStderr();
    zr::bekleyen_durumu_benimse(kok, surum);
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(DurumDosyasi, KatiDenetimVeEsnekOkuma) {
  // No file exists yet, and the strict check accepts that as a fresh start.
  EXPECT_TRUE(zr::durum_dogrula(klasor()));
  auto taze = zr::durum_oku(klasor());
  EXPECT_EQ(taze, (ImzaDurumu{{{"vt-2026-10", 13}}, {"vt-yedek-2026-10"}, {}}));
  EXPECT_EQ(zr::durum_metni(taze).find("iptal_listesi_siralar"), std::string::npos);

  const std::string B = "Güncelleme doğrulanamadı: DURUM_BOZUK";
  // `ana_sira` is what the lenient reader gives for vt-2026-10: the larger of the file's value and
  // 13, so 20 stays 20 and 5 becomes 13. A bad neighbour such as x does not cost the good entry
  // its 20. With two wrong members `siralar` is reported, even when it comes later in the text.
  // For nesting, the outer object counts as a level: 63 brackets make 64 and pass, 64 make 65 and
  // fail.
  struct {
    std::string metin;
    std::string hata;  // empty: passes
    std::uint64_t ana_sira;
  } tablo[] = {
      {R"({"siralar":{"vt-2026-10":20}})", "", 20},
      {R"({"siralar":{"vt-2026-10":5}})", "", 13},
      {R"({"siralar":{"vt-2026-10":20,"x":0}})", B + ": siralar geçersiz kayıt içeriyor", 20},
      {R"({"siralar":[]})", B + ": siralar nesne değil", 13},
      {R"({"siralar":{},"iptal_listesi_siralar":{"A":1}})", B + ": iptal_listesi_siralar geçersiz kayıt içeriyor", 13},
      {R"({"iptal_listesi_siralar":5,"siralar":7})", B + ": siralar nesne değil", 13},
      {R"({"iptal":"vt-2026-10"})", B + ": iptal dizi değil", 13},
      {R"({"iptal":["ok",null]})", B + ": iptal geçersiz kimlik içeriyor", 13},
      {R"({"iptal":[],"baska":1})", "", 13},
      {"[]", B + " (imza-durumu.json geçerli bir JSON nesnesi değil)", 13},
      {"{", B + " (imza-durumu.json geçerli bir JSON nesnesi değil)", 13},
      // nlohmann alone reads a NUL byte as the end of the text, and walks any depth.
      {std::string("{\"siralar\":{\"vt-2026-10\":20}}\0x", 31), B + " (imza-durumu.json geçerli bir JSON nesnesi değil)", 13},
      {R"({"siralar":{"vt-2026-10":20},"x":)" + std::string(64, '[') + std::string(64, ']') + "}",
       B + " (imza-durumu.json geçerli bir JSON nesnesi değil)", 13},
      {R"({"siralar":{"vt-2026-10":20},"x":)" + std::string(63, '[') + std::string(63, ']') + "}", "", 20},
      {"{\"iptal\":[\"\xff\"]}", B + " (imza-durumu.json okunamadı: metin geçerli UTF-8 değil (Invalid or incomplete multibyte or wide character, os error 84))", 13},
  };
  for (const auto& t : tablo) {
    yaz(dosya(), t.metin);
    auto s = zr::durum_dogrula(klasor());
    EXPECT_EQ(s ? std::string() : s.error(), t.hata) << t.metin;
    // at() would throw on a missing key; the built-in minimum provides one even for unreadable
    // content.
    EXPECT_EQ(zr::durum_oku(klasor()).siralar.at("vt-2026-10"), t.ana_sira) << t.metin;
  }
  fs::remove(dosya());
  // A folder under the file's name exists but cannot be read as text, which must be an error,
  // unlike a missing file.
  fs::create_directories(dosya());
  auto s = zr::durum_dogrula(klasor());
  ASSERT_FALSE(s);
  EXPECT_TRUE(s.error().starts_with(B + " (imza-durumu.json okunamadı: ")) << s.error();
}

TEST_F(DurumDosyasi, BekleyenDurumBaslangictaBenimsenir) {
  const std::string bekleyen_metin =
      zr::bekleyen_durum_metni(ImzaDurumu{{{"vt-2026-10", 14}, {"yk-a", 3}}, {"yk-b"}, {{"vt-2026-10", 2}}}, "v2.12.3");
  // Each row gives the files before and after one start. A pending copy for another version, or
  // one that cannot be read, is deleted without a message. On a match the larger numbers win: yk-a
  // is 9 stored and 3 pending, so it stays 9. If the stored file is corrupt, both files are left
  // as they are, so the pending values are not lost.
  struct {
    const char* ad;
    std::string bekleyen, durum, surum;
    bool kalir;
    std::string gunluk;
    std::string sonuc;  // the stored state afterwards; empty: no file
  } tablo[] = {
      {"başka sürüm: silinir, iz bırakmaz", bekleyen_metin, "", "2.12.2", false, "", ""},
      {"JSON değil: silinir", "{bozuk", "", "2.12.3", false, "", ""},
      {"sürüm metin değil", R"({"surum":2})", "", "2.12.3", false, "", ""},
      {"baştaki v ile başka metin: silinir", bekleyen_metin, "", "2.12.3", false, "", ""},
      {"NUL ile biten: JSON değil", std::string(R"({"surum":"v2.12.3"})") + '\0', "", "v2.12.3", false, "", ""},
      {"çalışan sürüm, metin olarak aynı", bekleyen_metin, R"({"siralar":{"yk-a":9}})", "v2.12.3", false,
       "[güncelleme] imza durumu saklandı\n",
       "{\n  \"siralar\": {\n    \"vt-2026-10\": 14,\n    \"yk-a\": 9\n  },\n  \"iptal\": [\n    \"vt-yedek-2026-10\",\n    \"yk-b\"\n  ],\n"
       "  \"iptal_listesi_siralar\": {\n    \"vt-2026-10\": 2\n  }\n}"},
      {"durum üyesi yok", R"({"surum":"2.12.3"})", "", "2.12.3", false, "[güncelleme] imza durumu saklandı\n",
       "{\n  \"siralar\": {\n    \"vt-2026-10\": 13\n  },\n  \"iptal\": [\n    \"vt-yedek-2026-10\"\n  ]\n}"},
      {"saklı durum bozuk: bekleyen korunur", bekleyen_metin, R"({"iptal":"x"})", "v2.12.3", true,
       "[güncelleme] imza durumu saklanmadı, bekleyen durum korunuyor: Güncelleme doğrulanamadı: DURUM_BOZUK: iptal dizi değil\n",
       R"({"iptal":"x"})"},
  };
  for (const auto& t : tablo) {
    // Clears what the previous row left, since a stored file from it would be merged into this
    // one.
    fs::remove_all(klasor());
    yaz(bekleyen(), t.bekleyen);
    if (!t.durum.empty()) yaz(dosya(), t.durum);
    EXPECT_EQ(benimse(t.surum), t.gunluk) << t.ad;
    EXPECT_EQ(fs::exists(bekleyen()), t.kalir) << t.ad;
    // A missing file and an empty one compare alike here; no row expects an empty file.
    EXPECT_EQ(fs::exists(dosya()) ? oku(dosya()) : "", t.sonuc) << t.ad;
  }
  // Nothing pending: nothing happens, nothing is made.
  fs::remove_all(klasor());
  EXPECT_EQ(benimse("2.12.3"), "");
  EXPECT_FALSE(fs::exists(klasor()));
}

TEST_F(DurumDosyasi, YazilamayanDurumdaBekleyenKalir) {
  yaz(bekleyen(), zr::bekleyen_durum_metni(ImzaDurumu{{{"vt-2026-10", 14}}, {}, {}}, "2.12.3"));
  fs::create_directories(klasor() / "imza-durumu.tmp");  // the temporary sibling cannot be written
  // A failed write leaves no message here, unlike a corrupt stored file. The pending copy stays,
  // so its values are still there for a later start.
  EXPECT_EQ(benimse("2.12.3"), "");
  EXPECT_TRUE(fs::exists(bekleyen()));
  EXPECT_FALSE(fs::exists(dosya()));
}

}  // namespace
