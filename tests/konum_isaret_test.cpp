// The migration marker: its exact text, the lenient reader, and the check at a start that
// finds it.
#include "konum/isaret.hpp"
#include "konum/tasima.hpp"
#include "konum_ortak.hpp"

namespace {

using namespace zr_test;
using zr::KonumSonucu;

// Pins the marker's text form and its reader on plain strings, then the way the start-up check
// uses the marker file. The string tests need no folders: written text must match byte for byte
// and read back equal, and a table lists what the reader takes and refuses. The fixture's tests
// put a marker, often a broken one, into the new root, run the check against an old root and
// compare result, message, log and the marker left behind. The old root's files are compared with
// a snapshot, because the check may rename that folder but must not change its content.
TEST(KonumIsaret, MetinBicimiBirebir) {
  zr::Isaret i;
  i.kaynak = "C:\\Users\\Ayşe\\Documents\\Drovalis D Ezadez";
  i.hedef = "/ev/\"tırnak\"/D Ezadez";
  i.tarih = "2026-03-05T10:20:30.250+03:00";
  i.urunSurumu = "2.12.2";
  i.yontem = "kopya";
  EXPECT_EQ(zr::isaret_metni(i),
            "{\n"
            "  \"kaynak\": \"C:\\\\Users\\\\Ayşe\\\\Documents\\\\Drovalis D Ezadez\",\n"
            "  \"hedef\": \"/ev/\\\"tırnak\\\"/D Ezadez\",\n"
            "  \"tarih\": \"2026-03-05T10:20:30.250+03:00\",\n"
            "  \"urunSurumu\": \"2.12.2\",\n"
            "  \"yontem\": \"kopya\",\n"
            "  \"dosyalar\": []\n"
            "}");
  i.dosyalar = {{"veri/a\tb.json", 12}, {"yedekler/x.vzr", 18446744073709551615ull}};
  i.eskiKlasor = "eski\x01";
  i.eskiVeriBildirimi = "2026-03-06T08:00:00+03:00";
  EXPECT_EQ(zr::isaret_metni(i),
            "{\n"
            "  \"kaynak\": \"C:\\\\Users\\\\Ayşe\\\\Documents\\\\Drovalis D Ezadez\",\n"
            "  \"hedef\": \"/ev/\\\"tırnak\\\"/D Ezadez\",\n"
            "  \"tarih\": \"2026-03-05T10:20:30.250+03:00\",\n"
            "  \"urunSurumu\": \"2.12.2\",\n"
            "  \"yontem\": \"kopya\",\n"
            "  \"dosyalar\": [\n"
            "    {\n"
            "      \"ad\": \"veri/a\\tb.json\",\n"
            "      \"boyut\": 12\n"
            "    },\n"
            "    {\n"
            "      \"ad\": \"yedekler/x.vzr\",\n"
            "      \"boyut\": 18446744073709551615\n"
            "    }\n"
            "  ],\n"
            "  \"eskiKlasor\": \"eski\\u0001\",\n"
            "  \"eskiVeriBildirimi\": \"2026-03-06T08:00:00+03:00\"\n"
            "}");
  // Reading back what was written must restore every field, including the escaped characters and
  // the full 64-bit size.
  EXPECT_EQ(zr::isaret_cozumle(zr::isaret_metni(i)), i);
}

TEST(KonumIsaret, ZamanMetni) {
  using namespace std::chrono;
  const auto an = sys_days{year{2026} / 1 / 1} + 1h + 2min + 3s;
  struct Durum {
    nanoseconds kesir;
    long fark;
    const char* beklenen;
  };
  // The fraction takes 0, 3, 6 or 9 digits, the fewest that lose nothing: 250 ms gives .250 and
  // 250100 us gives .250100. The offset is in seconds and shifts the clock time as well: 01:02:03
  // at -05:30 becomes 19:32:03 on the day before.
  for (const auto& d : std::vector<Durum>{
           {0ns, 3 * 3600, "2026-01-01T04:02:03+03:00"},
           {250ms, 3 * 3600, "2026-01-01T04:02:03.250+03:00"},
           {250100us, 0, "2026-01-01T01:02:03.250100+00:00"},
           {1ns, -(5 * 3600 + 30 * 60), "2025-12-31T19:32:03.000000001-05:30"},
       }) {
    // A system_clock time_point needs the clock's own duration, hence the cast; the 1 ns row can
    // match only where that clock counts nanoseconds.
    EXPECT_EQ(zr::zaman_metni(system_clock::time_point(duration_cast<system_clock::duration>(an.time_since_epoch() + d.kesir)), d.fark),
              d.beklenen);
  }
}

// Missing fields, unknown fields and any field order are accepted, and so is white space around
// the value. A known key given twice, a wrong type or anything after the value is refused. A
// repeated key inside an unknown field's value does no harm.
TEST(KonumIsaret, OkumaKurallari) {
  struct Durum {
    const char* ad;
    std::string metin;
    bool okunur;
    std::function<void(const zr::Isaret&)> denetle = [](const zr::Isaret&) {};
  };
  // An array is read by position, nine values at most, so the ten-value row fails. Nesting may
  // reach 64 levels: the object plus 63 arrays passes, the object plus 64 does not. The NUL rows
  // give their length explicitly, as the string would otherwise end at the NUL.
  std::vector<Durum> durumlar = {
      {"boş nesne", "{}", true, [](const zr::Isaret& i) { EXPECT_EQ(i, zr::Isaret{}); }},
      {"boşluklu", " \n\t{\"yontem\": \"kopya\"}\r\n ", true, [](const zr::Isaret& i) { EXPECT_EQ(i.yontem, "kopya"); }},
      {"sıra ve bilinmeyen", R"({"eskiKlasor":null,"x":{"a":1,"a":2},"yontem":"kopya","dosyalar":[{"boyut":3,"ad":"a","y":0},{}]})", true,
       [](const zr::Isaret& i) {
         EXPECT_FALSE(i.eskiKlasor);
         // The size came before the name and still landed in the right field; the empty object
         // became an entry with an empty name and size 0.
         EXPECT_EQ(i.dosyalar, (std::vector<zr::DosyaBilgisi>{{"a", 3}, {"", 0}}));
       }},
      {"dizi biçimi", R"(["k","h","t","2.12.2","kopya",[["veri/a",5]],null,"b"])", true,
       [](const zr::Isaret& i) {
         EXPECT_EQ(i.kaynak, "k");
         EXPECT_EQ(i.yontem, "kopya");
         EXPECT_EQ(i.dosyalar, (std::vector<zr::DosyaBilgisi>{{"veri/a", 5}}));
         EXPECT_FALSE(i.eskiKlasor);
         // The seventh value was null and the eighth "b", so a null keeps its place and does not
         // shift the values after it. The ninth is left out and stays unset.
         EXPECT_EQ(i.bosIlkAcilis, "b");
         EXPECT_FALSE(i.eskiVeriBildirimi);
       }},
      {"kısa dizi", R"(["k"])", true, [](const zr::Isaret& i) { EXPECT_EQ(i.kaynak, "k"); }},
      {"uzun dizi", R"(["","","","","",[],null,null,null,1])", false},
      {"tekrarlanan anahtar", R"({"yontem":"kopya","yontem":"kopya"})", false},
      {"listede tekrarlanan", R"({"dosyalar":[{"ad":"a","ad":"b"}]})", false},
      {"metin yerine sayı", R"({"tarih":5})", false},
      {"metin yerine null", R"({"kaynak":null})", false},
      {"liste değil", R"({"dosyalar":{}})", false},
      {"eksi boyut", R"({"dosyalar":[{"ad":"a","boyut":-1}]})", false},
      {"kesirli boyut", R"({"dosyalar":[{"ad":"a","boyut":1.0}]})", false},
      {"64 biti aşan", R"({"dosyalar":[{"ad":"a","boyut":18446744073709551616}]})", false},
      {"ardından metin", "{} x", false},
      {"NUL ve ardından metin", std::string("{}\0x", 4), false},
      {"NUL ile biten", std::string("{}\0", 3), false},
      {"65 kat iç içe, metin alanında", R"({"x":)" + std::string(64, '[') + std::string(64, ']') + "}", false},
      {"64 kat, bilinmeyen alanda", R"({"yontem":"kopya","x":)" + std::string(63, '[') + std::string(63, ']') + "}", true},
      {"iki değer", "{}{}", false},
      {"bozuk", "{\"yontem\":", false},
      {"bom", "\xEF\xBB\xBF{}", false},
      {"sayı", "5", false},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    auto i = zr::isaret_cozumle(d.metin);
    EXPECT_EQ(i.has_value(), d.okunur);
    // Runs only after a successful read; rows without a check of their own fall back to the empty
    // default.
    if (i) d.denetle(*i);
  }
}

// Calls the check directly, so these tests see its own log lines without those of the surrounding
// decision. The one test that needs the whole start goes through belirle instead.
class KonumIsaretDenetimi : public KonumSinamasi {
 protected:
  fs::path isaret_yolu() const { return kokler.yeni_kok / "konum-tasima.json"; }
  std::string eski_veri_mesaji() const {
    return "Eski konumda da veri bulundu:\n" + yol(kokler.eski_kok) +
           "\n\nProgram DrovalisApp/D Ezadez klasöründeki veriyi kullanıyor; eski konumdaki veri için Drovalis'e başvurun.";
  }
  zr::KonumKarari denetle(zr::Gunluk& g) { return zr::tasima_sonrasi_denetle(kokler, g); }
};

TEST_F(KonumIsaretDenetimi, BekleyenKopyaKenaraAlinirDegisenEskiKokBirKezBildirilir) {
  eski_kok_doldur();
  fs::create_directories(kokler.yeni_kok);
  auto isaret = zr::isaret_olustur(kokler, "kopya", zr::dosya_listesi(kokler.eski_kok).value(), std::nullopt);
  ASSERT_TRUE(zr::isaret_yaz(kokler.yeni_kok, isaret));

  // One file of the old root changed its size since the copy: reported once, then only logged.
  yaz(kokler.eski_kok / "veri" / "BUYUK.JSON", "[1,2,3,4]");
  // Taken after the edit, so it is the changed tree that both checks must leave as it is.
  auto goruntu = agac_goruntusu(kokler.eski_kok);
  zr::Gunluk g;
  auto r = denetle(g);
  // The marker says the root was copied, but one size no longer agrees with its list, so the old
  // root counts as data and is not renamed aside.
  EXPECT_EQ(r.sonuc, KonumSonucu::ikisi_dolu);
  EXPECT_EQ(r.kok, kokler.yeni_kok);
  EXPECT_EQ(r.mesaj, (zr::KonumMesaji{eski_veri_mesaji(), zr::MesajSeviyesi::uyari}));
  EXPECT_EQ(g, zr::Gunluk{"eski kökte yeniden veri bulundu: " + yol(kokler.eski_kok)});
  auto okunan = zr::isaret_cozumle(oku(isaret_yolu()));
  ASSERT_TRUE(okunan);
  // Built from the marker first written plus one date, so a rewrite that lost or altered any other
  // field would show.
  auto beklenen = isaret;
  beklenen.eskiVeriBildirimi = "2026-03-05T10:20:30+03:00";
  EXPECT_EQ(*okunan, beklenen);  // the other fields kept
  g.clear();
  r = denetle(g);
  EXPECT_EQ(r.sonuc, KonumSonucu::ikisi_dolu);
  // The date stored by the first check is what silences the second; the result itself stays the
  // same.
  EXPECT_FALSE(r.mesaj);
  EXPECT_EQ(g, zr::Gunluk{"eski kökte veri var; daha önce bildirildi"});
  EXPECT_EQ(agac_goruntusu(kokler.eski_kok), goruntu);
}

TEST_F(KonumIsaretDenetimi, OkunamayanIsaretBilinmiyorIleDegisir) {
  eski_kok_doldur();
  for (std::string metin : {"{bozuk", "{} fazlası", "[1]"}) {
    SCOPED_TRACE(metin);
    // Replaces the marker the previous pass rewrote, whose notice date would otherwise suppress
    // the message. "[1]" is valid JSON, yet it fails because the first position must hold text.
    yaz(isaret_yolu(), metin);
    zr::Gunluk g;
    auto r = denetle(g);
    EXPECT_EQ(r.sonuc, KonumSonucu::ikisi_dolu);
    EXPECT_EQ(r.mesaj, (zr::KonumMesaji{eski_veri_mesaji(), zr::MesajSeviyesi::uyari}));
    EXPECT_EQ(g, zr::Gunluk{"eski kökte yeniden veri bulundu: " + yol(kokler.eski_kok)});
    auto i = zr::isaret_cozumle(oku(isaret_yolu()));
    ASSERT_TRUE(i);
    // Nothing can be taken over from a marker that cannot be read, so the replacement has an
    // unknown method and an empty file list.
    auto beklenen = zr::isaret_olustur(kokler, "bilinmiyor", {}, std::nullopt);
    beklenen.eskiVeriBildirimi = "2026-03-05T10:20:30+03:00";
    EXPECT_EQ(*i, beklenen);
  }
  // "{}" is read: the empty fields stay, only the notice is added.
  yaz(isaret_yolu(), "{}");
  zr::Gunluk g;
  denetle(g);
  zr::Isaret bos;
  bos.eskiVeriBildirimi = "2026-03-05T10:20:30+03:00";
  EXPECT_EQ(zr::isaret_cozumle(oku(isaret_yolu())), bos);
  EXPECT_EQ(agac_goruntusu(kokler.eski_kok), eski_goruntu);
}

TEST_F(KonumIsaretDenetimi, EskiKokteVeriYoksaIsaretOkunmaz) {
  fs::create_directories(kokler.eski_kok / "veri");
  yaz(isaret_yolu(), "{bozuk");
  zr::Gunluk g;
  auto r = denetle(g);
  EXPECT_EQ(r.sonuc, KonumSonucu::yok);
  EXPECT_FALSE(r.mesaj);
  EXPECT_TRUE(g.empty());
  // Had the marker been read, it would have been replaced as in the test above; the unchanged text
  // shows that the check stopped at the old root without files.
  EXPECT_EQ(oku(isaret_yolu()), "{bozuk");
  EXPECT_TRUE(fs::is_directory(kokler.eski_kok / "veri"));  // empty folders stay
}

TEST_F(KonumIsaretDenetimi, EskiKlasoruNullOlanBekleyenKopyaSayilir) {
  eski_kok_doldur();
  // The list comes from the old root itself, so every name and size agrees and the root is taken
  // for the leftover of a finished copy, which may be renamed aside.
  auto liste = zr::dosya_listesi(kokler.eski_kok).value();
  nlohmann::json d = {{"yontem", "kopya"}, {"eskiKlasor", nullptr}, {"dosyalar", nlohmann::json::array()}};
  for (const auto& b : liste) d["dosyalar"].push_back({{"ad", b.ad}, {"boyut", b.boyut}});
  yaz(isaret_yolu(), d.dump());
  zr::Gunluk g;
  auto r = denetle(g);
  const std::string kenar = yol(kokler.eski_kok) + ".tasindi-20260305";
  EXPECT_EQ(r.sonuc, KonumSonucu::yok);
  EXPECT_EQ(g, zr::Gunluk{"kopyalanmış eski klasör " + kenar + " olarak yeniden adlandırıldı"});
  EXPECT_EQ(agac_goruntusu(kenar), eski_goruntu);
  EXPECT_EQ(zr::isaret_cozumle(oku(isaret_yolu()))->eskiKlasor, kenar);
}

// A kill while the marker was being written leaves its temporary; the next start clears it
// whichever way it decides: a marker with an empty or a full old root, or no marker yet (the
// old root renamed into place, the first marker write cut short).
TEST_F(KonumIsaretDenetimi, YarimKalanIsaretYazimiKaldirilir) {
  const fs::path yarim = kokler.yeni_kok / "konum-tasima.json.tmp";
  // Goes through the whole start, since clearing the temporary must come first in the log, before
  // any branch of the decision.
  auto denetle_ve_bak = [&](KonumSonucu beklenen) {
    yaz(yarim, "");
    auto r = belirle();
    EXPECT_EQ(r.karar.sonuc, beklenen);
    ASSERT_FALSE(r.olay_satirlari.empty());
    EXPECT_EQ(r.olay_satirlari[0], "yarım kalmış işaret yazımı kaldırıldı: " + yol(yarim));
    EXPECT_FALSE(fs::exists(yarim));
  };
  // The order matters: the first pass needs the old root without files, and the second fills it.
  // The marker is written anew in each.
  for (bool eski_dolu : {false, true}) {
    SCOPED_TRACE(eski_dolu);
    if (eski_dolu) eski_kok_doldur();
    yaz(isaret_yolu(), "{}");
    denetle_ve_bak(eski_dolu ? KonumSonucu::ikisi_dolu : KonumSonucu::yok);
    EXPECT_TRUE(zr::isaret_cozumle(oku(isaret_yolu())));
  }
  fs::remove_all(kokler.eski_kok);
  fs::remove(isaret_yolu());
  // A file in the new root makes this a start with data already in place, which answers `yok`;
  // with both roots empty the answer would be `yeni`.
  yaz(kokler.yeni_kok / "veri" / "firmalar.json", "{}");
  denetle_ve_bak(KonumSonucu::yok);
}

TEST_F(KonumIsaretDenetimi, YazilamayanIsaretGunlugeDuserSonucDegismez) {
  eski_kok_doldur();
  yaz(isaret_yolu(), "{}");
  // A folder with content at the temporary's name can be neither opened for writing nor removed by
  // a plain remove, so the marker write must fail.
  fs::create_directories(kokler.yeni_kok / "konum-tasima.json.tmp" / "engel");
  zr::Gunluk g;
  auto r = denetle(g);
  EXPECT_EQ(r.sonuc, KonumSonucu::ikisi_dolu);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0], "bildirim notu işarete yazılamadı: bu bir klasör, dosya değil (Is a directory, os error 21)");
  // The text goes to the temporary first, so a failed write leaves the previous marker whole.
  EXPECT_EQ(oku(isaret_yolu()), "{}");
}

}  // namespace
