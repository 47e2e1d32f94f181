/*
 * Lets one process own a Unix socket per name and turns a later start into a message to that
 * owner. A start takes a short file lock and tries to bind the socket path. If the path is taken,
 * it connects instead: a live owner gets the launch as one JSON line, while a dead owner's socket
 * file is removed and the bind tried once more. The owner listens from the bind on, but clients
 * wait in the backlog until its loop thread is started. Both ends compare the peer's user id with
 * their own before any data passes.
 */
#include "platform/tek_ornek.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/klasorler.hpp"
#include "platform/sistem_hatasi.hpp"
#include "platform/tanitici.hpp"
#include "sinirli_json/sinirli_json.hpp"

namespace platform {

namespace fs = std::filesystem;

fs::path tek_ornek_yolu(const std::string& ad) { return calisma_zamani_yolu(ad); }

Devir bu_acilisin_devri(std::vector<std::string> argumanlar) {
  std::error_code h;
  // With an error code, current_path gives an empty path instead of throwing, so a deleted working
  // folder leaves `klasor` empty.
  Devir devir{std::move(argumanlar), fs::current_path(h).string(), ""};
  // The first variable that is set and not empty wins; an empty one counts as missing, and the
  // next is asked.
  for (const char* ad : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
    if (const char* d = std::getenv(ad); d && *d) {
      devir.etkinlestirme = d;
      break;
    }
  return devir;
}

namespace {

// Tested before each read, so a line may pass the limit by up to one 4096-byte buffer.
constexpr std::size_t EN_BUYUK_ILETI = 1 << 20;

// False when the path and its closing NUL do not fit in sun_path (108 bytes on Linux, so at most
// 107 characters). A shortened path would name another file.
bool adres_kur(const fs::path& yol, sockaddr_un& adres) {
  std::memset(&adres, 0, sizeof adres);
  adres.sun_family = AF_UNIX;
  auto metin = yol.string();
  if (metin.size() >= sizeof adres.sun_path) return false;
  std::memcpy(adres.sun_path, metin.c_str(), metin.size() + 1);
  return true;
}

// Waits up to `ms` for the fd to become readable/writable.
bool bekle(int fd, short olay, int ms) {
  pollfd p{fd, olay, 0};
  for (;;) {
    int r = ::poll(&p, 1, ms);
    if (r < 0 && errno == EINTR) continue;
    // An error or a hang-up also makes poll return above 0; the send or recv that follows then
    // reports it.
    return r > 0;
  }
}

// A socket: each part waits at most 5 s for room, and a peer gone is no signal.
bool sokete_yaz(int fd, std::string_view veri) {
  while (!veri.empty()) {
    if (!bekle(fd, POLLOUT, 5000)) return false;
    auto n = ::send(fd, veri.data(), veri.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // send may take only part of the data; the rest goes out in the next round, with a wait of its
    // own.
    veri.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Reads one line (without the line feed); nullopt on timeout, error or oversize.
std::optional<std::string> satir_oku(int fd, int ms) {
  std::string s;
  char tampon[4096];
  while (s.size() <= EN_BUYUK_ILETI) {
    if (!bekle(fd, POLLIN, ms)) return std::nullopt;
    auto n = ::recv(fd, tampon, sizeof tampon, 0);
    if (n < 0 && errno == EINTR) continue;
    // Text already received counts as the line even without a line feed; nullopt only when nothing
    // came, as with a probe that connects and closes.
    if (n <= 0) return s.empty() ? std::nullopt : std::optional(s);
    s.append(tampon, static_cast<std::size_t>(n));
    // Bytes after the first line feed are dropped: each side sends one line per connection.
    if (auto lf = s.find('\n'); lf != std::string::npos) return s.substr(0, lf);
  }
  return std::nullopt;
}

// Yabanci: another user holds the name (possible only in the shared temporary folder); that
// is no instance of ours, so nothing is handed to it.
enum class Baglanti { Acik, Yok, Reddedildi, Yabanci };

// `cikti` is set only for Acik; in the other cases the new socket closes on return.
Baglanti baglan(const fs::path& yol, Tanitici& cikti) {
  sockaddr_un adres;
  if (!adres_kur(yol, adres)) return Baglanti::Yok;
  Tanitici fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (fd.fd() < 0) return Baglanti::Yok;
  if (::connect(fd.fd(), reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0) {
    ucred kim{};
    socklen_t uzunluk = sizeof kim;
    // For a listening Unix socket, Linux reports the credentials of the process that called
    // listen, so this checks who owns the instance.
    if (::getsockopt(fd.fd(), SOL_SOCKET, SO_PEERCRED, &kim, &uzunluk) != 0 || kim.uid != ::getuid())
      return Baglanti::Yabanci;
    cikti = std::move(fd);
    return Baglanti::Acik;
  }
  // errno still belongs to connect. A refusal on another user's file is Yabanci; on our own file,
  // or when lstat fails, it is Reddedildi, which counts as a running instance.
  if (errno == EACCES || errno == EPERM) {
    struct stat st {};
    if (::lstat(yol.c_str(), &st) == 0 && st.st_uid != ::getuid()) return Baglanti::Yabanci;
    return Baglanti::Reddedildi;
  }
  // Mainly no file at the path, or a socket file without a listener (ECONNREFUSED).
  return Baglanti::Yok;
}

bool devri_gonder(int fd, const Devir& devir) {
  nlohmann::json ileti = {{"tur", "ac"},
                          {"argumanlar", devir.argumanlar},
                          {"klasor", devir.klasor},
                          {"etkinlestirme", devir.etkinlestirme}};
  // Arguments and folder names may hold bytes that are not UTF-8; without `replace`, dump would
  // throw on them. Line feeds inside texts are escaped, so the one appended here ends the message.
  auto metin = ileti.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (!sokete_yaz(fd, metin)) return false;
  // Waits for the answer but does not judge it: the handover counts once it has been written.
  satir_oku(fd, 5000);
  return true;
}

}  // namespace

bool sokete_devret(const fs::path& soket, const Devir& devir) {
  Tanitici baglanti;
  return baglan(soket, baglanti) == Baglanti::Acik && devri_gonder(baglanti.fd(), devir);
}

// The loop thread works on this object through a raw pointer, so it stays at one heap address and
// its destructor joins the thread before the members go.
struct TekOrnek::Ic {
  fs::path yol;
  Tanitici dinleyen;
  // Tells our socket file from one a later process may have bound at the same path; 0 when lstat
  // failed.
  ino_t inode = 0;
  Tanitici dur_okuma, dur_yazma;  // the loop's stop pipe
  std::thread is_parcacigi;

  ~Ic() {
    if (is_parcacigi.joinable()) {
      char c = 0;
      // The byte wakes the poll in `dongu`. The join then waits for a running callback to return,
      // so the guard must not be destroyed from inside that callback.
      [[maybe_unused]] auto n = ::write(dur_yazma.fd(), &c, 1);
      is_parcacigi.join();
    }
    // Remove the socket file only if it is still ours.
    struct stat st {};
    if (dinleyen.fd() >= 0 && ::lstat(yol.c_str(), &st) == 0 && st.st_ino == inode) ::unlink(yol.c_str());
  }

  // Serves one client at a time: the next handover waits until the callback has returned and the
  // answer is sent.
  void dongu(DevirAlici alici) {
    for (;;) {
      pollfd p[2] = {{dinleyen.fd(), POLLIN, 0}, {dur_okuma.fd(), POLLIN, 0}};
      int r = ::poll(p, 2, -1);
      if (r < 0 && errno == EINTR) continue;
      // The stop pipe is looked at first, so a waiting client cannot delay the end.
      if (r < 0 || (p[1].revents & POLLIN)) return;
      if (!(p[0].revents & POLLIN)) continue;
      Tanitici istemci(::accept4(dinleyen.fd(), nullptr, nullptr, SOCK_CLOEXEC));
      if (istemci.fd() < 0) continue;
      // Only the same user may hand over.
      ucred kim{};
      socklen_t uzunluk = sizeof kim;
      if (::getsockopt(istemci.fd(), SOL_SOCKET, SO_PEERCRED, &kim, &uzunluk) != 0 || kim.uid != ::getuid()) continue;
      auto satir = satir_oku(istemci.fd(), 2000);
      if (!satir) continue;  // a probe connects and closes
      auto ileti = zr::sinirli_json_coz(*satir);
      if (!ileti.is_object() || ileti.value("tur", "") != "ac") continue;
      Devir devir;
      // A missing field or one of the wrong type stays empty, and list elements that are not texts
      // are left out: ["a", 5] gives just "a".
      if (auto a = ileti.find("argumanlar"); a != ileti.end() && a->is_array())
        for (auto& x : *a)
          if (x.is_string()) devir.argumanlar.push_back(x.get<std::string>());
      if (auto k = ileti.find("klasor"); k != ileti.end() && k->is_string()) devir.klasor = k->get<std::string>();
      if (auto e = ileti.find("etkinlestirme"); e != ileti.end() && e->is_string())
        devir.etkinlestirme = e->get<std::string>();
      alici(std::move(devir));
      // Sent after the callback, so the sender's wait covers the handling as well. A sender that
      // has already gone changes nothing.
      sokete_yaz(istemci.fd(), "tamam\n");
    }
  }
};

TekOrnek::TekOrnek(std::unique_ptr<Ic> ic) : ic_(std::move(ic)) {}
// Defined here because unique_ptr needs the complete `Ic` to delete it, and the header only
// declares that type.
TekOrnek::~TekOrnek() = default;

void TekOrnek::dinlemeye_basla(DevirAlici alici) {
  // A second call does nothing; the first callback stays in place.
  if (ic_->is_parcacigi.joinable()) return;
  int boru[2];
  if (::pipe2(boru, O_CLOEXEC) != 0) return;
  // Both pipe ends must be in place before the thread starts: the loop polls one at once, and the
  // destructor writes to the other.
  ic_->dur_okuma = Tanitici(boru[0]);
  ic_->dur_yazma = Tanitici(boru[1]);
  ic_->is_parcacigi = std::thread([ic = ic_.get(), alici = std::move(alici)] { ic->dongu(alici); });
}

TekOrnekSonucu tek_ornek_al(const std::string& ad, const Devir& devir, std::chrono::milliseconds kilit_bekleme) {
  auto yol = tek_ornek_yolu(ad);
  sockaddr_un adres;
  if (!adres_kur(yol, adres)) return {nullptr, false, "soket yolu çok uzun: " + yol.string()};

  // Two starts at the same moment must not both clear a stale socket and both listen. The lock
  // is held only for these few steps: one held longer belongs to a process that hangs, and
  // waiting for it would keep this start waiting for good.
  std::string kilit_yolu = yol.string() + ".kilit";
  // The lock lasts as long as `kilit`: every return closes the descriptor and so releases the
  // flock. The file itself is not removed here.
  Tanitici kilit(::open(kilit_yolu.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (kilit.fd() >= 0) {
    const auto son = std::chrono::steady_clock::now() + kilit_bekleme;
    // Asked without blocking, every 50 ms, because a blocking flock could not keep to the
    // deadline.
    while (::flock(kilit.fd(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= son) {
        TekOrnekSonucu s{nullptr, false, "başka bir açılış tek örnek kilidini bırakmıyor: " + kilit_yolu};
        s.kilit_zaman_asimi = true;
        return s;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  // The first round may find a dead owner's socket and remove it; the second then binds, or
  // connects to whoever was faster.
  for (int deneme = 0; deneme < 2; ++deneme) {
    auto ic = std::make_unique<TekOrnek::Ic>();
    ic->yol = yol;
    ic->dinleyen = Tanitici(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (ic->dinleyen.fd() < 0) return {nullptr, false, sistem_hatasi_metni(errno)};
    // bind creates the socket file and fails with EADDRINUSE if one exists, even a dead one.
    // Between bind and listen a connect is refused as if the socket were dead; the lock keeps
    // other starts out of that gap.
    if (::bind(ic->dinleyen.fd(), reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0) {
      ::listen(ic->dinleyen.fd(), 8);
      struct stat st {};
      if (::lstat(yol.c_str(), &st) == 0) ic->inode = st.st_ino;
      return {std::make_unique<TekOrnek>(std::move(ic)), false, ""};
    }
    if (errno != EADDRINUSE) return {nullptr, false, sistem_hatasi_metni(errno)};
    // Closed before `ic` goes away, so its destructor leaves the other process's socket file
    // alone.
    ic->dinleyen.kapat();

    Tanitici baglanti;
    switch (baglan(yol, baglanti)) {
      case Baglanti::Acik:
        if (!devri_gonder(baglanti.fd(), devir)) return {nullptr, false, "çalışan örneğe yazılamadı"};
        return {nullptr, true, ""};
      case Baglanti::Reddedildi:
        return {nullptr, false, "çalışan örneğin soketine erişilemiyor"};
      case Baglanti::Yabanci:
        return {nullptr, false, "soket başka bir kullanıcının: " + yol.string()};
      case Baglanti::Yok: {
        // Left by a process that ended without cleaning up; ours only if it is a socket we own.
        struct stat st {};
        if (::lstat(yol.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::getuid())
          return {nullptr, false, "soket yolu başka bir şey tutuyor: " + yol.string()};
        ::unlink(yol.c_str());
        // Leaves only the switch; the loop goes on to bind again.
        break;
      }
    }
  }
  return {nullptr, false, "soket alınamadı"};
}

TekOrnekSonucu tek_ornegi_al_yeniden_deneyerek(const std::string& ad, const Devir& devir, int deneme,
                                               std::chrono::milliseconds ara, const Bekleyici& bekle) {
  TekOrnekSonucu sonuc;
  // At least one try, even for 0 or a negative `deneme`. The pause comes before each later try, so
  // the defaults pause 9 times, 1.8 s in all.
  for (int i = 0; i < std::max(deneme, 1); ++i) {
    if (i > 0) {
      if (bekle) bekle(ara);
      else std::this_thread::sleep_for(ara);
    }
    sonuc = tek_ornek_al(ad, devir);
    // A lock timeout ends the tries too: this one has already waited up to 10 s, and ten such
    // waits would take 100 s.
    if (sonuc.sahip || sonuc.devredildi || sonuc.kilit_zaman_asimi) break;
  }
  return sonuc;
}

// Connects and closes at once; the instance's loop reads nothing and moves on. No lock is taken,
// so the answer holds only for that moment.
bool tek_ornek_calisiyor_mu(const std::string& ad) {
  Tanitici baglanti;
  switch (baglan(tek_ornek_yolu(ad), baglanti)) {
    case Baglanti::Acik:
    case Baglanti::Reddedildi:
      return true;
    case Baglanti::Yok:
    case Baglanti::Yabanci:
      return false;
  }
  return false;
}

}  // namespace platform
