// The program's web-process extension: the web engine loads it into every web process the
// program starts, never into the program itself. Its one task is that a web process never
// outlives its program, however the program ends (a kill, a crash): a web process whose script
// thread is busy never hears that its connection to the program closed, and would run on alone,
// adopted by init, for as long as its script runs.
#include <glib.h>
#include <gmodule.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

std::uint64_t pid_ad_alani() {
  struct stat st {};
  return ::stat("/proc/self/ns/pid", &st) == 0 ? static_cast<std::uint64_t>(st.st_ino) : 0;
}

// Whether the process `pid` of this pid namespace has ended (or only its zombie is left).
bool bitti_mi(pid_t pid) {
  if (::kill(pid, 0) != 0) return errno == ESRCH;
  std::string yol = "/proc/" + std::to_string(pid) + "/stat";
  std::FILE* f = std::fopen(yol.c_str(), "r");
  if (!f) return false;
  char satir[512] = {};
  const bool okundu = std::fgets(satir, sizeof satir, f) != nullptr;
  std::fclose(f);
  std::string s = okundu ? satir : "";
  auto kapanis = s.rfind(')');
  return kapanis != std::string::npos && kapanis + 2 < s.size() && s[kapanis + 2] == 'Z';
}

}  // namespace

// `veri`: "(xt)", the program's pid and the inode of its pid namespace.
extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize_with_user_data(void*, const GVariant* veri) {
  const pid_t ebeveyn = ::getppid();
  // From here the kernel sends SIGKILL the moment the parent ends.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A parent that ended before the request: the kernel never sends it then.
  if (::getppid() != ebeveyn) ::_exit(1);
  auto* deger = const_cast<GVariant*>(veri);
  if (!deger || !g_variant_is_of_type(deger, G_VARIANT_TYPE("(xt)"))) return;
  gint64 program = 0;
  guint64 alan = 0;
  g_variant_get(deger, "(xt)", &program, &alan);
  // In the program's own pid namespace the parent is normally the program; another parent
  // there, with the program gone, means the program ended before this process got here. (In a
  // sandbox of its own the pids differ, and the sandbox ends with the program.)
  if (program > 0 && alan != 0 && alan == pid_ad_alani() && ebeveyn != program && bitti_mi(static_cast<pid_t>(program)))
    ::_exit(1);
}
