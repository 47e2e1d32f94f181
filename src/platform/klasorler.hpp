#pragma once
#include <filesystem>

namespace platform {

// The user's Documents folder: the XDG documents folder, else the home folder, else the
// working folder.
std::filesystem::path belgeler_klasoru();

// The per-user runtime folder (XDG_RUNTIME_DIR), else the temporary folder.
std::filesystem::path calisma_zamani_klasoru();

// The per-user data folder (XDG_DATA_HOME, else ~/.local/share).
std::filesystem::path kullanici_veri_klasoru();

}  // namespace platform
