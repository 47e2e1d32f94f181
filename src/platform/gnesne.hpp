#pragma once
// Small owners of GLib's references, so that no road out of a function forgets a release or
// makes it twice: GNesne<T> holds a GObject reference (g_object_unref), GMetin memory GLib handed
// over (g_free), GHata a GError (g_error_free), whose `yeri()` is the out-parameter GLib's calls
// fill.
#include <glib-object.h>

#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct GNesneBirakici {
  void operator()(gpointer p) const { g_object_unref(p); }
};
template <class T>
using GNesne = std::unique_ptr<T, GNesneBirakici>;

struct GBellekBirakici {
  void operator()(gpointer p) const { g_free(p); }
};
using GMetin = std::unique_ptr<char, GBellekBirakici>;

class GHata {
 public:
  GHata() = default;
  GHata(const GHata&) = delete;
  GHata& operator=(const GHata&) = delete;
  ~GHata() {
    if (h_) g_error_free(h_);
  }
  GError** yeri() { return &h_; }
  GError* get() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }
  // The error's message, or `yoksa` when there is none.
  std::string ileti(std::string_view yoksa) const { return h_ && h_->message ? h_->message : std::string(yoksa); }

 private:
  GError* h_ = nullptr;
};

}  // namespace platform
