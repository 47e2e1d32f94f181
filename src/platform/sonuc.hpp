#pragma once
// The result of every fallible operation: success (with a value) or the error text the page sees.
#include <expected>
#include <string>

namespace zr {

using Sonuc = std::expected<void, std::string>;
template <class T>
using SonucT = std::expected<T, std::string>;

}  // namespace zr
