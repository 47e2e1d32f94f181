#pragma once
// The program's invoke handler: recognises a command, takes its arguments and runs its body.
#include "kabuk/arayuz.hpp"

namespace zr {

// Returns false (and answers nothing) when the name is not one of the program's commands.
bool komut_isleyici(kabuk::Uygulama& uygulama, kabuk::Istek istek);

}  // namespace zr
