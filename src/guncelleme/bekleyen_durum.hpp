#pragma once
#include <filesystem>
#include <string_view>

namespace zr {

// Adopts the signature state an update install left in the data root's `guncelleme` folder,
// for the running version only. Not built yet: does nothing.
void bekleyen_durumu_benimse(const std::filesystem::path& veri_koku, std::string_view surum);

}  // namespace zr
