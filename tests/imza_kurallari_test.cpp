/*
 * Pins the rules that signed documents rest on through tables of inputs and expected results.
 * Canonical JSON is the base: the signed text is a prefix line followed by it, so a change in
 * number format or member order could break signatures made before. The Ed25519 test signs with a
 * fresh key pair from the helper header, then builds by its own arithmetic signatures that satisfy
 * the curve equation but must still be refused. The rest covers the strict reading of timestamps,
 * key ids, whole numbers and id lists, where a refusal is an empty optional or false.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "imza_kurallari/alan_kurallari.hpp"
#include "imza_kurallari/kanonik_json.hpp"
#include "imza_yardimci.hpp"

namespace {

using zr::Json;
using zr_test::AnahtarCifti;

// Each number goes through the nearest double and comes out in the shortest digits that read back
// to it. Plain notation holds from 0.000001 to below 1e21; outside that an exponent appears, with
// a plus sign when positive. So 18446744073709551615 rounds to 2^64, whose shortest digits are
// 18446744073709552, padded with zeros to full length.
TEST(KanonikJson, SayiBicimleri) {
  const std::pair<const char*, const char*> tablo[] = {
      {"1.0", "1"},
      {"1e20", "100000000000000000000"},
      {"1e21", "1e+21"},
      {"0.000001", "0.000001"},
      {"1e-7", "1e-7"},
      {"123.456", "123.456"},
      {"-0.5", "-0.5"},
      {"-0", "0"},
      {"-0.0", "0"},
      {"0.1", "0.1"},
      {"5e-324", "5e-324"},
      {"1.7976931348623157e308", "1.7976931348623157e+308"},
      {"9007199254740993", "9007199254740992"},  // 2^53 + 1 as the nearest double
      {"18446744073709551615", "18446744073709552000"},
      {"-9223372036854775808", "-9223372036854776000"},
      {"333333333.33333329", "333333333.3333333"},
      {"1E+2", "100"},
      {"12345678901234567890123", "1.2345678901234568e+22"},
      {"0.0000012", "0.0000012"},
      {"4.35", "4.35"},
      {"[1,-1,2.50]", "[1,-1,2.5]"},
  };
  for (auto [girdi, beklenen] : tablo) EXPECT_EQ(zr::kanonik_json(Json::parse(girdi)), beklenen) << girdi;
}

TEST(KanonikJson, UyeSirasiUtf16BirimleriyleVeKacislar) {
  // U+10000 is a surrogate pair (D800 DC00): before U+E000 in UTF-16, after it in bytes.
  Json d = Json::parse(R"({"\uE000":1,"\uD800\uDC00":2,"a":3,"":4,"ab":5,"B":6,"é":7})");
  EXPECT_EQ(zr::kanonik_json(d), "{\"\":4,\"B\":6,\"a\":3,\"ab\":5,\"é\":7,\"\xF0\x90\x80\x80\":2,\"\xEE\x80\x80\":1}");
  EXPECT_TRUE(zr::utf16_sirasi("\xF0\x90\x80\x80", "\xEE\x80\x80"));
  EXPECT_FALSE(zr::utf16_sirasi("\xEE\x80\x80", "\xF0\x90\x80\x80"));
  EXPECT_TRUE(zr::utf16_sirasi("ab", "abc"));
  EXPECT_FALSE(zr::utf16_sirasi("ab", "ab"));

  // Control characters take the short escape where JSON has one and the lower-case four-digit form
  // otherwise. Beyond those only the quote and the backslash are escaped: the slash, 0x7f and
  // non-ASCII text come out raw, and whitespace between tokens disappears.
  const std::pair<const char*, const char*> metinler[] = {
      {R"("\u001f")", R"("\u001f")"},
      {R"("\u0000")", R"("\u0000")"},
      {R"("a\"b\\c")", R"("a\"b\\c")"},
      {R"("\b\t\n\f\r")", R"("\b\t\n\f\r")"},
      {R"("\u000b")", R"("\u000b")"},
      {R"("\/é\u007f")", "\"/é\x7f\""},
      {R"("\u20ac\ud83d\ude00")", "\"€😀\""},
      {R"({"a":[true,false,null,{}],"b":[]})", R"({"a":[true,false,null,{}],"b":[]})"},
      {"  { \"z\" : 1 ,\n \"y\" : [ 2 , 3 ] }", R"({"y":[2,3],"z":1})"},
  };
  for (auto [girdi, beklenen] : metinler) EXPECT_EQ(zr::kanonik_json(Json::parse(girdi)), beklenen) << girdi;
}

TEST(KanonikJson, ImzalananMetinYalnizUstImzayiCikarir) {
  Json b = Json::parse(R"({"sira":14,"imza":{"deger":"x"},"alg":"x"})");
  // The prefix line ties a signature to one kind of document: the signed bytes of a certificate
  // can never equal those of a manifest, even with the same body.
  EXPECT_EQ(zr::bildirim_imzalanan_metin(b), "drovalis-bildirim-v1\n{\"alg\":\"x\",\"sira\":14}");
  EXPECT_TRUE(b.contains("imza"));  // the document itself is left alone
  // Only the outermost imza goes. The certificate's own signature stays in the text and is thereby
  // covered by the manifest's signature.
  Json ic = Json::parse(R"({"yayin_sertifikasi":{"imza":{"alg":"ed25519"},"tur":"t"},"imza":1})");
  EXPECT_EQ(zr::bildirim_imzalanan_metin(ic),
            "drovalis-bildirim-v1\n{\"yayin_sertifikasi\":{\"imza\":{\"alg\":\"ed25519\"},\"tur\":\"t\"}}");
  EXPECT_EQ(zr::imzalanan_metin(zr::SERTIFIKA_ONEKI, Json::parse("[1,{\"imza\":2}]")),
            "drovalis-yayin-sertifika-v1\n[1,{\"imza\":2}]");
  EXPECT_EQ(zr::imzalanan_metin(zr::IPTAL_LISTESI_ONEKI, Json::object()), "drovalis-iptal-listesi-v1\n{}");
  EXPECT_EQ(zr::imza_alanini_cikar(Json::parse(R"({"a":1,"imza":2})")), Json::parse(R"({"a":1})"));
}

// Ed25519 arithmetic for the forged signatures below.
std::array<unsigned char, 32> skaler(const AnahtarCifti& a) {
  unsigned char h[64];
  // libsodium's secret key begins with the 32-byte seed. The signing scalar is the low half of the
  // seed's SHA-512, clamped: the low three bits cleared, the top bit cleared and the one below it
  // set.
  crypto_hash_sha512(h, a.gizli.data(), 32);
  h[0] &= 248;
  h[31] &= 127;
  h[31] |= 64;
  unsigned char genis[64] = {};
  std::memcpy(genis, h, 32);
  std::array<unsigned char, 32> s;
  crypto_core_ed25519_scalar_reduce(s.data(), genis);
  return s;
}

std::string b64(const std::string& baytlar) {
  return zr_test::base64(reinterpret_cast<const unsigned char*>(baytlar.data()), baytlar.size());
}

TEST(Ed25519, KatiKurallar) {
  AnahtarCifti a;
  const std::string mesaj = "drovalis-bildirim-v1\n{\"sira\":14}";
  const std::string ham = a.imzala_ham(mesaj);
  const std::string standart = b64(ham);
  const std::string url = zr_test::base64(reinterpret_cast<const unsigned char*>(ham.data()), 64,
                                          sodium_base64_VARIANT_URLSAFE_NO_PADDING);

  // S + L: the same point, so lenient Ed25519 takes it; its S is not canonical.
  static const unsigned char L[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7,
                                      0xa2, 0xde, 0xf9, 0xde, 0x14, 0,    0,    0,    0,    0,    0,
                                      0,    0,    0,    0,    0,    0,    0,    0,    0,    0x10};
  // S is the second half of the signature, little-endian, so the addition starts at byte 32 and
  // carries upwards. S is below L, whose top byte is 0x10, so the sum still fits in 32 bytes and
  // the last carry is zero.
  std::string artik = ham;
  unsigned elde = 0;
  for (int i = 0; i < 32; ++i) {
    unsigned t = static_cast<unsigned char>(artik[32 + i]) + L[i] + elde;
    artik[32 + i] = static_cast<char>(t & 0xFF);
    elde = t >> 8;
  }

  // R = the neutral point (small order) with S = k·a: [S]B − [k]A = R, so lenient rules accept.
  std::string kucuk_r(64, '\0');
  // A point is encoded as its y coordinate, little-endian; the neutral point has y = 1 and x = 0,
  // hence one byte of 1 followed by zeros.
  kucuk_r[0] = 1;
  {
    // k is SHA-512 over R, the public key and the message, reduced modulo L, just as a verifier
    // computes it; R must therefore be in place before the hash.
    unsigned char h[64];
    crypto_hash_sha512_state st;
    crypto_hash_sha512_init(&st);
    crypto_hash_sha512_update(&st, reinterpret_cast<const unsigned char*>(kucuk_r.data()), 32);
    crypto_hash_sha512_update(&st, a.acik.data(), 32);
    crypto_hash_sha512_update(&st, reinterpret_cast<const unsigned char*>(mesaj.data()), mesaj.size());
    crypto_hash_sha512_final(&st, h);
    unsigned char k[32], s[32];
    crypto_core_ed25519_scalar_reduce(k, h);
    auto as = skaler(a);
    crypto_core_ed25519_scalar_mul(s, k, as.data());
    std::memcpy(kucuk_r.data() + 32, s, 32);
  }

  struct Durum {
    const char* ad;
    std::string imza;
    bool gecerli;
  } tablo[] = {
      {"standart, dolgulu", standart, true},
      {"satırlara bölünmüş", standart.substr(0, 30) + "\r\n " + standart.substr(30), true},
      {"URL alfabesi, dolgusuz", url, true},
      {"dolgudan sonrası okunmaz", standart + "AAAA", true},
      {"63 bayt", b64(ham.substr(0, 63)), false},
      {"65 bayt", b64(ham + "x"), false},
      {"bir bit değişmiş", b64(std::string(ham).replace(5, 1, 1, static_cast<char>(ham[5] ^ 1))), false},
      {"kanonik olmayan S", b64(artik), false},
      {"küçük mertebeli R", b64(kucuk_r), false},
  };
  for (const auto& d : tablo) EXPECT_EQ(zr::ed25519_dogrula(a.acik, mesaj, d.imza), d.gecerli) << d.ad;

  // The neutral point as the key, R neutral and S = 0: every message "verifies" leniently.
  zr::AcikAnahtar notr{};
  notr[0] = 1;
  std::string sifir(64, '\0');
  sifir[0] = 1;
  EXPECT_FALSE(zr::ed25519_dogrula(notr, mesaj, b64(sifir)));
  EXPECT_FALSE(zr::ed25519_dogrula(a.acik, mesaj + " ", standart));
}

// Fields have fixed widths, T and Z are capitals, and one to three decimals are read as a fraction
// of a second: .5 is 500 ms, .05 is 50. Day 29 in February follows the Gregorian rule, so 2000 has
// it and 1900 does not. Hour 24 and second 60 are refused.
TEST(AlanKurallari, ZamanDamgalari) {
  struct {
    const char* metin;
    std::optional<std::int64_t> ms;
  } tablo[] = {
      {"1970-01-01T00:00:00Z", 0},
      {"1969-12-31T23:59:59Z", -1000},
      {"2026-09-21T14:13:20Z", 1'790'000'000'000},
      {"2026-09-21T14:13:20.5Z", 1'790'000'000'500},
      {"2026-09-21T14:13:20.05Z", 1'790'000'000'050},
      {"2026-09-21T14:13:20.005Z", 1'790'000'000'005},
      {"2026-09-21T14:13:20.1234Z", std::nullopt},
      {"2026-09-21T14:13:20.Z", std::nullopt},
      {"2026-09-21 13:33:20Z", std::nullopt},
      {"2026-09-21T14:13:20+00:00", std::nullopt},
      {"2026-09-21t13:33:20Z", std::nullopt},
      {"2026-09-21T14:13:20z", std::nullopt},
      {"2026-09-21T13:33:2Z", std::nullopt},
      {"2026-09-21T14:13:20.x5Z", std::nullopt},
      {"2028-02-29T00:00:00Z", 1'835'395'200'000},
      {"2000-02-29T00:00:00Z", 951'782'400'000},
      {"2027-02-29T00:00:00Z", std::nullopt},
      {"1900-02-29T00:00:00Z", std::nullopt},
      {"2026-04-31T00:00:00Z", std::nullopt},
      {"2026-13-01T00:00:00Z", std::nullopt},
      {"2026-00-01T00:00:00Z", std::nullopt},
      {"2026-01-00T00:00:00Z", std::nullopt},
      {"2026-12-31T23:59:60Z", std::nullopt},
      {"2026-12-31T24:00:00Z", std::nullopt},
      {"2026-12-31T23:60:00Z", std::nullopt},
      {"0000-01-01T00:00:00Z", -62'167'219'200'000},
      {"+026-12-31T23:00:00Z", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& d : tablo) EXPECT_EQ(zr::utc_zamani_coz(std::string_view(d.metin)), d.ms) << d.metin;
  EXPECT_EQ(zr::utc_zamani_coz(static_cast<const Json*>(nullptr)), std::nullopt);
  Json sayi = 5;
  EXPECT_EQ(zr::utc_zamani_coz(&sayi), std::nullopt);
}

// Each id accepted here as a release id is also a valid key id, but not the reverse. A key id may
// have 64 characters; a release id needs yk- with one to 60 more, so yk- plus 61 characters, 64 in
// all, passes only as a key id.
TEST(AlanKurallari, KimliklerSayilarVeListeler) {
  const std::string uzun(64, 'a');
  struct {
    std::string kimlik;
    bool anahtar, yayin;
  } kimlikler[] = {
      {"vt-2026-10", true, false}, {"0abc", true, false},       {"-vt", false, false},
      {"Vt-2026", false, false},   {uzun, true, false},         {uzun + "a", false, false},
      {"", false, false},          {"vt_2026", false, false},   {"yk-a", true, true},
      {"yk--a", true, true},       {"yk-", true, false},        {"YK-a", false, false},
      {"yk-A", false, false},       {"yk-" + std::string(60, 'x'), true, true},
      {"yk-" + std::string(61, 'x'), true, false},            {"ykx-a", true, false},
  };
  for (const auto& d : kimlikler) {
    EXPECT_EQ(zr::anahtar_kimligi_gecerli(d.kimlik), d.anahtar) << d.kimlik;
    EXPECT_EQ(zr::yayin_anahtari_kimligi_gecerli(d.kimlik), d.yayin) << d.kimlik;
  }

  // The value counts, not the spelling: 5.0 and 5e0 are whole. The limit is 2^53 - 1 either way,
  // because 2^53 is also what 2^53 + 1 rounds to and so no longer names one integer.
  const std::pair<const char*, std::optional<std::int64_t>> sayilar[] = {
      {"5", 5},       {"5.0", 5},          {"5e0", 5},     {"-7", -7},
      {"0", 0},       {"5.5", std::nullopt}, {"\"5\"", std::nullopt}, {"true", std::nullopt},
      {"null", std::nullopt},               {"9007199254740991", 9007199254740991},
      {"9007199254740992", std::nullopt},   {"-9007199254740991", -9007199254740991},
      {"1e300", std::nullopt},              {"18446744073709551615", std::nullopt},
  };
  for (auto [metin, beklenen] : sayilar) EXPECT_EQ(zr::guvenli_tam_sayi(Json::parse(metin)), beklenen) << metin;

  using L = std::optional<std::vector<std::string>>;
  EXPECT_EQ(zr::anahtar_kimliklerini_topla(Json::parse(R"(["a","b-1"])")), L({"a", "b-1"}));
  EXPECT_EQ(zr::anahtar_kimliklerini_topla(Json::parse(R"(["a","B","c"])")), std::nullopt);
  EXPECT_EQ(zr::anahtar_kimliklerini_topla(Json::parse(R"(["a",1])")), std::nullopt);
  EXPECT_EQ(zr::anahtar_kimliklerini_topla(Json::parse("[]")), L(std::vector<std::string>{}));
  EXPECT_EQ(zr::anahtar_kimliklerini_topla(Json::parse(R"("a")")), std::nullopt);
  EXPECT_EQ(zr::yayin_anahtarlarini_topla(Json::parse(R"(["yk-a","vt-2026-10"])")), std::nullopt);
  EXPECT_EQ(zr::yayin_anahtarlarini_topla(Json::parse(R"(["yk-a"])")), L({"yk-a"}));
  EXPECT_EQ(zr::kimlikleri_birlestir({"b", "a"}, {"a", "c"}), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(zr::iptal_edilmis_mi({"a", "b"}, "b"));
  EXPECT_FALSE(zr::iptal_edilmis_mi({"a", "b"}, "B"));
}

}  // namespace
