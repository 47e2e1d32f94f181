#pragma once
// The operating system's error as a user reads it.
#include <string>

namespace platform {

// The common causes (disk full, quota, no permission, read-only file system, input/output
// error, not found, too many open files, …) in Turkish words, the system's own text and code
// after them in parentheses: "diskte yer kalmadı (No space left on device, os error 28)".
// Any other error: the system's text and its code, "Bad address (os error 14)".
std::string sistem_hatasi_metni(int kod);

}  // namespace platform
