#pragma once
#include <filesystem>
#include <string_view>

namespace zr {

// Adopts the signature state an update install left in the data root's `guncelleme` folder,
// for the running version only; merged into `imza-durumu.json`, then the pending file goes.
// A damaged stored state keeps the pending file for the next start. Never stops start-up.
void bekleyen_durumu_benimse(const std::filesystem::path& veri_koku, std::string_view surum);

}  // namespace zr
