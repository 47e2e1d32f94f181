/*
 * Lowercases text through GLib, passing the length because a view need not end in NUL.
 */
#include "platform/utf8.hpp"

#include <glib.h>

#include "platform/gnesne.hpp"

namespace platform {

std::string utf8_kucuk_harfle(std::string_view s) {
  GMetin kucuk(g_utf8_strdown(s.data(), static_cast<gssize>(s.size())));
  return kucuk ? std::string(kucuk.get()) : std::string();
}

}  // namespace platform
