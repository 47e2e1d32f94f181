#pragma once
// What the older programs' folders need of the system: their drive C (the Wine prefix's
// drive_c), opening a file or folder so that the owner check and the later read or copy are
// made on one descriptor, and the freedesktop trash.
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/tanitici.hpp"

namespace platform {

// $WINEPREFIX (when set and not empty), else ~/.wine; then "drive_c".
std::filesystem::path wine_surucu_c();

enum class Nesne { Klasor, Dosya, Herhangi };

// Opens `ad` (relative to the open folder `klasor`, or AT_FDCWD) without following a link in its
// last part and checks the opened descriptor: of the kind asked, owned by root or by the running
// user. An empty descriptor when the open fails or the check refuses: any failure is distrust.
Tanitici guvenilir_ac(int klasor, const std::string& ad, Nesne ne);

// The owner rule alone: root or the running user.
bool sahip_guvenilir_mi(uid_t sahip);
// Tests only: who counts as the running user (nullopt: the real one).
void calisan_kullaniciyi_sinamada_degistir(std::optional<uid_t> kimlik);

// The names in an open folder ("." and ".." left out), read from a duplicate of its descriptor.
// errno when the folder cannot be listed or an entry cannot be read.
struct KlasorListesi {
  std::vector<std::string> adlar;
  int hata = 0;
};
KlasorListesi klasoru_listele(int klasor);

// Reads an open file whole; errno on failure.
std::pair<std::string, int> tanitici_oku(int fd);

// Copies the open file `kaynak` to a new file `hedef`, which must not exist yet (created with
// O_CREAT|O_EXCL|O_NOFOLLOW, so nothing is ever overwritten, not even through a link). Answers 0,
// EEXIST when the target is already there, or the errno of the failure; a half-written target
// is removed.
int yeni_dosyaya_kopyala(int kaynak, const std::filesystem::path& hedef);

// Moves a file or folder to the user's trash (freedesktop trash through GIO). Never deletes: when
// the trash cannot take it, it stays and the error text is answered.
std::optional<std::string> cop_kutusuna_tasi(const std::filesystem::path& yol);

}  // namespace platform
