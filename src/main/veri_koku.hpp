#pragma once
// The data root, its folders and the names the page may give, over the platform's file
// primitives: the command bodies reach the disk through the names taken in below.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dosyalar.hpp"
#include "platform/sonuc.hpp"

namespace zr {

namespace fs = std::filesystem;

using platform::atomik_yaz;
using platform::DOSYA_DEGIL;
using platform::dosya_uzantisi;
using platform::dosyaya_yaz;
using platform::dosyayi_oku;
using platform::EN_BUYUK_DOSYA;
using platform::eskileri_buda;
using platform::gecici_yol;
using platform::geciciye_yaz;
using platform::GirdiOkuyucu;
using platform::klasor_adlari;
using platform::klasor_esitleme_gozcusu;
using platform::KlasorEsitlemeGozcusu;
using platform::klasorle_atomik_yaz;
using platform::nul_bayti_var;
using platform::sistem_hatasi;
using platform::utf8_dosya_oku;
using platform::uzantili_girdiler;
using platform::yanina_yazip_degistir;
using platform::yarim_yazimlari_kaldir;
using platform::YazmaBicimi;
using platform::yol_metni;

// VERI_KOKU: stored once at start-up; a read before that takes the default location.
fs::path varsayilan_veri_koku();
void veri_kokunu_sakla(fs::path kok);
fs::path veri_koku_yolu();
// Tests only: replaces the stored root (the program stores it once and never changes it).
void veri_kokunu_sinamada_degistir(fs::path kok);

// Creates the folder and every missing parent; each new one is flushed into its parent.
SonucT<fs::path> veri_alt_klasoru(std::string_view ad);
SonucT<std::string> dosya_adi_denetle(std::string_view ad);

inline SonucT<std::vector<fs::path>> rapor_dosyalari(const fs::path& k) { return uzantili_girdiler(k, "html"); }
inline SonucT<std::vector<fs::path>> ekran_goruntusu_dosyalari(const fs::path& k) { return uzantili_girdiler(k, "png"); }
inline SonucT<std::vector<fs::path>> yedek_dosyalari(const fs::path& k) { return uzantili_girdiler(k, "vzr"); }

}  // namespace zr
