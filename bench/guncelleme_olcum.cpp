// Benchmark of one manifest check from a local HTTPS server, split into fetch, verification and
// state write, each against a bare baseline in the same run:
//   fetch         vs a bare libcurl GET of the same address (no https-only rule, no caps)
//   verification  vs reading the same document with the JSON reader alone
//   state write   vs writing the same bytes directly, without flush and rename
// Usage: zr_bench_guncelleme hazirla <folder>      keys, a signed manifest (certificate and list)
//        zr_bench_guncelleme olc <address> <ca file> <folder> <repeats>
#include <curl/curl.h>
#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "guncelleme/guncelleme_komutlari.hpp"
#include "guncelleme/https_istemcisi.hpp"
#include "guncelleme/imza_durumu_dosyalari.hpp"
#include "imza_kurallari/bildirim.hpp"

namespace {

using zr::Json;
using Saat = std::chrono::steady_clock;
// Milliseconds, the scale of zr::simdi_utc_ms, so whole days can be added to its result directly.
constexpr std::int64_t GUN = 86'400'000;

// Standard base64 with padding. The size macro counts the terminating NUL that libsodium writes,
// so the last character is dropped: 32 bytes need 45 characters and give a string of 44.
std::string b64(const unsigned char* p, std::size_t n) {
  std::string s(sodium_base64_ENCODED_LEN(n, sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(s.data(), s.size(), p, n, sodium_base64_VARIANT_ORIGINAL);
  s.pop_back();
  return s;
}

// A fresh Ed25519 pair per object. The secret half is never written out, so each run of hazirla
// makes a manifest that matches only the root key saved with it.
struct Cift {
  unsigned char acik[32], gizli[64];
  Cift() { crypto_sign_keypair(acik, gizli); }
  // The text is built and signed before "imza" is added, because a signature cannot cover itself.
  // Any other field must already be in b; one added afterwards would not be signed.
  Json imzali(std::string_view onek, Json b, const std::string& kimlik) const {
    unsigned char i[64];
    const std::string m = zr::imzalanan_metin(onek, b);
    crypto_sign_detached(i, nullptr, reinterpret_cast<const unsigned char*>(m.data()), m.size(), gizli);
    b["imza"] = {{"alg", "ed25519"}, {"deger", b64(i, 64)}, {"anahtar", kimlik}};
    return b;
  }
  // The 12 fixed bytes and the 32 key bytes fill the 44 exactly. They encode to 60 characters, so
  // the body fits on a single PEM line.
  std::string pem() const {
    unsigned char der[44] = {0x30, 0x2A, 0x30, 0x05, 0x06, 0x03, 0x2B, 0x65, 0x70, 0x03, 0x21, 0x00};
    std::copy(acik, acik + 32, der + 12);
    return "-----BEGIN PUBLIC KEY-----\n" + b64(der, 44) + "\n-----END PUBLIC KEY-----\n";
  }
};

// UTC text to the whole second; the milliseconds are cut off, so 1500 becomes
// 1970-01-01T00:00:01Z.
std::string zaman(std::int64_t ms) {
  std::time_t s = ms / 1000;
  std::tm t{};
  gmtime_r(&s, &t);
  char b[32];
  std::strftime(b, sizeof b, "%Y-%m-%dT%H:%M:%SZ", &t);
  return b;
}

// The temporary stream closes at the end of the statement, so a timing around this call includes
// opening, writing and closing the file.
void yaz(const std::string& yol, const std::string& m) { std::ofstream(yol, std::ios::binary) << m; }
std::string oku(const std::string& yol) {
  std::ifstream g(yol, std::ios::binary);
  return {std::istreambuf_iterator<char>(g), {}};
}

// A manifest as a release with a certificate would be: the heaviest path of the check.
int hazirla(const std::string& klasor) {
  // ana signs the certificate and the revocation list, yayin signs the manifest. The certificate
  // carries yayin's public key, which links the manifest to the root.
  Cift ana, yayin;
  const std::int64_t simdi = zr::simdi_utc_ms();
  Json sertifika = ana.imzali(zr::SERTIFIKA_ONEKI,
                              {{"tur", "drovalis-yayin-sertifikasi"}, {"surum", 1}, {"anahtar_kimligi", "yk-olcum"},
                               {"acik_anahtar", b64(yayin.acik, 32)}, {"baslangic", zaman(simdi - GUN)},
                               {"bitis", zaman(simdi + 20 * GUN)}},
                              "vt-2026-10");
  // The revoked identifiers differ from yk-olcum, so the list has entries to process without
  // naming the key that signs this manifest.
  Json liste = ana.imzali(zr::IPTAL_LISTESI_ONEKI,
                          {{"tur", "drovalis-iptal-listesi"}, {"surum", 1}, {"tarih", zaman(simdi - GUN)},
                           {"son_gecerlilik", zaman(simdi + 30 * GUN)}, {"sira", 3}, {"iptal", {"yk-eski-1", "yk-eski-2"}}},
                          "vt-2026-10");
  Json surumler = Json::array();
  for (int i = 0; i < 30; ++i)
    surumler.push_back({{"surum", "2.12." + std::to_string(i)}, {"tarih", zaman(simdi - i * GUN)},
                        {"notlar", {"Düzeltme " + std::to_string(i), "İyileştirme ve hız", "Güvenlik: imzalı güncelleme"}}});
  Json b = {{"version", "2.13.0"},
            {"notes", "Yeni sürüm"},
            {"pub_date", zaman(simdi)},
            {"platforms", {{"linux-x86_64", {{"url", "https://127.0.0.1/kurulum"}, {"signature", b64(yayin.acik, 32)}}}}},
            {"urun", "d-ezadez"},
            {"son_gecerlilik", zaman(simdi + 30 * GUN)},
            {"sira", 20},
            {"anahtar_kimligi", "yk-olcum"},
            {"yayin_tarihi", zaman(simdi - 60000)},
            {"yayin_sertifikasi", sertifika},
            {"iptal_listesi", liste},
            {"surumler", surumler}};
  // The key identifier here must equal anahtar_kimligi in both the certificate and the manifest.
  yaz(klasor + "/latest.json", yayin.imzali(zr::BILDIRIM_ONEKI, b, "yk-olcum").dump());
  yaz(klasor + "/kok.pem", ana.pem());
  return 0;
}

double ms(Saat::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
// Takes a copy because it sorts. Needs at least one value; with an even count it returns the upper
// of the middle two, so 1, 2, 3, 4 gives 3.
double medyan(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// libcurl aborts the transfer unless the callback returns the full number of bytes it was handed.
std::size_t yutucu(char* p, std::size_t b, std::size_t n, void* s) {
  static_cast<std::string*>(s)->append(p, b * n);
  return b * n;
}

// A new handle for each call means no connection is reused, so every baseline sample pays for its
// own connection and TLS handshake.
std::string ciplak_al(const std::string& adres, const std::string& ca) {
  std::string g;
  CURL* c = curl_easy_init();
  curl_easy_setopt(c, CURLOPT_URL, adres.c_str());
  curl_easy_setopt(c, CURLOPT_CAINFO, ca.c_str());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, yutucu);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &g);
  curl_easy_perform(c);
  curl_easy_cleanup(c);
  return g;
}

// Each round times the real steps and then their baselines, so a change in machine load tends to
// affect both sides. The first failure ends the run without printing medians.
int olc(const std::string& adres, const std::string& ca, const std::string& klasor, int tekrar) {
  // The identifier must match the one hazirla signs the certificate and list with. Reading the
  // file stays outside the timings.
  const std::vector<zr::KokAnahtari> tablo = {{"vt-2026-10", zr::AnahtarTuru::Ana, oku(klasor + "/kok.pem")}};
  const zr::fs::path durum_klasoru = zr::fs::path(klasor) / "guncelleme";
  std::vector<double> al, ciplak_alim, dogrula, ciplak_okuma, durum_yaz, ciplak_yazma;
  for (int i = 0; i < tekrar; ++i) {
    auto t0 = Saat::now();
    auto y = zr::https_al({adres, zr::BILDIRIM_SINIRI, ca, 15000, {}});
    auto t1 = Saat::now();
    if (!y || y->durum != 200) {
      std::fprintf(stderr, "alınamadı: %s\n", y ? std::to_string(y->durum).c_str() : y.error().c_str());
      return 1;
    }
    // What the check does between the fetch and the state: read the document, the state, the
    // keys, apply the list, verify the manifest.
    auto yayin = zr::endpoint_belgesini_coz(y->govde, "2.12.2");
    // Decoded again in every round, since this cost belongs to the verification figure.
    auto koklar = zr::kok_anahtarlarini_coz(tablo);
    if (!yayin || !zr::durum_dogrula(durum_klasoru)) return 1;
    auto okunan = zr::durum_oku(durum_klasoru);
    auto uygulanan = zr::iptal_listesini_uygula(&yayin->belge["iptal_listesi"], okunan, koklar);
    // Verification uses the state with the list applied, or the state as read when applying it
    // failed.
    auto sonuc = zr::bildirimi_dogrula(yayin->belge, uygulanan ? *uygulanan : okunan, zr::simdi_utc_ms(), koklar);
    auto t2 = Saat::now();
    // d points into sonuc and is used until the baseline write below.
    auto* d = std::get_if<zr::DogrulamaSonucu>(&sonuc);
    if (!d) {
      std::fprintf(stderr, "doğrulanamadı: %s\n", std::get<zr::ImzaHatasi>(sonuc).mesaj.c_str());
      return 1;
    }
    auto t3 = Saat::now();
    if (!zr::bekleyen_durumu_yaz(durum_klasoru, d->aday_durum, yayin->surum)) return 1;
    auto t4 = Saat::now();

    auto c0 = Saat::now();
    const std::string ciplak = ciplak_al(adres, ca);
    auto c1 = Saat::now();
    Json ham = Json::parse(ciplak);
    auto c2 = Saat::now();
    // Built from the same state and version, and kept outside the state folder so the baseline
    // leaves that folder alone.
    yaz(klasor + "/ciplak.json", zr::bekleyen_durum_metni(d->aday_durum, yayin->surum));
    auto c3 = Saat::now();
    // Compares the number of top-level fields, which also gives the baseline parse a visible use.
    if (ham.size() != yayin->belge.size()) return 1;

    al.push_back(ms(t1 - t0));
    dogrula.push_back(ms(t2 - t1));
    durum_yaz.push_back(ms(t4 - t3));
    ciplak_alim.push_back(ms(c1 - c0));
    ciplak_okuma.push_back(ms(c2 - c1));
    ciplak_yazma.push_back(ms(c3 - c2));
  }
  // The ratio divides the two medians: 6 ms against 2 ms prints 3.00. A zero baseline prints 0
  // instead of dividing.
  auto satir = [](const char* ad, const std::vector<double>& p, const std::vector<double>& t, const char* not_) {
    const double a = medyan(p), b = medyan(t);
    std::printf("  %-28s %8.3f ms   taban %8.3f ms   oran %.2f×%s\n", ad, a, b, b > 0 ? a / b : 0, not_);
  };
  std::printf("Güncelleme denetimi, yerel HTTPS sunucusundan (%d tekrarın medyanı; bildirim %zu bayt):\n", tekrar,
              oku(klasor + "/latest.json").size());
  satir("alma:", al, ciplak_alim, "");
  // The target is only printed; missing it does not change the exit code.
  satir("doğrulama:", dogrula, ciplak_okuma, "  (hedef < 10 ms)");
  satir("durum yazma:", durum_yaz, ciplak_yazma, "");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before any key or base64 work. A repeated call returns 1, so only a negative result
  // is a failure.
  if (sodium_init() < 0) return 1;
  const std::string kip = argc > 1 ? argv[1] : "";
  if (kip == "hazirla" && argc == 3) return hazirla(argv[2]);
  if (kip == "olc" && argc == 6) return olc(argv[2], argv[3], argv[4], std::atoi(argv[5]));
  std::fprintf(stderr, "kullanım: %s hazirla <klasör> | olc <adres> <ca> <klasör> <tekrar>\n", argv[0]);
  return 2;
}
