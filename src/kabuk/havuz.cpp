/*
 * Runs queued tasks on detached threads, started as work arrives. ekle fills the queue under the
 * lock in Ortak and calis empties it from the front. Each worker shares ownership of Ortak, so the
 * lock and queue outlive the pool; idle workers wait until the destructor sets bitti.
 */
#include "kabuk/havuz.hpp"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace kabuk {

struct IsHavuzu::Ortak {
  std::mutex kilit;
  std::condition_variable uyandir;
  std::deque<std::function<void()>> kuyruk;
  std::size_t en_cok = 1;
  std::size_t is_parcacigi = 0;
  std::size_t bosta = 0;
  bool bitti = false;
};

namespace {

void calis(std::shared_ptr<IsHavuzu::Ortak> o) {
  std::unique_lock k(o->kilit);
  for (;;) {
    ++o->bosta;
    o->uyandir.wait(k, [&] { return o->bitti || !o->kuyruk.empty(); });
    --o->bosta;
    if (o->bitti) break;
    auto is = std::move(o->kuyruk.front());
    o->kuyruk.pop_front();
    // The task runs unlocked, so that others, and the task itself, can add work meanwhile.
    k.unlock();
    try {
      is();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "[kabuk] görev hatası: %s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "[kabuk] görev hatası\n");
    }
    k.lock();
  }
  --o->is_parcacigi;
}

}  // namespace

IsHavuzu::IsHavuzu(std::size_t en_cok) : ortak_(std::make_shared<Ortak>()) {
  ortak_->en_cok = en_cok == 0 ? 1 : en_cok;
}

IsHavuzu::~IsHavuzu() {
  std::lock_guard k(ortak_->kilit);
  ortak_->bitti = true;
  // Tasks not yet started are dropped; running ones are not waited for.
  ortak_->kuyruk.clear();
  ortak_->uyandir.notify_all();
}

void IsHavuzu::ekle(std::function<void()> is) {
  std::lock_guard k(ortak_->kilit);
  if (ortak_->bitti) return;
  ortak_->kuyruk.push_back(std::move(is));
  // A woken worker counts as idle until it has the lock again, so idle workers are compared with
  // the queue's length: one idle and two queued starts another.
  if (ortak_->bosta < ortak_->kuyruk.size() && ortak_->is_parcacigi < ortak_->en_cok) {
    ++ortak_->is_parcacigi;
    std::thread(calis, ortak_).detach();
  }
  ortak_->uyandir.notify_one();
}

}  // namespace kabuk
