#pragma once
// The backup commands: full backups written and pruned in their folder `yedekler`, the only
// one they accept; opening an encrypted backup is in sifreli_yedek.hpp.
#include <cstdint>
#include <string>
#include <string_view>

#include "main/veri_koku.hpp"

namespace zr {

SonucT<std::string> yedek_yaz(std::string_view klasor, std::string_view ad, std::string_view icerik);
Sonuc eski_yedekleri_temizle(std::string_view klasor, std::uint64_t tut);

}  // namespace zr
