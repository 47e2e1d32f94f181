#include "main/sifreli_yedek.hpp"

#include <glib.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "main/is_bekleme.hpp"
#include "main/kodlama.hpp"
#include "platform/gnesne.hpp"
#include "platform/utf8.hpp"

namespace zr {

namespace {

SonucT<std::string> hata(std::string_view metin) { return std::unexpected(std::string(metin)); }

// Overwrites secrets before their memory goes back to the allocator.
struct Silinen {
  std::string veri;
  ~Silinen() { OPENSSL_cleanse(veri.data(), veri.size()); }
};

constexpr std::uint64_t SCRYPT_N = 32768;
constexpr std::uint64_t SCRYPT_R = 8;
constexpr std::uint64_t SCRYPT_P = 1;
// 128 * r * N = 32 MiB of working memory, plus OpenSSL's own small overhead.
constexpr std::uint64_t SCRYPT_BELLEK = 64ull * 1024 * 1024;

enum class Acilis { Tamam, Bozuk, CokBuyuk };

// Inflates the one gzip member of `girdi`; nothing may follow it. Without `hedef` the text is
// only counted, a window at a time, and the count stops as soon as it passes `sinir`: a text too
// large is known before any of it is kept. With `hedef` (room for exactly `sinir` bytes) the
// text goes straight into it. `uzunluk` receives the text's length.
Acilis gzip_ac(const unsigned char* girdi, std::size_t boyut, std::size_t sinir, unsigned char* hedef,
               std::size_t& uzunluk) {
  z_stream z{};
  if (inflateInit2(&z, 15 + 16) != Z_OK) return Acilis::Bozuk;
  std::unique_ptr<z_stream, decltype(&inflateEnd)> bekci(&z, &inflateEnd);
  z.next_in = const_cast<unsigned char*>(girdi);
  std::size_t kalan_girdi = boyut;
  std::vector<unsigned char> pencere(hedef ? 0 : std::size_t{1} << 18);
  unsigned char fazla;  // one byte past `hedef` proves the text is longer than its room
  uzunluk = 0;
  for (;;) {
    if (z.avail_in == 0 && kalan_girdi > 0) {
      auto al = static_cast<uInt>(std::min<std::size_t>(kalan_girdi, 1u << 30));
      z.avail_in = al;
      kalan_girdi -= al;
    }
    unsigned char* cikis = pencere.data();
    std::size_t yer = pencere.size();
    if (hedef) {
      yer = std::min<std::size_t>(sinir - uzunluk, 1u << 30);
      cikis = yer > 0 ? hedef + uzunluk : &fazla;
      yer = std::max<std::size_t>(yer, 1);
    }
    z.next_out = cikis;
    z.avail_out = static_cast<uInt>(yer);
    int r = inflate(&z, Z_NO_FLUSH);
    std::size_t uretilen = yer - z.avail_out;
    if (cikis == &fazla && uretilen > 0) return Acilis::CokBuyuk;
    if (cikis != &fazla) uzunluk += uretilen;
    if (uzunluk > sinir) return Acilis::CokBuyuk;
    if (r == Z_STREAM_END) return z.avail_in == 0 && kalan_girdi == 0 ? Acilis::Tamam : Acilis::Bozuk;
    if (r == Z_BUF_ERROR) {
      // No progress possible: input exhausted before the end of the stream.
      if (z.avail_in == 0 && kalan_girdi == 0) return Acilis::Bozuk;
      continue;
    }
    if (r != Z_OK) return Acilis::Bozuk;
    if (z.avail_in == 0 && kalan_girdi == 0 && z.avail_out != 0) return Acilis::Bozuk;  // truncated stream
  }
}

// The text of the gzip member, held once: its length is counted first, then it is inflated into
// a text of exactly that length (grown as it came, the text would for a moment be held one and a
// half times).
SonucT<std::string> gzip_metni(const unsigned char* girdi, std::size_t boyut, std::size_t sinir) {
  std::size_t uzunluk = 0;
  switch (gzip_ac(girdi, boyut, sinir, nullptr, uzunluk)) {
    case Acilis::CokBuyuk: return hata(YEDEK_COK_BUYUK_HATASI);
    case Acilis::Bozuk: return hata(YEDEK_SIFRE_HATASI);
    case Acilis::Tamam: break;
  }
  std::string metin;
  bool tamam = false;
  metin.resize_and_overwrite(uzunluk, [&](char* p, std::size_t n) {
    std::size_t yazilan = 0;
    tamam = gzip_ac(girdi, boyut, n, reinterpret_cast<unsigned char*>(p), yazilan) == Acilis::Tamam && yazilan == n;
    return tamam ? n : 0;
  });
  if (!tamam) return hata(YEDEK_SIFRE_HATASI);
  return metin;
}

}  // namespace

SonucT<std::string> sifreli_yedek_coz(std::string_view veri, std::string_view sifre, std::size_t sinir) {
  auto cozulen = base64_coz(veri);
  if (!cozulen) return hata(YEDEK_SIFRE_HATASI);
  std::string& dosya = *cozulen;
  const auto* b = reinterpret_cast<const unsigned char*>(dosya.data());

  if (dosya.size() < SIFRELI_BASLIK_BOYUTU + 1 || dosya.compare(0, 4, "ZRYK") != 0) return hata(YEDEK_DEGIL_HATASI);
  if (b[4] != 1 || b[5] != 1) return hata(YENI_SURUM_HATASI);
  if (b[6] != 15 || b[7] != 8 || b[8] != 1) return hata(YEDEK_SIFRE_HATASI);

  const unsigned char* tuz = b + 10;
  const unsigned char* nonce = b + 26;
  const unsigned char* etiket = b + 38;

  // Password: NFC, as UTF-8. Nothing is trimmed or folded.
  Silinen parola;
  {
    std::string s(sifre);
    if (!g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr)) {
      OPENSSL_cleanse(s.data(), s.size());
      return hata(YEDEK_SIFRE_HATASI);
    }
    platform::GMetin nfc(g_utf8_normalize(s.data(), static_cast<gssize>(s.size()), G_NORMALIZE_NFC));
    OPENSSL_cleanse(s.data(), s.size());
    if (!nfc) return hata(YEDEK_SIFRE_HATASI);
    parola.veri.assign(nfc.get());
    OPENSSL_cleanse(nfc.get(), parola.veri.size());  // before GLib takes the memory back
  }

  Silinen anahtar;
  anahtar.veri.assign(32, '\0');
  if (EVP_PBE_scrypt(parola.veri.data(), parola.veri.size(), tuz, 16, SCRYPT_N, SCRYPT_R, SCRYPT_P, SCRYPT_BELLEK,
                     reinterpret_cast<unsigned char*>(anahtar.veri.data()), anahtar.veri.size()) != 1)
    return hata(YEDEK_SIFRE_HATASI);

  // AES-256-GCM, decrypted in place; nothing leaves this block unless the tag matched.
  unsigned char* sifreli = reinterpret_cast<unsigned char*>(dosya.data()) + SIFRELI_BASLIK_BOYUTU;
  const std::size_t sifreli_boyut = dosya.size() - SIFRELI_BASLIK_BOYUTU;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) return hata(YEDEK_SIFRE_HATASI);
  int n = 0;
  bool tamam = EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
               EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) == 1 &&
               EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr,
                                  reinterpret_cast<const unsigned char*>(anahtar.veri.data()), nonce) == 1 &&
               EVP_DecryptUpdate(ctx.get(), nullptr, &n, b, static_cast<int>(SIFRELI_EK_VERI_BOYUTU)) == 1;
  std::size_t islenen = 0;
  while (tamam && islenen < sifreli_boyut) {
    int parca = static_cast<int>(std::min<std::size_t>(sifreli_boyut - islenen, 1u << 30));
    tamam = EVP_DecryptUpdate(ctx.get(), sifreli + islenen, &n, sifreli + islenen, parca) == 1 && n == parca;
    islenen += static_cast<std::size_t>(parca);
  }
  tamam = tamam &&
          EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, 16, const_cast<unsigned char*>(etiket)) == 1 &&
          EVP_DecryptFinal_ex(ctx.get(), sifreli + islenen, &n) == 1;
  if (!tamam) {
    OPENSSL_cleanse(sifreli, sifreli_boyut);
    return hata(YEDEK_SIFRE_HATASI);
  }

  auto metin = gzip_metni(sifreli, sifreli_boyut, sinir);
  OPENSSL_cleanse(sifreli, sifreli_boyut);
  if (metin && !platform::utf8_gecerli_mi(*metin)) return hata(YEDEK_SIFRE_HATASI);
  return metin;
}

SonucT<std::string> sifreli_yedegi_ac(kabuk::Uygulama& uygulama, std::string veri, std::string sifre) {
  // The job keeps the only copy of the password; it is wiped when the job lets go of it.
  auto parola = std::make_shared<Silinen>();
  parola->veri = std::move(sifre);
  return bloklayan_havuzda_bekle<std::string>(
      uygulama, [veri = std::move(veri), parola] { return sifreli_yedek_coz(veri, parola->veri); });
}

}  // namespace zr
