#pragma once
// The program's start: configuration, data root, shell assembly, event loop.
#include <optional>
#include <string>
#include <vector>

#include "kabuk/arayuz.hpp"
#include "kabuk/varliklar.hpp"
#include "konum/konum.hpp"

namespace zr {

// Runs the whole program on the main thread; returns the process's exit code. `varliklar`
// gives the embedded asset table (the generated one in the program). `olcum`: benchmark marks
// on standard error and the window closed after them; only the bench's own binary sets it, so
// no start of the installed program can skip the page's closing sequence.
using VarlikTablosu = std::vector<kabuk::GomuluVarlik> (*)();
int uygulamayi_baslat(int argc, char** argv, VarlikTablosu varliklar, bool olcum = false);

// Called by the shell once window "main" exists: title, then the start-up message if any.
void kurulum_kancasi(kabuk::Uygulama& uygulama, std::optional<KonumMesaji> mesaj);

// A second launch handed over: bring window "main" to the front. Arguments are not used.
void ikinci_acilis(kabuk::Uygulama& uygulama, std::vector<std::string> argumanlar, std::string klasor);

}  // namespace zr
