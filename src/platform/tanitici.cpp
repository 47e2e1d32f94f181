#include "platform/tanitici.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace platform {

Tanitici& Tanitici::operator=(Tanitici&& o) noexcept {
  if (this != &o) {
    kapat();
    fd_ = std::exchange(o.fd_, -1);
  }
  return *this;
}

Tanitici::~Tanitici() { kapat(); }

int Tanitici::kapat() {
  if (fd_ < 0) return 0;
  // Linux frees the descriptor even when close fails (EINTR too): never close it twice.
  const int sonuc = ::close(std::exchange(fd_, -1));
  return sonuc == 0 ? 0 : errno;
}

int hepsini_yaz(int fd, std::string_view icerik) {
  for (std::size_t yazilan = 0; yazilan < icerik.size();) {
    ssize_t n = ::write(fd, icerik.data() + yazilan, icerik.size() - yazilan);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    yazilan += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace platform
