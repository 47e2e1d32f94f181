// Encrypted backups: base64 form, header checks in order, password normalisation, AES-GCM,
// gzip and UTF-8. Every file here is made by the test's own writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/kodlama.hpp"
#include "main/komut_isleyici.hpp"
#include "main/sifreli_yedek.hpp"
#include "sahte_kabuk.hpp"
#include "sifreli_yedek_yapici.hpp"

namespace {

using namespace zr_test;

const std::string A = "Yedek şifresi hatalı ya da dosya bozuk.";
const std::string B = "Bu dosya bir D Ezadez yedeği değil.";
const std::string C = "Bu yedek daha yeni bir sürümle alınmış; uygulamayı güncelleyin.";
const std::string METIN = R"({"tur":"tam","uygulama":"D Ezadez","surum":3,"not":"Çalışma ğüşiöç ₺"})";

std::string hata_metni(const zr::SonucT<std::string>& s) { return s ? "<başarı>" : s.error(); }

TEST(SifreliYedek, MesajlarSabit) {
  EXPECT_EQ(std::string(zr::YEDEK_SIFRE_HATASI), A);
  EXPECT_EQ(std::string(zr::YEDEK_DEGIL_HATASI), B);
  EXPECT_EQ(std::string(zr::YENI_SURUM_HATASI), C);
}

TEST(SifreliYedek, DogruSifreyleMetniVerir) {
  auto veri = zr::base64_kodla(yedek_yap(METIN, "Gizli Parola 1"));
  auto s = zr::sifreli_yedek_coz(veri, "Gizli Parola 1");
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(*s, METIN);
}

TEST(SifreliYedek, BosParolaDaAnahtarUretir) {
  auto s = zr::sifreli_yedek_coz(zr::base64_kodla(yedek_yap(METIN, "")), "");
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(*s, METIN);
}

TEST(SifreliYedek, Base64KatiOlmazsaABaslikaBakilmadan) {
  // Built so that base64 needs one "=" of padding; the header itself would get B or C.
  std::string dosya = "ZRYK\x02\x01" + std::string(50, 'x');  // 56 bytes: version would be C
  std::string iyi = zr::base64_kodla(dosya);
  ASSERT_EQ(iyi.back(), '=');
  ASSERT_EQ(hata_metni(zr::sifreli_yedek_coz(iyi, "x")), C);

  std::string url_guvenli = iyi;
  url_guvenli[8] = '-';
  std::string alt_cizgi = iyi;
  alt_cizgi[9] = '_';
  const std::vector<std::pair<std::string, std::string>> bozuklar = {
      {"satır sonu", iyi.substr(0, 20) + "\n" + iyi.substr(20)},
      {"CR LF", iyi.substr(0, 20) + "\r\n" + iyi.substr(20)},
      {"boşluk", iyi.substr(0, 4) + " " + iyi.substr(4)},
      {"eksik =", iyi.substr(0, iyi.size() - 1)},
      {"fazla =", iyi + "="},
      {"fazla ==", iyi + "=="},
      {"-", url_guvenli},
      {"_", alt_cizgi},
      {"ortada =", iyi.substr(0, 4) + "====" + iyi.substr(4)},
  };
  for (const auto& [ad, veri] : bozuklar) EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(veri, "x")), A) << ad;
}

TEST(SifreliYedek, Base64KanonikDegilse) {
  // "QQ==" is "A"; "QR==" carries non-zero leftover bits, "QUI=" is "AB", "QUJ=" is not canonical.
  EXPECT_EQ(zr::base64_coz("QQ==").value(), "A");
  EXPECT_EQ(zr::base64_coz("QUI=").value(), "AB");
  EXPECT_EQ(zr::base64_coz("").value(), "");
  for (std::string bozuk : {"QR==", "QUJ=", "QQ", "QQ=", "Q===", "====", "QQ==QQ==", "Q\x80==", "QQ=A"})
    EXPECT_FALSE(zr::base64_coz(bozuk)) << bozuk;
  // Every byte value survives a round trip.
  std::string hepsi;
  for (int i = 0; i < 256; ++i) hepsi += static_cast<char>(i);
  for (std::size_t n = 0; n <= 5; ++n) EXPECT_EQ(zr::base64_coz(zr::base64_kodla(hepsi.substr(n))).value(), hepsi.substr(n));
}

TEST(SifreliYedek, BoyutVeBuyuBaytlari) {
  std::string baslik = "ZRYK\x01\x01\x0f\x08\x01";
  baslik += std::string(45, 'a');  // 54 bytes: a header with no ciphertext
  ASSERT_EQ(baslik.size(), 54u);
  EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(zr::base64_kodla(baslik), "x")), B);
  EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(zr::base64_kodla(baslik + "b"), "x")), A);  // 55: decrypted, tag fails
  EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(zr::base64_kodla(""), "x")), B);
  EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(zr::base64_kodla("ZRY"), "x")), B);
  std::string buyu = baslik + "bbbb";
  buyu[3] = 'k';  // "ZRYk"
  EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(zr::base64_kodla(buyu), "x")), B);
}

TEST(SifreliYedek, SurumBaytlariScryptBaytlarindanOnce) {
  struct Durum {
    unsigned char s1, s2, log_n, r, p;
    std::string beklenen;
  };
  const std::vector<Durum> durumlar = {
      {2, 1, 15, 8, 1, C}, {0, 1, 15, 8, 1, C}, {1, 2, 15, 8, 1, C}, {1, 0, 15, 8, 1, C},
      {2, 1, 14, 9, 2, C},  // both wrong: the version check comes first
      {1, 1, 14, 8, 1, A}, {1, 1, 16, 8, 1, A}, {1, 1, 15, 16, 1, A}, {1, 1, 15, 8, 2, A}, {1, 1, 15, 8, 0, A},
  };
  for (const auto& d : durumlar) {
    std::string dosya = "ZRYK";
    for (unsigned char c : {d.s1, d.s2, d.log_n, d.r, d.p}) dosya += static_cast<char>(c);
    dosya += std::string(60, '\x07');
    EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(zr::base64_kodla(dosya), "x")), d.beklenen)
        << int(d.s1) << "," << int(d.s2) << " scrypt " << int(d.log_n) << "," << int(d.r) << "," << int(d.p);
  }
}

TEST(SifreliYedek, DogrulananHerBaytDegisinceA) {
  const std::string dosya = yedek_yap(METIN, "parola");
  ASSERT_TRUE(zr::sifreli_yedek_coz(zr::base64_kodla(dosya), "parola"));
  // 9: never read but authenticated; 10 and 25: salt; 30: nonce; 38 and 53: tag; last: ciphertext.
  for (std::size_t konum : {std::size_t(9), std::size_t(10), std::size_t(25), std::size_t(30), std::size_t(38),
                            std::size_t(53), dosya.size() - 1}) {
    std::string bozuk = dosya;
    bozuk[konum] = static_cast<char>(bozuk[konum] ^ 0x01);
    EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(zr::base64_kodla(bozuk), "parola")), A) << "bayt " << konum;
  }
  EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(zr::base64_kodla(dosya.substr(0, dosya.size() - 1)), "parola")), A);
}

TEST(SifreliYedek, ParolaNfcIleKarsilastirilir) {
  const std::string onceden_birlesik = "pa\xc5\x9f" "a";  // "paşa" with U+015F
  const std::string ayrik = "pas\xcc\xa7" "a";           // s + U+0327 COMBINING CEDILLA
  // A writer derives the key from the NFC form, whatever was typed.
  const std::string veri = zr::base64_kodla(yedek_yap(METIN, onceden_birlesik));
  EXPECT_EQ(zr::sifreli_yedek_coz(veri, ayrik).value_or("<hata>"), METIN);
  EXPECT_EQ(zr::sifreli_yedek_coz(veri, onceden_birlesik).value_or("<hata>"), METIN);
  // A key made from the decomposed bytes cannot be reached: the typed text is normalised.
  const std::string nfd_anahtarli = zr::base64_kodla(yedek_yap(METIN, ayrik));
  EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(nfd_anahtarli, ayrik)), A);
}

TEST(SifreliYedek, ParolaKatlanmazKirpilmaz) {
  const std::string veri = zr::base64_kodla(yedek_yap(METIN, "Parola"));
  for (std::string yanlis : {"parola", "PAROLA", "Parola ", " Parola", "Parol"})
    EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(veri, yanlis)), A) << "'" << yanlis << "'";
}

TEST(SifreliYedek, GzipVeUtf8Denetimi) {
  // Latin-1 "çok" (E7 6F 6B) inside a sound gzip stream.
  EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(zr::base64_kodla(yedek_yap("{\"a\":\"\xe7ok\"}", "p")), "p")), A);
  // Plaintext that is no gzip stream, and a cut gzip stream.
  EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(zr::base64_kodla(sifrele(METIN, "p")), "p")), A);
  std::string gz = gzip_sikistir(METIN);
  EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(zr::base64_kodla(sifrele(gz.substr(0, gz.size() - 6), "p")), "p")), A);
  // A damaged checksum at the end of the stream.
  std::string crc_bozuk = gz;
  crc_bozuk[crc_bozuk.size() - 8] ^= 0x40;
  EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(zr::base64_kodla(sifrele(crc_bozuk, "p")), "p")), A);
}

// The password was right: a text past the bound is called too large, never a wrong password,
// and never cut; exactly the bound still opens.
TEST(SifreliYedek, SinirAsilirsaCokBuyuk) {
  const std::string BUYUK(zr::YEDEK_COK_BUYUK_HATASI);
  const std::string metin = "abc\xc3\xa7" "def";  // "abcçdef", 8 bytes
  const std::string veri = zr::base64_kodla(yedek_yap(metin, "p"));
  for (std::size_t sinir : {0u, 3u, 4u, 5u, 7u})
    EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(veri, "p", sinir)), BUYUK) << sinir;
  EXPECT_EQ(zr::sifreli_yedek_coz(veri, "p", 8).value_or("<hata>"), metin);
  EXPECT_EQ(zr::sifreli_yedek_coz(veri, "p").value_or("<hata>"), metin);
  // A text spanning many counting windows, over a lowered bound by one byte; a wrong password
  // for the same file is still a wrong password.
  const std::string uzun(3u << 20, 'x');
  const std::string uzun_veri = zr::base64_kodla(yedek_yap(uzun, "p"));
  EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(uzun_veri, "p", uzun.size() - 1)), BUYUK);
  EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(uzun_veri, "q", uzun.size() - 1)), A);
  EXPECT_EQ(zr::sifreli_yedek_coz(uzun_veri, "p", uzun.size()).value_or("<hata>"), uzun);
  // Past the bound and broken after it: too large all the same, found before the break.
  std::string gz = gzip_sikistir(uzun);
  EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(zr::base64_kodla(sifrele(gz.substr(0, gz.size() - 6), "p")), "p", 1u << 20)), BUYUK);
  // An empty text fits any bound.
  EXPECT_EQ(zr::sifreli_yedek_coz(zr::base64_kodla(yedek_yap("", "p")), "p", 0).value_or("<hata>"), "");
}

TEST(SifreliYedek, IlkGzipAkisindanSonraBaytKalirsaA) {
  const std::string gz = gzip_sikistir(METIN);
  for (const std::string& ek : {gz, std::string("\0", 1), std::string("çöp"), gzip_sikistir("")})
    EXPECT_EQ(hata_metni(zr::sifreli_yedek_coz(zr::base64_kodla(sifrele(gz + ek, "p")), "p")), A) << ek.size();
  EXPECT_EQ(zr::sifreli_yedek_coz(zr::base64_kodla(sifrele(gz, "p")), "p").value_or("<hata>"), METIN);
}

TEST(SifreliYedek, KomutBloklayanHavuzdaCalisir) {
  SahteUygulama u;
  const std::string veri = zr::base64_kodla(yedek_yap(METIN, "p"));
  EXPECT_EQ(zr::sifreli_yedegi_ac(u, veri, "p").value_or("<hata>"), METIN);
  EXPECT_EQ(u.bloklayan_sayisi.load(), 1);
  EXPECT_EQ(hata_metni(zr::sifreli_yedegi_ac(u, "bozuk!", "p")), A);
}

TEST(SifreliYedek, IsSonuclanmazsaCalismaOrtamininAciklamasi) {
  SahteUygulama u;
  u.bloklayan_reddet = true;  // the pool drops the job without running it
  auto s = zr::sifreli_yedegi_ac(u, zr::base64_kodla("x"), "p");
  ASSERT_FALSE(s);
  EXPECT_FALSE(s.error().empty());
  EXPECT_EQ(s.error(), "İş sonuç vermeden sona erdi");
}

}  // namespace

namespace {

TEST(SifreliYedek, KomutTablosundanGorevOlarakCalisir) {
  SahteUygulama u;
  auto ac = [&](kabuk::Json argumanlar) {
    auto cevap = std::make_shared<KayitliCevap>();
    EXPECT_TRUE(zr::komut_isleyici(u, kabuk::Istek{"sifreli_yedegi_ac", std::move(argumanlar), "main", cevap}));
    return cevap->bekle();
  };
  const std::string veri = zr::base64_kodla(yedek_yap(METIN, "p"));
  EXPECT_EQ(ac({{"veri", veri}, {"sifre", "p"}}), std::make_pair(true, kabuk::Json(METIN)));
  EXPECT_EQ(ac({{"veri", veri}, {"sifre", "q"}}), std::make_pair(false, kabuk::Json(A)));
  auto eksik = ac({{"veri", veri}});
  EXPECT_FALSE(eksik.first);
  EXPECT_EQ(eksik.second, "invalid args `sifre` for command `sifreli_yedegi_ac`: command sifreli_yedegi_ac missing required key sifre");
}

}  // namespace
