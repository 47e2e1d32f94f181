/*
 * Lists, reads, copies and recycles the folders in the table of old roots. Text from the caller
 * only selects a table row; the real path is built from that row, and kabul_et opens it with an
 * owner check. Reading and copying then work relative to the open descriptors, so renaming a
 * folder midway does not redirect them. One unsuitable file is skipped, while a folder that cannot
 * be opened or listed ends the command with an error.
 */
#include "main/eski_komutlari.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "main/komut_tablosu.hpp"
#include "main/veri_koku.hpp"
#include "platform/eski_erisim.hpp"
#include "platform/utf8.hpp"

namespace zr {

namespace {

using platform::Nesne;
using platform::Tanitici;

// Only A to Z change, whatever the locale; other bytes have to match exactly.
char kucuk(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool ascii_esit(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (kucuk(a[i]) != kucuk(b[i])) return false;
  return true;
}

std::unexpected<std::string> sahip_hatasi() { return std::unexpected(std::string(SAHIP_HATASI)); }

// An accepted folder: its row, its real path and the descriptor the owner check was made on.
struct KabulEdilenKok {
  // Points into the table; it is not a copy.
  const EskiSurum* satir;
  fs::path yol;
  Tanitici kok;
};

SonucT<KabulEdilenKok> kabul_et(std::string_view yol) {
  const EskiSurum* satir = eski_kok_satiri(yol);
  if (!satir) return std::unexpected(std::string(BILINMEYEN_KAYNAK));
  fs::path gercek = eski_kok_yolu(*satir);
  Tanitici kok = platform::guvenilir_ac(AT_FDCWD, gercek.string(), Nesne::Klasor);
  // An empty descriptor does not tell why, so a missing folder also gets the owner error. Callers
  // that treat a missing folder differently test for it first.
  if (!kok) return sahip_hatasi();
  return KabulEdilenKok{satir, std::move(gercek), std::move(kok)};
}

bool klasor_mu(int klasor, const std::string& ad) {
  struct stat bilgi;
  // Flag 0 follows symbolic links, so a link to a folder counts as a folder.
  return ::fstatat(klasor, ad.c_str(), &bilgi, 0) == 0 && S_ISDIR(bilgi.st_mode);
}

}  // namespace

fs::path eski_kok_yolu(const EskiSurum& satir) {
  constexpr std::string_view SURUCU = "C:\\";
  // Cuts three characters without checking them, so a row's path has to begin with the drive
  // prefix: "C:\Ornek" becomes "Ornek" under Wine's C drive.
  return platform::wine_surucu_c() / std::string(satir.yol.substr(SURUCU.size()));
}

const EskiSurum* eski_kok_satiri(std::string_view yol) {
  for (const EskiSurum& s : eski_kokler)
    if (ascii_esit(yol, s.yol)) return &s;
  return nullptr;
}

SonucT<const EskiSurum*> eski_koku_dogrula(std::string_view yol) {
  auto k = kabul_et(yol);
  if (!k) return std::unexpected(k.error());
  // The descriptor closes on return, so the answer holds only for the moment of the check.
  return k->satir;
}

bool sahibi_guvenilir_mi(const fs::path& yol) {
  return static_cast<bool>(platform::guvenilir_ac(AT_FDCWD, yol.string(), Nesne::Herhangi));
}

// Counts regular files directly in the folder. With a.json, b.txt and one subfolder, "json" gives
// 1 and no extension gives 2. A folder that cannot be opened gives 0.
std::uint64_t dosya_say(const fs::path& klasor, std::optional<std::string_view> uzanti) {
  Tanitici k(::open(klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!k) return 0;
  std::uint64_t say = 0;
  for (const auto& ad : platform::klasoru_listele(k.fd()).adlar) {
    if (uzanti && dosya_uzantisi(ad) != *uzanti) continue;
    struct stat bilgi;
    if (::fstatat(k.fd(), ad.c_str(), &bilgi, 0) == 0 && S_ISREG(bilgi.st_mode)) ++say;
  }
  return say;
}

std::optional<Json> eski_kok_ozeti(const EskiSurum& satir) {
  fs::path yol = eski_kok_yolu(satir);
  std::error_code h;
  if (!fs::is_directory(yol / "veri", h)) return std::nullopt;
  // A root that fails the owner check is left out of the scan without an error, just like one
  // without "veri".
  if (!sahibi_guvenilir_mi(yol) || !sahibi_guvenilir_mi(yol / "veri")) return std::nullopt;
  Json o = Json::object();
  o["yol"] = std::string(satir.yol);
  o["tur"] = std::string(satir.tur);
  o["ad"] = std::string(satir.ad);
  o["veri_dosyasi"] = dosya_say(yol / "veri", "json");
  o["yedek"] = dosya_say(yol / "yedekler");
  o["gonderilecek"] = dosya_say(yol / "gonderilecek");
  return o;
}

Json eski_kokleri_tara() {
  Json liste = Json::array();
  for (const EskiSurum& s : eski_kokler)
    if (auto o = eski_kok_ozeti(s)) liste.push_back(std::move(*o));
  return liste;
}

SonucT<Json> eski_kok_dosyalari(std::string_view yol) {
  auto k = kabul_et(yol);
  if (!k) return std::unexpected(k.error());
  Tanitici veri = platform::guvenilir_ac(k->kok.fd(), "veri", Nesne::Klasor);
  if (!veri) return sahip_hatasi();
  auto liste = platform::klasoru_listele(veri.fd());
  if (liste.hata)
    return std::unexpected("Klasör okunamadı (" + yol_metni(k->yol / "veri") + "): " + sistem_hatasi(liste.hata));
  Json dosyalar = Json::object();
  for (const auto& ad : liste.adlar) {
    // The name becomes a JSON key and the content a JSON string, so both have to be UTF-8; files
    // that fail either test are left out.
    if (dosya_uzantisi(ad) != "json" || !platform::utf8_gecerli_mi(ad)) continue;
    Tanitici dosya = platform::guvenilir_ac(veri.fd(), ad, Nesne::Dosya);
    if (!dosya) continue;
    auto [metin, hata] = platform::tanitici_oku(dosya.fd());
    if (hata || !platform::utf8_gecerli_mi(metin)) continue;
    dosyalar[ad] = std::move(metin);
  }
  return dosyalar;
}

SonucT<std::uint64_t> eski_klasoru_kopyala(std::string_view yol, std::string_view alt) {
  if (auto d = dosya_adi_denetle(alt); !d) return std::unexpected(d.error());
  if (alt != "yedekler" && alt != "gonderilecek")
    return std::unexpected(std::string("Yalnızca yedekler ve gonderilecek klasörleri kopyalanır"));
  auto k = kabul_et(yol);
  if (!k) return std::unexpected(k.error());
  const std::string alt_ad(alt);
  // Tested before the checked open, which could not tell a missing folder from a refused one.
  // Nothing to copy is a success with 0.
  if (!klasor_mu(k->kok.fd(), alt_ad)) return 0;
  Tanitici kaynak = platform::guvenilir_ac(k->kok.fd(), alt_ad, Nesne::Klasor);
  if (!kaynak) return sahip_hatasi();
  auto hedef = veri_alt_klasoru(alt);
  if (!hedef) return std::unexpected(hedef.error());
  auto liste = platform::klasoru_listele(kaynak.fd());
  if (liste.hata) return std::unexpected(sistem_hatasi(liste.hata));
  std::uint64_t kopyalanan = 0;
  for (const auto& ad : liste.adlar) {
    Tanitici dosya = platform::guvenilir_ac(kaynak.fd(), ad, Nesne::Dosya);
    if (!dosya) continue;
    fs::path hedef_dosya = *hedef / ad;
    struct stat bilgi;
    if (::stat(hedef_dosya.c_str(), &bilgi) == 0) continue;  // never overwritten
    int hata = platform::yeni_dosyaya_kopyala(dosya.fd(), hedef_dosya);
    // The name appeared between the test above and the copy; it is treated as already present.
    // With three source files and one of them in the target, the answer is 2.
    if (hata == EEXIST) continue;
    // Stops at the first real failure. Files copied so far stay, and a repeated call skips them
    // and goes on with the rest.
    if (hata)
      return std::unexpected("Kopyalanamadı (" + yol_metni(k->yol / alt_ad / ad) + "): " + sistem_hatasi(hata));
    ++kopyalanan;
  }
  return kopyalanan;
}

Sonuc eski_koku_geri_donusume_tasi(std::string_view yol) {
  const EskiSurum* satir = eski_kok_satiri(yol);
  if (!satir) return std::unexpected(std::string(BILINMEYEN_KAYNAK));
  // Already gone (recycled before, or by hand): nothing to do, and no owner to check.
  struct stat bilgi;
  // lstat does not follow links, so a dangling link still counts as present. Errors other than
  // ENOENT go on to the full check.
  if (::lstat(eski_kok_yolu(*satir).c_str(), &bilgi) != 0 && errno == ENOENT) return {};
  auto k = kabul_et(yol);
  if (!k) return std::unexpected(k.error());
  // Lets go of the folder's descriptor first; the move works by path.
  k->kok = Tanitici();
  if (auto hata = platform::cop_kutusuna_tasi(k->yol))
    return std::unexpected("Çöp Kutusu'na taşınamadı: " + *hata);
  return {};
}

// The scan has no error case, so its row wraps the list itself; the other rows pass their result
// through yanit.
KomutSatirlari eski_komut_satirlari() {
  return {
      {"eski_kokleri_tara", Tur::Esz, [](Baglam&) { return SonucT<Json>(eski_kokleri_tara()); }},
      {"eski_kok_dosyalari", Tur::Esz, [](Baglam& b) { auto yol = b.metin("yol"); return yanit(eski_kok_dosyalari(yol)); }},
      {"eski_klasoru_kopyala", Tur::Esz,
       [](Baglam& b) { auto yol = b.metin("yol"); auto alt = b.metin("alt"); return yanit(eski_klasoru_kopyala(yol, alt)); }},
      {"eski_koku_geri_donusume_tasi", Tur::Esz,
       [](Baglam& b) { auto yol = b.metin("yol"); return yanit(eski_koku_geri_donusume_tasi(yol)); }},
  };
}

}  // namespace zr
