#include "guncelleme/bekleyen_durum.hpp"

namespace zr {

void bekleyen_durumu_benimse(const std::filesystem::path&, std::string_view) {}

}  // namespace zr
