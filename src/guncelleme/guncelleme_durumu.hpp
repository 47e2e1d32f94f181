#pragma once
// Shared between the update commands: the update found by the check, the next signature state
// and the downloaded bytes. Empty until the update commands exist.
#include <mutex>

namespace zr {

struct GuncellemeDurumu {
  std::mutex kilit;
};

}  // namespace zr
