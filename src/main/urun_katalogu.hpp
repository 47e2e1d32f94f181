#pragma once
// The product registry compiled into the program from the kit's urunler.json.
#include <string_view>

namespace zr {

std::string_view urun_katalogu_metni();

}  // namespace zr
