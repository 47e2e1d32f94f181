#pragma once
#include <filesystem>
#include <string>

namespace platform {

// The user's Documents folder: the XDG documents folder, else the home folder, else the
// working folder.
std::filesystem::path belgeler_klasoru();

// Where a per-user runtime file named `ad` lives: in XDG_RUNTIME_DIR, else in the temporary
// folder with the user id appended (that folder is shared between users).
std::filesystem::path calisma_zamani_yolu(const std::string& ad);

// The per-user data folder (XDG_DATA_HOME, else ~/.local/share).
std::filesystem::path kullanici_veri_klasoru();

}  // namespace platform
