#pragma once
// Opening an encrypted backup (".zryedek"): header "ZRYK", scrypt key, AES-256-GCM, gzip.
#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include "platform/sonuc.hpp"

namespace kabuk {
class Uygulama;
}

namespace zr {

inline constexpr std::string_view YEDEK_SIFRE_HATASI = "Yedek şifresi hatalı ya da dosya bozuk.";
inline constexpr std::string_view YEDEK_DEGIL_HATASI = "Bu dosya bir D Ezadez yedeği değil.";
inline constexpr std::string_view YENI_SURUM_HATASI =
    "Bu yedek daha yeni bir sürümle alınmış; uygulamayı güncelleyin.";
// The password was right (the tag matched), but the text would pass the bound.
inline constexpr std::string_view YEDEK_COK_BUYUK_HATASI =
    "Yedek çok büyük: açıldığında 512 MiB sınırını aşıyor, bu yüzden yüklenemez. Gönderenden daha küçük bir "
    "yedek (örneğin tek firmanın) isteyin.";

inline constexpr std::size_t SIFRELI_BASLIK_BOYUTU = 54;
inline constexpr std::size_t SIFRELI_EK_VERI_BOYUTU = 38;  // magic .. nonce, authenticated
inline constexpr std::size_t SIFRELI_METIN_SINIRI = 536'870'912;  // 512 MiB of backup text

// The whole decoding: base64 `veri` + password -> the backup's text. Blocking (scrypt takes
// 32 MiB and a noticeable moment). A text longer than `sinir` is refused with
// YEDEK_COK_BUYUK_HATASI; the parameter exists so tests can reach the cap cheaply.
SonucT<std::string> sifreli_yedek_coz(std::string_view veri, std::string_view sifre,
                                                         std::size_t sinir = SIFRELI_METIN_SINIRI);

// The command: runs the decoding on the blocking pool and waits for it. Called on a task.
SonucT<std::string> sifreli_yedegi_ac(kabuk::Uygulama& uygulama, std::string veri,
                                                        std::string sifre);

}  // namespace zr
