#include "platform/kok_kilidi.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/sistem_hatasi.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

Tanitici kilidi_ac(const fs::path& yol, int kip) {
  int fd;
  do fd = ::open(yol.c_str(), kip | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  while (fd < 0 && errno == EINTR);
  return Tanitici(fd);
}

int kilitle(int fd, int tur) {
  int r;
  do r = ::flock(fd, tur | LOCK_NB);
  while (r != 0 && errno == EINTR);
  return r == 0 ? 0 : errno;
}

// The socket's path from a holder's file: the line "soket=…".
fs::path soket_satiri(int fd) {
  std::string metin;
  char tampon[4096];
  for (ssize_t n; metin.size() < 65536 && (n = ::pread(fd, tampon, sizeof tampon, static_cast<off_t>(metin.size()))) > 0;)
    metin.append(tampon, static_cast<std::size_t>(n));
  for (std::size_t bas = 0; bas < metin.size();) {
    std::size_t son = metin.find('\n', bas);
    if (son == std::string::npos) break;  // a line still being written
    std::string_view satir(metin.data() + bas, son - bas);
    if (satir.starts_with("soket=")) return fs::path(std::string(satir.substr(6)));
    bas = son + 1;
  }
  return {};
}

const char* tur_adi(mode_t tur) {
  if (S_ISDIR(tur)) return "bir klasör";
  if (S_ISLNK(tur)) return "bir bağlantı";
  if (S_ISFIFO(tur)) return "adlandırılmış bir boru";
  if (S_ISSOCK(tur)) return "bir soket";
  if (S_ISCHR(tur) || S_ISBLK(tur)) return "bir aygıt";
  return "düzenli olmayan bir girdi";
}

bool ayni_girdi(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A rename that never replaces an existing target; where the file system cannot promise that
// (EINVAL), a plain rename once the target is seen absent. Answers 0 or the errno.
int yerine_koymadan_adlandir(const fs::path& kaynak, const fs::path& hedef) {
  if (::renameat2(AT_FDCWD, kaynak.c_str(), AT_FDCWD, hedef.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL) return errno;
  struct stat st {};
  if (::lstat(hedef.c_str(), &st) == 0) return EEXIST;
  return ::rename(kaynak.c_str(), hedef.c_str()) == 0 ? 0 : errno;
}

// Takes what stands at `yol` (no regular file) away: first renamed aside, so that a lock file
// another start put there meanwhile is seen and put back rather than removed; then removed,
// a folder with what it holds, links as links. Answers an error text, empty on success.
std::string yerinden_kaldir(const fs::path& yol) {
  fs::path kenar;
  for (int i = 0;; ++i) {
    kenar = yol;
    kenar += ".kaldirilan-" + std::to_string(::getpid()) + "-" + std::to_string(i);
    const int e = yerine_koymadan_adlandir(yol, kenar);
    if (e == 0) break;
    if (e == ENOENT) return {};  // gone already
    if (e != EEXIST || i >= 16) return sistem_hatasi_metni(e);
  }
  struct stat st {};
  if (::lstat(kenar.c_str(), &st) != 0) return {};
  if (S_ISREG(st.st_mode)) {
    // Another start's lock file, made between the look and the rename: it goes back.
    if (const int e = yerine_koymadan_adlandir(kenar, yol); e != 0)
      return "başka bir açılışın kilit dosyası yerine konamadı: " + sistem_hatasi_metni(e);
    return {};
  }
  std::error_code h;
  fs::remove_all(kenar, h);  // never follows a link: a link is removed, its target stays
  return h ? sistem_hatasi_metni(h.value()) : std::string();
}

// Nothing can be written under the root: a read-only file system, or neither the root nor any
// folder directly in it writable for this process.
bool hicbir_sey_yazilamaz(const fs::path& kok) {
  struct statvfs v {};
  if (::statvfs(kok.c_str(), &v) == 0 && (v.f_flag & ST_RDONLY)) return true;
  if (::faccessat(AT_FDCWD, kok.c_str(), W_OK, AT_EACCESS) == 0) return false;
  std::error_code h;
  for (fs::directory_iterator it(kok, h), son; !h && it != son; it.increment(h)) {
    std::error_code e;
    if (it->is_directory(e) && ::faccessat(AT_FDCWD, it->path().c_str(), W_OK, AT_EACCESS) == 0) return false;
  }
  return true;
}

}  // namespace

KokKilidiSonucu kok_kilidini_al(const fs::path& kok, const fs::path& soket, std::chrono::milliseconds bekleme) {
  const fs::path yol = kok / KOK_KILIDI_ADI;
  KokKilidiSonucu s;
  // A few rounds: another start may replace what stands at the name while this one looks.
  for (int tur = 0; tur < 4 && !s.kilit && !s.baskasinda; ++tur) {
    s.hata.clear();
    struct stat once {};
    if (::lstat(yol.c_str(), &once) == 0 && !S_ISREG(once.st_mode)) {
      if (auto h = yerinden_kaldir(yol); !h.empty()) {
        s.hata = "kilit dosyasının yerindeki " + std::string(tur_adi(once.st_mode)) + " kaldırılamadı (" +
                 yol.string() + "): " + h;
        break;
      }
      s.kaldirilan = tur_adi(once.st_mode);
    }
    Tanitici fd = kilidi_ac(yol, O_RDWR | O_CREAT);
    // A holder's file this process may only read still takes the lock; it cannot name its socket.
    if (!fd && errno == EACCES) {
      fd = kilidi_ac(yol, O_RDONLY);
      if (!fd) errno = EACCES;
    }
    if (!fd) {
      const int e = errno;
      s.hata = "kilit dosyası açılamadı (" + yol.string() + "): " + sistem_hatasi_metni(e);
      if (e == ELOOP || e == EISDIR || e == ENXIO) continue;  // replaced meanwhile
      break;
    }
    struct stat st {};
    if (::fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode)) {
      s.hata = "kilit dosyası düz bir dosya değil: " + yol.string();
      continue;
    }
    // Another start's probe (kok_kilitli_mi) holds a shared lock for a moment; only a lock that
    // stays taken belongs to a program on this root.
    int e = kilitle(fd.fd(), LOCK_EX);
    for (const auto son = std::chrono::steady_clock::now() + bekleme;
         e == EWOULDBLOCK && std::chrono::steady_clock::now() < son; e = kilitle(fd.fd(), LOCK_EX))
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (e == EWOULDBLOCK) {
      s.baskasinda = true;
      s.sahibin_soketi = soket_satiri(fd.fd());
      break;
    }
    if (e != 0) {
      s.hata = "kilit alınamadı (" + yol.string() + "): " + sistem_hatasi_metni(e);
      break;
    }
    // Locked, but the name must still be this file's: a start that took away what stood there
    // may have taken this file with it.
    struct stat simdi {};
    if (::lstat(yol.c_str(), &simdi) != 0 || !ayni_girdi(simdi, st)) {
      s.hata = "kilit dosyası alınırken değişti: " + yol.string();
      continue;
    }
    std::string satirlar = "pid=" + std::to_string(::getpid()) + "\nsoket=" + soket.string() + "\n";
    if ((::fcntl(fd.fd(), F_GETFL) & O_ACCMODE) == O_RDWR && ::ftruncate(fd.fd(), 0) == 0)
      (void)hepsini_yaz(fd.fd(), satirlar);  // at offset 0: the truncate did not move it
    s.kilit = std::make_unique<KokKilidi>(std::move(fd));
  }
  if (!s.kilit && !s.baskasinda) s.yazilamaz = hicbir_sey_yazilamaz(kok);
  return s;
}

bool kok_kilitli_mi(const fs::path& kok) {
  Tanitici fd = kilidi_ac(kok / KOK_KILIDI_ADI, O_RDONLY);
  if (!fd) return false;
  struct stat st {};
  // A shared lock taken here goes with the descriptor.
  return ::fstat(fd.fd(), &st) == 0 && S_ISREG(st.st_mode) && kilitle(fd.fd(), LOCK_SH) == EWOULDBLOCK;
}

}  // namespace platform
