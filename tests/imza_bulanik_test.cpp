// Random documents through the JSON reader and canonical form, and through the manifest check:
// a fixed number of cases from fixed seeds, so every run sees the same inputs.
#include <gtest/gtest.h>

#include <random>

#include "guncelleme/guncelleyici.hpp"
#include "sinirli_json/sinirli_json.hpp"
#include "imza_yardimci.hpp"

namespace {

using zr::Json;

// Pieces that sit on the reader's edges: half tokens, lone surrogate escapes, byte runs that are
// not UTF-8, numbers outside the double range, and integers one past 2^53 and one past the largest
// 64-bit value. Joined at random they get deeper into the parser than plain random bytes would.
const char* const PARCALAR[] = {"{", "}", "[", "]", ",", ":", "\"", "\\", "\\u", "d83d", "\\ud800", "\\udc00", "0", "-",
                                "1e400", "1e-400", ".5", "E+", "9007199254740993", "18446744073709551616", "true",
                                "null", "fals", " ", "\n", "\xC3\xA9", "\xF0\x9F\x98\x80", "\xFF", "\xC0\xAF", "\"imza\"",
                                "\"a\"", "\x01", "\x7f"};

std::string rastgele_metin(std::mt19937_64& r) {
  std::string m;
  const int n = static_cast<int>(r() % 40);
  for (int i = 0; i < n; ++i) {
    if (r() % 4 == 0) m += static_cast<char>(r() % 256);
    else m += PARCALAR[r() % std::size(PARCALAR)];
  }
  return m;
}

// Builds a value that is valid by construction. Past depth 3 the draw drops from eight cases to
// six, which leaves out arrays and objects, so the recursion ends: a call at depth 0 nests at most
// four containers, a call at depth 2 at most two.
Json rastgele_deger(std::mt19937_64& r, int derinlik) {
  switch (r() % (derinlik > 3 ? 6 : 8)) {
    case 0: return nullptr;
    case 1: return r() % 2 == 0;
    case 2: return static_cast<std::int64_t>(r());
    case 3: return std::ldexp(static_cast<double>(r() % 100000) - 50000, static_cast<int>(r() % 200) - 100);
    case 4: return static_cast<std::uint64_t>(r());
    case 5: {
      if (r() % 2) return zr_test::zaman_metni(static_cast<std::int64_t>(r() % 4'000'000'000'000));
      std::string s;
      for (int i = 0, n = static_cast<int>(r() % 6); i < n; ++i) s += PARCALAR[r() % std::size(PARCALAR)];
      return Json::parse(Json(s).dump(-1, ' ', false, Json::error_handler_t::replace));  // bad bytes become U+FFFD
    }
    case 6: {
      Json d = Json::array();
      for (int i = 0, n = static_cast<int>(r() % 4); i < n; ++i) d.push_back(rastgele_deger(r, derinlik + 1));
      return d;
    }
    default: {
      static const char* const ADLAR[] = {"imza", "alg", "deger", "anahtar", "tur", "surum", "sira", "iptal", "tarih",
                                          "son_gecerlilik", "anahtar_kimligi", "urun", "\xF0\x90\x80\x80", "\xEE\x80\x80"};
      Json d = Json::object();
      // Assignment evaluates its right side first, so the generator feeds the value before the
      // name. A name drawn twice overwrites the earlier member and leaves fewer than n.
      for (int i = 0, n = static_cast<int>(r() % 5); i < n; ++i) d[ADLAR[r() % std::size(ADLAR)]] = rastgele_deger(r, derinlik + 1);
      return d;
    }
  }
}

TEST(Bulanik, KanonikJsonOkuyucusu) {
  std::mt19937_64 r(20261016);
  int okunan = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string metin = i % 2 ? rastgele_metin(r) : rastgele_deger(r, 0).dump(-1, ' ', false, Json::error_handler_t::replace);
    Json d = Json::parse(metin, nullptr, false);
    if (d.is_discarded()) continue;
    ++okunan;
    const std::string k = zr::kanonik_json(d);
    Json geri = Json::parse(k, nullptr, false);
    ASSERT_FALSE(geri.is_discarded()) << metin;
    // Texts are compared, not values, because the first pass may round: 9007199254740993 comes out
    // as 9007199254740992, and from there nothing may change.
    ASSERT_EQ(zr::kanonik_json(geri), k) << metin;  // the canonical form is a fixed point
  }
  // Half of the 20000 texts are dumps of built values, so a count of 5000 or less would mean that
  // even many of those were refused and the loop checked little.
  EXPECT_GT(okunan, 5000);
}

TEST(Bulanik, BildirimDenetimi) {
  const zr_test::ImzaDuzenegi d;
  const auto koklar = d.koklar();
  const auto durum = zr_test::taze_durum();
  std::vector<Json> asillar = {d.kok_bildirimi(d.bildirim_govdesi()), d.yayin_bildirimi(d.bildirim_govdesi())};
  // Both originals must verify before any bending; otherwise the refusals below would prove
  // nothing about the bends.
  for (const Json& a : asillar)
    ASSERT_TRUE(std::holds_alternative<zr::DogrulamaSonucu>(zr::bildirimi_dogrula(a, durum, zr_test::SIMDI, koklar)));

  std::mt19937_64 r(4104);
  int dogrulanan = 0;
  for (int i = 0; i < 3000; ++i) {
    Json b;
    if (i % 3 == 0) {
      b = rastgele_deger(r, 0);
    } else {
      // A signed manifest with one to three members or inner members bent.
      b = asillar[r() % asillar.size()];
      for (int k = 0, n = 1 + static_cast<int>(r() % 3); k < n; ++k) {
        Json* hedef = &b;
        // Steps down into a random member with a chance of one in three per level, so about two
        // bends in three hit the top level and the inner signatures, certificates and lists get
        // the rest.
        while (hedef->is_object() && !hedef->empty() && r() % 3 == 0) {
          auto it = hedef->begin();
          std::advance(it, static_cast<long>(r() % hedef->size()));
          hedef = &*it;
        }
        // Half the time a member is erased or replaced; otherwise the target itself is
        // overwritten, which at the top level replaces the whole document. Later rounds then work
        // on whatever is left.
        if (hedef->is_object() && !hedef->empty() && r() % 2 == 0) {
          auto it = hedef->begin();
          std::advance(it, static_cast<long>(r() % hedef->size()));
          if (r() % 2) hedef->erase(it);
          else *it = rastgele_deger(r, 2);
        } else {
          *hedef = rastgele_deger(r, 2);
        }
      }
    }
    auto sonuc = zr::bildirimi_dogrula(b, durum, zr_test::SIMDI, koklar);
    if (!std::holds_alternative<zr::DogrulamaSonucu>(sonuc)) continue;
    // Only a bend outside the signed bytes (the signature text's skipped characters) may verify.
    bool ayni = false;
    for (const Json& a : asillar) ayni = ayni || zr::bildirim_imzalanan_metin(a) == zr::bildirim_imzalanan_metin(b);
    EXPECT_TRUE(ayni) << b.dump(-1, ' ', false, Json::error_handler_t::replace);
    ++dogrulanan;
  }
  EXPECT_LT(dogrulanan, 300);
}

// Nested texts of every depth around the bound and far past it (the seed of the deep cases is a
// 100,000-level revocation list), with NUL bytes here and there: the reader refuses each one past
// the bound or holding a NUL before anything walks it, and what it takes goes through the rules.
TEST(Bulanik, DerinVeNulluBelgeler) {
  const zr_test::ImzaDuzenegi d;
  const auto koklar = d.koklar();
  const auto durum = zr_test::taze_durum();
  const std::string platform = R"("platforms":{"linux-x86_64":{"url":"https://a.example/k","signature":"c2ln"}})";
  std::mt19937_64 r(100000);
  int okunan = 0, derin = 0;
  for (int i = 0; i < 400; ++i) {
    // Case 0 is the 100,000-level one, every other fourth case has 1000 to 120,999 levels, and the
    // rest have 1 to 80, which straddles the bound tested below.
    const std::size_t derinlik = i == 0 ? 100000 : i % 4 == 0 ? 1000 + r() % 120000 : 1 + r() % 80;
    std::string ic;
    std::vector<char> kapanislar;
    for (std::size_t k = 0; k < derinlik; ++k) {
      if (r() % 3 == 0) {
        ic += R"({"tur":)";
        kapanislar.push_back('}');
      } else {
        ic += '[';
        kapanislar.push_back(']');
      }
      if (derinlik < 100 && r() % 8 == 0) ic += rastgele_metin(r) + ",";
    }
    ic += "1";
    const std::size_t kapanan = r() % 10 == 0 ? r() % (kapanislar.size() + 1) : kapanislar.size();
    for (std::size_t k = 0; k < kapanan; ++k) ic += kapanislar[kapanislar.size() - 1 - k];
    if (r() % 10 == 0) ic.insert(r() % ic.size(), 1, '\0');
    const std::string metin = R"({"version":"2.12.3",)" + platform + R"(,"iptal_listesi":)" + ic + "}";

    // Searched in the finished text rather than noted at the insertion, because the random text
    // mixed into shallow cases can bring a NUL of its own.
    const bool nul = metin.find('\0') != std::string::npos;
    const Json j = zr::sinirli_json_coz(metin);
    // The outer object adds a level: derinlik 64 already means 65 nested containers.
    if (nul || derinlik >= 64) {
      ASSERT_TRUE(j.is_discarded()) << i << " " << derinlik;
    }
    if (derinlik >= 64) ++derin;
    auto yayin = zr::endpoint_belgesini_coz(metin, "2.12.2");
    if (!yayin) continue;
    ++okunan;
    ASSERT_FALSE(nul);
    (void)zr::kanonik_json(yayin->belge);
    (void)zr::iptal_listesini_uygula(&yayin->belge["iptal_listesi"], durum, koklar);
    (void)zr::bildirimi_dogrula(yayin->belge, durum, zr_test::SIMDI, koklar);
  }
  EXPECT_GT(okunan, 10);
  // The 100 cases divisible by four are at least 1000 deep, so the count passes 90 whatever the
  // generator draws for the others.
  EXPECT_GT(derin, 90);
}

}  // namespace
