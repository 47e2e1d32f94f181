// The installed program: every value fixed at build time; nothing from the environment.
#include "guncelleme/ayarlar.hpp"
#include "guncelleme/guncelleyici.hpp"

#include "guncelleme_ayarlari.hpp"

namespace zr {

const GuncellemeAyarlari& guncelleme_ayarlari() {
  static const GuncellemeAyarlari ayarlar{
      ZR_GUNCELLEME_UC_NOKTASI,
      ZR_KURULUM_ANAHTARI,
      {{std::string(ANA_KOK_KIMLIGI), AnahtarTuru::Ana, ZR_KOK_PEM_ANA},
       {std::string(YEDEK_KOK_KIMLIGI), AnahtarTuru::Yedek, ZR_KOK_PEM_YEDEK}},
      "",
      ZR_SURUM,
      KURULUM_SINIRI,
  };
  return ayarlar;
}

}  // namespace zr
