#include "platform/kok_kilidi.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string hata_metni(int e) { return std::strerror(e) + std::string(" (os error ") + std::to_string(e) + ")"; }

int kilidi_ac(const fs::path& yol, int kip) {
  int fd;
  do fd = ::open(yol.c_str(), kip | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  while (fd < 0 && errno == EINTR);
  return fd;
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

}  // namespace

KokKilidi::~KokKilidi() {
  if (fd_ >= 0) ::close(fd_);  // the file stays: removing it could split two starts onto two files
}

KokKilidiSonucu kok_kilidini_al(const fs::path& kok, const fs::path& soket, std::chrono::milliseconds bekleme) {
  const fs::path yol = kok / KOK_KILIDI_ADI;
  KokKilidiSonucu s;
  int fd = kilidi_ac(yol, O_RDWR | O_CREAT);
  if (fd < 0) {
    s.hata = "kilit dosyası açılamadı (" + yol.string() + "): " + hata_metni(errno);
    return s;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    s.hata = "kilit dosyası düz bir dosya değil: " + yol.string();
    return s;
  }
  // Another start's probe (kok_kilitli_mi) holds a shared lock for a moment; only a lock that
  // stays taken belongs to a program on this root.
  int e = kilitle(fd, LOCK_EX);
  for (const auto son = std::chrono::steady_clock::now() + bekleme;
       e == EWOULDBLOCK && std::chrono::steady_clock::now() < son; e = kilitle(fd, LOCK_EX))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (e != 0) {
    if (e == EWOULDBLOCK) {
      s.baskasinda = true;
      s.sahibin_soketi = soket_satiri(fd);
    } else {
      s.hata = "kilit alınamadı (" + yol.string() + "): " + hata_metni(e);
    }
    ::close(fd);
    return s;
  }
  std::string satirlar = "pid=" + std::to_string(::getpid()) + "\nsoket=" + soket.string() + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] auto n = ::pwrite(fd, satirlar.data(), satirlar.size(), 0);
  }
  s.kilit = std::make_unique<KokKilidi>(fd);
  return s;
}

bool kok_kilitli_mi(const fs::path& kok) {
  int fd = kilidi_ac(kok / KOK_KILIDI_ADI, O_RDONLY);
  if (fd < 0) return false;
  struct stat st {};
  const bool tutuluyor = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && kilitle(fd, LOCK_SH) == EWOULDBLOCK;
  ::close(fd);  // a shared lock taken here goes with the descriptor
  return tutuluyor;
}

}  // namespace platform
