// The one command table: joined from the domains' rows, and the same names as the list the
// front end's fake host answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kabuk/guvenlik.hpp"
#include "main/komut_tablosu.hpp"
#include "main/yapilandirma.hpp"

namespace {

using zr::Baglam;
using zr::KomutSatirlari;
using zr::Tur;

// Joins small hand-made row sets and checks the table or the exact error text that comes back,
// then compares the real table, and the plugin commands the page is permitted, with the JSON list
// in the source tree. Those comparisons go through sets, so order does not count. `bos` serves as
// the body wherever a row needs one.
zr::SonucT<zr::Json> bos(Baglam&) { return zr::Json(nullptr); }

nlohmann::json komut_listesi() {
  std::ifstream g(std::string(ZR_KAYNAK_KOKU) + "/src/main/komut_listesi.json");
  return nlohmann::json::parse(g);
}

std::set<std::string> kume(const nlohmann::json& dizi) {
  std::set<std::string> s;
  for (auto& ad : dizi) s.insert(ad.get<std::string>());
  return s;
}

// The length cases put an accepted name before the refused one to pin both limits: 8 characters
// pass and 7 do not, 28 pass and 29 do not.
TEST(KomutTablosu, BozukAlanlarBirlesmez) {
  struct Durum {
    const char* ne;
    std::vector<KomutSatirlari> alanlar;
    const char* hata;  // nullptr: joins
  } durumlar[] = {
      {"two domains", {{{"veri_oku", Tur::Esz, bos}}, {{"yedek_yaz", Tur::Esz, bos}}}, nullptr},
      {"same name in two domains", {{{"veri_oku", Tur::Esz, bos}}, {{"veri_oku", Tur::Asenkron, bos}}},
       "iki kez tanımlanan komut: veri_oku"},
      {"same name twice in one", {{{"veri_yaz", Tur::Esz, bos}, {"veri_yaz", Tur::Esz, bos}}},
       "iki kez tanımlanan komut: veri_yaz"},
      {"row without a body", {{{"veri_oku", Tur::Esz, bos}, {"klasor_ac", Tur::Esz, nullptr}}},
       "gövdesi olmayan komut: klasor_ac"},
      {"name too short to be recognised", {{{"ac_bunun", Tur::Esz, bos}, {"kisa_ad", Tur::Esz, bos}}},
       "tanınamayacak komut adı: kisa_ad"},
      {"name too long to be recognised", {{{"eski_yedekleri_temizle_hemen", Tur::Esz, bos}},
                                          {{"eski_yedekleri_temizle_simdi_", Tur::Esz, bos}}},
       "tanınamayacak komut adı: eski_yedekleri_temizle_simdi_"},
  };
  for (auto& d : durumlar) {
    auto t = zr::satirlari_birlestir(d.alanlar);
    if (!d.hata) {
      ASSERT_TRUE(t) << d.ne << ": " << t.error();
      EXPECT_EQ(t->size(), 2u) << d.ne;
    } else {
      // Comparing with an unexpected value also fails when the rows join after all.
      EXPECT_EQ(t, std::unexpected(std::string(d.hata))) << d.ne;
    }
  }
}

TEST(KomutTablosu, BirlesikTabloOnYuzunListesiyleAyni) {
  std::set<std::string> tablodaki;
  for (auto& satir : zr::komut_tablosu()) {
    // insert reports false for a name already present; without this check a repeated row would
    // vanish in the set and the comparison below would still hold.
    EXPECT_TRUE(tablodaki.insert(std::string(satir.ad)).second) << satir.ad;
    EXPECT_NE(satir.govde, nullptr) << satir.ad;
  }
  EXPECT_EQ(tablodaki, kume(komut_listesi()["komutlar"]));
}

TEST(KomutTablosu, SayfaninEklentiKomutlariListeyleAyni) {
  auto y = zr::yapilandirma_olustur({{"/index.html", "", 0}});
  ASSERT_TRUE(y) << y.error();
  auto izinli = kabuk::izinli_eklenti_komutlari(y->izinler);
  EXPECT_EQ(std::set<std::string>(izinli.begin(), izinli.end()), kume(komut_listesi()["sayfanin_eklenti_komutlari"]));
}

}  // namespace
