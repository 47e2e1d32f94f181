// The test-only program and the unit tests: keys made for the tests in the build folder; the
// endpoint, the certificate authority and the running version are the test's. This file is never
// part of the installed program.
#include <cstdlib>
#include <string>

#include "guncelleme/ayarlar.hpp"
#include "sinama_guncelleme_ayarlari.hpp"

namespace zr {

namespace {
std::string ortam(const char* ad, const char* yoksa) {
  const char* d = std::getenv(ad);
  return d && *d ? d : yoksa;
}
}  // namespace

const GuncellemeAyarlari& guncelleme_ayarlari() {
  static const GuncellemeAyarlari ayarlar{
      ortam("ZR_SINAMA_ADRESI", "https://127.0.0.1:9/indir/d-ezadez/latest.json"),
      ZR_KURULUM_ANAHTARI,
      {{std::string(ANA_KOK_KIMLIGI), AnahtarTuru::Ana, ZR_KOK_PEM_ANA},
       {std::string(YEDEK_KOK_KIMLIGI), AnahtarTuru::Yedek, ZR_KOK_PEM_YEDEK}},
      ortam("ZR_SINAMA_CA", ""),
      ortam("ZR_SINAMA_SURUMU", ZR_SURUM),
      std::stoull(ortam("ZR_SINAMA_KURULUM_SINIRI", "536870912")),
      std::stol(ortam("ZR_SINAMA_SURE_MS", "15000")),
  };
  return ayarlar;
}

}  // namespace zr
