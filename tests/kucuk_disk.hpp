#pragma once
// A 256 KiB tmpfs for the full-disk cases, unmounted with the object. Mounting needs root; a test
// skips where it cannot mount.
#include <sys/mount.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "main/veri_koku.hpp"

struct KucukDisk {
  std::filesystem::path yol;
  bool takili = false;
  std::string hata;

  explicit KucukDisk(std::filesystem::path y) : yol(std::move(y)) {
    std::filesystem::create_directories(yol);
    takili = ::mount("tmpfs", yol.c_str(), "tmpfs", 0, "size=256k") == 0;
    if (!takili) hata = zr::sistem_hatasi(errno);
  }
  ~KucukDisk() {
    if (takili) ::umount2(yol.c_str(), MNT_DETACH);
  }
  KucukDisk(const KucukDisk&) = delete;
  KucukDisk& operator=(const KucukDisk&) = delete;
};
