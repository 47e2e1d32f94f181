#pragma once
// The desktop's file open and save dialog. No GTK type crosses this header.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DosyaSeciciAyarlari {
  bool kaydet = false;  // save dialog, else open one file
  std::string baslik;
  std::string suzgec_adi;              // the dialog's one filter
  std::vector<std::string> uzantilar;  // without the dot, matched without regard to case
  std::optional<std::filesystem::path> baslangic_klasoru;
  std::string onerilen_ad;  // save dialog only
};

// Main thread only. Shows the dialog owned by `sahip` (a GtkWindow*, may be null) and returns at
// once; `bitti` runs once, on the main thread, with the chosen path or nullopt when the dialog was
// cancelled or closed (also when its owner went away first).
void dosya_secici_goster(void* sahip, const DosyaSeciciAyarlari& ayarlar,
                         std::function<void(std::optional<std::filesystem::path>)> bitti);

// GTK matches filter patterns case-sensitively; "xls" becomes "*.[xX][lL][sS]".
std::string harf_duyarsiz_desen(std::string_view uzanti);

}  // namespace platform
