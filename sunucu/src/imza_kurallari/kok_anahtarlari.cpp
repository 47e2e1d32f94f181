/*
 * Decodes the root key table and checks the documents those roots sign: release certificates and
 * revocation lists. Both kinds go through kok_imzasini_dogrula, which finds the named root,
 * refuses a revoked one and verifies the signature over the prefixed canonical text; each caller
 * passes its own set of error codes. Fields beyond type and version are judged after the signature
 * holds. iptal_listesini_uygula then turns an accepted, newer list into a new state and leaves the
 * caller's state untouched.
 */
#include "imza_kurallari/kok_anahtarlari.hpp"

#include <sodium.h>

#include <cstring>

namespace zr {

namespace {

constexpr std::uint8_t SPKI_ONEKI[12] = {0x30, 0x2A, 0x30, 0x05, 0x06, 0x03, 0x2B, 0x65, 0x70, 0x03, 0x21, 0x00};
// These limits are in milliseconds, the unit in which parsed times are compared below.
constexpr std::int64_t BES_DAKIKA = 300'000;
constexpr std::int64_t OTUZ_BIR_GUN = 2'678'400'000;
constexpr std::int64_t KIRK_GUN = 3'456'000'000;

// The returned pointer refers into nesne, so it is valid only while that document lives unchanged.
// Null stands for both a non-object and a missing member, which lets the helpers below take the
// result directly.
const Json* uye(const Json& nesne, const char* ad) {
  if (!nesne.is_object()) return nullptr;
  auto it = nesne.find(ad);
  return it == nesne.end() ? nullptr : &*it;
}

bool metin_esit(const Json* d, std::string_view beklenen) {
  return d && d->is_string() && d->get_ref<const std::string&>() == beklenen;
}

// Compares as a double, so 1 and 1.0 both pass, while the string "1" does not.
bool bir_sayisi(const Json* d) { return d && d->is_number() && d->get<double>() == 1.0; }

std::string metni(const Json* d) { return d && d->is_string() ? d->get<std::string>() : std::string(); }

}  // namespace

std::optional<std::string> kati_base64_coz(std::string_view m) {
  static const bool hazir = sodium_init() >= 0;
  if (!hazir || m.size() % 4 != 0) return std::nullopt;
  // Four characters hold at most three bytes, so this is an upper bound; padding makes the real
  // length smaller and the resize below trims it.
  std::string cikti(m.size() / 4 * 3, '\0');
  std::size_t uzunluk = 0;
  const char* son = nullptr;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(cikti.data()), cikti.size(), m.data(), m.size(), nullptr,
                        &uzunluk, &son, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      son != m.data() + m.size())
    return std::nullopt;
  cikti.resize(uzunluk);
  // Stray bits in the last character: the text must be the encoding of its bytes again.
  std::string geri(sodium_base64_ENCODED_LEN(uzunluk, sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(geri.data(), geri.size(), reinterpret_cast<const unsigned char*>(cikti.data()), uzunluk,
                    sodium_base64_VARIANT_ORIGINAL);
  // The encoded length from libsodium includes the terminating NUL, which must go before the
  // comparison with m.
  geri.resize(std::strlen(geri.c_str()));
  if (geri != m) return std::nullopt;
  return cikti;
}

bool egri_noktasi_mi(const AcikAnahtar& anahtar) {
  static const bool hazir = sodium_init() >= 0;
  return hazir && crypto_core_ed25519_is_valid_point(anahtar.data()) == 1;
}

// Joins the lines of each PEM block, without its "-----" lines and surrounding blanks, then
// decodes them as one base64 text. Rows keep their table order in the result.
std::vector<DogrulamaAnahtari> kok_anahtarlarini_coz(const std::vector<KokAnahtari>& tablo) {
  std::vector<DogrulamaAnahtari> sonuc;
  for (const KokAnahtari& satir : tablo) {
    std::string govde;
    std::string_view pem = satir.pem;
    while (!pem.empty()) {
      auto lf = pem.find('\n');
      std::string_view satir_metni = pem.substr(0, lf);
      pem = lf == std::string_view::npos ? std::string_view() : pem.substr(lf + 1);
      if (satir_metni.ends_with('\r')) satir_metni.remove_suffix(1);
      while (!satir_metni.empty() && std::strchr(" \t\r\f\v", satir_metni.front())) satir_metni.remove_prefix(1);
      while (!satir_metni.empty() && std::strchr(" \t\r\f\v", satir_metni.back())) satir_metni.remove_suffix(1);
      if (satir_metni.empty() || satir_metni.starts_with("-----")) continue;
      govde += satir_metni;
    }
    auto baytlar = kati_base64_coz(govde);
    // The decoded block must be the 12 fixed prefix bytes followed by the 32 key bytes, 44 in
    // total. The length test comes first so that memcmp and the copy below stay within the buffer.
    if (!baytlar || baytlar->size() != 44 || std::memcmp(baytlar->data(), SPKI_ONEKI, 12) != 0) continue;
    DogrulamaAnahtari a{satir.kimlik, {}, satir.tur};
    std::memcpy(a.acik_anahtar.data(), baytlar->data() + 12, 32);
    if (!egri_noktasi_mi(a.acik_anahtar)) continue;
    sonuc.push_back(std::move(a));
  }
  return sonuc;
}

const DogrulamaAnahtari* kok_anahtari_bul(const std::vector<DogrulamaAnahtari>& anahtarlar, std::string_view kimlik) {
  for (const auto& a : anahtarlar)
    if (a.kimlik == kimlik && a.tur != AnahtarTuru::Yayin) return &a;
  return nullptr;
}

// Returns nullopt on success. The checks run in a fixed order, missing, unknown, revoked, invalid,
// and the first failure decides the code. The caller supplies imzalanan, which must be built from
// the same belge with the prefix for its kind.
std::optional<ImzaHatasi> kok_imzasini_dogrula(const Json& belge, std::string_view imzalanan,
                                               const std::vector<DogrulamaAnahtari>& anahtarlar,
                                               const std::vector<std::string>& iptaller, const KokImzasiKodlari& kodlar) {
  const Json* imza = uye(belge, "imza");
  const Json* deger = imza ? uye(*imza, "deger") : nullptr;
  const Json* anahtar = imza ? uye(*imza, "anahtar") : nullptr;
  if (!imza || !imza->is_object() || !metin_esit(uye(*imza, "alg"), "ed25519") || !deger || !deger->is_string() ||
      !anahtar || !anahtar->is_string())
    return hata_kaydi(std::string(kodlar.yok), "kök imzası yok ya da bozuk");
  const DogrulamaAnahtari* kok = kok_anahtari_bul(anahtarlar, anahtar->get_ref<const std::string&>());
  if (!kok) return hata_kaydi(std::string(kodlar.bilinmiyor), "imzalayan kök anahtar bu uygulamada tanımlı değil");
  // Tests the id from the key table, and does so before the signature, so a revoked root is
  // reported as revoked even if its signature would verify.
  if (iptal_edilmis_mi(iptaller, kok->kimlik))
    return hata_kaydi(std::string(kodlar.iptal), kok->kimlik + " kök anahtarı iptal edilmiş");
  if (!ed25519_dogrula(kok->acik_anahtar, imzalanan, deger->get_ref<const std::string&>()))
    return hata_kaydi(std::string(kodlar.gecersiz), "kök imzası geçersiz");
  return std::nullopt;
}

ImzaSonucu<DogrulanmisSertifika> yayin_sertifikasini_dogrula(const Json& s, const std::vector<DogrulamaAnahtari>& anahtarlar,
                                                             const std::vector<std::string>& iptaller, std::int64_t simdi) {
  if (!s.is_object() || !metin_esit(uye(s, "tur"), "drovalis-yayin-sertifikasi") || !bir_sayisi(uye(s, "surum")))
    return hata_kaydi("SERTIFIKA_BICIMI", "sertifika biçimi bozuk");
  // From here on the fields are known to be signed by an unrevoked root, so later errors describe
  // what that root actually signed.
  if (auto h = kok_imzasini_dogrula(s, imzalanan_metin(SERTIFIKA_ONEKI, s), anahtarlar, iptaller, SERTIFIKA_KODLARI))
    return *h;
  const Json* kimlik = uye(s, "anahtar_kimligi");
  if (!kimlik || !kimlik->is_string() || !yayin_anahtari_kimligi_gecerli(kimlik->get_ref<const std::string&>()))
    return hata_kaydi("SERTIFIKA_BICIMI", "yayın anahtarı kimliği bozuk");
  DogrulanmisSertifika sonuc;
  sonuc.anahtar.kimlik = kimlik->get<std::string>();
  sonuc.anahtar.tur = AnahtarTuru::Yayin;
  const Json* acik = uye(s, "acik_anahtar");
  std::optional<std::string> baytlar;
  if (acik && acik->is_string()) baytlar = kati_base64_coz(acik->get_ref<const std::string&>());
  auto baslangic = utc_zamani_coz(uye(s, "baslangic"));
  auto bitis = utc_zamani_coz(uye(s, "bitis"));
  // The point check runs only once 32 bytes have been copied; a wrong length leaves iyi false and
  // ends in the format error below.
  bool iyi = baytlar && baytlar->size() == 32;
  if (iyi) {
    std::memcpy(sonuc.anahtar.acik_anahtar.data(), baytlar->data(), 32);
    iyi = egri_noktasi_mi(sonuc.anahtar.acik_anahtar);
  }
  if (!iyi || !baslangic || !bitis || *bitis <= *baslangic)
    return hata_kaydi("SERTIFIKA_BICIMI", "sertifika alanları bozuk");
  // Exactly 31 days still passes; one millisecond more is refused.
  if (*bitis - *baslangic > OTUZ_BIR_GUN) return hata_kaydi("SERTIFIKA_BICIMI", "sertifika 31 günden uzun");
  if (iptal_edilmis_mi(iptaller, sonuc.anahtar.kimlik))
    return hata_kaydi("ANAHTAR_IPTAL", sonuc.anahtar.kimlik + " yayın anahtarı iptal edilmiş");
  // The end is exclusive: at the very millisecond of bitis the certificate has already expired.
  if (simdi >= *bitis)
    return hata_kaydi("SERTIFIKA_DOLMUS", "sertifikanın süresi " + metni(uye(s, "bitis")) + " tarihinde doldu");
  // Allows the local clock to lag by up to five minutes: a certificate starting at 12:00 is
  // accepted from 11:55. The expiry check has no such allowance.
  if (simdi + BES_DAKIKA < *baslangic)
    return hata_kaydi("SERTIFIKA_ERKEN", "sertifika " + metni(uye(s, "baslangic")) + " tarihinde başlıyor");
  sonuc.baslangic = *baslangic;
  sonuc.bitis = *bitis;
  return sonuc;
}

ImzaSonucu<DogrulanmisIptalListesi> iptal_listesini_dogrula(const Json& l, const std::vector<DogrulamaAnahtari>& anahtarlar,
                                                            const std::vector<std::string>& iptaller,
                                                            std::int64_t referans, std::uint64_t son_gorulen) {
  if (!l.is_object() || !metin_esit(uye(l, "tur"), "drovalis-iptal-listesi") || !bir_sayisi(uye(l, "surum")))
    return hata_kaydi("IPTAL_LISTESI_BICIMI", "iptal listesi yok ya da bozuk");
  if (auto h = kok_imzasini_dogrula(l, imzalanan_metin(IPTAL_LISTESI_ONEKI, l), anahtarlar, iptaller,
                                    IPTAL_LISTESI_KODLARI))
    return *h;
  auto tarih = utc_zamani_coz(uye(l, "tarih"));
  auto son = utc_zamani_coz(uye(l, "son_gecerlilik"));
  const Json* sira_uyesi = uye(l, "sira");
  auto sira = sira_uyesi ? guvenli_tam_sayi(*sira_uyesi) : std::nullopt;
  const Json* iptal_uyesi = uye(l, "iptal");
  auto iptal = iptal_uyesi ? yayin_anahtarlarini_topla(*iptal_uyesi) : std::nullopt;
  // sira must be at least 1, which also makes the cast to unsigned further down lossless.
  if (!tarih || !son || !sira || *sira <= 0 || !iptal || *son <= *tarih)
    return hata_kaydi("IPTAL_LISTESI_BICIMI", "iptal listesi alanları bozuk");
  if (*son - *tarih > KIRK_GUN) return hata_kaydi("IPTAL_LISTESI_BICIMI", "iptal listesi 40 günden uzun");
  if (referans >= *son)
    return hata_kaydi("IPTAL_LISTESI_DOLMUS",
                      "iptal listesinin süresi " + metni(uye(l, "son_gecerlilik")) + " tarihinde doldu");
  // An equal number passes, so the list last seen can be presented again: with son_gorulen 7, 7 is
  // accepted and 6 is refused.
  if (static_cast<std::uint64_t>(*sira) < son_gorulen)
    return hata_kaydi("IPTAL_LISTESI_ESKI", "iptal listesi sırası " + std::to_string(*sira) + " < son görülen " +
                                                std::to_string(son_gorulen));
  return DogrulanmisIptalListesi{std::move(*iptal), *sira};
}

std::uint64_t son_iptal_listesi_sirasi(const ImzaDurumu& durum) {
  std::uint64_t en_buyuk = 0;
  // Numbers recorded under a since revoked root are ignored, so a high number from that root can't
  // block lists from the remaining ones. With no usable entry the result is 0.
  for (const auto& [kimlik, sira] : durum.iptal_listesi_siralar)
    if (!iptal_edilmis_mi(durum.iptal, kimlik)) en_buyuk = std::max(en_buyuk, sira);
  return en_buyuk;
}

std::optional<ImzaDurumu> iptal_listesini_uygula(const Json* liste, const ImzaDurumu& durum,
                                                 const std::vector<DogrulamaAnahtari>& anahtarlar) {
  // Working on the normalised copy means the built-in revoked id is already in the list when the
  // signing root is checked.
  ImzaDurumu kopya = durum_kopyala(durum);
  if (!liste || !liste->is_object()) return std::nullopt;
  auto tarih = utc_zamani_coz(uye(*liste, "tarih"));
  if (!tarih) return std::nullopt;
  const std::uint64_t son = son_iptal_listesi_sirasi(kopya);
  // Passing the list's own date as the reference keeps the expiry check from failing, since
  // son_gecerlilik must lie after tarih. An expired list can therefore still add its revocations.
  auto sonuc = iptal_listesini_dogrula(*liste, anahtarlar, kopya.iptal, *tarih, son);
  auto* gecerli = std::get_if<DogrulanmisIptalListesi>(&sonuc);
  // Stricter than the check inside iptal_listesini_dogrula: an equal number is refused here,
  // because applying the same list again counts as nothing new.
  if (!gecerli || static_cast<std::uint64_t>(gecerli->sira) <= son) return std::nullopt;
  kopya.iptal = kimlikleri_birlestir(kopya.iptal, gecerli->iptal);
  // Stores the number under the id of the root that signed the list. The at() calls can't throw,
  // since the signature check has already required both members, with the id as a string.
  kopya.iptal_listesi_siralar[liste->at("imza").at("anahtar").get<std::string>()] = static_cast<std::uint64_t>(gecerli->sira);
  return kopya;
}

}  // namespace zr
