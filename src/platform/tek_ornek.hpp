#pragma once
// The single-instance guard: a Unix socket in the user's runtime folder. The first process
// listens on it; a later one connects, hands over its arguments and working folder and ends.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Devir {
  std::vector<std::string> argumanlar;
  std::string klasor;
  // The launcher's startup id / activation token of the second launch: with it the desktop
  // lets the running instance take the foreground.
  std::string etkinlestirme;
};

// This launch's handover: its arguments, its working folder and the launcher's token.
Devir bu_acilisin_devri(std::vector<std::string> argumanlar);

// The socket's path for a name ("tr.drovalis.zraporu-sim"): a runtime file (calisma_zamani_yolu).
std::filesystem::path tek_ornek_yolu(const std::string& ad);

class TekOrnek {
 public:
  ~TekOrnek();
  // Called on the guard's own thread for each handover.
  using DevirAlici = std::function<void(Devir)>;
  void dinlemeye_basla(DevirAlici alici);

  struct Ic;
  explicit TekOrnek(std::unique_ptr<Ic> ic);

 private:
  std::unique_ptr<Ic> ic_;
};

struct TekOrnekSonucu {
  std::unique_ptr<TekOrnek> sahip;  // set when this process is the first
  bool devredildi = false;          // another instance took the handover
  std::string hata;                 // neither: why
  bool kilit_zaman_asimi = false;   // the start lock stayed taken for the whole wait
};

// Takes the guard, or hands `devir` to the running instance. A socket of ours that nobody
// listens on (left by an instance that ended) is taken over. The short lock around these steps
// is waited for at most `kilit_bekleme`.
TekOrnekSonucu tek_ornek_al(const std::string& ad, const Devir& devir,
                            std::chrono::milliseconds kilit_bekleme = std::chrono::seconds(10));

// The same, tried again while it neither takes the guard nor hands over (an instance that is
// just starting or ending may not answer at once): at most `deneme` tries, `ara` apart. Never
// gives the guard without holding it: the last failure comes back with its reason.
using Bekleyici = std::function<void(std::chrono::milliseconds)>;
TekOrnekSonucu tek_ornegi_al_yeniden_deneyerek(const std::string& ad, const Devir& devir, int deneme = 10,
                                               std::chrono::milliseconds ara = std::chrono::milliseconds(200),
                                               const Bekleyici& bekle = {});

// Hands `devir` to the instance listening on the socket at `soket` (the path a data root's lock
// names, perhaps outside this process's runtime folder), as a second launch does; true when it took it.
bool sokete_devret(const std::filesystem::path& soket, const Devir& devir);

// Whether a live instance holds the guard (a socket file nobody listens on does not count;
// one we may not connect to does).
bool tek_ornek_calisiyor_mu(const std::string& ad);

}  // namespace platform
