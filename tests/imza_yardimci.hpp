/*
 * Supplies the signature tests with throwaway keys, fixed times and signed JSON. A key pair signs
 * raw text; imzali applies that to a document's prefixed canonical text and attaches the result,
 * and ImzaDuzenegi builds certificates, revocation lists and manifests from it, dated around
 * SIMDI. The body functions return unsigned objects, so a test can alter a member before signing.
 * Constructing a key pair also initialises libsodium.
 */
#pragma once
// Key pairs made at test time and signed documents built from them.
#include <sodium.h>

#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "imza_kurallari/bildirim.hpp"

namespace zr_test {

using Json = nlohmann::json;

inline std::string base64(const unsigned char* p, std::size_t n, int bicim = sodium_base64_VARIANT_ORIGINAL) {
  std::string s(sodium_base64_ENCODED_LEN(n, bicim), '\0');
  sodium_bin2base64(s.data(), s.size(), p, n, bicim);
  // The encoded length macro counts the closing NUL that libsodium writes, which must not stay in
  // the string.
  s.resize(s.size() - 1);
  return s;
}

struct AnahtarCifti {
  zr::AcikAnahtar acik{};
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> gizli{};

  AnahtarCifti() {
    // The call returns 1 when the library is already initialised, so only a negative result is a
    // failure and each new key pair may repeat it.
    if (sodium_init() < 0) std::abort();
    crypto_sign_keypair(acik.data(), gizli.data());
  }
  std::string pem() const {
    unsigned char der[44] = {0x30, 0x2A, 0x30, 0x05, 0x06, 0x03, 0x2B, 0x65, 0x70, 0x03, 0x21, 0x00};
    // Twelve fixed bytes come first and the 32 key bytes fill the rest of the 44. Together they
    // encode to 60 characters, which fit on one PEM line.
    std::copy(acik.begin(), acik.end(), der + 12);
    return "-----BEGIN PUBLIC KEY-----\n" + base64(der, 44) + "\n-----END PUBLIC KEY-----\n";
  }
  std::string acik_base64() const { return base64(acik.data(), 32); }
  std::string imzala_ham(std::string_view mesaj) const {
    unsigned char imza[64];
    crypto_sign_detached(imza, nullptr, reinterpret_cast<const unsigned char*>(mesaj.data()), mesaj.size(), gizli.data());
    return std::string(reinterpret_cast<char*>(imza), 64);
  }
  std::string imzala(std::string_view mesaj) const {
    auto i = imzala_ham(mesaj);
    return base64(reinterpret_cast<const unsigned char*>(i.data()), 64);
  }
  // Signs the document under its prefix, as `kimlik`.
  Json imzali(std::string_view onek, Json belge, const std::string& kimlik) const {
    belge.erase("imza");
    // The right side is evaluated before the member is created, so the signature covers the
    // document without it.
    belge["imza"] = {{"alg", "ed25519"}, {"deger", imzala(zr::imzalanan_metin(onek, belge))}, {"anahtar", kimlik}};
    return belge;
  }
};

// Milliseconds as the documents write them.
inline std::string zaman_metni(std::int64_t ms) {
  std::time_t s = static_cast<std::time_t>(ms / 1000);
  std::tm t{};
  gmtime_r(&s, &t);
  char b[40];
  std::strftime(b, sizeof b, "%Y-%m-%dT%H:%M:%S", &t);
  std::string m = b;
  // Whole seconds carry no fraction; others get three digits, as 1500 becomes
  // 1970-01-01T00:00:01.500Z.
  if (ms % 1000) {
    char f[8];
    std::snprintf(f, sizeof f, ".%03d", static_cast<int>(ms % 1000));
    m += f;
  }
  return m + "Z";
}

inline constexpr std::int64_t SIMDI = 1'790'000'000'000;  // 2026-09-21
inline constexpr std::int64_t GUN = 86'400'000;

// Two roots and a release key, and documents built from them; each can be bent before signing.
struct ImzaDuzenegi {
  AnahtarCifti ana, yedek, yayin;
  // The release key is not among the roots: it reaches the check through the certificate inside a
  // manifest.
  std::vector<zr::DogrulamaAnahtari> koklar() const {
    return zr::kok_anahtarlarini_coz({{"vt-2026-10", zr::AnahtarTuru::Ana, ana.pem()},
                                      {"vt-yedek-2026-11", zr::AnahtarTuru::Yedek, yedek.pem()}});
  }
  // Valid by default from one day before SIMDI to 20 days after; the arguments move either end.
  Json sertifika_govdesi(std::int64_t baslangic = SIMDI - GUN, std::int64_t bitis = SIMDI + 20 * GUN) const {
    return {{"tur", "drovalis-yayin-sertifikasi"}, {"surum", 1},
            {"anahtar_kimligi", "yk-2026-09"},     {"acik_anahtar", yayin.acik_base64()},
            {"baslangic", zaman_metni(baslangic)}, {"bitis", zaman_metni(bitis)}};
  }
  Json liste_govdesi(std::int64_t sira = 3, Json iptal = Json::array()) const {
    return {{"tur", "drovalis-iptal-listesi"}, {"surum", 1},      {"tarih", zaman_metni(SIMDI - GUN)},
            {"son_gecerlilik", zaman_metni(SIMDI + 30 * GUN)}, {"sira", sira}, {"iptal", iptal}};
  }
  Json sertifika() const { return ana.imzali(zr::SERTIFIKA_ONEKI, sertifika_govdesi(), "vt-2026-10"); }
  Json liste(std::int64_t sira = 3, Json iptal = Json::array()) const {
    return ana.imzali(zr::IPTAL_LISTESI_ONEKI, liste_govdesi(sira, iptal), "vt-2026-10");
  }
  Json bildirim_govdesi(std::int64_t sira = 14, const std::string& surum = "2.12.3") const {
    return {{"version", surum},
            {"urun", "d-ezadez"},
            {"son_gecerlilik", zaman_metni(SIMDI + 30 * GUN)},
            {"sira", sira},
            {"surumler", Json::array()}};
  }
  // Signed by a root directly.
  Json kok_bildirimi(Json govde, bool yedekle = false) const {
    const std::string kimlik = yedekle ? "vt-yedek-2026-11" : "vt-2026-10";
    // Written into the body before signing, so the signature covers this id, unlike the copy
    // inside imza.
    govde["anahtar_kimligi"] = kimlik;
    return (yedekle ? yedek : ana).imzali(zr::BILDIRIM_ONEKI, std::move(govde), kimlik);
  }
  // Signed by the release key, with a certificate and a revocation list.
  Json yayin_bildirimi(Json govde) const {
    // Defaults fill only what the body lacks, so a test can bring its own bent certificate, list
    // or date.
    if (!govde.contains("yayin_sertifikasi")) govde["yayin_sertifikasi"] = sertifika();
    if (!govde.contains("iptal_listesi")) govde["iptal_listesi"] = liste();
    if (!govde.contains("yayin_tarihi")) govde["yayin_tarihi"] = zaman_metni(SIMDI - 1000);
    govde["anahtar_kimligi"] = "yk-2026-09";
    return yayin.imzali(zr::BILDIRIM_ONEKI, std::move(govde), "yk-2026-09");
  }
};

inline zr::ImzaDurumu taze_durum() {
  zr::ImzaDurumu d = zr::durum_coz(nullptr);
  zr::sira_tabanini_uygula(d);
  return d;
}

}  // namespace zr_test
