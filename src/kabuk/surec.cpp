#include "kabuk/surec.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

namespace kabuk {

void yeniden_calistir(std::vector<std::string> argv) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::vector<char*> dizi;
  for (auto& a : argv) dizi.push_back(a.data());
  dizi.push_back(nullptr);
  ::execv("/proc/self/exe", dizi.data());
  std::fprintf(stderr, "[kabuk] yeniden başlatılamadı: %s\n", std::strerror(errno));
}

// Nobody else waits for the previous image's helpers; they end shortly after the exec. Every
// child that exists before this image starts anything belongs to the previous image, and a
// wait on a given pid never takes a child that WebKit itself waits for.
void onceki_cocuklari_topla() {
  std::vector<pid_t> cocuklar;
  std::error_code h;
  for (auto it = std::filesystem::directory_iterator("/proc", h); !h && it != std::filesystem::directory_iterator();
       it.increment(h)) {
    FILE* f = std::fopen((it->path() / "stat").c_str(), "r");
    if (!f) continue;
    char tampon[1024];
    size_t n = std::fread(tampon, 1, sizeof tampon - 1, f);
    std::fclose(f);
    tampon[n] = 0;
    // The parent's pid follows the command name (which may hold blanks and parentheses).
    const char* son = std::strrchr(tampon, ')');
    int ust = 0;
    if (son && std::sscanf(son + 2, "%*c %d", &ust) == 1 && ust == ::getpid())
      cocuklar.push_back(static_cast<pid_t>(std::atoi(it->path().filename().c_str())));
  }
  if (cocuklar.empty()) return;
  std::thread([cocuklar] {
    for (pid_t pid : cocuklar)
      while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
  }).detach();
}

bool yazilim_gl_mi(const std::filesystem::path& dri) {
  std::error_code h;
  for (std::filesystem::directory_iterator it(dri, h), son; !h && it != son; it.increment(h))
    if (it->path().filename().string().starts_with("renderD")) return false;
  return true;
}

bool cpu_ile_cizim_mi(const char* anahtar) { return anahtar && std::strcmp(anahtar, "0") != 0; }

bool cizim_yolunu_sec() {
  if (!std::getenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING") && yazilim_gl_mi("/dev/dri"))
    setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", 0);
  return cpu_ile_cizim_mi(std::getenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING"));
}

void bellek_toplayicisini_sec() { setenv("JSC_useGenerationalGC", "false", 0); }

}  // namespace kabuk
