/*
 * Checks which addresses the program agrees to open, and the parts that verdict rests on: the
 * query parser, the folding of a name to ASCII and the format of the problem code. The helpers at
 * the top build addresses with the front end's encoding, and tables pair each input with its
 * expected result. Some tests pass a small catalogue of their own, so that the verdict can be seen
 * to follow its contacts and product name. The last two send whole commands through the handler to
 * a recording opener and compare the compiled catalogue with its source file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "main/baglantilar.hpp"
#include "main/komut_isleyici.hpp"
#include "sahte_kabuk.hpp"

namespace {

using zr::SorguCiftleri;

// The front end's standard URI-component encoding.
std::string kodla(std::string_view metin) {
  static const char* hex = "0123456789ABCDEF";
  std::string sonuc;
  // Reading the bytes as unsigned keeps c >> 4 between 0 and 15 and the argument of isalnum valid.
  // The first byte of "ç", 0xC3, gives hex[12] and hex[3], so %C3; as a signed char it would index
  // before the table.
  for (unsigned char c : metin) {
    if (std::isalnum(c) || std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos) {
      sonuc += static_cast<char>(c);
    } else {
      sonuc += '%';
      sonuc += hex[c >> 4];
      sonuc += hex[c & 15];
    }
  }
  return sonuc;
}

// The version, code and contacts are written out by hand, so the accepted rows hold only while the
// contacts known to the check are these.
const std::string SURUM = "2.12.2";
const std::string KOD = "VT-20260930-0712-0A1F";
const std::string EPOSTA = "mailto:destek@example.com?";
const std::string WA = "https://wa.example.net/908500000000?";
const std::string SITE = "https://destek.example.org";

std::string destek_epostasi() { return EPOSTA + "subject=" + kodla("D Ezadez 2.12.2 destek talebi"); }
// The body holds line breaks, quotes, an ampersand, a percent sign and Turkish letters on purpose:
// left bare, the & would start another pair and the % a broken escape.
std::string sorun_epostasi(const std::string& kod = KOD) {
  return EPOSTA + "subject=" + kodla("D Ezadez 2.12.2 sorun bildirimi " + kod) + "&body=" +
         kodla("Merhaba,\n\nKayıt düğmesi \"çalışmıyor\" & 100% takılıyor.\n\nSayfa: Z raporları\nOrtam: Masaüstü uygulaması, Linux");
}
std::string destek_wa() { return WA + "text=" + kodla("Merhaba, D Ezadez 2.12.2 için destek istiyorum."); }
// `ek` follows the full stop directly. The table accepts nothing or a line feed there, and refuses
// a space or a carriage return.
std::string sorun_wa(const std::string& ek) { return WA + "text=" + kodla("Merhaba, D Ezadez 2.12.2 sorun bildirimi " + KOD + "." + ek); }

TEST(Baglanti, KabulVeRet) {
  // The two rows of repeated letters pin the length limit: the site and its slash are subtracted
  // from the count, so the whole address is exactly 2,000 bytes in the accepted row and 2,001 in
  // the refused one. Scheme, contact and subject are compared with their letter case, as the
  // MAILTO, Destek and "d ezadez" rows show.
  const std::pair<std::string, bool> durumlar[] = {
      {destek_epostasi(), true},
      {sorun_epostasi(), true},
      {destek_wa(), true},
      {sorun_wa(""), true},
      {sorun_wa("\nSayfa: -\n\nne olduysa"), true},
      {"tel:+908500000000", true},
      {SITE + "/", true},
      {SITE + "/yardim/sss?konu=yedek#bolum", true},
      // e-mail
      {"mailto:destek@example.com", false},
      {EPOSTA, false},
      {"destek@example.com", false},
      {"MAILTO:destek@example.com?subject=" + kodla("D Ezadez 2.12.2 destek talebi"), false},
      {"mailto:Destek@example.com?subject=" + kodla("D Ezadez 2.12.2 destek talebi"), false},
      {"mailto:destek@example.com.invalid?subject=" + kodla("D Ezadez 2.12.2 destek talebi"), false},
      {EPOSTA + "subject=D+Ezadez+2.12.2+destek+talebi", false},
      {EPOSTA + "subject=D%20Ezadez%202.12.2%20destek%20talebi", true},
      {EPOSTA + "subject=d%20ezadez%202.12.2%20destek%20talebi", false},
      {EPOSTA + "subject=" + kodla("D Ezadez 2.12.2 destek talebi") + "&body=x", false},
      {EPOSTA + "body=x&subject=" + kodla("D Ezadez 2.12.2 sorun bildirimi " + KOD), false},
      {sorun_epostasi() + "&cc=baska%40example.net", false},
      {sorun_epostasi("VT-20260930-0712-0a1f"), false},
      {sorun_epostasi("XY-20260930-0712-0A1F"), false},
      {sorun_epostasi("VT-2026093-0712-0A1F"), false},
      {EPOSTA + "subject=" + kodla("D Ezadez 2.12.2 sorun bildirimi " + KOD), false},  // no body
      {EPOSTA + "subject=" + kodla("D Ezadez 2.12.2 sorun bildirimi " + KOD) + "&body=%FF", false},
      // WhatsApp
      {WA + "text=" + kodla("Merhaba, D Ezadez 2.12.2 için destek istiyorum"), false},
      {destek_wa() + "&x=1", false},
      {WA + "metin=" + kodla("Merhaba, D Ezadez 2.12.2 için destek istiyorum."), false},
      {sorun_wa("\r\nne olduysa"), false},
      {sorun_wa(" ek"), false},
      {WA + "text=" + kodla("Merhaba, D Ezadez 2.12.2 sorun bildirimi VT-20260930-0712-0a1f."), false},
      {"https://wa.example.net/908500000000", false},
      // telephone and site
      {"tel:+9085000000001", false},
      {"tel:+908500000000/", false},
      {SITE, false},
      {SITE + ".invalid/", false},
      {SITE + "@example.invalid/", false},
      {"http://destek.example.org/", false},
      // whole-address checks
      {SITE + "/" + std::string(2000 - SITE.size() - 1, 'a'), true},
      {SITE + "/" + std::string(2001 - SITE.size() - 1, 'a'), false},
      {SITE + "/a b", false},
      {SITE + "/a\tb", false},
      {SITE + "/a\"b", false},
      {SITE + "/a\xC2\xA0" "b", false},      // no-break space
      {SITE + "/a\xE2\x80\xA8" "b", false},  // line separator
      {SITE + "/a\xC2\x85" "b", false},      // next line
      {SITE + "/a\x7F" "b", false},
      {SITE + "/\xC3\xA7", true},           // a plain non-ASCII letter is not white space
      {SITE + "/a\xFF", false},
      {"", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
  };
  // The message is cut to 200 bytes because the length rows would otherwise print some 2,000 each.
  for (const auto& [adres, kabul] : durumlar)
    EXPECT_EQ(zr::baglanti_kabul_edilir_mi(adres, SURUM), kabul) << adres.substr(0, 200);
}

// The address is one that the table above accepts, so a refusal here comes from the version alone.
// It needs three groups of digits: five digits pass in 12345.0.99999, six fail in 2.123456.2.
TEST(Baglanti, SurumBicimiHerAdresiReddeder) {
  for (const char* surum : {"2.12", "2.12.2.1", "2.12.2-beta", "2.123456.2", "", "2..2", "a.b.c", " 2.12.2"})
    EXPECT_FALSE(zr::baglanti_kabul_edilir_mi(SITE + "/", surum)) << surum;
  EXPECT_TRUE(zr::baglanti_kabul_edilir_mi(SITE + "/", "12345.0.99999"));
  // The subjects carry the running version, not any version.
  EXPECT_FALSE(zr::baglanti_kabul_edilir_mi(destek_epostasi(), "2.12.3"));
}

TEST(Baglanti, KatalogBicimleri) {
  const std::string destek =
      R"("destek":{"eposta":"destek@example.com","whatsapp":"https://wa.example.net/9","telefon_uri":"tel:+900","site":"https://destek.example.org"})";
  // The contacts stay valid in what this builds, so the verdict turns on the products part.
  auto katalog = [&](const std::string& urunler) { return "{" + destek + ",\"urunler\":" + urunler + "}"; };
  struct Durum {
    std::string katalog;
    bool kabul;
  };
  // The product is found by its id, and foreign items such as the number 7 are passed over. The
  // first entry with the id decides: with two of them, the empty name of the first refuses the
  // address although the second is good.
  const Durum durumlar[] = {
      {katalog(R"([{"id":"d-ezadez","ad":"D Ezadez"}])"), true},
      {katalog(R"([{"id":"baska","ad":"X"},7,{"id":"d-ezadez","ad":"D Ezadez"}])"), true},
      {katalog(R"([{"id":"d-ezadez","ad":""},{"id":"d-ezadez","ad":"D Ezadez"}])"), false},
      {katalog(R"([{"id":"d-ezadez","ad":5}])"), false},
      {katalog(R"([{"id":"d-ezadez"}])"), false},
      {katalog(R"([{"id":"baska","ad":"X"}])"), false},
      {katalog(R"({"d-ezadez":{"ad":"D Ezadez"}})"), false},
      {"{" + destek + "}", false},
      {katalog("[") , false},
      {"[]", false},
  };
  for (const auto& d : durumlar) EXPECT_EQ(zr::baglanti_kabul_edilir_mi(SITE + "/", SURUM, d.katalog), d.kabul) << d.katalog;

  // A contact that is not a text switches its form off, the others stay.
  const std::string bos_site = R"({"destek":{"eposta":"destek@example.com","site":5},"urunler":[{"id":"d-ezadez","ad":"D Ezadez"}]})";
  EXPECT_FALSE(zr::baglanti_kabul_edilir_mi(SITE + "/", SURUM, bos_site));
  // If the bad contact were read as an empty text, the site's root would become "/" and this
  // address would pass.
  EXPECT_FALSE(zr::baglanti_kabul_edilir_mi("/", SURUM, bos_site));
  EXPECT_TRUE(zr::baglanti_kabul_edilir_mi(destek_epostasi(), SURUM, bos_site));
  const std::string bos_eposta = R"({"destek":{"eposta":""},"urunler":[{"id":"d-ezadez","ad":"D Ezadez"}]})";
  // An empty e-mail is held to the same rule: "mailto:" followed by nothing would otherwise match
  // this address.
  EXPECT_FALSE(zr::baglanti_kabul_edilir_mi("mailto:?subject=" + kodla("D Ezadez 2.12.2 destek talebi"), SURUM, bos_eposta));

  // The first form whose prefix matches decides alone: a failed WhatsApp shape under the site's
  // address is not then taken as a site page.
  const std::string ic_ice = R"({"destek":{"whatsapp":"https://destek.example.org/wa","site":"https://destek.example.org"},"urunler":[{"id":"d-ezadez","ad":"D Ezadez"}]})";
  EXPECT_FALSE(zr::baglanti_kabul_edilir_mi(SITE + "/wa?x=1", SURUM, ic_ice));
  // Without the question mark the address does not have the WhatsApp form's prefix, so the site
  // form decides and accepts it.
  EXPECT_TRUE(zr::baglanti_kabul_edilir_mi(SITE + "/wa", SURUM, ic_ice));
  EXPECT_TRUE(zr::baglanti_kabul_edilir_mi(SITE + "/wa?text=" + kodla("Merhaba, D Ezadez 2.12.2 için destek istiyorum."), SURUM, ic_ice));
}

TEST(Baglanti, TurkceUrunAdi) {
  const std::string katalog =
      R"({"destek":{"eposta":"d@example.com","whatsapp":"https://wa.example.net/9"},"urunler":[{"id":"d-ezadez","ad":"Çağrı  Ürün"}]})";
  // The e-mail subject carries the name in ASCII with its double space made one. The WhatsApp text
  // further down keeps the name just as the catalogue has it.
  EXPECT_EQ(zr::destek_konusu("Çağrı  Ürün", SURUM), "Cagri Urun 2.12.2 destek talebi");
  EXPECT_TRUE(zr::baglanti_kabul_edilir_mi("mailto:d@example.com?subject=" + kodla("Cagri Urun 2.12.2 destek talebi"), SURUM, katalog));
  EXPECT_FALSE(zr::baglanti_kabul_edilir_mi("mailto:d@example.com?subject=" + kodla("Çağrı  Ürün 2.12.2 destek talebi"), SURUM, katalog));
  EXPECT_TRUE(zr::baglanti_kabul_edilir_mi(
      "https://wa.example.net/9?text=" + kodla("Merhaba, Çağrı  Ürün 2.12.2 için destek istiyorum."), SURUM, katalog));
  // An empty body is enough for a problem report, but the pair itself must be there: the first
  // table refuses the same subject without it.
  EXPECT_TRUE(zr::baglanti_kabul_edilir_mi(
      "mailto:d@example.com?subject=" + kodla("Cagri Urun 2.12.2 sorun bildirimi " + KOD) + "&body=", SURUM, katalog));
}

TEST(SorguAyristir, Durumlar) {
  // Only values are decoded, so the key k%20 stays as it is. A single bad value refuses the whole
  // query: %C3 alone opens a two-byte UTF-8 sequence that is never finished, and a plus sign is
  // refused, not read as a space.
  const std::pair<std::string, std::optional<SorguCiftleri>> durumlar[] = {
      {"subject=a&body=b", SorguCiftleri{{"subject", "a"}, {"body", "b"}}},
      {"a=&=b", SorguCiftleri{{"a", ""}, {"", "b"}}},
      {"k%20=v", SorguCiftleri{{"k%20", "v"}}},
      {"a=%c3%A7%20-_.!~*'()", SorguCiftleri{{"a", "ç -_.!~*'()"}}},
      {"a=%0A", SorguCiftleri{{"a", "\n"}}},
      {"", std::nullopt},
      {"a", std::nullopt},
      {"a=1&", std::nullopt},
      {"&a=1", std::nullopt},
      {"a=b=c", std::nullopt},
      {"a=+", std::nullopt},
      {"a=%2", std::nullopt},
      {"a=%zz", std::nullopt},
      {"a=%C3", std::nullopt},
      {"a=ç", std::nullopt},
      {"a=x y", std::nullopt},
      {"a=1&b=%", std::nullopt},
  };
  for (const auto& [sorgu, beklenen] : durumlar) EXPECT_EQ(zr::sorgu_ayristir(sorgu), beklenen) << sorgu;
}

TEST(AsciiHarfler, Durumlar) {
  // Characters with no ASCII counterpart in the folding are dropped before spaces are merged. In "
  // a\tb \n c  " the tab goes and joins a to b, the line feed goes and leaves two spaces that
  // become one, and the outer spaces are cut, which gives "ab c".
  const std::pair<std::string, std::string> durumlar[] = {
      {"Çağrı  Ürün", "Cagri Urun"},
      {"D Ezadez", "D Ezadez"},
      {"İSTANBUL ışık ŞÖĞÜÇ şöğüç", "ISTANBUL isik SOGUC soguc"},
      {"Âlî Ûmît âîû ÂÎÛ", "Ali Umit aiu AIU"},
      {"  a\tb \n c  ", "ab c"},
      {"é😀x~", "x~"},
      {"", ""},
      {"   ", ""},
  };
  for (const auto& [girdi, beklenen] : durumlar) EXPECT_EQ(zr::ascii_harflere_cevir(girdi), beklenen) << girdi;
}

TEST(SorunKodu, Bicim) {
  // The groups are checked as digits and not as a date or time, so 99999999 and 9999 pass. The
  // last group takes hexadecimal digits in capitals only. One refused code has the letter O where
  // the date's last zero belongs.
  for (const char* kod : {"VT-20260930-0712-0A1F", "VT-00000000-0000-FFFF", "VT-99999999-9999-0000"})
    EXPECT_TRUE(zr::sorun_kodu_gecerli_mi(kod)) << kod;
  for (const char* kod : {"VT-20260930-0712-0a1f", "vt-20260930-0712-0A1F", "XY-20260930-0712-0A1F", "VT-20260930-0712-0A1",
                          "VT-20260930-0712-0A1FF", "VT-2026093O-0712-0A1F", "VT-20260930_0712-0A1F", "VT-20260930-0712-0G1F"})
    EXPECT_FALSE(zr::sorun_kodu_gecerli_mi(kod)) << kod;
}

TEST(Baglanti, KomutKabulEdileniAciciyaAynenVerir) {
  zr_test::AciciYerine yerine;
  zr_test::SahteUygulama u;
  // Each command of this test goes through here, so a refusal and a bad argument are held to
  // exactly one answer, just as a success is.
  auto gonder = [&](kabuk::Json a) {
    auto c = std::make_shared<zr_test::KayitliCevap>();
    EXPECT_TRUE(zr::komut_isleyici(u, {"baglanti_ac", std::move(a), "main", c}));
    EXPECT_EQ(c->sayi, 1);
    return c;
  };
  auto c = gonder({{"adres", sorun_epostasi()}});
  EXPECT_TRUE(c->basarili);
  EXPECT_EQ(c->deger, nullptr);
  c = gonder({{"adres", SITE}});
  EXPECT_FALSE(c->basarili);
  EXPECT_EQ(c->deger, "Bu bağlantı açılamaz");
  c = gonder({{"adres", 1}});
  EXPECT_EQ(c->deger, "invalid args `adres` for command `baglanti_ac`: invalid type: integer `1`, expected a string");
  // Three commands have been sent by now, yet the record holds just the accepted address, with its
  // percent escapes untouched.
  EXPECT_EQ(yerine.acici.acilanlar, std::vector<std::string>{"adres:" + sorun_epostasi()});

  // A failure of the opener itself has to reach the caller in the opener's own words, not as the
  // refusal's text.
  yerine.acici.hata = "Failed to find default application for content type ‘x-scheme-handler/mailto’";
  c = gonder({{"adres", destek_epostasi()}});
  EXPECT_EQ(c->deger, *yerine.acici.hata);
}

TEST(UrunKatalogu, DerlenenBelgeKaynaktakiyleAyni) {
  // `belge` is not const, so a contact missing from it reads as null below and fails the is_string
  // check instead of being undefined behaviour.
  auto belge = nlohmann::json::parse(zr::urun_katalogu_metni());
  EXPECT_EQ(belge["urunler"][0]["id"], "d-ezadez");
  EXPECT_EQ(belge["urunler"][0]["ad"], "D Ezadez");
  for (const char* anahtar : {"eposta", "telefon", "telefon_uri", "whatsapp", "saatler", "site"})
    EXPECT_TRUE(belge["destek"][anahtar].is_string()) << anahtar;
  std::ifstream g(std::string(ZR_KAYNAK_KOKU) + "/arayuz/public/drovalis-kit/urunler.json", std::ios::binary);
  // The comparison is byte for byte, hence the binary mode. A source file that cannot be opened
  // reads as an empty string and fails here too, since the compiled text has already been parsed
  // as JSON.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(g), {}), zr::urun_katalogu_metni());
}

}  // namespace
