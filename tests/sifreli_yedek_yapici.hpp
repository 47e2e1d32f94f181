/*
 * Turns a text into the bytes of an encrypted backup: gzip first, then AES-256-GCM under a key
 * that scrypt derives from the password. The result is a 38-byte header, the 16-byte tag and the
 * ciphertext, in that order. Tests that need a damaged or non-gzip plaintext call the encrypting
 * step directly. Salt and nonce are drawn anew on each call, so equal inputs give different files.
 */
#pragma once
// Writes encrypted backups the way the format's writer does, for the reader's tests.
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace zr_test {

inline std::string gzip_sikistir(std::string_view metin) {
  z_stream z{};
  // 15 is the largest window; adding 16 asks zlib for a gzip wrapper instead of its own.
  if (deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("deflateInit2");
  // The bound leaves room for the whole stream, so a single Z_FINISH call can end it; total_out
  // then trims the surplus.
  std::string cikti(deflateBound(&z, metin.size()) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(metin.data()));
  z.avail_in = static_cast<uInt>(metin.size());
  z.next_out = reinterpret_cast<Bytef*>(cikti.data());
  z.avail_out = static_cast<uInt>(cikti.size());
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate");
  cikti.resize(z.total_out);
  deflateEnd(&z);
  return cikti;
}

// These values change only the header bytes. The key is always derived with 32768, 8 and 1, which
// the defaults describe (2^15 = 32768).
struct YedekAyari {
  unsigned char surum1 = 1, surum2 = 1, log_n = 15, r = 8, p = 1, bayt9 = 0;
};

// `parola` is used exactly as given (a writer normalises it to NFC first); `duz` is the
// plaintext that gets encrypted, normally a gzip stream.
inline std::string sifrele(std::string_view duz, std::string_view parola, YedekAyari a = {}) {
  std::string baslik = "ZRYK";
  for (unsigned char c : {a.surum1, a.surum2, a.log_n, a.r, a.p, a.bayt9}) baslik += static_cast<char>(c);
  unsigned char tuz[16], nonce[12];
  RAND_bytes(tuz, sizeof tuz);
  RAND_bytes(nonce, sizeof nonce);
  baslik.append(reinterpret_cast<char*>(tuz), 16);
  baslik.append(reinterpret_cast<char*>(nonce), 12);

  unsigned char anahtar[32];
  // scrypt needs about 128 * 32768 * 8 bytes, 32 MiB, plus some working space, hence the explicit
  // 64 MiB limit.
  if (EVP_PBE_scrypt(parola.data(), parola.size(), tuz, 16, 32768, 8, 1, 64u << 20, anahtar, 32) != 1)
    throw std::runtime_error("scrypt");

  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  std::string sifreli(duz.size() + 16, '\0');
  int n = 0, toplam = 0;
  EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, anahtar, nonce);
  // A null output marks the input as authenticated data only. 38 is the full header: 4 + 6 + 16 +
  // 12.
  EVP_EncryptUpdate(ctx, nullptr, &n, reinterpret_cast<const unsigned char*>(baslik.data()), 38);
  EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(sifreli.data()), &n,
                    reinterpret_cast<const unsigned char*>(duz.data()), static_cast<int>(duz.size()));
  toplam = n;
  EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(sifreli.data()) + toplam, &n);
  toplam += n;
  sifreli.resize(toplam);
  unsigned char etiket[16];
  // The tag exists only after the final call, so it cannot be fetched earlier.
  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, etiket);
  EVP_CIPHER_CTX_free(ctx);

  return baslik + std::string(reinterpret_cast<char*>(etiket), 16) + sifreli;
}

inline std::string yedek_yap(std::string_view metin, std::string_view parola, YedekAyari a = {}) {
  return sifrele(gzip_sikistir(metin), parola, a);
}

}  // namespace zr_test
