#pragma once
// Whether a release manifest may be offered, and the signature state to adopt after installing it.
#include <cstdint>
#include <string>
#include <vector>

#include "imza_kurallari/kok_anahtarlari.hpp"

namespace zr {

inline constexpr std::string_view URUN_KIMLIGI = "d-ezadez";

struct DogrulamaSonucu {
  std::vector<std::string> uyarilar;
  ImzaDurumu aday_durum;
};

// Pure: reads no file, takes the time (UTC milliseconds) as an argument.
ImzaSonucu<DogrulamaSonucu> bildirimi_dogrula(const Json& bildirim, const ImzaDurumu& durum, std::int64_t simdi,
                                              const std::vector<DogrulamaAnahtari>& kok_anahtarlari);

}  // namespace zr
