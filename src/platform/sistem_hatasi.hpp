#pragma once
// The operating system's error as a user reads it.
#include <string>
#include <system_error>

namespace platform {

// The common causes (disk full, quota, no permission, read-only file system, input/output
// error, not found, too many open files, …) in Turkish words, the system's own text and code
// after them in parentheses: "diskte yer kalmadı (No space left on device, os error 28)".
// Any other error: the system's text and its code, "Bad address (os error 14)".
std::string sistem_hatasi_metni(int kod);

// The same for an errno value or an error code; a code of another category (not the system's)
// as its own message + " (os error " + code + ")".
inline std::string sistem_hatasi(int errno_degeri) { return sistem_hatasi_metni(errno_degeri); }
std::string sistem_hatasi(const std::error_code& hata);

}  // namespace platform
