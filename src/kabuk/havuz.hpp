#pragma once
// A pool of worker threads that grows on demand up to a bound. Threads are detached and share
// the queue with the pool, so a task that never ends cannot hold the process at exit.
#include <cstddef>
#include <functional>
#include <memory>

namespace kabuk {

class IsHavuzu {
 public:
  explicit IsHavuzu(std::size_t en_cok_is_parcacigi);
  ~IsHavuzu();
  IsHavuzu(const IsHavuzu&) = delete;
  IsHavuzu& operator=(const IsHavuzu&) = delete;

  void ekle(std::function<void()> is);

  struct Ortak;

 private:
  std::shared_ptr<Ortak> ortak_;
};

}  // namespace kabuk
