// The start-up decision on real folders: every way out, its message and its log, and the old
// folder's files unchanged wherever they end up.
#include <cerrno>

#include "konum/isaret.hpp"
#include "konum/tasima.hpp"
#include "konum_ortak.hpp"

namespace {

using namespace zr_test;
using zr::KonumSonucu;
using zr::MesajSeviyesi;
using Satirlar = std::vector<std::string>;

// Runs the start-up decision through belirle on real folders and compares the result, the chosen
// root, the message and the log. A test lays out the roots, a marker or a lock, replaces the
// rename or copy step in konum_dikisleri when a failure is needed, and hands the outcome to
// karar_beklenen. Several tests call belirle again on what the first run left, because the marker
// written then steers later starts. Waits are recorded in uykular, and the dates in names and
// markers are fixed, so expected texts can be written out in full.
constexpr const char* VARSAYILAN_LISTE = R"({"aktif":"ana","liste":[{"id":"ana","ad":"Firma","tur":"genel"}]})";

// Builds the expected paths and messages from the fixture's own roots, so they hold wherever the
// temporary folder lies, and keeps the comparison shared by the tests in one place.
class KonumKararTablosu : public KonumSinamasi {
 protected:
  std::string eski() const { return yol(kokler.eski_kok); }
  std::string yeni() const { return yol(kokler.yeni_kok); }
  std::string kenar() const { return eski() + ".tasindi-20260305"; }
  // The copy is built under this name beside the new root, so an unfinished copy is not mistaken
  // for the new root itself.
  std::string gecici() const { return yeni() + ".tasiniyor"; }
  std::string tasindi_mesaji() const {
    return "D Ezadez verileriniz yeni klasöre taşındı:\n" + yeni() +
           "\n\nYedekler ve muhasebeciye gönderilecek dosyalar da bu klasördedir.";
  }
  // The detail is the same text that follows the failure prefix in the log, so tests pass one
  // string and check both.
  std::string tasinamadi_mesaji(const std::string& ayrinti) const {
    return "Veriler taşınamadı; program eski klasörden çalışıyor:\n" + eski() + "\n\nDrovalis'e bildirin.\n\nAyrıntı: " +
           ayrinti;
  }
  // Renames out of the old root fail with `hata` (the folder is in use, or on another device).
  void eski_kokten_adlandirma_basarisiz(int hata, bool kenara_da = true) {
    // Taken from the real steps and not from the current ones, so calling this again in a loop
    // does not wrap a rename that already fails.
    auto gercek = zr::gercek_dikisler().adlandir;
    zr::konum_dikisleri().adlandir = [=, this](const fs::path& a, const fs::path& b) {
      // With `kenara_da` false only old root to new root fails, as between two devices, while
      // renaming the old root aside beside itself still works. Renames from other places, such as
      // the finished copy into the new root, always go through.
      if (a == kokler.eski_kok && (kenara_da || b == kokler.yeni_kok)) return hata;
      return gercek(a, b);
    };
  }
  zr::Isaret isaret() const {
    auto i = zr::isaret_cozumle(oku(kokler.yeni_kok / "konum-tasima.json"));
    EXPECT_TRUE(i.has_value());
    // An unreadable marker has already failed the test above; the empty one lets the caller's
    // comparisons go on without reading an absent value.
    return i.value_or(zr::Isaret{});
  }
  // Message and log must match completely, so an extra, missing or reordered log line fails as
  // well.
  void karar_beklenen(const zr::KararVeGunluk& r, KonumSonucu sonuc, const fs::path& kok,
                      std::optional<zr::KonumMesaji> mesaj, const Satirlar& satirlar) {
    // Compared by name so that a failure prints readable words.
    EXPECT_EQ(zr::sonuc_adi(r.karar.sonuc), zr::sonuc_adi(sonuc));
    EXPECT_EQ(r.karar.kok, kok);
    EXPECT_EQ(r.karar.mesaj, mesaj);
    EXPECT_EQ(r.olay_satirlari, satirlar);
    // The lock must be gone after a decision, with two exceptions: under `kilitli` it belongs to
    // another instance, and a folder at the lock path is the case of a lock that cannot be
    // removed. symlink_status does not follow a link, so even a dangling one would count as left
    // behind.
    EXPECT_FALSE(fs::exists(fs::symlink_status(kokler.kilit_yolu)) && sonuc != KonumSonucu::kilitli &&
                 !fs::is_directory(kokler.kilit_yolu))
        << "kilit bırakılmadı";
  }
};

TEST_F(KonumKararTablosu, IkiKokDeBosYadaYalnizBosKlasor) {
  auto r = belirle();
  karar_beklenen(r, KonumSonucu::yeni, kokler.yeni_kok, std::nullopt,
                 {satir_eski_yeni(false, false), "sonuç: yeni → " + yeni()});
  // The folder is created but stays empty, without a marker; the plain remove that follows would
  // throw on a folder with content.
  EXPECT_TRUE(fs::is_directory(kokler.yeni_kok));

  // An old root of empty folders only is removed; a new root of empty folders is not data.
  fs::remove(kokler.yeni_kok);
  fs::create_directories(kokler.eski_kok / "veri" / "bos");
  fs::create_directories(kokler.yeni_kok / "yedekler");
  r = belirle();
  karar_beklenen(r, KonumSonucu::yeni, kokler.yeni_kok, std::nullopt,
                 {satir_eski_yeni(false, false), "eski kökte yalnız boş klasörler vardı; kaldırıldı",
                  "sonuç: yeni → " + yeni()});
  // The two roots are treated differently: empty folders in the old root go away, those in the new
  // root stay.
  EXPECT_FALSE(fs::exists(kokler.eski_kok));
  EXPECT_TRUE(fs::is_directory(kokler.yeni_kok / "yedekler"));
}

TEST_F(KonumKararTablosu, YalnizEskiKokAdlandirmaylaTasinir) {
  eski_kok_doldur();
  // Read before the decision, because the old root no longer exists once it has been renamed.
  auto liste = zr::dosya_listesi(kokler.eski_kok).value();
  auto r = belirle();
  karar_beklenen(r, KonumSonucu::tasindi, kokler.yeni_kok, zr::KonumMesaji{tasindi_mesaji(), MesajSeviyesi::bilgi},
                 {satir_eski_yeni(true, false), eski() + " → " + yeni() + " yeniden adlandırıldı",
                  "sonuç: tasindi → " + yeni()});
  EXPECT_FALSE(fs::exists(kokler.eski_kok));
  // The marker now lies in the new root too, so the snapshot must leave it out for the trees to be
  // equal.
  EXPECT_EQ(agac_goruntusu(kokler.yeni_kok), eski_goruntu);
  auto i = isaret();
  EXPECT_EQ(i.yontem, "yeniden-adlandirma");
  EXPECT_EQ(i.dosyalar, liste);
  EXPECT_EQ(i.kaynak, eski());
  EXPECT_EQ(i.hedef, yeni());
  EXPECT_EQ(i.tarih, "2026-03-05T10:20:30+03:00");
  EXPECT_FALSE(i.eskiKlasor || i.bosIlkAcilis || i.eskiVeriBildirimi);

  // The marker settles later starts: nothing to do.
  r = belirle();
  // With a marker present, the line about which roots hold data is absent: the first look at both
  // roots is not repeated.
  karar_beklenen(r, KonumSonucu::yok, kokler.yeni_kok, std::nullopt, {"sonuç: yok → " + yeni()});
}

// The old root in use: three retries, then the copy; the old root keeps its name until a later
// start can rename it.
TEST_F(KonumKararTablosu, KullanimdakiEskiKokKopyalanirSonrakiAcilistaKenaraAlinir) {
  eski_kok_doldur();
  // Both renames out of the old root fail here, the one into the new root and the later one aside,
  // so each goes through its own round of retries.
  eski_kokten_adlandirma_basarisiz(EBUSY);
  auto r = belirle();
  const std::string mesgul = "Device or resource busy (os error 16)";
  auto tekrar = [&](const std::string& kaynak, int ms) {
    return kaynak + " kullanımda (" + mesgul + "); " + std::to_string(ms) + " ms sonra yeniden denenecek";
  };
  karar_beklenen(
      r, KonumSonucu::kopyalandi, kokler.yeni_kok,
      zr::KonumMesaji{"D Ezadez verileriniz yeni klasöre kopyalandı:\n" + yeni() +
                          "\n\nEski klasör kullanımda olduğu için yerinde kaldı:\n" + eski() +
                          "\n\nProgram yeni klasördeki veriyi kullanıyor.",
                      MesajSeviyesi::uyari},
      {satir_eski_yeni(true, false), tekrar(eski(), 200), tekrar(eski(), 600), tekrar(eski(), 1500),
       "yeniden adlandırılamadı (Kilitli): " + mesgul + "; kopya yoluna geçiliyor",
       "5 dosya kopyalandı ve doğrulandı (boyut + SHA-256 + JSON)", tekrar(eski(), 200), tekrar(eski(), 600),
       tekrar(eski(), 1500),
       "eski klasör yeniden adlandırılamadı (" + mesgul + "); sonraki açılışta yeniden denenecek",
       "sonuç: kopyalandi → " + yeni()});
  // Two rounds of 200, 600 and 1500 ms, 4.6 seconds in all: the first before falling back to the
  // copy, the second when the copied root should be set aside.
  EXPECT_EQ(uykular, (std::vector<int>{200, 600, 1500, 200, 600, 1500}));
  EXPECT_EQ(agac_goruntusu(kokler.eski_kok), eski_goruntu);
  EXPECT_EQ(agac_goruntusu(kokler.yeni_kok), eski_goruntu);
  EXPECT_FALSE(fs::exists(gecici()));
  auto i = isaret();
  EXPECT_EQ(i.yontem, "kopya");
  EXPECT_EQ(i.dosyalar, zr::dosya_listesi(kokler.eski_kok).value());
  // Method "kopya" without an old folder name is what tells later starts that the renaming aside
  // is still to be done.
  EXPECT_FALSE(i.eskiKlasor);

  // Still in use at the next start: logged, no message, the marker unchanged.
  auto isaret_metni = oku(kokler.yeni_kok / "konum-tasima.json");
  uykular.clear();
  // One round of retries this time, since the data is already in the new root and only the
  // renaming aside is tried again.
  r = belirle();
  karar_beklenen(r, KonumSonucu::yok, kokler.yeni_kok, std::nullopt,
                 {tekrar(eski(), 200), tekrar(eski(), 600), tekrar(eski(), 1500),
                  "kopyalanmış eski klasör hâlâ yeniden adlandırılamıyor: " + mesgul, "sonuç: yok → " + yeni()});
  EXPECT_EQ(oku(kokler.yeni_kok / "konum-tasima.json"), isaret_metni);

  // Free again, the name for today already taken by an earlier move: "-2".
  zr::konum_dikisleri().adlandir = zr::gercek_dikisler().adlandir;
  // Takes today's name beforehand. The rename must then pick a free name and must not merge into
  // or replace the folder that is there.
  fs::create_directories(kenar());
  r = belirle();
  karar_beklenen(r, KonumSonucu::yok, kokler.yeni_kok, std::nullopt,
                 {"kopyalanmış eski klasör " + kenar() + "-2 olarak yeniden adlandırıldı", "sonuç: yok → " + yeni()});
  EXPECT_EQ(agac_goruntusu(kenar() + "-2"), eski_goruntu);
  // The marker records the name actually used, suffix included, and from then on the copy no
  // longer counts as pending.
  EXPECT_EQ(isaret().eskiKlasor, kenar() + "-2");
  EXPECT_FALSE(fs::exists(kokler.eski_kok));

  // Later starts find no old root.
  r = belirle();
  karar_beklenen(r, KonumSonucu::yok, kokler.yeni_kok, std::nullopt, {"sonuç: yok → " + yeni()});
}

TEST_F(KonumKararTablosu, BaskaBirimdekiEskiKokKopyalanirYarimKopyaOnceKaldirilir) {
  eski_kok_doldur();
  // Only the move into the new root fails, so after the copy the old root can be set aside at once
  // in the same start.
  eski_kokten_adlandirma_basarisiz(EXDEV, false);
  yaz(fs::path(gecici()) / "veri" / "yarim.json", "{\"yar");
  // The link inside the half copy points at the real old root; a removal that followed links would
  // delete the data about to be copied.
  fs::create_directory_symlink(kokler.eski_kok, fs::path(gecici()) / "dis-baglanti");
  auto r = belirle();
  karar_beklenen(r, KonumSonucu::kopyalandi, kokler.yeni_kok,
                 zr::KonumMesaji{"D Ezadez verileriniz yeni klasöre kopyalandı:\n" + yeni() +
                                     "\n\nEski klasör silinmedi; şu adla duruyor:\n" + kenar(),
                                 MesajSeviyesi::bilgi},
                 {satir_eski_yeni(true, false),
                  "yeniden adlandırılamadı (FarkliBirim): Invalid cross-device link (os error 18); kopya yoluna geçiliyor",
                  "önceki yarım kopya kaldırılıyor: " + gecici(),
                  "5 dosya kopyalandı ve doğrulandı (boyut + SHA-256 + JSON)", "sonuç: kopyalandi → " + yeni()});
  // A different device does not change by waiting, so this error goes straight to the copy; the
  // retries are for a folder in use.
  EXPECT_TRUE(uykular.empty());
  EXPECT_EQ(agac_goruntusu(kokler.yeni_kok), eski_goruntu);
  EXPECT_EQ(agac_goruntusu(kenar()), eski_goruntu);  // removing the half copy did not follow its link
  auto i = isaret();
  EXPECT_EQ(i.yontem, "kopya");
  EXPECT_EQ(i.eskiKlasor, kenar());
  // Listed names are relative to their root, so the list taken before the renaming still matches
  // the folder under its new name.
  EXPECT_EQ(i.dosyalar, zr::dosya_listesi(kenar()).value());
}

// A true cross-device rename: the application folder on another file system.
TEST_F(KonumKararTablosu, GercekBaskaAygitaKopya) {
  struct stat a, b;
  // The test needs two file systems; where /dev/shm is missing or on the same device as the test
  // folder, the rename would succeed and prove nothing.
  if (::stat("/dev/shm", &b) != 0 || ::stat(taban.c_str(), &a) != 0 || a.st_dev == b.st_dev)
    GTEST_SKIP() << "ayrı bir dosya sistemi yok";
  // mkdtemp replaces the X characters in place, so afterwards this string holds the real folder
  // name used for the link and the removal.
  std::string sablon = "/dev/shm/zr-konum-XXXXXX";
  ASSERT_NE(::mkdtemp(sablon.data()), nullptr);
  // The new root lies below DrovalisApp, so this link alone puts it on the other file system, and
  // the rename fails by itself without a replaced step.
  fs::create_directory_symlink(sablon, taban / "DrovalisApp");
  eski_kok_doldur();
  auto r = belirle();
  EXPECT_EQ(r.karar.sonuc, KonumSonucu::kopyalandi);
  ASSERT_GE(r.olay_satirlari.size(), 2u);
  EXPECT_EQ(r.olay_satirlari[1],
            "yeniden adlandırılamadı (FarkliBirim): Invalid cross-device link (os error 18); kopya yoluna geçiliyor");
  EXPECT_EQ(agac_goruntusu(kokler.yeni_kok), eski_goruntu);
  EXPECT_EQ(agac_goruntusu(kenar()), eski_goruntu);
  // This folder lies outside the test's base folder, so it is removed here by its real name.
  fs::remove_all(sablon);
}

TEST_F(KonumKararTablosu, KopyaDogrulanamazsaEskiKokKalirGeciciKopyaSilinir) {
  struct Durum {
    const char* ad;
    std::function<std::error_code(const fs::path&, const fs::path&)> kopyala;
    std::string ayrinti;
  };
  // Kept apart so each replacement can do the real copy and then spoil one thing about it.
  auto gercek = zr::gercek_dikisler().kopyala;
  std::vector<Durum> durumlar = {
      // Another program appends to a file while it is being copied.
      {"boyut", [=](const fs::path& a, const fs::path& b) {
         auto h = gercek(a, b);
         // The source grows by one byte after its copy was made: both sides still list 5 files,
         // hence "5 / 5", but one size differs.
         if (a.filename() == "firmalar.json") std::ofstream(a, std::ios::app) << " ";
         return h;
       },
       "doğrulama: dosya listesi ya da boyutlar tutmuyor (5 / 5 dosya)"},
      {"icerik", [=](const fs::path& a, const fs::path& b) {
         auto h = gercek(a, b);
         if (a.filename() == "f_ana_zraporu-2026.json") {
           // Opened for reading and writing together, which keeps the content where plain output
           // would empty the file. One byte at offset 3 changes and the size stays, so only the
           // hash can tell.
           std::fstream f(b, std::ios::in | std::ios::out | std::ios::binary);
           f.seekp(3);
           f.put('X');
         }
         return h;
       },
       "doğrulama: veri/f_ana_zraporu-2026.json içeriği (SHA-256) tutmuyor"},
      {"hata", [=](const fs::path& a, const fs::path& b) {
         // Fails a single file by its extension; the files copied before it must not survive
         // either.
         if (a.extension() == ".xls") return std::error_code(EIO, std::generic_category());
         return gercek(a, b);
       },
       "kopyalanamadı: giriş/çıkış hatası (Input/output error, os error 5)"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // Each row starts from fresh roots, because a row may have changed the old root's files.
    fs::remove_all(kokler.eski_kok);
    fs::remove_all(kokler.yeni_kok);
    eski_kok_doldur();
    eski_kokten_adlandirma_basarisiz(EXDEV);
    zr::konum_dikisleri().kopyala = d.kopyala;
    auto r = belirle();
    auto goruntu = agac_goruntusu(kokler.eski_kok);  // after the other program's change
    karar_beklenen(r, KonumSonucu::tasinamadi, kokler.eski_kok,
                   zr::KonumMesaji{tasinamadi_mesaji(d.ayrinti), MesajSeviyesi::hata},
                   {satir_eski_yeni(true, false),
                    "yeniden adlandırılamadı (FarkliBirim): Invalid cross-device link (os error 18); kopya yoluna "
                    "geçiliyor",
                    "taşınamadı: " + d.ayrinti, "sonuç: tasinamadi → " + eski()});
    // Neither the temporary copy nor a new root may remain, or the next start would find data
    // there and take it for the current one.
    EXPECT_FALSE(fs::exists(gecici()));
    EXPECT_FALSE(fs::exists(kokler.yeni_kok));
    // In the "boyut" row the copy step itself wrote to the old root, so that tree cannot equal the
    // first snapshot.
    if (std::string(d.ad) != "boyut") {
      EXPECT_EQ(goruntu, eski_goruntu);
    }
  }
}

TEST_F(KonumKararTablosu, IkiKokDeDoluUyariBirKezVerilir) {
  eski_kok_doldur();
  // A firm with its own id and name, so the new root cannot pass for the untouched content of a
  // first start, which would be set aside instead.
  yaz(kokler.yeni_kok / "veri" / "firmalar.json", R"({"aktif":"b","liste":[{"id":"b","ad":"Güney AŞ"}]})");
  auto yeni_goruntu = agac_goruntusu(kokler.yeni_kok);
  auto r = belirle();
  karar_beklenen(r, KonumSonucu::ikisi_dolu, kokler.yeni_kok,
                 zr::KonumMesaji{"D Ezadez verileri iki ayrı klasörde bulundu. Program yeni klasördeki veriyi "
                                 "kullanıyor:\n" +
                                     yeni() + "\n\nEski klasördeki veriye dokunulmadı:\n" + eski() +
                                     "\n\nBu veri için Drovalis'e başvurun.",
                                 MesajSeviyesi::uyari},
                 {satir_eski_yeni(true, true), "iki kök de dolu; yeni kök kullanılıyor, eskisine dokunulmadı",
                  "sonuç: ikisi-dolu → " + yeni()});
  auto i = isaret();
  EXPECT_EQ(i.yontem, "ikisi-dolu");
  // Nothing was copied or moved, so there are no files to list.
  EXPECT_TRUE(i.dosyalar.empty());
  // The date is written together with the first warning; the second start below finds it and stays
  // silent.
  EXPECT_EQ(i.eskiVeriBildirimi, "2026-03-05T10:20:30+03:00");
  r = belirle();
  karar_beklenen(r, KonumSonucu::ikisi_dolu, kokler.yeni_kok, std::nullopt,
                 {"eski kökte veri var; daha önce bildirildi", "sonuç: ikisi-dolu → " + yeni()});
  EXPECT_EQ(agac_goruntusu(kokler.eski_kok), eski_goruntu);
  EXPECT_EQ(agac_goruntusu(kokler.yeni_kok), yeni_goruntu);
}

TEST_F(KonumKararTablosu, IlkAcilisIcerigiKenaraAlinirVeriSayilanlarIkisiDolu) {
  // Writes what a first start leaves: a version text, the default firm list and a full backup
  // holding only that list. In the JSON, the inner pair becomes an object from file name to
  // content.
  auto ilk_acilis = [&](const fs::path& k) {
    yaz(k / "veri" / "surum.txt", std::string(20, '2'));
    yaz(k / "veri" / "firmalar.json", VARSAYILAN_LISTE);
    std::string yedek = nlohmann::json{{"tur", "tam"}, {"surum", 3}, {"dosyalar", {{"firmalar.json", VARSAYILAN_LISTE}}}}.dump();
    yaz(k / "yedekler" / "TamYedek_2026-03-05.vzr", yedek);
  };
  struct Durum {
    const char* ad;
    // Applied after the first-start content is written, so a row changes one thing and shows on
    // which side of the line it falls.
    std::function<void(const fs::path&)> boz;
    bool ilk_acilis;
  };
  // The rule is narrow, since what passes is moved out of the way. The version text may have 64
  // characters but not 65. The default list may lack its active id and type, but another name,
  // another type or a byte order mark makes it data. So does any further file, or a backup with a
  // different name or content.
  std::vector<Durum> durumlar = {
      {"ilk açılış", [](const fs::path&) {}, true},
      {"kimliksiz tür", [](const fs::path& k) { yaz(k / "veri" / "firmalar.json", R"({"liste":[{"id":"ana","ad":"Firma"}]})"); }, true},
      {"surum 64", [](const fs::path& k) { yaz(k / "veri" / "surum.txt", std::string(64, '2')); }, true},
      {"surum 65", [](const fs::path& k) { yaz(k / "veri" / "surum.txt", std::string(65, '2')); }, false},
      {"firma adı", [](const fs::path& k) { yaz(k / "veri" / "firmalar.json", R"({"aktif":"ana","liste":[{"id":"ana","ad":"Firma 1","tur":"genel"}]})"); }, false},
      {"akaryakıt", [](const fs::path& k) { yaz(k / "veri" / "firmalar.json", R"({"aktif":"ana","liste":[{"id":"ana","ad":"Firma","tur":"akaryakit"}]})"); }, false},
      {"kit yedeği", [](const fs::path& k) { yaz(k / "yedekler" / "Yedek - D Ezadez - 2026-03-05 0900.vzr", "{}"); }, false},
      {"yedekte başka dosya", [](const fs::path& k) {
         yaz(k / "yedekler" / "TamYedek_2.vzr", nlohmann::json{{"tur", "tam"}, {"dosyalar", {{"surum.txt", "2.12.2"}}}}.dump());
       }, false},
      {"bom", [](const fs::path& k) { yaz(k / "veri" / "firmalar.json", std::string("\xEF\xBB\xBF") + VARSAYILAN_LISTE); }, false},
      {"başka dosya", [](const fs::path& k) { yaz(k / "veri" / "f_ana_ayarlar.json", "{}"); }, false},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // The whole base folder goes, not just the roots, because folders set aside by an earlier row
    // lie beside them and would change the name chosen next.
    fs::remove_all(taban);
    fs::create_directories(taban);
    eski_kok_doldur();
    ilk_acilis(kokler.yeni_kok);
    d.boz(kokler.yeni_kok);
    auto yeni_goruntu = agac_goruntusu(kokler.yeni_kok);
    auto r = belirle();
    if (d.ilk_acilis) {
      const std::string bos = yeni() + ".bos-20260305";
      karar_beklenen(r, KonumSonucu::tasindi, kokler.yeni_kok, zr::KonumMesaji{tasindi_mesaji(), MesajSeviyesi::bilgi},
                     {satir_eski_yeni(true, true),
                      "yeni kök yalnız ilk açılışın boş içeriğiydi; " + bos + " olarak kenara alındı",
                      eski() + " → " + yeni() + " yeniden adlandırıldı", "sonuç: tasindi → " + yeni()});
      // The first-start content is renamed and not deleted, so it can still be found if it
      // mattered after all.
      EXPECT_EQ(agac_goruntusu(bos), yeni_goruntu);
      EXPECT_EQ(agac_goruntusu(kokler.yeni_kok), eski_goruntu);
      // The marker also keeps where the first-start content went.
      EXPECT_EQ(isaret().bosIlkAcilis, bos);
    } else {
      EXPECT_EQ(r.karar.sonuc, KonumSonucu::ikisi_dolu);
      EXPECT_EQ(agac_goruntusu(kokler.eski_kok), eski_goruntu);
      EXPECT_EQ(agac_goruntusu(kokler.yeni_kok), yeni_goruntu);
    }
  }

  // The set-aside name of today is taken: "-2".
  fs::remove_all(taban);
  eski_kok_doldur();
  ilk_acilis(kokler.yeni_kok);
  fs::create_directories(yeni() + ".bos-20260305");
  auto r = belirle();
  EXPECT_EQ(r.karar.sonuc, KonumSonucu::tasindi);
  // The second log line names the folder really used; at() turns a shorter log into a failure
  // instead of a read past its end.
  EXPECT_EQ(r.olay_satirlari.at(1), "yeni kök yalnız ilk açılışın boş içeriğiydi; " + yeni() + ".bos-20260305-2 olarak kenara alındı");
  EXPECT_EQ(agac_goruntusu(kokler.yeni_kok), eski_goruntu);
}

TEST_F(KonumKararTablosu, Kilit) {
  const std::string kilit = yol(kokler.kilit_yolu);
  const std::string kilitli_mesaji =
      "Verileriniz başka bir pencerede yeni klasöre taşınıyor. Birkaç dakika bekleyip programı yeniden açın.\n\n"
      "Sorun sürerse Drovalis'e bildirin.";
  struct Durum {
    const char* ad;
    std::chrono::seconds yas;  // of the lock file at the start; negative: in the future
  };
  // All four must stay fresh through the whole wait of 40 times 250 ms, 10 seconds: 589 s grows to
  // 599 s and stays below the limit of 600. A lock dated exactly 600 s ahead is still fresh as
  // well.
  for (const auto& d : {Durum{"taze", 0s}, Durum{"589 saniye", 589s}, Durum{"gelecekte", -30s}, Durum{"tam 600 saniye ileride", -600s}}) {
    SCOPED_TRACE(d.ad);
    fs::remove_all(taban);
    eski_kok_doldur();
    yaz(kokler.kilit_yolu, "pid=1 2026-03-05T10:20:00+03:00\n");
    // The age comes from the file's modification time; the date written inside is the same for all
    // rows and does not decide.
    degisim_zamani(kokler.kilit_yolu, baslangic - d.yas);
    uykular.clear();
    // Reset with the recorded waits so that every row starts at `baslangic`; time slept in an
    // earlier row would otherwise add to the lock's age.
    uyunan = 0ms;
    auto r = belirle();
    karar_beklenen(r, KonumSonucu::kilitli, kokler.eski_kok, zr::KonumMesaji{kilitli_mesaji, MesajSeviyesi::uyari},
                   {"başka bir örnek taşıma yapıyor; bu örnek kapanacak"});
    EXPECT_EQ(uykular, std::vector<int>(40, 250));
    EXPECT_EQ(agac_goruntusu(kokler.eski_kok), eski_goruntu);
    EXPECT_FALSE(fs::exists(kokler.yeni_kok));
    // The lock belongs to the other instance, so giving up must leave it in place.
    EXPECT_TRUE(fs::exists(kokler.kilit_yolu));
  }

  // 601 seconds old, or dated 601 seconds ahead (a clock set back since): stale at once, taken
  // without waiting, the decision goes on.
  for (auto yas : {601s, -601s}) {
    SCOPED_TRACE(yas.count());
    fs::remove_all(taban);
    eski_kok_doldur();
    yaz(kokler.kilit_yolu, "pid=1\n");
    degisim_zamani(kokler.kilit_yolu, baslangic - yas);
    uykular.clear();
    uyunan = 0ms;
    auto r = belirle();
    karar_beklenen(r, KonumSonucu::tasindi, kokler.yeni_kok, zr::KonumMesaji{tasindi_mesaji(), MesajSeviyesi::bilgi},
                   {"eskimiş kilit yok sayıldı: " + kilit, satir_eski_yeni(true, false),
                    eski() + " → " + yeni() + " yeniden adlandırıldı", "sonuç: tasindi → " + yeni()});
    // A lock stale at first sight costs no wait, and that is why this start may go on and move the
    // data.
    EXPECT_TRUE(uykular.empty());
    EXPECT_FALSE(fs::exists(kokler.kilit_yolu));
  }

  // 595 seconds old, owner gone: stale during the wait; this start waited, so it stays away.
  fs::remove_all(taban);
  eski_kok_doldur();
  yaz(kokler.kilit_yolu, "pid=1\n");
  degisim_zamani(kokler.kilit_yolu, baslangic - 595s);
  uykular.clear();
  uyunan = 0ms;
  auto r = belirle();
  // After waiting, the other instance may have changed the folders, so this start uses the old
  // root, moves nothing and shows no message.
  karar_beklenen(r, KonumSonucu::calisan_ornek, kokler.eski_kok, std::nullopt,
                 {"eskimiş kilit yok sayıldı: " + kilit, "başka bir örneğin taşıması beklendi; bu açılışta dokunulmadı"});
  // Twenty waits would give exactly 600 s, which still counts as fresh; the limit must be passed,
  // not just reached.
  EXPECT_EQ(uykular.size(), 21u);  // 595 s + 21 × 250 ms passes 600 s
  EXPECT_FALSE(fs::exists(kokler.kilit_yolu));
  EXPECT_FALSE(fs::exists(kokler.yeni_kok));
  EXPECT_EQ(agac_goruntusu(kokler.eski_kok), eski_goruntu);

  // Stale but cannot be removed: goes on without the lock, leaves it in place.
  fs::remove_all(taban);
  eski_kok_doldur();
  // A folder with a file inside stands at the lock path, so a plain remove fails.
  yaz(kokler.kilit_yolu / "icerik", "x");
  // Set after the file is written, since creating an entry updates the folder's own modification
  // time and would make the lock look fresh.
  degisim_zamani(kokler.kilit_yolu, baslangic - 700s);
  r = belirle();
  karar_beklenen(r, KonumSonucu::tasindi, kokler.yeni_kok, zr::KonumMesaji{tasindi_mesaji(), MesajSeviyesi::bilgi},
                 {"eskimiş kilit yok sayıldı: " + kilit, "eskimiş kilit kaldırılamıyor (" + kilit + "); kilitsiz devam",
                  satir_eski_yeni(true, false), eski() + " → " + yeni() + " yeniden adlandırıldı",
                  "sonuç: tasindi → " + yeni()});
  EXPECT_TRUE(fs::is_directory(kokler.kilit_yolu));
  EXPECT_EQ(agac_goruntusu(kokler.yeni_kok), eski_goruntu);
}

TEST_F(KonumKararTablosu, KilitAlinirkenYazilanVeSonraSilinen) {
  // While the decision runs, the lock holds this process's id and the time it was taken.
  eski_kok_doldur();
  std::string gorulen;
  auto gercek = zr::gercek_dikisler().adlandir;
  zr::konum_dikisleri().adlandir = [&](const fs::path& a, const fs::path& b) {
    // Read in the middle of a rename, when the lock must be held; before and after the decision
    // there is no lock file to look at.
    gorulen = oku(kokler.kilit_yolu);
    return gercek(a, b);
  };
  belirle();
  // Searching backwards from position 0 can match only at the start, so this tests the prefix. The
  // space keeps a longer process id from matching.
  EXPECT_EQ(gorulen.rfind("pid=" + std::to_string(::getpid()) + " ", 0), 0u) << gorulen;
  EXPECT_TRUE(gorulen.ends_with("\n"));
  EXPECT_FALSE(fs::exists(kokler.kilit_yolu));
}

TEST_F(KonumKararTablosu, BaskaOrnekCalisirken) {
  eski_kok_doldur();
  const Satirlar acik = {"programın başka bir penceresi açık; taşımaya dokunulmadı"};
  // Old root with data, no marker: the old root is used, nothing is touched, no lock taken.
  auto r = belirle([] { return true; });
  karar_beklenen(r, KonumSonucu::calisan_ornek, kokler.eski_kok, std::nullopt, acik);
  // Even the folder that would hold the lock is absent, so the first probe comes before anything
  // is created.
  EXPECT_FALSE(fs::exists(kokler.kilit_yolu.parent_path()));

  // The other copy took its guard after the first probe: found again after the lock.
  int yoklama = 0;
  // Answers no the first time and yes from the second on, like an instance that starts between the
  // two probes.
  r = belirle([&] { return ++yoklama > 1; });
  karar_beklenen(r, KonumSonucu::calisan_ornek, kokler.eski_kok, std::nullopt, acik);
  // Exactly two probes: one before the lock and one while holding it. The comparison above also
  // checks that the lock was released on this way out.
  EXPECT_EQ(yoklama, 2);
  EXPECT_FALSE(fs::exists(kokler.yeni_kok));

  // With a marker in the new root the new root is used.
  yaz(kokler.yeni_kok / "konum-tasima.json", "{}");
  // The new root holds a marker and no data, so it is the marker's presence that selects it.
  r = belirle([] { return true; });
  karar_beklenen(r, KonumSonucu::calisan_ornek, kokler.yeni_kok, std::nullopt, acik);
  EXPECT_EQ(agac_goruntusu(kokler.eski_kok), eski_goruntu);
}

TEST_F(KonumKararTablosu, UygulamaKlasoruKurulamazsa) {
  // A plain file stands where the application folder should be, so creating anything below it
  // fails with error 20.
  yaz(taban / "DrovalisApp", "bir dosya");
  const std::string uygulama = yol(taban / "DrovalisApp");
  const std::string hata = "yolun bir parçası klasör değil (Not a directory, os error 20)";
  auto r = belirle();
  // Without old data there is nothing to fall back to, so the new root is named although it cannot
  // be created, and the message speaks of the folder and not of a failed move.
  karar_beklenen(r, KonumSonucu::tasinamadi, kokler.yeni_kok,
                 zr::KonumMesaji{"Veri klasörü oluşturulamadı:\n" + uygulama + "\n\nDrovalis'e bildirin.\n\nAyrıntı: " + hata,
                                 MesajSeviyesi::hata},
                 {uygulama + " oluşturulamadı: " + hata});
  eski_kok_doldur();
  r = belirle();
  const std::string ayrinti = uygulama + " oluşturulamadı (" + hata + ")";
  // The same obstacle with data in the old root: the program can work from there, so that root is
  // chosen and the cause becomes the detail of the move message.
  karar_beklenen(r, KonumSonucu::tasinamadi, kokler.eski_kok,
                 zr::KonumMesaji{tasinamadi_mesaji(ayrinti), MesajSeviyesi::hata},
                 {uygulama + " oluşturulamadı: " + hata, "taşınamadı: " + ayrinti});
  EXPECT_EQ(agac_goruntusu(kokler.eski_kok), eski_goruntu);
}

TEST_F(KonumKararTablosu, YeniKokBosSanilanAmaKaldirilamayan) {
  eski_kok_doldur();
  yaz(kokler.yeni_kok, "");  // a file where the new root should be: no data, yet not an empty folder
  auto r = belirle();
  const std::string ayrinti = yeni() + " kaldırılamadı (yalnız boş klasör sanılıyordu)";
  // The unexpected file stops the move and is not deleted to make room; the old root stays in use
  // with its files unchanged.
  karar_beklenen(r, KonumSonucu::tasinamadi, kokler.eski_kok,
                 zr::KonumMesaji{tasinamadi_mesaji(ayrinti), MesajSeviyesi::hata},
                 {satir_eski_yeni(true, false), "taşınamadı: " + ayrinti, "sonuç: tasinamadi → " + eski()});
  EXPECT_EQ(agac_goruntusu(kokler.eski_kok), eski_goruntu);
}

}  // namespace
