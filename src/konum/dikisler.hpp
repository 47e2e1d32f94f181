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

// Rename that never replaces an existing target: renameat2 with RENAME_NOREPLACE, or where the
// file system does not offer it (NFS, some FUSE ones answer EINVAL) a plain rename once the
// target is seen absent, which the migration lock keeps safe. `sistem` stands in for renameat2
// in tests (flags 0: the plain rename). Answers 0 or the errno.
using SistemAdlandirma = int (*)(const char* kaynak, const char* hedef, unsigned bayraklar);
int degistirmeden_adlandir(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                           SistemAdlandirma sistem = nullptr);

// One file copied onto `hedef` (an entry there replaced, never followed), its errors the system's
// own: the library's copy turns a full disk into "Input/output error".
std::error_code dosya_kopyala(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);

KonumDikisleri gercek_dikisler();
KonumDikisleri& konum_dikisleri();

}  // namespace zr
