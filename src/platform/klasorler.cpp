/*
 * Picks the user's folders from the environment first or through GLib, falling back step by step;
 * the paths are only composed, so a caller cannot count on the folder existing.
 */
#include "platform/klasorler.hpp"

#include <glib.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

fs::path belgeler_klasoru() {
  // GLib caches the XDG user dirs per process; reading them fresh keeps tests with their own
  // HOME honest.
  g_reload_user_special_dirs_cache();
  // GLib answers null when no documents folder is configured.
  if (const char* belgeler = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS); belgeler && *belgeler)
    return fs::path(belgeler);
  if (const char* ev = std::getenv("HOME"); ev && *ev) return fs::path(ev);
  if (const char* ev = g_get_home_dir(); ev && *ev) return fs::path(ev);
  std::error_code hata;
  auto burasi = fs::current_path(hata);
  // Even when the working folder cannot be read, the answer is a usable relative path.
  return hata ? fs::path(".") : burasi;
}

fs::path calisma_zamani_yolu(const std::string& ad) {
  if (const char* k = std::getenv("XDG_RUNTIME_DIR"); k && *k) return fs::path(k) / ad;
  // For the name "x" and user id 1000, with /tmp as the temporary folder, this gives /tmp/x-1000.
  return fs::path(g_get_tmp_dir()) / (ad + "-" + std::to_string(::getuid()));
}

fs::path kullanici_veri_klasoru() {
  if (const char* k = std::getenv("XDG_DATA_HOME"); k && *k) return fs::path(k);
  if (const char* ev = std::getenv("HOME"); ev && *ev) return fs::path(ev) / ".local" / "share";
  return fs::path(g_get_user_data_dir());
}

}  // namespace platform
