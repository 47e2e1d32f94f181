#pragma once
// The process's own life beyond the window: restart in place, and the previous image's
// helpers after one.
#include <filesystem>
#include <string>
#include <vector>

namespace kabuk {

// Re-executes this program with `argv` in the same process. Returns only when that failed
// (after saying so on standard error).
void yeniden_calistir(std::vector<std::string> argv);

// After a restart the previous image's helpers are still this process's children: waits for
// exactly those, on a background thread. Call before this image starts any process of its own.
void onceki_cocuklari_topla();

// True when `dri` (normally /dev/dri) holds no render node: the web view's GPU painting would
// then run on a software GL, which compiles every shader on the CPU at first use.
bool yazilim_gl_mi(const std::filesystem::path& dri);

// True when the web engine paints on the CPU, given the value of its switch
// WEBKIT_SKIA_ENABLE_CPU_RENDERING (null when unset; "0" leaves the GPU path).
bool cpu_ile_cizim_mi(const char* anahtar);

// Picks the web engine's CPU painting on such machines (unless the environment already chose);
// call before the first web view exists. Answers whether the engine will paint on the CPU.
bool cizim_yolunu_sec();

// Makes every collection of the web process's script engine a full one (unless the environment
// already chose); call before the first web view exists. A page taken down is kept alive by the
// script wrappers of its elements, which have long since aged into the old generation; the
// script heap itself stays nearly flat, so the engine seldom collects that generation, and every
// page once opened stayed in memory.
void bellek_toplayicisini_sec();

}  // namespace kabuk
