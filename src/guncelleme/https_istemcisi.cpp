/*
 * Makes one blocking HTTPS GET with libcurl. https_al sets up a fresh handle, and yazici collects
 * the body in the Alim they share, reporting progress and stopping at the size limit. A status
 * outside 2xx is not an error here: callers get it with an empty body and judge it themselves.
 */
#include "guncelleme/https_istemcisi.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace zr {

namespace {

struct Alim {
  const HttpsIstegi* istek;
  CURL* c;
  std::string govde;
  bool sinir_asildi = false;
};

std::size_t yazici(char* veri, std::size_t boy, std::size_t adet, void* p) {
  auto* a = static_cast<Alim*>(p);
  const std::size_t n = boy * adet;
  long durum = 0;
  curl_easy_getinfo(a->c, CURLINFO_RESPONSE_CODE, &durum);
  if (durum < 200 || durum > 299) return n;  // an error page is neither kept nor reported
  // Exactly `sinir` bytes still pass. Returning fewer bytes than were offered makes curl abort the
  // transfer, and the flag tells this apart from a network fault.
  if (a->govde.size() + n > a->istek->sinir) {
    a->sinir_asildi = true;
    return 0;
  }
  a->govde.append(veri, n);
  if (a->istek->parca) {
    curl_off_t toplam = -1;
    curl_easy_getinfo(a->c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &toplam);
    a->istek->parca(n, toplam > 0 ? static_cast<std::uint64_t>(toplam) : 0);
  }
  return n;
}

}  // namespace

SonucT<HttpsYaniti> https_al(const HttpsIstegi& istek) {
  // Runs once per process; a failed initialisation is remembered, so later calls fail too.
  static const bool hazir = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!hazir) return std::unexpected(std::string("Network stack could not be initialised"));
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> c(curl_easy_init(), curl_easy_cleanup);
  if (!c) return std::unexpected(std::string("Network stack could not be initialised"));
  Alim a{&istek, c.get(), {}};
  char hata[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(c.get(), CURLOPT_URL, istek.adres.c_str());
  curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c.get(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c.get(), CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c.get(), CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c.get(), CURLOPT_SSL_VERIFYHOST, 2L);
  if (istek.sure_ms > 0) curl_easy_setopt(c.get(), CURLOPT_TIMEOUT_MS, istek.sure_ms);
  if (istek.durgun_ms > 0) {
    curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT_MS, istek.durgun_ms);
    curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    // curl takes whole seconds here, so the wait is rounded up: 15000 ms gives 15 and 1500 ms
    // gives 2.
    curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_TIME, std::max(1L, (istek.durgun_ms + 999) / 1000));
  }
  curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
  // Stops an answer whose announced length is too large before its body is collected; the count in
  // yazici covers answers that announce none.
  curl_easy_setopt(c.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(istek.sinir));
  curl_easy_setopt(c.get(), CURLOPT_USERAGENT, "d-ezadez-guncelleyici");
  curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, hata);
  curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, yazici);
  curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &a);
  if (!istek.ca_dosyasi.empty()) {
    curl_easy_setopt(c.get(), CURLOPT_CAINFO, istek.ca_dosyasi.c_str());
    // Without this, a default certificate directory could be consulted beside the given file.
    curl_easy_setopt(c.get(), CURLOPT_CAPATH, nullptr);
  }
  const CURLcode sonuc = curl_easy_perform(c.get());
  // Tested first, because the abort by yazici would otherwise be reported as a plain write error.
  if (a.sinir_asildi || sonuc == CURLE_FILESIZE_EXCEEDED)
    return std::unexpected("Response exceeds the size limit of " + std::to_string(istek.sinir) + " bytes");
  if (sonuc != CURLE_OK)
    return std::unexpected(std::string("Network error: ") + (*hata ? hata : curl_easy_strerror(sonuc)));
  HttpsYaniti y;
  curl_easy_getinfo(c.get(), CURLINFO_RESPONSE_CODE, &y.durum);
  if (y.durum >= 200 && y.durum <= 299) y.govde = std::move(a.govde);
  return y;
}

}  // namespace zr
