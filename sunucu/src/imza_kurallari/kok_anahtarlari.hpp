#pragma once
// Root keys, release certificates and revocation lists.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "imza_kurallari/alan_kurallari.hpp"
#include "imza_kurallari/imza_durumu.hpp"
#include "imza_kurallari/kanonik_json.hpp"

namespace zr {

enum class AnahtarTuru { Ana = 0, Yedek = 1, Yayin = 2 };

struct DogrulamaAnahtari {
  std::string kimlik;
  AcikAnahtar acik_anahtar{};
  AnahtarTuru tur = AnahtarTuru::Ana;
};

// One row of the built-in table: id, kind and the PEM public-key block.
struct KokAnahtari {
  std::string kimlik;
  AnahtarTuru tur;
  std::string pem;
};

template <class T>
using ImzaSonucu = std::variant<T, ImzaHatasi>;

// Rows that do not decode to an Ed25519 point are left out without a word.
std::vector<DogrulamaAnahtari> kok_anahtarlarini_coz(const std::vector<KokAnahtari>& tablo);
const DogrulamaAnahtari* kok_anahtari_bul(const std::vector<DogrulamaAnahtari>& anahtarlar, std::string_view kimlik);
bool egri_noktasi_mi(const AcikAnahtar& anahtar);
// Standard base64: padding required, no stray bits, nothing else in the text.
std::optional<std::string> kati_base64_coz(std::string_view metin);

// The four codes of a root signature, in this order: missing, unknown, revoked, invalid.
struct KokImzasiKodlari {
  std::string_view yok, bilinmiyor, iptal, gecersiz;
};
inline constexpr KokImzasiKodlari SERTIFIKA_KODLARI{"SERTIFIKA_IMZA_YOK", "SERTIFIKA_KOK_BILINMIYOR",
                                                    "SERTIFIKA_KOK_IPTAL", "SERTIFIKA_IMZA_GECERSIZ"};
inline constexpr KokImzasiKodlari IPTAL_LISTESI_KODLARI{"IPTAL_LISTESI_IMZA_YOK", "IPTAL_LISTESI_KOK_BILINMIYOR",
                                                        "IPTAL_LISTESI_KOK_IPTAL", "IPTAL_LISTESI_IMZA_GECERSIZ"};

std::optional<ImzaHatasi> kok_imzasini_dogrula(const Json& belge, std::string_view imzalanan,
                                               const std::vector<DogrulamaAnahtari>& anahtarlar,
                                               const std::vector<std::string>& iptaller, const KokImzasiKodlari& kodlar);

struct DogrulanmisSertifika {
  DogrulamaAnahtari anahtar;
  std::int64_t baslangic = 0, bitis = 0;
};
ImzaSonucu<DogrulanmisSertifika> yayin_sertifikasini_dogrula(const Json& sertifika,
                                                             const std::vector<DogrulamaAnahtari>& anahtarlar,
                                                             const std::vector<std::string>& iptaller, std::int64_t simdi);

struct DogrulanmisIptalListesi {
  std::vector<std::string> iptal;
  std::int64_t sira = 0;
};
ImzaSonucu<DogrulanmisIptalListesi> iptal_listesini_dogrula(const Json& liste,
                                                            const std::vector<DogrulamaAnahtari>& anahtarlar,
                                                            const std::vector<std::string>& iptaller,
                                                            std::int64_t referans_zamani, std::uint64_t son_gorulen);

std::uint64_t son_iptal_listesi_sirasi(const ImzaDurumu& durum);
// Nothing when the list is missing, invalid or not newer; never an error.
std::optional<ImzaDurumu> iptal_listesini_uygula(const Json* liste, const ImzaDurumu& durum,
                                                 const std::vector<DogrulamaAnahtari>& anahtarlar);

}  // namespace zr
