#pragma once
// The problem-report screenshot: the web view's visible region as PNG, stored in
// `sorun-bildirimleri` under the local time, newest 20 kept.
#include <chrono>
#include <cstddef>
#include <expected>
#include <string>

#include "platform/sonuc.hpp"

namespace kabuk {
class Uygulama;
}

namespace zr {

inline constexpr std::chrono::milliseconds EKRAN_GORUNTUSU_BEKLEME{10'000};
inline constexpr std::size_t TUTULAN_EKRAN_GORUNTUSU = 20;

// Blocking-pool job: asks the main thread for the capture of window "main" and waits until the
// deadline. Never call it on the main thread: the capture answers through the main loop.
SonucT<std::string> goruntu_bekle(kabuk::Uygulama& uygulama,
                                                     std::chrono::milliseconds bekleme = EKRAN_GORUNTUSU_BEKLEME);

// The command, run on a task: the stored picture's path as text, or an error text.
SonucT<std::string> ekran_goruntusu(kabuk::Uygulama& uygulama,
                                                       std::chrono::milliseconds bekleme = EKRAN_GORUNTUSU_BEKLEME);

}  // namespace zr
