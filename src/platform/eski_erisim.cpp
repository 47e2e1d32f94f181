/*
 * Opens, lists, reads and copies files through descriptors instead of names. A descriptor from
 * guvenilir_ac has passed the kind and owner checks, and the listing, reading and copying
 * functions take descriptors, so they act on the object that was checked even if its name is later
 * given to another. The Wine drive lookup and the move to the trash work on plain paths and make
 * no such check. The one shared state is the test override of the running user, which the owner
 * rule reads on each call.
 */
#include "platform/eski_erisim.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <gio/gio.h>
#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include "platform/gnesne.hpp"

namespace platform {

namespace fs = std::filesystem;

fs::path wine_surucu_c() {
  if (const char* onek = std::getenv("WINEPREFIX"); onek && *onek) return fs::path(onek) / "drive_c";
  const char* ev = std::getenv("HOME");
  if (!ev || !*ev) {
    const passwd* k = ::getpwuid(::getuid());
    ev = k && k->pw_dir ? k->pw_dir : ".";
  }
  return fs::path(ev) / ".wine" / "drive_c";
}

namespace {

// -1 means no override; the type is wider than uid_t and signed, so no user id can be mistaken for
// it.
std::atomic<long long> sinama_kullanicisi{-1};

}  // namespace

void calisan_kullaniciyi_sinamada_degistir(std::optional<uid_t> kimlik) {
  sinama_kullanicisi = kimlik ? static_cast<long long>(*kimlik) : -1;
}

bool sahip_guvenilir_mi(uid_t sahip) {
  long long sinama = sinama_kullanicisi;
  uid_t calisan = sinama >= 0 ? static_cast<uid_t>(sinama) : ::geteuid();
  return sahip == 0 || sahip == calisan;
}

Tanitici guvenilir_ac(int klasor, const std::string& ad, Nesne ne) {
  if (ad.empty() || ad.find('\0') != std::string::npos) return {};
  // O_NONBLOCK: a pipe planted under a document's name must not hold the command.
  int bayrak = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  if (ne == Nesne::Klasor) bayrak |= O_DIRECTORY;
  Tanitici t(::openat(klasor, ad.c_str(), bayrak));
  if (!t) return {};
  struct stat bilgi;
  // Asked of the descriptor, not the name: a name could be pointed elsewhere between a check and
  // the open.
  if (::fstat(t.fd(), &bilgi) != 0) return {};
  if (S_ISLNK(bilgi.st_mode)) return {};
  if (ne == Nesne::Klasor && !S_ISDIR(bilgi.st_mode)) return {};
  if (ne == Nesne::Dosya && !S_ISREG(bilgi.st_mode)) return {};
  if (ne == Nesne::Herhangi && !S_ISDIR(bilgi.st_mode) && !S_ISREG(bilgi.st_mode)) return {};
  if (!sahip_guvenilir_mi(bilgi.st_uid)) return {};
  // Reads block from here on.
  int durum = ::fcntl(t.fd(), F_GETFL);
  if (durum >= 0) ::fcntl(t.fd(), F_SETFL, durum & ~O_NONBLOCK);
  return t;
}

KlasorListesi klasoru_listele(int klasor) {
  KlasorListesi l;
  // closedir closes the stream's descriptor, so the stream gets a duplicate and the caller's stays
  // open. Both share one read position, hence the rewind: without it a second listing would start
  // where the first ended.
  Tanitici kopya(::fcntl(klasor, F_DUPFD_CLOEXEC, 0));
  if (!kopya) return {{}, errno};
  DIR* d = ::fdopendir(kopya.fd());
  if (!d) return {{}, errno};
  kopya.birak();  // the stream owns it now
  ::rewinddir(d);
  for (;;) {
    // readdir answers null both at the end and on an error; only an errno cleared beforehand tells
    // them apart.
    errno = 0;
    const dirent* g = ::readdir(d);
    if (!g) {
      l.hata = errno;
      break;
    }
    std::string ad = g->d_name;
    if (ad != "." && ad != "..") l.adlar.push_back(std::move(ad));
  }
  ::closedir(d);
  return l;
}

std::pair<std::string, int> tanitici_oku(int fd) {
  std::string metin;
  char tampon[65536];
  for (;;) {
    ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n == 0) return {std::move(metin), 0};
    if (n < 0) {
      if (errno == EINTR) continue;
      // What was read before the failure is dropped, so a partial text never passes for the whole.
      return {{}, errno};
    }
    metin.append(tampon, static_cast<std::size_t>(n));
  }
}

int yeni_dosyaya_kopyala(int kaynak, const fs::path& hedef) {
  struct stat bilgi;
  if (::fstat(kaynak, &bilgi) != 0) return errno;
  Tanitici h(::open(hedef.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!h) return errno;
  // An earlier read through this descriptor may have left its position at the end, which would
  // make the copy empty.
  if (::lseek(kaynak, 0, SEEK_SET) < 0) {
    int e = errno;
    ::unlink(hedef.c_str());
    return e;
  }
  char tampon[65536];
  for (;;) {
    ssize_t n = ::read(kaynak, tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    int e = n < 0 ? errno : 0;
    if (!e && n > 0) e = hepsini_yaz(h.fd(), std::string_view(tampon, static_cast<std::size_t>(n)));
    // The flush runs once, at the end of the input, and its failure discards the copy like a
    // failed write.
    if (!e && n == 0 && ::fsync(h.fd()) != 0) e = errno;
    if (e) {
      // A half copy would later pass for the file and block the real one.
      h = Tanitici();
      ::unlink(hedef.c_str());
      return e;
    }
    if (n == 0) break;
  }
  // The copy keeps the older file's time, as the system's file copy would.
  const timespec zamanlar[2] = {bilgi.st_atim, bilgi.st_mtim};
  ::futimens(h.fd(), zamanlar);
  return 0;
}

std::optional<std::string> cop_kutusuna_tasi(const fs::path& yol) {
  GNesne<GFile> dosya(g_file_new_for_path(yol.c_str()));
  GHata hata;
  if (g_file_trash(dosya.get(), nullptr, hata.yeri())) return std::nullopt;
  return hata.ileti("bilinmeyen hata");
}

}  // namespace platform
