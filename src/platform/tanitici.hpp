#pragma once
// An owned file descriptor and the one loop that writes a whole buffer through it. Every open of
// the program goes into a Tanitici at once, so no path out of a function leaks one or has to
// remember to close it; a close whose failure matters (after a write) is asked for by `kapat`.
#include <string_view>
#include <utility>

namespace platform {

class Tanitici {
 public:
  Tanitici() = default;
  explicit Tanitici(int fd) : fd_(fd) {}
  Tanitici(Tanitici&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
  Tanitici& operator=(Tanitici&& o) noexcept;
  Tanitici(const Tanitici&) = delete;
  Tanitici& operator=(const Tanitici&) = delete;
  ~Tanitici();

  int fd() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes now: 0, or the errno of a close that failed (a write the system could not finish
  // may only be reported here). The descriptor is gone either way.
  int kapat();
  // Gives the descriptor up without closing it.
  int birak() { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
};

// Writes all of `icerik` at the descriptor's position, again after a short or interrupted
// write; answers 0 or the errno of the failure.
int hepsini_yaz(int fd, std::string_view icerik);

}  // namespace platform
