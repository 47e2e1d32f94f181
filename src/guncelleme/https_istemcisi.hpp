#pragma once
// One HTTPS GET as the updater makes it: https only (redirects too), peer and host verified,
// one deadline for the whole request and a cap on the answer's size.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/sonuc.hpp"

namespace zr {

struct HttpsIstegi {
  std::string adres;
  std::size_t sinir = 0;    // bytes; a larger answer fails
  std::string ca_dosyasi;   // empty: the system's store
  long sure_ms = 15000;     // from connecting to the last byte; 0: no such limit
  // Each received chunk of a 2xx answer: its length and the Content-Length (0 when unknown).
  std::function<void(std::size_t parca, std::uint64_t toplam)> parca;
  long durgun_ms = 0;       // fails after this long without a byte (connecting included); 0: never
};

struct HttpsYaniti {
  long durum = 0;
  std::string govde;  // empty for answers outside 200–299
};

SonucT<HttpsYaniti> https_al(const HttpsIstegi& istek);

}  // namespace zr
