// The pick and save commands against a scripted dialog: the dialogs' settings and start folders,
// cancel, the backup classification and the direct write.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <sys/resource.h>

#include <csignal>
#include <set>

#include <optional>
#include <vector>

#include "main/dosya_pencereleri.hpp"
#include "main/kodlama.hpp"
#include "platform/dosya_secici.hpp"
#include "veri_gecici_kok.hpp"

namespace {

namespace fs = std::filesystem;
using zr_test::GeciciKok;

// A dialog without a window: it records the settings it is called with and answers with `secim`,
// where an empty `secim` plays a cancel. The answer is not used up by a call, so it stands until
// the test sets another.
class SenaryoPenceresi : public zr::DosyaPenceresi {
 public:
  std::optional<fs::path> ac(const zr::AcmaAyarlari& a) override {
    acilan.push_back(a);
    return secim;
  }
  std::optional<fs::path> kaydet(const zr::KaydetmeAyarlari& a) override {
    kaydedilen.push_back(a);
    return secim;
  }
  std::optional<fs::path> secim;
  std::vector<zr::AcmaAyarlari> acilan;
  std::vector<zr::KaydetmeAyarlari> kaydedilen;
};

class DosyaPencere : public GeciciKok {
 protected:
  void SetUp() override {
    // The base set-up comes first because both folders are made under its `taban`.
    GeciciKok::SetUp();
    disari = taban / "masaustu";
    fs::create_directories(disari);
    belgeler = taban / "Belgeler";
    fs::create_directories(belgeler);
  }
  fs::path disari, belgeler;
  SenaryoPenceresi pencere;
  // This member is built before SetUp gives `belgeler` its path, so it takes a function that reads
  // the field when called; a copy of the path made here would be empty.
  zr::KlasorHafizasi hafiza{[this] { return belgeler; }};
};

const std::vector<std::string> YEDEK_UZANTILARI = {"vzr", "zryedek", "kvl", "tvl", "json"};

TEST_F(DosyaPencere, YedekPenceresininAyarlariVeVazgecme) {
  auto s = zr::yedek_dosyasi_sec(pencere, hafiza);
  ASSERT_TRUE(s);
  // A cancel counts as success with a null value, so callers must look at the value and not just
  // at the success.
  EXPECT_TRUE(s->is_null());
  ASSERT_EQ(pencere.acilan.size(), 1u);
  const auto& a = pencere.acilan[0];
  EXPECT_EQ(a.baslik, "Yedek dosyasını seçin");
  EXPECT_EQ(a.suzgec.ad, "Yedek dosyası (Drovalis .vzr, şifreli .zryedek, Munelka .kvl, Akaryakıt .tvl)");
  EXPECT_EQ(a.suzgec.uzantilar, YEDEK_UZANTILARI);
  EXPECT_EQ(a.baslangic_klasoru, std::optional<fs::path>(kok));
}

TEST_F(DosyaPencere, YedekDosyasiSiniflandirma) {
  // Four letters and 50 more bytes make 54, one short of what counts as encrypted; the next string
  // has 55.
  const std::string buyulu54 = "ZRYK" + std::string(50, 'a');
  const std::string buyulu55 = "ZRYK" + std::string(51, 'a');
  // Also 55 bytes: 4 letters, 6 bytes and 45 times 0x80. It is not UTF-8, so it would be refused
  // if it were taken as text.
  const std::string ikili55 = "ZRYK\x01\x01\x0f\x08\x01\xff" + std::string(45, '\x80');
  const std::string bom = "\xEF\xBB\xBF{\"tur\":\"tam\"}";
  struct Durum {
    std::string ad, icerik;
    // Each row sets exactly one of these: the text unchanged, the base64 form of an encrypted
    // file, or the refusal.
    std::optional<std::string> metin, sifreli, hata;
  };
  // The UTF-16 row gives its length, 6, because a string made from the literal alone would end at
  // the first zero byte.
  const std::vector<Durum> durumlar = {
      {"kisa.zryedek", buyulu54, buyulu54, {}, {}},  // 54 bytes: not long enough to be encrypted
      {"tam.zryedek", buyulu55, {}, zr::base64_kodla(buyulu55), {}},
      {"ikili.json", ikili55, {}, zr::base64_kodla(ikili55), {}},  // the extension plays no part
      {"duz.zryedek", "{\"tur\":\"tam\"}", "{\"tur\":\"tam\"}", {}, {}},
      {"bom.vzr", bom, bom, {}, {}},  // the byte-order mark stays
      {"bos.vzr", "", "", {}, {}},
      {"utf16.vzr", std::string("\xFF\xFE{\x00}\x00", 6), {}, {}, "Dosya okunamadı (UTF-8 değil)"},
      {"latin1.kvl", "\xE7ok", {}, {}, "Dosya okunamadı (UTF-8 değil)"},
      {"ZRY.tvl", "ZRY", "ZRY", {}, {}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    yaz(disari / d.ad, d.icerik);
    pencere.secim = disari / d.ad;
    auto s = zr::yedek_dosyasi_sec(pencere, hafiza);
    if (d.hata) {
      ASSERT_FALSE(s);
      EXPECT_EQ(s.error(), *d.hata);
      continue;
    }
    ASSERT_TRUE(s) << s.error();
    // The answer is compared as a whole, so a field too many, such as `metin` beside `sifreli`,
    // fails the row as well.
    nlohmann::json beklenen = {{"ad", d.ad}};
    if (d.metin) beklenen["metin"] = *d.metin;
    if (d.sifreli) beklenen["sifreli"] = *d.sifreli;
    EXPECT_EQ(*s, beklenen);
  }
}

TEST_F(DosyaPencere, YedekAdiUnicodeDegilseBos) {
  // The byte 0xFF cannot occur in UTF-8, and nlohmann throws when it writes such a string. The
  // name therefore comes back empty while the content is still delivered.
  const fs::path yol = disari / "yedek-\xff.vzr";
  yaz(yol, "{}");
  pencere.secim = yol;
  auto s = zr::yedek_dosyasi_sec(pencere, hafiza);
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(*s, (nlohmann::json{{"ad", ""}, {"metin", "{}"}}));
}

TEST_F(DosyaPencere, SecilenDosyaOkunamazsaHataMetni) {
  pencere.secim = disari / "yok.vzr";
  auto s = zr::yedek_dosyasi_sec(pencere, hafiza);
  ASSERT_FALSE(s);
  // The closing bracket belongs to the searched text: without it, error 21 would pass for error 2,
  // the missing file.
  EXPECT_NE(s.error().find("os error 2)"), std::string::npos) << s.error();
  // Linux lets a folder be opened for reading and fails at the read, so an error has to be caught
  // there as well as at the opening.
  pencere.secim = disari;  // a folder
  auto e = zr::excel_dosyasi_sec(pencere, hafiza);
  ASSERT_FALSE(e);
  EXPECT_NE(e.error().find("os error"), std::string::npos) << e.error();
}

TEST_F(DosyaPencere, ExcelSecimi) {
  auto iptal = zr::excel_dosyasi_sec(pencere, hafiza);
  ASSERT_TRUE(iptal);
  EXPECT_TRUE(iptal->is_null());
  const auto& a = pencere.acilan.at(0);
  EXPECT_EQ(a.baslik, "Aktarılacak Excel ya da CSV dosyasını seçin");
  EXPECT_EQ(a.suzgec.ad, "Excel ya da CSV");
  EXPECT_EQ(a.suzgec.uzantilar, (std::vector<std::string>{"xlsx", "xlsm", "xls", "csv"}));
  EXPECT_EQ(a.baslangic_klasoru, std::optional<fs::path>(belgeler));

  yaz(disari / "bos.csv", "");
  pencere.secim = disari / "bos.csv";
  EXPECT_EQ(zr::excel_dosyasi_sec(pencere, hafiza).value(), nlohmann::json(""));  // empty text, not null
  // The length is given because the fifth byte is zero. With 0xFF in it the content is no UTF-8
  // either, and the Excel choice still returns it as plain base64, without the name or the text
  // check of a backup.
  const std::string ikili("PK\x03\x04\x00\xff\x80", 7);
  yaz(disari / "a.xlsx", ikili);
  pencere.secim = disari / "a.xlsx";
  EXPECT_EQ(zr::excel_dosyasi_sec(pencere, hafiza).value(), nlohmann::json(zr::base64_kodla(ikili)));
}

TEST_F(DosyaPencere, KaydetSuzgecSecimi) {
  const std::string ESKI = "Excel 97-2003 (Orka transfer)", KITAP = "Excel Çalışma Kitabı";
  // The old format's filter is offered when the name ends in .xls in any mix of case, and ".xls"
  // alone is enough. A missing dot, a trailing space or a further extension, as in
  // "rapor.xls.csv", gives the workbook filter.
  const std::vector<std::pair<std::string, std::string>> durumlar = {
      {"Orka-2026.xls", ESKI},  {"ORKA-2026.XLS", ESKI}, {"Rapor.XlS", ESKI},       {".xls", ESKI},
      {"İŞLEM.XLS", ESKI},      {"rapor.xlsx", KITAP},   {"rapor.xls.xlsx", KITAP}, {"rapor.xls ", KITAP},
      {"rapor.XLSX", KITAP},    {"xls", KITAP},          {"", KITAP},               {"rapor.xls.csv", KITAP},
  };
  for (const auto& [ad, suzgec] : durumlar) {
    pencere.kaydedilen.clear();
    // `secim` is empty throughout, so each call ends as a cancel after its settings have been
    // recorded.
    auto s = zr::dosya_kaydet(pencere, hafiza, ad, "");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->is_null());
    ASSERT_EQ(pencere.kaydedilen.size(), 1u);
    const auto& k = pencere.kaydedilen[0];
    EXPECT_EQ(k.suzgec.ad, suzgec) << "'" << ad << "'";
    EXPECT_EQ(k.suzgec.uzantilar, std::vector<std::string>{suzgec == ESKI ? "xls" : "xlsx"}) << ad;
    EXPECT_EQ(k.baslik, "Excel dosyasını kaydet");
    EXPECT_EQ(k.onerilen_ad, ad);  // proposed unchanged, capitals included
  }
}

TEST_F(DosyaPencere, KaydetVazgecilinceHicbirSeyYazilmaz) {
  // The content is not valid base64, so the success also shows that a cancel is answered without
  // reporting a decoding error.
  auto s = zr::dosya_kaydet(pencere, hafiza, "a.xlsx", "bu base64 değil!");
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->is_null());
  EXPECT_TRUE(fs::is_empty(disari));
}

TEST_F(DosyaPencere, KaydetYazarVeYoluVerir) {
  const std::string baytlar("\xD0\xCF\x11\xE0\x00\x01", 6);
  yaz(disari / "eski.xls", std::string(100, 'x'));  // an existing file is truncated
  for (std::string ad : {"eski.xls", "yeni.xls", "uzantisiz"}) {
    pencere.secim = disari / ad;
    // The proposed name plays no part in where the bytes go: they land at the chosen path, and
    // "uzantisiz" gets no extension added.
    auto s = zr::dosya_kaydet(pencere, hafiza, "Orka.xls", zr::base64_kodla(baytlar));
    ASSERT_TRUE(s) << s.error();
    EXPECT_EQ(*s, nlohmann::json((disari / ad).string()));
    EXPECT_EQ(oku(disari / ad), baytlar);
  }
}

TEST_F(DosyaPencere, KaydetHatalari) {
  pencere.secim = disari / "a.xlsx";
  // Both texts stand for one byte and leave four spare bits. Q is 16 (010000) and R is 17
  // (010001), so "QQ==" gives "A" and leaves 0000, while "QR==" leaves 0001 and is refused.
  auto b64 = zr::dosya_kaydet(pencere, hafiza, "a.xlsx", "QR==");
  ASSERT_FALSE(b64);
  EXPECT_EQ(b64.error(), zr::base64_coz("QR==").error());  // the decoder's text, no prefix
  EXPECT_FALSE(fs::exists(disari / "a.xlsx"));

  // The folder "yok" does not exist, and a save does not create it.
  pencere.secim = disari / "yok" / "a.xlsx";
  auto yazma = zr::dosya_kaydet(pencere, hafiza, "a.xlsx", "QQ==");
  ASSERT_FALSE(yazma);
  EXPECT_EQ(yazma.error(), zr::sistem_hatasi(ENOENT));  // the system's text alone

  pencere.secim = disari / "\xff-rapor.xls";
  auto garip = zr::dosya_kaydet(pencere, hafiza, "a.xls", "QQ==");
  ASSERT_TRUE(garip) << garip.error();
  // The file is written under its real name, but the returned path carries U+FFFD (EF BF BD) in
  // place of the bad byte. That text can go into JSON but no longer names the file.
  EXPECT_EQ(*garip, nlohmann::json((disari / "\xEF\xBF\xBD-rapor.xls").string()));
}

// The chosen file is replaced only by a complete new one: a write that fails (here the file
// size limit, as a full disk would) or a rename that fails leaves it as it was, and no
// temporary file stays behind.
TEST_F(DosyaPencere, KaydetBasarisizYazmaEskiDosyayiKorur) {
  const std::string buyuk = zr::base64_kodla(std::string(64 * 1024, 'y'));
  yaz(disari / "rapor.xlsx", "eski");
  fs::create_directories(disari / "klasor.xlsx");
  // The file inside gives the folder a content, so the check further down can tell that the failed
  // save left it alone.
  yaz(disari / "klasor.xlsx" / "icinde", "z");

  ::signal(SIGXFSZ, SIG_IGN);
  rlimit eski_sinir{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &eski_sinir), 0);
  rlimit sinir = eski_sinir;
  // Only the soft limit is lowered, because a process without privileges could not raise the hard
  // one again afterwards.
  sinir.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &sinir), 0);
  pencere.secim = disari / "rapor.xlsx";
  // This is the one save that runs under the limit, which holds for the whole process. With
  // SIGXFSZ ignored, the 64 KiB write fails with EFBIG at 4,096 bytes; by default the signal would
  // end the test.
  auto dolu = zr::dosya_kaydet(pencere, hafiza, "rapor.xlsx", buyuk);
  ::setrlimit(RLIMIT_FSIZE, &eski_sinir);
  ::signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(dolu, std::unexpected(std::string("dosya çok büyük (File too large, os error 27)")));
  EXPECT_EQ(oku(disari / "rapor.xlsx"), "eski");

  pencere.secim = disari / "klasor.xlsx";
  EXPECT_EQ(zr::dosya_kaydet(pencere, hafiza, "klasor.xlsx", "QQ=="), std::unexpected(std::string("bu bir klasör, dosya değil (Is a directory, os error 21)")));
  EXPECT_EQ(oku(disari / "klasor.xlsx" / "icinde"), "z");

  std::set<std::string> kalan;
  // Collecting every name that is left finds a leftover temporary file whatever it is called.
  for (auto& g : fs::directory_iterator(disari)) kalan.insert(g.path().filename().string());
  EXPECT_EQ(kalan, (std::set<std::string>{"rapor.xlsx", "klasor.xlsx"}));
}

TEST_F(DosyaPencere, KaydetIzinleriVeBaglantiyiKorur) {
  yaz(disari / "paylasilan.xlsx", "eski");
  // A file put in place by a rename brings its own mode along, so the old mode, 0640 here, has to
  // be carried over to it.
  fs::permissions(disari / "paylasilan.xlsx", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_directories(disari / "asil");
  yaz(disari / "asil" / "hedef.xls", "eski");
  // A relative link target is resolved from the link's own folder, so this one leads to
  // "asil/hedef.xls" under `disari`.
  fs::create_symlink("asil/hedef.xls", disari / "kisayol.xls");

  pencere.secim = disari / "paylasilan.xlsx";
  ASSERT_TRUE(zr::dosya_kaydet(pencere, hafiza, "paylasilan.xlsx", "QQ=="));
  EXPECT_EQ(oku(disari / "paylasilan.xlsx"), "A");
  EXPECT_EQ(fs::status(disari / "paylasilan.xlsx").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  pencere.secim = disari / "kisayol.xls";
  auto s = zr::dosya_kaydet(pencere, hafiza, "kisayol.xls", "QQ==");
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(*s, nlohmann::json((disari / "kisayol.xls").string()));
  // A rename onto the link's own path would turn it into a plain file and leave the real file with
  // its old content.
  EXPECT_TRUE(fs::is_symlink(disari / "kisayol.xls"));
  EXPECT_EQ(oku(disari / "asil" / "hedef.xls"), "A");
  // One entry means that no temporary file was left beside the link's target.
  EXPECT_EQ(std::distance(fs::directory_iterator(disari / "asil"), {}), 1);
}

// Each kind of dialog opens first in its own folder (the data root for a backup, Documents for
// the others), then in the folder of the file last chosen in that kind; a cancel changes
// nothing, a remembered folder that is gone gives the first folder back.
TEST_F(DosyaPencere, PencereTuruBasinaSonSecilenKlasor) {
  const fs::path cikti = taban / "cikti", gidecek = taban / "gidecek", bozuk = taban / "bozuk";
  for (const auto& k : {cikti, gidecek, bozuk}) fs::create_directories(k);
  yaz(disari / "a.csv", "x");
  yaz(disari / "y.vzr", "{}");
  yaz(gidecek / "b.csv", "x");
  enum Tur { YEDEK, EXCEL, KAYDET };
  struct Adim {
    Tur tur;
    std::optional<fs::path> secim;  // none: cancelled
    // The folder in which this step's dialog has to open, as left by the steps before it.
    std::optional<fs::path> baslangic;
    bool basarili = true;
  };
  // All steps share one `hafiza`, so their order matters, and a row added or moved changes what
  // later rows must expect. Choosing a.csv still opens in `belgeler`; the next Excel dialog opens
  // in `disari`, while the save dialog after it is still in `belgeler`.
  const std::vector<Adim> adimlar = {
      {YEDEK, {}, kok},
      {EXCEL, {}, belgeler},
      {KAYDET, {}, belgeler},
      {EXCEL, disari / "a.csv", belgeler},
      {EXCEL, {}, disari},
      {EXCEL, {}, disari},                  // a cancel forgets nothing
      {KAYDET, cikti / "r.xlsx", belgeler},  // the kinds are apart
      {KAYDET, {}, cikti},
      {YEDEK, disari / "y.vzr", kok},
      {YEDEK, {}, disari},
      {EXCEL, {}, disari},
      {EXCEL, gidecek / "b.csv", disari},
      {EXCEL, bozuk / "yok.csv", gidecek, false},  // a file that cannot be read: its folder was chosen all the same
      {EXCEL, {}, bozuk},
      {KAYDET, cikti / "r.xls", cikti},
  };
  for (std::size_t i = 0; i < adimlar.size(); ++i) {
    const auto& a = adimlar[i];
    SCOPED_TRACE("adım " + std::to_string(i));
    pencere.secim = a.secim;
    // Both records are emptied at each step, so that index 0 below is the dialog of this step.
    pencere.acilan.clear();
    pencere.kaydedilen.clear();
    auto sonuc = a.tur == YEDEK   ? zr::yedek_dosyasi_sec(pencere, hafiza)
                 : a.tur == EXCEL ? zr::excel_dosyasi_sec(pencere, hafiza)
                                  : zr::dosya_kaydet(pencere, hafiza, "r.xlsx", "QQ==");
    EXPECT_EQ(bool(sonuc), a.basarili);
    if (a.tur == KAYDET) {
      ASSERT_EQ(pencere.kaydedilen.size(), 1u);
      EXPECT_EQ(pencere.kaydedilen[0].baslangic_klasoru, a.baslangic);
    } else {
      ASSERT_EQ(pencere.acilan.size(), 1u);
      EXPECT_EQ(pencere.acilan[0].baslangic_klasoru, a.baslangic);
    }
  }

  // a remembered folder that went away: the first folder again
  fs::remove_all(cikti);
  EXPECT_EQ(hafiza.baslangic(zr::PencereTuru::kaydet), std::optional<fs::path>(belgeler));
  fs::remove_all(bozuk);
  // The Excel kind last remembered `bozuk`, from the step whose file could not be read.
  EXPECT_EQ(hafiza.baslangic(zr::PencereTuru::excel), std::optional<fs::path>(belgeler));
  // and with no Documents folder at all, the system's default; a backup still opens in the root
  fs::remove_all(belgeler);
  EXPECT_EQ(hafiza.baslangic(zr::PencereTuru::excel), std::nullopt);
  EXPECT_EQ(hafiza.baslangic(zr::PencereTuru::kaydet), std::nullopt);
  // The backup kind remembers `disari` from the choice of y.vzr, and that folder still exists, so
  // it comes before the data root. The root returns once `disari` is removed as well.
  EXPECT_EQ(hafiza.baslangic(zr::PencereTuru::yedek), std::optional<fs::path>(disari));
  fs::remove_all(disari);
  EXPECT_EQ(hafiza.baslangic(zr::PencereTuru::yedek), std::optional<fs::path>(kok));

  // a relative or bare name holds no folder to remember
  zr::KlasorHafizasi bos([] { return fs::path(); });
  bos.hatirla(zr::PencereTuru::excel, "a.csv");
  bos.hatirla(zr::PencereTuru::excel, "goreli/a.csv");
  // This memory has no first folder to fall back on, so a folder taken from either name would show
  // up here.
  EXPECT_EQ(bos.baslangic(zr::PencereTuru::excel), std::nullopt);
}

TEST(DosyaSecici, SuzgecDeseniHarfDuyarsiz) {
  // GTK matches these patterns with regard to case, so each letter becomes a class of its two
  // forms, while a digit stays as it is.
  EXPECT_EQ(platform::harf_duyarsiz_desen("xls"), "*.[xX][lL][sS]");
  EXPECT_EQ(platform::harf_duyarsiz_desen("7z"), "*.7[zZ]");
  GtkFileFilter* suzgec = gtk_file_filter_new();
  // A new GtkFileFilter starts with a floating reference. Sinking it makes the test the owner, and
  // the unref at the end releases it.
  g_object_ref_sink(suzgec);
  gtk_file_filter_add_pattern(suzgec, platform::harf_duyarsiz_desen("xls").c_str());
  auto uyar = [&](const char* ad) {
    GtkFileFilterInfo bilgi{};
    // This flag tells GTK which fields of the structure are filled in; a pattern is matched
    // against the display name.
    bilgi.contains = GTK_FILE_FILTER_DISPLAY_NAME;
    bilgi.display_name = ad;
    return gtk_file_filter_filter(suzgec, &bilgi) != FALSE;
  };
  EXPECT_TRUE(uyar("Orka.xls"));
  EXPECT_TRUE(uyar("ORKA.XLS"));
  EXPECT_TRUE(uyar("orka.XlS"));
  // The pattern must cover the whole name, so the filter for xls does not let xlsx through.
  EXPECT_FALSE(uyar("orka.xlsx"));
  EXPECT_FALSE(uyar("orka.xl"));
  g_object_unref(suzgec);
}

}  // namespace
