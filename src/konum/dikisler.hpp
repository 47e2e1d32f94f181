#pragma once
// The few system calls of the decision and the migration that tests replace: folder rename,
// file copy, the clock and sleeping. The program uses the real ones.
#include <chrono>
#include <filesystem>
#include <functional>
#include <system_error>

namespace zr {

struct KonumDikisleri {
  // Never replaces an existing target; answers 0 or the errno.
  std::function<int(const std::filesystem::path& kaynak, const std::filesystem::path& hedef)> adlandir;
  // One entry of a tree (a file, or a link copied as a link), replacing an existing target.
  std::function<std::error_code(const std::filesystem::path& kaynak, const std::filesystem::path& hedef)> kopyala;
  std::function<std::chrono::system_clock::time_point()> saat;
  std::function<void(std::chrono::milliseconds)> uyu;
};

KonumDikisleri gercek_dikisler();
KonumDikisleri& konum_dikisleri();

}  // namespace zr
