// The folder operations of the migration: rename classes and retries, names, file lists, the
// tree copy's helpers.
#include <sys/stat.h>

#include <cerrno>

#include "konum/tasima.hpp"
#include "konum_ortak.hpp"
#include "kucuk_disk.hpp"

namespace {

using namespace zr_test;
using zr::AdlandirmaHatasi;

std::string onaltilik(const std::array<std::uint8_t, 32>& o) {
  static const char* r = "0123456789abcdef";
  std::string s;
  // The high half of the byte goes first, so 0xba becomes "ba" and 32 bytes give 64 characters.
  for (auto b : o) s += {r[b >> 4], r[b & 15]};
  return s;
}

// The class decides what happens after a failed rename. EPERM and EACCES count as locked just like
// EBUSY, so a refusal of that kind is tried again, while EXDEV has a class of its own because
// waiting cannot bring two devices together.
TEST(KonumTasima, AdlandirmaHatasiSiniflari) {
  struct Durum {
    int hata;
    AdlandirmaHatasi sinif;
  };
  for (auto d : {Durum{EBUSY, AdlandirmaHatasi::Kilitli}, Durum{ETXTBSY, AdlandirmaHatasi::Kilitli},
                 Durum{EACCES, AdlandirmaHatasi::Kilitli}, Durum{EPERM, AdlandirmaHatasi::Kilitli},
                 Durum{EXDEV, AdlandirmaHatasi::FarkliBirim}, Durum{EEXIST, AdlandirmaHatasi::Diger},
                 Durum{ENOTEMPTY, AdlandirmaHatasi::Diger}, Durum{ENOENT, AdlandirmaHatasi::Diger}}) {
    EXPECT_EQ(zr::adlandirma_hatasi_sinifla(std::error_code(d.hata, std::generic_category())), d.sinif) << d.hata;
  }
  EXPECT_EQ(zr::hata_sinifi_adi(AdlandirmaHatasi::FarkliBirim), "FarkliBirim");
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class KonumAdlandirma : public KonumSinamasi {};

TEST_F(KonumAdlandirma, YenidenDenemelerVeVarOlanHedef) {
  const fs::path a = taban / "a", b = taban / "b";
  fs::create_directories(a / "ic");
  // Never replaces, not even an empty folder; no retry.
  fs::create_directories(b);
  zr::Gunluk g;
  auto r = zr::yeniden_adlandir(a, b, g);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().metin, "hedef zaten var: " + b.string());
  // An empty log shows that the existing target was refused without a single retry, since each
  // retry writes a line.
  EXPECT_TRUE(g.empty());
  EXPECT_TRUE(fs::exists(a / "ic"));
  // The target has to go, or the next call would be refused before it reaches the seam.
  fs::remove(b);

  // Busy three times, then free.
  int deneme = 0;
  // The real function is fetched apart from the installed seams, so the lambda below can call it
  // without calling itself.
  auto gercek = zr::gercek_dikisler().adlandir;
  // Attempts 1 to 3 answer ETXTBSY and the fourth does the real rename. The seam returns an errno
  // value, with 0 for success.
  zr::konum_dikisleri().adlandir = [&](const fs::path& x, const fs::path& y) { return ++deneme < 4 ? ETXTBSY : gercek(x, y); };
  ASSERT_TRUE(zr::yeniden_adlandir(a, b, g));
  // One pause follows each failed attempt. The fake sleep records them, so these 2300 ms cost no
  // real time.
  EXPECT_EQ(uykular, (std::vector<int>{200, 600, 1500}));
  EXPECT_EQ(g.size(), 3u);
  EXPECT_EQ(g[2], a.string() + " kullanımda (Text file busy (os error 26)); 1500 ms sonra yeniden denenecek");
  EXPECT_TRUE(fs::exists(b / "ic"));

  // Busy for good: four attempts, the last error; another device: one attempt.
  for (auto [hata, deneme_sayisi] : {std::pair{EPERM, 4}, std::pair{EXDEV, 1}}) {
    deneme = 0;
    // The comma expression counts the attempt and then returns the error, so no attempt succeeds.
    // EPERM uses up the first try and three retries, which makes four; EXDEV stops after one.
    zr::konum_dikisleri().adlandir = [&, h = hata](const fs::path&, const fs::path&) { return ++deneme, h; };
    // The direction is reversed because the successful rename above left the folder at b.
    auto s = zr::yeniden_adlandir(b, a, g);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error().kod.value(), hata);
    EXPECT_EQ(deneme, deneme_sayisi);
  }
}

TEST_F(KonumAdlandirma, AdlarVeGunDamgasi) {
  const fs::path k = taban / "D Ezadez";
  // The suffix is joined to the last path component, which gives a sibling of the folder and not
  // an entry inside it.
  EXPECT_EQ(zr::kardes_yol(k, ".tasiniyor"), taban / "D Ezadez.tasiniyor");
  EXPECT_EQ(zr::benzersiz_ad(k, ".bos-1"), taban / "D Ezadez.bos-1");
  fs::create_directories(taban / "D Ezadez.bos-1");
  fs::create_symlink(taban / "yok", taban / "D Ezadez.bos-1-2");  // a dangling link is taken too
  // The plain name and "-2" are taken, so the count, which starts at 2, arrives at "-3". A check
  // that followed links would see nothing behind "-2" and hand out a name that is in use.
  EXPECT_EQ(zr::benzersiz_ad(k, ".bos-1"), taban / "D Ezadez.bos-1-3");

  using namespace std::chrono;
  struct Durum {
    system_clock::time_point an;
    long fark;
    const char* gun;
  };
  // The offset is added before the date is cut out. 21:00 UTC plus three hours is midnight and
  // already 1 January 2027, one minute less stays on 31 December, and 02:00 minus five hours falls
  // back to 28 February.
  for (auto d : {Durum{sys_days{year{2026} / 12 / 31} + 21h, 3 * 3600, "20270101"},
                 Durum{sys_days{year{2026} / 12 / 31} + 20h + 59min, 3 * 3600, "20261231"},
                 Durum{sys_days{year{2026} / 3 / 1} + 2h, -5 * 3600, "20260228"}}) {
    kokler.simdi = d.an;
    kokler.utc_farki_saniye = d.fark;
    EXPECT_EQ(zr::gun_damgasi(kokler), d.gun);
  }
}

TEST_F(KonumAdlandirma, DosyaListesiBaglantilariYurumezBaytSirasiyla) {
  const fs::path k = taban / "kok";
  yaz(k / "b.txt", "12345");
  yaz(k / "a" / "z.json", "{}");
  yaz(k / "B" / "ç.json", "");
  yaz(k / "a.b", "x");
  fs::create_directories(k / "bos" / "daha");
  yaz(taban / "dis" / "gizli.json", "{}");
  fs::create_directory_symlink(taban / "dis", k / "dis-baglanti");
  auto l = zr::dosya_listesi(k);
  ASSERT_TRUE(l);
  // Order goes by the bytes of the whole relative path: "B" (0x42) comes before "a" (0x61), and
  // "a.b" before "a/z.json" because the dot (0x2E) is below the slash (0x2F). Sorting folder by
  // folder could give another order. Empty folders do not appear, and a link is listed with the
  // length of its target text as its size.
  std::vector<zr::DosyaBilgisi> beklenen = {
      {"B/ç.json", 0}, {"a.b", 1}, {"a/z.json", 2}, {"b.txt", 5},
      {"dis-baglanti", static_cast<std::uint64_t>((taban / "dis").string().size())}};
  EXPECT_EQ(*l, beklenen);
  EXPECT_EQ(zr::goreli_yolu_ekle(k, "B/ç.json"), k / "B" / "ç.json");
  // A missing root is an error, not an empty list, so a caller can tell it from a folder without
  // files.
  EXPECT_FALSE(zr::dosya_listesi(taban / "yok"));

  // Removing a tree takes the link away, never what it points to.
  EXPECT_FALSE(zr::agaci_kaldir(k));
  EXPECT_FALSE(fs::exists(k));
  EXPECT_EQ(oku(taban / "dis" / "gizli.json"), "{}");
}

TEST(KonumTasima, Sha256VeJsonDenetimi) {
  std::string s = (fs::temp_directory_path() / "zr-sha-XXXXXX").string();
  ASSERT_NE(::mkdtemp(s.data()), nullptr);
  const fs::path t = s;
  struct Durum {
    std::string icerik;
    const char* ozet;
  };
  // The inputs cover no data at all, less than one 64-byte block, and 15625 full blocks, which a
  // hash fed from a file in pieces must join correctly.
  for (const auto& d : std::vector<Durum>{
           {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
           {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
           {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}}) {
    yaz(t / "d", d.icerik);
    auto o = zr::dosya_sha256(t / "d");
    ASSERT_TRUE(o);
    EXPECT_EQ(onaltilik(*o), d.ozet);
  }
  // A missing file must give no value; the hash of empty content would make it look like an empty
  // file.
  EXPECT_FALSE(zr::dosya_sha256(t / "yok"));

  // Exactly one JSON value is accepted, with white space around it. An empty file, a second value,
  // a byte order mark, a comment, a trailing comma and bytes that are not UTF-8 are all refused.
  for (auto [metin, gecerli] : std::vector<std::pair<std::string, bool>>{
           {"{}", true}, {" [1, \"ş\", null]\n", true}, {"3", true}, {"\"\"", true},
           {"", false}, {"{} {}", false}, {"{", false}, {"\xEF\xBB\xBF{}", false}, {"[\"\xFF\"]", false},
           {"{\"a\":1,}", false}, {"// yorum\n{}", false}, {"NaN", false}}) {
    yaz(t / "j.json", metin);
    EXPECT_EQ(zr::json_gecerli_mi(t / "j.json"), gecerli) << metin;
  }
  EXPECT_FALSE(zr::json_gecerli_mi(t / "yok.json"));
  fs::remove_all(t);
}

// The recogniser agrees with a full parser, also on thousands of damaged documents.
TEST(KonumTasima, JsonTanimasiTamAyristiriciylaAyni) {
  // All of these must be accepted. 1e-400 merely underflows towards zero and 1e308 still fits a
  // double. The last entry nests 100000 arrays, which a recogniser that calls itself for each
  // level would pay for in stack depth.
  const std::vector<std::string> tohumlar = {
      R"({"aktif":"ana","liste":[{"id":"ana","ad":"Firma \u00c7\ud83d\ude00","tur":"genel"}],"n":-0.5e+3})",
      R"([1,-0,0.0,1E9,true,false,null,"\"\\\/\b\f\n\r\t",{},[],[[[{"a":{}}]]]])",
      "\"ş\xF0\x9F\x98\x80\"", " 12 ", "[\"\\ud800\\udc00\"]", "[1e-400,1e308]",
      std::string(100000, '[') + std::string(100000, ']')};
  // All of these must be refused. Besides broken syntax there are lone surrogates, overlong or
  // surrogate UTF-8 bytes, and numbers too large for a double, such as 1E959 or 400 nines.
  const std::vector<std::string> kotuler = {
      "01", "1.", ".5", "-", "1e", "+1", "[1,]", "{\"a\"}", "{\"a\":}", "{,}", "[\"\\ud800\"]", "[\"\\udc00\"]",
      "[\"\\x\"]", "\"\t\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"", "tru", "nul", "[]]", "{}}", "\"a", "[", "\xEF\xBB\xBF" "1",
      "\"\\u12G4\"", "[1 2]", "{\"a\":1 \"b\":2}", "1E959", "-1e309", std::string(400, '9')};
  // The library's parser skips a leading byte order mark while the recogniser refuses it, so the
  // reference turns such text down before asking the parser.
  auto tam = [](const std::string& m) {
    return !std::string_view(m).starts_with("\xEF\xBB\xBF") && nlohmann::json::accept(m);
  };
  for (const auto& m : tohumlar) EXPECT_TRUE(zr::json_metni_gecerli_mi(m)) << m;
  for (const auto& m : kotuler) EXPECT_FALSE(zr::json_metni_gecerli_mi(m)) << m.substr(0, 40);
  // The fixed seed makes each run produce the same documents, so a failure can be repeated. The
  // unsigned arithmetic wraps at 32 bits by definition.
  std::uint32_t tohum = 12345;
  auto rastgele = [&] { return tohum = tohum * 1664525u + 1013904223u; };
  // The last three bytes are pieces of UTF-8 or never valid in it, so edits also damage the
  // encoding and not just the grammar.
  const std::string harfler = "{}[]\",:.-+eE0123456789tfnu\\ \xC3\x80\xFF";
  // Indexes 0 to 4 are mutated; the last two seeds only go through the plain check above.
  const std::size_t mutasyon_tohumu = 5;  // the deep one is checked above
  int denenen = 0;
  for (std::size_t s = 0; s < mutasyon_tohumu; ++s) {
    const auto& t = tohumlar[s];
    for (int i = 0; i < 3000; ++i) {
      std::string m = t;
      // Each document gets one to three edits.
      for (int k = rastgele() % 3 + 1; k > 0; --k) {
        // The position may equal the size. An insertion then appends, while deletion and
        // replacement find no character there and leave the text as it is. The added 1 also keeps
        // the divisor above zero.
        std::size_t yer = rastgele() % (m.size() + 1);
        switch (rastgele() % 3) {
          case 0: if (yer < m.size()) m.erase(yer, 1); break;
          case 1: m.insert(m.begin() + static_cast<std::ptrdiff_t>(yer), harfler[rastgele() % harfler.size()]); break;
          default: if (yer < m.size()) m[yer] = harfler[rastgele() % harfler.size()];
        }
      }
      // ASSERT stops at the first disagreement, so one defect does not print thousands of
      // failures.
      ASSERT_EQ(zr::json_metni_gecerli_mi(m), tam(m)) << m;
      ++denenen;
    }
  }
  // Five seeds times 3000 rounds, which guards against a loop that silently tests nothing.
  EXPECT_EQ(denenen, 15000);
}

TEST(KonumTasima, VarsayilanFirmaListesi) {
  // A list is the default one when "liste" is an array with a single entry whose id is "ana" and
  // whose name is "Firma", with exact case. "tur" may be absent, "genel" or not a string, but
  // another string makes the list the user's own. "aktif" and extra fields such as "vkn" do not
  // change the answer.
  for (auto [metin, varsayilan] : std::vector<std::pair<const char*, bool>>{
           {R"({"aktif":"ana","liste":[{"id":"ana","ad":"Firma","tur":"genel"}]})", true},
           {R"({"liste":[{"id":"ana","ad":"Firma"}]})", true},
           {R"({"liste":[{"id":"ana","ad":"Firma","tur":5}]})", true},
           {R"({"aktif":"x","liste":[{"id":"ana","ad":"Firma","vkn":"1"}]})", true},
           {R"({"liste":[{"id":"ana","ad":"Firma","tur":"akaryakit"}]})", false},
           {R"({"liste":[{"id":"ana","ad":"firma"}]})", false},
           {R"({"liste":[{"id":"ana","ad":"Firma"},{"id":"b","ad":"B"}]})", false},
           {R"({"liste":[]})", false},
           {R"({"liste":{"id":"ana","ad":"Firma"}})", false},
           {R"([{"id":"ana","ad":"Firma"}])", false}}) {
    EXPECT_EQ(zr::varsayilan_firma_listesi_mi(nlohmann::json::parse(metin)), varsayilan) << metin;
  }
}

TEST(KonumTasima, BosKlasorleriKaldirDosyayaDokunmaz) {
  std::string s = (fs::temp_directory_path() / "zr-bos-XXXXXX").string();
  ASSERT_NE(::mkdtemp(s.data()), nullptr);
  const fs::path t = s;
  fs::create_directories(t / "k" / "a" / "b");
  fs::create_directories(t / "k" / "c");
  yaz(t / "k" / "c" / "d" / "dosya", "x");
  // The result tells whether the top folder itself is gone. It is false here because a file keeps
  // c and d alive, yet the empty branch a is removed all the same.
  EXPECT_FALSE(zr::bos_klasorleri_kaldir(t / "k"));
  EXPECT_FALSE(fs::exists(t / "k" / "a"));
  EXPECT_EQ(oku(t / "k" / "c" / "d" / "dosya"), "x");
  fs::remove(t / "k" / "c" / "d" / "dosya");
  // With the file gone each folder becomes empty from the bottom up, so the same call now removes
  // the whole tree.
  EXPECT_TRUE(zr::bos_klasorleri_kaldir(t / "k"));
  EXPECT_FALSE(fs::exists(t / "k"));
  fs::remove_all(t);
}

// Removing empty folders never walks through a link: neither the folder itself nor an entry in
// it leads to folders outside the tree.
TEST_F(KonumAdlandirma, BosKlasorleriKaldirBaglantidanGecmez) {
  fs::create_directories(taban / "dis" / "a" / "b");
  fs::create_directories(taban / "k" / "bos");
  fs::create_directory_symlink(taban / "dis", taban / "k" / "ic-baglanti");
  fs::create_directory_symlink(taban / "dis", taban / "baglanti");
  EXPECT_FALSE(zr::bos_klasorleri_kaldir(taban / "baglanti"));
  // The inner link counts as content and keeps k in place, while its empty neighbour bos is still
  // removed.
  EXPECT_FALSE(zr::bos_klasorleri_kaldir(taban / "k"));
  EXPECT_FALSE(fs::exists(taban / "k" / "bos"));
  EXPECT_TRUE(fs::is_symlink(taban / "baglanti"));
  EXPECT_TRUE(fs::is_directory(taban / "dis" / "a" / "b"));

  // Through the decision: an old root that is a link to a tree of empty folders.
  fs::create_directory_symlink(taban / "dis", kokler.eski_kok);
  // The outcome yeni shows that such a link counts as an old root without data. The folders behind
  // it must outlast the decision.
  auto r = belirle();
  EXPECT_EQ(r.karar.sonuc, zr::KonumSonucu::yeni);
  EXPECT_TRUE(fs::is_directory(taban / "dis" / "a" / "b"));
}

namespace {
// A file system without RENAME_NOREPLACE, as NFS: the flagged call answers EINVAL.
int nfs_gibi(const char* a, const char* b, unsigned bayraklar) {
  // Fails the way the system call does, with -1 and errno. Without flags it is a plain rename,
  // which would replace an empty folder, so the fallback has to look at the target first.
  if (bayraklar != 0) {
    errno = EINVAL;
    return -1;
  }
  return ::rename(a, b);
}
}  // namespace

TEST_F(KonumAdlandirma, YerDegistirmeyenAdlandirmaYedegi) {
  fs::create_directories(taban / "a" / "ic");
  fs::create_directories(taban / "bos-hedef");
  yaz(taban / "dosya-hedef", "x");
  struct Durum {
    const char* hedef;
    int hata;
  } durumlar[] = {{"bos-hedef", EEXIST}, {"dosya-hedef", EEXIST}, {"yeni", 0}};
  // The order of the cases matters: the two refusals must leave "a" in place for the last one,
  // which moves it to "yeni". Plain rename would have accepted the empty folder, so EEXIST can
  // only come from a check made before it.
  for (auto d : durumlar) EXPECT_EQ(zr::degistirmeden_adlandir(taban / "a", taban / d.hedef, nfs_gibi), d.hata) << d.hedef;
  EXPECT_TRUE(fs::is_directory(taban / "yeni" / "ic"));
  EXPECT_TRUE(fs::is_empty(taban / "bos-hedef"));
  EXPECT_EQ(oku(taban / "dosya-hedef"), "x");
  // The caller gets the error of the fallback, not the EINVAL with which the flagged call was
  // turned down.
  EXPECT_EQ(zr::degistirmeden_adlandir(taban / "yok", taban / "z", nfs_gibi), ENOENT);
  // A folder into itself stays refused.
  EXPECT_EQ(zr::degistirmeden_adlandir(taban / "yeni", taban / "yeni" / "ic" / "x", nfs_gibi), EINVAL);

  // The data folder migrates by rename on such a file system.
  zr::konum_dikisleri().adlandir = [](const fs::path& x, const fs::path& y) {
    // Routes the whole decision through the fallback, so the outcome below must match that of an
    // ordinary rename.
    return zr::degistirmeden_adlandir(x, y, nfs_gibi);
  };
  yaz(kokler.eski_kok / "veri" / "firmalar.json", "{}");
  auto r = belirle();
  EXPECT_EQ(r.karar.sonuc, zr::KonumSonucu::tasindi);
  EXPECT_EQ(oku(kokler.yeni_kok / "veri" / "firmalar.json"), "{}");
  EXPECT_FALSE(fs::exists(kokler.eski_kok));
}

// A copy onto a full disk says the disk is full (the library's copy said "Input/output error"),
// and a copy never writes through a link at the target.
TEST_F(KonumAdlandirma, KopyaDoluDiskiVeBaglantiyiBilir) {
  // 1 MiB is four times the size of the small disk used below, so the copy there must run out of
  // space.
  yaz(taban / "kaynak", std::string(1 << 20, 'k'));
  yaz(taban / "disari", "dokunulmaz");
  fs::create_symlink(taban / "disari", taban / "hedef");
  // The seam returns an error code, so false means that the copy succeeded.
  ASSERT_FALSE(zr::gercek_dikisler().kopyala(taban / "kaynak", taban / "hedef"));
  // The link was replaced by a regular file of its own; writing through it would have changed
  // "disari".
  EXPECT_FALSE(fs::is_symlink(taban / "hedef"));
  EXPECT_EQ(oku(taban / "hedef").size(), 1u << 20);
  EXPECT_EQ(oku(taban / "disari"), "dokunulmaz");
  ASSERT_EQ(::mkfifo((taban / "boru").c_str(), 0644), 0);
  // A pipe must be refused by its type, because an ordinary open for reading would wait for a
  // writer and hang the test.
  EXPECT_EQ(zr::gercek_dikisler().kopyala(taban / "boru", taban / "boru-kopya"), std::errc::not_supported);

  // As a local object it is unmounted when the test body ends, before TearDown removes the base
  // folder around it.
  const KucukDisk kucuk(taban / "disk");
  // Skipping here leaves the checks above in force, as they have already run.
  if (!kucuk.takili) GTEST_SKIP() << "tmpfs cannot be mounted here: " << kucuk.hata;
  const fs::path& disk = kucuk.yol;
  auto h = zr::gercek_dikisler().kopyala(taban / "kaynak", disk / "kopya");
  EXPECT_EQ(zr::sistem_hatasi(h), "diskte yer kalmadı (No space left on device, os error 28)");
}

}  // namespace
