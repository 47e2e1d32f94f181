#include "konum/dikisler.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace zr {

namespace fs = std::filesystem;

KonumDikisleri gercek_dikisler() {
  KonumDikisleri d;
  // A plain rename would silently replace an empty folder at the target.
  d.adlandir = [](const fs::path& a, const fs::path& b) {
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
  };
  d.kopyala = [](const fs::path& a, const fs::path& b) {
    std::error_code h;
    auto durum = fs::symlink_status(a, h);
    if (h) return h;
    if (fs::is_symlink(durum)) {
      auto hedef = fs::read_symlink(a, h);
      if (h) return h;
      if (::unlink(b.c_str()) != 0 && errno != ENOENT) return std::error_code(errno, std::generic_category());
      fs::create_symlink(hedef, b, h);
      return h;
    }
    fs::copy_file(a, b, fs::copy_options::overwrite_existing, h);
    return h;
  };
  d.saat = [] { return std::chrono::system_clock::now(); };
  d.uyu = [](std::chrono::milliseconds m) { std::this_thread::sleep_for(m); };
  return d;
}

KonumDikisleri& konum_dikisleri() {
  static KonumDikisleri d = gercek_dikisler();
  return d;
}

}  // namespace zr
