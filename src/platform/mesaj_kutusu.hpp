#pragma once
// The start-up message box: title "Drovalis D Ezadez", the text, one OK button, the level's icon.
#include <string>

namespace platform {

enum class KutuSimgesi { bilgi, uyari, hata };

struct MesajKutusu {
  std::string metin;
  KutuSimgesi simge = KutuSimgesi::bilgi;
  void* sahip = nullptr;  // GtkWindow*, or null for a box without owner
};

MesajKutusu mesaj_penceresi(std::string metin, KutuSimgesi simge);

// Shows the box and waits until the user closes it (runs its own loop). Main thread only.
void mesaji_bekleyerek_goster(const MesajKutusu& kutu);

// Shows the box owned by its window and returns at once; the window keeps working while the
// box is open. Main thread only; the answer is dropped.
void mesaji_ayri_gosterilir(const MesajKutusu& kutu);

}  // namespace platform
