/*
 * Hands out the compiled-in text as a view, its length taken without the closing NUL.
 */
#include "main/urun_katalogu.hpp"

#include "urun_katalogu_metni.hpp"

namespace zr {

std::string_view urun_katalogu_metni() { return {URUN_KATALOGU_METNI, sizeof URUN_KATALOGU_METNI - 1}; }

}  // namespace zr
