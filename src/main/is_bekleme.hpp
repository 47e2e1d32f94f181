#pragma once
// Running a piece of work on another of the shell's threads and waiting for its answer.
#include <exception>
#include <expected>
#include <future>
#include <memory>
#include <string>
#include <utility>

#include "kabuk/arayuz.hpp"
#include "platform/sonuc.hpp"

namespace zr {

// Sends `is` (returning SonucT<T>) to `gonder` (one of the shell's queues)
// and blocks until it answers. If the work throws, or its queue drops it without running it,
// the answer is the description of that failure. Never wait for the main thread on the main
// thread itself.
template <class T, class Gonder, class Is>
SonucT<T> baska_yerde_bekle(Gonder&& gonder, Is is) {
  auto soz = std::make_shared<std::promise<SonucT<T>>>();
  auto gelecek = soz->get_future();
  try {
    gonder([soz, is = std::move(is)]() mutable {
      try {
        soz->set_value(is());
      } catch (...) {
        soz->set_exception(std::current_exception());
      }
    });
  } catch (const std::exception& e) {
    return std::unexpected(std::string(e.what()));
  }
  soz.reset();  // only the queued work holds the promise now
  try {
    return gelecek.get();
  } catch (const std::future_error& e) {
    if (e.code() == std::future_errc::broken_promise)
      return std::unexpected(std::string("İş sonuç vermeden sona erdi"));
    return std::unexpected(std::string(e.what()));
  } catch (const std::exception& e) {
    return std::unexpected(std::string(e.what()));
  } catch (...) {
    return std::unexpected(std::string("İş beklenmedik biçimde sona erdi"));
  }
}

template <class T, class Is>
SonucT<T> bloklayan_havuzda_bekle(kabuk::Uygulama& u, Is is) {
  return baska_yerde_bekle<T>([&u](std::function<void()> f) { u.bloklayan_is_baslat(std::move(f)); },
                              std::move(is));
}

template <class T, class Is>
SonucT<T> ana_is_parcaciginda_bekle(kabuk::Uygulama& u, Is is) {
  return baska_yerde_bekle<T>([&u](std::function<void()> f) { u.ana_is_parcaciginda(std::move(f)); },
                              std::move(is));
}

}  // namespace zr
