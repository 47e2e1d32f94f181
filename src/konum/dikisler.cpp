/*
 * Supplies a replaceable set of functions for renaming, copying, reading the clock and sleeping.
 * The rename refuses an existing target; the copy recreates a symbolic link as a link and hands
 * everything else to a copier that takes regular files alone. Failures come back as error codes.
 */
#include "konum/dikisler.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/tanitici.hpp"

namespace zr {

namespace fs = std::filesystem;

namespace {

int sistem_adlandirmasi(const char* a, const char* b, unsigned bayraklar) {
  return ::renameat2(AT_FDCWD, a, AT_FDCWD, b, bayraklar);
}

std::error_code son_hata() { return std::error_code(errno, std::generic_category()); }

}  // namespace

int degistirmeden_adlandir(const fs::path& a, const fs::path& b, SistemAdlandirma sistem) {
  // A substitute passed in must leave its error in errno, which is read after the call.
  if (!sistem) sistem = sistem_adlandirmasi;
  if (sistem(a.c_str(), b.c_str(), RENAME_NOREPLACE) == 0) return 0;
  int e = errno;
  // These codes can mean that the kernel or file system lacks the no-replace flag; any other, such
  // as EEXIST, is final.
  if (e != EINVAL && e != ENOSYS && e != ENOTSUP) return e;
  // A folder moved into itself is EINVAL too; the plain rename then answers it again.
  struct stat st;
  // lstat does not follow links, so even a dangling link counts as an occupied target.
  if (::lstat(b.c_str(), &st) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return sistem(a.c_str(), b.c_str(), 0) == 0 ? 0 : errno;
}

std::error_code dosya_kopyala(const fs::path& a, const fs::path& b) {
  // O_NONBLOCK keeps the open from waiting on a FIFO with no writer, so the type check below can
  // refuse it.
  platform::Tanitici kaynak(::open(a.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  if (!kaynak) return son_hata();
  struct stat st;
  if (::fstat(kaynak.fd(), &st) != 0) return son_hata();
  if (!S_ISREG(st.st_mode)) return std::make_error_code(std::errc::not_supported);  // a FIFO, a device
  // Removing the old name first lets O_EXCL create a new file, and other hard links to the old one
  // keep their contents.
  if (::unlink(b.c_str()) != 0 && errno != ENOENT) return son_hata();
  platform::Tanitici hedef(::open(b.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 07777));
  if (!hedef) return son_hata();
  static thread_local char tampon[1 << 16];
  int e = 0;
  for (;;) {
    ssize_t n = ::read(kaynak.fd(), tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) e = errno;
    if (n <= 0) break;
    if ((e = platform::hepsini_yaz(hedef.fd(), std::string_view(tampon, static_cast<std::size_t>(n)))) != 0) break;
  }
  // Closing can report a late write error, so its result counts, but an earlier error is kept.
  if (int k = hedef.kapat(); e == 0) e = k;
  return e == 0 ? std::error_code() : std::error_code(e, std::generic_category());
}

KonumDikisleri gercek_dikisler() {
  KonumDikisleri d;
  // A plain rename would silently replace an empty folder at the target.
  d.adlandir = [](const fs::path& a, const fs::path& b) { return degistirmeden_adlandir(a, b); };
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
    return dosya_kopyala(a, b);
  };
  d.saat = [] { return std::chrono::system_clock::now(); };
  d.uyu = [](std::chrono::milliseconds m) { std::this_thread::sleep_for(m); };
  return d;
}

// Built on the first call and returned by reference, so a function replaced in it is seen by later
// callers.
KonumDikisleri& konum_dikisleri() {
  static KonumDikisleri d = gercek_dikisler();
  return d;
}

}  // namespace zr
